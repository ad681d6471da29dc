#include "ServicesFixture.h"

#include "Exceptions.h"
#include "svc.option.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {

using OptionService = ServicesTest;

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
  EXPECT_EQ(option.OpenDataPath(), product + QStringLiteral("/Save"));
  EXPECT_EQ(option.SaveDataPath(), product + QStringLiteral("/Save"));

  // Creating and reading wrote nothing.
  EXPECT_FALSE(QFileInfo::exists(option.Reg().FileName()));
}

TEST_F(OptionService, ExistingProductFolderIsLeftAlone)
{
  const QString product = QDir(Documents()).filePath(QStringLiteral("Vornhalt/Tessaly"));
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
    option.SetOpenDataPath(QStringLiteral("/data/runs, 2024"));
    EXPECT_EQ(option.Reg().FileName(), QDir(SettingsRoot()).filePath(QStringLiteral("Quillmark/vantoga.ini")));
    QSettings file(option.Reg().FileName(), QSettings::IniFormat);
    EXPECT_EQ(file.value(QStringLiteral("common/EulaAgree")).toString(), QStringLiteral("1"));
    EXPECT_EQ(file.value(QStringLiteral("Std/MaterialCnt")).toString(), QStringLiteral("2"));
    EXPECT_FALSE(file.contains(QStringLiteral("common/i18nAssigned")));
  }
  // The next start reads what was stored; what never was follows this start's documents folder.
  TsvcOption next(Documents());
  EXPECT_TRUE(next.EulaAgreed());
  EXPECT_EQ(next.MaterialCnt(), 2);
  EXPECT_EQ(next.OpenDataPath(), QStringLiteral("/data/runs, 2024"));
  EXPECT_EQ(next.SaveDataPath(), next.DataPath());
}

TEST_F(OptionService, GarbledStoredValues)
{
  TsvcOption option(Documents());
  option.Reg().WriteString(QStringLiteral("Std"), QStringLiteral("MaterialCnt"), QStringLiteral("three"));
  option.Reg().WriteString(QStringLiteral("common"), QStringLiteral("EulaAgree"), QStringLiteral("True"));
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
  ASSERT_TRUE(QDir::setCurrent(FDir.path()));
  TsvcOption option(QString{});
  QDir::setCurrent(former);
  EXPECT_EQ(option.Path(), QStringLiteral("Vornhalt/Tessaly"));
  EXPECT_EQ(option.PDFPath(), QStringLiteral("Vornhalt/Tessaly/PDF"));
  EXPECT_TRUE(IsDir(FDir.filePath(QStringLiteral("Vornhalt/Tessaly/PDF"))));
}
