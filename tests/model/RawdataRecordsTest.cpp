/*
 * Pins down the record types under the plate: cell points, sections, run information, the
 * enumeration helpers and the 12 by 8 matrix. A cell keeps its text and turns it into a number
 * only when asked, by the format settings in force at that moment, so the tests put a scope object
 * with the wanted separator around such calls. Run dates are day counts, for which DayCount gives
 * the expected values. Bad input is checked by the type or message of the exception it raises.
 */
#include "m.rawdata.h"
#include "TestSupport.h"

#include "CodeSiteLogger.h"
#include "FormatSettings.h"
#include "LogCapture.h"

#include <gtest/gtest.h>

#include <QDate>

#include <cmath>

namespace {

TFormatSettings WithDecimal(QChar ASeparator)
{
  TFormatSettings settings;
  settings.DecimalSeparator = ASeparator;
  return settings;
}

// Counts days from 30 December 1899, which is day 0; 31 December gives 1, and earlier dates are
// negative.
double DayCount(int y, int m, int d) { return static_cast<double>(QDate(1899, 12, 30).daysTo(QDate(y, m, d))); }

} // namespace

TEST(CellPoint, NumericValueFollowsTheSeparatorInForce)
{
  struct Case {
    const char* text;
    bool point; // numeric under "."
    bool comma; // numeric under ","
  };
  // Surrounding spaces are allowed and a lone separator counts as a number, but hexadecimal, nan
  // and inf do not. The range ends between 3.4e38 and 4E38, as for a single-precision float; 34e37
  // is as large as 3.4e38 but has no separator, so it passes under both.
  const Case cases[] = {
      {" 0.5 ", true, false}, {".5", true, false},    {"5.", true, false},     {"1e-3", true, true},
      {".", true, false},     {"-2", true, true},     {"+3.25E+2", true, false}, {"3.4e38", true, false},
      {"-3.4e38", true, false}, {"34e37", true, true}, {"4E38", false, false}, {"1e400", false, false}, {"0,5", false, true},
      {"1,000.5", false, false}, {"0.5x", false, false}, {"-", false, false}, {"", false, false},
      {"N/S", false, false},  {"nan", false, false},  {"inf", false, false},  {"0x10", false, false},
  };
  for (const Case& c : cases) {
    // Created once, outside both scopes: the same point turns from numeric to not numeric with the
    // separator, so the answer is worked out at the call.
    const TCellPoint point = TCellPoint::Create(0, 0, 0, QString::fromLatin1(c.text));
    {
      TFormatSettingsScope scope(WithDecimal(u'.'));
      EXPECT_EQ(point.IsNumericValue(), c.point) << '"' << c.text << "\" under .";
    }
    {
      TFormatSettingsScope scope(WithDecimal(u','));
      EXPECT_EQ(point.IsNumericValue(), c.comma) << '"' << c.text << "\" under ,";
    }
  }
  TFormatSettingsScope scope(WithDecimal(u'.'));
  EXPECT_DOUBLE_EQ(TCellPoint::Create(0, 0, 0, QStringLiteral(" 0.5 ")).NumericValue(), 0.5);
  EXPECT_DOUBLE_EQ(TCellPoint::Create(0, 0, 0, QStringLiteral(".")).NumericValue(), 0.0);
}

