/*
 * Keeps the interface language and turns the regional short date format into format strings,
 * captions and samples for three orders of year, month and day. Creation registers the settings,
 * applies a stored language and takes the short date format apart into FParts; a change of
 * language repeats that last step. The formatting methods join those parts again when called, so
 * their results follow the language, while the chosen order is stored apart as an index.
 */
#include "svc.i18n.h"

#include "FormatSettings.h"
#include "mAssert.h"

#include <QCoreApplication>

namespace {

// The code texts this service translates; marked so that lupdate keeps them in the catalogs.
const char* const kContext = "TsvcI18n";
const char* const kYear = QT_TRANSLATE_NOOP("TsvcI18n", "Year");
const char* const kMonth = QT_TRANSLATE_NOOP("TsvcI18n", "Month");
const char* const kDay = QT_TRANSLATE_NOOP("TsvcI18n", "Day");

bool IsDatePartLetter(QChar c) { return c == u'y' || c == u'M' || c == u'd'; }

// Format strings, captions and finished samples all pass through here: the parts are joined as
// plain text, so "yyyy" and "2024" are treated alike.
QString Compose(TDateFmt AFmt, const QString& AYear, const QString& AMonth, const QString& ADay,
                const QString& ASeparator, const QString& ATail)
{
  switch (AFmt) {
    case dfYYYYMMDD: return AYear + ASeparator + AMonth + ASeparator + ADay + ATail;
    case dfMMDDYYYY: return AMonth + ASeparator + ADay + ASeparator + AYear + ATail;
    case dfDDMMYYYY: return ADay + ASeparator + AMonth + ASeparator + AYear + ATail;
  }
  VASSERT(false, QStringLiteral("Assertion failure"));
  return QString();
}

// The default date-and-time text: the short date, and the time unless it is midnight.
QString DateTimeToStr(const QDateTime& AMoment)
{
  const QLocale locale;
  QString text = locale.toString(AMoment.date(), FormatSettings().ShortDateFormat);
  // The comparison is exact to the millisecond: half a second past midnight still adds "
  // 00:00:00".
  if (AMoment.time() != QTime(0, 0))
    text += u' ' + locale.toString(AMoment.time(), QStringLiteral("hh:mm:ss"));
  return text;
}

}  // namespace

TsvcI18n::TsvcI18n(const QLocale& AUserLocale)
  : FLocalizer(CatalogURI(), AUserLocale), FTranslator(QString::fromLatin1(kContext))
{
  // The handler has to be in place before DoCreate. All members are built by now, so it may use
  // the localizer and the settings store.
  OnCreate = [this] { DataModuleCreate(); };
  DoCreate();
}

// Called here and not left to the base destructor, where a virtual GetRegIni call would no longer
// reach this override.
TsvcI18n::~TsvcI18n() { DoDestroy(); }

TRegIniFile& TsvcI18n::GetRegIni(QString& APath)
{
  APath = QStringLiteral("\\Vornhalt\\Tessaly\\i18n");
  return FRegIni;
}

void TsvcI18n::DataModuleCreate()
{
  // The order of the entries fixes the indexes the accessors use: 0 for CultureIdx and 1 for
  // DateFmtIdx.
  AddSection(QStringLiteral("Common"), {{QStringLiteral("CultureIdx"), QStringLiteral("-1")},
                                        {QStringLiteral("DateFmtIdx"), QString::number(DefaultDateFmt())}});
  // The default of -1 means that no language was stored, so the culture chosen from the user's
  // locale stays. The localizer is set directly, since SetCulture would also write the setting.
  const int stored = CultureIdx();
  if (stored >= 0)
    FLocalizer.SetCultureIndex(stored);
  AnalyseDateFormat();
}

void TsvcI18n::SetCulture(const TCultureInfo& Value)
{
  if (Value == FLocalizer.Culture())
    return;
  // The localizer changes first, because the analysis reads the short date format that goes with
  // the culture.
  FLocalizer.SetCulture(Value);
  AnalyseDateFormat();
  // Stored last: a store that fails leaves the new language fully in force.
  SetCultureIdx(FLocalizer.CultureIndex());
}

