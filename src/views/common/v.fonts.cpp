#include "v.fonts.h"

namespace {
const QString kFamily = QStringLiteral("DejaVu Sans");
}

QFont PixelFont(int APixels, bool ABold)
{
  QFont font(kFamily);
  font.setPixelSize(APixels);
  font.setBold(ABold);
  return font;
}

QFont PointFont(int APoints, bool ABold)
{
  QFont font(kFamily, APoints);
  font.setBold(ABold);
  return font;
}
