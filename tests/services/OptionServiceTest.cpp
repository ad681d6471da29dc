#include "ServicesFixture.h"

#include "Exceptions.h"
#include "svc.option.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <csignal>
#include <iostream>
#include <memory>
#include <sys/resource.h>
#include <unistd.h>

namespace {

using OptionService = ServicesTest;

// False for a missing path and for a plain file alike.
bool IsDir(const QString& path) { return QFileInfo(path).isDir(); }

}  // namespace

TEST_F(OptionService, FirstStartCreatesFormatAndPdfButNotSave)
{
  TsvcOption option(Documents());
  const QString product = QDir(Documents()).filePath(QStringLiteral("Vornhalt/Tessaly"));
  EXPECT_EQ(option.Path(), product);
  EXPECT_TRUE(IsDir(product + QStringLiteral("/Format")));
  EXPECT_TRUE(IsDir(product + QStringLiteral("/PDF")));
  EXPECT_FALSE(QFileInfo::exists(product + QStringLiteral("/Save")));

  EXPECT_FALSE(option.i18nAssigned());
  EXPECT_FALSE(option.EulaAgreed());
  EXPECT_EQ(option.MaterialCnt(), 3);
  EXPECT_EQ(option.Std3Col(), 3);
  EXPECT_EQ(option.Std3Row(), 0);
  EXPECT_EQ(option.Std2Col(), 5);
  EXPECT_EQ(option.Std2Row(), 0);
  EXPECT_EQ(option.LoadFmtPath(), product + QStringLiteral("/Format"));
  EXPECT_EQ(option.SaveFmtPath(), product + QStringLiteral("/Format"));
  EXPECT_EQ(option.PDFPath(), product + QStringLiteral("/PDF"));
  // The path is reported although the folder does not exist yet, so a caller cannot count on
  // finding it.
  EXPECT_EQ(option.OpenDataPath(), product + QStringLiteral("/Save"));
  EXPECT_EQ(option.SaveDataPath(), product + QStringLiteral("/Save"));

  // Creating and reading wrote nothing.
  EXPECT_FALSE(QFileInfo::exists(option.Reg().FileName()));
}

TEST_F(OptionService, ExistingProductFolderIsLeftAlone)
{
  const QString product = QDir(Documents()).filePath(QStringLiteral("Vornhalt/Tessaly"));
  // Creating Format also creates the product folder above it. That folder's presence is enough to
  // skip creating PDF, yet PDFPath still names it.
  ASSERT_TRUE(QDir().mkpath(product + QStringLiteral("/Format")));
  TsvcOption option(Documents());
  EXPECT_FALSE(QFileInfo::exists(product + QStringLiteral("/PDF")));
  EXPECT_EQ(option.PDFPath(), product + QStringLiteral("/PDF"));
}

TEST_F(OptionService, SettingsLiveUnderTheOptionKey)
{
  {
    TsvcOption option(Documents());
    option.SetEulaAgreed(true);
    option.SetMaterialCnt(2);
    // The comma matters: an INI value with an unquoted comma is read by QSettings as a list, so
    // the path has to come back as one string.
    option.SetOpenDataPath(QStringLiteral("/data/runs, 2024"));
    EXPECT_EQ(option.Reg().FileName(), QDir(SettingsRoot()).filePath(QStringLiteral("Quillmark/vantoga.ini")));
    QSettings file(option.Reg().FileName(), QSettings::IniFormat);
    EXPECT_EQ(file.value(QStringLiteral("common/EulaAgree")).toString(), QStringLiteral("1"));
    EXPECT_EQ(file.value(QStringLiteral("Std/MaterialCnt")).toString(), QStringLiteral("2"));
    // A value that was never set is not written along with the others.
    EXPECT_FALSE(file.contains(QStringLiteral("common/i18nAssigned")));
  }
  // The next start reads what was stored; what never was follows this start's documents folder.
  TsvcOption next(Documents());
  EXPECT_TRUE(next.EulaAgreed());
  EXPECT_EQ(next.MaterialCnt(), 2);
  EXPECT_EQ(next.OpenDataPath(), QStringLiteral("/data/runs, 2024"));
  // The folder for saving was never set, so setting the one for opening must not carry over to it.
  EXPECT_EQ(next.SaveDataPath(), next.DataPath());
}

