/*
 * Checks name=value lookups over a list of text lines, first by scanning the list and then through
 * an index built from it. The tests share one constant list whose odd lines carry the edge cases:
 * an empty value, a repeated name, a blank after a name, no name, no separator. The last test
 * takes the list's answers as the reference and requires the index to agree for each name it
 * tries.
 */
#include "mStringsHelper.h"

#include <gtest/gtest.h>

namespace {

// A section's lines as the file reader hands them over.
const QStringList Lines = {
    QStringLiteral("CurveType=1"),
    QStringLiteral("DecimalSeperator="),
    QStringLiteral("DateSeperator=/"),
    QStringLiteral("Point0=1|1|0|0.5=x"),
    QStringLiteral("no separator here"),
    QStringLiteral("FixedID=7"),
    QStringLiteral("fixedid=8"),
    QStringLiteral("Spaced = 3"),
    QStringLiteral("Operator=  Ann "),
    QStringLiteral("=anonymous"),
};

}  // namespace

TEST(StringsValuesHelper, NamesMatchWholeAndWithoutCase)
{
  // "Spaced " matches with its trailing blank because names are not trimmed, and the empty name
  // matches the line "=anonymous".
  for (const char* name : {"CurveType", "curvetype", "CURVETYPE", "DecimalSeperator", "Point0", "Spaced ", ""}) {
    EXPECT_TRUE(TStringsValuesHelper::HasName(Lines, QString::fromLatin1(name))) << name;
    EXPECT_TRUE(TStringsValuesHelper::ContainsName(Lines, QString::fromLatin1(name))) << name;
  }
  // Only the text before the first "=" is a name; a line without "=" has none.
  for (const char* name : {"Curve", "CurveType=1", "Spaced", "no separator here", "0.5", "Missing"})
    EXPECT_FALSE(TStringsValuesHelper::HasName(Lines, QString::fromLatin1(name))) << name;
  // The empty name was found above through "=anonymous", so a list without lines does not have it.
  EXPECT_FALSE(TStringsValuesHelper::HasName(QStringList(), QString()));
}

TEST(StringsValuesHelper, FirstMatchingLineWins)
{
  // FIXEDID matches both "FixedID=7" and "fixedid=8". Line order decides, even for the next call,
  // whose spelling equals the later line exactly.
  EXPECT_EQ(TStringsValuesHelper::ValueAsInteger(Lines, QStringLiteral("FIXEDID")), 7);
  EXPECT_EQ(TStringsValuesHelper::ValueAsString(Lines, QStringLiteral("fixedid")), QStringLiteral("7"));
}

TEST(StringsValuesHelper, ValueAsStringKeepsEverythingAfterTheFirstEquals)
{
  EXPECT_EQ(TStringsValuesHelper::ValueAsString(Lines, QStringLiteral("Point0")), QStringLiteral("1|1|0|0.5=x"));
  EXPECT_EQ(TStringsValuesHelper::ValueAsString(Lines, QStringLiteral("Operator")), QStringLiteral("  Ann "));
  // QString's == treats null and empty as equal, so this shows an empty value and no more; the
  // isNull check below is what pins a missing name to a null string.
  EXPECT_EQ(TStringsValuesHelper::ValueAsString(Lines, QStringLiteral("DecimalSeperator")), QString());
  EXPECT_TRUE(TStringsValuesHelper::ValueAsString(Lines, QStringLiteral("Missing")).isNull());
  EXPECT_EQ(TStringsValuesHelper::ValueAsString(Lines, QString()), QStringLiteral("anonymous"));
}

TEST(StringsValuesHelper, ValueAsCharGivesNulForEmptyOrMissing)
{
  EXPECT_EQ(TStringsValuesHelper::ValueAsChar(Lines, QStringLiteral("DateSeperator")), QChar(u'/'));
  // The value is "  Ann ", so the answer is its leading blank, not 'A'.
  EXPECT_EQ(TStringsValuesHelper::ValueAsChar(Lines, QStringLiteral("Operator")), QChar(u' '));
  EXPECT_EQ(TStringsValuesHelper::ValueAsChar(Lines, QStringLiteral("DecimalSeperator")), QChar(u'\0'));
  EXPECT_EQ(TStringsValuesHelper::ValueAsChar(Lines, QStringLiteral("Missing")), QChar(u'\0'));
}

