#pragma once
// The standard-curve chart: the standards in ln-ln space as small squares and the fitted line,
// set up once for the panel and once more off screen for painting at any size.
#include <QGraphicsScene>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

class QChart;
class QGraphicsSimpleTextItem;
class QLineSeries;
class QPainter;
class QScatterSeries;
class QValueAxis;

struct TStdChartParts {
  QChart* Chart = nullptr;
  QScatterSeries* Points = nullptr;
  QLineSeries* Line = nullptr;
  QValueAxis* AxisX = nullptr;
  QValueAxis* AxisY = nullptr;
  QGraphicsSimpleTextItem* Title = nullptr;
};

// Gives AChart its look (white, no legend, dashed grid, no ticks, y step 1, left-aligned title),
// the two series and their axes.
TStdChartParts SetUpStdChart(QChart* AChart, const QString& ATitle);
void SetStdChartTitle(const TStdChartParts& AParts, const QString& ATitle);
// Places the title at the chart's top left; call after the chart got its size.
void PlaceStdChartTitle(const TStdChartParts& AParts);

// Replaces the points of both series and fits the axis ranges to show every point (whole
// numbers, with a margin so that no point sits on the frame). Points are kept in ascending x.
void SetStdChartPoints(const TStdChartParts& AParts, QList<QPointF> APoints, const QList<QPointF>& ALine);

// The smallest whole-number range that holds every value with a margin; [-1, 1] for none.
struct TAxisRange {
  double Min = -1;
  double Max = 1;
};
TAxisRange StdChartAxisRange(const QList<QPointF>& APoints, const QList<QPointF>& ALine, bool AOnX);

// A chart off screen in a scene of its own: laid out at the size asked (in 96-dpi pixels) and
// rendered as vectors into any painter.
class TStdResultPrintChart {
public:
  TStdResultPrintChart();
  ~TStdResultPrintChart();
  TStdResultPrintChart(const TStdResultPrintChart&) = delete;
  TStdResultPrintChart& operator=(const TStdResultPrintChart&) = delete;

  void Paint(QPainter& APainter, const QRectF& ATarget, const QSizeF& ALayoutSize, const QString& ATitle,
             const QList<QPointF>& APoints, const QList<QPointF>& ALine);

private:
  QGraphicsScene FScene;
  TStdChartParts FParts;
};
