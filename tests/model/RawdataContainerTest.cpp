/*
 * Drives a plate model through paste, section placement, edits and clearing, and checks what the
 * model then answers and which callbacks it raises. Wells start out unassigned after Paste.
 * PlaceSection moves them into a standard or subject section, and ClearStds or ClearSamples hands
 * them back, so the tests follow that order. Points are written column first, and a pasted well
 * holds row * 100 + column, so a well that ends up in the wrong place shows in its value.
 * TCallbackCounter records the notices, and State() is compared before and after calls that must
 * change nothing.
 */
#include "RawdataTestPlate.h"
#include "TestSupport.h"

#include "FormatSettings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <thread>

namespace {

// Whether another thread could take the model's lock right now.

// A pasted 12-column plate with one standard replicate set in column 5 (rows 0 to 3) and two
// two-tube subjects: subject 1 in (0, 0)/(0, 1), subject 2 in (1, 0)/(1, 1).
class LaidOutPlate : public ::testing::Test {
protected:
  // Paste has to come first, because PlaceSection takes unassigned wells and reports a failure
  // when a point holds none. The two subjects get keys 0 and 1 in placement order, while their
  // labels count from 1. Of the 96 wells, 8 are assigned and 88 stay unassigned.
  void SetUp() override
  {
    Plate.Paste(PlateLines(12), 12);
    Plate.PlaceSection(cmStandard, {{5, 0}, {5, 1}, {5, 2}, {5, 3}});
    Plate.PlaceSection(cmNil_Antigen, {{0, 0}, {0, 1}});
    Plate.PlaceSection(cmNil_Antigen, {{1, 0}, {1, 1}});
  }

  TTestPlate Plate;
};

// Valid columns are 0 to 11 and rows 0 to 7, so the first four points lie just past one edge each
// and the last is outside both ranges.
const TMatPoint OffPlate[] = {{-1, 0}, {12, 0}, {0, 8}, {0, -1}, {100, 100}};

} // namespace

TEST(RawdataContainer, FreshModelAnswersWithoutData)
{
  TTestPlate plate;
  EXPECT_FALSE(plate.HasData());
  EXPECT_FALSE(plate.HasStd());
  EXPECT_FALSE(plate.HasProperties());
  EXPECT_EQ(plate.ColCount(), 12);
  EXPECT_EQ(plate.CellCount(), 0);
  EXPECT_EQ(plate.StdCount(), 0);
  EXPECT_TRUE(plate.StdArray().empty());
  EXPECT_TRUE(plate.MtrlArray().empty());
  EXPECT_TRUE(plate.IDArray().isEmpty());
  EXPECT_TRUE(plate.MatIDArray().empty());
  // The loops run one step past each edge, so off-plate positions are asked along with the 96
  // wells and must give the same neutral answers.
  for (int c = -1; c <= 12; ++c)
    for (int r = -1; r <= 8; ++r) {
      EXPECT_EQ(plate.MatColors(c, r), 0xFFFFFF);
      EXPECT_EQ(plate.MatCursors(c, r), crDefault);
      EXPECT_TRUE(plate.MatFontStyles(c, r).IsEmpty());
      EXPECT_EQ(plate.MatMaterials(c, r), QStringLiteral(" "));
      EXPECT_EQ(plate.MatValues(c, r), QStringLiteral(" "));
      EXPECT_EQ(plate.MatIDs(c, r), QString());
    }
  EXPECT_EQ(plate.MatBlockTypes(), TMat<TBlockType>(btEmpty));
  // Per-cell queries answer neutrally on an empty model, but lookups by subject key and a rebuild
  // without data raise instead.
  EXPECT_EQ(RaisedMessage([&] { plate.PointsByIds(0); }), QStringLiteral("Item not found"));
  EXPECT_EQ(RaisedMessage([&] { plate.IDs(0); }), QStringLiteral("Item not found"));
  EXPECT_EQ(RaisedMessage([&] { plate.BuildRawCells(); }), QStringLiteral("List index out of bounds (0)"));
}