TEST(StringsValuesHelper, ValueAsIntegerTable)
{
  struct Case {
    const char* value;
    std::int32_t expected;
  };
  // Blanks around the number, a plus sign and leading zeros are accepted, and both 32-bit limits
  // are in range. One step beyond either limit gives 0 instead of wrapping or clamping. The lowest
  // value is written as -2147483647 - 1 because 2147483648 does not fit a 32-bit int.
  const Case cases[] = {
      {"0", 0},
      {"12", 12},
      {"-3", -3},
      {"+4", 4},
      {" 5 ", 5},
      {"007", 7},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
      // Not a 32-bit integer: 0.
      {"", 0},
      {"-", 0},
      {"2147483648", 0},
      {"-2147483649", 0},
      {"99999999999999999999", 0},
      {"1.5", 0},
      {"1e3", 0},
      {"0x10", 0},
      {"$10", 0},
      {"12a", 0},
      {"1 2", 0},
      {"abc", 0},
  };
  for (const Case& c : cases) {
    const QStringList list = {QStringLiteral("CurveType=") + QString::fromLatin1(c.value)};
    EXPECT_EQ(TStringsValuesHelper::ValueAsInteger(list, QStringLiteral("CurveType")), c.expected) << '"' << c.value << '"';
  }
  EXPECT_EQ(TStringsValuesHelper::ValueAsInteger(Lines, QStringLiteral("Missing")), 0);
  // Digits of other scripts are not decimal digits of the file format.
  const QStringList arabic = {QStringLiteral("CurveType=\u0663")};
  EXPECT_EQ(TStringsValuesHelper::ValueAsInteger(arabic, QStringLiteral("CurveType")), 0);
}

// The index gives the list's answers for every name: first match, case ignored (beyond ASCII
// too), names not trimmed, a line without "=" no name.
TEST(StringsValuesHelper, IndexAnswersAsTheListDoes)
{
  QStringList lines = Lines;
  // Upper-casing would turn ß into SS and merge the first two names, while a case-insensitive
  // QString comparison keeps them apart. U+10400 takes two UTF-16 units, so folding unit by unit
  // would miss its lower case U+10428.
  lines << QStringLiteral("Straße=1") << QStringLiteral("STRASSE=2") << QStringLiteral("ÄRGER=3") << QStringLiteral("ärger=4")
        << QStringLiteral("\U00010400x=5") << QStringLiteral("Ωmega=6");
  const TStringsValuesIndex index(lines);
  for (const char* name : {"CurveType", "curvetype", "DecimalSeperator", "DateSeperator", "Point0", "FIXEDID", "fixedid",
                           "Spaced", "Spaced ", "Operator", "", "Missing", "no separator here", "Straße", "STRASSE",
                           "strasse", "STRAßE", "ärger", "Ärger", "\U00010428X", "ωMEGA"}) {
    const QString key = QString::fromUtf8(name);
    SCOPED_TRACE(name);
    EXPECT_EQ(index.HasName(key), TStringsValuesHelper::HasName(lines, key));
    EXPECT_EQ(index.ValueAsString(key), TStringsValuesHelper::ValueAsString(lines, key));
    // Nullness is compared on its own because the == above accepts null for empty.
    EXPECT_EQ(index.ValueAsString(key).isNull(), TStringsValuesHelper::ValueAsString(lines, key).isNull());
    EXPECT_EQ(index.ValueAsInteger(key), TStringsValuesHelper::ValueAsInteger(lines, key));
    EXPECT_EQ(index.ValueAsChar(key), TStringsValuesHelper::ValueAsChar(lines, key));
  }
  // Fixed numbers catch the case where list and index are wrong alike: "ÄRGER=3" stands before
  // "ärger=4", so ärger gives 3.
  EXPECT_EQ(index.ValueAsInteger(QStringLiteral("fixedid")), 7);
  EXPECT_EQ(index.ValueAsInteger(QStringLiteral("ärger")), 3);
}
