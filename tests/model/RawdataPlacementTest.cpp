/*
 * Checks how unassigned wells of a pasted plate are turned into standards and subjects, from the
 * search for one free well up to filling a whole plate click by click. FindEmptyPoint is tested
 * alone on a bare container; AssignManual builds a group by repeating that search, while
 * AssignRandom takes the clicked well alone and may continue the last group. The tests compare
 * labels, values and log lines, and IsConsistent checks the plate's invariant after placements.
 * Where a placement changes nothing or raises, a State copy taken beforehand must equal the state
 * afterwards.
 */
#include "RawdataPlateCheck.h"

#include "CodeSiteLogger.h"
#include "m.rawdata.formater.h"
#include "LogCapture.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>

using PlateCheck::IsConsistent;

namespace {

// Lists the wells in reading order, row by row from (0, 0). FreeOnly pairs neighbours in this
// order, and scan cases with the whole plate free get their container keys from it.
std::vector<TMatPoint> AllWells()
{
  std::vector<TMatPoint> wells;
  for (int r = 0; r < PlateRows; ++r)
    for (int c = 0; c < PlateCols; ++c)
      wells.push_back({c, r});
  return wells;
}

QString KindName(TLogKind AKind)
{
  switch (AKind) {
  case TLogKind::Message:
    return QStringLiteral("msg");
  case TLogKind::Error:
    return QStringLiteral("error");
  case TLogKind::EnterMethod:
    return QStringLiteral("enter");
  case TLogKind::ExitMethod:
    return QStringLiteral("exit");
  }
  return QString();
}

QStringList LogLines(const TLogCapture& ACapture)
{
  QStringList lines;
  for (const TLogEntry& entry : ACapture.Entries())
    lines.append(KindName(entry.Kind) + QStringLiteral(": ") + entry.Text);
  return lines;
}

std::vector<TMatPoint> Positions(const TSectionCell& ASection)
{
  std::vector<TMatPoint> points;
  for (const TCellPoint& well : ASection.FPoints)
    points.push_back(well.MatPoint());
  return points;
}

// A pasted 12-column plate that can be narrowed down to a few unassigned wells and given a section
// under any key.
class TPlacementPlate : public TTestPlate {
public:
  TPlacementPlate() { Paste(PlateLines(12), 12); }

  // Every well but AFree goes into two-tube subjects, two wells each.
  void FreeOnly(const std::set<TMatPoint>& AFree)
  {
    std::vector<TMatPoint> taken;
    for (const TMatPoint& pt : AllWells())
      if (!AFree.count(pt))
        taken.push_back(pt);
    // The end of the last slice is capped, so an odd number of wells leaves a one-well subject:
    // with one well free, 95 are taken, giving 47 pairs and a single.
    for (std::size_t i = 0; i < taken.size(); i += 2)
      PlaceSection(cmNil_Antigen, {taken.begin() + static_cast<std::ptrdiff_t>(i),
                                   taken.begin() + static_cast<std::ptrdiff_t>(std::min(i + 2, taken.size()))});
  }