std::optional<TDateFormatParts> TsvcI18n::AnalyseDateFormat(const QString& AShortDateFormat)
{
  const QString& f = AShortDateFormat;
  qsizetype start = 0;
  while (start < f.size() && IsDatePartLetter(f[start]))
    ++start;
  // "yyyyMMdd" has no separator: start runs to 8, the size, and nothing is returned. An empty
  // format ends here too, with 0 equal to 0.
  if (start == f.size())
    return std::nullopt;

  // The separator is the run's first character plus every later one of the run that differs
  // from it: ". " stays two characters, a doubled "//" counts once.
  qsizetype length = 1;
  for (qsizetype i = start + 1; i < f.size() && !IsDatePartLetter(f[i]); ++i)
    if (f[i] != f[start])
      ++length;

  // "d.M.yyyy." gives start 1, the separator ".", the parts "yyyy", "M" and "d", and the tail ".";
  // in the order dfYYYYMMDD it becomes "yyyy.M.d.".
  TDateFormatParts parts;
  parts.DateSeparator = f.mid(start, length);
  for (const QChar c : f) {
    if (c == u'y')
      parts.FmtY += c;
    else if (c == u'M')
      parts.FmtM += c;
    else if (c == u'd')
      parts.FmtD += c;
  }
  if (f.endsWith(parts.DateSeparator))
    parts.TailDateSeparator = parts.DateSeparator;
  return parts;
}

void TsvcI18n::AnalyseDateFormat()
{
  if (const std::optional<TDateFormatParts> parts = AnalyseDateFormat(FormatSettings().ShortDateFormat))
    FParts = *parts;
}

QString TsvcI18n::FmtToFmtString(const TDateFormatParts& AParts, TDateFmt AFmt)
{
  return Compose(AFmt, AParts.FmtY, AParts.FmtM, AParts.FmtD, AParts.DateSeparator, AParts.TailDateSeparator);
}

QString TsvcI18n::FmtToFmtString(TDateFmt AFmt) const { return FmtToFmtString(FParts, AFmt); }

QString TsvcI18n::FmtToString(TDateFmt AFmt) const
{
  return Compose(AFmt, FTranslator.GetText(QString::fromLatin1(kYear)), FTranslator.GetText(QString::fromLatin1(kMonth)),
                 FTranslator.GetText(QString::fromLatin1(kDay)), FParts.DateSeparator, FParts.TailDateSeparator);
}

int TsvcI18n::DateFmtIdx() const
{
  try {
    // Text that is no number raises EConvertError, and a number out of range falls through; both
    // end at the default.
    const int stored = GetInt(1);
    if (stored >= TDateFmtLow && stored <= TDateFmtHigh)
      return stored;
  } catch (const EConvertError&) {
  }
  return DefaultDateFmt();
}

QString TsvcI18n::DateFmt() const { return DateFmtName(DateFmtFromInt(DateFmtIdx())); }

QString TsvcI18n::DateFmtString() const
{
  const int index = DateFmtIdx();
  VASSERT(index >= TDateFmtLow && index <= TDateFmtHigh,
          QStringLiteral("Invalida Parameter. It must in rainge between Low to High of TDateFmt"));
  return FmtToFmtString(DateFmtFromInt(index));
}

QStringList TsvcI18n::DateFmts() const
{
  QStringList captions;
  for (const TDateFmt fmt : AllDateFmts)
    captions.append(FmtToString(fmt));
  return captions;
}

QStringList TsvcI18n::FmtedDates() const { return FmtedDates(QDateTime::currentDateTime()); }

QStringList TsvcI18n::FmtedDates(const QDateTime& ANow) const
{
  const QLocale locale;
  QStringList items;
  for (const TDateFmt fmt : AllDateFmts) {
    // Each part is formatted on its own, so that no separator character is read as a field.
    QString sample;
    // Empty only while no format has been analysed, since an analysed one has at least a
    // separator.
    if (FmtToFmtString(fmt).isEmpty())
      sample = DateTimeToStr(ANow);
    else
      sample = Compose(fmt, locale.toString(ANow.date(), FParts.FmtY), locale.toString(ANow.date(), FParts.FmtM),
                       locale.toString(ANow.date(), FParts.FmtD), FParts.DateSeparator, FParts.TailDateSeparator);
    items.append(FmtToString(fmt) + QStringLiteral(" (") + sample + u')');
  }
  return items;
}

QString TsvcI18n::StdResult(bool AValid) const
{
  if (AValid)
    return QStringLiteral("Valid ELISA test run.");
  return QStringLiteral("<font color=\"#E90309\"><B>Warnning:</B> QC Criteria not met. Refer to the Package Iseert; "
                        "\"Quality Control of Test\". ELISA is invalid and must be repeated.</font>");
}
