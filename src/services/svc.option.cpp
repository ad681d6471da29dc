#include "svc.option.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString JoinPath(const QString& AFolder, const QString& AName)
{
  return AFolder.isEmpty() ? AName : QDir(AFolder).filePath(AName);
}

}  // namespace

TsvcOption::TsvcOption(std::optional<QString> ADocumentsFolder) : FDocumentsFolder(std::move(ADocumentsFolder))
{
  OnCreate = [this] { DataModuleCreate(); };
  DoCreate();
}

TsvcOption::~TsvcOption() { DoDestroy(); }

QString TsvcOption::DocumentsFolder()
{
  return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

TRegIniFile& TsvcOption::GetRegIni(QString& APath)
{
  APath = QStringLiteral("Quillmark\\vantoga\\option");
  return FRegIni;
}

void TsvcOption::DataModuleCreate()
{
  const QString documents = FDocumentsFolder ? *FDocumentsFolder : DocumentsFolder();
  FPath = JoinPath(documents, QStringLiteral("Vornhalt/Tessaly"));
  FFmtPath = JoinPath(FPath, QStringLiteral("Format"));
  FPdfPath = JoinPath(FPath, QStringLiteral("PDF"));
  FDataPath = JoinPath(FPath, QStringLiteral("Save"));

  // Only a first start builds the folders; a subfolder the user removed stays removed, and
  // "Save" is left to the first save.
  if (!QFileInfo(FPath).isDir()) {
    QDir().mkpath(FPath);
    QDir().mkpath(FFmtPath);
    QDir().mkpath(FPdfPath);
  }

  AddSection(QStringLiteral("common"), {{QStringLiteral("i18nAssigned"), QStringLiteral("False")},
                                        {QStringLiteral("EulaAgree"), QStringLiteral("False")}});
  AddSection(QStringLiteral("Std"), {{QStringLiteral("MaterialCnt"), QStringLiteral("3")},
                                     {QStringLiteral("Std3Col"), QStringLiteral("3")},
                                     {QStringLiteral("Std3Row"), QStringLiteral("0")},
                                     {QStringLiteral("Std2Col"), QStringLiteral("5")},
                                     {QStringLiteral("Std2Row"), QStringLiteral("0")}});
  AddSection(QStringLiteral("Path"), {{QStringLiteral("LoadFmt"), FFmtPath},
                                      {QStringLiteral("SaveFmt"), FFmtPath},
                                      {QStringLiteral("PDF"), FPdfPath},
                                      {QStringLiteral("OpenData"), FDataPath},
                                      {QStringLiteral("SaveData"), FDataPath}});
}
