/*
 * Builds plates as text, lets TvStdResult calculate the standards on them, and checks what the
 * panel then shows, draws and exports. PlateWithStandards makes the tab-separated lines, a
 * TRawdataContainer takes them by Paste and gets its layout, and Initialize() fills the panel from
 * both. Where the fixture's own plate is used, it outlives the panel, so a test can paste new
 * values and call Initialize() again on the same panel. StdCalc is shared in the same way, and the
 * fitted formula can be read back from it. Colours are checked as well as texts, from the grid's
 * model and from grabbed pixels.
 */
#include "StdResultTestFixture.h"
#include "TestSupport.h"

#include "Exceptions.h"
#include "v.stdresult.h"
#include "v.stdresult.text.h"

#include <QAbstractItemView>
#include <QChart>
#include <QHash>
#include <QImage>
#include <QLineEdit>
#include <QLineSeries>
#include <QPainter>
#include <QPicture>
#include <QScatterSeries>
#include <QValueAxis>

#include <cmath>

namespace {

using StdResultPanel = ResultPanelTest;

// Two-tube default layout: the standards are columns 5 and 6, rows A to D.
QStringList PlateWithStandards(const QStringList& ASet1, const QStringList& ASet2)
{
  // r and c count from 0, and both lists need an entry for each of the four levels. The other
  // wells get fillers that differ from well to well, from 0.100 in the first to 0.195 in the last
  // (100 + 7 * 12 + 11), so a value read from a wrong well shows.
  QStringList lines;
  for (int r = 0; r < 8; ++r) {
    QStringList values;
    for (int c = 0; c < 12; ++c) {
      if (r < 4 && c == 5)
        values << ASet1[r];
      else if (r < 4 && c == 6)
        values << ASet2[r];
      else
        values << QStringLiteral("0.%1").arg(100 + r * 12 + c);
    }
    lines << values.join(u'\t');
  }
  return lines;
}

// The level means are 1.895, 0.638, 0.2235 and 0.0495. The expected cells, the fitted line and the
// chart points below all follow from these two lists, so a changed value here changes them too.
const QStringList kSet1{QStringLiteral("1.912"), QStringLiteral("0.631"), QStringLiteral("0.228"), QStringLiteral("0.052")};
const QStringList kSet2{QStringLiteral("1.878"), QStringLiteral("0.645"), QStringLiteral("0.219"), QStringLiteral("0.047")};

// The result cells: columns 1 to 4 of rows 1 to 4.
QStringList ResultCells(const TvStdResult& APanel)
{
  // Collected row by row, so that an expected list can be written in the shape of the table: cell
  // (c, r) stands at index (r - 1) * 4 + c - 1.
  QStringList cells;
  for (int r = 1; r <= 4; ++r)
    for (int c = 1; c <= 4; ++c)
      cells << APanel.GetCells(c, r);
  return cells;
}

// Alpha is masked off, but the match on red, green and blue is exact: pixels blended at smoothed
// edges do not count.
int CountColour(const QImage& AImage, QRgb AColour)
{
  int n = 0;
  for (int y = 0; y < AImage.height(); ++y)
    for (int x = 0; x < AImage.width(); ++x)
      if ((AImage.pixel(x, y) & 0xFFFFFF) == (AColour & 0xFFFFFF))
        ++n;
  return n;
}

// The colour of the text the grid paints in cell (c, r).
QColor DrawnTextColour(const TvStdResult& APanel, int c, int r)
{
  // The model's index takes the row first, GetCells the column first. A cell without a brush of
  // its own is painted in the palette's text colour, hence the fallback.
  const auto* view = APanel.findChild<QAbstractItemView*>(QStringLiteral("Grid"));
  const QVariant brush = view->model()->index(r, c).data(Qt::ForegroundRole);
  return brush.isValid() ? qvariant_cast<QBrush>(brush).color() : APanel.palette().text().color();
}

// The colour most of the correlation box's pixels show, as it is drawn.
QRgb DrawnCorrelationBox(const TvStdResult& APanel)
{
  auto* box = APanel.findChild<QLineEdit*>(QStringLiteral("EditCorreCoef"));
  const QImage image = box->grab().toImage();
  QHash<QRgb, int> counts;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      ++counts[image.pixel(x, y) & 0xFFFFFF];
  // Starts at black, which need not occur in the image: counts.value() then gives 0 and the first
  // colour met replaces it.
  QRgb most = 0;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it)
    if (it.value() > counts.value(most))
      most = it.key();
  return most;
}