TEST(RawdataContainer, PastedPlateIsUnassignedRowByRow)
{
  TTestPlate plate;
  plate.Paste(PlateLines(12), 12);
  EXPECT_EQ(plate.RawData().Count(), 96);
  // Keys run along the rows although the column is the first argument: column 3, row 1 is 1 * 12 +
  // 3 = 15.
  EXPECT_EQ(plate.CellIdx(3, 1), 15);
  for (int r = 0; r < 8; ++r)
    for (int c = 0; c < 12; ++c) {
      EXPECT_EQ(plate.CellIdx(c, r), r * 12 + c);
      EXPECT_EQ(plate.RawData().SectionCells(r * 12 + c).FixedID, r * 12 + c);
      EXPECT_EQ(plate.MatCursors(c, r), crHandPoint);
      EXPECT_EQ(plate.MatColors(c, r), 0xFFFFFF);
      EXPECT_EQ(plate.MatMaterials(c, r), QStringLiteral(" "));
      EXPECT_EQ(plate.MatValues(c, r), QString::number(r * 100 + c));
      EXPECT_EQ(plate.MatIDs(c, r), QString());
    }
  EXPECT_TRUE(plate.HasProperties());
  // The properties count one row and one column more than the wells: 9 by 13 for a plate of 8 by
  // 12.
  EXPECT_EQ(plate.Properties().DataRows(), 9);
  EXPECT_EQ(plate.Properties().DataCols(), 13);
  EXPECT_FALSE(plate.HasStd());
}

TEST_F(LaidOutPlate, StylingSpotChecks)
{
  // Standards are numbered from S0, so the third well of the set, in row 2, is S2.
  EXPECT_EQ(Plate.MatMaterials(5, 2), QStringLiteral("S2"));
  EXPECT_EQ(Plate.MatFontStyles(5, 2), (TFontStyles{fsBold, fsUnderline}));
  EXPECT_EQ(Plate.MatColors(5, 2), 0xC8C8C8);
  EXPECT_EQ(Plate.MatCursors(5, 2), crNo);
  EXPECT_EQ(Plate.MatIDs(5, 2), QString());

  EXPECT_EQ(Plate.MatMaterials(0, 1), QStringLiteral("1A"));
  EXPECT_EQ(Plate.MatColors(0, 1), 0xDDA680);
  EXPECT_EQ(Plate.MatCursors(0, 1), crNo);
  EXPECT_TRUE(Plate.MatFontStyles(0, 1).IsEmpty());
  EXPECT_EQ(Plate.MatColors(1, 0), 0x808CFF);
  EXPECT_EQ(Plate.MatMaterials(1, 0), QStringLiteral("2N"));

  // An ID query has three kinds of answer: the name at the subject's first well, a single space at
  // its other well, and an empty string where no subject lies.
  EXPECT_EQ(Plate.MatIDs(0, 0), QStringLiteral("ID 1"));
  EXPECT_EQ(Plate.MatIDs(0, 1), QStringLiteral(" "));
  EXPECT_EQ(Plate.MatIDs(2, 0), QString());
  EXPECT_EQ(Plate.MatCursors(2, 0), crHandPoint);

  for (const TMatPoint& p : OffPlate) {
    EXPECT_EQ(Plate.MatColors(p.c, p.r), 0xFFFFFF);
    EXPECT_EQ(Plate.MatCursors(p.c, p.r), crDefault);
    EXPECT_EQ(Plate.MatMaterials(p.c, p.r), QStringLiteral(" "));
    EXPECT_EQ(Plate.MatValues(p.c, p.r), QStringLiteral(" "));
    EXPECT_EQ(Plate.MatIDs(p.c, p.r), QString());
  }
}

