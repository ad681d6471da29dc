#pragma once
// Where a prepared object puts its ink: the object painted alone on white paper with a wide
// margin around its box, so text that runs out of the box shows up beside it.
#include "rpt.prepared.h"

#include <QImage>
#include <QPainter>

// Dark pixels outside the object's box (2 pixels per report unit; a pixel of tolerance for
// anti-aliasing at the edge).
inline int RptInkOutsideBox(const TRptPreparedItem& AItem)
{
  constexpr double cScale = 2;
  constexpr double cMargin = 300;
  const QRectF box(cMargin, cMargin, AItem.Rect.width(), AItem.Rect.height());
  QImage image(static_cast<int>((box.width() + 2 * cMargin) * cScale), static_cast<int>((box.height() + 2 * cMargin) * cScale),
               QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(cScale, cScale);
    AItem.Object->Paint(painter, box, TRptPaintContext{});
  }
  const QRect inside = QRectF(box.topLeft() * cScale, box.size() * cScale).toAlignedRect().adjusted(-1, -1, 1, 1);
  int outside = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (!inside.contains(x, y) && qGray(image.pixel(x, y)) < 160)
        ++outside;
  return outside;
}