TEST(SectionCell, CreateVariants)
{
  struct Case {
    int fixedId;
    TBlockType block;
    TCriteriaMaterial material;
    int expectedFixedId;
    const char* expectedId;
  };
  // A standard gets FixedID 0 whatever number is passed and keeps that number only as its ID text.
  // A subject keeps the number and has "ID " put before it in the text.
  const Case cases[] = {
      {5, btStandard, cmStandard, 0, "5"},
      {5, btMaterial, cmNil_Antigen, 5, "ID 5"},
      {-1, btEmpty, cmNone, -1, "-1"},
      {1, btStandard, cmStandard, 0, "1"},
  };
  for (const Case& c : cases) {
    const TSectionCell cell = TSectionCell::Create(c.fixedId, c.block, c.material);
    EXPECT_EQ(cell.FixedID, c.expectedFixedId);
    EXPECT_EQ(cell.ID, QString::fromLatin1(c.expectedId));
    EXPECT_EQ(cell.BlockType, c.block);
    EXPECT_EQ(cell.CriteriaMaterial, c.material);
    EXPECT_EQ(cell.GetPointLen(), 0);
    EXPECT_FALSE(cell.FAssigned);
  }

  const TSectionCell withPoint =
      TSectionCell::Create(2, btMaterial, cmNil_Antigen_Mitogen, TCellPoint::Create(3, 4, 9, QStringLiteral("0.7")));
  ASSERT_EQ(withPoint.GetPointLen(), 1);
  EXPECT_EQ(withPoint.LastPoint().MatPoint(), TMatPoint::Create(3, 4));
  EXPECT_EQ(withPoint.LastPoint().Value, QStringLiteral("0.7"));

  // An unassigned well is a section of one point: its key, here 17, is the FixedID, the ID stays
  // empty and the point index is -1.
  const TSectionCell empty = TSectionCell::CreateEmpty(17, 6, 1, QStringLiteral("N/S"));
  EXPECT_EQ(empty.FixedID, 17);
  EXPECT_EQ(empty.CriteriaMaterial, cmNone);
  EXPECT_TRUE(empty.GetIsEmpty());
  EXPECT_TRUE(empty.ID.isEmpty());
  ASSERT_EQ(empty.GetPointLen(), 1);
  EXPECT_EQ(empty.FPoints[0], TCellPoint::Create(6, 1, -1, QStringLiteral("N/S")));
}

TEST(SectionCell, PointLookupAndReplacement)
{
  TSectionCell cell = TSectionCell::Create(1, btMaterial, cmNil_Antigen);
  cell.AddPoint(TCellPoint::Create(0, 0, 42, QStringLiteral("0.1")));
  const TCellPoint added = cell.AddPoint(0, 1, QStringLiteral("0.2"));
  EXPECT_EQ(added.Value, QStringLiteral("0.2"));
  // The index 42 passed in is replaced by the point's place in the section.
  EXPECT_EQ(cell.FPoints[0].FIdx, 0);
  EXPECT_EQ(cell.FPoints[1].FIdx, 1);
  EXPECT_EQ(cell.PointIdxOf(0, 1), 1);
  EXPECT_EQ(cell.PointIdxOf(1, 0), -1);

  const TSectionCell before = cell;
  // No point lies at (5, 5), so the call must change nothing rather than add one.
  cell.SetPointsByMat(TMatPoint::Create(5, 5), TCellPoint::Create(5, 5, 0, QStringLiteral("x")));
  EXPECT_EQ(cell, before);
  cell.SetPointsByMat(TMatPoint::Create(0, 1), TCellPoint::Create(0, 1, 1, QStringLiteral("0.9")));
  EXPECT_EQ(cell.FPoints[1].Value, QStringLiteral("0.9"));

  const TSectionCell copy = cell;
  cell.ClearPoint();
  EXPECT_EQ(cell.GetPointLen(), 0);
  EXPECT_EQ(copy.GetPointLen(), 2); // records are values
}

TEST(SectionCell, LastPointOfAnEmptySectionAsserts)
{
  TLogCapture capture;
  const TSectionCell cell = TSectionCell::Create(1, btMaterial, cmNil_Antigen);
  EXPECT_THROW(cell.LastPoint(), EAssertionFailed);
  // Compares only the tail, so whatever the assertion text puts before the message does not
  // matter.
  EXPECT_TRUE(RaisedMessage([&] { cell.LastPoint(); }).endsWith(QStringLiteral("Msg: CellPoint array is empty")));
}