TEST(RawdataContainer, ColourTablesByRowAndSubjectKey)
{
  TTestPlate plate;
  plate.Paste(PlateLines(12), 12);
  plate.PlaceSection(cmStandard, {{2, 5}, {3, 5}, {4, 5}, {5, 5}});
  // These four wells share one grey although they are different levels of the set: the standard
  // colour follows the row, 0xAAAAAA here in row 5 against 0xC8C8C8 in row 2.
  for (int c = 2; c <= 5; ++c)
    EXPECT_EQ(plate.MatColors(c, 5), 0xAAAAAA);

  // 35 one-well two-tube subjects, then a three-tube subject with key 35.
  int placed = 0;
  // Subjects are placed along the rows of columns 6 to 11, so keys grow from left to right: (6, 0)
  // is key 0 and (11, 0) is key 5. The 35th subject lands in (10, 5).
  for (int r = 0; r < 8 && placed < 35; ++r)
    for (int c = 6; c < 12 && placed < 35; ++c, ++placed)
      plate.PlaceSection(cmNil_Antigen, {{c, r}});
  for (int r = 0; r < 5 && placed < 35; ++r)
    for (int c = 0; c < 2 && placed < 35; ++c, ++placed)
      plate.PlaceSection(cmNil_Antigen, {{c, r}});
  ASSERT_EQ(plate.CellCount(), 35);
  EXPECT_EQ(plate.MatColors(6, 0), TRawdataContainer::Mtrl2MatColors[0]);
  EXPECT_EQ(plate.MatColors(11, 0), 0xA380FF); // key 5
  // Two-tube and three-tube subjects share one run of keys, so this one continues at 35 but takes
  // its colour from the other table.
  EXPECT_EQ(plate.PlaceSection(cmNil_Antigen_Mitogen, {{0, 7}}), 35);
  EXPECT_EQ(plate.MatColors(0, 7), 0xEF8E9C);

  // The three loops add 3 + 5 + 4 = 12 subjects with keys 36 to 47. The last loop fills column 3
  // with keys 44 to 47, which puts key 46 in row 2 and key 47 in row 3.
  for (int r = 0; r < 3; ++r)
    plate.PlaceSection(cmNil_Antigen, {{1, 5 + r}});
  for (int r = 0; r < 5; ++r)
    plate.PlaceSection(cmNil_Antigen, {{2, r}});
  for (int r = 0; r < 4; ++r)
    plate.PlaceSection(cmNil_Antigen, {{3, r}});
  ASSERT_EQ(plate.CellCount(), 48);
  EXPECT_EQ(plate.MatColors(3, 2), 0xFF80AC); // key 46
  EXPECT_EQ(plate.MatColors(3, 3), 0xEB9393); // key 47, the last entry
  // Key 48 is past the end of the table and keeps the last colour. Wrapping round would give the
  // colour of key 0 instead.
  EXPECT_EQ(plate.PlaceSection(cmNil_Antigen, {{0, 5}}), 48);
  EXPECT_EQ(plate.MatColors(0, 5), 0xEB9393);

  // The tables repeat some colours, so a colour does not identify a subject.
  EXPECT_EQ(TRawdataContainer::Mtrl2MatColors[0], TRawdataContainer::Mtrl2MatColors[3]);
  EXPECT_EQ(TRawdataContainer::Mtrl3MatColors[30], TRawdataContainer::Mtrl3MatColors[31]);
}

TEST(RawdataContainer, SetMatValues)
{
  TTestPlate plate;
  TCallbackCounter counter(plate);
  // With no data pasted, an edit is dropped silently: no error and no cell notice.
  plate.SetMatValues(0, 0, QStringLiteral("1"));
  EXPECT_FALSE(plate.HasData());
  EXPECT_TRUE(counter.Cells.empty());

  plate.Paste(PlateLines(10), 10);
  plate.PlaceSection(cmNil_Antigen, {{0, 0}, {0, 1}});
  // The paste has already raised one change notice, so the count restarts here to cover the edits
  // alone.
  counter.Changes = 0;

  plate.SetMatValues(0, 1, QStringLiteral("0.75"));
  // Writing the value the well already holds (4 * 100 + 4) still raises the cell notice.
  plate.SetMatValues(4, 4, QStringLiteral("404")); // unchanged value
  plate.SetMatValues(3, 2, QStringLiteral("a\"b"));
  EXPECT_EQ(counter.Cells, (std::vector<std::pair<int, int>>{{0, 1}, {4, 4}, {3, 2}}));
  EXPECT_EQ(counter.Changes, 0);
  EXPECT_EQ(plate.MatValues(0, 1), QStringLiteral("0.75"));
  // One edit must reach the displayed text, the seed and the section's own point, and the numeric
  // array must follow.
  EXPECT_EQ(plate.Seed().Mats(0, 1), QStringLiteral("0.75"));
  EXPECT_EQ(plate.PointsByIds(0)[1].Value, QStringLiteral("0.75"));
  EXPECT_DOUBLE_EQ(plate.MtrlArray()[0][1], 0.75);
  EXPECT_EQ(plate.MatValues(3, 2), QStringLiteral("a\"b"));
  EXPECT_EQ(plate.Seed().Mats(3, 2), QStringLiteral("a\"b"));

  // A column the row lacks fails before anything changes.
  const TTestPlate::TPlateState before = plate.State();
  // The two edges fail differently: column 10 is past the end of a ten-column row, while row 8 is
  // not found at all. Neither may leave a partial change or a cell notice.
  EXPECT_EQ(RaisedMessage([&] { plate.SetMatValues(10, 3, QStringLiteral("x")); }), QStringLiteral("List index out of bounds (10)"));
  EXPECT_EQ(RaisedMessage([&] { plate.SetMatValues(0, 8, QStringLiteral("x")); }), QStringLiteral("Item not found"));
  EXPECT_EQ(plate.State(), before);
  EXPECT_EQ(counter.Cells.size(), 3u);
}