const QColor kPassGreen(0x00, 0x80, 0x00);
const QColor kFailRed(0xFF, 0x00, 0x00);

}  // namespace

TEST_F(StdResultPanel, FilledFromAValidPlate)
{
  PastePlate(PlateWithStandards(kSet1, kSet2), cmNil_Antigen);
  TvStdResult panel(Plate, StdCalc, FI18n.get());
  panel.Initialize();

  EXPECT_TRUE(panel.HasResult());
  EXPECT_TRUE(panel.StdValid());
  EXPECT_EQ(panel.ResultHtml(), FI18n->StdResult(true));
  // One line per level: concentration, mean, %CV and verdict. For S1 the mean is (1.912 + 1.878) /
  // 2 = 1.895, shown as 1.90, and the CV is the sample deviation 0.0240 divided by 1.895, which is
  // 1.27 % and shows as 1.3. S3 and S4 show N/A for the CV, and S4 has no concentration.
  const QStringList expected{
      QStringLiteral("4.00"), QStringLiteral("1.90"), QStringLiteral("1.3"), QStringLiteral("Pass"),
      QStringLiteral("1.00"), QStringLiteral("0.64"), QStringLiteral("1.6"), QStringLiteral("Pass"),
      QStringLiteral("0.25"), QStringLiteral("0.22"), QStringLiteral("N/A"), QStringLiteral("Pass"),
      QString(),              QStringLiteral("0.05"), QStringLiteral("N/A"), QStringLiteral("Pass")};
  EXPECT_EQ(ResultCells(panel), expected);
  EXPECT_EQ(panel.GetCells(0, 0), QString());
  EXPECT_EQ(panel.GetCells(4, 0), QStringLiteral("QC Result"));
  EXPECT_EQ(panel.GetCells(0, 4), QStringLiteral("S4"));
  // Column 5 lies behind the last one and column -1 before the first: both must give an empty text
  // instead of reading outside the table.
  EXPECT_EQ(panel.GetCells(5, 1), QString());
  EXPECT_EQ(panel.GetCells(-1, 0), QString());

  // ln(mean OD) against ln(concentration) of S1 to S3, fitted by hand: -0.43618 + 0.77096 x.
  EXPECT_EQ(panel.Intercept(), QStringLiteral("-0.4362"));
  // The x values -1.386, 0 and 1.386 lie evenly around 0, so the slope is just (0.6392 + 1.4983) /
  // 2.7726 = 0.7710 and the intercept is the mean of the three logarithms.
  EXPECT_EQ(panel.Slope(), QStringLiteral("0.7710"));
  EXPECT_EQ(panel.CorreCoef(), QStringLiteral("1.00 (Pass)"));

  // The verdicts as drawn: green QC texts and a green correlation box.
  for (int r = 1; r <= 4; ++r)
    EXPECT_EQ(DrawnTextColour(panel, 4, r), kPassGreen) << "S" << r;
  EXPECT_EQ(DrawnCorrelationBox(panel), kPassGreen.rgb() & 0xFFFFFF);
}

