/*
 * Checks how a subject grid turns well ODs into IU/mL texts, verdicts and row colours, and what it
 * shows after a failed calculation or a clear. The grid tests load an example plate, let the
 * standard panel's Initialize work on the shared StdCalc, and then fill the grid from the same
 * Plate and StdCalc. That order matters when Initailize() gets no arguments; one test passes the
 * line itself and needs no standard panel. Colours are checked twice, as the grid reports them and
 * as its table model would paint them.
 */
#include "StdResultTestFixture.h"
#include "TestSupport.h"

#include "Exceptions.h"
#include "v.mtrlresult.h"
#include "v.stdresult.h"

#include <QAbstractItemView>

#include <cmath>

namespace {

using MtrlResultGrid = ResultPanelTest;

// Row 0 gives the header texts, rows from 1 the subjects, so a whole line can be compared in one
// step.
QStringList Row(const TvMtrlResult& AGrid, int r)
{
  QStringList cells;
  for (int c = 0; c < AGrid.ColCount(); ++c)
    cells << AGrid.Cells(c, r);
  return cells;
}

// The background the grid paints behind cell (c, r): its item's brush, the base colour when it has none.
QColor DrawnBackground(const TvMtrlResult& AGrid, int c, int r)
{
  // Reads the table's own model rather than CellColor, so a brush left on an item shows up even
  // when the grid no longer reports a colour.
  const auto* view = AGrid.findChild<QAbstractItemView*>(QStringLiteral("Grid"));
  const QVariant brush = view->model()->index(r, c).data(Qt::BackgroundRole);
  return brush.isValid() ? qvariant_cast<QBrush>(brush).color() : AGrid.palette().base().color();
}

// The header counts as a cell too. Subjects occupy rows 1 to MtrlCnt(), hence the inclusive bound:
// 44 subjects with 5 columns make 45 * 5 = 225 cells.
bool AllCellsEmpty(const TvMtrlResult& AGrid)
{
  for (int r = 0; r <= AGrid.MtrlCnt(); ++r)
    for (int c = 0; c < AGrid.ColCount(); ++c)
      if (!AGrid.Cells(c, r).isEmpty())
        return false;
  return true;
}

}  // namespace

