#pragma once
// A real main window on the offscreen platform over freshly cleared model objects, with scripted
// seams, its own settings store and documents folder, and helpers that drive the commands.
#include "RegIniFile.h"
#include "Ribbon.h"
#include "ScriptedSeams.h"
#include "TestSupport.h"
#include "m.calc.h"
#include "m.rawdata.container.h"
#include "m.rawdata.formater.h"
#include "m.rawdata.layout.h"
#include "mCodeSite.h"
#include "svc.h"
#include "svc.i18n.h"
#include "svc.option.h"
#include "FormatSettings.h"
#include "v.main.h"
#include "v.rawdata.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QStringList>
#include <QTest>
#include <QTemporaryDir>

#include <memory>

class MainWindowTest : public ::testing::Test {
protected:
  static void SetUpTestSuite()
  {
    if (!TCodeSiteLoggerFactory::HasRegistry())
      TCodeSiteLoggerFactory::CreateRegistry();
    if (!GlobalContainer().Built())
      RegisterServices();
  }

  void SetUp() override
  {
    TRawdataContainer& plate = GetRawdataContainer();
    plate.OnChange = nullptr;
    plate.OnCellChange = nullptr;
    // Every window of an earlier test left the property notice with its subscription.
    ASSERT_EQ(plate.OnPropertyChange.ListenerCount(), 0u);
    plate.Clear();
    GetStdCalc().Clear();
    GetMaterialCalc().Clear();
    GetRawdataFormater().SetEnabled(false);
    QDir().mkpath(Documents());
    FOptions = std::make_unique<TsvcOption>(Documents());
    SetOptionService(FOptions.get());
    FI18n = std::make_unique<TsvcI18n>(QLocale(QStringLiteral("en_US")));
    SetI18nService(FI18n.get());
    W = std::make_unique<TvMain>();
  }

  void TearDown() override
  {
    W.reset();
    SetI18nService(nullptr);
    FI18n.reset();
    SetOptionService(nullptr);
    FOptions.reset();
    QLocale::setDefault(FLocale);
  }

public:
  // Public for the tables of command sequences.

  QString Documents() const { return FDir.filePath(QStringLiteral("Documents")); }
  QString Path(const QString& AName) const { return FDir.filePath(AName); }
  TsvcOption& Options() { return *FOptions; }

  // A full 8 x 12 plate. Kit 2 standards (columns 5 and 6, rows 0 to 3) get values that pass
  // every quality rule, or with AValidStds false an S4 far too high; subjects get positive ODs.
  static QString PlateText(bool AValidStds = true, int ACols = 12)
  {
    static const double setA[4] = {2.10, 0.70, 0.26, 0.050};
    static const double setB[4] = {2.12, 0.71, 0.25, 0.052};
    QStringList lines;
    for (int r = 0; r < 8; ++r) {
      QStringList values;
      for (int c = 0; c < ACols; ++c) {
        double value = 0.2 + 0.01 * (r * 12 + c);
        if (r < 4 && (c == 5 || c == 6))
          value = (c == 5 ? setA : setB)[r];
        if (!AValidStds && r == 3 && (c == 5 || c == 6))
          value = 0.9;
        values << QString::number(value, 'f', 3);
      }
      lines << values.join(QLatin1Char('\t'));
    }
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
  }

  QAction* A(const char* AName) const { return W->findChild<QAction*>(QString::fromLatin1(AName)); }
  void Run(const char* AName) const { A(AName)->trigger(); }
  // The window shown and active, as a user meets it: keys go where its focus is.
  void ShowActive()
  {
    W->show();
    W->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(W.get()));
  }

  void Paste(const QString& AText)
  {
    Seams.Clipboard = AText;
    Run("ActionPaste");
  }
  void PasteValid() { Paste(PlateText(true)); }
  void PasteFailingQc() { Paste(PlateText(false)); }
  void Default2() { Run("ActionFmt2Item"); }
  void Calc() { Run("ActionCalc"); }
  void CalculatedPlate(bool AValid = true)
  {
    Paste(PlateText(AValid));
    Default2();
    Calc();
  }
  void SaveTo(const QString& AName)
  {
    Seams.SavePaths.push_back(Path(AName));
    Run("ActionSave");
  }
  void OpenFile(const QString& AName)
  {
    Seams.OpenPaths.push_back(Path(AName));
    Run("ActionOpen");
  }
  // The answer the closing question would get is recorded; true when the window would ask.
  bool ClosingWouldAsk() const { return W->HasUnsavedWork(); }

  QTemporaryDir FDir;
  TRegIniRootScope FRoot{FDir.filePath(QStringLiteral("config"))};
  TFormatSettingsScope FFormat{FormatSettings()};
  QLocale FLocale;
  ScriptedSeams Seams;
  std::unique_ptr<TsvcOption> FOptions;
  std::unique_ptr<TsvcI18n> FI18n;
  std::unique_ptr<TvMain> W;
};

#include <QTest>

// Types AText into AWidget key by key, as a keyboard does. QTest::keyClicks knows only ASCII (a
// letter beyond it is an assertion in Qt's test library that ends the program); such a letter
// arrives as a key event that carries it as its text, as an input method sends it.
inline void TypeText(QWidget* AWidget, const QString& AText)
{
  for (const QChar c : AText) {
    if (c.unicode() < 0x80)
      QTest::keyClick(AWidget, char(c.unicode()));
    else
      QTest::sendKeyEvent(QTest::Click, AWidget, Qt::Key_unknown, QString(c), Qt::NoModifier);
  }
}
