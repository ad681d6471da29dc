/*
 * Checks the culture catalog, the choice of a culture for a locale, the format settings derived
 * from a locale, and finally a live TLocalizer that switches all of these together. The static
 * functions are tested on their own first. The last test follows one localizer through several
 * cultures and its destruction, watching the translator, the default QLocale and the global
 * FormatSettings, which a culture change updates as a group.
 */
#include "ServicesFixture.h"

#include "Exceptions.h"
#include "Localizer.h"
#include "svc.i18n.h"

namespace {

using Localizer = ServicesTest;

// The source text is both the lookup key and the result when no translation applies.
const QString kYear = QStringLiteral("Year");

}  // namespace

TEST_F(Localizer, CatalogOffersEnglishAndGermanWithNamesFlagsAndTranslations)
{
  const QList<TCultureInfo> cultures = TLocalizer::ReadCatalog(TsvcI18n::CatalogURI());
  // An assertion, because the next lines index entries 0 and 1; further cultures are allowed here.
  ASSERT_GE(cultures.size(), 2);
  EXPECT_EQ(cultures[0].Name, QStringLiteral("en-US"));
  EXPECT_EQ(cultures[0].NativeName, QStringLiteral("English (United States)"));
  EXPECT_EQ(cultures[1].Name, QStringLiteral("de-DE"));
  EXPECT_EQ(cultures[1].NativeName, QStringLiteral("Deutsch (Deutschland)"));
  for (const TCultureInfo& culture : cultures) {
    // The eight-byte PNG signature; an empty flag image would fail here.
    EXPECT_TRUE(culture.FlagImage().startsWith("\x89PNG\r\n\x1a\n")) << culture.Name.toStdString();
    // An empty translation is allowed and means that the source texts are shown.
    if (!culture.Translation.isEmpty()) {
      EXPECT_TRUE(QFile::exists(culture.Translation)) << culture.Translation.toStdString();
    }
  }
  EXPECT_THROW(TLocalizer::ReadCatalog(QStringLiteral(":/i18n/missing.i18n")), EFileError);
}

TEST_F(Localizer, NearestCultureOfTheUsersLocale)
{
  const QList<TCultureInfo> cultures = TLocalizer::ReadCatalog(TsvcI18n::CatalogURI());
  const struct {
    const char* locale;
    // de_AT finds German by its language alone, while fr_FR and C match nothing and get the first
    // culture. An empty list has no first, hence -1.
    int expected;
  } cases[] = {{"en_US", 0}, {"de_DE", 1}, {"de_AT", 1}, {"en_GB", 0}, {"fr_FR", 0}, {"C", 0}};
  for (const auto& c : cases)
    EXPECT_EQ(TLocalizer::NearestCulture(cultures, QLocale(QString::fromLatin1(c.locale))), c.expected) << c.locale;
  EXPECT_EQ(TLocalizer::NearestCulture({}, QLocale::c()), -1);
}

TEST_F(Localizer, TwoDigitYearsAreWidened)
{
  const struct {
    const char* qt;
    // Only a lone yy grows: yyyy stays four letters, and a quoted yy is literal text.
    const char* widened;
  } cases[] = {{"M/d/yy", "M/d/yyyy"}, {"dd.MM.yy", "dd.MM.yyyy"}, {"yyyy-MM-dd", "yyyy-MM-dd"},
               {"yy. M. d.", "yyyy. M. d."}, {"d 'yy' yy", "d 'yy' yyyy"}};
  for (const auto& c : cases)
    EXPECT_EQ(WidenTwoDigitYears(QString::fromLatin1(c.qt)), QString::fromLatin1(c.widened)) << c.qt;
}

TEST_F(Localizer, FormatSettingsComeFromTheCulturesLocale)
{
  const TFormatSettings us = FormatSettingsFromLocale(QLocale(QStringLiteral("en_US")));
  EXPECT_EQ(us.DecimalSeparator, u'.');
  EXPECT_EQ(us.DateSeparator, u'/');
  EXPECT_EQ(us.ShortDateFormat, QStringLiteral("M/d/yyyy"));
  const TFormatSettings de = FormatSettingsFromLocale(QLocale(QStringLiteral("de_DE")));
  EXPECT_EQ(de.DecimalSeparator, u',');
  EXPECT_EQ(de.DateSeparator, u'.');
  EXPECT_EQ(de.ShortDateFormat, QStringLiteral("dd.MM.yyyy"));
}

TEST_F(Localizer, ChangingTheCultureSwitchesTranslationLocaleAndFormatSettings)
{
  // Created before the localizer and used after it is gone, so the translator has to look texts up
  // at each call.
  const TTranslator translator(QStringLiteral("TsvcI18n"));
  {
    TLocalizer localizer(TsvcI18n::CatalogURI(), QLocale(QStringLiteral("en_US")));
    EXPECT_EQ(localizer.CultureIndex(), 0);
    EXPECT_EQ(FormatSettings().DecimalSeparator, u'.');
    EXPECT_EQ(translator.GetText(kYear), kYear);

    localizer.SetCultureIndex(1);
    EXPECT_EQ(localizer.Culture().Name, QStringLiteral("de-DE"));
    EXPECT_EQ(FormatSettings().DecimalSeparator, u',');
    EXPECT_EQ(FormatSettings().ShortDateFormat, QStringLiteral("dd.MM.yyyy"));
    EXPECT_EQ(QLocale().name(), QStringLiteral("de_DE"));
    EXPECT_EQ(translator.GetText(kYear), QStringLiteral("Jahr"));
    EXPECT_EQ(translator.GetText(QStringLiteral("not in the catalog")), QStringLiteral("not in the catalog"));

    // Index 2 is past the end only while the catalog holds two cultures.
    localizer.SetCultureIndex(2);  // past the end: ignored
    EXPECT_EQ(localizer.CultureIndex(), 1);

    // A culture outside the catalog: its regional settings, no translation.
    localizer.SetCulture(TCultureInfo{QStringLiteral("fr-FR"), QStringLiteral("Français"), {}, {}});
    EXPECT_EQ(localizer.CultureIndex(), -1);
    EXPECT_EQ(FormatSettings().DecimalSeparator, u',');
    EXPECT_EQ(translator.GetText(kYear), kYear);

    // German is set first, so that clearing has a translation to remove. The decimal point then
    // comes back from the en_US locale given at creation.
    localizer.SetCultureIndex(1);
    localizer.SetCultureIndex(-1);  // cleared: source texts and the user's own settings
    EXPECT_TRUE(localizer.Culture().IsEmpty());
    EXPECT_EQ(localizer.CultureIndex(), -1);
    EXPECT_EQ(FormatSettings().DecimalSeparator, u'.');
    EXPECT_EQ(translator.GetText(kYear), kYear);

    // Leaves a translation active for the destructor to remove.
    localizer.SetCultureIndex(1);
  }
  // A localizer takes its translation with it.
  EXPECT_EQ(translator.GetText(kYear), kYear);
}