  // A one-well subject under AKey, whatever the keys before it.
  void PlaceSubjectAt(int AKey, const TMatPoint& APt)
  {
    // A failed ASSERT here leaves this method only; the calling test runs on.
    ASSERT_TRUE(TRawdataContainerAccess::MoveWell(*this, APt, cmNil_Antigen, AKey, true));
  }
};

// ---- FindEmptyPoint ----

struct ScanCase {
  const char* Name;
  TMaterialDirection Dir;
  TMatPoint Start;
  std::vector<TMatPoint> Free;
  // The well the search must return, or nullopt if it must find none, even where unassigned wells
  // exist.
  std::optional<TMatPoint> Expected;
};

// Has to stand above ScanCases: objects at namespace scope in one file are initialised in the
// order of their definitions, and the table copies this vector.
const std::vector<TMatPoint> All = AllWells();

// A vertical search takes the start column from the start row down, then later columns from row 0.
// It then wraps to columns 0 up to the start column, but looks no lower than the start row: from
// (5, 5) it finds (2, 3) and misses (2, 6). A horizontal search swaps the roles of rows and
// columns, so from (0, 4) its wrap cannot reach (3, 2). Random tries the start alone.
const ScanCase ScanCases[] = {
    {"VerticalStartIsFree", mdVeritical, {3, 2}, All, TMatPoint{3, 2}},
    {"VerticalPastLastRowGoesToNextColumn", mdVeritical, {4, 8}, All, TMatPoint{5, 0}},
    {"VerticalRestOfStartColumnFirst", mdVeritical, {4, 2}, {{5, 0}, {4, 6}}, TMatPoint{4, 6}},
    {"VerticalLaterColumn", mdVeritical, {5, 4}, {{2, 6}, {9, 1}}, TMatPoint{9, 1}},
    {"VerticalWrapMissesRowsBelowStart", mdVeritical, {5, 5}, {{2, 6}}, std::nullopt},
    {"VerticalWrapFindsAboveStartRow", mdVeritical, {5, 5}, {{2, 6}, {2, 3}}, TMatPoint{2, 3}},
    {"VerticalWrapIncludesStartColumn", mdVeritical, {5, 5}, {{5, 1}}, TMatPoint{5, 1}},
    {"VerticalWrapIsColumnByColumn", mdVeritical, {6, 7}, {{1, 0}, {0, 5}}, TMatPoint{0, 5}},
    {"VerticalStartBeyondLastColumn", mdVeritical, {12, 1}, {{11, 1}}, TMatPoint{11, 1}},
    {"VerticalStartBeyondLastColumnMissesLowerRows", mdVeritical, {12, 1}, {{0, 2}}, std::nullopt},
    {"HorizontalStartIsFree", mdHorizontal, {11, 2}, All, TMatPoint{11, 2}},
    {"HorizontalPastLastColumnGoesToNextRow", mdHorizontal, {12, 2}, All, TMatPoint{0, 3}},
    {"HorizontalLaterRow", mdHorizontal, {6, 2}, {{0, 6}, {1, 5}}, TMatPoint{1, 5}},
    {"HorizontalWrapMissesColumnsRightOfStart", mdHorizontal, {5, 4}, {{8, 2}}, std::nullopt},
    {"HorizontalWrapFromFirstColumnFindsNothing", mdHorizontal, {0, 4}, {{3, 2}}, std::nullopt},
    {"HorizontalWrapFindsLeftOfStart", mdHorizontal, {5, 4}, {{8, 2}, {2, 3}}, TMatPoint{2, 3}},
    {"HorizontalWrapIncludesStartRow", mdHorizontal, {5, 4}, {{1, 4}}, TMatPoint{1, 4}},
    {"HorizontalWrapIsRowByRow", mdHorizontal, {7, 7}, {{0, 3}, {5, 0}}, TMatPoint{5, 0}},
    {"HorizontalStartBeyondLastRow", mdHorizontal, {3, 8}, {{1, 7}}, TMatPoint{1, 7}},
    {"HorizontalStartBeyondLastRowFromFirstColumn", mdHorizontal, {0, 8}, {{3, 2}}, std::nullopt},
    {"RandomTriesTheStart", mdRandom, {4, 4}, {{4, 4}}, TMatPoint{4, 4}},
    {"RandomDoesNotScan", mdRandom, {4, 4}, {{4, 5}, {5, 4}, {3, 4}}, std::nullopt},
    {"RandomOffThePlate", mdRandom, {12, 0}, All, std::nullopt},
    {"NothingUnassigned", mdVeritical, {0, 0}, {}, std::nullopt},
};

// GoogleTest finds this by argument-dependent lookup and prints the case name instead of raw
// bytes, so it has to stay in the namespace of ScanCase.
void PrintTo(const ScanCase& ACase, std::ostream* AOut) { *AOut << ACase.Name; }

class FindEmptyPoint : public ::testing::TestWithParam<ScanCase> {};

} // namespace

