/*
 * Checks how a path gets a file name that is still free and fits a limit counted in encoded bytes
 * rather than in QString characters. The tests of MakeUniqueFileName occupy names in a temporary
 * folder first, because the counter " (2)", " (3)" appears only once the plain name is taken. The
 * tests of FitFileName create no files and compare paths as text. The last test joins both: the
 * stem is cut to the limit, and cut again when a counter has to fit too.
 */
#include "mFileNames.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// googletest builds a new fixture for every test, so each starts with an empty folder, which
// QTemporaryDir deletes with its contents afterwards.
class MakeUniqueFileNameTest : public ::testing::Test {
protected:
  QString Path(const QString& name) const { return QDir(FDir.path()).filePath(name); }
  void Touch(const QString& name) const
  {
    QFile file(Path(name));
    // ASSERT_TRUE needs a function that returns void, and a failure leaves only Touch: the calling
    // test runs on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
  }

  QTemporaryDir FDir;
};

}  // namespace

TEST_F(MakeUniqueFileNameTest, FreeNameIsReturnedAsGiven)
{
  EXPECT_EQ(MakeUniqueFileName(Path(QStringLiteral("20240131.pdf"))), Path(QStringLiteral("20240131.pdf")));
  // A name without a folder comes back without one. This relies on the working directory holding
  // no such file.
  EXPECT_EQ(MakeUniqueFileName(QStringLiteral("no-folder-such-file.pdf")), QStringLiteral("no-folder-such-file.pdf"));
  // The separator between folder and name is normalised.
  EXPECT_EQ(MakeUniqueFileName(FDir.path() + QStringLiteral("//a.pdf")), Path(QStringLiteral("a.pdf")));
}

TEST_F(MakeUniqueFileNameTest, TakenNamesCountUpBeforeTheExtension)
{
  struct Case {
    const char* name;
    const char* first;
    const char* second;
  };
  // The counter goes before the last dot only, a leading dot starts no extension, and a counter
  // already in the name is not counted on but gets a second one.
  const Case cases[] = {
      {"20240131_Calc.pdf", "20240131_Calc (2).pdf", "20240131_Calc (3).pdf"},
      {"plate.tar.gz", "plate.tar (2).gz", "plate.tar (3).gz"},
      {"notes", "notes (2)", "notes (3)"},
      {".hidden", ".hidden (2)", ".hidden (3)"},
      {"run (2).pdf", "run (2) (2).pdf", "run (2) (3).pdf"},
  };
  for (const Case& c : cases) {
    const QString name = QString::fromUtf8(c.name);
    // The cases share one folder, so their names must not collide with each other's results.
    Touch(name);
    EXPECT_EQ(MakeUniqueFileName(Path(name)), Path(QString::fromUtf8(c.first))) << c.name;
    Touch(QString::fromUtf8(c.first));
    EXPECT_EQ(MakeUniqueFileName(Path(name)), Path(QString::fromUtf8(c.second))) << c.name;
  }
}

TEST_F(MakeUniqueFileNameTest, FoldersAndDanglingLinksOccupyANameToo)
{
  ASSERT_TRUE(QDir(FDir.path()).mkdir(QStringLiteral("a.pdf")));
  EXPECT_EQ(MakeUniqueFileName(Path(QStringLiteral("a.pdf"))), Path(QStringLiteral("a (2).pdf")));

  // Writing through a dangling link would create a file wherever the link points.
  ASSERT_TRUE(QFile::link(QStringLiteral("/nonexistent/elsewhere.pdf"), Path(QStringLiteral("b.pdf"))));
  // QFile::exists follows links and is false for a dangling one, so this result needs a look at
  // the link itself.
  EXPECT_EQ(MakeUniqueFileName(Path(QStringLiteral("b.pdf"))), Path(QStringLiteral("b (2).pdf")));
}

TEST_F(MakeUniqueFileNameTest, LongNamesAreShortenedToFit)
{
  // With " (2).pdf" taking 8 of 255 bytes, 247 are left for the stem: 247 letters "a", 123
  // two-byte letters (246 bytes), or 63 "x" and 46 emoji (63 + 184).
  for (const QString& stem : {QString(250, u'a'), QString(125, QChar(0x00E4)), QString(63, u'x') + QString::fromUtf8("\U0001F600").repeated(47)}) {
    const QString name = stem + QStringLiteral(".pdf");
    ASSERT_LE(QFile::encodeName(name).size(), 255);
    Touch(name);
    const QString unique = MakeUniqueFileName(Path(name));
    ASSERT_FALSE(unique.isEmpty());
    const QString fileName = unique.mid(FDir.path().size() + 1);
    EXPECT_TRUE(fileName.endsWith(QStringLiteral(" (2).pdf"))) << fileName.toStdString();
    // The 8 characters cut off are " (2).pdf"; what remains must be an unchanged beginning of the
    // stem.
    EXPECT_TRUE(stem.startsWith(fileName.left(fileName.size() - 8)));
    EXPECT_LE(QFile::encodeName(fileName).size(), 255);
    EXPECT_FALSE(fileName.back().isHighSurrogate());
    // The shortened name can really be created.
    QFile file(unique);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << file.errorString().toStdString();
  }
}

