/*
 * Runs the standard calculation on the plate's standards and shows its outcome as a verdict, three
 * read-only figures, a small table and a chart. Initialize executes the calculation and then has
 * the fill methods write from it; they consult HasLevels so that nothing is shown without values
 * behind it. A language change writes the figures again from the same calculation object without
 * executing it, so that object has to hold the run on display. Painting into another device takes
 * the points of the visible series but draws them with a second chart, laid out for the target.
 */
#include "v.stdresult.h"

#include "v.fonts.h"

#include "m.calc.h"
#include "m.rawdata.container.h"
#include "svc.i18n.h"
#include "v.stdresult.chart.h"
#include "v.stdresult.text.h"

#include <QChart>
#include <QChartView>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPainter>
#include <QResizeEvent>
#include <QScatterSeries>
#include <QValueAxis>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr int cLevels = 4;     // S1 to S4
constexpr int cLineLevels = 3; // S1 to S3 carry a concentration and lie on the chart
// One header row above the four levels; across, the level name and the four columns Conc, Mean,
// %CV and QC Result.
constexpr int cGridSize = 5;
// The fitted line is drawn over four whole steps from the smallest ln concentration.
constexpr int cLinePoints = 4;

// The constants are plain RRGGBB values without alpha, which fromRgb ignores: 0x008000 gives
// "#008000", ready for a style sheet.
QString ColorName(unsigned ARgb) { return QColor::fromRgb(static_cast<QRgb>(ARgb)).name(); }

// The panel keeps only the chart and its two series, so the axes and the title are looked up in
// the chart again whenever the chart functions need them. An axis that is not there stays null.
TStdChartParts PartsOf(QChart* AChart, QScatterSeries* APoints, QLineSeries* ALine)
{
  TStdChartParts parts;
  parts.Chart = AChart;
  parts.Points = APoints;
  parts.Line = ALine;
  const auto x = AChart->axes(Qt::Horizontal);
  const auto y = AChart->axes(Qt::Vertical);
  parts.AxisX = x.isEmpty() ? nullptr : qobject_cast<QValueAxis*>(x.first());
  parts.AxisY = y.isEmpty() ? nullptr : qobject_cast<QValueAxis*>(y.first());
  // The title is recognised by its item type among the chart's direct children; if there were
  // several such items, the last one would be taken.
  for (QGraphicsItem* child : AChart->childItems())
    if (auto* title = dynamic_cast<QGraphicsSimpleTextItem*>(child))
      parts.Title = title;
  return parts;
}

}  // namespace

TvStdResult::TvStdResult(TRawdataContainer& ARawdata, TStdCalc& AStdCalc, TsvcI18n* AI18n, QWidget* AParent)
    : TvResultPanel(ARawdata, AStdCalc, AI18n, AParent)
{
  setObjectName(QStringLiteral("vStdResult"));
  // The widgets have to exist before RetranslateUi, which writes into the labels and the chart
  // title.
  BuildUi();
  RetranslateUi();
}

TvStdResult::~TvStdResult() = default;

