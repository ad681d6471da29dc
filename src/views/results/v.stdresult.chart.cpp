/*
 * Builds the standard-curve chart, a scatter series over a line on two whole-number axes, and
 * paints it for print. SetUpStdChart creates the series, axes and title once; SetStdChartPoints
 * then swaps in new data and refits both axes. The title is a separate item placed from the plot
 * area, so it has to be placed again after a layout change. TStdResultPrintChart keeps one such
 * chart in its own scene and reuses it for each Paint.
 */
#include "v.stdresult.chart.h"

#include "v.fonts.h"

#include <QChart>
#include <QFont>
#include <QGraphicsLayout>
#include <QGraphicsSimpleTextItem>
#include <QLineSeries>
#include <QPainter>
#include <QPen>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr QRgb cLineColor = 0xF39C35;
// Room above the plot for the title.
constexpr int cTitleHeight = 22;

void SetUpAxis(QValueAxis* AAxis)
{
  QPen grid(QColor(0xB0, 0xB0, 0xB0));
  grid.setStyle(Qt::DashLine);
  grid.setWidthF(1);
  AAxis->setGridLinePen(grid);
  AAxis->setGridLineVisible(true);
  AAxis->setMinorGridLineVisible(false);
  AAxis->setLinePen(QPen(Qt::black, 1));
  AAxis->setLabelsFont(PixelFont(10));
  AAxis->setLabelsColor(Qt::black);
  // Ticks fall on whole numbers, so no decimals are lost; a fractional tick interval would need
  // another format.
  AAxis->setLabelFormat(QStringLiteral("%.0f"));
  AAxis->setShadesVisible(false);
  // A grid line on every whole number, anchored at 0.
  AAxis->setTickType(QValueAxis::TicksDynamic);
  AAxis->setTickAnchor(0);
  AAxis->setTickInterval(1);
}

}  // namespace

// The chart owns the series, axes and title created here, so the returned pointers are valid only
// while AChart lives.
TStdChartParts SetUpStdChart(QChart* AChart, const QString& ATitle)
{
  TStdChartParts parts;
  parts.Chart = AChart;
  AChart->legend()->hide();
  AChart->setBackgroundBrush(Qt::white);
  AChart->setBackgroundRoundness(0);
  AChart->setPlotAreaBackgroundVisible(false);
  AChart->setAnimationOptions(QChart::NoAnimation);
  AChart->setDropShadowEnabled(false);
  AChart->setMargins(QMargins(4, cTitleHeight, 8, 4));

  parts.Points = new QScatterSeries(AChart);
  parts.Points->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
  parts.Points->setMarkerSize(5);
  parts.Points->setColor(Qt::black);
  parts.Points->setBorderColor(Qt::black);
  parts.Line = new QLineSeries(AChart);
  QPen line(QColor::fromRgb(cLineColor));
  line.setWidthF(1.5);
  parts.Line->setPen(line);
  // The line under the points, so every square stays visible.
  AChart->addSeries(parts.Line);
  AChart->addSeries(parts.Points);

  parts.AxisX = new QValueAxis(AChart);
  parts.AxisY = new QValueAxis(AChart);
  SetUpAxis(parts.AxisX);
  SetUpAxis(parts.AxisY);
  AChart->addAxis(parts.AxisX, Qt::AlignBottom);
  AChart->addAxis(parts.AxisY, Qt::AlignLeft);
  // attachAxis needs series and axis to be in the chart already, hence after addSeries and
  // addAxis; an unattached series would not follow the axis ranges.
  for (QAbstractSeries* series : {static_cast<QAbstractSeries*>(parts.Line), static_cast<QAbstractSeries*>(parts.Points)}) {
    series->attachAxis(parts.AxisX);
    series->attachAxis(parts.AxisY);
  }
  parts.AxisX->setRange(-2, 2);
  parts.AxisY->setRange(-1, 1);

  parts.Title = new QGraphicsSimpleTextItem(AChart);
  parts.Title->setFont(PixelFont(12, true));
  parts.Title->setBrush(Qt::black);
  SetStdChartTitle(parts, ATitle);
  return parts;
}

void SetStdChartTitle(const TStdChartParts& AParts, const QString& ATitle)
{
  AParts.Title->setText(ATitle);
  PlaceStdChartTitle(AParts);
}

void PlaceStdChartTitle(const TStdChartParts& AParts)
{
  // Left-aligned with the plot area, in the room the top margin keeps free.
  const qreal left = std::max<qreal>(4, AParts.Chart->plotArea().left());
  AParts.Title->setPos(left, 4);
}

TAxisRange StdChartAxisRange(const QList<QPointF>& APoints, const QList<QPointF>& ALine, bool AOnX)
{
  double lowest = std::numeric_limits<double>::infinity();
  double highest = -std::numeric_limits<double>::infinity();
  for (const QList<QPointF>* list : {&APoints, &ALine})
    for (const QPointF& p : *list) {
      const double v = AOnX ? p.x() : p.y();
      if (!std::isfinite(v))
        continue;
      lowest = std::min(lowest, v);
      highest = std::max(highest, v);
    }
  // Without a finite value lowest is still +infinity and highest -infinity, so the default range
  // is returned.
  if (!(lowest <= highest))
    return {};
  // A tenth of a step around every point, so that no square lies on the frame.
  TAxisRange range{std::floor(lowest - 0.1), std::ceil(highest + 0.1)};
  return range;
}

// APoints is a copy because it is sorted here; ALine is drawn in the order given, since a line
// series joins its points in list order.
void SetStdChartPoints(const TStdChartParts& AParts, QList<QPointF> APoints, const QList<QPointF>& ALine)
{
  std::stable_sort(APoints.begin(), APoints.end(), [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); });
  AParts.Points->replace(APoints);
  AParts.Line->replace(ALine);
  const TAxisRange x = StdChartAxisRange(APoints, ALine, true);
  const TAxisRange y = StdChartAxisRange(APoints, ALine, false);
  AParts.AxisX->setRange(x.Min, x.Max);
  AParts.AxisY->setRange(y.Min, y.Max);
}

TStdResultPrintChart::TStdResultPrintChart()
{
  auto* chart = new QChart();
  // The scene takes ownership of the chart and deletes it with itself.
  FScene.addItem(chart);
  FParts = SetUpStdChart(chart, QString());
}

TStdResultPrintChart::~TStdResultPrintChart() = default;

void TStdResultPrintChart::Paint(QPainter& APainter, const QRectF& ATarget, const QSizeF& ALayoutSize, const QString& ATitle,
                                 const QList<QPointF>& APoints, const QList<QPointF>& ALine)
{
  SetStdChartPoints(FParts, APoints, ALine);
  FParts.Chart->setGeometry(QRectF(QPointF(0, 0), ALayoutSize));
  // The layout of a chart off screen runs on the next event; force it now.
  FParts.Chart->layout()->activate();
  // The title follows the forced layout because its left edge is read from the plot area, which
  // depends on the new size and axis labels.
  SetStdChartTitle(FParts, ATitle);
  const QRectF source(QPointF(0, 0), ALayoutSize);
  FScene.setSceneRect(source);
  APainter.save();
  APainter.setRenderHint(QPainter::Antialiasing, true);
  APainter.setRenderHint(QPainter::TextAntialiasing, true);
  // Width and height scale separately: a 592 x 432 layout painted into 1184 x 864 doubles
  // everything, text included, while a target of other proportions stretches the chart.
  FScene.render(&APainter, ATarget, source, Qt::IgnoreAspectRatio);
  APainter.restore();
}