TEST(SectionCell, ToArrayKeepsEveryWellInItsPlace)
{
  TFormatSettingsScope scope(WithDecimal(u'.'));
  TSectionCell standard = TSectionCell::Create(1, btStandard, cmStandard);
  const char* values[] = {"0.9", "N/S", "0.3", "0.1"};
  for (int r = 0; r < 4; ++r)
    standard.AddPoint(5, r, QString::fromLatin1(values[r]));

  const std::vector<double> array = standard.ToArray();
  ASSERT_EQ(array.size(), 4u);
  EXPECT_DOUBLE_EQ(array[0], 0.9);
  // NaN holds the place of a well that is not numeric, so 0.3 and 0.1 remain the third and fourth
  // values. It needs isnan, as NaN equals nothing, not even itself.
  EXPECT_TRUE(std::isnan(array[1]));
  EXPECT_DOUBLE_EQ(array[2], 0.3);
  EXPECT_DOUBLE_EQ(array[3], 0.1);

  // Takes over from the outer scope until the test ends; the unchanged section now converts
  // differently but still gives four entries.
  TFormatSettingsScope comma(WithDecimal(u','));
  const std::vector<double> underComma = standard.ToArray();
  ASSERT_EQ(underComma.size(), 4u);
  EXPECT_TRUE(std::isnan(underComma[0])) << "0.9 is no number under a comma separator";
}

TEST(GeneralInfo, ClearAssignAndSetters)
{
  TGeneralInfo info;
  info.FCurveType = 3;
  info.FRunDate = 42000.5;
  info.FRunNumber = QStringLiteral("R1");
  info.FDecimalSeparator = u',';
  info.FDateSeparator = u'.';
  info.FHasValue = true;
  info.Clear();
  EXPECT_EQ(info, TGeneralInfo());
  EXPECT_EQ(info.FDecimalSeparator, QChar(0));
  EXPECT_EQ(info.FDateSeparator, QChar(0));
  EXPECT_FALSE(info.HasValue());

  struct AssignCase {
    const char* runNumber;
    const char* kitBatch;
    const char* op;
    bool copiedFlag;
    bool expected;
  };
  // The flag is worked out anew from the three texts and not copied: a set flag without texts
  // becomes false, and one text makes it true although the source flag was false. Sizes and date
  // are copied in either case.
  const AssignCase cases[] = {
      {"", "", "", true, false}, {"R", "", "", false, true}, {"", "K", "", false, true}, {"", "", "O", false, true}};
  for (const AssignCase& c : cases) {
    TGeneralInfo source;
    source.FRunNumber = QString::fromLatin1(c.runNumber);
    source.FKitBatchNumber = QString::fromLatin1(c.kitBatch);
    source.FOperator = QString::fromLatin1(c.op);
    source.FHasValue = c.copiedFlag;
    source.FDataCols = 13;
    source.FRunDate = 7.25;
    TGeneralInfo target;
    target.Assign(source);
    EXPECT_EQ(target.HasValue(), c.expected) << c.runNumber << c.kitBatch << c.op;
    EXPECT_EQ(target.FDataCols, 13);
    EXPECT_EQ(target.FRunDate, 7.25);
  }

  using Setter = void (*)(TGeneralInfo&);
  // The lambdas capture nothing, so they convert to plain function pointers. SetDataSize takes 1
  // for rows and 2 for columns; 3 stores no size but still sets the flag.
  const Setter setters[] = {
      [](TGeneralInfo& i) { i.SetRunNumber(QStringLiteral("R")); },
      [](TGeneralInfo& i) { i.SetKitBatchNumber(QStringLiteral("K")); },
      [](TGeneralInfo& i) { i.SetOperator(QStringLiteral("O")); },
      [](TGeneralInfo& i) { i.SetRunDate(1.0); },
      [](TGeneralInfo& i) { i.SetDataSize(3, 99); },
  };
  for (Setter set : setters) {
    TGeneralInfo i;
    set(i);
    EXPECT_TRUE(i.HasValue());
    EXPECT_EQ(i.FDataRows, 0);
    EXPECT_EQ(i.FDataCols, 0);
  }

  TGeneralInfo sized;
  sized.SetDataSize(1, 9);
  sized.SetDataSize(2, 11);
  EXPECT_EQ(sized.DataRows(), 9);
  EXPECT_EQ(sized.DataCols(), 11);

  // Unlike a newly constructed record, whose sizes are 0, the default describes 8 rows and 12
  // columns plus one of each, and still counts as holding no value.
  const TGeneralInfo def = TGeneralInfo::Default();
  EXPECT_EQ(def.FDataRows, 9);
  EXPECT_EQ(def.FDataCols, 13);
  EXPECT_EQ(def.FCurveType, 0);
  EXPECT_FALSE(def.FHasValue);
}

