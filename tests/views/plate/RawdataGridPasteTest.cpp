/*
 * Puts scripted texts on the clipboard, calls the view's Paste and compares the questions, errors
 * and model state that result. A refused paste has to leave the model as it was and report no
 * change, while an accepted one replaces the values and removes the layout. One table of cases
 * holds the acceptance rules; the other tests look at how values are split and at plates that
 * already carry a layout.
 */
#include "RawdataContainerAccess.h"
#include "RawdataGridFixture.h"

#include <optional>

namespace {

// These texts are compared in full with the recorded boxes, so a change of wording in the view has
// to be made here as well.
const QString NoText = QStringLiteral("Invalid format on clipboard. Failed to paste into grid.");
const QString NotMatching = QStringLiteral("The clipboard source does not match the expected column or row.");
const QString Unequal = QStringLiteral("The clipboard source has different columns count. Failed to paste into grid.");
const QString Question =
    QStringLiteral("The clipboard source contains more then items than the column or row. Do you wish to proceed?");

// The plate text with line ARow (0-based) replaced by AText.
QString WithLine(int ARow, const QString& AText, int ACols = 12)
{
  // The text ends with a break, so eight lines split into nine parts and joining puts the final
  // break back. ARow has to be a valid index into them.
  QStringList lines = PlateText(ACols).split(QLatin1Char('\n'));
  lines[ARow] = AText;
  return lines.join(QLatin1Char('\n'));
}

QString Values(int ACount)
{
  // No TAB follows the last value, so Values(3) is exactly three fields: 0, 1 and 2.
  QStringList values;
  for (int i = 0; i < ACount; ++i)
    values.append(QString::number(i));
  return values.join(QLatin1Char('\t'));
}

struct PasteCase {
  const char* Name;
  // nullopt stands for a clipboard without text and an empty QString for an empty text; the two
  // lead to different errors.
  std::optional<QString> Clipboard;
  std::optional<bool> Answer;  // the reply to the question, when one is expected
  bool Pasted;
  QString Error;               // the error shown, empty for none
  int ColCount;                // the model's columns after a paste
};

}  // namespace

TEST_F(RawdataGridTest, PasteChecksTheClipboardBeforeTheModelTakesIt)
{
  // The rows also fix the order of the checks: too few lines or a line with a single field gives
  // NotMatching, then lines of different length give Unequal, and a block that is merely too large
  // raises the question. A short ninth line is therefore refused without a question. A TAB inside
  // quotes does not split, so the quoted field and Values(11) make 12 fields.
  const PasteCase cases[] = {
      {"8x12 with a final line break", PlateText(), {}, true, {}, 12},
      {"8x12 without a final line break", PlateText().chopped(1), {}, true, {}, 12},
      {"CR LF line ends", PlateText(12, 8, QStringLiteral("\r\n")), {}, true, {}, 12},
      {"CR-only line ends", PlateText(12, 8, QStringLiteral("\r")), {}, true, {}, 12},
      {"8x2, the smallest block", PlateText(2), {}, true, {}, 2},
      {"a quoted field holds a TAB", WithLine(0, QStringLiteral("\"a\tb\"\t") + Values(11)), {}, true, {}, 12},
      {"text after a closing quote stays in its value",
       WithLine(0, QStringLiteral("\"a\tb\"x\t") + Values(11)), {}, true, {}, 12},
      {"text after a closing quote, a field short",
       WithLine(0, QStringLiteral("\"a\tb\"x\t") + Values(10)), {}, false, Unequal, 0},
      {"text after a NUL is dropped", PlateText() + QChar(u'\0') + QStringLiteral("x\ty\n"), {}, true, {}, 12},
      {"a NUL cuts the block short", PlateText().left(30) + QChar(u'\0') + PlateText(), {}, false, NotMatching, 0},
      {"no text at all", std::nullopt, {}, false, NoText, 0},
      {"an empty text", QString(), {}, false, NotMatching, 0},
      {"7 lines", PlateText(12, 7), {}, false, NotMatching, 0},
      {"a single field, also short: not matching wins", WithLine(4, QStringLiteral("17")), {}, false, NotMatching, 0},
      {"a line one field short", WithLine(4, Values(11)), {}, false, Unequal, 0},
      {"a line with a final TAB has one field more", WithLine(4, Values(12) + QLatin1Char('\t')), {}, false, Unequal, 0},
      {"a first line with a single field", WithLine(0, Values(1), 2), {}, false, NotMatching, 0},
      {"a ninth empty line", PlateText() + QLatin1Char('\n'), {}, false, NotMatching, 0},
      {"9 lines, Yes", PlateText(12, 9), true, true, {}, 12},
      {"9 lines, No", PlateText(12, 9), false, false, {}, 0},
      {"8x13, Yes", PlateText(13), true, true, {}, 12},
      {"8x13, No", PlateText(13), false, false, {}, 0},
      {"9x10 with a short ninth line", PlateText(10, 8) + Values(3), {}, false, Unequal, 0},
  };
  for (const PasteCase& pc : cases) {
    SCOPED_TRACE(pc.Name);
    Model.Clear();
    const QString before = Snapshot();
    DataChanges = 0;
    Seams.Boxes.clear();
    Seams.Errors.clear();
    Seams.Questions.clear();
    Seams.Clipboard = pc.Clipboard;
    // An answer is queued only where a question is due; the Questions check below catches one
    // asked or left out against the table.
    if (pc.Answer)
      Seams.Answers = {*pc.Answer};

    EXPECT_EQ(View->Paste(), pc.Pasted);

    EXPECT_EQ(Seams.Questions, pc.Answer ? QStringList{Question} : QStringList{});
    EXPECT_EQ(Seams.Errors, pc.Error.isEmpty() ? QStringList{} : QStringList{pc.Error});
    EXPECT_EQ(Model.HasData(), pc.Pasted);
    if (pc.Pasted) {
      EXPECT_EQ(Model.ColCount(), pc.ColCount);
      EXPECT_EQ(Grid().ColCount(), pc.ColCount + 1);
      EXPECT_EQ(DataChanges, 1);
      EXPECT_EQ(TRawdataContainerAccess::InvariantError(Model), QString());
    } else {
      // The snapshot includes the column count, so the case's ColCount is read only after an
      // accepted paste.
      EXPECT_EQ(Snapshot(), before);
      EXPECT_EQ(DataChanges, 0);
    }
  }
}