TEST_F(StdResultPanel, CorrelationMarkFailsAtTheBoundary)
{
  // The mark is strict: exactly 0.98 fails and 0.9801 passes, though both are shown as 0.98. The
  // verdict must therefore come from the unrounded value, never from the text.
  struct Case {
    double r;
    bool pass;
    const char* shown;
  };
  const Case cases[] = {{0.98, false, "0.98"}, {0.9801, true, "0.98"}, {0.97999, false, "0.98"}, {0.999, true, "1.00"}};
  for (const Case& c : cases) {
    EXPECT_EQ(TvStdResult::CorrelationPasses(c.r), c.pass) << c.r;
    EXPECT_EQ(ResultText::Fixed(c.r, 2), QString::fromLatin1(c.shown)) << c.r;
  }
  // A correlation that could not be calculated must not count as passed.
  EXPECT_FALSE(TvStdResult::CorrelationPasses(std::nan("")));
}

TEST_F(StdResultPanel, FailingStandardsStillFillThePanel)
{
  // S1 replicates far apart: S1 fails on its CV, the run is invalid.
  QStringList set1 = kSet1;
  // 1.2 against 1.878 gives a mean of 1.539 and a CV of about 31 %. The other levels keep their
  // values, so S2 must still pass while the run as a whole is invalid.
  set1[0] = QStringLiteral("1.2");
  PastePlate(PlateWithStandards(set1, kSet2), cmNil_Antigen);
  TvStdResult panel(Plate, StdCalc, FI18n.get());
  panel.Initialize();
  EXPECT_TRUE(panel.HasResult());
  EXPECT_FALSE(panel.StdValid());
  EXPECT_EQ(panel.ResultHtml(), FI18n->StdResult(false));
  EXPECT_EQ(panel.GetCells(4, 1), QStringLiteral("Fail"));
  EXPECT_EQ(panel.GetCells(4, 2), QStringLiteral("Pass"));
  EXPECT_EQ(DrawnTextColour(panel, 4, 1), kFailRed);
  EXPECT_EQ(DrawnTextColour(panel, 4, 2), kPassGreen);
  EXPECT_FALSE(panel.GetCells(2, 1).isEmpty());
}

TEST_F(StdResultPanel, ChartHoldsTheStandardsAndTheFittedLine)
{
  PastePlate(PlateWithStandards(kSet1, kSet2), cmNil_Antigen);
  TvStdResult panel(Plate, StdCalc, FI18n.get());
  panel.Initialize();

  // S3, S2, S1 in ascending x (ln concentration); S4 has no concentration and is not drawn.
  const QList<QPointF> points = panel.SeriesStd()->points();
  ASSERT_EQ(points.size(), 3);
  // The logarithms of the concentrations 0.25, 1 and 4.
  const double lnConc[] = {-1.38629436111989, 0, 1.38629436111989};
  const double means[] = {(0.228 + 0.219) / 2, (0.631 + 0.645) / 2, (1.912 + 1.878) / 2};
  for (int i = 0; i < 3; ++i) {
    EXPECT_DOUBLE_EQ(points[i].x(), lnConc[i]);
    EXPECT_DOUBLE_EQ(points[i].y(), std::log(means[i]));
  }
  // The line starts at the lowest standard and goes on in steps of 1: -1.386, -0.386, 0.614 and
  // 1.614. Its last point thus lies beyond S1 at 1.386, and the x axis has to make room for it.
  const QList<QPointF> line = panel.SeriesFormula()->points();
  ASSERT_EQ(line.size(), 4);
  const TFormulaCalc& formula = StdCalc.ChartFormula();
  for (int i = 0; i < 4; ++i) {
    EXPECT_DOUBLE_EQ(line[i].x(), -1.38629436111989 + i);
    EXPECT_DOUBLE_EQ(line[i].y(), formula.bX1() * line[i].x() + formula.cX0());
  }
  EXPECT_EQ(panel.SeriesFormula()->pen().color(), QColor(0xF3, 0x9C, 0x35));

  // Every point inside the axis ranges, y in whole steps.
  auto* x = qobject_cast<QValueAxis*>(panel.Chart()->axes(Qt::Horizontal).first());
  auto* y = qobject_cast<QValueAxis*>(panel.Chart()->axes(Qt::Vertical).first());
  for (const QList<QPointF>* list : {&points, &line})
    for (const QPointF& p : *list) {
      // The comparisons are strict, so a point lying exactly on the edge of the plot fails as
      // well.
      EXPECT_LT(x->min(), p.x());
      EXPECT_GT(x->max(), p.x());
      EXPECT_LT(y->min(), p.y());
      EXPECT_GT(y->max(), p.y());
    }
  EXPECT_EQ(y->tickInterval(), 1);
}