TEST_P(FindEmptyPoint, ScanOrder)
{
  const ScanCase& tc = GetParam();
  TRawDataCellContainer raw;
  int key = 0;
  for (const TMatPoint& pt : tc.Free) {
    raw.AddSectionCell(key, TSectionCell::CreateEmpty(key, pt.c, pt.r, QStringLiteral("v%1").arg(key)));
    ++key;
  }
  const TRawDataCellContainer before = raw;

  TMatPoint pt = tc.Start;
  TSectionCell found;
  const bool ok = raw.FindEmptyPoint(tc.Dir, pt, found);

  // Fatal, since the code below dereferences tc.Expected once ok is true.
  ASSERT_EQ(ok, tc.Expected.has_value());
  if (!ok) {
    // A failed search must leave both the position and the container alone.
    EXPECT_EQ(pt, tc.Start);
    EXPECT_EQ(raw, before);
    return;
  }
  // pt is both the start and the result. The value is compared with the copy, because the found
  // well has left raw by now.
  EXPECT_EQ(pt, *tc.Expected);
  ASSERT_EQ(found.GetPointLen(), 1);
  EXPECT_EQ(found.LastPoint().MatPoint(), *tc.Expected);
  EXPECT_EQ(found.LastPoint().Value, before.MatValues(pt.c, pt.r));
  EXPECT_EQ(raw.Count(), before.Count() - 1);
  EXPECT_FALSE(raw.HasMatPoint(pt.c, pt.r));
  EXPECT_FALSE(raw.HasMatMaterialText(pt.c, pt.r));
}

// Test names may hold only letters, digits and underscores and must differ, so a new case needs a
// unique Name of that form.
INSTANTIATE_TEST_SUITE_P(Directions, FindEmptyPoint, ::testing::ValuesIn(ScanCases),
                         [](const ::testing::TestParamInfo<ScanCase>& info) { return std::string(info.param.Name); });

TEST(FindEmptyPointLog, HorizontalScansLogEveryPositionTried)
{
  TRawDataCellContainer raw;
  // With (0, 0) the one unassigned well, the scan tries the two positions left in row 7 and then
  // wraps to the first row.
  raw.AddSectionCell(0, TSectionCell::CreateEmpty(0, 0, 0, QStringLiteral("1")));
  TLogCapture capture;
  TMatPoint pt{10, 7};
  TSectionCell found;
  ASSERT_TRUE(raw.FindEmptyPoint(mdHorizontal, pt, found));
  EXPECT_EQ(LogLines(capture), (QStringList{"enter: FindEmptyPoint", "msg: iteration: 10, 7", "msg: iteration: 11, 7",
                                            "msg: iteration: 0, 0", "msg: MatPoint: 0, 0", "exit: FindEmptyPoint = true"}));

  // The first search took the last unassigned well, so this one fails. The vertical direction logs
  // no iteration lines, and the position stays 3, 5.
  capture.Clear();
  pt = {3, 5};
  EXPECT_FALSE(raw.FindEmptyPoint(mdVeritical, pt, found));
  EXPECT_EQ(LogLines(capture), (QStringList{"enter: FindEmptyPoint", "msg: MatPoint: 3, 5", "exit: FindEmptyPoint = false"}));
}

// ---- AssignManual ----

TEST(AssignManual, VerticalStandardsFormOneSection)
{
  TPlacementPlate plate;
  TCallbackCounter counter(plate);
  EXPECT_EQ(plate.AssignManual(3, 2, cmStandard, mdVeritical), 4);
  EXPECT_EQ(counter.Changes, 1);
  ASSERT_EQ(plate.StdCount(), 1);
  const TSectionCell set = plate.Stds().SectionCells(0);
  EXPECT_EQ(Positions(set), (std::vector<TMatPoint>{{3, 2}, {3, 3}, {3, 4}, {3, 5}}));
  EXPECT_EQ(set.ID, QStringLiteral("1"));
  EXPECT_EQ(set.FixedID, 0);
  for (int r = 2; r <= 5; ++r) {
    EXPECT_EQ(plate.MatMaterials(3, r), QStringLiteral("S%1").arg(r - 2));
    EXPECT_EQ(plate.MatCursors(3, r), crNo);
  }
  // The expected numbers are row * 100 + column, counted from zero, so (3, 2) reads 203 and (3, 5)
  // reads 503.
  EXPECT_EQ(plate.StdArray(), (TSectionValues{{203, 303, 403, 503}}));
  EXPECT_TRUE(IsConsistent(plate));
}

struct ManualCase {
  const char* Name;
  TMatPoint Click;
  TCriteriaMaterial Kind;
  TMaterialDirection Dir;
  std::vector<TMatPoint> Wells;
};

void PrintTo(const ManualCase& ACase, std::ostream* AOut) { *AOut << ACase.Name; }

class AssignManualGroup : public ::testing::TestWithParam<ManualCase> {};

