/*
 * Checks how the language service takes a short date format apart, rebuilds it in three orders,
 * and stores and restores the chosen language and date order. The service works from the shared
 * FormatSettings, so a test sets the format there and then calls AnalyseDateFormat before it looks
 * at the result. Values that a start should find are stored before the service is constructed,
 * because construction reads them. Failures to read or store are covered too, with what remains in
 * force afterwards.
 */
#include "ServicesFixture.h"
#include "TestSupport.h"

#include "Exceptions.h"
#include "mRegOption.h"
#include "svc.i18n.h"

#include <QFileInfo>
#include <QSettings>

#include <array>
#include <functional>

namespace {

using I18nService = ServicesTest;

// A fixed start locale keeps expected texts such as "M/d/yyyy" independent of the machine's own
// settings.
const QLocale kUS(QStringLiteral("en_US"));

// Writes straight to the store, as an earlier run would have left it. It has to be called before
// the service is made.
void StoreI18n(const QString& AName, const QString& AValue)
{
  TRegIniFile store;
  store.SetPath(QStringLiteral("\\Vornhalt\\Tessaly\\i18n"));
  store.WriteString(QStringLiteral("Common"), AName, AValue);
}

// Changes a copy and sets it back whole, so the other settings, such as the decimal separator,
// keep their values.
void UseShortDateFormat(const QString& AFormat)
{
  TFormatSettings settings = FormatSettings();
  settings.ShortDateFormat = AFormat;
  SetFormatSettings(settings);
}

// Day 30 cannot be taken for a month, and the one-digit month tells "M" (5) from "MM" (05).
const QDateTime kMoment(QDate(2017, 5, 30), QTime(10, 11, 12));

}  // namespace

TEST_F(I18nService, ShortDateFormatsTakenApart)
{
  struct Case {
    const char* format;
    const char* separator;
    const char* tail;
    TDateFmt defaultFmt;
    std::array<const char*, 3> fmtStrings;  // dfYYYYMMDD, dfMMDDYYYY, dfDDMMYYYY
    std::array<const char*, 3> captions;
  };
  // In "yyyy. MM. dd." the separator is the two characters ". ", the closing "." is not a whole
  // one, and the tail is empty. In "yyyy.MM.dd." the closing "." equals the separator and stays at
  // the end in each order. A doubled "//" counts as one "/".
  const Case cases[] = {
    {"M/d/yyyy", "/", "", dfMMDDYYYY, {"yyyy/M/d", "M/d/yyyy", "d/M/yyyy"},
     {"Year/Month/Day", "Month/Day/Year", "Day/Month/Year"}},
    {"dd.MM.yyyy", ".", "", dfDDMMYYYY, {"yyyy.MM.dd", "MM.dd.yyyy", "dd.MM.yyyy"},
     {"Year.Month.Day", "Month.Day.Year", "Day.Month.Year"}},
    {"yyyy. MM. dd.", ". ", "", dfYYYYMMDD, {"yyyy. MM. dd", "MM. dd. yyyy", "dd. MM. yyyy"},
     {"Year. Month. Day", "Month. Day. Year", "Day. Month. Year"}},
    {"yyyy.MM.dd.", ".", ".", dfYYYYMMDD, {"yyyy.MM.dd.", "MM.dd.yyyy.", "dd.MM.yyyy."},
     {"Year.Month.Day.", "Month.Day.Year.", "Day.Month.Year."}},
    {"MM//dd//yyyy", "/", "", dfMMDDYYYY, {"yyyy/MM/dd", "MM/dd/yyyy", "dd/MM/yyyy"},
     {"Year/Month/Day", "Month/Day/Year", "Day/Month/Year"}},
    {"d-M-yyyy-", "-", "-", dfDDMMYYYY, {"yyyy-M-d-", "M-d-yyyy-", "d-M-yyyy-"},
     {"Year-Month-Day-", "Month-Day-Year-", "Day-Month-Year-"}},
  };
  // One service takes the rows in turn, so an analysis must replace the former parts completely:
  // the tail "." of the fourth row has to be gone in the fifth.
  TsvcI18n service(kUS);
  for (const Case& c : cases) {
    const QString format = QString::fromLatin1(c.format);
    SCOPED_TRACE(c.format);
    UseShortDateFormat(format);
    service.AnalyseDateFormat();
    EXPECT_EQ(service.DateFormatParts().DateSeparator, QString::fromLatin1(c.separator));
    EXPECT_EQ(service.DateFormatParts().TailDateSeparator, QString::fromLatin1(c.tail));
    EXPECT_EQ(DefaultDateFmt(format), c.defaultFmt);
    for (const TDateFmt fmt : AllDateFmts) {
      // The order itself is the index, so the enum values must stay 0, 1 and 2 in the sequence of
      // the arrays.
      EXPECT_EQ(service.FmtToFmtString(fmt), QString::fromLatin1(c.fmtStrings[fmt]));
      EXPECT_EQ(service.FmtToString(fmt), QString::fromLatin1(c.captions[fmt]));
    }
    EXPECT_EQ(service.DateFmts(), (QStringList{QString::fromLatin1(c.captions[0]), QString::fromLatin1(c.captions[1]),
                                               QString::fromLatin1(c.captions[2])}));
  }
}