TEST_F(LaidOutPlate, SetMatIds)
{
  TCallbackCounter counter(Plate);
  // Naming a subject through its second well renames the whole subject, and that well now shows
  // the name instead of a space.
  Plate.SetMatIDs(0, 1, QStringLiteral("Smith"));
  EXPECT_EQ(Plate.IDs(0), QStringLiteral("Smith"));
  EXPECT_EQ(Plate.MatIDs(0, 1), QStringLiteral("Smith"));
  EXPECT_EQ(Plate.IDArray(), (QStringList{QStringLiteral("Smith"), QStringLiteral("ID 2")}));

  const TTestPlate::TPlateState before = Plate.State();
  // A standard well, an unassigned well and a position off the plate each ignore an ID without
  // raising.
  Plate.SetMatIDs(5, 0, QStringLiteral("std"));
  Plate.SetMatIDs(3, 3, QStringLiteral("raw"));
  Plate.SetMatIDs(20, 3, QStringLiteral("off"));
  EXPECT_EQ(Plate.State(), before);
  EXPECT_EQ(counter.Changes + counter.Properties + static_cast<int>(counter.Cells.size()), 0);

  // IDs are also registered by well: (0, 0) keeps "ID 1" beside the new entry for (0, 1), so there
  // are three entries for two subjects. Comparing as sets leaves their order open.
  const auto ids = Plate.MatIDArray();
  const std::set<std::pair<TMatPoint, QString>> registered(ids.begin(), ids.end());
  EXPECT_EQ(registered, (std::set<std::pair<TMatPoint, QString>>{
                            {{0, 0}, QStringLiteral("ID 1")}, {{0, 1}, QStringLiteral("Smith")}, {{1, 0}, QStringLiteral("ID 2")}}));
}

TEST_F(LaidOutPlate, ArraysKeepEveryWellInItsPlace)
{
  TFormatSettings settings;
  // The texts below use a point, so the separator is set to match rather than left to the
  // surroundings.
  settings.DecimalSeparator = u'.';
  TFormatSettingsScope scope(settings);
  const char* values[] = {"0.9", "N/S", "0.3", "0.1"};
  for (int r = 0; r < 4; ++r)
    Plate.SetMatValues(5, r, QString::fromLatin1(values[r]));
  Plate.SetMatValues(1, 0, QStringLiteral("x"));

  const TSectionValues stds = Plate.StdArray();
  ASSERT_EQ(stds.size(), 1u);
  ASSERT_EQ(stds[0].size(), 4u);
  EXPECT_DOUBLE_EQ(stds[0][0], 0.9);
  // Text that is no number becomes NaN in its own slot; dropping it would shift the later levels
  // down by one. NaN never compares equal, hence isnan instead of a comparison of whole vectors.
  EXPECT_TRUE(std::isnan(stds[0][1]));
  EXPECT_DOUBLE_EQ(stds[0][2], 0.3);
  EXPECT_DOUBLE_EQ(stds[0][3], 0.1);

  const TSectionValues mtrls = Plate.MtrlArray();
  ASSERT_EQ(mtrls.size(), 2u);
  EXPECT_EQ(mtrls[0], (std::vector<double>{0.0, 100.0}));
  ASSERT_EQ(mtrls[1].size(), 2u);
  EXPECT_TRUE(std::isnan(mtrls[1][0]));
  EXPECT_DOUBLE_EQ(mtrls[1][1], 101.0);
}

