#pragma once
// A list of images of one size, as the image-list component keeps the PNG pictures of a form.
#include <QImage>
#include <QList>
#include <QSize>

struct TPngImageList {
  QSize Size{16, 16};
  QList<QImage> Images;

  int Count() const { return static_cast<int>(Images.size()); }
};
