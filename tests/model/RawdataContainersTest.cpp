/*
 * Checks the containers beneath the plate model without the model itself: the label rule, the
 * container that stores sections by key and indexes their wells by position, its variant for
 * unassigned wells, and the seed that keeps each plate row as one line of text. A section enters
 * with AddSectionCell and grows with AddPoint, which needs the section to exist; both update the
 * position indexes, and Extract has to undo them together. Much of the checking concerns what
 * happens at missing, duplicate or out-of-range places, where some calls raise an exception and
 * others answer quietly.
 */
#include "m.rawdata.containers.h"
#include "TestSupport.h"

#include "CodeSiteLogger.h"
#include "LogCapture.h"

#include <gtest/gtest.h>

namespace {

TCellPoint Well(int c, int r, const char* value) { return TCellPoint::Create(c, r, 0, QString::fromLatin1(value)); }

// Subject 1 added with its Nil well, its TB Ag well following by AddPoint.
TSectionCellContainer SubjectContainer()
{
  TSectionCellContainer container;
  // Key 0 and FixedID 1 differ on purpose: the key finds the section, while the FixedID appears in
  // its label and default ID.
  container.AddSectionCell(0, TSectionCell::Create(1, btMaterial, cmNil_Antigen, Well(0, 0, "0.05")));
  container.AddPoint(0, Well(0, 1, "0.61"));
  return container;
}

} // namespace

// A subject's label is its FixedID with N, A or M for point 0, 1 or 2, so FixedID 12 and point 2
// give 12M. A standard is S with the point index and ignores the FixedID, and an unassigned well
// is one space whatever its numbers.
TEST(MaterialTextDic, LabelRule)
{
  struct Case {
    TBlockType block;
    int fixedId;
    int pointIdx;
    const char* label;
  };
  const Case cases[] = {
      {btMaterial, 1, 0, "1N"}, {btMaterial, 1, 1, "1A"}, {btMaterial, 12, 2, "12M"}, {btStandard, 0, 0, "S0"},
      {btStandard, 0, 3, "S3"}, {btEmpty, 7, 0, " "},     {btEmpty, -1, -1, " "},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TMaterialTextDic::LabelOf(c.block, c.fixedId, c.pointIdx), QString::fromLatin1(c.label));

  TLogCapture capture;
  // There are three tube letters, so index 3 is refused for a subject, as is -1, although an
  // unassigned well accepts -1.
  EXPECT_THROW(TMaterialTextDic::LabelOf(btMaterial, 1, 3), EAssertionFailed);
  EXPECT_THROW(TMaterialTextDic::LabelOf(btMaterial, 1, -1), EAssertionFailed);

  TMaterialTextDic dic;
  dic.Add(btMaterial, 2, 1, Well(4, 5, "x"));
  EXPECT_EQ(dic.GetItems(4, 5), QStringLiteral("2A"));
  // Add refuses a position that already has a label; AddOrSetValue below replaces it.
  EXPECT_EQ(RaisedMessage([&] { dic.Add(btStandard, 0, 0, Well(4, 5, "y")); }), QStringLiteral("Duplicates not allowed"));
  dic.AddOrSetValue(btStandard, 0, 2, Well(4, 5, "y"));
  EXPECT_EQ(dic.GetItems(4, 5), QStringLiteral("S2"));
  dic.Remove(TMatPoint{4, 5});
  // Removing a label that is already gone does nothing, unlike reading it.
  dic.Remove(TMatPoint{4, 5});
  EXPECT_EQ(RaisedMessage([&] { dic.GetItems(4, 5); }), QStringLiteral("Item not found"));
}

TEST(SectionCellContainer, SubjectRegistersItsIdAtTheFirstWellOnly)
{
  const TSectionCellContainer container = SubjectContainer();
  EXPECT_EQ(container.Count(), 1);
  EXPECT_EQ(container.MatMaterialText(0, 0), QStringLiteral("1N"));
  EXPECT_EQ(container.MatMaterialText(0, 1), QStringLiteral("1A"));
  EXPECT_EQ(container.MatIDs(0, 0), QStringLiteral("ID 1"));
  EXPECT_EQ(container.MatIDs(0, 1), QStringLiteral(" "));
  EXPECT_EQ(container.MatValues(0, 1), QStringLiteral("0.61"));
  // The position leads to the section's key, here 0, also for a well that came in through
  // AddPoint.
  EXPECT_EQ(container.MatSectionIdx(0, 1), 0);
  EXPECT_EQ(container.SectionCells(0).GetPointLen(), 2);
  EXPECT_EQ(container.Last().ID, QStringLiteral("ID 1"));
  ASSERT_EQ(container.MatIDEntries().size(), 1u);
  // AddPoint gave the second well a label and a value but no ID entry, so one entry remains for
  // the two wells.
  EXPECT_EQ(container.MatIDEntries()[0].first, TMatPoint::Create(0, 0));
}

