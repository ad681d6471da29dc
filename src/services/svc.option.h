#pragma once
// The application's per-user settings and its document folders.
#include "RegIniFile.h"
#include "mRegOption.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <type_traits>

// One setting of the application: its option index (section number * 256 + entry), section,
// name, type and default. The default is the text given or one of the folders worked out at
// creation. Each setting is declared once, below; the service registers them from that list.
struct TOptionDecl {
  enum TKind : std::uint8_t { okBool, okInt, okText };
  enum TDefault : std::uint8_t { odText, odFmtPath, odPdfPath, odDataPath };

  int Index;
  const char* Section;
  const char* Name;
  TKind Kind;
  TDefault From;
  const char* Text = "";
};

namespace Options {
inline constexpr TOptionDecl i18nAssigned{0, "common", "i18nAssigned", TOptionDecl::okBool, TOptionDecl::odText, "False"};
inline constexpr TOptionDecl EulaAgreed{1, "common", "EulaAgree", TOptionDecl::okBool, TOptionDecl::odText, "False"};
inline constexpr TOptionDecl MaterialCnt{256, "Std", "MaterialCnt", TOptionDecl::okInt, TOptionDecl::odText, "3"};
inline constexpr TOptionDecl Std3Col{257, "Std", "Std3Col", TOptionDecl::okInt, TOptionDecl::odText, "3"};
inline constexpr TOptionDecl Std3Row{258, "Std", "Std3Row", TOptionDecl::okInt, TOptionDecl::odText, "0"};
inline constexpr TOptionDecl Std2Col{259, "Std", "Std2Col", TOptionDecl::okInt, TOptionDecl::odText, "5"};
inline constexpr TOptionDecl Std2Row{260, "Std", "Std2Row", TOptionDecl::okInt, TOptionDecl::odText, "0"};
inline constexpr TOptionDecl LoadFmtPath{512, "Path", "LoadFmt", TOptionDecl::okText, TOptionDecl::odFmtPath};
inline constexpr TOptionDecl SaveFmtPath{513, "Path", "SaveFmt", TOptionDecl::okText, TOptionDecl::odFmtPath};
inline constexpr TOptionDecl PDFPath{514, "Path", "PDF", TOptionDecl::okText, TOptionDecl::odPdfPath};
inline constexpr TOptionDecl OpenDataPath{515, "Path", "OpenData", TOptionDecl::okText, TOptionDecl::odDataPath};
inline constexpr TOptionDecl SaveDataPath{516, "Path", "SaveData", TOptionDecl::okText, TOptionDecl::odDataPath};

// Every setting in index order, as the service registers them.
inline constexpr const TOptionDecl* All[] = {&i18nAssigned, &EulaAgreed,   &MaterialCnt,  &Std3Col,
                                             &Std3Row,      &Std2Col,      &Std2Row,      &LoadFmtPath,
                                             &SaveFmtPath,  &PDFPath,      &OpenDataPath, &SaveDataPath};
}  // namespace Options

class TsvcOption : public TRegOption {
public:
  // ADocumentsFolder stands in for the user's documents folder (tests); by default the platform's.
  explicit TsvcOption(std::optional<QString> ADocumentsFolder = std::nullopt);
  ~TsvcOption() override;

  // The creation handler: works out the folders, creates the product folder with "Format" and
  // "PDF" when it is missing, and registers the sections. Writes no setting.
  void DataModuleCreate();

  // A setter whose store fails raises EFileError; the value is still what the getter reads for
  // the rest of the run.
  bool i18nAssigned() const { return Get<bool>(Options::i18nAssigned); }
  void Seti18nAssigned(bool Value) { Set(Options::i18nAssigned, Value); }
  bool EulaAgreed() const { return Get<bool>(Options::EulaAgreed); }
  void SetEulaAgreed(bool Value) { Set(Options::EulaAgreed, Value); }