// Digits past the hundredths are cut toward zero, not rounded: 0.349 gives 0.34 and -0.126 gives
// -0.12. A plain cut would fail on binary fractions, since 4.35 * 100 comes out just under 435 and
// would print 4.34, so a tiny shortfall has to be forgiven. The tolerance must stay small:
// 9.9999999999 still gives 9.99. 10 itself already reads "> 10", negative values have no such
// limit, and a value cut to zero loses its minus sign.
TEST(MtrlResultFormat, IUmLTruncatedToHundredths)
{
  TFormatSettingsScope scope(FormatSettings());
  struct Case {
    double x;
    const char* text;
  };
  const Case cases[] = {
      {0.349, "0.34"},  {0.29, "0.29"},  {4.35, "4.35"},   {9.999, "9.99"},   {10, "> 10"},
      {12.5, "> 10"},   {-0.001, "0.00"}, {-0.126, "-0.12"}, {0, "0.00"},       {std::nextafter(0.29, 0.0), "0.29"},
      {0.2899999, "0.28"}, {1e-7, "0.00"}, {-7.5, "-7.50"},  {9.9999999999, "9.99"}, {-10.004, "-10.00"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TvMtrlResult::FormatIUmL(c.x), QString::fromLatin1(c.text)) << c.x;
  EXPECT_EQ(TvMtrlResult::FormatIUmL(std::nan("")), QStringLiteral("-"));

  // FormatIUmL takes no settings argument, so the separator has to come from the settings
  // installed here; the cut toward zero is unchanged.
  TFormatSettings comma = FormatSettings();
  comma.DecimalSeparator = u',';
  SetFormatSettings(comma);
  EXPECT_EQ(TvMtrlResult::FormatIUmL(0.29), QStringLiteral("0,29"));
  EXPECT_EQ(TvMtrlResult::FormatIUmL(-0.126), QStringLiteral("-0,12"));
}

// I, N and P each have a colour. "Data Missing" and an empty result yield no colour at all, which
// callers must tell apart from a colour equal to the background.
TEST(MtrlResultFormat, ColourByTheFirstLetterOfTheResult)
{
  struct Case {
    const char* result;
    std::optional<unsigned> colour;
  };
  const Case cases[] = {{"INDETERMINATE", 0xD3D3D3}, {"NEGATIVE", 0xF8F8FF}, {"POSITIVE", 0xFFB6C1},
                        {"Data Missing", std::nullopt}, {"", std::nullopt}};
  for (const Case& c : cases) {
    const std::optional<QColor> colour = TvMtrlResult::ResultColor(QString::fromLatin1(c.result));
    ASSERT_EQ(colour.has_value(), c.colour.has_value()) << c.result;
    if (colour) {
      // The mask drops the alpha byte that rgb() puts above the red, green and blue.
      EXPECT_EQ(colour->rgb() & 0xFFFFFF, *c.colour) << c.result;
    }
  }
}

TEST_F(MtrlResultGrid, TwoTubePlate)
{
  LoadExportPlate(cmNil_Antigen);
  TvStdResult std(Plate, StdCalc, FI18n.get());
  std.Initialize();
  TvMtrlResult grid(Plate, MaterialCalc, StdCalc, FI18n.get());
  ASSERT_TRUE(grid.Initailize());

  EXPECT_TRUE(grid.HasResult());
  EXPECT_EQ(grid.CriteriaMaterial(), cmNil_Antigen);
  EXPECT_EQ(grid.LabelText(), QStringLiteral("Tubes (Nil, Antigen)"));
  EXPECT_EQ(grid.MtrlCnt(), 44);
  EXPECT_EQ(Row(grid, 0), (QStringList{QStringLiteral("Subject ID"), QStringLiteral("Nil"), QStringLiteral("TB Ag"),
                                       QStringLiteral("TB Ag-Nil"), QStringLiteral("Result")}));
  // The subject's own name (a TAB and all) and its results.
  EXPECT_EQ(grid.Cells(0, 1), QStringLiteral("Pat\t01"));
  EXPECT_EQ(grid.Cells(4, 1), QStringLiteral("NEGATIVE"));
  // Subject 10's Nil well holds a text: no values; the TB Ag is converted from its OD alone.
  EXPECT_EQ(Row(grid, 10), (QStringList{QStringLiteral("ID 10"), QStringLiteral("N/S"), grid.ODToIUmL(Plate.MatValues(2, 3)),
                                        QStringLiteral("-"), QStringLiteral("Data Missing")}));
  // The last well was empty when pasted.
  EXPECT_EQ(grid.Cells(2, 44), QStringLiteral("N/S"));
  EXPECT_EQ(grid.Cells(4, 44), QStringLiteral("Data Missing"));
  EXPECT_EQ(grid.Cells(2, 6), QStringLiteral("> 10"));
  EXPECT_EQ(grid.Cells(4, 6), QStringLiteral("INDETERMINATE"));
  // Outside the grid.
  EXPECT_EQ(grid.Cells(5, 1), QString());
  // Row MtrlCnt() is the last subject, so one more is the first row outside; reading there gives
  // an empty text instead of failing.
  EXPECT_EQ(grid.Cells(0, grid.MtrlCnt() + 1), QString());

  // Each row coloured by its result, the ID column and the header left alone; as drawn too.
  const QColor plain = grid.palette().base().color();
  for (int r = 1; r <= grid.MtrlCnt(); ++r) {
    // The expected colour follows from the row's own Result text, so "Data Missing" rows expect
    // none and must be painted in the base colour. The fixed colours after the loop keep this from
    // merely comparing ResultColor with itself.
    const std::optional<QColor> expected = TvMtrlResult::ResultColor(grid.Cells(4, r));
    EXPECT_FALSE(grid.CellColor(0, r).has_value());
    for (int c = 1; c < 5; ++c) {
      EXPECT_EQ(grid.CellColor(c, r), expected) << c << "," << r;
      EXPECT_EQ(DrawnBackground(grid, c, r), expected.value_or(plain)) << c << "," << r;
    }
  }
  EXPECT_EQ(DrawnBackground(grid, 1, 2), QColor(0xFF, 0xB6, 0xC1)) << "POSITIVE";
  EXPECT_EQ(DrawnBackground(grid, 1, 1), QColor(0xF8, 0xF8, 0xFF)) << "NEGATIVE";
  EXPECT_EQ(DrawnBackground(grid, 1, 6), QColor(0xD3, 0xD3, 0xD3)) << "INDETERMINATE";
  EXPECT_NE(DrawnBackground(grid, 0, 2), QColor(0xFF, 0xB6, 0xC1)) << "the ID column keeps its own colour";
  EXPECT_EQ(grid.CellColor(1, 2), QColor(0xFF, 0xB6, 0xC1));
  EXPECT_FALSE(grid.CellColor(1, 10).has_value());
  EXPECT_FALSE(grid.CellColor(1, 0).has_value());
}

TEST_F(MtrlResultGrid, ThreeTubePlate)
{
  LoadExportPlate(cmNil_Antigen_Mitogen);
  TvStdResult std(Plate, StdCalc, FI18n.get());
  std.Initialize();
  TvMtrlResult grid(Plate, MaterialCalc, StdCalc, FI18n.get());
  ASSERT_TRUE(grid.Initailize());
  EXPECT_EQ(grid.LabelText(), QStringLiteral("Tubes (Nil, Antigen, Mitogen)"));
  EXPECT_EQ(grid.MtrlCnt(), 28);
  EXPECT_EQ(Row(grid, 0), (QStringList{QStringLiteral("Subject ID"), QStringLiteral("Nil"), QStringLiteral("TB Ag"),
                                       QStringLiteral("Mitogen"), QStringLiteral("TB Ag - Nil"),
                                       QStringLiteral("Mitogen - Nil"), QStringLiteral("Result")}));
  // Subject 3's TB Ag well holds a text.
  const QStringList row3 = Row(grid, 3);
  // One text among the three wells voids both differences, even Mitogen - Nil, which does not use
  // the TB Ag. The Nil and Mitogen cells still show their own conversions.
  EXPECT_EQ(row3.mid(1), (QStringList{grid.ODToIUmL(Plate.MatValues(0, 2)), QStringLiteral("N/S"),
                                      grid.ODToIUmL(Plate.MatValues(2, 2)), QStringLiteral("-"), QStringLiteral("-"),
                                      QStringLiteral("Data Missing")}));
  EXPECT_EQ(grid.Cells(7, 1), QString());
  EXPECT_EQ(grid.Cells(0, 29), QString());
}

// Hand placement may mix the kits: the first subject's kit counts, even when that subject is
// incomplete, and a subject of the other kit has no values.
TEST_F(MtrlResultGrid, TubeSetIsTheFirstSubjectsKitNotItsWellCount)
{
  // The standards are calculated before the samples are cleared and placed anew. The first subject
  // then has two wells of the three-tube kit; judged by its well count it would pass for a
  // two-tube subject. The second has both wells of its own kit, yet still reads "Data Missing"
  // because the grid follows the first subject's kit.
  LoadExportPlate(cmNil_Antigen);
  TvStdResult std(Plate, StdCalc, FI18n.get());
  std.Initialize();
  Plate.ClearSamples();
  Plate.AssignRandom({0, 0}, cmNil_Antigen_Mitogen);
  Plate.AssignRandom({1, 0}, cmNil_Antigen_Mitogen);
  Plate.AssignRandom({2, 0}, cmNil_Antigen);
  Plate.AssignRandom({3, 0}, cmNil_Antigen);
  ASSERT_EQ(Plate.CellCount(), 2);
  TvMtrlResult grid(Plate, MaterialCalc, StdCalc, FI18n.get());
  ASSERT_TRUE(grid.Initailize());

  EXPECT_EQ(grid.CriteriaMaterial(), cmNil_Antigen_Mitogen);
  EXPECT_EQ(grid.LabelText(), QStringLiteral("Tubes (Nil, Antigen, Mitogen)"));
  // Column 6 is Result only in the seven-column layout, so this also confirms the three-tube
  // columns.
  EXPECT_EQ(grid.Cells(6, 1), QStringLiteral("Data Missing"));
  EXPECT_EQ(grid.Cells(6, 2), QStringLiteral("Data Missing"));
}

TEST_F(MtrlResultGrid, WellTextsAsIUmL)
{
  // With the line given, IU/mL equals the OD.
  LoadExportPlate(cmNil_Antigen);
  TvMtrlResult grid(Plate, MaterialCalc, StdCalc, FI18n.get());
  // The line is fitted on logarithms, so slope 1 and intercept 0 map an OD onto itself: 0.041
  // becomes 0.041 IU/mL and is cut to 0.04. ODToIUmL below uses the line set by this call.
  ASSERT_TRUE(grid.Initailize(1.0, 0.0));
  EXPECT_EQ(grid.Cells(1, 1), QStringLiteral("0.04"));  // OD 0.041
  EXPECT_EQ(grid.Cells(1, 2), QStringLiteral("0.12"));  // OD 0.120
  EXPECT_EQ(grid.ODToIUmL(QStringLiteral("0.35")), QStringLiteral("0.35"));
  EXPECT_EQ(grid.ODToIUmL(QStringLiteral("N/S")), QStringLiteral("N/S"));
  // A decimal comma does not make a number here; the text is treated like any other non-number,
  // not read as 0 or 0.35.
  EXPECT_EQ(grid.ODToIUmL(QStringLiteral("0,35")), QStringLiteral("N/S"));
  EXPECT_EQ(grid.ODToIUmL(QStringLiteral("12")), QStringLiteral("> 10"));
  // No logarithm for an OD of zero or below.
  EXPECT_EQ(grid.ODToIUmL(QStringLiteral("0")), QStringLiteral("-"));
  EXPECT_EQ(grid.ODToIUmL(QStringLiteral("-0.2")), QStringLiteral("-"));
}

// A failed calculation after a good one leaves nothing of the earlier plate in view.
TEST_F(MtrlResultGrid, FailureAfterAGoodFillEmptiesTheGrid)
{
  // A calculation can fail in two ways: Initailize returns false, or it raises. Both must leave
  // the grid equally empty. Unlike a text in a well, which costs just that subject its result, an
  // OD of 0 fails the whole calculation.
  struct Case {
    const char* name;
    std::function<void(TRawdataContainer&)> spoil;
    bool raises;
  };
  const Case cases[] = {
      {"a subject OD of 0", [](TRawdataContainer& p) { p.SetMatValues(0, 2, QStringLiteral("0")); }, false},
      {"no subject on the plate", [](TRawdataContainer& p) { p.ClearSamples(); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The fixture's Plate is shared by both cases, so the wells spoiled by the former one are
    // cleared before loading again.
    Plate.Clear();
    LoadExportPlate(cmNil_Antigen);
    TvStdResult std(Plate, StdCalc, FI18n.get());
    std.Initialize();
    TvMtrlResult grid(Plate, MaterialCalc, StdCalc, FI18n.get());
    ASSERT_TRUE(grid.Initailize());
    // Without this check the emptiness test after the failure could pass on a grid that had never
    // been filled.
    ASSERT_FALSE(AllCellsEmpty(grid));

    c.spoil(Plate);
    if (c.raises) {
      const QString message = RaisedMessage<EAssertionFailed>([&] { grid.Initailize(); });
      EXPECT_TRUE(message.endsWith(QStringLiteral("Msg: Invalid parameter!!"))) << message.toStdString();
    } else {
      EXPECT_FALSE(grid.Initailize());
    }
    EXPECT_FALSE(grid.HasResult());
    EXPECT_TRUE(AllCellsEmpty(grid));
    EXPECT_EQ(grid.LabelText(), QString());
    // Row 2 is a POSITIVE row on this plate, so a leftover colour would show here, either in what
    // the grid reports or in the item's brush.
    EXPECT_FALSE(grid.CellColor(1, 2).has_value());
    EXPECT_EQ(DrawnBackground(grid, 1, 2), grid.palette().base().color()) << "no colour of the former result";
  }
}

TEST_F(MtrlResultGrid, ClearEmptiesEveryTextButKeepsTheCounts)
{
  LoadExportPlate(cmNil_Antigen);
  TvStdResult std(Plate, StdCalc, FI18n.get());
  std.Initialize();
  TvMtrlResult grid(Plate, MaterialCalc, StdCalc, FI18n.get());
  ASSERT_TRUE(grid.Initailize());
  grid.Clear();
  EXPECT_TRUE(AllCellsEmpty(grid));
  // The kept counts also give the emptiness check above its worth: with MtrlCnt() at 0 it would
  // have looked at the header row alone.
  EXPECT_EQ(grid.MtrlCnt(), 44);
  EXPECT_EQ(grid.ColCount(), 5);
  EXPECT_FALSE(grid.CellColor(1, 2).has_value());
}
