// Painting the plate grid of a full plate with the default layout: a full repaint of the grid on
// screen (offscreen platform), one typed value's cell, the plate image for the report and the
// report's vector picture. A full repaint should stay well under 2 ms, so typing and clicking
// never lag.
#include "BenchApp.h"

#include "m.rawdata.container.h"
#include "m.rawdata.formater.h"
#include "v.rawdata.grid.h"
#include "v.rawdata.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QStringList>

#include <memory>

namespace {

// A full plate with ODs of typical length, laid out with the two-tube default.
struct TFullPlate {
  TRawdataContainer Model;
  TRawdataFormater Formater;
  std::unique_ptr<TvRawdata> View;

  TFullPlate()
  {
    QStringList lines;
    for (int r = 0; r < 8; ++r) {
      QStringList values;
      for (int c = 0; c < 12; ++c)
        values.append(QStringLiteral("0.%1").arg(100 + r * 97 + c * 13));
      lines.append(values.join(QLatin1Char('\t')));
    }
    Model.Paste(lines, 12);
    Model.AssignDefault(cmNil_Antigen);
    View = std::make_unique<TvRawdata>(Model, Formater);
    View->resize(View->Grid()->sizeHint());
    View->show();
    QCoreApplication::processEvents();
  }
};

void BM_GridFullRepaint(benchmark::State& AState)
{
  TFullPlate plate;
  QWidget* viewport = plate.View->Grid()->viewport();
  for (auto _ : AState)
    viewport->repaint();
}
BENCHMARK(BM_GridFullRepaint)->Unit(benchmark::kMicrosecond);

void BM_GridOneCellRepaint(benchmark::State& AState)
{
  TFullPlate plate;
  TRawdataGrid& grid = *plate.View->Grid();
  const QRect cell = grid.CellRect(6, 4);
  for (auto _ : AState)
    grid.viewport()->repaint(cell);
}
BENCHMARK(BM_GridOneCellRepaint)->Unit(benchmark::kMicrosecond);

void BM_GridAsBmp(benchmark::State& AState)
{
  TFullPlate plate;
  for (auto _ : AState) {
    QImage image = plate.View->GridAsBmp();
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_GridAsBmp)->Unit(benchmark::kMicrosecond);

void BM_PaintGridVectors(benchmark::State& AState)
{
  TFullPlate plate;
  QImage target(plate.View->GridSize().toSize(), QImage::Format_RGB32);
  for (auto _ : AState) {
    QPainter painter(&target);
    plate.View->PaintGrid(painter, QRectF(QPointF(), plate.View->GridSize()));
  }
}
BENCHMARK(BM_PaintGridVectors)->Unit(benchmark::kMicrosecond);

}  // namespace

VANTOGA_WIDGET_BENCHMARK_MAIN()