TEST_F(StdResultPanel, ChartPicturesAtAnySize)
{
  PastePlate(PlateWithStandards(kSet1, kSet2), cmNil_Antigen);
  TvStdResult panel(Plate, StdCalc, FI18n.get());
  panel.Initialize();

  const QImage small = panel.ChartAsBmp(300, 200);
  EXPECT_EQ(small.size(), QSize(300, 200));
  const QImage large = panel.ChartAsBmp(640, 480);
  EXPECT_EQ(large.size(), QSize(640, 480));
  // The fitted line and the black squares are drawn.
  EXPECT_GT(CountColour(large, qRgb(0xF3, 0x9C, 0x35)), 50);
  EXPECT_GT(CountColour(large, qRgb(0, 0, 0)), 50);

  // As vectors: a recorded picture holds the drawing, at the size asked.
  QPicture picture;
  {
    // The inner block ends the painter before the picture is read, as the recording is complete
    // only then.
    QPainter painter(&picture);
    panel.PaintChart(painter, QRectF(10, 10, 400, 300));
  }
  EXPECT_GT(picture.size(), 1000u);
  // The drawing was asked for at 10 to 410 by 10 to 310. Five units are allowed on every side, for
  // instance for the width of a pen.
  EXPECT_TRUE(QRectF(5, 5, 410, 310).contains(QRectF(picture.boundingRect())));
}

TEST_F(StdResultPanel, ClearBlanksTheResultsButKeepsTheLabels)
{
  PastePlate(PlateWithStandards(kSet1, kSet2), cmNil_Antigen);
  TvStdResult panel(Plate, StdCalc, FI18n.get());
  panel.Initialize();
  panel.Clear();

  EXPECT_FALSE(panel.HasResult());
  EXPECT_FALSE(panel.StdValid());
  EXPECT_EQ(ResultCells(panel), QStringList(16, QString()));
  // The text is put together as number, blank and verdict in brackets, so with both parts empty
  // the blank and the brackets remain.
  EXPECT_EQ(panel.CorreCoef(), QStringLiteral(" ()"));
  EXPECT_EQ(panel.Intercept(), QString());
  EXPECT_EQ(panel.ResultHtml(), QString());
  EXPECT_TRUE(panel.SeriesStd()->points().isEmpty());
  EXPECT_TRUE(panel.SeriesFormula()->points().isEmpty());

  // A cleared panel can be filled again, and the column headings have survived the clearing.
  panel.Initialize();
  EXPECT_EQ(panel.GetCells(3, 3), QStringLiteral("N/A"));
  EXPECT_EQ((QStringList{panel.GetCells(1, 0), panel.GetCells(2, 0), panel.GetCells(3, 0), panel.GetCells(4, 0)}),
            (QStringList{QStringLiteral("Conc"), QStringLiteral("Mean"), QStringLiteral("%CV"), QStringLiteral("QC Result")}));
  const QStringList lines = panel.GetExportText().split(QStringLiteral("\r\n"));
  for (int r = 0; r < 4; ++r)
    EXPECT_EQ(lines[4 + r].split(u'\t')[16], QStringLiteral("S%1").arg(r + 1));
}

