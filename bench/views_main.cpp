// From a pasted plate to filled result panels through the main window's commands, as the user
// runs them: Paste, a default layout, Calculate. The window is real (offscreen); message boxes
// answer Yes and the clipboard is a plain text.
#include "BenchApp.h"

#include "RegIniFile.h"
#include "m.calc.h"
#include "m.rawdata.container.h"
#include "mCodeSite.h"
#include "mvw.vSeams.h"
#include "svc.h"
#include "svc.i18n.h"
#include "svc.option.h"
#include "v.main.h"
#include "v.mtrlresult.h"

#include <QAction>
#include <QDialog>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace {

// A full 12-column plate for the two-tube default layout: standards in columns 6 and 7.
QString PlateText()
{
  // Both arrays are indexed by plate row, so the four levels of a set run down rows A to D.
  static const double setA[4] = {2.10, 0.70, 0.26, 0.050};
  static const double setB[4] = {2.12, 0.71, 0.25, 0.052};
  QStringList lines;
  for (int r = 0; r < 8; ++r) {
    QStringList values;
    for (int c = 0; c < 12; ++c) {
      // Filler for the subject wells: it climbs by 0.013 per well and restarts every 40 wells, so
      // it stays between 0.05 and 0.557. Row 3, column 4 is well 40 and reads 0.05 again.
      double value = 0.05 + 0.013 * ((r * 12 + c) % 40);
      if (r < 4 && (c == 5 || c == 6))
        value = (c == 5 ? setA : setB)[r];
      values << QString::number(value, 'f', 3);
    }
    lines << values.join(QLatin1Char('\t'));
  }
  return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

struct TMainWindowRig {
  TMainWindowRig()
  {
    // The logger registry and the service container outlive a rig, while the library may enter the
    // benchmark function several times in one run. Both are therefore set up only when not yet
    // present.
    if (!TCodeSiteLoggerFactory::HasRegistry())
      TCodeSiteLoggerFactory::CreateRegistry();
    if (!GlobalContainer().Built())
      RegisterServices();
    // The option and language services are installed before the window is built, so its
    // constructor already finds them.
    Options = std::make_unique<TsvcOption>(Dir.filePath(QStringLiteral("Documents")));
    SetOptionService(Options.get());
    I18n = std::make_unique<TsvcI18n>(QLocale(QStringLiteral("en_US")));
    SetI18nService(I18n.get());
    Window = std::make_unique<TvMain>();
  }
  // Takes down in reverse: the window goes first, while both services are still installed. The
  // global pointers are then cleared before the members that own the services are destroyed, so
  // they never dangle.
  ~TMainWindowRig()
  {
    Window.reset();
    SetI18nService(nullptr);
    SetOptionService(nullptr);
  }

  QTemporaryDir Dir;
  // Must stay below Dir: its initializer uses the folder, and reverse destruction ends this scope
  // before the folder is removed.
  TRegIniRootScope Root{Dir.filePath(QStringLiteral("config"))};
  std::unique_ptr<TsvcOption> Options;
  std::unique_ptr<TsvcI18n> I18n;
  std::unique_ptr<TvMain> Window;
};

TvSeams QuietSeams(const QString& AClipboard)
{
  TvSeams seams;
  seams.ErrorBox = [](QWidget*, const QString&) {};
  seams.YesNoBox = [](QWidget*, const QString&, bool) { return true; };
  seams.InfoBox = [](QWidget*, const QString&) {};
  seams.ClipboardText = [AClipboard] { return AClipboard; };
  seams.ClipboardHasText = [] { return true; };
  seams.SetClipboardText = [](const QString&) {};
  // No dialog is executed; each one counts as cancelled, so a run cannot stall waiting for input.
  seams.RunModal = [](QDialog&, TvForm&) { return int(QDialog::Rejected); };
  return seams;
}

void BM_PasteLayoutCalculate(benchmark::State& AState)
{
  // Declared before the rig so that the replaced boxes and clipboard are in force from the
  // window's construction until after its destruction.
  const TvScopedSeams seams(QuietSeams(PlateText()));
  TMainWindowRig rig;
  TvMain& w = *rig.Window;
  // From the second pass on, the paste meets a plate that is already laid out and calculated. The
  // validity check is part of the measured time, and the loop must be left after SkipWithError.
  for (auto _ : AState) {
    w.ActionPaste->trigger();
    w.ActionFmt2Item->trigger();
    w.ActionCalc->trigger();
    if (!GetStdCalc().Valid() || w.MtrlResult()->MtrlCnt() == 0) {
      AState.SkipWithError("the plate was not calculated");
      break;
    }
  }
}
BENCHMARK(BM_PasteLayoutCalculate)->Unit(benchmark::kMillisecond);

}  // namespace

VANTOGA_WIDGET_BENCHMARK_MAIN();