TEST(SectionCellContainer, SectionWithoutWellsRegistersNothing)
{
  TSectionCellContainer container;
  const TSectionCell stored = container.AddSectionCell(0, TSectionCell::Create(1, btStandard, cmStandard));
  // A standard's default ID is the bare number, where a subject with the same FixedID gets "ID 1".
  EXPECT_EQ(stored.ID, QStringLiteral("1"));
  EXPECT_FALSE(container.HasMatPoint(5, 0));
  for (int r = 0; r < 4; ++r)
    container.AddPoint(0, Well(5, r, "0.5"));
  for (int r = 0; r < 4; ++r) {
    EXPECT_EQ(container.MatMaterialText(5, r), QStringLiteral("S%1").arg(r));
    // Wells added one by one to a standard have no ID entry, and a position without an entry reads
    // as one space.
    EXPECT_EQ(container.MatIDs(5, r), QStringLiteral(" "));
  }
  EXPECT_TRUE(container.MatIDEntries().empty());
}

TEST(SectionCellContainer, DuplicatesAndMissingEntries)
{
  TSectionCellContainer container = SubjectContainer();
  EXPECT_EQ(RaisedMessage([&] { container.AddSectionCell(0, TSectionCell::Create(9, btMaterial, cmNil_Antigen)); }),
            QStringLiteral("Duplicates not allowed"));

  // The section is stored under its key before its well's position is found taken.
  EXPECT_EQ(RaisedMessage([&] {
              container.AddSectionCell(1, TSectionCell::Create(2, btMaterial, cmNil_Antigen, Well(0, 1, "x")));
            }),
            QStringLiteral("Duplicates not allowed"));
  // The failed call isn't rolled back: key 1 exists although its well still belongs to section 0.
  // A caller that catches the exception has to reckon with the leftover section.
  EXPECT_TRUE(container.Contains(1));
  EXPECT_EQ(container.MatSectionIdx(0, 1), 0);

  const QString notFound = QStringLiteral("Item not found");
  // AddPoint doesn't create a section; one has to be stored under the key first.
  EXPECT_EQ(RaisedMessage([&] { container.AddPoint(7, Well(3, 3, "x")); }), notFound);
  EXPECT_EQ(RaisedMessage([&] { container.MatPoints(3, 3); }), notFound);
  EXPECT_EQ(RaisedMessage([&] { container.MatValues(3, 3); }), notFound);
  EXPECT_EQ(RaisedMessage([&] { container.MatMaterialText(3, 3); }), notFound);
  EXPECT_EQ(RaisedMessage([&] { container.SectionCells(7); }), notFound);
  EXPECT_EQ(RaisedMessage([&] { container.SetMatValues(3, 3, QStringLiteral("x")); }), notFound);
  EXPECT_EQ(RaisedMessage([&] { container.SetMatIDs(3, 3, QStringLiteral("x")); }), notFound);
  EXPECT_EQ(RaisedMessage([&] { container.Extract(7); }), notFound);
  // The ID lookup is the exception among these: it answers with one space where the other lookups
  // of an unknown well raise.
  EXPECT_EQ(container.MatIDs(3, 3), QStringLiteral(" "));
}

TEST(SectionCellContainer, ValueAndIdWritesReachTheSection)
{
  TSectionCellContainer container = SubjectContainer();
  container.SetMatValues(0, 1, QStringLiteral("0.99"));
  EXPECT_EQ(container.MatValues(0, 1), QStringLiteral("0.99"));
  // The same text is held in the section's own point list, at the well's place in it; the first
  // well must stay as it was.
  EXPECT_EQ(container.SectionCells(0).FPoints[1].Value, QStringLiteral("0.99"));
  EXPECT_EQ(container.SectionCells(0).FPoints[0].Value, QStringLiteral("0.05"));

  container.SetMatIDs(0, 1, QStringLiteral("Smith"));
  EXPECT_EQ(container.SectionCells(0).ID, QStringLiteral("Smith"));
  EXPECT_EQ(container.MatIDs(0, 1), QStringLiteral("Smith"));
  EXPECT_EQ(container.MatIDs(0, 0), QStringLiteral("ID 1")); // the former entry stays where it was
  // Renaming from the second well adds an entry there, so two wells of one subject now carry
  // different names while the section has just one.
  EXPECT_EQ(container.MatIDEntries().size(), 2u);
}