TEST_F(RawdataGridTest, PasteKeepsTheValuesAsTheModelSplitsThem)
{
  // One quoted field, one empty field and ten values make twelve; the empty one reads back as N/S.
  Seams.Clipboard = WithLine(0, QStringLiteral("\"a\tb\"\t\t") + Values(10));
  ASSERT_TRUE(View->Paste());
  EXPECT_EQ(Model.MatValues(0, 0), QStringLiteral("a\tb"));
  EXPECT_EQ(Model.MatValues(1, 0), QStringLiteral("N/S"));
  // Plate values are the row times 100 plus the column, here 7 * 100 + 11.
  EXPECT_EQ(Model.MatValues(11, 7), QStringLiteral("711"));
  // Text right after the closing quote, a TAB in it included, is part of the same value.
  Seams.Clipboard = WithLine(2, QStringLiteral("\"1\t2\" 3\t\"4\"\"\"5\t") + Values(10));
  ASSERT_TRUE(View->Paste());
  EXPECT_EQ(Model.MatValues(0, 2), QStringLiteral("1\t2 3"));
  // The doubled quote inside the quoted part stands for one quote, and the 5 after the closing
  // quote joins the value.
  EXPECT_EQ(Model.MatValues(1, 2), QStringLiteral("4\"5"));
  // The first of the ten plain values sits in the third column, which shows that the quoted fields
  // before it counted as two.
  EXPECT_EQ(Model.MatValues(2, 2), QStringLiteral("0"));

  // Nine lines taken with Yes: the model reads the first eight, the ninth changes nothing.
  Seams.Clipboard = PlateText(12, 9);
  Seams.Answers = {true};
  ASSERT_TRUE(View->Paste());
  EXPECT_EQ(Model.MatValues(0, 0), QStringLiteral("0"));
  EXPECT_EQ(Model.MatValues(11, 7), QStringLiteral("711"));
}

TEST_F(RawdataGridTest, RefusedPasteLeavesALaidOutPlateAsItWas)
{
  PastePlate();
  Model.AssignDefault(cmNil_Antigen);
  DataChanges = 0;
  const QString before = Snapshot();
  const int stds = Model.StdCount();
  const int subjects = Model.CellCount();

  for (const QString& text : {PlateText(12, 7), WithLine(2, Values(5))}) {
    Seams.Clipboard = text;
    EXPECT_FALSE(View->Paste());
  }
  Seams.Clipboard = PlateText(13);
  Seams.Answers = {false};
  EXPECT_FALSE(View->Paste());

  EXPECT_EQ(Snapshot(), before);
  EXPECT_EQ(Model.StdCount(), stds);
  EXPECT_EQ(Model.CellCount(), subjects);
  EXPECT_EQ(DataChanges, 0);
  // The two malformed texts give an error each; answering No adds none.
  EXPECT_EQ(Seams.Errors.size(), 2);
}

TEST_F(RawdataGridTest, PasteRemovesTheLayoutAndNarrowsTheGrid)
{
  PastePlate();
  Model.AssignDefault(cmNil_Antigen);
  Seams.Clipboard = PlateText(10);
  ASSERT_TRUE(View->Paste());
  EXPECT_FALSE(Model.HasStd());
  EXPECT_EQ(Model.CellCount(), 0);
  EXPECT_EQ(Grid().ColCount(), 11);
  // The last well of the narrower plate can be placed again.
  EXPECT_EQ(Model.MatCursors(9, 7), crHandPoint);
}