TEST_P(AssignManualGroup, WellsFollowTheScan)
{
  const ManualCase& tc = GetParam();
  TPlacementPlate plate;
  // The result counts the wells placed, not the wells the kind asks for: the random direction
  // gives 1 for a two-tube subject.
  EXPECT_EQ(plate.AssignManual(tc.Click.c, tc.Click.r, tc.Kind, tc.Dir), static_cast<int>(tc.Wells.size()));
  ASSERT_EQ(plate.CellCount(), 1);
  const TSectionCell subject = plate.Mtrls().SectionCells(0);
  EXPECT_EQ(Positions(subject), tc.Wells);
  EXPECT_EQ(subject.CriteriaMaterial, tc.Kind);
  const char* letters[] = {"N", "A", "M"};
  for (std::size_t i = 0; i < tc.Wells.size(); ++i)
    EXPECT_EQ(plate.MatMaterials(tc.Wells[i].c, tc.Wells[i].r), QStringLiteral("1") + letters[i]);
  EXPECT_TRUE(IsConsistent(plate));
}

// The second well is searched from one step past the click: from (4, 8) the vertical scan goes on
// at (5, 0), and from (12, 2) the horizontal one at (0, 3).
INSTANTIATE_TEST_SUITE_P(
    Examples, AssignManualGroup,
    ::testing::Values(ManualCase{"VerticalTwoTubeWrapsToNextColumn", {4, 7}, cmNil_Antigen, mdVeritical, {{4, 7}, {5, 0}}},
                      ManualCase{"HorizontalThreeTubeWrapsToNextRow", {11, 2}, cmNil_Antigen_Mitogen, mdHorizontal,
                                 {{11, 2}, {0, 3}, {1, 3}}},
                      ManualCase{"VerticalThreeTube", {0, 0}, cmNil_Antigen_Mitogen, mdVeritical, {{0, 0}, {0, 1}, {0, 2}}},
                      ManualCase{"RandomDirectionPlacesTheClickedWellOnly", {6, 6}, cmNil_Antigen, mdRandom, {{6, 6}}}),
    [](const ::testing::TestParamInfo<ManualCase>& info) { return std::string(info.param.Name); });

TEST(AssignManual, SearchesFromTheClickAdvancedByTheWellsFound)
{
  TPlacementPlate plate;
  // The other 94 wells go into 47 subjects, so the new one is labelled 48N.
  plate.FreeOnly({{2, 6}, {9, 1}});
  const int before = plate.CellCount();
  TCallbackCounter counter(plate);
  // The first search from (5, 4) finds (9, 1). The second starts at (5, 5), and its wrap looks no
  // lower than row 5, so (2, 6) stays unassigned and the subject has one well.
  EXPECT_EQ(plate.AssignManual(5, 4, cmNil_Antigen, mdVeritical), 1);
  EXPECT_EQ(counter.Changes, 1);
  ASSERT_EQ(plate.CellCount(), before + 1);
  EXPECT_EQ(Positions(plate.Mtrls().Last()), (std::vector<TMatPoint>{{9, 1}}));
  EXPECT_EQ(plate.MatMaterials(9, 1), QStringLiteral("%1N").arg(before + 1));
  EXPECT_EQ(plate.MatCursors(2, 6), crHandPoint);
  EXPECT_TRUE(IsConsistent(plate));
}

TEST(AssignManual, NothingFoundCreatesNoSectionButFiresOnChange)
{
  TPlacementPlate plate;
  plate.FreeOnly({{8, 2}});
  const TTestPlate::TPlateState before = plate.State();
  TCallbackCounter counter(plate);
  // Rows 4 to 7 hold no unassigned well, and the wrap from column 5 does not reach column 8, so
  // (8, 2) is not found.
  EXPECT_EQ(plate.AssignManual(5, 4, cmNil_Antigen, mdHorizontal), 0);
  EXPECT_EQ(counter.Changes, 1);
  EXPECT_EQ(plate.State(), before);
}

