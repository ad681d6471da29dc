/*
 * Draws plate grid cells from the model with whatever QPainter it is given. PaintCell is the
 * common entry: it sends row 0 and column 0 to the header drawing and the rest to the well
 * drawing, and PaintAll calls it once for each grid position. Colours, labels and values are read
 * from the model at each paint, while the bold font and the label height are fixed when the
 * painter is built.
 */
#include "v.rawdata.paint.h"

#include "m.rawdata.container.h"

#include <QFontMetricsF>
#include <QPainter>

namespace {

// The low 24 bits are read as red, green, blue, so 0xFF0000 gives red; the colour is opaque.
QColor ToQColor(TColor AColor) { return QColor::fromRgb(static_cast<QRgb>(AColor) | 0xFF000000u); }

QFont StyledFont(const QFont& ABase, TFontStyles AStyles)
{
  QFont font(ABase);
  // All four flags are set outright, so a style already on ABase does not leak into the value.
  font.setBold(AStyles.Contains(fsBold));
  font.setItalic(AStyles.Contains(fsItalic));
  font.setUnderline(AStyles.Contains(fsUnderline));
  font.setStrikeOut(AStyles.Contains(fsStrikeOut));
  return font;
}

QFont BoldFont(const QFont& ABase)
{
  QFont font(ABase);
  font.setBold(true);
  return font;
}

// The value line starts one label line below the top. Measured once on the default device, so
// screen, image and print put the value at the same offset in the cell.
qreal LabelHeight(const QFont& ABase) { return QFontMetricsF(BoldFont(ABase)).height(); }

constexpr int HeaderMargin = 3;

}  // namespace

TRawdataGridLook::TRawdataGridLook() : Font(QStringLiteral("DejaVu Sans"))
{
  // Pixels, not points, so the text keeps its proportion to the 58 by 42 cells whatever the device
  // resolution.
  Font.setPixelSize(11);
  Font.setStyleHint(QFont::SansSerif);
}

// AModel and ALook are kept by reference and must outlive the painter.
TRawdataPainter::TRawdataPainter(const TRawdataContainer& AModel, const TRawdataGridLook& ALook, int AColCount)
    : FModel(AModel), FLook(ALook), FColCount(AColCount), FBoldFont(BoldFont(ALook.Font)),
      FLabelHeight(LabelHeight(ALook.Font))
{
}

QString TRawdataPainter::HeaderText(int ACol, int ARow)
{
  if (ARow == 0 && ACol > 0)
    return QString::number(ACol);
  // Row 1 gives A and row 8 gives H. The corner fails both tests and gets no text.
  if (ACol == 0 && ARow > 0 && ARow < TRawdataGridLook::RowCount)
    return QString(QChar(u'A' + (ARow - 1)));
  return QString();
}

void TRawdataPainter::PaintCell(QPainter& APainter, int ACol, int ARow, const QRectF& ARect, bool ASelected) const
{
  // The model's indices leave the headers out: grid cell (1, 1) is well (0, 0).
  if (ACol == 0 || ARow == 0)
    PaintHeader(APainter, ACol, ARow, ARect);
  else
    PaintWell(APainter, ACol - 1, ARow - 1, ARect, ASelected);
}

void TRawdataPainter::PaintAll(QPainter& APainter, const QPointF& AOrigin) const
{
  for (int row = 0; row < TRawdataGridLook::RowCount; ++row)
    for (int col = 0; col < FColCount; ++col) {
      const QRectF cell(AOrigin.x() + col * TRawdataGridLook::ColWidth, AOrigin.y() + row * TRawdataGridLook::RowHeight,
                        TRawdataGridLook::ColWidth, TRawdataGridLook::RowHeight);
      PaintCell(APainter, col, row, cell, false);
    }
}

void TRawdataPainter::PaintHeader(QPainter& APainter, int ACol, int ARow, const QRectF& ARect) const
{
  APainter.fillRect(ARect, FLook.HeaderLineColor);
  // One pixel of line colour stays visible at the right and bottom: a 58 by 42 cell keeps a 57 by
  // 41 face.
  const QRectF inner = ARect.adjusted(0, 0, -1, -1);
  APainter.fillRect(inner, FLook.HeaderColor);
  const QString text = HeaderText(ACol, ARow);
  if (text.isEmpty())
    return;
  APainter.setFont(FBoldFont);
  APainter.setPen(FLook.TextColor);
  // Column headers centred, row headers at the left, both centred vertically.
  const Qt::Alignment align = ARow == 0 ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter);
  APainter.drawText(inner.adjusted(HeaderMargin, 0, -HeaderMargin, 0), static_cast<int>(align), text);
}

void TRawdataPainter::PaintWell(QPainter& APainter, int c, int r, const QRectF& ARect, bool ASelected) const
{
  // Grid line at the right and bottom, then the selection frame, then the well's colour.
  APainter.fillRect(ARect, FLook.LineColor);
  const QRectF cell = ARect.adjusted(0, 0, -1, -1);
  QRectF back = cell;
  if (ASelected) {
    APainter.fillRect(back, FLook.SelectionColor);
    // The well's colour then covers 55 by 39, leaving a frame one pixel wide.
    back.adjust(1, 1, -1, -1);
  }
  APainter.fillRect(back, ToQColor(FModel.MatColors(c, r)));

  // Texts stand at the same offsets whether or not the cell is selected.
  const QString label = FModel.MatMaterials(c, r);
  const QString value = FModel.MatValues(c, r);
  QRectF text = cell.adjusted(1, 0, 0, 0);
  const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;
  if (!label.trimmed().isEmpty()) {
    APainter.setFont(FBoldFont);
    APainter.setPen(FLook.LabelColor);
    APainter.drawText(text, flags, label);
  }
  // Applied even when the label is blank, so a value never moves up into the label line.
  text.adjust(1, FLabelHeight, 0, 0);
  if (!value.trimmed().isEmpty()) {
    APainter.setFont(StyledFont(FLook.Font, FModel.MatFontStyles(c, r)));
    APainter.setPen(FLook.TextColor);
    APainter.drawText(text, flags, value);
  }
}