TEST_F(I18nService, FormatWithoutSeparatorChangesNothing)
{
  // The overload that takes a format gives no parts when there is no separator to find.
  EXPECT_FALSE(TsvcI18n::AnalyseDateFormat(QString()));
  EXPECT_FALSE(TsvcI18n::AnalyseDateFormat(QStringLiteral("yyyyMMdd")));
  const auto parts = TsvcI18n::AnalyseDateFormat(QStringLiteral("dd.MM.yyyy"));
  ASSERT_TRUE(parts);
  EXPECT_EQ(*parts, (TDateFormatParts{QStringLiteral("yyyy"), QStringLiteral("MM"), QStringLiteral("dd"), QStringLiteral("."), QString()}));

  TsvcI18n service(kUS);
  UseShortDateFormat(QStringLiteral("dd.MM.yyyy"));
  service.AnalyseDateFormat();
  // The second format cannot be taken apart, so the service must keep the parts of "dd.MM.yyyy".
  UseShortDateFormat(QStringLiteral("yyyyMMdd"));
  service.AnalyseDateFormat();
  EXPECT_EQ(service.DateFormatParts(), *parts);
}

TEST_F(I18nService, FmtedDatesShowTheMomentInEachOrder)
{
  TsvcI18n service(kUS);
  EXPECT_EQ(service.FmtedDates(kMoment), (QStringList{QStringLiteral("Year/Month/Day (2017/5/30)"),
                                                      QStringLiteral("Month/Day/Year (5/30/2017)"),
                                                      QStringLiteral("Day/Month/Year (30/5/2017)")}));
  UseShortDateFormat(QStringLiteral("yyyy. MM. dd."));
  service.AnalyseDateFormat();
  EXPECT_EQ(service.FmtedDates(kMoment)[0], QStringLiteral("Year. Month. Day (2017. 05. 30)"));
  // Separator characters are text, even the quote that starts literal text in a format.
  UseShortDateFormat(QStringLiteral("d'M'yyyy"));
  service.AnalyseDateFormat();
  // Were the quotes read as quotes, M would appear as a letter and not as 5.
  EXPECT_EQ(service.FmtedDates(kMoment)[2], QStringLiteral("Day'Month'Year (30'5'2017)"));
  EXPECT_EQ(service.FmtedDates().size(), 3);
}

TEST_F(I18nService, StoredDateOrderAndItsRange)
{
  TsvcI18n service(kUS);
  // Nothing is stored yet, so the order comes from the en_US format, where the month is first.
  EXPECT_EQ(service.DateFmtIdx(), dfMMDDYYYY);
  EXPECT_EQ(service.DateFmt(), QStringLiteral("MMDDYYYY"));
  service.SetDateFmtIdx(0);
  EXPECT_EQ(service.DateFmt(), QStringLiteral("YYYYMMDD"));
  EXPECT_EQ(service.DateFmtString(), QStringLiteral("yyyy/M/d"));

  // A stored order outside the three offered, or no number, reads as the default order.
  for (const QString& bad : {QStringLiteral("-1"), QStringLiteral("3"), QStringLiteral("abc")}) {
    // Puts raw text in the place DateFmtIdx reads, including values that are not a valid order. 3
    // is the first number past the last order, 2.
    service.SetStr(1, bad);
    EXPECT_EQ(service.DateFmtIdx(), dfMMDDYYYY) << bad.toStdString();
    EXPECT_EQ(service.DateFmt(), QStringLiteral("MMDDYYYY"));
    EXPECT_EQ(service.DateFmtString(), service.FmtToFmtString(dfMMDDYYYY));
    EXPECT_EQ(service.GetStr(1), bad) << "reading stores nothing";
  }
}

