// Filling the two result panels from a full two-tube plate (44 subjects, two standard sets) and
// building their export texts. Aims: both panels filled in under 5 ms, each export under 1 ms.
#include "BenchApp.h"

#include "m.calc.h"
#include "m.rawdata.container.h"
#include "svc.i18n.h"
#include "v.mtrlresult.h"
#include "v.stdresult.h"

#include <QLocale>
#include <QStringList>

#include <memory>

namespace {

// Standards in columns 6 and 7 (rows A to D) of the default two-tube layout; subjects around them.
QStringList PlateLines()
{
  // Replicate readings of the four standards, kept as text so they reach the plate exactly as
  // written; the index is the row.
  const char* std1[] = {"1.912", "0.631", "0.228", "0.052"};
  const char* std2[] = {"1.878", "0.645", "0.219", "0.047"};
  QStringList lines;
  for (int r = 0; r < 8; ++r) {
    QStringList values;
    for (int c = 0; c < 12; ++c) {
      // The last branch scatters the subject values. Since 37 and 97 share no factor, the 96 wells
      // get 96 different remainders, hence different values from 0.041 to 2.057. Row 1, column 0
      // is well 12: 444 % 97 = 56, which gives 1.217.
      if (r < 4 && c == 5)
        values << QString::fromLatin1(std1[r]);
      else if (r < 4 && c == 6)
        values << QString::fromLatin1(std2[r]);
      else
        values << QStringLiteral("%1").arg(0.041 + ((r * 12 + c) * 37 % 97) * 0.021, 0, 'f', 3);
    }
    lines << values.join(u'\t');
  }
  return lines;
}

struct TResultsFixture {
  TResultsFixture()
  {
    // The layout is assigned to wells that the paste has just put in place, so the paste comes
    // first. The panels already exist at this point and are filled later, by their Initialize
    // calls in the benchmarks.
    Plate.Paste(PlateLines(), 12);
    Plate.AssignDefault(cmNil_Antigen);
    // A copy is edited and handed back, so the plate takes all three properties in one assignment.
    TGeneralInfo info = Plate.Properties();
    info.SetOperator(QStringLiteral("Ann"));
    info.SetRunNumber(QStringLiteral("R-17"));
    info.SetRunDate(46095);
    Plate.AssignProperties(info);
  }

  // The order of the members matters: the panels are constructed from the plate, the calculators
  // and the language service, so these must be declared above them.
  TRawdataContainer Plate;
  TStdCalc StdCalc;
  TMaterialCalc MaterialCalc;
  TsvcI18n I18n{QLocale(QStringLiteral("en_US"))};
  TvStdResult Std{Plate, StdCalc, &I18n};
  TvMtrlResult Mtrl{Plate, MaterialCalc, StdCalc, &I18n};
};

TResultsFixture& Fixture()
{
  // Created on first use, when the application already exists, and deliberately not deleted: a
  // static object would destroy its widgets after main has destroyed the application.
  static auto* fixture = new TResultsFixture();
  return *fixture;
}

void BM_InitializeBothPanels(benchmark::State& AState)
{
  TResultsFixture& f = Fixture();
  for (auto _ : AState) {
    // The standard panel goes first here and in the benchmarks below, as the subject panel works
    // with the same StdCalc.
    f.Std.Initialize();
    benchmark::DoNotOptimize(f.Mtrl.Initailize());
  }
}
BENCHMARK(BM_InitializeBothPanels)->Unit(benchmark::kMillisecond);

void BM_StdExportText(benchmark::State& AState)
{
  TResultsFixture& f = Fixture();
  // Filled outside the loop, so only the building of the text is timed. Each benchmark prepares
  // the shared fixture itself and so also works when a filter runs it alone.
  f.Std.Initialize();
  for (auto _ : AState)
    benchmark::DoNotOptimize(f.Std.GetExportText());
}
BENCHMARK(BM_StdExportText)->Unit(benchmark::kMicrosecond);

void BM_MtrlExportText(benchmark::State& AState)
{
  TResultsFixture& f = Fixture();
  f.Std.Initialize();
  f.Mtrl.Initailize();
  for (auto _ : AState)
    benchmark::DoNotOptimize(f.Mtrl.GetExportText());
}
BENCHMARK(BM_MtrlExportText)->Unit(benchmark::kMicrosecond);

void BM_ChartAsBmp(benchmark::State& AState)
{
  TResultsFixture& f = Fixture();
  f.Std.Initialize();
  for (auto _ : AState)
    benchmark::DoNotOptimize(f.Std.ChartAsBmp(500, 350));
}
BENCHMARK(BM_ChartAsBmp)->Unit(benchmark::kMillisecond);

}  // namespace

VANTOGA_WIDGET_BENCHMARK_MAIN()