TEST_F(MakeUniqueFileNameTest, NoRoomForACounterGivesEmptyText)
{
  // The extension alone leaves no room for " (2)" within the name length.
  const QString name = QStringLiteral("a.") + QString(250, u'x');
  // The name itself fits with 252 bytes. The extension takes 251 and " (2)" another 4, which makes
  // 255 and leaves nothing for the stem.
  Touch(name);
  EXPECT_EQ(MakeUniqueFileName(Path(name)), QString());
}

TEST(FitFileNameTest, TheStemIsShortenedByWholeCharactersToTheByteLimit)
{
  // Four UTF-8 bytes each, two UTF-16 code units (a surrogate pair) in a QString.
  const QString emoji = QString::fromUtf8("\U0001F600");
  const QString cjkExtB = QString::fromUtf8("\U00020000");
  struct TCase {
    const char* Name;
    QString Stem;
    // Limit in UTF-8 bytes for the file name with its extension, without the folder. With 205,
    // ".pdf" leaves 201 bytes: 100 two-byte letters, and one byte stays unused.
    qsizetype Max;
    QString Expected;  // the stem kept
  } cases[] = {
      {"fits already", QStringLiteral("run"), 10, QStringLiteral("run")},
      {"ASCII", QString(300, u'a'), 204, QString(200, u'a')},
      {"two-byte letters", QString(300, QChar(0x00E4)), 204, QString(100, QChar(0x00E4))},
      {"two-byte letters, odd room", QString(300, QChar(0x00E4)), 205, QString(100, QChar(0x00E4))},
      {"four-byte characters", QStringLiteral("ab") + emoji.repeated(60), 204, QStringLiteral("ab") + emoji.repeated(49)},
      // 200 bytes for the stem: the limit falls 3, 2 or 1 bytes into a four-byte character, or just after one.
      {"limit 3 bytes into an emoji", QString(197, u'a') + emoji.repeated(2), 204, QString(197, u'a')},
      {"limit 1 byte into an emoji", QString(199, u'a') + emoji, 204, QString(199, u'a')},
      {"limit right after an emoji", QString(196, u'a') + emoji.repeated(2), 204, QString(196, u'a') + emoji},
      {"limit 3 bytes into a CJK Ext B character", QStringLiteral("a") + cjkExtB.repeated(60), 204, QStringLiteral("a") + cjkExtB.repeated(49)},
      {"limit right after a CJK Ext B character", cjkExtB.repeated(60), 204, cjkExtB.repeated(50)},
      {"two-byte letter before an emoji, limit inside it", QString(195, u'a') + QChar(0x00E4) + emoji, 204,
       QString(195, u'a') + QChar(0x00E4)},
  };
  for (const TCase& c : cases) {
    const QString fitted = FitFileName(QStringLiteral("/tmp/pdf/") + c.Stem + QStringLiteral(".pdf"), c.Max);
    EXPECT_EQ(fitted, QStringLiteral("/tmp/pdf/") + c.Expected + QStringLiteral(".pdf")) << c.Name;
    EXPECT_LE(QFileInfo(fitted).fileName().toUtf8().size(), c.Max) << c.Name;
  }
  // No room for anything but the extension: no name.
  EXPECT_EQ(FitFileName(QStringLiteral("/tmp/abc.pdf"), 4), QString());
}

TEST_F(MakeUniqueFileNameTest, ACounterStaysWithinTheGivenLimit)
{
  const QString emoji = QString::fromUtf8("\U0001F600");
  const QString cjkExtB = QString::fromUtf8("\U00020000");
  // The limit is 204 bytes; with " (2).pdf" 196 bytes are left for the stem.
  struct TCase {
    const char* Name;
    QString Stem;      // as asked for; shortened to the limit first where it exceeds it
    QString Expected;  // the stem kept before " (2).pdf"
  } cases[] = {
      {"ASCII", QString(300, u'x'), QString(196, u'x')},
      {"limit 3 bytes into an emoji", QString(193, u'a') + emoji, QString(193, u'a')},
      {"limit right after an emoji", QString(192, u'a') + emoji.repeated(2), QString(192, u'a') + emoji},
      {"shortened, then 3 bytes into a CJK Ext B character", QStringLiteral("b") + cjkExtB.repeated(60),
       QStringLiteral("b") + cjkExtB.repeated(48)},
  };
  for (const TCase& c : cases) {
    const QString asked = Path(c.Stem + QStringLiteral(".pdf"));
    const QString name = FitFileName(asked, 204);
    ASSERT_LE(QFileInfo(name).fileName().toUtf8().size(), 204) << c.Name;
    // The shortened name is the one to occupy: 300 "x" become 200 with ".pdf", and only because
    // that is taken does the counter cut them to 196.
    Touch(QFileInfo(name).fileName());
    const QString unique = MakeUniqueFileName(asked, 204);
    EXPECT_EQ(QFileInfo(unique).fileName(), c.Expected + QStringLiteral(" (2).pdf")) << c.Name;
    EXPECT_LE(QFileInfo(unique).fileName().toUtf8().size(), 204) << c.Name;
  }
}
