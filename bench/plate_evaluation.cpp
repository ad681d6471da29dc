// The evaluation of one plate as the program runs it after a paste: the plate text through the
// default layout, the standard curve with its quality control and the subjects' interpretations;
// its stages one by one; and a plate laid out by hand, group by group, in each direction.
#include "m.calc.h"
#include "m.rawdata.container.h"
#include "m.rawdata.formater.h"
#include "m.rawdata.layout.h"

#include <benchmark/benchmark.h>

#include <QStringList>

namespace {

// Standard ODs of S1 to S4; each further replicate set reads a little higher.
constexpr double StdLevels[4] = {2.10, 0.70, 0.26, 0.050};

TCriteriaMaterial KitOf(const benchmark::State& AState)
{
  return AState.range(0) == 3 ? cmNil_Antigen_Mitogen : cmNil_Antigen;
}

// The OD of tube ATube of subject AKey: a mix of positive, negative and indeterminate subjects.
double SubjectOd(int AKey, int ATube)
{
  const double nil = 0.05 + 0.01 * (AKey % 5);
  switch (ATube) {
  case mNil:
    return nil;
  case mTBAg:
    return nil + (AKey % 3 == 0 ? 0.8 + 0.05 * (AKey % 7) : AKey % 3 == 1 ? 0.02 : 0.3);
  default:
    return AKey % 11 == 0 ? 0.3 : 1.5 + 0.02 * AKey;
  }
}

// A full 12-column plate for the kit's default layout, as pasted: 8 TAB-separated lines.
QStringList PlateText(TCriteriaMaterial AKit)
{
  QStringList lines;
  for (int r = 0; r < PlateRows; ++r) {
    QStringList values;
    for (int c = 0; c < PlateCols; ++c) {
      const int key = SectionIndexAt(AKit, c, r);
      double od = 0;
      if (IsStandardWell(AKit, c, r))
        od = StdLevels[r] * (1 + 0.01 * key);
      else
        od = SubjectOd(key, AKit == cmNil_Antigen ? r % 2 : c % 3);
      values.append(QString::number(od, 'f', 3));
    }
    lines.append(values.join(QLatin1Char('\t')));
  }
  return lines;
}

struct TEvaluation {
  TRawdataContainer Plate;
  TStdCalc Std;
  TMaterialCalc Mtrl;

  // What the Calculate command does once the plate is laid out; the number of interpreted subjects.
  int Calculate(TCriteriaMaterial AKit)
  {
    Std.Clear();
    Std.Add(Plate.StdArray());
    if (!Std.Execute())
      return -1;
    Mtrl.Clear();
    Mtrl.Add(Plate.MtrlArray(), AKit);
    if (!Mtrl.Execute(Std.Formula().bX1(), Std.Formula().cX0()))
      return -1;
    int interpreted = 0;
    for (int i = 0; i < Mtrl.Count(); ++i)
      if (Mtrl.ExistsValues(mNil, i)) {
        benchmark::DoNotOptimize(Mtrl.GetResults(i));
        ++interpreted;
      }
    return interpreted;
  }
};

void BM_PlateEvaluation(benchmark::State& state)
{
  const TCriteriaMaterial kit = KitOf(state);
  const QStringList text = PlateText(kit);
  TEvaluation eval;
  int subjects = 0;
  for (auto _ : state) {
    eval.Plate.Paste(text, PlateCols);
    eval.Plate.AssignDefault(kit);
    subjects = eval.Calculate(kit);
    benchmark::ClobberMemory();
  }
  if (subjects != eval.Plate.CellCount())
    state.SkipWithError("the plate did not evaluate");
  state.counters["subjects"] = subjects;
}

// A paste replaces the plate evaluated before it, which is laid out.
void BM_Paste(benchmark::State& state)
{
  const TCriteriaMaterial kit = KitOf(state);
  const QStringList text = PlateText(kit);
  TRawdataContainer plate;
  plate.Paste(text, PlateCols);
  for (auto _ : state) {
    state.PauseTiming();
    plate.AssignDefault(kit);
    state.ResumeTiming();
    plate.Paste(text, PlateCols);
    benchmark::ClobberMemory();
  }
}

void BM_AssignDefault(benchmark::State& state)
{
  const TCriteriaMaterial kit = KitOf(state);
  TRawdataContainer plate;
  plate.Paste(PlateText(kit), PlateCols);
  for (auto _ : state) {
    plate.AssignDefault(kit);
    benchmark::ClobberMemory();
  }
}

void BM_Calculate(benchmark::State& state)
{
  const TCriteriaMaterial kit = KitOf(state);
  TEvaluation eval;
  eval.Plate.Paste(PlateText(kit), PlateCols);
  eval.Plate.AssignDefault(kit);
  int subjects = 0;
  for (auto _ : state)
    benchmark::DoNotOptimize(subjects = eval.Calculate(kit));
  if (subjects != eval.Plate.CellCount())
    state.SkipWithError("the plate did not evaluate");
}

// The layout editor's way: the standards first, then the subjects; every click goes to the first
// unassigned well in the direction's reading order, and the formatter is stepped only for a click
// that placed a well.
void BM_ManualLayout(benchmark::State& state)
{
  const TCriteriaMaterial kit = KitOf(state);
  const auto dir = static_cast<TMaterialDirection>(state.range(1));
  const int stdSets = kit == cmNil_Antigen ? 2 : 3;
  const QStringList text = PlateText(kit);
  TRawdataContainer plate;
  TRawdataFormater formater;
  int clicks = 0;
  for (auto _ : state) {
    state.PauseTiming();
    plate.Paste(text, PlateCols);
    state.ResumeTiming();

    formater.Initialize(cmStandard, dir);
    int stdWells = 0;
    clicks = 0;
    for (int i = 0; i < PlateSize; ++i) {
      // Column by column for vertical groups, row by row otherwise.
      const int c = dir == mdVeritical ? i / PlateRows : i % PlateCols;
      const int r = dir == mdVeritical ? i % PlateRows : i / PlateCols;
      if (plate.MatCursors(c, r) != crHandPoint)
        continue;
      if (formater.Seed() == cmStandard && stdWells == 4 * stdSets && formater.CanInit())
        formater.Initialize(kit, dir);
      const int placed = dir == mdRandom ? plate.AssignRandom(TMatPoint{c, r}, formater.Seed())
                                         : plate.AssignManual(c, r, formater.Seed(), formater.Direction());
      if (placed > 0) {
        if (formater.Seed() == cmStandard)
          stdWells += placed;
        formater.StepIt();
      }
      ++clicks;
    }
    benchmark::ClobberMemory();
  }
  if (plate.StdCount() != stdSets)
    state.SkipWithError("the standards were not placed");
  state.counters["clicks"] = clicks;
  state.counters["subjects"] = plate.CellCount();
}

} // namespace

BENCHMARK(BM_PlateEvaluation)->ArgName("tubes")->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Paste)->ArgName("tubes")->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AssignDefault)->ArgName("tubes")->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Calculate)->ArgName("tubes")->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ManualLayout)
    ->ArgNames({"tubes", "dir"})
    ->ArgsProduct({{2, 3}, {mdVeritical, mdHorizontal, mdRandom}})
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
