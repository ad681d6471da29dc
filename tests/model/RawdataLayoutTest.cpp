/*
 * Checks the default plate layout of the two-tube and three-tube kits, first through the functions
 * that classify a single well and then through AssignDefault on pasted plates. Pasted values
 * encode their position, so the value arrays show which wells a section holds and in what order,
 * while golden tables fix the labels. Later tests assign again over existing layouts, make the
 * assignment fail, and look at the plate from inside OnChange. The failure tests expect a
 * consistent plate, a free lock and no change notification.
 */
#include "RawdataPlateCheck.h"

#include "CodeSiteLogger.h"
#include "m.rawdata.layout.h"
#include "LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>

using PlateCheck::IsConsistent;

namespace {

// Well labels of a full plate, rows A to H, columns 1 to 12.
const char* const TwoTubeLabels[PlateRows] = {
    "1N 5N 9N 13N 17N S0 S0 25N 29N 33N 37N 41N", "1A 5A 9A 13A 17A S1 S1 25A 29A 33A 37A 41A",
    "2N 6N 10N 14N 18N S2 S2 26N 30N 34N 38N 42N", "2A 6A 10A 14A 18A S3 S3 26A 30A 34A 38A 42A",
    "3N 7N 11N 15N 19N 21N 23N 27N 31N 35N 39N 43N", "3A 7A 11A 15A 19A 21A 23A 27A 31A 35A 39A 43A",
    "4N 8N 12N 16N 20N 22N 24N 28N 32N 36N 40N 44N", "4A 8A 12A 16A 20A 22A 24A 28A 32A 36A 40A 44A",
};

// Here a subject takes three neighbouring wells of one row, whereas a two-tube subject takes two
// wells one above the other. The standards fill rows A to D of columns 4 to 6, and subjects 9 to
// 12 continue below them in rows E to H.
const char* const ThreeTubeLabels[PlateRows] = {
    "1N 1A 1M S0 S0 S0 13N 13A 13M 21N 21A 21M", "2N 2A 2M S1 S1 S1 14N 14A 14M 22N 22A 22M",
    "3N 3A 3M S2 S2 S2 15N 15A 15M 23N 23A 23M", "4N 4A 4M S3 S3 S3 16N 16A 16M 24N 24A 24M",
    "5N 5A 5M 9N 9A 9M 17N 17A 17M 25N 25A 25M", "6N 6A 6M 10N 10A 10M 18N 18A 18M 26N 26A 26M",
    "7N 7A 7M 11N 11A 11M 19N 19A 19M 27N 27A 27M", "8N 8A 8M 12N 12A 12M 20N 20A 20M 28N 28A 28M",
};

const char* const* GoldenLabels(TCriteriaMaterial AKit) { return AKit == cmNil_Antigen ? TwoTubeLabels : ThreeTubeLabels; }

// The plate's labels as the golden tables write them, the first ACols columns of each row.
QStringList LabelRows(const TRawdataContainer& APlate, int ACols)
{
  QStringList rows;
  for (int r = 0; r < PlateRows; ++r) {
    QStringList labels;
    for (int c = 0; c < ACols; ++c)
      labels.append(APlate.MatMaterials(c, r));
    rows.append(labels.join(QLatin1Char(' ')));
  }
  return rows;
}

// Narrow plates use the same tables cut on the right, because a well's label does not depend on
// how many columns were pasted.
QStringList GoldenRows(TCriteriaMaterial AKit, int ACols)
{
  QStringList rows;
  for (int r = 0; r < PlateRows; ++r)
    rows.append(QString::fromLatin1(GoldenLabels(AKit)[r]).split(QLatin1Char(' ')).mid(0, ACols).join(QLatin1Char(' ')));
  return rows;
}

// The pasted value at (c, r) of PlateLines.
double PlateValue(int c, int r) { return r * 100 + c; }

// The order of the points matters, since the result is compared element by element: {{5, 4}, {5,
// 5}} gives 405, 505.
std::vector<double> Values(std::initializer_list<TMatPoint> APoints)
{
  std::vector<double> values;
  for (const TMatPoint& pt : APoints)
    values.push_back(PlateValue(pt.c, pt.r));
  return values;
}

// A plate whose seed rows can be changed behind the model's back.
class TRaggedPlate : public TTestPlate {
public:
  void SetSeedRow(int r, const QString& ARow) { TRawdataContainerAccess::SetSeedRow(*this, r, ARow); }
};

// A subject counts even if the plate cuts off some of its tubes. Three tubes on 5 columns give 8
// whole subjects plus 4 that have only N and A wells, 12 in all, and the standard columns 4 and 5
// give 2 sets.
struct LayoutCase {
  TCriteriaMaterial Kit;
  int Cols;
  int Subjects;
  int Stds;
  int StdWells;   // wells of every standard replicate set
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// LayoutCase to be used in failure messages.
void PrintTo(const LayoutCase& ACase, std::ostream* AOut)
{
  *AOut << (ACase.Kit == cmNil_Antigen ? "two tubes, " : "three tubes, ") << ACase.Cols << " columns";
}

class DefaultLayout : public ::testing::TestWithParam<LayoutCase> {};

} // namespace

TEST(DefaultLayoutPattern, KitsAndStandardWells)
{
  int twoTubeStds = 0;
  int threeTubeStds = 0;
  for (int c = 0; c < PlateCols; ++c)
    for (int r = 0; r < PlateRows; ++r) {
      twoTubeStds += IsStandardWell(cmNil_Antigen, c, r) ? 1 : 0;
      threeTubeStds += IsStandardWell(cmNil_Antigen_Mitogen, c, r) ? 1 : 0;
      for (TCriteriaMaterial kit : {cmNil_Antigen, cmNil_Antigen_Mitogen}) {
        const bool standard = IsStandardWell(kit, c, r);
        EXPECT_EQ(BlockTypeAt(kit, c, r), standard ? btStandard : btMaterial);
        EXPECT_EQ(CriteriaAt(kit, c, r), standard ? cmStandard : kit);
      }
    }
  // Four levels in two replicate columns make 8 wells; in three columns they make 12.
  EXPECT_EQ(twoTubeStds, 8);
  EXPECT_EQ(threeTubeStds, 12);
  // Indices are zero-based: (6, 3) is D7, the last two-tube standard, and (6, 4) is the subject
  // well below it. For three tubes (3, 0) is the first standard and (6, 0) lies just right of the
  // last one.
  EXPECT_TRUE(IsStandardWell(cmNil_Antigen, 6, 3));
  EXPECT_FALSE(IsStandardWell(cmNil_Antigen, 6, 4));
  EXPECT_TRUE(IsStandardWell(cmNil_Antigen_Mitogen, 3, 0));
  EXPECT_FALSE(IsStandardWell(cmNil_Antigen_Mitogen, 6, 0));
  // The expected index is the offset from the first standard column: 6 - 5 = 1 and 5 - 3 = 2.
  EXPECT_EQ(SectionIndexAt(cmNil_Antigen, 6, 2), 1);
  EXPECT_EQ(SectionIndexAt(cmNil_Antigen_Mitogen, 5, 3), 2);
}

TEST(DefaultLayoutPattern, OtherCriteriaAreAnAssertion)
{
  // cmStandard is a valid criteria for a well but not a kit, so it has to be refused in the same
  // way as cmNone.
  for (TCriteriaMaterial criteria : {cmStandard, cmNone}) {
    const QString expected = QStringLiteral("Msg: Exception occured when process the ") + CriteriaName(criteria);
    EXPECT_TRUE(RaisedMessage([&] { IsStandardWell(criteria, 0, 0); }).endsWith(expected));
    EXPECT_TRUE(RaisedMessage([&] { BlockTypeAt(criteria, 0, 0); }).endsWith(expected));
    EXPECT_TRUE(RaisedMessage([&] { CriteriaAt(criteria, 0, 0); }).endsWith(expected));
    EXPECT_TRUE(RaisedMessage([&] { SectionIndexAt(criteria, 0, 0); }).endsWith(expected));
  }
  EXPECT_THROW(SectionIndexAt(cmStandard, 5, 0), EAssertionFailed);
}

TEST_P(DefaultLayout, LabelsCountsAndSections)
{
  const LayoutCase& tc = GetParam();
  TTestPlate plate;
  plate.Paste(PlateLines(tc.Cols), tc.Cols);
  // Attached after Paste, so only notifications from AssignDefault are counted.
  TCallbackCounter counter(plate);
  plate.AssignDefault(tc.Kit);

  EXPECT_EQ(counter.Changes, 1);
  EXPECT_EQ(LabelRows(plate, tc.Cols), GoldenRows(tc.Kit, tc.Cols));
  // The first column past the pasted data has a blank label; with 12 columns this index is already
  // off the plate.
  EXPECT_EQ(plate.MatMaterials(tc.Cols, 0), QStringLiteral(" "));
  EXPECT_TRUE(IsConsistent(plate));
  // RawData holds the wells that belong to no section, so a complete layout leaves it empty.
  EXPECT_EQ(plate.RawData().Count(), 0);
  EXPECT_EQ(plate.CellCount(), tc.Subjects);
  EXPECT_EQ(plate.StdCount(), tc.Stds);
  EXPECT_EQ(plate.Properties().DataCols(), tc.Cols + 1);
  EXPECT_EQ(plate.Properties().DataRows(), 9);

  // Standards: FixedID 0, IDs "1", "2", "3", the levels from row A down in one column.
  const TSectionValues stds = plate.StdArray();
  // A fatal check, because the loop below indexes stds; the two-tube plate with 4 columns has no
  // sets and skips the loop.
  ASSERT_EQ(static_cast<int>(stds.size()), tc.Stds);
  const int firstStdCol = tc.Kit == cmNil_Antigen ? 5 : 3;
  for (int k = 0; k < tc.Stds; ++k) {
    const TSectionCell section = plate.Stds().SectionCells(k);
    EXPECT_EQ(section.FixedID, 0);
    EXPECT_EQ(section.ID, QString::number(k + 1));
    EXPECT_EQ(section.CriteriaMaterial, cmStandard);
    std::vector<double> expected;
    for (int r = 0; r < tc.StdWells; ++r)
      expected.push_back(PlateValue(firstStdCol + k, r));
    // For two tubes, set 1 lies in column index 6 and must hold 6, 106, 206, 306.
    EXPECT_EQ(stds[k], expected) << "set " << k;
  }

  // Subjects: numbered from 1 by key, each holding as many tubes as its kit where the plate is wide
  // enough, its ID "ID " with its number registered at its first well.
  const TSectionValues mtrls = plate.MtrlArray();
  ASSERT_EQ(static_cast<int>(mtrls.size()), tc.Subjects);
  EXPECT_EQ(static_cast<int>(plate.MatIDArray().size()), tc.Subjects);
  for (int k = 0; k < tc.Subjects; ++k) {
    const TSectionCell section = plate.Mtrls().SectionCells(k);
    EXPECT_EQ(section.FixedID, k + 1);
    EXPECT_EQ(section.ID, QStringLiteral("ID %1").arg(k + 1));
    EXPECT_EQ(section.CriteriaMaterial, tc.Kit);
    const TCellPoint first = section.FPoints.front();
    EXPECT_EQ(plate.MatIDs(first.Col, first.Row), section.ID);
    // A subject cut off by the plate edge must have fewer values, not padding for the missing
    // tubes.
    EXPECT_EQ(mtrls[k].size(), section.FPoints.size());
  }
}

// On a full plate the subjects share what the standards leave: (96 - 8) / 2 = 44 for two tubes and
// (96 - 12) / 3 = 28 for three. Ten columns lose two columns of four subjects each, 44 - 8 = 36.
INSTANTIATE_TEST_SUITE_P(
    Plates, DefaultLayout,
    ::testing::Values(LayoutCase{cmNil_Antigen, 12, 44, 2, 4}, LayoutCase{cmNil_Antigen_Mitogen, 12, 28, 3, 4},
                      LayoutCase{cmNil_Antigen, 10, 36, 2, 4}, LayoutCase{cmNil_Antigen_Mitogen, 4, 12, 1, 4},
                      LayoutCase{cmNil_Antigen, 4, 16, 0, 0}, LayoutCase{cmNil_Antigen_Mitogen, 5, 12, 2, 4}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) {
      // GoogleTest needs unique names made of letters, digits and underscores, so a new case with
      // the same kit and width as an existing one would clash.
      return std::string(info.param.Kit == cmNil_Antigen ? "TwoTube" : "ThreeTube") + std::to_string(info.param.Cols) + "Cols";
    });

TEST(DefaultLayoutWells, SubjectsHoldTheirTubesInOrder)
{
  TTestPlate two;
  two.Paste(PlateLines(12), 12);
  two.AssignDefault(cmNil_Antigen);
  const TSectionValues mtrls = two.MtrlArray();
  // Array index k holds subject k + 1, here the values 0 and 100 from A1 and B1.
  EXPECT_EQ(mtrls[0], Values({{0, 0}, {0, 1}}));
  EXPECT_EQ(mtrls[20], Values({{5, 4}, {5, 5}}));   // subject 21: E6/F6
  EXPECT_EQ(mtrls[22], Values({{6, 4}, {6, 5}}));   // subject 23: E7/F7
  EXPECT_EQ(mtrls[23], Values({{6, 6}, {6, 7}}));   // subject 24: G7/H7
  EXPECT_EQ(mtrls[43], Values({{11, 6}, {11, 7}})); // subject 44: G12/H12

  TTestPlate three;
  three.Paste(PlateLines(12), 12);
  three.AssignDefault(cmNil_Antigen_Mitogen);
  const TSectionValues mtrls3 = three.MtrlArray();
  EXPECT_EQ(mtrls3[8], Values({{3, 4}, {4, 4}, {5, 4}}));  // subject 9: E4/E5/E6
  EXPECT_EQ(mtrls3[12], Values({{6, 0}, {7, 0}, {8, 0}})); // subject 13: A7/A8/A9

  // A narrow three-tube plate: column 4 rows E to H hold the Nil tube of subjects 9 to 12 only.
  TTestPlate narrow;
  narrow.Paste(PlateLines(4), 4);
  narrow.AssignDefault(cmNil_Antigen_Mitogen);
  const TSectionValues narrowMtrls = narrow.MtrlArray();
  for (int k = 8; k < 12; ++k)
    EXPECT_EQ(narrowMtrls[k], Values({{3, k - 4}})) << "subject " << k + 1;
  EXPECT_EQ(narrow.MatMaterials(3, 4), QStringLiteral("9N"));
  // The colour index is the subject number less one, 9 - 1 = 8.
  EXPECT_EQ(narrow.MatColors(3, 4), TRawdataContainer::Mtrl3MatColors[8]);
}

TEST(DefaultLayoutWells, AgainKeepsTheLayoutAndTypedValues)
{
  TTestPlate plate;
  plate.Paste(PlateLines(12), 12);
  plate.AssignDefault(cmNil_Antigen);
  const TTestPlate::TPlateState first = plate.State();
  // Assigning the same kit again must be idempotent, so the whole saved state is compared and not
  // just the labels.
  plate.AssignDefault(cmNil_Antigen);
  EXPECT_EQ(plate.State(), first);

  // The first well is the second tube of subject 1; the second, at column index 5 and row index 2,
  // is level S2 of the first standard set.
  plate.SetMatValues(0, 1, QStringLiteral("0.75"));
  plate.SetMatValues(5, 2, QStringLiteral("N/S"));
  plate.AssignDefault(cmNil_Antigen);
  EXPECT_EQ(plate.MatValues(0, 1), QStringLiteral("0.75"));
  // Only the typed well changes: 0 is still the pasted value of A1, while 0.75 replaces 100.
  EXPECT_EQ(plate.MtrlArray()[0], (std::vector<double>{0, 0.75}));
  // The text N/S reads back as NaN, which never compares equal to itself, so isnan is needed here.
  EXPECT_TRUE(std::isnan(plate.StdArray()[0][2]));

  // Another kit replaces the whole layout; names given by hand go back to "ID " and the number.
  plate.SetMatIDs(0, 0, QStringLiteral("Smith"));
  plate.AssignDefault(cmNil_Antigen_Mitogen);
  EXPECT_EQ(LabelRows(plate, 12), GoldenRows(cmNil_Antigen_Mitogen, 12));
  EXPECT_EQ(plate.IDs(0), QStringLiteral("ID 1"));
  // Typed values belong to the wells and outlive a change of kit, unlike the names.
  EXPECT_EQ(plate.MatValues(0, 1), QStringLiteral("0.75"));
  EXPECT_TRUE(IsConsistent(plate));
  plate.AssignDefault(cmNil_Antigen);
  EXPECT_EQ(LabelRows(plate, 12), GoldenRows(cmNil_Antigen, 12));
}

TEST(DefaultLayoutWells, AfterClearingSubjectsOrStandards)
{
  TTestPlate plate;
  plate.Paste(PlateLines(12), 12);
  plate.AssignDefault(cmNil_Antigen_Mitogen);
  // Only the subjects go, so the next assignment meets standards that are still in place and must
  // neither duplicate them nor continue the old numbering.
  plate.ClearSamples();
  plate.AssignDefault(cmNil_Antigen_Mitogen);
  EXPECT_EQ(plate.CellCount(), 28);
  EXPECT_EQ(plate.StdCount(), 3);
  EXPECT_EQ(LabelRows(plate, 12), GoldenRows(cmNil_Antigen_Mitogen, 12));
  EXPECT_TRUE(IsConsistent(plate));

  // With both kinds cleared, a different kit has to build its layout from wells that are all
  // unassigned.
  plate.ClearStds();
  plate.ClearSamples();
  plate.AssignDefault(cmNil_Antigen);
  EXPECT_EQ(LabelRows(plate, 12), GoldenRows(cmNil_Antigen, 12));
  EXPECT_TRUE(IsConsistent(plate));
}

TEST(DefaultLayoutFailure, BadCriteriaLeavesEveryWellUnassigned)
{
  for (TCriteriaMaterial criteria : {cmStandard, cmNone}) {
    TTestPlate plate;
    plate.Paste(PlateLines(12), 12);
    // A valid layout comes first, so the checks below show that the failed call dissolves existing
    // sections instead of restoring them.
    plate.AssignDefault(cmNil_Antigen);
    plate.SetMatValues(2, 3, QStringLiteral("1.5"));
    // The counter and the log capture start after the set-up, so they see the failing call alone.
    TCallbackCounter counter(plate);
    TLogCapture capture;

    const QString message = RaisedMessage([&] { plate.AssignDefault(criteria); });
    EXPECT_TRUE(message.endsWith(QStringLiteral("Msg: Exception occured when process the ") + CriteriaName(criteria)))
        << message.toStdString();
    EXPECT_EQ(capture.Count(TLogKind::Error), 1);
    EXPECT_EQ(counter.Changes, 0);
    EXPECT_TRUE(LockIsFree(plate.Lock()));
    EXPECT_TRUE(IsConsistent(plate));
    // All 12 * 8 = 96 wells are back among the unassigned ones, and the typed value below
    // survives.
    EXPECT_EQ(plate.RawData().Count(), 96);
    EXPECT_EQ(plate.CellCount(), 0);
    EXPECT_EQ(plate.StdCount(), 0);
    EXPECT_EQ(plate.MatValues(2, 3), QStringLiteral("1.5"));
    EXPECT_EQ(plate.MatCursors(2, 3), crHandPoint);
  }
}

TEST(DefaultLayoutFailure, WithoutDataThePlateStaysEmpty)
{
  TTestPlate plate;
  TCallbackCounter counter(plate);
  // Compared in full, since this error has no text before it, unlike the assertion messages that
  // are matched by their ending.
  EXPECT_EQ(RaisedMessage([&] { plate.AssignDefault(cmNil_Antigen); }), QStringLiteral("List index out of bounds (0)"));
  EXPECT_EQ(counter.Changes, 0);
  EXPECT_FALSE(plate.HasData());
  EXPECT_FALSE(plate.HasProperties());
  EXPECT_EQ(plate.RawData().Count(), 0);
  EXPECT_TRUE(LockIsFree(plate.Lock()));
}

TEST(DefaultLayoutFailure, ShortRowLeavesThePlateConsistent)
{
  TRaggedPlate plate;
  plate.Paste(PlateLines(12), 12);
  plate.AssignDefault(cmNil_Antigen);
  // Row index 4 is plate row E. Dropping its last cell leaves a seed row one column shorter than
  // the others, so the layout fails partway through the plate.
  QStringList row = TRawDataSeed::SplitRow(plate.Seed().Strings(4));
  row.removeLast();
  plate.SetSeedRow(4, TRawDataSeed::JoinRow(row));
  TCallbackCounter counter(plate);

  EXPECT_EQ(RaisedMessage([&] { plate.AssignDefault(cmNil_Antigen); }), QStringLiteral("Item not found"));
  EXPECT_EQ(counter.Changes, 0);
  EXPECT_TRUE(LockIsFree(plate.Lock()));
  EXPECT_TRUE(IsConsistent(plate));
  // One well fewer than the full 96, because the removed cell no longer has a value to list.
  EXPECT_EQ(plate.RawData().Count(), 95);
  // Counts can't be negative, so a sum of 0 means that neither subjects nor standards remain.
  EXPECT_EQ(plate.CellCount() + plate.StdCount(), 0);
}

TEST(DefaultLayoutCallbacks, OnChangeFiresOnceAfterTheLockIsReleased)
{
  TTestPlate plate;
  plate.Paste(PlateLines(12), 12);
  std::vector<bool> free;
  std::vector<int> cells;
  // Set after Paste, so its notification is not recorded. The callback reads the plate itself,
  // which handlers may do only because the lock has been released by then.
  plate.OnChange = [&] {
    free.push_back(LockIsFree(plate.Lock()));
    cells.push_back(plate.CellCount());
  };
  plate.AssignDefault(cmNil_Antigen_Mitogen);
  // A single true covers both rules: one call, and a free lock during it. The 28 below shows that
  // the new layout was already complete when the callback ran.
  EXPECT_EQ(free, std::vector<bool>{true});
  EXPECT_EQ(cells, std::vector<int>{28});
}
