#pragma once
// The result panels' tests: a plate, both calculations and a localisation service of their own,
// an empty settings store, regional settings restored afterwards, and scripted seams. The export
// plates (tests/data/export_plate_kit*.txt) are laid out by default and get the same changes the
// golden script makes: properties, a subject name and a well text holding a TAB.
#include "ScriptedSeams.h"
#include "TestEnvironment.h"

#include "FormatSettings.h"
#include "RegIniFile.h"
#include "m.calc.h"
#include "m.rawdata.container.h"
#include "svc.i18n.h"
#include "v.resultpanel.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <memory>

// A golden export: the kit, the regional settings it is made under and its file in tests/data.
struct GoldenExportCase {
  const char* name;
  TCriteriaMaterial kit;
  QChar decimal;
  const char* shortDate;
  const char* golden;
};

class ResultPanelTest : public ::testing::Test {
protected:
  ResultPanelTest()
  {
    FI18n = std::make_unique<TsvcI18n>(QLocale(QStringLiteral("en_US")));
    UseCulture(u'.', QStringLiteral("dd/MM/yyyy"));
  }

  // Regional settings and the user's date order (day, month, year) for the exports.
  void UseCulture(QChar ADecimal, const QString& AShortDate)
  {
    TFormatSettings settings = FormatSettings();
    settings.DecimalSeparator = ADecimal;
    settings.ShortDateFormat = AShortDate;
    SetFormatSettings(settings);
    FI18n->AnalyseDateFormat();
    FI18n->SetDateFmtIdx(dfDDMMYYYY);
  }

  static QByteArray ReadBytes(const QString& APath)
  {
    QFile file(APath);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << APath.toStdString();
    return file.readAll();
  }

  static QString Utf16(const QByteArray& ABytes)
  {
    return QString(reinterpret_cast<const QChar*>(ABytes.constData()), ABytes.size() / 2);
  }

  // Pastes a plate (values with the separator in force) and lays it out by default.
  void PastePlate(const QStringList& ALines, TCriteriaMaterial AKit)
  {
    Plate.Paste(ALines, 12);
    Plate.AssignDefault(AKit);
  }

  // The export plate of the kit with the golden script's changes.
  void LoadExportPlate(TCriteriaMaterial AKit)
  {
    const bool two = AKit == cmNil_Antigen;
    QString text = QString::fromLatin1(ReadBytes(TestEnvironment::DataFile(two ? QStringLiteral("export_plate_kit2.txt")
                                                                                : QStringLiteral("export_plate_kit3.txt"))));
    text.replace(u'.', FormatSettings().DecimalSeparator);
    QStringList lines = text.split(QStringLiteral("\r\n"));
    lines.removeLast();
    PastePlate(lines, AKit);
    TGeneralInfo info = Plate.Properties();
    info.SetOperator(QStringLiteral("Ann\tLee"));
    info.SetKitBatchNumber(QStringLiteral("KB-7\r\n2"));
    info.SetRunNumber(QStringLiteral("R-17"));
    info.SetRunDate(46095.5);
    Plate.AssignProperties(info);
    Plate.SetMatIDs(0, 0, QStringLiteral("Pat\t01"));
    const QString typed = QStringLiteral("0.5\t7").replace(u'.', FormatSettings().DecimalSeparator);
    if (two)
      Plate.SetMatValues(2, 2, typed);
    else
      Plate.SetMatValues(1, 2, typed);
  }

  // The export plate of the case's kit under its regional settings.
  void LoadGoldenPlate(const GoldenExportCase& ACase)
  {
    UseCulture(ACase.decimal, QString::fromLatin1(ACase.shortDate));
    Plate.Clear();
    LoadExportPlate(ACase.kit);
  }

  // The export as text, as the file AFileName and on the clipboard holds the golden bytes.
  void ExpectGoldenExport(TvResultPanel& APanel, const GoldenExportCase& ACase, const QString& AFileName)
  {
    const QByteArray golden = ReadBytes(TestEnvironment::DataFile(QString::fromLatin1(ACase.golden)));
    EXPECT_EQ(APanel.GetExportText(), Utf16(golden));

    const QString path = FDir.filePath(AFileName);
    APanel.ExportToFile(path);
    EXPECT_EQ(ReadBytes(path), golden);

    Seams.Clipboard.reset();
    APanel.ExportToClipboard();
    EXPECT_EQ(Seams.Clipboard.value_or(QStringLiteral("<none>")), Utf16(golden));
  }

  void TearDown() override { QLocale::setDefault(FLocale); }

  QLocale FLocale;
  QTemporaryDir FDir;
  TRegIniRootScope FRoot{FDir.filePath(QStringLiteral("config"))};
  TFormatSettingsScope FFormat{FormatSettings()};
  ScriptedSeams Seams;
  TRawdataContainer Plate;
  TStdCalc StdCalc;
  TMaterialCalc MaterialCalc;
  std::unique_ptr<TsvcI18n> FI18n;
};