void TvStdResult::BuildUi()
{
  setFont(PixelFont(12));
  resize(378, 543);

  LabelStdResult = new QLabel(this);
  LabelStdResult->setObjectName(QStringLiteral("LabelStdResult"));
  LabelStdResult->setFont(PixelFont(21, true));

  auto makeLabel = [this](const char* AName) {
    auto* label = new QLabel(this);
    label->setObjectName(QString::fromLatin1(AName));
    return label;
  };
  auto makeEdit = [this](const char* AName) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QString::fromLatin1(AName));
    edit->setReadOnly(true);
    edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    edit->setFixedWidth(96);
    edit->setFocusPolicy(Qt::ClickFocus);
    return edit;
  };
  Label2 = makeLabel("Label2");
  Label3 = makeLabel("Label3");
  Label4 = makeLabel("Label4");
  EditIntercept = makeEdit("EditIntercept");
  EditSlope = makeEdit("EditSlope");
  EditCorreCoef = makeEdit("EditCorreCoef");
  EditCorreCoef->setAutoFillBackground(true);
  LabelCorreCoef = makeLabel("LabelCorreCoef");
  LabelCorreCoef->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  LabelCorreCoef->setText(QStringLiteral("Pass"));

  LabelResult = new QLabel(this);
  LabelResult->setObjectName(QStringLiteral("LabelResult"));
  LabelResult->setTextFormat(Qt::RichText);
  LabelResult->setWordWrap(true);
  // At least the design height; a long verdict grows the label rather than being cut off.
  LabelResult->setMinimumHeight(41);
  LabelResult->setText(QStringLiteral("LabelResult"));
  // A light tint of the highlight colour, so the red warning text stays readable on it.
  const QColor highlight = palette().color(QPalette::Highlight);
  // One part highlight to four parts white: a channel of 0 becomes 1020 / 5 = 204, and one of 255
  // stays 255.
  const QColor tint((highlight.red() + 4 * 255) / 5, (highlight.green() + 4 * 255) / 5, (highlight.blue() + 4 * 255) / 5);
  LabelResult->setStyleSheet(QStringLiteral("QLabel#LabelResult { border: 1px solid silver; background: %1; color: black;"
                                            " padding: 1px 3px; }")
                                 .arg(tint.name()));

  Grid = NewGrid(cGridSize, cGridSize);
  Grid->horizontalHeader()->hide();
  Grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  const QStringList headers{QString(), QStringLiteral("Conc"), QStringLiteral("Mean"), QStringLiteral("%CV"),
                            QStringLiteral("QC Result")};
  // Every cell gets its item here, once; SetCell and FillGrid later fetch the items and change
  // their text, and rely on them being there.
  for (int r = 0; r < cGridSize; ++r)
    for (int c = 0; c < cGridSize; ++c) {
      auto* item = new QTableWidgetItem();
      PrepareCell(item, c, r);
      Grid->setItem(r, c, item);
    }
  for (int c = 0; c < cGridSize; ++c)
    Grid->item(0, c)->setText(headers[c]);
  for (int k = 0; k < cLevels; ++k)
    Grid->item(k + 1, 0)->setText(QStringLiteral("S%1").arg(k + 1));
  // Five rows of 22 pixels and the frame above and below: with a frame of 1 pixel, 112. Both
  // scroll bars are off, so the whole table has to fit.
  Grid->setFixedHeight(cGridSize * 22 + 2 * Grid->frameWidth());
  Grid->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);

  FChart = new QChart();
  // The title is empty for now; RetranslateUi sets it, at construction and at each language
  // change.
  const TStdChartParts parts = SetUpStdChart(FChart, QString());
  FSeriesStd = parts.Points;
  FSeriesFormula = parts.Line;
  ChartView = new QChartView(FChart, this);
  ChartView->setObjectName(QStringLiteral("Chart"));
  ChartView->setRenderHint(QPainter::Antialiasing, true);
  ChartView->setFrameShape(QFrame::NoFrame);
  ChartView->setMinimumHeight(160);
  // The chart gets its size from the layout only later, and again at each resize, so the title is
  // placed whenever the plot area changes.
  connect(FChart, &QChart::plotAreaChanged, this, [this] { PlaceStdChartTitle(PartsOf(FChart, FSeriesStd, FSeriesFormula)); });

  auto* figures = new QGridLayout();
  figures->setHorizontalSpacing(6);
  figures->setVerticalSpacing(4);
  figures->addWidget(Label2, 0, 0);
  figures->addWidget(EditIntercept, 0, 2);
  figures->addWidget(Label3, 1, 0);
  figures->addWidget(EditSlope, 1, 2);
  figures->addWidget(Label4, 2, 0);
  figures->addWidget(LabelCorreCoef, 2, 1);
  figures->addWidget(EditCorreCoef, 2, 2);
  figures->setColumnStretch(1, 1);

  auto* gridRow = new QHBoxLayout();
  gridRow->addWidget(Grid);
  gridRow->addStretch(1);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 8, 8, 8);
  layout->setSpacing(6);
  layout->addWidget(LabelStdResult);
  layout->addLayout(figures);
  layout->addWidget(LabelResult);
  layout->addLayout(gridRow);
  layout->addWidget(ChartView, 1);
}

void TvStdResult::RetranslateUi()
{
  LabelStdResult->setText(tr("ELISA Results"));
  Label2->setText(tr("Intercept:"));
  Label3->setText(tr("Slope:"));
  Label4->setText(tr("Correlation Coefficient:"));
  SetStdChartTitle(PartsOf(FChart, FSeriesStd, FSeriesFormula), tr("Calculated Plots:"));
  // A language change may change the decimal separator: the shown figures are written again from
  // the calculation, as the plate's are.
  if (FHasResult) {
    // The verdict text comes from the stored flag and the figures from the calculation as it
    // stands; nothing is executed here.
    LabelResult->setText(FI18n ? FI18n->StdResult(FValid) : QString());
    FillEdits();
    FillGrid();
  }
}

// The chart's minimum height wins on a narrow panel: at a width of 120 pixels the cap is 160, at
// 300 it is 300.
void TvStdResult::resizeEvent(QResizeEvent* AEvent)
{
  TvForm::resizeEvent(AEvent);
  // The chart never grows taller than it is wide.
  ChartView->setMaximumHeight(std::max(ChartView->minimumHeight(), ChartView->width()));
}

