#include "mStringsHelper.h"

#include "TrimBlanks.h"

#include <limits>
#include <optional>

namespace {

// The value of the first line whose name matches, or nothing.
std::optional<QStringView> FindValue(const QStringList& list, const QString& name)
{
  for (const QString& line : list) {
    const qsizetype eq = line.indexOf(u'=');
    if (eq < 0)
      continue;
    const QStringView view(line);
    if (view.left(eq).compare(name, Qt::CaseInsensitive) == 0)
      return view.mid(eq + 1);
  }
  return std::nullopt;
}


}  // namespace

bool TStringsValuesHelper::HasName(const QStringList& AList, const QString& AName)
{
  return FindValue(AList, AName).has_value();
}

bool TStringsValuesHelper::ContainsName(const QStringList& AList, const QString& AName)
{
  return HasName(AList, AName);
}

QChar TStringsValuesHelper::ValueAsChar(const QStringList& AList, const QString& AName)
{
  const std::optional<QStringView> value = FindValue(AList, AName);
  if (!value || value->isEmpty())
    return QChar(u'\0');
  return value->front();
}

std::int32_t TStringsValuesHelper::ValueAsInteger(const QStringList& AList, const QString& AName)
{
  const std::optional<QStringView> value = FindValue(AList, AName);
  if (!value)
    return 0;
  const QStringView text = TrimBlanks(*value);
  qsizetype i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
    negative = text[i] == u'-';
    ++i;
  }
  if (i == text.size())
    return 0;
  // Accumulate as a negative number so that the minimum fits.
  std::int64_t result = 0;
  for (; i < text.size(); ++i) {
    const char16_t c = text[i].unicode();
    if (c < u'0' || c > u'9')
      return 0;
    result = result * 10 - (c - u'0');
    if (result < std::numeric_limits<std::int32_t>::min())
      return 0;
  }
  if (!negative) {
    result = -result;
    if (result > std::numeric_limits<std::int32_t>::max())
      return 0;
  }
  return static_cast<std::int32_t>(result);
}

QString TStringsValuesHelper::ValueAsString(const QStringList& AList, const QString& AName)
{
  const std::optional<QStringView> value = FindValue(AList, AName);
  return value ? value->toString() : QString();
}
