/*
 * Checks the date order enum: its conversion from an ordinal, its names, and the default derived
 * from a short date format.
 */
#include "Exceptions.h"
#include "FormatSettings.h"
#include "m.i18n.h"

#include <gtest/gtest.h>

TEST(DateFmt, NamesAndOrdinals)
{
  const struct {
    int ordinal;
    TDateFmt value;
    const char* name;
  } cases[] = {{0, dfYYYYMMDD, "YYYYMMDD"}, {1, dfMMDDYYYY, "MMDDYYYY"}, {2, dfDDMMYYYY, "DDMMYYYY"}};
  for (const auto& c : cases) {
    EXPECT_EQ(DateFmtFromInt(c.ordinal), c.value);
    EXPECT_EQ(DateFmtName(c.value), QString::fromLatin1(c.name));
  }
}

TEST(DateFmt, OrdinalOutsideTheRangeIsAnAssertion)
{
  // -1 and 3 lie just outside the range 0 to 2; 256 would become 0 if it were cut to one byte.
  for (const int bad : {-1, 3, 256}) {
    try {
      DateFmtFromInt(bad);
      ADD_FAILURE() << bad;
    } catch (const EAssertionFailed& e) {
      EXPECT_TRUE(e.Message().startsWith(QStringLiteral("AssertionFiled - File: m.i18n.cpp, Line: "))) << e.what();
      EXPECT_TRUE(e.Message().endsWith(QStringLiteral(", Msg: Assertion failure"))) << e.what();
    }
  }
}

TEST(DateFmt, DefaultFollowsTheFirstCharacterOfTheShortDateFormat)
{
  // Case counts: y gives YYYYMMDD and d gives DDMMYYYY, while the other starts here, D, Y, M and
  // an empty format, give MMDDYYYY.
  const struct {
    const char* format;
    TDateFmt expected;
  } cases[] = {{"M/d/yyyy", dfMMDDYYYY}, {"dd.MM.yyyy", dfDDMMYYYY}, {"d/M/yyyy", dfDDMMYYYY},
               {"yyyy. MM. dd.", dfYYYYMMDD}, {"Dd/MM/yyyy", dfMMDDYYYY}, {"YYYY-MM-DD", dfMMDDYYYY},
               {"", dfMMDDYYYY}};
  for (const auto& c : cases)
    EXPECT_EQ(DefaultDateFmt(QString::fromLatin1(c.format)), c.expected) << c.format;

  TFormatSettings german;
  german.ShortDateFormat = QStringLiteral("dd.MM.yyyy");
  // Without an argument, DefaultDateFmt reads the current settings, which this object sets.
  const TFormatSettingsScope scope(german);
  EXPECT_EQ(DefaultDateFmt(), dfDDMMYYYY);
}