// With fewer than two replicate sets the calculation holds no level values: nothing is read
// that is not there, and every result cell stays empty.
TEST_F(StdResultPanel, WithoutLevelValuesTheCellsStayEmpty)
{
  struct Case {
    const char* name;
    bool layout;  // default layout (two sets) or none at all
    bool oneSet;
  };
  for (const Case c : {Case{"no standards", false, false}, Case{"one replicate set", true, true}}) {
    SCOPED_TRACE(c.name);
    TRawdataContainer plate;
    plate.Paste(PlateWithStandards(kSet1, kSet2), 12);
    if (c.layout) {
      // The default layout is made first and its standards are then replaced by a single set that
      // runs down from column 5, row 0. Without a layout the plate has no standards at all.
      plate.AssignDefault(cmNil_Antigen);
      // Only the first of the two sets stays a standard.
      plate.ClearStds();
      plate.AssignManual(5, 0, cmStandard, mdVeritical);
    }
    ASSERT_EQ(plate.StdCount(), c.oneSet ? 1 : 0);
    TvStdResult panel(plate, StdCalc, FI18n.get());
    panel.Initialize();
    // Having a result and having a valid one are two things: the panel counts as filled although
    // no level could be calculated.
    EXPECT_TRUE(panel.HasResult());
    EXPECT_FALSE(panel.StdValid());
    for (int r = 1; r <= 4; ++r) {
      EXPECT_EQ(panel.GetCells(2, r), QString());
      EXPECT_EQ(panel.GetCells(4, r), QString());
    }
    EXPECT_EQ(panel.GetCells(3, 1), QString());
    // The N/A of S3 belongs to the level and does not depend on values, so it appears here while
    // the CV of S1 stays empty.
    EXPECT_EQ(panel.GetCells(3, 3), QStringLiteral("N/A"));
    EXPECT_EQ(panel.Intercept(), QString());
    EXPECT_EQ(panel.CorreCoef(), QStringLiteral(" (Fail)"));
    EXPECT_EQ(DrawnCorrelationBox(panel), kFailRed.rgb() & 0xFFFFFF);
    EXPECT_TRUE(panel.SeriesStd()->points().isEmpty());
    EXPECT_TRUE(panel.SeriesFormula()->points().isEmpty());
    EXPECT_FALSE(panel.ChartAsBmp(200, 150).isNull());

    // The export keeps its columns: per set a field, level figures empty.
    const QStringList lines = panel.GetExportText().split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 13);
    const int sets = plate.StdCount();
    // Three leading fields, twelve wells, two further fields, one field per replicate set and four
    // level figures: 21 fields without standards, 22 with one set.
    EXPECT_EQ(lines[3].split(u'\t').size(), 3 + 12 + 1 + 1 + sets + 4);
    const QStringList rowA = lines[4].split(u'\t');
    ASSERT_EQ(rowA.size(), 3 + 12 + 1 + 1 + sets + 4);
    EXPECT_EQ(rowA.mid(15 + 2 + sets), (QStringList{QString(), QString(), QString(), QString()}));
    if (c.oneSet) {
      EXPECT_EQ(rowA[17], QStringLiteral("1.912"));
    }
    // The CV is the second of the four level figures, at index 19 with one set and 18 with none.
    EXPECT_EQ(lines[6].split(u'\t')[15 + 2 + sets + 1], QStringLiteral("N/A"));
  }
}