TEST_F(OptionService, GarbledStoredValues)
{
  TsvcOption option(Documents());
  option.Reg().WriteString(QStringLiteral("Std"), QStringLiteral("MaterialCnt"), QStringLiteral("three"));
  option.Reg().WriteString(QStringLiteral("common"), QStringLiteral("EulaAgree"), QStringLiteral("True"));
  // A number that does not parse throws, while a flag that is not numeric, even the word True,
  // reads as false.
  EXPECT_THROW(option.MaterialCnt(), EConvertError);
  EXPECT_FALSE(option.EulaAgreed());
}

TEST_F(OptionService, ProductFolderFollowsThePlatformDocumentsFolder)
{
  TsvcOption option;
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  EXPECT_TRUE(documents.startsWith(QDir::homePath())) << documents.toStdString();
  EXPECT_EQ(option.Path(), QDir(documents).filePath(QStringLiteral("Vornhalt/Tessaly")));
  EXPECT_TRUE(IsDir(option.PdfPath()));
}

TEST_F(OptionService, UnknownDocumentsFolderGivesARelativeProductFolder)
{
  const QString former = QDir::currentPath();
  // An empty documents folder makes the product path relative, so the folders land in the current
  // directory. It is pointed at the temporary folder first and restored before any check can fail.
  ASSERT_TRUE(QDir::setCurrent(FDir.path()));
  // The braces are needed: with QString() this line would declare a function.
  TsvcOption option(QString{});
  QDir::setCurrent(former);
  EXPECT_EQ(option.Path(), QStringLiteral("Vornhalt/Tessaly"));
  EXPECT_EQ(option.PDFPath(), QStringLiteral("Vornhalt/Tessaly/PDF"));
  EXPECT_TRUE(IsDir(FDir.filePath(QStringLiteral("Vornhalt/Tessaly/PDF"))));
}

