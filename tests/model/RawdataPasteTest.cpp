/*
 * Checks how pasted tab-separated lines become seed rows and unassigned wells, and what a later
 * paste does to properties and layout already there. The tests call Paste on a plate of their own
 * and compare the seed, the per-well views and the grid size with the input. The first line fixes
 * the width, capped at 12 columns, and the grid size counts one row and one column more than the
 * data. A paste that raises has to leave the former state untouched and fire no change callback.
 */
#include "RawdataTestPlate.h"

#include "mExceptions.h"

#include <gtest/gtest.h>

namespace {

// Eight copies of one line.
QStringList EightTimes(const QString& ALine) { return QStringList(8, ALine); }

// Returns row r of the seed. A failed read is recorded but does not stop the test, so the caller
// then compares whatever the list holds.
QStringList Values(const TTestPlate& APlate, int r)
{
  QStringList values;
  EXPECT_TRUE(APlate.Seed().Cols(r, values));
  return values;
}

} // namespace

TEST(RawdataPaste, LinesBecomeSeedRowsAndUnassignedWells)
{
  struct Case {
    const char* name;
    QStringList lines;
    int colCount;
    QStringList row0; // row 0 of the seed after the paste
  };
  const QString fourteen = QStringLiteral("1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11\t12\t13\t14");
  // An empty field becomes N/S, and a TAB at the end opens one more field, so a lone TAB gives two
  // columns. Inside quotes a TAB is plain text and a doubled quote stands for one.
  const Case cases[] = {
      {"twelve numbers", PlateLines(12), 12, PlateLines(12)[0].split(u'\t')},
      {"fourteen values", EightTimes(fourteen), 12, fourteen.split(u'\t').mid(0, 12)},
      {"double and trailing TAB", EightTimes(QStringLiteral("1\t\t3\t")), 4,
       {QStringLiteral("1"), QStringLiteral("N/S"), QStringLiteral("3"), QStringLiteral("N/S")}},
      {"a single space stays", EightTimes(QStringLiteral(" \t2")), 2, {QStringLiteral(" "), QStringLiteral("2")}},
      {"only a TAB", EightTimes(QStringLiteral("\t")), 2, {QStringLiteral("N/S"), QStringLiteral("N/S")}},
      {"quoted values", EightTimes(QStringLiteral("\"0.5\"\t\"a\"\"b\"\t\"x\ty\"")), 3,
       {QStringLiteral("0.5"), QStringLiteral("a\"b"), QStringLiteral("x\ty")}},
      {"ninth line ignored", PlateLines(10) << QStringLiteral("1\t2\t3"), 10, PlateLines(10)[0].split(u'\t')},
      {"empty lines", EightTimes(QString()), 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TTestPlate plate;
    TCallbackCounter counter(plate);
    // The second argument is 0 here while the expected widths run from 0 to 12, so the width has
    // to come from the lines.
    plate.Paste(c.lines, 0);
    EXPECT_EQ(counter.Changes, 1);
    EXPECT_TRUE(plate.HasData());
    EXPECT_EQ(plate.Seed().Count(), 8);
    EXPECT_EQ(plate.ColCount(), c.colCount);
    EXPECT_EQ(Values(plate, 0), c.row0);
    EXPECT_EQ(plate.RawData().Count(), 8 * c.colCount);
    EXPECT_EQ(plate.Properties().DataCols(), c.colCount + 1);
    EXPECT_EQ(plate.Properties().DataRows(), 9);
    for (int r = 0; r < 8; ++r) {
      EXPECT_EQ(Values(plate, r).size(), c.colCount);
      for (int c2 = 0; c2 < c.colCount; ++c2)
        EXPECT_EQ(plate.MatValues(c2, r), plate.Seed().Mats(c2, r));
    }
    // The first column past the data has the default cursor; with twelve columns this asks for
    // column 12, off the plate, and must still get an answer.
    EXPECT_EQ(plate.MatCursors(c.colCount, 0), crDefault);
    if (c.colCount > 0) {
      EXPECT_EQ(plate.MatCursors(c.colCount - 1, 7), crHandPoint);
    }
  }
}

TEST(RawdataPaste, KeepsTheRunPropertiesButTheGridSize)
{
  TTestPlate plate;
  plate.Paste(PlateLines(12), 12);
  EXPECT_TRUE(plate.HasProperties()) << "a paste sets the flag although nothing was entered";

  TGeneralInfo info;
  info.SetRunNumber(QStringLiteral("R1"));
  info.SetOperator(QStringLiteral("me"));
  plate.AssignProperties(info);
  // The second paste updates the grid size, seven columns plus one giving 8, but must keep the
  // texts assigned before it.
  plate.Paste(PlateLines(7), 7);
  EXPECT_EQ(plate.Properties().RunNumber(), QStringLiteral("R1"));
  EXPECT_EQ(plate.Properties().Operator(), QStringLiteral("me"));
  EXPECT_EQ(plate.Properties().DataCols(), 8);
}

TEST(RawdataPaste, OntoALaidOutPlate)
{
  TTestPlate plate;
  plate.Paste(PlateLines(12), 12);
  plate.PlaceSection(cmStandard, {{5, 0}, {5, 1}, {5, 2}, {5, 3}});
  plate.PlaceSection(cmNil_Antigen, {{0, 0}, {0, 1}});
  plate.SetMatIDs(0, 0, QStringLiteral("Smith"));

  // Narrower than the first paste, so columns 10 and 11 must lose their wells along with the
  // former layout.
  plate.Paste(PlateLines(10), 10);
  EXPECT_FALSE(plate.HasStd());
  EXPECT_EQ(plate.CellCount(), 0);
  EXPECT_EQ(plate.StdCount(), 0);
  EXPECT_TRUE(plate.MatIDArray().empty());
  for (int c = 0; c < 12; ++c)
    for (int r = 0; r < 8; ++r) {
      EXPECT_EQ(plate.MatCursors(c, r), c < 10 ? crHandPoint : crDefault);
      EXPECT_EQ(plate.MatMaterials(c, r), QStringLiteral(" "));
      EXPECT_EQ(plate.MatIDs(c, r), QString());
      EXPECT_EQ(plate.MatBlockTypes()(c, r), btEmpty);
      // Wells are numbered row by row over the pasted width, so column 3 of row 2 has index 23;
      // columns without data give -1.
      EXPECT_EQ(plate.CellIdx(c, r), c < 10 ? r * 10 + c : -1);
    }
}

TEST(RawdataPaste, FailingPasteLeavesTheFormerPlateExactly)
{
  // The first line sets the width, so row 3 of the one list breaks it with 10 values against 12,
  // and row 1 of the other with 12 against 10.
  QStringList shorter = PlateLines(12);
  shorter[3] = PlateLines(10)[3];
  QStringList longer = PlateLines(10);
  longer[1] = PlateLines(12)[1];
  QStringList emptyThenValues = EightTimes(QString());
  emptyThenValues[2] = QStringLiteral("1\t2");

  struct Case {
    const char* name;
    QStringList lines;
    const char* message;
  };
  const Case cases[] = {
      {"a shorter later line", shorter, "The src columns not match"},
      {"a longer later line", longer, "The src columns not match"},
      {"values after an empty first line", emptyThenValues, "The src columns not match"},
      {"seven lines", PlateLines(12, 7), "List index out of bounds (7)"},
      {"no lines", QStringList(), "List index out of bounds (0)"},
  };

  TTestPlate plate;
  plate.Paste(PlateLines(11), 11);
  plate.PlaceSection(cmStandard, {{5, 0}, {5, 1}, {5, 2}, {5, 3}});
  plate.PlaceSection(cmNil_Antigen_Mitogen, {{0, 0}, {1, 0}, {2, 0}});
  plate.SetMatValues(2, 2, QStringLiteral("typed"));
  const TTestPlate::TPlateState before = plate.State();
  TCallbackCounter counter(plate);

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QString message;
    // A width mismatch raises ELogical, too few lines another exception. If nothing is raised, the
    // message stays empty and the comparison below fails.
    bool logical = false;
    try {
      plate.Paste(c.lines, 12);
    } catch (const ELogical& e) {
      logical = true;
      message = e.Message();
    } catch (const Exception& e) {
      message = e.Message();
    }
    EXPECT_EQ(message, QString::fromLatin1(c.message));
    EXPECT_EQ(logical, QString::fromLatin1(c.message).startsWith(QStringLiteral("The src")));
    EXPECT_TRUE(plate.State() == before);
    EXPECT_EQ(plate.ColCount(), 11);
    EXPECT_EQ(plate.MatMaterials(0, 0), QStringLiteral("1N"));
    EXPECT_EQ(plate.MatValues(2, 2), QStringLiteral("typed"));
  }
  EXPECT_EQ(counter.Changes, 0);
}
