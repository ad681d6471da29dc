/*
 * Works out the product's folders under the user's documents and registers the settings, whose
 * path defaults come from those folders. Creation runs in that order: folder names first, then the
 * directories on a first start, then the sections from the declaration list. Later reads and
 * writes go by index and rely on the registration having followed that list exactly.
 */
#include "svc.option.h"

#include "Format.h"
#include "mAssert.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// An empty folder leaves the bare name, a path relative to the current directory.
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
  // A folder passed to the constructor wins even when it is an empty string; only nullopt asks the
  // platform.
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

  // The settings in index order: each new section takes the next section number.
  QStringList sections;
  // Entries gather here until the section name changes, which registers the finished section; the
  // last one is registered after the loop. Settings of one section must therefore stand together
  // in Options::All.
  TNameDefaults entries;
  for (const TOptionDecl* decl : Options::All) {
    const QString section = QString::fromLatin1(decl->Section);
    if (sections.isEmpty() || sections.last() != section) {
      if (!sections.isEmpty())
        AddSection(sections.last(), entries);
      sections.append(section);
      entries.clear();
    }
    // Checked before the entry is added, so entries.size() is its own position: Std2Col is the
    // fourth entry of the second section, 1 * 256 + 3 = 259.
    VASSERT(decl->Index == OptionIndex(static_cast<int>(sections.size()) - 1, static_cast<int>(entries.size())),
            Format(QStringLiteral("The option %s is declared under index %d out of order"), {QString::fromLatin1(decl->Name), decl->Index}));
    entries.push_back({QString::fromLatin1(decl->Name), DefaultOf(*decl)});
  }
  AddSection(sections.last(), entries);
}

void TsvcOption::MakeOwnFolder(const QString& AFolder) const
{
  if (AFolder.isEmpty())
    return;
  // Both sides are cleaned before comparing, so a trailing slash or a ".." does not hide a match.
  const QString folder = QDir::cleanPath(AFolder);
  for (const QString* own : {&FPath, &FFmtPath, &FPdfPath, &FDataPath}) {
    if (!own->isEmpty() && QDir::cleanPath(*own) == folder) {
      QDir().mkpath(folder);
      return;
    }
  }
}

QString TsvcOption::DefaultOf(const TOptionDecl& ADecl) const
{
  switch (ADecl.From) {
  case TOptionDecl::odFmtPath:
    return FFmtPath;
  case TOptionDecl::odPdfPath:
    return FPdfPath;
  case TOptionDecl::odDataPath:
    return FDataPath;
  case TOptionDecl::odText:
    break;
  }
  return QString::fromLatin1(ADecl.Text);
}

void TsvcOption::CheckKind(const TOptionDecl& ADecl, TOptionDecl::TKind AKind)
{
  VASSERT(ADecl.Kind == AKind, Format(QStringLiteral("The option %s is read or written as another type"), {QString::fromLatin1(ADecl.Name)}));
}