TEST(AssignManual, WithoutUnassignedWellsDoesNothing)
{
  TTestPlate empty;
  TPlacementPlate full;
  full.AssignDefault(cmNil_Antigen);
  // A plate without data and a full one both lack unassigned wells. Both calls return before they
  // log anything, so unlike a search that finds nothing, this fires no callback. The casts give
  // the two pointers one type, which the list needs.
  for (TTestPlate* plate : {static_cast<TTestPlate*>(&empty), static_cast<TTestPlate*>(&full)}) {
    const TTestPlate::TPlateState before = plate->State();
    TCallbackCounter counter(*plate);
    TLogCapture capture;
    EXPECT_EQ(plate->AssignManual(0, 0, cmStandard, mdVeritical), 0);
    EXPECT_EQ(plate->AssignRandom({0, 0}, cmNil_Antigen), 0);
    EXPECT_EQ(counter.Changes, 0);
    EXPECT_TRUE(capture.Entries().empty());
    EXPECT_EQ(plate->State(), before);
  }
}

TEST(AssignManual, LogsItsStepsAndFiresAfterTheLockIsReleased)
{
  TPlacementPlate plate;
  std::vector<bool> free;
  // The callback probes the lock, so the single true expected at the end shows both that it fired
  // once and that it ran after the release.
  plate.OnChange = [&] { free.push_back(LockIsFree(plate.Lock())); };
  TLogCapture capture;
  plate.AssignManual(4, 7, cmNil_Antigen, mdVeritical);
  EXPECT_EQ(LogLines(capture),
            (QStringList{"enter: AssignManual", "msg: 4, 7: cmNil_Antigen, mdVeritical, Loop: 2", "msg: MatPoint: 4, 7",
                         "enter: FindEmptyPoint", "msg: MatPoint: 4, 7", "exit: FindEmptyPoint = true", "msg: MatPoint: 4, 8",
                         "enter: FindEmptyPoint", "msg: MatPoint: 5, 0", "exit: FindEmptyPoint = true",
                         "exit: AssignManual = 2"}));
  EXPECT_EQ(free, std::vector<bool>{true});
}

TEST(AssignManual, HandPlacedSubjectRegistersItsIdAtItsFirstWell)
{
  TPlacementPlate plate;
  plate.AssignManual(4, 7, cmNil_Antigen, mdVeritical);
  // The first well shows the ID and the second a single space; the position list holds one entry
  // for the subject, not one per well.
  EXPECT_EQ(plate.MatIDs(4, 7), QStringLiteral("ID 1"));
  EXPECT_EQ(plate.MatIDs(5, 0), QStringLiteral(" "));
  EXPECT_EQ(plate.IDs(0), QStringLiteral("ID 1"));
  ASSERT_EQ(plate.MatIDArray().size(), 1u);
  EXPECT_EQ(plate.MatIDArray()[0].first, (TMatPoint{4, 7}));
  plate.AssignRandom({8, 7}, cmNil_Antigen_Mitogen);
  EXPECT_EQ(plate.MatIDs(8, 7), QStringLiteral("ID 2"));
  EXPECT_EQ(plate.MatIDArray().size(), 2u);
  // Typing an ID at a later well of the group renames the whole subject.
  plate.SetMatIDs(5, 0, QStringLiteral("Smith"));
  EXPECT_EQ(plate.IDs(0), QStringLiteral("Smith"));
}

TEST(AssignManual, FailureLeavesThePlateAsItWas)
{
  // Subject keys with a gap: the next key is taken, so the section cannot be added.
  TPlacementPlate plate;
  // Key 0 is skipped, so one subject sits under key 1. A next key taken from the count of one is
  // then 1 again, which is refused as a duplicate.
  plate.PlaceSubjectAt(1, {0, 0});
  const TTestPlate::TPlateState before = plate.State();
  TCallbackCounter counter(plate);
  EXPECT_EQ(RaisedMessage([&] { plate.AssignManual(3, 3, cmNil_Antigen, mdVeritical); }),
            QStringLiteral("Duplicates not allowed"));
  EXPECT_EQ(RaisedMessage([&] { plate.AssignRandom({3, 3}, cmNil_Antigen); }), QStringLiteral("Duplicates not allowed"));
  EXPECT_EQ(plate.State(), before);
  EXPECT_EQ(counter.Changes, 0);
  // The lock has to be released when an exception leaves the call too, or the plate would stay
  // locked.
  EXPECT_TRUE(LockIsFree(plate.Lock()));
  EXPECT_TRUE(IsConsistent(plate));
}

// ---- AssignRandom ----