  int MaterialCnt() const { return Get<int>(Options::MaterialCnt); }
  void SetMaterialCnt(int Value) { Set(Options::MaterialCnt, Value); }
  int Std3Col() const { return Get<int>(Options::Std3Col); }
  void SetStd3Col(int Value) { Set(Options::Std3Col, Value); }
  int Std3Row() const { return Get<int>(Options::Std3Row); }
  void SetStd3Row(int Value) { Set(Options::Std3Row, Value); }
  int Std2Col() const { return Get<int>(Options::Std2Col); }
  void SetStd2Col(int Value) { Set(Options::Std2Col, Value); }
  int Std2Row() const { return Get<int>(Options::Std2Row); }
  void SetStd2Row(int Value) { Set(Options::Std2Row, Value); }

  QString LoadFmtPath() const { return Get<QString>(Options::LoadFmtPath); }
  void SetLoadFmtPath(const QString& Value) { Set(Options::LoadFmtPath, Value); }
  QString SaveFmtPath() const { return Get<QString>(Options::SaveFmtPath); }
  void SetSaveFmtPath(const QString& Value) { Set(Options::SaveFmtPath, Value); }
  QString PDFPath() const { return Get<QString>(Options::PDFPath); }
  void SetPDFPath(const QString& Value) { Set(Options::PDFPath, Value); }
  QString OpenDataPath() const { return Get<QString>(Options::OpenDataPath); }
  void SetOpenDataPath(const QString& Value) { Set(Options::OpenDataPath, Value); }
  QString SaveDataPath() const { return Get<QString>(Options::SaveDataPath); }
  void SetSaveDataPath(const QString& Value) { Set(Options::SaveDataPath, Value); }

  // The folders worked out at creation: the product folder and its "Format", "PDF" and "Save".
  const QString& Path() const { return FPath; }
  const QString& FmtPath() const { return FFmtPath; }
  const QString& PdfPath() const { return FPdfPath; }
  const QString& DataPath() const { return FDataPath; }

  // Creates AFolder when it is one of the folders above and missing, so that a file dialog opens
  // in it and not in its parent; any other folder is left alone. A failure is not reported: the
  // dialog then opens in the nearest folder that exists.
  void MakeOwnFolder(const QString& AFolder) const;

  // The user's documents folder; empty when the platform knows none.
  static QString DocumentsFolder();

protected:
  TRegIniFile& GetRegIni(QString& APath) override;

private:
  // A setting read or written as the type it is declared with (an assertion otherwise).
  template <typename T>
  T Get(const TOptionDecl& ADecl) const
  {
    if constexpr (std::is_same_v<T, bool>) {
      CheckKind(ADecl, TOptionDecl::okBool);
      return GetBool(ADecl.Index);
    } else if constexpr (std::is_same_v<T, int>) {
      CheckKind(ADecl, TOptionDecl::okInt);
      return GetInt(ADecl.Index);
    } else {
      CheckKind(ADecl, TOptionDecl::okText);
      return GetStr(ADecl.Index);
    }
  }
  void Set(const TOptionDecl& ADecl, bool Value)
  {
    CheckKind(ADecl, TOptionDecl::okBool);
    SetBool(ADecl.Index, Value);
  }
  void Set(const TOptionDecl& ADecl, int Value)
  {
    CheckKind(ADecl, TOptionDecl::okInt);
    SetInt(ADecl.Index, Value);
  }
  void Set(const TOptionDecl& ADecl, const QString& Value)
  {
    CheckKind(ADecl, TOptionDecl::okText);
    SetStr(ADecl.Index, Value);
  }
  static void CheckKind(const TOptionDecl& ADecl, TOptionDecl::TKind AKind);
  QString DefaultOf(const TOptionDecl& ADecl) const;

  TRegIniFile FRegIni;
  std::optional<QString> FDocumentsFolder;
  QString FPath;
  QString FFmtPath;
  QString FPdfPath;
  QString FDataPath;
};
