/*
 * Tables of texts that IsNumberText must accept or refuse for a given decimal separator. Accepted
 * is an optional sign, then digits, optionally with one separator that has at least one digit
 * after it; digits before the separator may be missing. Each test hands its table to ExpectTable,
 * which compares row by row.
 */
#include "mNumberText.h"

#include <gtest/gtest.h>

namespace {

struct Case {
  // UTF-16 literals let the tables hold digits from outside ASCII, which must be refused.
  const char16_t* text;
  bool expected;
};

void ExpectTable(QChar separator, std::initializer_list<Case> cases)
{
  for (const Case& c : cases) {
    const QString text = QString::fromUtf16(c.text);
    // EXPECT rather than ASSERT lets the remaining rows run after a mismatch, and the message
    // names the failing row.
    EXPECT_EQ(IsNumberText(text, separator), c.expected) << "separator '" << QString(separator).toStdString() << "', text \""
                                                          << text.toStdString() << '"';
  }
}

}  // namespace

TEST(IsNumberText, PointSeparator)
{
  ExpectTable(u'.', {
                        {u"12", true},
                        {u"-3", true},
                        {u"+0.5", true},
                        {u".5", true},
                        {u"0", true},
                        {u"-.5", true},
                        {u"0012.50", true},
                        {u"", false},
                        {u"+", false},  // a sign alone is no number
                        {u"-", false},
                        {u".", false},
                        {u"+.", false},
                        {u"12.", false},
                        {u"1e3", false},
                        {u"1,5", false},
                        {u" 12", false},
                        {u"12 ", false},
                        {u"12\n", false},
                        {u"\n12", false},
                        {u"1.2.3", false},
                        {u"--1", false},
                        {u"1-", false},
                        {u"1x2", false},
                        {u"nan", false},
                        {u"inf", false},
                        {u"\u0663", false},  // Arabic-Indic digit three
                        {u"\uff11", false},  // full-width one
                    });
}

TEST(IsNumberText, CommaSeparator)
{
  // The separator replaces the point instead of joining it, so "1.5" is no number here, just as
  // "1,5" is none in the point table.
  ExpectTable(u',', {
                        {u"1,5", true},
                        {u"-,5", true},
                        {u"12", true},
                        {u"+0,25", true},
                        {u"1.5", false},
                        {u"12,", false},
                        {u",", false},
                        {u"-", false},
                        {u"1,5,0", false},
                        {u"", false},
                    });
}

TEST(IsNumberText, OneArgumentFormUsesThePoint)
{
  // The second argument may be left out; "+0.5" passing and "1,5" failing shows which separator
  // then applies.
  EXPECT_TRUE(IsNumberText(QStringLiteral("+0.5")));
  EXPECT_FALSE(IsNumberText(QStringLiteral("1,5")));
  EXPECT_FALSE(IsNumberText(QStringLiteral("-")));
}

TEST(IsNumberText, SeparatorIsTakenLiterally)
{
  // Characters that mean something in a pattern must not change the rule.
  ExpectTable(u'|', {{u"1|5", true}, {u"1", true}, {u"|", false}, {u"1.5", false}});
  // In a regular expression an unescaped star would mean repetition, and "1*5" would no longer
  // match as written.
  ExpectTable(u'*', {{u"1*5", true}, {u"15", true}, {u"1**5", false}, {u"*", false}});
  // The backslashes are doubled for C++ only: the texts are 1\5 and 1\, the second ending in the
  // separator and therefore refused.
  ExpectTable(u'\\', {{u"1\\5", true}, {u"1\\", false}});
}