TEST_F(LaidOutPlate, ClearSamplesThenClearStdsRenumberTheUnassignedWells)
{
  TCallbackCounter counter(Plate);
  const QString formerValue = Plate.MatValues(1, 1);

  Plate.ClearSamples();
  EXPECT_EQ(counter.Changes, 1);
  EXPECT_EQ(Plate.CellCount(), 0);
  EXPECT_EQ(Plate.StdCount(), 1);
  EXPECT_TRUE(Plate.MatIDArray().empty());
  EXPECT_EQ(Plate.MatMaterials(5, 3), QStringLiteral("S3"));
  EXPECT_EQ(Plate.MatValues(1, 1), formerValue);
  EXPECT_EQ(Plate.MatCursors(1, 1), crHandPoint);

  // Checks that the unassigned keys are exactly 0 to expected - 1: as many distinct keys as wells,
  // the lowest 0 and the highest expected - 1, so no gap or duplicate can hide. Each key must also
  // lead back to its own well with the pasted value. A failed ASSERT leaves just this lambda, and
  // the calling test goes on.
  const auto checkUnassigned = [&](int expected) {
    ASSERT_EQ(Plate.RawData().Count(), expected);
    std::set<int> keys;
    for (int c = 0; c < 12; ++c)
      for (int r = 0; r < 8; ++r)
        if (Plate.MatBlockTypes()(c, r) == btEmpty) {
          const int key = Plate.CellIdx(c, r);
          keys.insert(key);
          const TSectionCell section = Plate.RawData().SectionCells(key);
          EXPECT_EQ(section.LastPoint().MatPoint(), TMatPoint::Create(c, r));
          EXPECT_EQ(section.LastPoint().Value, QString::number(r * 100 + c));
        }
    EXPECT_EQ(static_cast<int>(keys.size()), expected);
    EXPECT_EQ(*keys.begin(), 0);
    EXPECT_EQ(*keys.rbegin(), expected - 1);
  };
  // The standard set still holds 4 of the 96 wells.
  checkUnassigned(92);
  // The paste gave this well FixedID 0; after its release from a subject it carries -1, although
  // it has a valid key again.
  EXPECT_EQ(Plate.RawData().SectionCells(Plate.CellIdx(0, 0)).FixedID, -1);
  EXPECT_EQ(Plate.RawData().SectionCells(Plate.CellIdx(0, 0)).ID, QStringLiteral("-1"));

  Plate.ClearStds();
  EXPECT_EQ(counter.Changes, 2);
  EXPECT_EQ(Plate.StdCount(), 0);
  EXPECT_FALSE(Plate.HasStd());
  checkUnassigned(96);
  EXPECT_EQ(Plate.MatMaterials(5, 3), QStringLiteral(" "));
  EXPECT_TRUE(Plate.MatFontStyles(5, 3).IsEmpty());

  // Nothing left to release still renumbers and notifies.
  Plate.ClearStds();
  EXPECT_EQ(counter.Changes, 3);
  checkUnassigned(96);
}

TEST(RawdataContainer, CallbacksAndWhatFiresThem)
{
  TTestPlate plate;
  TCallbackCounter counter(plate);

  plate.Clear();
  EXPECT_EQ(counter.Changes, 1);

  TGeneralInfo info;
  info.SetRunNumber(QStringLiteral("R7"));
  plate.AssignProperties(info);
  // Assigning equal properties again still notifies; the model does not compare first.
  plate.AssignProperties(info);
  EXPECT_EQ(counter.Properties, 2);
  EXPECT_EQ(plate.Properties(), info);

  TFormatSettings settings;
  settings.DecimalSeparator = u',';
  settings.DateSeparator = u'.';
  // Takes over the separators, keeps the other properties such as the run number, and raises no
  // property notice.
  plate.AssignFmtSet(settings);
  EXPECT_EQ(plate.Properties().DecimalSeparator(), QChar(u','));
  EXPECT_EQ(plate.Properties().DateSeparator(), QChar(u'.'));
  EXPECT_EQ(plate.Properties().RunNumber(), QStringLiteral("R7"));

  plate.Paste(PlateLines(12), 12);
  EXPECT_EQ(counter.Changes, 2);
  EXPECT_EQ(counter.Properties, 2); // the size update of the rebuild notifies nobody

  plate.Clear();
  EXPECT_EQ(counter.Changes, 3);
  // Clear resets the separators to the null character, also without a property notice.
  EXPECT_EQ(plate.Properties().DecimalSeparator(), QChar(0));
  EXPECT_EQ(plate.Properties().DateSeparator(), QChar(0));
  EXPECT_FALSE(plate.HasData());
  EXPECT_EQ(counter.Properties, 2);

  // Unassigned callbacks are skipped, and a listener that left hears nothing.
  plate.OnChange = nullptr;
  counter.FPropertySubscription.Reset();
  plate.OnCellChange = nullptr;
  plate.Paste(PlateLines(12), 12);
  plate.SetMatValues(0, 0, QStringLiteral("1"));
  plate.AssignProperties(info);
  EXPECT_EQ(counter.Properties, 2);
}