namespace {

// Writes of more than a few bytes fail while it lives, as on a full disk; unlike file modes this
// holds for the superuser too.
class TFileSizeLimit {
public:
  TFileSizeLimit()
  {
    getrlimit(RLIMIT_FSIZE, &FSaved);
    // By default SIGXFSZ ends the process. It is ignored before the limit drops, so that a write
    // past the limit returns an error instead.
    FHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = FSaved;
    // Only the soft limit is lowered; the hard one stays, which allows the destructor to raise it
    // again without privileges. The limit holds for every file the process writes, so keep the
    // object's scope short.
    small.rlim_cur = 16;
    FActive = setrlimit(RLIMIT_FSIZE, &small) == 0;
  }
  ~TFileSizeLimit()
  {
    // Lifted before the signal handler comes back, the reverse of the constructor's order.
    setrlimit(RLIMIT_FSIZE, &FSaved);
    std::signal(SIGXFSZ, FHandler);
  }
  TFileSizeLimit(const TFileSizeLimit&) = delete;
  TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;
  bool Active() const { return FActive; }

private:
  struct rlimit FSaved {};
  void (*FHandler)(int) = nullptr;
  // False when the limit could not be set. Tests assert it, because otherwise the write would
  // succeed.
  bool FActive = false;
};

// Gives an empty result for a file that cannot be opened, a folder included, so before and after
// still compare equal in that case.
QByteArray FileText(const QString& APath)
{
  QFile file(APath);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

// A write that failed leaves the file as it was, so the next start reads the former value and
// no later write stores the new one; this run reads the new value until a write of it succeeds.
TEST_F(OptionService, FailedWriteCountsForThisRunOnly)
{
  enum TWay { wSizeLimit, wReadOnlyFile, wFolderInPlace };
  const std::pair<TWay, const char*> ways[] = {
      {wSizeLimit, "a write beyond the file size limit"},
      {wReadOnlyFile, "a read-only file"},
      {wFolderInPlace, "a folder in place of the file"},
  };
  for (const auto& [way, name] : ways) {
    SCOPED_TRACE(name);
    if (way == wReadOnlyFile && geteuid() == 0) {
      // The superuser writes read-only files; the size limit stands in for this case.
      std::cout << "skipped \"" << name << "\": the tests run as the superuser\n";
      continue;
    }
    const QString root = FDir.filePath(QStringLiteral("config-%1").arg(int(way)));
    const TRegIniRootScope scope(root);
    const QString documents = Documents();
    auto option = std::make_unique<TsvcOption>(documents);
    const QString file = option->Reg().FileName();
    if (way != wFolderInPlace)
      option->SetMaterialCnt(2);

    QByteArray before;
    {
      std::unique_ptr<TFileSizeLimit> limit;
      switch (way) {
      case wSizeLimit:
        limit = std::make_unique<TFileSizeLimit>();
        ASSERT_TRUE(limit->Active());
        break;
      case wReadOnlyFile:
        ASSERT_TRUE(QFile::setPermissions(file, QFileDevice::ReadOwner));
        ASSERT_TRUE(QFile::setPermissions(QFileInfo(file).path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        break;
      case wFolderInPlace:
        ASSERT_TRUE(QDir().mkpath(file));
        break;
      }
      before = FileText(file);
      try {
        option->SetEulaAgreed(true);
        ADD_FAILURE() << "the write was reported as done";
      } catch (const EFileError& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Failed to set data for 'EulaAgree'"))) << e.Message().toStdString();
      }
      EXPECT_TRUE(option->EulaAgreed());
      EXPECT_THROW(option->SetMaterialCnt(5), EFileError);
      EXPECT_EQ(option->MaterialCnt(), 5);
      EXPECT_EQ(FileText(file), before);
    }
    if (way == wReadOnlyFile) {
      QFile::setPermissions(QFileInfo(file).path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
      QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    } else if (way == wFolderInPlace) {
      ASSERT_TRUE(QDir().rmdir(file));
    }

    // The next write that succeeds stores only its own value; a write of a kept value that
    // succeeds is what the run reads from then on.
    EXPECT_NO_THROW(option->SetStd3Col(4));
    EXPECT_TRUE(option->EulaAgreed());
    EXPECT_EQ(option->MaterialCnt(), 5);
    EXPECT_NO_THROW(option->SetMaterialCnt(4));
    EXPECT_EQ(option->MaterialCnt(), 4);
    option.reset();
    const QSettings stored(file, QSettings::IniFormat);
    EXPECT_FALSE(stored.contains(QStringLiteral("common/EulaAgree"))) << FileText(file).constData();
    EXPECT_EQ(stored.value(QStringLiteral("Std/Std3Col")).toString(), QStringLiteral("4"));
    TsvcOption next(documents);
    EXPECT_FALSE(next.EulaAgreed());
    EXPECT_EQ(next.MaterialCnt(), 4);
    EXPECT_EQ(next.Std3Col(), 4);
  }
}

// A settings file that does not parse reads its values as the defaults; a write succeeds, says
// so and leaves a file that parses. Only a write that itself fails is reported.
TEST_F(OptionService, CorruptedFileIsRewrittenByAGoodWrite)
{
  TsvcOption option(Documents());
  const QString file = option.Reg().FileName();
  ASSERT_TRUE(QDir().mkpath(QFileInfo(file).path()));
  const auto corrupt = [&] {
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write("no name and no value\n[Std]\nMaterialCnt=2\n");
  };
  corrupt();
  EXPECT_NO_THROW(option.SetEulaAgreed(true));
  EXPECT_TRUE(option.EulaAgreed());
  EXPECT_EQ(option.MaterialCnt(), 2);
  EXPECT_FALSE(FileText(file).contains("no name")) << FileText(file).constData();
  EXPECT_EQ(QSettings(file, QSettings::IniFormat).status(), QSettings::NoError);
  EXPECT_NO_THROW(option.SetStd2Col(7));

  // Corrupted again, and this time the write itself fails.
  corrupt();
  const QByteArray before = FileText(file);
  {
    const TFileSizeLimit limit;
    ASSERT_TRUE(limit.Active());
    EXPECT_THROW(option.SetStd3Row(1), EFileError);
    EXPECT_EQ(option.Std3Row(), 1);  // for this run only
  }
  EXPECT_EQ(FileText(file), before);
}