TEST_F(I18nService, RunValidityTexts)
{
  TsvcI18n service(kUS);
  // The texts are compared whole, markup included, so a change of wording has to be made here as
  // well.
  EXPECT_EQ(service.StdResult(true), QStringLiteral("Valid ELISA test run."));
  EXPECT_EQ(service.StdResult(false),
            QStringLiteral("<font color=\"#E90309\"><B>Warnning:</B> QC Criteria not met. Refer to the Package Iseert; "
                           "\"Quality Control of Test\". ELISA is invalid and must be repeated.</font>"));
}

TEST_F(I18nService, LanguageChangeStoresTheIndexAndFollowsTheNewRegionalSettings)
{
  TsvcI18n service(kUS);
  EXPECT_EQ(service.Culture().Name, QStringLiteral("en-US"));
  // -1 means that no language has been stored; en-US was only picked from the locale.
  EXPECT_EQ(service.CultureIdx(), -1);
  EXPECT_EQ(FormatSettings().DecimalSeparator, u'.');

  service.SetCulture(service.Localizer().Cultures().at(1));
  EXPECT_EQ(service.Culture().Name, QStringLiteral("de-DE"));
  EXPECT_EQ(service.CultureIdx(), 1);
  // Reads the settings through a separate object, so the check does not rest on what the service
  // remembers.
  QSettings file(service.Reg().FileName(), QSettings::IniFormat);
  EXPECT_EQ(file.value(QStringLiteral("Common/CultureIdx")).toString(), QStringLiteral("1"));
  EXPECT_EQ(FormatSettings().DecimalSeparator, u',');
  // The order the user had stays; separator and letters follow the new language.
  EXPECT_EQ(service.DateFmtIdx(), dfMMDDYYYY);
  // The German format "dd.MM.yyyy" supplies the dot and the two-digit letters, and the month-first
  // order is kept from before.
  EXPECT_EQ(service.DateFmtString(), QStringLiteral("MM.dd.yyyy"));
  EXPECT_EQ(service.FmtToString(dfDDMMYYYY), QStringLiteral("Tag.Monat.Jahr"));
  EXPECT_EQ(service.FmtedDates(kMoment)[2], QStringLiteral("Tag.Monat.Jahr (30.05.2017)"));
  // Keeping the order must not store it: it is still the default and not a choice of the user.
  EXPECT_FALSE(file.contains(QStringLiteral("Common/DateFmtIdx")));
}

TEST_F(I18nService, ChoosingTheCurrentCultureStoresNothing)
{
  TsvcI18n service(kUS);
  service.SetCulture(service.Culture());
  // Not even an empty file may appear when the culture set is the one already in force.
  EXPECT_FALSE(QFileInfo::exists(service.Reg().FileName()));
  EXPECT_EQ(service.Reg().FileName(), QDir(SettingsRoot()).filePath(QStringLiteral("Vornhalt/Tessaly.ini")));
}

TEST_F(I18nService, StartPicksTheNearestCultureAndItsDateOrder)
{
  TsvcI18n service(QLocale(QStringLiteral("de_AT")));
  EXPECT_EQ(service.Culture().Name, QStringLiteral("de-DE"));
  EXPECT_EQ(service.DateFmtIdx(), dfDDMMYYYY);
  EXPECT_EQ(service.FmtToFmtString(dfDDMMYYYY), QStringLiteral("dd.MM.yyyy"));
  // The language picked from the locale is not written down as the user's choice.
  EXPECT_EQ(service.CultureIdx(), -1);
}