void TvStdResult::Initialize()
{
  bool valid = false;
  // Clear comes before Add because the calculation object is held by reference and can still
  // contain the standards of an earlier run.
  ClearOnError([&] {
    FStdCalc.Clear();
    FStdCalc.Add(FRawdata.StdArray(), FRawdata.StdPositions());
    valid = FStdCalc.Execute();
  });
  FValid = valid;
  // Set for a failed verdict too: a run that is not valid is still a result to show, and StdValid
  // asks for both flags.
  FHasResult = true;
  LabelResult->setText(FI18n ? FI18n->StdResult(valid) : QString());
  FillEdits();
  FillGrid();
  FillChart();
}

// Guards the indexing done elsewhere: when true, Means can be read up to index 3 and Lns up to
// index 2. The sizes of the concentrations and the CVs are not covered, so FillGrid checks those
// itself.
bool TvStdResult::HasLevels() const
{
  return FStdCalc.HasResult() && static_cast<int>(FStdCalc.Means().size()) >= cLevels &&
         static_cast<int>(FStdCalc.Lns().size()) >= cLineLevels;
}

void TvStdResult::FillEdits()
{
  // Without level values no line was fitted: the identity fallback is no result to show.
  const TFormulaCalc& line = FStdCalc.ChartFormula();
  if (HasLevels()) {
    EditIntercept->setText(ResultText::Fixed(line.cX0(), 4));
    EditSlope->setText(ResultText::Fixed(line.bX1(), 4));
    EditCorreCoef->setText(ResultText::Fixed(line.CorrelCoef(), 2));
    // The mark is decided on the unrounded coefficient, so the text and the mark can seem to
    // disagree: 0.9796 is shown as 0.98 and fails, 0.9804 is shown as 0.98 and passes.
    SetMark(CorrelationPasses(line.CorrelCoef()));
  } else {
    EditIntercept->clear();
    EditSlope->clear();
    EditCorreCoef->clear();
    SetMark(false);
  }
}

void TvStdResult::SetMark(bool APass)
{
  const QString colour = ColorName(APass ? PassColor : FailColor);
  EditCorreCoef->setStyleSheet(QStringLiteral("QLineEdit { background: %1; color: white; }").arg(colour));
  LabelCorreCoef->setStyleSheet(QStringLiteral("QLabel { color: %1; }").arg(colour));
  LabelCorreCoef->setText(APass ? QStringLiteral("Pass") : QStringLiteral("Fail"));
}

// Unlike SetMark(false), which shows a red Fail, this leaves no mark at all: the empty style
// sheets bring back the normal look.
void TvStdResult::ClearMark()
{
  EditCorreCoef->setStyleSheet(QString());
  LabelCorreCoef->setStyleSheet(QString());
  LabelCorreCoef->clear();
}

// Column first, then row, the other way round from QTableWidget::item.
void TvStdResult::SetCell(int c, int r, const QString& AText) { Grid->item(r, c)->setText(AText); }

void TvStdResult::FillGrid()
{
  // Painting is held back until all cells are written, so the table does not redraw cell by cell.
  Grid->setUpdatesEnabled(false);
  const bool levels = HasLevels();
  const std::vector<double>& conc = FStdCalc.Galdrins();
  for (int k = 0; k < cLevels; ++k) {
    // Row 0 holds the headers, so level k (S1 is 0) goes to row k + 1.
    const int r = k + 1;
    const auto at = static_cast<std::size_t>(k);
    // S4 has no concentration.
    SetCell(1, r, at < conc.size() ? ResultText::Fixed(conc[at], 2) : QString());
    SetCell(2, r, levels ? ResultText::Fixed(FStdCalc.Means()[at], 2) : QString());
    // Only S1 and S2 show a CV; S3 and S4 read "N/A" with or without a result.
    if (k < 2)
      SetCell(3, r, levels && at < FStdCalc.CVs().size() ? ResultText::Number1(FStdCalc.CVs()[at]) : QString());
    else
      SetCell(3, r, QStringLiteral("N/A"));
    QTableWidgetItem* qc = Grid->item(r, 4);
    if (levels) {
      const bool pass = FStdCalc.GetQcResult(k);
      qc->setText(pass ? QStringLiteral("Pass") : QStringLiteral("Fail"));
      qc->setForeground(QColor::fromRgb(static_cast<QRgb>(pass ? PassColor : FailColor)));
    } else {
      qc->setText(QString());
    }
  }
  Grid->setUpdatesEnabled(true);
  // Wider texts (a large CV) widen their column; the design widths are the least.
  Grid->resizeColumnsToContents();
  for (int c = 0; c < cGridSize; ++c)
    Grid->setColumnWidth(c, std::max(DesignColumnWidth(c), Grid->columnWidth(c)));
  // With no horizontal scroll bar, the table is made exactly as wide as its columns and the two
  // frame edges.
  int width = 2 * Grid->frameWidth();
  for (int c = 0; c < cGridSize; ++c)
    width += Grid->columnWidth(c);
  Grid->setFixedWidth(width);
}