TEST(GeneralInfo, StrToRunDate)
{
  struct Case {
    const char* text;
    char16_t separator;
    double expected;
  };
  // Three parts in the order day, month, year are converted. A text that does not split into three
  // parts at the given separator gives MinRunDate without an error, as "24.05" does.
  const Case valid[] = {
      {"24.05.2017", u'.', DayCount(2017, 5, 24)},
      {"24.05.2017.", u'.', DayCount(2017, 5, 24)}, // an empty part after the last separator does not count
      {"30/12/1899", u'/', 0.0},
      {"1-1-100", u'-', -657434.0},
      {"29.02.2016", u'.', DayCount(2016, 2, 29)},
      {"2017-05-24", u'.', MinRunDate},
      {"24.05", u'.', MinRunDate},
      {"1.2.3.4", u'.', MinRunDate},
      {"", u'.', MinRunDate},
      {"24.05.2017", QChar(0).unicode(), MinRunDate},
  };
  for (const Case& c : valid)
    EXPECT_EQ(TGeneralInfo::StrToRunDate(QString::fromLatin1(c.text), QChar(c.separator)), c.expected) << c.text;
  // The fallback is itself a real date, so "1-1-100" and a text that cannot be split give the same
  // -657434.
  EXPECT_EQ(MinRunDate, DayCount(100, 1, 1));

  struct Bad {
    const char* text;
    const char* message;
  };
  // With three parts present, bad input raises instead: numbers that form no date, years 0 and
  // 10000, and parts that are no plain integer. An empty middle part counts as a part, and a
  // leading space is refused.
  const Bad bad[] = {
      {"31.02.2017", "Invalid argument to date encode"},
      {"24.13.2017", "Invalid argument to date encode"},
      {"1.1.0", "Invalid argument to date encode"},
      {"1.1.10000", "Invalid argument to date encode"},
      {"aa.05.2017", "'aa' is not a valid integer value"},
      {"24..2017", "'' is not a valid integer value"},
      {"24. 5.2017", "' 5' is not a valid integer value"},
      {"24.05.99999999999", "'99999999999' is not a valid integer value"},
  };
  for (const Bad& b : bad) {
    const QString text = QString::fromLatin1(b.text);
    EXPECT_THROW(TGeneralInfo::StrToRunDate(text, u'.'), EConvertError) << b.text;
    EXPECT_EQ(RaisedMessage([&] { TGeneralInfo::StrToRunDate(text, u'.'); }), QString::fromLatin1(b.message));
  }
}

