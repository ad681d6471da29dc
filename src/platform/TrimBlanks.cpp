/*
 * Narrows a view from both ends without copying; the QString overload copies the result.
 */
#include "TrimBlanks.h"

QStringView TrimBlanks(QStringView text)
{
  qsizetype first = 0;
  qsizetype last = text.size();
  while (first < last && text[first].unicode() <= 0x20)
    ++first;
  while (last > first && text[last - 1].unicode() <= 0x20)
    --last;
  // For all-blank text first equals last, giving length 0.
  return text.sliced(first, last - first);
}

QString TrimBlanks(const QString& text) { return TrimBlanks(QStringView(text)).toString(); }
