#include "v.textsafety.h"

QString EscapeRichText(const QString& AText) { return AText.toHtmlEscaped(); }

QString SafeFileNamePart(const QString& AText)
{
  QString result;
  result.reserve(AText.size());
  for (const QChar c : AText) {
    const bool safe = c.isLetterOrNumber() || c == u' ' || c == u'-' || c == u'_';
    // A letter outside the basic plane comes as two halves; neither is safe on its own.
    result.append(safe && !c.isSurrogate() ? c : QChar(u'_'));
  }
  return result;
}
