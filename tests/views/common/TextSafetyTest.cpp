#include "v.textsafety.h"

#include <gtest/gtest.h>

namespace {

struct TFileNameCase {
  const char* Name;
  QString Text;
  QString Expected;
};

class SafeFileNamePartTest : public testing::TestWithParam<TFileNameCase> {};

// Letters of any script stay, whether they take one UTF-16 unit or two; every other character,
// however many units it takes, becomes a single "_".
TEST_P(SafeFileNamePartTest, KeepsLettersAndReplacesEveryOtherCharacterOnce)
{
  EXPECT_EQ(SafeFileNamePart(GetParam().Text), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Characters, SafeFileNamePartTest,
    testing::Values(TFileNameCase{"Plain", QStringLiteral("Pat 7-a_b"), QStringLiteral("Pat 7-a_b")},
                    TFileNameCase{"PathAndMarkup", QStringLiteral("../x/<i>:*?"), QStringLiteral("___x__i____")},
                    TFileNameCase{"Umlauts", QStringLiteral("Müller Ölß"), QStringLiteral("Müller Ölß")},
                    // U+20000, a CJK letter outside the basic plane.
                    TFileNameCase{"LetterOutsideTheBasicPlane", QString::fromUcs4(U"A\U00020000B"),
                                  QString::fromUcs4(U"A\U00020000B")},
                    // U+1F600, a face: no letter, one "_" for its two halves.
                    TFileNameCase{"SymbolOutsideTheBasicPlane", QString::fromUcs4(U"A\U0001F600B"), QStringLiteral("A_B")},
                    // A lone half of a pair is no character of its own.
                    TFileNameCase{"LoneSurrogate", QString(QChar(0xD800)) + u'x', QStringLiteral("_x")}),
    [](const testing::TestParamInfo<TFileNameCase>& AInfo) { return std::string(AInfo.param.Name); });

}  // namespace
