#include "mFontHelper.h"

#include <gtest/gtest.h>

#include <QLabel>

namespace {

// The choice is process-wide; every test leaves it empty.
class FixedWidthFont : public ::testing::Test {
protected:
  void TearDown() override { TFixedWidthFont::FindFixedWidthFont(QStringList()); }
};

QString Family(const QWidget& w) { return w.font().family(); }

}  // namespace

TEST_F(FixedWidthFont, CandidatesAreMatchedExactly)
{
  for (const char* name : {"Source Code Pro", "Consolas", "Courier", "Lucida Console", "Terminal", "FixedSys", "Hyperfont"})
    EXPECT_TRUE(TFixedWidthFont::IsFixedWidthFont(QString::fromLatin1(name))) << name;
  for (const char* name : {"courier", "Courier New", "Consolas ", "", "DejaVu Sans Mono"})
    EXPECT_FALSE(TFixedWidthFont::IsFixedWidthFont(QString::fromLatin1(name))) << name;
}

TEST_F(FixedWidthFont, ChoiceFollowsPreferenceNotInstallOrder)
{
  struct Case {
    QStringList installed;
    const char* expected;
  };
  const Case cases[] = {
      {{QStringLiteral("DejaVu Sans"), QStringLiteral("Terminal"), QStringLiteral("consolas"), QStringLiteral("Courier")}, "Consolas"},
      {{QStringLiteral("hyperfont"), QStringLiteral("FIXEDSYS")}, "FixedSys"},
      {{QStringLiteral("Source Code Pro")}, "Source Code Pro"},
      {{QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Courier New")}, ""},
      {{}, ""},
  };
  for (const Case& c : cases) {
    TFixedWidthFont::FindFixedWidthFont(c.installed);
    EXPECT_EQ(TFixedWidthFont::FontName(), QString::fromLatin1(c.expected)) << c.installed.join(u',').toStdString();
    EXPECT_EQ(TFixedWidthFont::Found(), *c.expected != '\0');
  }
}

TEST_F(FixedWidthFont, StartUpChoiceReadsTheInstalledFonts)
{
  TFixedWidthFont::FindFixedWidthFont();
  EXPECT_TRUE(TFixedWidthFont::FontName().isEmpty() || TFixedWidthFont::IsFixedWidthFont(TFixedWidthFont::FontName()));
}

TEST_F(FixedWidthFont, AssignKeepsControlsThatAlreadyUseACandidate)
{
  QLabel plain;
  QLabel courier;
  QFont font = courier.font();
  font.setFamily(QStringLiteral("Courier"));
  courier.setFont(font);
  const QString plainFamily = Family(plain);

  // No candidate installed: nothing to give.
  TFixedWidthFont::AssingToCtrl(&plain);
  EXPECT_EQ(Family(plain), plainFamily);

  TFixedWidthFont::FindFixedWidthFont({QStringLiteral("Lucida Console")});
  TFixedWidthFont::AssingToCtrls({&plain, nullptr, &courier});
  EXPECT_EQ(Family(plain), QStringLiteral("Lucida Console"));
  EXPECT_EQ(Family(courier), QStringLiteral("Courier"));
}