void TvStdResult::FillChart()
{
  QList<QPointF> points;
  QList<QPointF> line;
  if (HasLevels()) {
    const std::vector<double>& lnConc = FStdCalc.GaldrinLns();
    // Ends at three levels even if more ln concentrations exist; HasLevels has ensured as many Lns
    // values.
    for (int k = 0; k < cLineLevels && k < static_cast<int>(lnConc.size()); ++k)
      points.append(QPointF(lnConc[static_cast<std::size_t>(k)], FStdCalc.Lns()[static_cast<std::size_t>(k)]));
    const double startX = *std::min_element(lnConc.begin(), lnConc.end());
    const TFormulaCalc& formula = FStdCalc.ChartFormula();
    // With a smallest ln concentration of -0.7 the line gets points at x = -0.7, 0.3, 1.3 and 2.3,
    // each with y = slope * x + intercept.
    for (int i = 0; i < cLinePoints; ++i) {
      const double x = startX + i;
      line.append(QPointF(x, formula.bX1() * x + formula.cX0()));
    }
  }
  // Called without levels as well: the empty lists then remove the points of the run before.
  SetStdChartPoints(PartsOf(FChart, FSeriesStd, FSeriesFormula), points, line);
}

void TvStdResult::Clear()
{
  // With the flag down, a later language change does not bring the blanked figures back. The
  // calculation object itself is left as it is.
  FHasResult = false;
  FValid = false;
  for (int r = 1; r < cGridSize; ++r)
    for (int c = 1; c < cGridSize; ++c)
      SetCell(c, r, QString());
  SetStdChartPoints(PartsOf(FChart, FSeriesStd, FSeriesFormula), {}, {});
  LabelResult->clear();
  EditIntercept->clear();
  EditSlope->clear();
  EditCorreCoef->clear();
  ClearMark();
}

QString TvStdResult::Intercept() const { return EditIntercept->text(); }

QString TvStdResult::Slope() const { return EditSlope->text(); }

// Built from the shown texts, so after Clear, when both are empty, it gives " ()".
QString TvStdResult::CorreCoef() const { return EditCorreCoef->text() + QStringLiteral(" (") + LabelCorreCoef->text() + u')'; }

QString TvStdResult::ResultHtml() const { return LabelResult->text(); }

void TvStdResult::PaintChart(QPainter& APainter, const QRectF& ATarget) const
{
  if (!ATarget.isValid())
    return;
  // Laid out at the target's size in 96-dpi pixels, so texts and squares keep the size they
  // have on screen whatever the resolution of the device.
  QSizeF layout = ATarget.size();
  // The length of each transformed unit vector gives the scale, so a rotated painter is handled
  // too. For a 600-dpi device painted in its own pixels the scale is 96 / 600 = 0.16, and a target
  // 3000 wide is laid out at 480.
  if (QPaintDevice* device = APainter.device()) {
    const QTransform& t = APainter.deviceTransform();
    const double scaleX = std::hypot(t.m11(), t.m12()) * 96.0 / std::max(1, device->logicalDpiX());
    const double scaleY = std::hypot(t.m21(), t.m22()) * 96.0 / std::max(1, device->logicalDpiY());
    if (scaleX > 0 && scaleY > 0)
      layout = QSizeF(ATarget.width() * scaleX, ATarget.height() * scaleY);
  }
  // A tiny target is laid out at 120 x 90 at least, and that layout is then painted into the
  // target.
  layout = layout.expandedTo(QSizeF(120, 90));
  if (!FPrintChart)
    FPrintChart = std::make_unique<TStdResultPrintChart>();
  FPrintChart->Paint(APainter, ATarget, layout, tr("Calculated Plots:"), FSeriesStd->points(), FSeriesFormula->points());
}

QImage TvStdResult::ChartAsBmp(int AWidth, int AHeight) const
{
  // A size of zero or less becomes one pixel, since a null image cannot be painted on.
  const QSize size(std::max(1, AWidth), std::max(1, AHeight));
  if (FBmp.size() != size)
    FBmp = QImage(size, QImage::Format_RGB32);
  FBmp.fill(Qt::white);
  QPainter painter(&FBmp);
  PaintChart(painter, QRectF(QPointF(0, 0), QSizeF(size)));
  // The painter has to let go of the image before it is returned; copying a QImage while it is
  // being painted makes a deep copy.
  painter.end();
  // The returned image shares its pixels with FBmp until the next call's fill detaches it, so a
  // picture handed out earlier keeps its content.
  return FBmp;
}