TEST(AssignRandom, FillsTheLastGroupThenStartsTheNext)
{
  TPlacementPlate plate;
  TCallbackCounter counter(plate);
  TLogCapture capture;
  // The first click opens subject 1, the second completes its two tubes, and the third opens
  // subject 2.
  EXPECT_EQ(plate.AssignRandom({7, 1}, cmNil_Antigen), 1);
  EXPECT_EQ(LogLines(capture), (QStringList{"enter: AssignManualRandom", "msg: [0] 7, 1: cmNil_Antigen",
                                            "exit: AssignManualRandom = 1"}));
  EXPECT_EQ(plate.AssignRandom({2, 6}, cmNil_Antigen), 1);
  EXPECT_EQ(plate.AssignRandom({0, 0}, cmNil_Antigen), 1);
  // Unlike AssignManual, AssignRandom does not fire OnChange, so a caller cannot rely on the
  // callback after it.
  EXPECT_EQ(counter.Changes, 0);
  EXPECT_EQ(plate.MatMaterials(7, 1), QStringLiteral("1N"));
  EXPECT_EQ(plate.MatMaterials(2, 6), QStringLiteral("1A"));
  EXPECT_EQ(plate.MatMaterials(0, 0), QStringLiteral("2N"));
  EXPECT_EQ(plate.IDs(1), QStringLiteral("ID 2"));
  // Row * 100 + column again: (7, 1) reads 107 and (2, 6) reads 602. The incomplete second subject
  // has a single value, the 0 of well (0, 0).
  EXPECT_EQ(plate.MtrlArray(), (TSectionValues{{107, 602}, {0}}));
  EXPECT_TRUE(IsConsistent(plate));
}

TEST(AssignRandom, ContinuesOnlyAGroupOfTheSameKindThatIsNotFull)
{
  struct Step {
    TMatPoint Pt;
    TCriteriaMaterial Kind;
    const char* Label;
  };
  const std::vector<std::vector<Step>> sequences = {
      // Two tubes after a complete three-tube subject: a new subject.
      {{{0, 0}, cmNil_Antigen_Mitogen, "1N"}, {{1, 0}, cmNil_Antigen_Mitogen, "1A"}, {{2, 0}, cmNil_Antigen_Mitogen, "1M"},
       {{3, 0}, cmNil_Antigen, "2N"}},
      // Three tubes after a complete two-tube subject: a new subject, not a third tube.
      {{{0, 0}, cmNil_Antigen, "1N"}, {{1, 0}, cmNil_Antigen, "1A"}, {{2, 0}, cmNil_Antigen_Mitogen, "2N"},
       {{3, 0}, cmNil_Antigen_Mitogen, "2A"}},
      // An incomplete subject of the other tube set is not continued either.
      {{{0, 0}, cmNil_Antigen_Mitogen, "1N"}, {{1, 0}, cmNil_Antigen, "2N"}, {{2, 0}, cmNil_Antigen, "2A"}},
      // Standards fill their set of four, then start the next.
      {{{0, 0}, cmStandard, "S0"}, {{0, 1}, cmStandard, "S1"}, {{0, 2}, cmStandard, "S2"}, {{0, 3}, cmStandard, "S3"},
       {{5, 5}, cmStandard, "S0"}},
  };
  for (std::size_t s = 0; s < sequences.size(); ++s) {
    // A fresh plate per sequence, so the numbering restarts and the label after each click shows
    // whether it joined the last group.
    TPlacementPlate plate;
    for (const Step& step : sequences[s]) {
      EXPECT_EQ(plate.AssignRandom(step.Pt, step.Kind), 1);
      EXPECT_EQ(plate.MatMaterials(step.Pt.c, step.Pt.r), QString::fromLatin1(step.Label)) << "sequence " << s;
    }
    EXPECT_TRUE(IsConsistent(plate)) << "sequence " << s;
  }
}