// A standard well holding a text: the plate part keeps the text, the set's field of that level
// holds no number it does not have, whether the calculation stopped or never started.
TEST_F(StdResultPanel, ExportOfAStandardThatIsNotANumber)
{
  for (const bool oneSet : {true, false}) {
    SCOPED_TRACE(oneSet ? "one replicate set" : "two replicate sets");
    QStringList set1 = kSet1;
    set1[1] = QStringLiteral("abc");
    TRawdataContainer plate;
    plate.Paste(PlateWithStandards(set1, kSet2), 12);
    plate.AssignDefault(cmNil_Antigen);
    if (oneSet) {
      plate.ClearStds();
      plate.AssignManual(5, 0, cmStandard, mdVeritical);
    }
    TvStdResult panel(plate, StdCalc, FI18n.get());
    // With one set Initialize() returns normally and never stumbles over the text. With two sets
    // it raises an error, and the export must still work afterwards.
    if (oneSet)
      panel.Initialize();
    else
      EXPECT_FALSE(RaisedMessage([&] { panel.Initialize(); }).isEmpty());
    const QStringList lines = panel.GetExportText().split(QStringLiteral("\r\n"));
    const QStringList rowB = lines[5].split(u'\t');
    EXPECT_EQ(rowB[3 + 5], QStringLiteral("abc"));
    EXPECT_EQ(rowB[17], QString());
    EXPECT_EQ(lines[4].split(u'\t')[17], QStringLiteral("1.912"));
  }
}

TEST_F(StdResultPanel, CalculationErrorPassesAndLeavesNoEarlierResult)
{
  // A good run comes first, so that anything left over from it would show after the failing one.
  PastePlate(PlateWithStandards(kSet1, kSet2), cmNil_Antigen);
  TvStdResult panel(Plate, StdCalc, FI18n.get());
  panel.Initialize();
  ASSERT_TRUE(panel.HasResult());

  // S4 of both sets 0: a mean without logarithm.
  QStringList set1 = kSet1, set2 = kSet2;
  // Both replicates have to be 0: with one of them above 0 the mean would still have a logarithm.
  set1[3] = set2[3] = QStringLiteral("0");
  PastePlate(PlateWithStandards(set1, set2), cmNil_Antigen);
  EXPECT_EQ(RaisedMessage([&] { panel.Initialize(); }), QStringLiteral("Floating point division by zero"));
  EXPECT_FALSE(panel.HasResult());
  EXPECT_EQ(panel.GetCells(2, 1), QString());
  EXPECT_EQ(panel.Intercept(), QString());
  EXPECT_TRUE(panel.SeriesStd()->points().isEmpty());
  EXPECT_TRUE(panel.SeriesFormula()->points().isEmpty());
}

TEST(StdResultNumbers, FixedAndCvTexts)
{
  // Puts the regional settings back at the end, since the separator is changed further down.
  TFormatSettingsScope scope(FormatSettings());
  EXPECT_EQ(ResultText::Fixed(1.895, 2), QStringLiteral("1.90"));
  // A value that rounds to zero loses its minus sign.
  EXPECT_EQ(ResultText::Fixed(-0.00004, 4), QStringLiteral("0.0000"));
  EXPECT_EQ(ResultText::Fixed(-0.4213, 4), QStringLiteral("-0.4213"));
  EXPECT_EQ(ResultText::Number1(1.26868762851412), QStringLiteral("1.3"));
  // From ten thousand on the tenths are rounded away but still written: 12,346.0 and not 12,345.7.
  EXPECT_EQ(ResultText::Number1(12345.67), QStringLiteral("12,346.0"));
  // Rounded once: a value just below a twentieth does not round up twice.
  for (const double cv : {1.04999, 12.04996})
    EXPECT_EQ(ResultText::Number1(cv), QString::number(cv, 'f', 1)) << cv;
  EXPECT_EQ(ResultText::Number1(9999.96), QStringLiteral("10,000.0"));
  EXPECT_EQ(ResultText::Number1(-0.04), QStringLiteral("0.0"));
  EXPECT_EQ(ResultText::Fixed(std::nan(""), 2), QString());
  TFormatSettings comma = FormatSettings();
  comma.DecimalSeparator = u',';
  SetFormatSettings(comma);
  EXPECT_EQ(ResultText::Fixed(0.25, 2), QStringLiteral("0,25"));
  // The decimal separator alone was set to a comma, yet the thousands are now grouped with a
  // point, so that the two signs never coincide.
  EXPECT_EQ(ResultText::Number1(1234.56), QStringLiteral("1.234,6"));
}
