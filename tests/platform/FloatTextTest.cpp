/*
 * Pins down how numbers turn into text and back, through FloatToStr, TextToFloat and Format. The
 * first two take the decimal separator as an argument. Tables hold the ordinary cases; values out
 * of range and other special inputs follow as single checks.
 */
#include "FloatText.h"
#include "Format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(FloatToStr, GeneralTextTable)
{
  struct Case {
    double value;
    const char* text;
  };
  // At most 15 significant digits are kept, which turns 0.30000000000000004 into 0.3. The exponent
  // form takes over below 0.00001 and beyond 15 integer digits.
  const Case cases[] = {
      {0.0, "0"},
      {0.35, "0.35"},
      {2.50, "2.5"},
      {-2.5, "-2.5"},
      {10.0, "10"},
      {0.00001, "0.00001"},
      {0.0000099, "9.9E-6"},
      {1.5e-7, "1.5E-7"},
      {123456789012345.0, "123456789012345"},
      {1234567890123456.0, "1.23456789012346E15"},
      {1e20, "1E20"},
      {0.1 + 0.2, "0.3"},
      {1.0 / 3.0, "0.333333333333333"},
      {2.0 / 3.0, "0.666666666666667"},
      {-0.0, "0"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FloatToStr(c.value, u'.'), QString::fromLatin1(c.text)) << c.value;
  EXPECT_EQ(FloatToStr(2.5, u','), QStringLiteral("2,5"));
  EXPECT_EQ(FloatToStr(std::numeric_limits<double>::quiet_NaN(), u'.'), QStringLiteral("NAN"));
}

TEST(TextToFloat, NumberGrammar)
{
  struct Case {
    const char* text;
    QChar separator;
    bool numeric;
    double value;
  };
  // Blanks around a number are skipped, but a tab is not. A lone separator reads as 0 and an E
  // without digits is ignored, while a lone sign is no number.
  const Case cases[] = {
      {" 0.5 ", u'.', true, 0.5}, {".5", u'.', true, 0.5},     {"5.", u'.', true, 5.0},
      {"1e-3", u'.', true, 0.001}, {"4E38", u'.', true, 4e38},  {"+2", u'.', true, 2.0},
      {".", u'.', true, 0.0},      {"5E", u'.', true, 5.0},     {"-1.5e+2", u'.', true, -150.0},
      {"0,5", u',', true, 0.5},    {"N/S", u'.', false, 0},     {"", u'.', false, 0},
      {"nan", u'.', false, 0},     {"inf", u'.', false, 0},     {"0x10", u'.', false, 0},
      {"1,000.5", u'.', false, 0}, {"0.5", u',', false, 0},     {"+", u'.', false, 0},
      {"1 2", u'.', false, 0},     {"\t1", u'.', false, 0},
  };
  for (const Case& c : cases) {
    const auto v = TextToFloat(QString::fromLatin1(c.text), c.separator);
    // Ends the test on a mismatch, since reading an empty optional below would be undefined.
    ASSERT_EQ(v.has_value(), c.numeric) << c.text;
    if (c.numeric) {
      EXPECT_DOUBLE_EQ(*v, c.value) << c.text;
    }
  }
  // Out of range is not a failure: too large gives a signed infinity, too small gives 0.
  EXPECT_TRUE(std::isinf(*TextToFloat(QStringLiteral("1e999"), u'.')));
  EXPECT_TRUE(std::isinf(*TextToFloat(QStringLiteral("-1e999"), u'.')));
  EXPECT_EQ(*TextToFloat(QStringLiteral("1e-999"), u'.'), 0.0);
  // Out of range without an exponent: by the digits alone.
  EXPECT_TRUE(std::isinf(*TextToFloat(QStringLiteral("1") + QString(400, u'0'), u'.')));
  EXPECT_EQ(*TextToFloat(QStringLiteral("0.") + QString(400, u'0') + QStringLiteral("1"), u'.'), 0.0);
  // 0.001e312 is 1e309, above the largest double of about 1.8e308, so digits and exponent must be
  // weighed together.
  EXPECT_TRUE(std::isinf(*TextToFloat(QStringLiteral("0.001e312"), u'.')));
}

TEST(Format, Specifiers)
{
  EXPECT_EQ(Format(QStringLiteral("List index out of bounds (%d)"), {7}), QStringLiteral("List index out of bounds (7)"));
  // Without a precision %f prints two decimals: 0.98765 becomes 0.99.
  EXPECT_EQ(Format(QStringLiteral("%s=%f %.3f %%"), {QStringLiteral("R"), 0.98765, 1.0}), QStringLiteral("R=0.99 1.000 %"));
  EXPECT_EQ(Format(QStringLiteral("%p"), {PointerArg(reinterpret_cast<const void*>(0xABC))}), QStringLiteral("0000000000000ABC"));
}