TEST(Enumerations, CountsAndConversions)
{
  struct Case {
    TCriteriaMaterial material;
    int values;
    int wells;
    TBlockType block;
    const char* name;
  };
  // Values and wells differ for standards: one value but a set of four wells. The value count of
  // cmNone is -1, so it must not be used as a size unchecked.
  const Case cases[] = {
      {cmNil_Antigen, 2, 2, btMaterial, "cmNil_Antigen"},
      {cmNil_Antigen_Mitogen, 3, 3, btMaterial, "cmNil_Antigen_Mitogen"},
      {cmStandard, 1, 4, btStandard, "cmStandard"},
      {cmNone, -1, 0, btEmpty, "cmNone"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ValueCount(c.material), c.values);
    EXPECT_EQ(WellCount(c.material), c.wells);
    EXPECT_EQ(CriteriaToBlockType(c.material), c.block);
    EXPECT_EQ(CriteriaName(c.material), QString::fromLatin1(c.name));
    EXPECT_EQ(ToCriteriaMaterial(static_cast<int>(c.material)), c.material);
  }
  for (int i = 0; i <= 2; ++i) {
    EXPECT_EQ(ToBlockType(i), static_cast<TBlockType>(i));
    EXPECT_EQ(ToMaterial(i), static_cast<TMaterial>(i));
  }
  EXPECT_EQ(AllMaterials(), (std::array<TMaterial, 3>{mNil, mTBAg, mMitogen}));
  // Pins two ordinals, so moving these directions within the enumeration fails here.
  EXPECT_EQ(static_cast<int>(mdVeritical), 0);
  EXPECT_EQ(static_cast<int>(mdRandom), 2);
}

TEST(Enumerations, OrdinalsOutsideTheType)
{
  TLogCapture capture;
  EXPECT_EQ(RaisedMessage([] { ToBlockType(3); }), QStringLiteral("Unable to convert 3."));
  EXPECT_EQ(RaisedMessage([] { ToBlockType(-1); }), QStringLiteral("Unable to convert -1."));
  EXPECT_EQ(RaisedMessage([] { ToCriteriaMaterial(4); }), QStringLiteral("Unable to convert 4."));
  EXPECT_THROW(ToCriteriaMaterial(4), EConvertError);

  // A value outside the enumeration, made by a cast. The helpers treat it differently: both counts
  // assert, CriteriaName raises EArgumentException, and CriteriaToBlockType falls back to btEmpty.
  const auto bad = static_cast<TCriteriaMaterial>(7);
  EXPECT_THROW(ValueCount(bad), EAssertionFailed);
  EXPECT_TRUE(RaisedMessage([&] { ValueCount(bad); }).endsWith(QStringLiteral("Msg: Handled code does not exists")));
  EXPECT_TRUE(RaisedMessage([&] { WellCount(bad); }).endsWith(QStringLiteral("Msg: Handled code not eixists")));
  EXPECT_TRUE(RaisedMessage([] { ToMaterial(3); }).endsWith(QStringLiteral("Msg: Invalid parameter. It can have only 0 to 2.")));
  EXPECT_THROW(ToMaterial(-1), EAssertionFailed);
  EXPECT_THROW(CriteriaName(bad), EArgumentException);
  EXPECT_EQ(CriteriaToBlockType(bad), btEmpty);
}

TEST(Mat, ColumnAfterColumnWithCheckedPositions)
{
  TMat<int> mat(-1);
  mat.SetItems(3, 1, 15);
  mat.SetItems(11, 7, 95);
  // Cells lie column by column at index column * 8 + row, so (3, 1) is cell 25 and (11, 7) is cell
  // 95, the last.
  EXPECT_EQ(mat.Data()[3 * 8 + 1], 15);
  EXPECT_EQ(mat.Data()[95], 95);
  EXPECT_EQ(mat(3, 1), 15);
  EXPECT_EQ(mat(0, 0), -1);
  // One step past each edge. Row and column have to be checked separately: (0, 8) would work out
  // to index 8, which is inside the data but belongs to (1, 0).
  const TMatPoint offPlate[] = {{-1, 0}, {12, 0}, {0, 8}, {0, -1}};
  for (const TMatPoint& p : offPlate) {
    EXPECT_THROW(mat.Items(p.c, p.r), EListError);
    EXPECT_THROW(mat.SetItems(p.c, p.r, 1), EListError);
  }
}