TEST(RawdataContainer, EveryPropertyListenerHearsAndOneLeavingKeepsTheOthers)
{
  TTestPlate plate;
  std::vector<QString> heard;
  auto window = plate.OnPropertyChange.Subscribe([&] { heard.push_back(QStringLiteral("window")); });
  auto panel = plate.OnPropertyChange.Subscribe([&] { heard.push_back(QStringLiteral("panel:") + plate.Properties().RunNumber()); });
  TGeneralInfo info;
  info.SetRunNumber(QStringLiteral("R1"));
  plate.AssignProperties(info);
  // Listeners are called in the order they subscribed. The panel reads the run number from the
  // plate inside its callback, so the new properties must be stored before the notice goes out.
  EXPECT_EQ(heard, (std::vector<QString>{QStringLiteral("window"), QStringLiteral("panel:R1")}));

  heard.clear();
  window.Reset();
  plate.AssignProperties(info);
  EXPECT_EQ(heard, std::vector<QString>{QStringLiteral("panel:R1")});

  // A subscription handed on stays one listener; the one left empty leaves nothing behind.
  auto moved = std::move(panel);
  EXPECT_FALSE(panel.Active());
  panel.Reset();
  EXPECT_TRUE(moved.Active());
  // The window has left, and the moved subscription counts once. Resetting the emptied one must
  // not remove the listener it handed on.
  EXPECT_EQ(plate.OnPropertyChange.ListenerCount(), 1u);
}

TEST(RawdataContainer, CallbacksFireAfterTheLockIsReleased)
{
  TTestPlate plate;
  std::vector<bool> free;
  // The mutex is recursive, so a try from this thread would succeed even while it is held; the
  // probe has to ask on behalf of another thread.
  plate.OnChange = [&] { free.push_back(LockIsFree(plate.Lock())); };
  plate.Paste(PlateLines(12), 12);
  plate.PlaceSection(cmStandard, {{0, 0}, {0, 1}, {0, 2}, {0, 3}});
  plate.PlaceSection(cmNil_Antigen, {{1, 0}, {1, 1}});
  plate.ClearStds();
  plate.ClearSamples();
  // Five operations give three entries, because PlaceSection raises no change notice.
  EXPECT_EQ(free, (std::vector<bool>{true, true, true}));

  // A failing operation releases the lock and notifies nobody.
  EXPECT_THROW(plate.Paste(PlateLines(12, 3), 12), EListError);
  EXPECT_TRUE(LockIsFree(plate.Lock()));
  EXPECT_EQ(free.size(), 3u);
}

TEST(RawdataContainer, SubscribersMayCallBackIntoTheModel)
{
  TTestPlate plate;
  plate.Paste(PlateLines(12), 12);
  plate.PlaceSection(cmStandard, {{0, 0}, {0, 1}, {0, 2}, {0, 3}});

  // From inside an operation that holds the lock (as loading a file does around Clear).
  int calls = 0;
  // Paste raises OnChange itself, so without the check for the first call this callback would call
  // itself without end.
  plate.OnChange = [&] {
    if (++calls == 1)
      plate.Paste(PlateLines(6), 6);
  };
  {
    TTestPlate::TChangeScope scope(plate);
    plate.Clear();
    // Six columns right after Clear show that the callback ran inside the open scope, not once it
    // had closed.
    EXPECT_EQ(plate.ColCount(), 6);
    scope.Done();
  }
  // The three calls come from Clear, the nested Paste and the scope itself.
  EXPECT_EQ(calls, 3);
  EXPECT_TRUE(LockIsFree(plate.Lock()));

  // From a callback fired after an operation.
  plate.OnChange = [&] {
    if (plate.StdCount() == 0 && plate.MatValues(0, 0) != QStringLiteral("edited"))
      plate.SetMatValues(0, 0, QStringLiteral("edited"));
  };
  // The plate pasted from the callback has no standards, but ClearStds notifies even with nothing
  // to release, and that triggers the edit. The edit raises the cell notice, not OnChange, so the
  // callback does not re-enter.
  plate.ClearStds();
  EXPECT_EQ(plate.MatValues(0, 0), QStringLiteral("edited"));
  EXPECT_EQ(plate.Seed().Mats(0, 0), QStringLiteral("edited"));
}
