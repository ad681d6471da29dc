#pragma once
// The standard-curve result panel: the run verdict, the chart line's intercept, slope and
// correlation with its Pass/Fail mark, the S1 to S4 table and the ln-ln chart of the standards;
// and the standard-result export (the raw plate with the standards' figures).
#include "svc.h"
#include "v.resultpanel.h"

#include <QImage>
#include <QPointF>
#include <QString>

#include <memory>

class QChart;
class QChartView;
class QLabel;
class QLineEdit;
class QLineSeries;
class QPainter;
class QScatterSeries;
class TRawdataContainer;
class TStdCalc;
class TsvcI18n;
class TStdResultPrintChart;

class TvStdResult : public TvResultPanel {
  Q_OBJECT

public:
  // Verdict colours of the correlation mark and the QC column.
  static constexpr unsigned PassColor = 0x008000;
  static constexpr unsigned FailColor = 0xFF0000;

  // AI18n may be null (then the verdict label stays empty and dates use the short date format).
  explicit TvStdResult(TRawdataContainer& ARawdata = GetRawdataContainer(), TStdCalc& AStdCalc = GetStdCalc(),
                       TsvcI18n* AI18n = GetI18nService(), QWidget* AParent = nullptr);
  ~TvStdResult() override;

  // Clears the standard calculation, adds the plate's standards, executes and fills the panel.
  // An error of the calculation passes to the caller; the panel is then cleared.
  void Initialize();
  // Blanks every output; the titles, headers and level names stay.
  void Clear() override;
  // The verdict of the last Initialize; false without a result.
  bool StdValid() const { return FHasResult && FValid; }

  // The texts shown in the edits.
  QString Intercept() const;
  QString Slope() const;
  // "<shown R> (<mark>)", e.g. "0.99 (Pass)".
  QString CorreCoef() const;
  // The correlation mark: "Pass" above 0.98 (no tolerance, 0.98 fails), else "Fail"; the same
  // boundary as the standards' correlation flag.
  static bool CorrelationPasses(double ACorrelCoef) { return ACorrelCoef > 0.98; }
  // The verdict label's rich text.
  QString ResultHtml() const;

  // The chart as vectors into ATarget of any painter (the report's PDF and printer).
  void PaintChart(QPainter& APainter, const QRectF& ATarget) const;
  // The chart drawn into the panel's own bitmap of AWidth x AHeight pixels (reused on each call).
  QImage ChartAsBmp(int AWidth, int AHeight) const;

  // The standard-result export (ExportToClipboard, ExportToFile): the raw plate with the
  // standards' figures.
  QString GetExportText() const override;

  // The chart's series, for the report and the tests.
  const QScatterSeries* SeriesStd() const { return FSeriesStd; }
  const QLineSeries* SeriesFormula() const { return FSeriesFormula; }
  QChart* Chart() const { return FChart; }

protected:
  void RetranslateUi() override;
  void resizeEvent(QResizeEvent* AEvent) override;

private:
  void BuildUi();
  void FillEdits();
  void FillGrid();
  void FillChart();
  void SetMark(bool APass);
  void ClearMark();
  bool HasLevels() const;
  void SetCell(int c, int r, const QString& AText);

  QLabel* LabelStdResult = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;
  QLineEdit* EditIntercept = nullptr;
  QLineEdit* EditSlope = nullptr;
  QLineEdit* EditCorreCoef = nullptr;
  QLabel* LabelCorreCoef = nullptr;
  QChartView* ChartView = nullptr;
  QChart* FChart = nullptr;
  QScatterSeries* FSeriesStd = nullptr;
  QLineSeries* FSeriesFormula = nullptr;

  // The chart picture for the report, reused on every call.
  mutable QImage FBmp;
  // A second chart off screen, laid out at the size each painting asks for.
  mutable std::unique_ptr<TStdResultPrintChart> FPrintChart;
  bool FValid = false;
};
