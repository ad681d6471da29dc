#pragma once
// The application's per-user settings and its document folders.
#include "RegIniFile.h"
#include "mRegOption.h"

#include <QString>

#include <optional>

class TsvcOption : public TRegOption {
public:
  // ADocumentsFolder stands in for the user's documents folder (tests); by default the platform's.
  explicit TsvcOption(std::optional<QString> ADocumentsFolder = std::nullopt);
  ~TsvcOption() override;

  // The creation handler: works out the folders, creates the product folder with "Format" and
  // "PDF" when it is missing, and registers the sections. Writes no setting.
  void DataModuleCreate();

  bool i18nAssigned() const { return GetBool(0); }
  void Seti18nAssigned(bool Value) { SetBool(0, Value); }
  bool EulaAgreed() const { return GetBool(1); }
  void SetEulaAgreed(bool Value) { SetBool(1, Value); }

  int MaterialCnt() const { return GetInt(256); }
  void SetMaterialCnt(int Value) { SetInt(256, Value); }
  int Std3Col() const { return GetInt(257); }
  void SetStd3Col(int Value) { SetInt(257, Value); }
  int Std3Row() const { return GetInt(258); }
  void SetStd3Row(int Value) { SetInt(258, Value); }
  int Std2Col() const { return GetInt(259); }
  void SetStd2Col(int Value) { SetInt(259, Value); }
  int Std2Row() const { return GetInt(260); }
  void SetStd2Row(int Value) { SetInt(260, Value); }

  QString LoadFmtPath() const { return GetStr(512); }
  void SetLoadFmtPath(const QString& Value) { SetStr(512, Value); }
  QString SaveFmtPath() const { return GetStr(513); }
  void SetSaveFmtPath(const QString& Value) { SetStr(513, Value); }
  QString PDFPath() const { return GetStr(514); }
  void SetPDFPath(const QString& Value) { SetStr(514, Value); }
  QString OpenDataPath() const { return GetStr(515); }
  void SetOpenDataPath(const QString& Value) { SetStr(515, Value); }
  QString SaveDataPath() const { return GetStr(516); }
  void SetSaveDataPath(const QString& Value) { SetStr(516, Value); }

  // The folders worked out at creation: the product folder and its "Format", "PDF" and "Save".
  const QString& Path() const { return FPath; }
  const QString& FmtPath() const { return FFmtPath; }
  const QString& PdfPath() const { return FPdfPath; }
  const QString& DataPath() const { return FDataPath; }

  // The user's documents folder; empty when the platform knows none.
  static QString DocumentsFolder();

protected:
  TRegIniFile& GetRegIni(QString& APath) override;

private:
  TRegIniFile FRegIni;
  std::optional<QString> FDocumentsFolder;
  QString FPath;
  QString FFmtPath;
  QString FPdfPath;
  QString FDataPath;
};