TEST_F(I18nService, StoredLanguageIsAppliedAtStart)
{
  StoreI18n(QStringLiteral("CultureIdx"), QStringLiteral("1"));
  TsvcI18n service(kUS);
  EXPECT_EQ(service.Culture().Name, QStringLiteral("de-DE"));
  EXPECT_EQ(FormatSettings().DecimalSeparator, u',');
  EXPECT_EQ(service.FmtToFmtString(dfDDMMYYYY), QStringLiteral("dd.MM.yyyy"));
  // The default order was taken from the language chosen automatically, before the stored one.
  EXPECT_EQ(service.DateFmtIdx(), dfMMDDYYYY);
}

TEST_F(I18nService, StoredLanguagePastTheListIsIgnored)
{
  StoreI18n(QStringLiteral("CultureIdx"), QStringLiteral("7"));
  TsvcI18n service(kUS);
  EXPECT_EQ(service.Culture().Name, QStringLiteral("en-US"));
  // The index is still reported as stored; only its use as a language is skipped, and the start's
  // en-US format applies.
  EXPECT_EQ(service.CultureIdx(), 7);
  EXPECT_EQ(service.FmtToFmtString(dfMMDDYYYY), QStringLiteral("M/d/yyyy"));
}

TEST_F(I18nService, GarbledStoredLanguageEndsCreationBeforeTheAnalysis)
{
  StoreI18n(QStringLiteral("CultureIdx"), QStringLiteral("abc"));
  QStringList errors;
  // Construction reports the exception to this handler and does not throw, so the service can
  // still be examined. The handler refers to the local list, so the former one is put back right
  // after.
  const TCreateErrorHandler former = SetCreateErrorHandler([&](const Exception& e) { errors.append(e.Message()); });
  TsvcI18n service(kUS);
  SetCreateErrorHandler(former);
  EXPECT_EQ(errors, QStringList{QStringLiteral("'abc' is not a valid integer value")});
  // The stored language is read before the format is analysed, so the parts are still empty and
  // the captions below have no separators.
  EXPECT_EQ(service.DateFormatParts(), TDateFormatParts{});
  EXPECT_EQ(service.FmtToFmtString(dfMMDDYYYY), QString());
  // The date box then shows each sample in the default date-and-time text.
  EXPECT_EQ(service.FmtedDates(kMoment)[1], QStringLiteral("MonthDayYear (5/30/2017 10:11:12)"));
  EXPECT_EQ(service.DateFmtIdx(), dfMMDDYYYY);
}

// A language and a date order that cannot be stored (a folder in place of the file) are in force
// for this run, the language with its own date format; the next start knows neither.
TEST_F(I18nService, ChoicesThatCannotBeStoredCountForThisRun)
{
  TsvcI18n service(kUS);
  const QString file = service.Reg().FileName();
  ASSERT_TRUE(QDir().mkpath(file));
  // The call throws because the value could not be stored, yet the new language is in force
  // afterwards.
  EXPECT_THROW(service.SetCulture(service.Localizer().Cultures().at(1)), EFileError);
  EXPECT_THROW(service.SetDateFmtIdx(dfDDMMYYYY), EFileError);
  EXPECT_EQ(service.Culture().Name, QStringLiteral("de-DE"));
  EXPECT_EQ(service.CultureIdx(), 1);
  EXPECT_EQ(service.DateFmtIdx(), dfDDMMYYYY);
  EXPECT_EQ(service.DateFmtString(), QStringLiteral("dd.MM.yyyy"));
  EXPECT_EQ(service.FmtToString(dfDDMMYYYY), QStringLiteral("Tag.Monat.Jahr"));

  // The folder has to go so that the next start finds no settings at all. The first service still
  // lives and holds its choices, and the new one must not see them.
  ASSERT_TRUE(QDir().rmdir(file));
  const TsvcI18n next(kUS);
  EXPECT_EQ(next.Culture().Name, QStringLiteral("en-US"));
  EXPECT_EQ(next.CultureIdx(), -1);
  EXPECT_EQ(next.DateFmtIdx(), dfMMDDYYYY);
}
