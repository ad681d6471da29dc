#include "v.textsafety.h"

#include <QList>

QString EscapeRichText(const QString& AText) { return AText.toHtmlEscaped(); }

QString SafeFileNamePart(const QString& AText)
{
  QString result;
  result.reserve(AText.size());
  // By whole characters: a letter outside the basic plane (two UTF-16 halves) stays a letter, and
  // any other character, however long, becomes one "_".
  for (const char32_t c : AText.toUcs4()) {  // a lone half reads as U+FFFD
    const bool safe = QChar::isLetterOrNumber(c) || c == U' ' || c == U'-' || c == U'_';
    if (safe)
      result.append(QString::fromUcs4(&c, 1));
    else
      result.append(u'_');
  }
  return result;
}
