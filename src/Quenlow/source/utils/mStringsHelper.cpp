#include "mStringsHelper.h"

#include "IntText.h"
#include "TrimBlanks.h"

namespace {

// Where the value of a "name=value" line starts, or -1 for a line without a name.
qsizetype ValueStart(const QString& ALine)
{
  const qsizetype eq = ALine.indexOf(u'=');
  return eq < 0 ? -1 : eq + 1;
}

// The value of the first line whose name matches, or nothing.
std::optional<QStringView> FindValue(const QStringList& list, const QString& name)
{
  for (const QString& line : list) {
    const qsizetype start = ValueStart(line);
    if (start < 0)
      continue;
    const QStringView view(line);
    if (view.left(start - 1).compare(name, Qt::CaseInsensitive) == 0)
      return view.sliced(start);
  }
  return std::nullopt;
}

// A name folded code point by code point, as a comparison without regard to case folds it, so
// that two names compare equal exactly when their folded texts are equal.
QString FoldedName(QStringView AName)
{
  QString folded;
  folded.reserve(AName.size());
  const qsizetype n = AName.size();
  for (qsizetype i = 0; i < n; ++i) {
    char32_t c = AName[i].unicode();
    if (QChar::isHighSurrogate(c) && i + 1 < n && AName[i + 1].isLowSurrogate()) {
      c = QChar::surrogateToUcs4(AName[i], AName[i + 1]);
      ++i;
    }
    c = QChar::toCaseFolded(c);
    if (QChar::requiresSurrogates(c)) {
      folded.append(QChar(QChar::highSurrogate(c)));
      folded.append(QChar(QChar::lowSurrogate(c)));
    } else {
      folded.append(QChar(static_cast<char16_t>(c)));
    }
  }
  return folded;
}

QChar FirstChar(const std::optional<QStringView>& AValue)
{
  return !AValue || AValue->isEmpty() ? QChar(u'\0') : AValue->front();
}

std::int32_t AsInteger(const std::optional<QStringView>& AValue)
{
  int result = 0;
  return AValue && TryStrToInt(TrimBlanks(*AValue).toString(), result) ? result : 0;
}

QString AsString(const std::optional<QStringView>& AValue) { return AValue ? AValue->toString() : QString(); }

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
  return FirstChar(FindValue(AList, AName));
}

std::int32_t TStringsValuesHelper::ValueAsInteger(const QStringList& AList, const QString& AName)
{
  return AsInteger(FindValue(AList, AName));
}

QString TStringsValuesHelper::ValueAsString(const QStringList& AList, const QString& AName)
{
  return AsString(FindValue(AList, AName));
}

// ---- TStringsValuesIndex ----

TStringsValuesIndex::TStringsValuesIndex(const QStringList& AList) : FList(AList)
{
  FFirst.reserve(FList.size());
  // From the last line up, so that an earlier line of the same name replaces a later one.
  for (qsizetype i = FList.size() - 1; i >= 0; --i) {
    const QString& line = FList.at(i);
    const qsizetype start = ValueStart(line);
    if (start >= 0)
      FFirst.insert(FoldedName(QStringView(line).left(start - 1)), i);
  }
}

std::optional<QStringView> TStringsValuesIndex::Find(const QString& AName) const
{
  const auto it = FFirst.constFind(FoldedName(AName));
  if (it == FFirst.constEnd())
    return std::nullopt;
  const QString& line = FList.at(it.value());
  return QStringView(line).sliced(ValueStart(line));
}

QChar TStringsValuesIndex::ValueAsChar(const QString& AName) const { return FirstChar(Find(AName)); }

std::int32_t TStringsValuesIndex::ValueAsInteger(const QString& AName) const { return AsInteger(Find(AName)); }

QString TStringsValuesIndex::ValueAsString(const QString& AName) const { return AsString(Find(AName)); }