TEST(AssignRandom, AClickThatPlacesNothingStartsNoGroup)
{
  TPlacementPlate plate;
  plate.AssignRandom({0, 0}, cmNil_Antigen);
  plate.AssignRandom({0, 1}, cmNil_Antigen);
  const TTestPlate::TPlateState before = plate.State();
  // The well was assigned a moment before; off the plate; a kind without groups.
  EXPECT_EQ(plate.AssignRandom({0, 1}, cmNil_Antigen), 0);
  EXPECT_EQ(plate.AssignRandom({12, 3}, cmNil_Antigen), 0);
  EXPECT_EQ(plate.AssignRandom({4, 4}, cmNone), 0);
  EXPECT_EQ(plate.AssignManual(4, 4, cmNone, mdVeritical), 0);
  EXPECT_EQ(plate.State(), before);
  // Labelled 2N and not 3N: the clicks that placed nothing used up no number.
  EXPECT_EQ(plate.AssignRandom({4, 4}, cmNil_Antigen), 1);
  EXPECT_EQ(plate.MatMaterials(4, 4), QStringLiteral("2N"));
}

TEST(Placement, NumberingRunsOnAcrossModes)
{
  TPlacementPlate plate;
  plate.AssignRandom({0, 0}, cmNil_Antigen);
  plate.AssignRandom({0, 1}, cmNil_Antigen);
  plate.AssignManual(1, 0, cmNil_Antigen, mdHorizontal);
  plate.AssignRandom({5, 5}, cmNil_Antigen);
  plate.AssignManual(6, 6, cmNil_Antigen, mdVeritical);
  EXPECT_EQ(plate.MatMaterials(0, 0), QStringLiteral("1N"));
  EXPECT_EQ(plate.MatMaterials(2, 0), QStringLiteral("2A"));
  EXPECT_EQ(plate.MatMaterials(5, 5), QStringLiteral("3N"));
  // The third subject is incomplete, but a manual click always starts a group of its own.
  EXPECT_EQ(plate.MatMaterials(6, 6), QStringLiteral("4N"));
  EXPECT_EQ(plate.MatMaterials(6, 7), QStringLiteral("4A"));
  EXPECT_EQ(plate.IDArray(), (QStringList{"ID 1", "ID 2", "ID 3", "ID 4"}));
  EXPECT_TRUE(IsConsistent(plate));
}

// The layout editor's way: the formatter says what a click places, the grid clicks the first
// unassigned well and steps the formatter only for a click that placed a well.
TEST(Placement, AWholePlateClickByClickStaysConsistent)
{
  for (TMaterialDirection dir : {mdVeritical, mdHorizontal, mdRandom}) {
    TPlacementPlate plate;
    TRawdataFormater formater;
    std::vector<int> remains;
    formater.OnChange = [&](int ARemain) { remains.push_back(ARemain); };
    formater.Initialize(cmStandard, dir);
    int placedStds = 0;
    int clicks = 0;
    while (plate.RawData().Count() > 0) {
      // Switches to subjects after two full sets of standards. The check of the seed makes this
      // happen once, as the formatter has left cmStandard afterwards.
      if (placedStds == 8 && formater.CanInit() && formater.Seed() == cmStandard)
        formater.Initialize(cmNil_Antigen_Mitogen, dir);
      const int firstKey = plate.RawData().Keys().front();
      const TCellPoint well = plate.RawData().SectionCells(firstKey).LastPoint();
      // Random clicks go through AssignRandom, which places one well and continues the last group;
      // in the other directions a click places as much of a group as the scan finds.
      const int placed = dir == mdRandom ? plate.AssignRandom(well.MatPoint(), formater.Seed())
                                         : plate.AssignManual(well.Col, well.Row, formater.Seed(), formater.Direction());
      // Fatal, since a click that places nothing would leave the count unchanged and the loop
      // would not end.
      ASSERT_GT(placed, 0);
      if (formater.Seed() == cmStandard)
        placedStds += placed;
      formater.StepIt();
      ASSERT_TRUE(IsConsistent(plate)) << DirectionName(dir).toStdString() << " click " << clicks;
      ++clicks;
    }
    EXPECT_EQ(plate.StdCount(), 2);
    int subjectWells = 0;
    for (int key : plate.Mtrls().Keys())
      subjectWells += plate.Mtrls().SectionCells(key).GetPointLen();
    EXPECT_EQ(subjectWells, 88);
    // Clicked in reading order, horizontal groups and random wells pack without gaps: 29 complete
    // subjects and one of one well.
    if (dir != mdVeritical) {
      EXPECT_EQ(plate.CellCount(), 30);
      // Two clicks for the standards and 30 for the subjects; random takes one click for each of
      // the 96 wells.
      EXPECT_EQ(clicks, dir == mdRandom ? 96 : 2 + 30);
    }
  }
}
