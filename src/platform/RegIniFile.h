#pragma once
// The per-user settings store addressed like a registry key: a key path, sections under it and
// named text values in each section. It lives in an ini file of the user's config folder:
// "Quillmark\vantoga\option" is <config>/Quillmark/vantoga.ini, each section one group of it.
// Every value is stored as text; reading never writes anything.
#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <utility>

class QSettings;

class TRegIniFile {
public:
  TRegIniFile() = default;

  // The key path, levels separated by backslashes (a leading one makes no difference). Its first
  // level names the folder and its second the file; deeper levels share that file.
  const QString& Path() const { return FPath; }
  void SetPath(const QString& APath) { FPath = APath; }

  // The folder holding the files; empty means the process default (see SetDefaultRoot).
  const QString& Root() const { return FRoot; }
  void SetRoot(const QString& ARoot) { FRoot = ARoot; }

  // The ini file the current path and root map to; empty while the path names no file.
  QString FileName() const;

  // The stored text; ADefault when the section or the value is missing.
  QString ReadString(const QString& Section, const QString& Ident, const QString& ADefault) const;
  // Creates the section and the file when missing. Raises EFileError when the file cannot be
  // written; the value is then still what this store reads for the rest of its life (a choice
  // that could not be stored counts for the run), until a write of that value succeeds.
  void WriteString(const QString& Section, const QString& Ident, const QString& Value);

  // The stored text read as a decimal integer; ADefault when it is missing or not an integer.
  int ReadInteger(const QString& Section, const QString& Ident, int ADefault) const;
  void WriteInteger(const QString& Section, const QString& Ident, int Value);

  // Read as an integer, non-zero is true; ADefault when missing or not an integer. Written "1"/"0".
  bool ReadBool(const QString& Section, const QString& Ident, bool ADefault) const;
  void WriteBool(const QString& Section, const QString& Ident, bool Value);

  // What the file holds; a value kept after a failed write is not in it.
  bool SectionExists(const QString& Section) const;
  bool ValueExists(const QString& Section, const QString& Ident) const;
  QStringList ReadSection(const QString& Section) const;

  // The folder every store without a root of its own uses; empty means the user's config folder.
  static QString DefaultRoot();
  // Returns the former default root.
  static QString SetDefaultRoot(const QString& ARoot);

private:
  // A settings object on the file, or nullptr while the path names no file.
  std::unique_ptr<QSettings> Open() const;

  QString FPath;
  QString FRoot;
  // The values whose write failed, by file and "section/ident".
  std::map<std::pair<QString, QString>, QString> FUnwritten;
};

// Points every store without a root of its own at ARoot while it lives (tests).
class TRegIniRootScope {
public:
  explicit TRegIniRootScope(const QString& ARoot) : FFormer(TRegIniFile::SetDefaultRoot(ARoot)) {}
  ~TRegIniRootScope() { TRegIniFile::SetDefaultRoot(FFormer); }
  TRegIniRootScope(const TRegIniRootScope&) = delete;
  TRegIniRootScope& operator=(const TRegIniRootScope&) = delete;

private:
  QString FFormer;
};