TEST(SectionCellContainer, ExtractByKeyRemovesEveryEntryOfItsWells)
{
  TSectionCellContainer container = SubjectContainer();
  container.AddSectionCell(1, TSectionCell::Create(2, btMaterial, cmNil_Antigen, Well(1, 0, "0.2")));

  const TSectionCellContainer before = container;
  TSectionCell none;
  // This form of Extract reports a missing key by its result and changes nothing; the form with
  // the key alone raises.
  EXPECT_FALSE(container.Extract(5, none));
  EXPECT_EQ(container, before);

  TSectionCell taken;
  ASSERT_TRUE(container.Extract(0, taken));
  EXPECT_EQ(taken.GetPointLen(), 2);
  EXPECT_EQ(container.Count(), 1);
  // Point, label, ID and section index are separate entries for each well. One left behind would
  // make the well look taken when it's placed again.
  for (int r = 0; r < 2; ++r) {
    EXPECT_FALSE(container.HasMatPoint(0, r));
    EXPECT_FALSE(container.HasMatMaterialText(0, r));
    EXPECT_EQ(container.MatIDs(0, r), QStringLiteral(" "));
    EXPECT_THROW(container.MatSectionIdx(0, r), EListError);
  }
  EXPECT_EQ(container.MatMaterialText(1, 0), QStringLiteral("2N"));

  // The wells can be registered again, here or elsewhere.
  container.AddSectionCell(0, TSectionCell::Create(1, btMaterial, cmNil_Antigen, taken.FPoints[0]));
  EXPECT_EQ(container.MatIDs(0, 0), QStringLiteral("ID 1"));
}

TEST(SectionCellContainer, ClearAndKeys)
{
  TSectionCellContainer container = SubjectContainer();
  container.AddSectionCell(3, TSectionCell::Create(4, btMaterial, cmNil_Antigen));
  // Keys may have gaps, so Count can't serve as the next free key: here it is 2 while key 3 is in
  // use.
  EXPECT_EQ(container.Keys(), (std::vector<int>{0, 3}));
  container.Clear();
  EXPECT_EQ(container, TSectionCellContainer());
  EXPECT_EQ(container.Count(), 0);
}

TEST(RawDataCellContainer, ExtractByPosition)
{
  TRawDataCellContainer raw;
  raw.AddSectionCell(0, TSectionCell::CreateEmpty(0, 0, 0, QStringLiteral("a")));
  // After the first number come column and row, so this well lies at (1, 0).
  raw.AddSectionCell(1, TSectionCell::CreateEmpty(1, 1, 0, QStringLiteral("b")));
  // Even an unassigned well can be given an ID entry, and extracting the well has to take that
  // along as well.
  raw.SetMatIDs(1, 0, QStringLiteral("stray"));
  EXPECT_EQ(raw.MatMaterialText(1, 0), QStringLiteral(" "));

  const TRawDataCellContainer before = raw;
  TSectionCell none;
  EXPECT_FALSE(raw.Extract(TMatPoint{5, 5}, none));
  // A position outside the plate is treated like a free one: the result is false and nothing is
  // raised.
  EXPECT_FALSE(raw.Extract(TMatPoint{-1, 20}, none));
  EXPECT_EQ(raw, before);

  TSectionCell taken;
  ASSERT_TRUE(raw.Extract(TMatPoint{1, 0}, taken));
  EXPECT_EQ(taken.LastPoint().Value, QStringLiteral("b"));
  EXPECT_EQ(raw.Count(), 1);
  EXPECT_FALSE(raw.Contains(1));
  EXPECT_FALSE(raw.HasMatPoint(1, 0));
  EXPECT_FALSE(raw.HasMatMaterialText(1, 0));
  EXPECT_EQ(raw.MatIDs(1, 0), QStringLiteral(" "));
  // The well is gone after the first extraction, so a second one finds nothing.
  EXPECT_FALSE(raw.Extract(TMatPoint{1, 0}, taken));

  // By key as well.
  ASSERT_TRUE(raw.Extract(0, taken));
  EXPECT_EQ(raw, TRawDataCellContainer());
}

