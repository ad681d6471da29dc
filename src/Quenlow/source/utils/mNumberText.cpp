#include "mNumberText.h"

#include <QHash>
#include <QRegularExpression>

namespace {

// The look-ahead asks for a digit anywhere; the rest of the pattern puts digits only where
// they belong. "\z" (not "$") so that a trailing line break does not pass.
QRegularExpression NumberPattern(QChar separator)
{
  const QString sep = QRegularExpression::escape(QString(separator));
  return QRegularExpression(QStringLiteral("^(?=.*[0-9])([+-]?([0-9]*)(%1([0-9]+))?)\\z").arg(sep));
}

const QRegularExpression& CachedPattern(QChar separator)
{
  static thread_local QHash<char16_t, QRegularExpression> cache;
  auto it = cache.find(separator.unicode());
  if (it == cache.end())
    it = cache.insert(separator.unicode(), NumberPattern(separator));
  return *it;
}

}  // namespace

bool IsNumberText(const QString& AText)
{
  return IsNumberText(AText, u'.');
}

bool IsNumberText(const QString& AText, QChar ADecimalSeparator)
{
  return CachedPattern(ADecimalSeparator).match(AText).hasMatch();
}
