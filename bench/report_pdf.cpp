// The report of a full two-tube plate (44 subjects, with the standard curve and plate pictures):
// laying it out, writing the group PDF, the 44 individual PDFs, and painting a preview page.
#include "BenchApp.h"

#include "../tests/views/report/ReportPlateFixture.h"
#include "mvw.vSeams.h"
#include "v.report.h"
#include "v.reporttemplate.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QPainter>
#include <QTemporaryDir>

namespace {

struct TBenchReport {
  TReportPlate Plate{cmNil_Antigen};
  TReportSource Source = TvReport::MakeSource(*Plate.Grid, *Plate.Std, *Plate.Mtrl, Plate.Plate, Plate.MaterialCalc,
                                              Plate.StdCalc, nullptr);
  std::unique_ptr<TRptReport> Pristine = TReportTemplate::Create();
};

TBenchReport& Report()
{
  static TBenchReport report;
  return report;
}

void BM_GroupLayout(benchmark::State& state)
{
  TBenchReport& r = Report();
  for (auto _ : state) {
    TRptPreparedReport prepared = TReportTemplate(r.Source, rtGroup, true).Prepare(*r.Pristine);
    benchmark::DoNotOptimize(prepared.PageCount());
  }
}
BENCHMARK(BM_GroupLayout)->Unit(benchmark::kMillisecond);

void BM_GroupPdf(benchmark::State& state)
{
  TBenchReport& r = Report();
  for (auto _ : state) {
    TRptPreparedReport prepared = TReportTemplate(r.Source, rtGroup, true).Prepare(*r.Pristine);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    prepared.WritePdf(buffer, {});
    benchmark::DoNotOptimize(buffer.size());
  }
}
BENCHMARK(BM_GroupPdf)->Unit(benchmark::kMillisecond);

// The window's Save as PDF for the individual type: one laid-out document and file per subject.
void BM_IndividualPdfs(benchmark::State& state)
{
  TBenchReport& r = Report();
  QTemporaryDir dir;
  TvReport window(r.Source, TvReportSettings{dir.path(), QStringLiteral("YYYYMMDD")});
  window.ComboReportType->setCurrentIndex(rtIndividual);
  emit window.ComboReportType->activated(rtIndividual);
  window.CheckImgPrint->click();
  for (auto _ : state) {
    const QStringList files = window.SavePdf();
    state.PauseTiming();
    if (files.size() != 44)
      state.SkipWithError("not one file per subject");
    for (const QString& file : files)
      QFile::remove(file);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_IndividualPdfs)->Unit(benchmark::kMillisecond);

// One page of the preview at the width of a large window.
void BM_PreviewPage(benchmark::State& state)
{
  TBenchReport& r = Report();
  const TRptPreparedReport prepared = TReportTemplate(r.Source, rtGroup, true).Prepare(*r.Pristine);
  const int page = static_cast<int>(state.range(0));
  QImage image(1000, 1414, QImage::Format_RGB32);
  for (auto _ : state) {
    image.fill(Qt::white);
    QPainter painter(&image);
    prepared.PaintPage(painter, page, 1000 / prepared.Page(page).PaperSize.width());
  }
}
BENCHMARK(BM_PreviewPage)->Arg(0)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

}  // namespace


VANTOGA_WIDGET_BENCHMARK_MAIN();