// A row is stored as one text with tabs between values. Quotes are put round a value holding a
// quote, tab or NUL, and inner quotes are doubled. A single empty value is written as two quotes,
// since an empty text already means a row without values; two empty values need none, as the tab
// tells them apart.
TEST(RawDataSeed, RowTextForm)
{
  struct Case {
    QStringList values;
    QString row;
  };
  const Case cases[] = {
      {{}, QString()},
      {{QString()}, QStringLiteral("\"\"")},
      {{QString(), QString()}, QStringLiteral("\t")},
      {{QStringLiteral("a"), QStringLiteral("b")}, QStringLiteral("a\tb")},
      {{QStringLiteral(" "), QStringLiteral(" x ")}, QStringLiteral(" \t x ")},
      {{QStringLiteral("a\"b"), QStringLiteral("c")}, QStringLiteral("\"a\"\"b\"\tc")},
      {{QStringLiteral("\"q\"")}, QStringLiteral("\"\"\"q\"\"\"")},
      {{QStringLiteral("x\ty")}, QStringLiteral("\"x\ty\"")},
      {{QStringLiteral("n") + QChar(0)}, QStringLiteral("\"n") + QChar(0) + QStringLiteral("\"")},
      {{QStringLiteral("1"), QString(), QStringLiteral("2"), QString()}, QStringLiteral("1\t\t2\t")},
  };
  // Each pair is checked in both directions, so splitting has to be the exact reverse of joining.
  for (const Case& c : cases) {
    EXPECT_EQ(TRawDataSeed::JoinRow(c.values), c.row) << c.row.toStdString();
    EXPECT_EQ(TRawDataSeed::SplitRow(c.row), c.values) << c.row.toStdString();
  }

  // Reading is lenient where writing never goes: text behind a closing quote stays in its column,
  // an unclosed quote runs to the end.
  EXPECT_EQ(TRawDataSeed::SplitRow(QStringLiteral("\"a\"b\tc")), (QStringList{QStringLiteral("ab"), QStringLiteral("c")}));
  EXPECT_EQ(TRawDataSeed::SplitRow(QStringLiteral("\"a\tb")), (QStringList{QStringLiteral("a\tb")}));
  // One tab separates two columns, both empty.
  EXPECT_EQ(TRawDataSeed::SplitRow(QStringLiteral("\t")), (QStringList{QString(), QString()}));
}

TEST(RawDataSeed, CellAccess)
{
  TRawDataSeed seed;
  seed.AddValues({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
  // The second row exists but has no columns, which differs from a row that is missing.
  seed.AddValues({});

  EXPECT_EQ(seed.Mats(1, 0), QStringLiteral("b"));
  // Reading outside a row or outside the rows gives an empty text.
  EXPECT_EQ(seed.Mats(3, 0), QString());
  EXPECT_EQ(seed.Mats(-1, 0), QString());
  EXPECT_EQ(seed.Mats(0, 1), QString());
  EXPECT_EQ(seed.Mats(0, 9), QString());

  const TRawDataSeed before = seed;
  // Writing to a missing row is ignored, but writing to a missing column of an existing row
  // raises. Row 1 has no columns, so even index 0 fails there.
  seed.SetMats(0, 9, QStringLiteral("x"));
  seed.SetMats(0, -1, QStringLiteral("x"));
  EXPECT_EQ(seed, before);
  EXPECT_EQ(RaisedMessage([&] { seed.SetMats(5, 0, QStringLiteral("x")); }), QStringLiteral("List index out of bounds (5)"));
  EXPECT_EQ(RaisedMessage([&] { seed.SetMats(0, 1, QStringLiteral("x")); }), QStringLiteral("List index out of bounds (0)"));
  EXPECT_EQ(seed, before);

  const QString quoted = QStringLiteral("say \"hi\"\tthere");
  // The value holds both a quote and a tab. Without quoting, the tab would split it and the row
  // would come back with four columns.
  seed.SetMats(1, 0, quoted);
  QStringList cols;
  ASSERT_TRUE(seed.Cols(0, cols));
  EXPECT_EQ(cols, (QStringList{QStringLiteral("a"), quoted, QStringLiteral("c")}));

  QStringList untouched{QStringLiteral("keep")};
  // For a missing row the output list is left as the caller passed it, so the result has to be
  // checked before the list is used.
  EXPECT_FALSE(seed.Cols(2, untouched));
  EXPECT_EQ(untouched, QStringList{QStringLiteral("keep")});

  EXPECT_EQ(RaisedMessage([&] { seed.Strings(2); }), QStringLiteral("List index out of bounds (2)"));
  // The text ends each row with CR LF, including the last, so the empty second row adds just a
  // line end.
  EXPECT_EQ(seed.Text(), seed.Strings(0) + QStringLiteral("\r\n\r\n"));
}
