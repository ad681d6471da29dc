/*
 * Checks how a fixed-width font is chosen from a ranked candidate list and given to controls. The
 * choice is shared state: FindFixedWidthFont sets it, FontName and Found read it, and the
 * assigning calls apply it. Most cases pass an explicit list of installed families; one installs a
 * renamed font in memory to exercise the search through the font database.
 */
#include "mFontHelper.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFontDatabase>
#include <QLabel>

#include <cstdint>

namespace {

// The choice is process-wide; every test leaves it empty.
class FixedWidthFont : public ::testing::Test {
protected:
  // Searching an empty list finds no candidate, which resets the name to empty and Found to false.
  void TearDown() override { TFixedWidthFont::FindFixedWidthFont(QStringList()); }
};

QString Family(const QWidget& w) { return w.font().family(); }

// A TrueType font's bytes with its family names (name ids 1 and 16) replaced by AFamily, which
// must be no longer than the names it replaces; empty when the file is no such font.
QByteArray RenamedFont(const QString& AFile, const QByteArray& AFamily)
{
  QFile file(AFile);
  if (!file.open(QIODevice::ReadOnly))
    return {};
  QByteArray font = file.readAll();
  // Reads a big-endian 16-bit number, so bytes 01 02 give 258. Past the end it gives -1, which
  // stops the loops below and fails the length check instead of reading outside the buffer.
  const auto u16 = [&](qsizetype at) -> int {
    return at + 2 <= font.size() ? (std::uint8_t(font[at]) << 8) | std::uint8_t(font[at + 1]) : -1;
  };
  // The 64-bit type keeps large offsets positive. A read past the end comes out negative and is
  // caught by the check on the table position.
  const auto u32 = [&](qsizetype at) -> qint64 { return (qint64(u16(at)) << 16) | u16(at + 2); };
  const auto put16 = [&](qsizetype at, int value) {
    font[at] = char(value >> 8);
    font[at + 1] = char(value & 0xFF);
  };
  // Directory entries are 16 bytes each and start at byte 12, with the table's offset at byte 8 of
  // the entry. Entry 2 thus starts at byte 44 and its offset is read at byte 52.
  qsizetype name = -1;
  for (int t = 0; t < u16(4); ++t)
    if (font.mid(12 + 16 * t, 4) == "name")
      name = u32(12 + 16 * t + 8);
  if (name < 0)
    return {};
  const qsizetype strings = name + u16(name + 4);
  bool renamed = false;
  for (int i = 0; i < u16(name + 2); ++i) {
    const qsizetype record = name + 6 + 12 * i;
    const int platform = u16(record);
    const int id = u16(record + 6);
    if (id != 1 && id != 16)
      continue;
    // Windows names are UTF-16BE, Macintosh ones single bytes.
    QByteArray text;
    // The zero high byte is right for ASCII letters, so AFamily must be ASCII. "Hyperfont" becomes
    // 18 bytes for platform 3 and 9 bytes otherwise.
    for (const char ch : AFamily)
      text += platform == 3 ? QByteArray(1, '\0') + ch : QByteArray(1, ch);
    const qsizetype at = strings + u16(record + 10);
    // A longer text would run into the bytes after the old name. An unreadable length of -1 ends
    // here as well.
    if (text.size() > u16(record + 8) || at + text.size() > font.size())
      return {};
    // As many bytes are replaced as are written, so the file keeps its size and the offsets stay
    // valid. The shortened length below cuts off what is left of the old name.
    font.replace(at, text.size(), text);
    put16(record + 8, static_cast<int>(text.size()));
    renamed = true;
  }
  return renamed ? font : QByteArray();
}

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
  // In the first case three candidates are installed and Terminal is listed first, yet Consolas
  // wins by rank. It is found as "consolas" but reported in the candidate's own spelling, so this
  // search ignores case although IsFixedWidthFont does not.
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

// The start-up choice reads the fonts the font database knows: a candidate installed under its
// name (here a system font renamed in memory) is chosen, one preferred to it would be first.
TEST_F(FixedWidthFont, StartUpChoiceReadsTheInstalledFonts)
{
  const QString source = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf");
  const QByteArray font = RenamedFont(source, "Hyperfont");
  if (font.isEmpty())
    GTEST_SKIP() << "no font to install as a candidate: " << source.toStdString() << " is missing or no TrueType font";
  const int id = QFontDatabase::addApplicationFontFromData(font);
  ASSERT_GE(id, 0);
  ASSERT_TRUE(QFontDatabase::applicationFontFamilies(id).contains(QStringLiteral("Hyperfont")));

  // The machine may have a better-ranked candidate installed, so the expected name is worked out
  // from the candidate order instead of being fixed to Hyperfont.
  QString expected;
  const QStringList installed = QFontDatabase::families();
  for (const QString& candidate : TFixedWidthFont::Candidates())
    if (expected.isEmpty() && installed.contains(candidate, Qt::CaseInsensitive))
      expected = candidate;
  TFixedWidthFont::FindFixedWidthFont();
  EXPECT_EQ(TFixedWidthFont::FontName(), expected);
  EXPECT_TRUE(TFixedWidthFont::Found());
  QFontDatabase::removeApplicationFont(id);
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
  // The null entry must be skipped without ending the run, because the control after it is still
  // checked.
  TFixedWidthFont::AssingToCtrls({&plain, nullptr, &courier});
  EXPECT_EQ(Family(plain), QStringLiteral("Lucida Console"));
  EXPECT_EQ(Family(courier), QStringLiteral("Courier"));
}
