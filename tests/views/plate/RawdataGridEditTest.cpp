#include "RawdataContainerAccess.h"
#include "RawdataGridFixture.h"

#include <QApplication>
#include <QLineEdit>

#include <functional>

namespace {

TFormatSettings Decimal(QChar ASeparator)
{
  TFormatSettings settings;
  settings.DecimalSeparator = ASeparator;
  return settings;
}

}  // namespace

class RawdataGridEditTest : public RawdataGridTest {
protected:
  // Selects the well of grid cell (ACol, ARow) and opens its editor with F2.
  QLineEdit* OpenEditor(int ACol, int ARow)
  {
    Click(ACol, ARow);
    QTest::keyClick(&Grid(), Qt::Key_F2);
    return Grid().Editor();
  }
  void Type(const QString& AText, Qt::Key AEnd = Qt::Key_Return)
  {
    QLineEdit* editor = Grid().Editor();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    if (AText.isEmpty())
      QTest::keyClick(editor, Qt::Key_Backspace);
    else
      QTest::keyClicks(editor, AText);
    QTest::keyClick(editor, AEnd);
  }
};

TEST_F(RawdataGridEditTest, TypedValueIsCheckedWithTheSeparatorInForce)
{
  struct Case {
    QChar Separator;
    QString Text;
    bool Accepted;
  };
  const Case cases[] = {
      {u'.', QStringLiteral("0.5"), true},   {u'.', QStringLiteral("0,5"), false},
      {u',', QStringLiteral("0,5"), true},   {u',', QStringLiteral("0.5"), false},
      {u'.', QString(), false},              {u'.', QStringLiteral("abc"), false},
      {u'.', QStringLiteral("-"), false},    {u'.', QStringLiteral("+"), false},
      {u'.', QStringLiteral("-1"), true},    {u',', QStringLiteral("1e3"), false},
      {u'.', QStringLiteral(" 1"), false},
  };
  PastePlate();
  for (const Case& tc : cases) {
    SCOPED_TRACE(QStringLiteral("'%1' with '%2'").arg(tc.Text, tc.Separator).toStdString());
    TFormatSettingsScope culture(Decimal(tc.Separator));
    Model.SetMatValues(2, 1, QStringLiteral("102"));
    DataChanges = 0;

    QLineEdit* editor = OpenEditor(3, 2);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), QStringLiteral("102"));
    Type(tc.Text);

    EXPECT_EQ(Model.MatValues(2, 1), tc.Accepted ? tc.Text : QStringLiteral("102"));
    EXPECT_EQ(DataChanges, tc.Accepted ? 1 : 0);
    // A refused text keeps the editor open for a correction; Esc leaves it.
    EXPECT_EQ(Grid().Editor() != nullptr, !tc.Accepted);
    if (Grid().Editor())
      QTest::keyClick(Grid().Editor(), Qt::Key_Escape);
    EXPECT_EQ(Grid().Editor(), nullptr);
    EXPECT_EQ(Model.MatValues(2, 1), tc.Accepted ? tc.Text : QStringLiteral("102"));
    // A refusal says why, naming the well as the grid shows it and the separator in force.
    if (tc.Accepted) {
      EXPECT_TRUE(Seams.Boxes.isEmpty());
    } else {
      ASSERT_EQ(Seams.Boxes.size(), 1);
      ASSERT_EQ(Seams.Errors.size(), 1);
      EXPECT_TRUE(Seams.Errors[0].contains(QStringLiteral("B3"))) << Seams.Errors[0].toStdString();
      EXPECT_TRUE(Seams.Errors[0].contains(QStringLiteral("\"%1\"").arg(tc.Separator)));
      if (!tc.Text.isEmpty())
        EXPECT_TRUE(Seams.Errors[0].contains(tc.Text));
    }
    Seams.Boxes.clear();
    Seams.Errors.clear();
  }
}

TEST_F(RawdataGridEditTest, EditorStartsWithTheModelsValueOfALaidOutWell)
{
  PastePlate();
  Model.AssignDefault(cmNil_Antigen);
  Model.SetMatValues(5, 0, QStringLiteral("1.25"));
  QLineEdit* editor = OpenEditor(6, 1);
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->text(), QStringLiteral("1.25"));
  EXPECT_TRUE(editor->hasSelectedText());
  Type(QStringLiteral("1.5"));
  EXPECT_EQ(Model.MatValues(5, 0), QStringLiteral("1.5"));
  EXPECT_EQ(Model.MatMaterials(5, 0), QStringLiteral("S0"));
  EXPECT_EQ(TRawdataContainerAccess::InvariantError(Model), QString());
}

TEST_F(RawdataGridEditTest, TypingOnAWellReplacesItsValueAndRepaintsOnlyThatCell)
{
  PastePlate();
  Click(4, 5);
  TPaintRecorder paints(Viewport());
  paints.Reset();

  QTest::keyClicks(&Grid(), QStringLiteral("0.75"));
  ASSERT_NE(Grid().Editor(), nullptr);
  EXPECT_EQ(Grid().Editor()->text(), QStringLiteral("0.75"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QCoreApplication::processEvents();

  EXPECT_EQ(Model.MatValues(3, 4), QStringLiteral("0.75"));
  EXPECT_EQ(DataChanges, 1);
  EXPECT_FALSE(paints.Painted.isEmpty());
  EXPECT_TRUE(QRegion(Grid().CellRect(4, 5)).contains(paints.Painted.boundingRect()))
      << "painted " << paints.Painted.boundingRect().x() << "," << paints.Painted.boundingRect().y() << " "
      << paints.Painted.boundingRect().width() << "x" << paints.Painted.boundingRect().height();
}

TEST_F(RawdataGridEditTest, NothingIsEditableWithoutDataOrWhileWellsArePlaced)
{
  EXPECT_EQ(OpenEditor(1, 1), nullptr) << "no data";
  QTest::mouseDClick(Viewport(), Qt::LeftButton, {}, CellCentre(2, 2));
  EXPECT_EQ(Grid().Editor(), nullptr);

  PastePlate();
  Formater.Initialize(cmStandard, mdVeritical);
  EXPECT_EQ(OpenEditor(1, 1), nullptr) << "layout editor open";
  QTest::keyClicks(&Grid(), QStringLiteral("5"));
  EXPECT_EQ(Grid().Editor(), nullptr);

  Formater.SetEnabled(false);
  QTest::mouseDClick(Viewport(), Qt::LeftButton, {}, CellCentre(2, 2));
  ASSERT_NE(Grid().Editor(), nullptr) << "a double click edits once the editor is closed";
  EXPECT_EQ(Grid().Editor()->text(), QStringLiteral("101"));
}

// Every way out of the editor that commits treats its text as Enter does: an accepted one is
// stored, a refused one keeps the editor open on its well, with the focus, and says why.
TEST_F(RawdataGridEditTest, EveryWayOutOfTheEditorTreatsItsTextAsEnterDoes)
{
  struct Way {
    const char* Name;
    std::function<void()> Leave;
  };
  const Way ways[] = {
      {"Enter", [this] { QTest::keyClick(Grid().Editor(), Qt::Key_Return); }},
      {"Tab", [this] { QTest::keyClick(Grid().Editor(), Qt::Key_Tab); }},
      {"Shift+Tab", [this] { QTest::keyClick(Grid().Editor(), Qt::Key_Backtab, Qt::ShiftModifier); }},
      {"Down", [this] { QTest::keyClick(Grid().Editor(), Qt::Key_Down); }},
      {"Up", [this] { QTest::keyClick(Grid().Editor(), Qt::Key_Up); }},
      {"click on another well", [this] { Click(5, 5); }},
  };
  PastePlate();
  for (const Way& way : ways) {
    SCOPED_TRACE(way.Name);
    for (const QString& text : {QStringLiteral("x"), QString(), QStringLiteral("2.5")}) {
      SCOPED_TRACE(text.toStdString());
      const bool accepted = !text.isEmpty() && text != QStringLiteral("x");
      Model.SetMatValues(2, 2, QStringLiteral("103"));
      Seams.Boxes.clear();
      Seams.Errors.clear();
      QLineEdit* editor = OpenEditor(3, 3);
      ASSERT_NE(editor, nullptr);
      editor->setText(text);
      way.Leave();

      EXPECT_EQ(Model.MatValues(2, 2), accepted ? text : QStringLiteral("103"));
      if (accepted) {
        EXPECT_EQ(Grid().Editor(), nullptr);
        EXPECT_TRUE(Seams.Boxes.isEmpty());
        continue;
      }
      ASSERT_EQ(Grid().Editor(), editor) << "a refused text keeps its editor";
      EXPECT_EQ(editor->text(), text);
      EXPECT_EQ(QApplication::focusWidget(), editor);
      EXPECT_EQ(Grid().CurrentCell(), QPoint(3, 3));
      ASSERT_EQ(Seams.Errors.size(), 1) << "one message, however the editor was left";
      EXPECT_TRUE(Seams.Errors[0].contains(QStringLiteral("C3"))) << Seams.Errors[0].toStdString();
      QTest::keyClick(editor, Qt::Key_Escape);
      EXPECT_EQ(Grid().Editor(), nullptr);
    }
  }
}

// Focus taken by another control stores an accepted text; a refused one is neither stored nor
// dropped: it waits in the open editor, and the next commit says why.
TEST_F(RawdataGridEditTest, FocusTakenElsewhereKeepsARefusedTextInTheEditor)
{
  PastePlate();
  auto* other = new QLineEdit(View.get());
  other->setGeometry(0, View->height() - 24, 100, 24);
  other->show();

  QLineEdit* editor = OpenEditor(1, 1);
  ASSERT_NE(editor, nullptr);
  editor->setText(QStringLiteral("2.5"));
  QTest::mouseClick(other, Qt::LeftButton);
  ASSERT_EQ(QApplication::focusWidget(), other);
  EXPECT_EQ(Model.MatValues(0, 0), QStringLiteral("2.5"));
  EXPECT_EQ(Grid().Editor(), nullptr);

  editor = OpenEditor(1, 1);
  ASSERT_NE(editor, nullptr);
  editor->setText(QStringLiteral("x"));
  QTest::mouseClick(other, Qt::LeftButton);
  ASSERT_EQ(QApplication::focusWidget(), other);
  EXPECT_EQ(Model.MatValues(0, 0), QStringLiteral("2.5"));
  ASSERT_EQ(Grid().Editor(), editor);
  EXPECT_EQ(editor->text(), QStringLiteral("x"));
  EXPECT_TRUE(Seams.Boxes.isEmpty());

  Click(5, 5);
  EXPECT_EQ(Seams.Errors.size(), 1);
  EXPECT_EQ(Grid().Editor(), editor);
  EXPECT_EQ(QApplication::focusWidget(), editor);
  EXPECT_EQ(Grid().CurrentCell(), QPoint(1, 1));
}

// A printable key with Ctrl or Alt is a shortcut, not typing: it opens no editor and the well
// keeps its value.
TEST_F(RawdataGridEditTest, KeysWithCtrlOrAltTypeNothingIntoAWell)
{
  const Qt::KeyboardModifiers modifiers[] = {Qt::ControlModifier, Qt::AltModifier,
                                             Qt::ControlModifier | Qt::AltModifier,
                                             Qt::ControlModifier | Qt::ShiftModifier};
  const char keys[] = {'a', 'x', '5', '0', '.', ','};
  PastePlate();
  Click(4, 2);
  for (const Qt::KeyboardModifiers mods : modifiers)
    for (const char key : keys) {
      SCOPED_TRACE(QStringLiteral("%1 with %2").arg(QLatin1Char(key)).arg(int(mods), 0, 16).toStdString());
      // The text a keyboard gives the key without its modifiers, so only the modifiers can stop it.
      QTest::keyClick(&Grid(), key, mods);
      EXPECT_EQ(Grid().Editor(), nullptr);
      EXPECT_EQ(Model.MatValues(3, 1), QStringLiteral("103"));
    }
  EXPECT_EQ(DataChanges, 0);
  // The same keys alone do type.
  QTest::keyClick(&Grid(), '5');
  ASSERT_NE(Grid().Editor(), nullptr);
  EXPECT_EQ(Grid().Editor()->text(), QStringLiteral("5"));
}

// Opening a well's editor and leaving it with the value as it was changes nothing, so nothing is
// reported as changed (results and the saved state stay).
TEST_F(RawdataGridEditTest, LeavingTheEditorUnchangedReportsNoChange)
{
  PastePlate();
  for (const Qt::Key end : {Qt::Key_Return, Qt::Key_Down}) {
    ASSERT_NE(OpenEditor(3, 2), nullptr);
    QTest::keyClick(Grid().Editor(), end);
    EXPECT_EQ(Grid().Editor(), nullptr);
    EXPECT_EQ(Model.MatValues(2, 1), QStringLiteral("102"));
    EXPECT_EQ(DataChanges, 0) << end;
  }
  ASSERT_NE(OpenEditor(3, 2), nullptr);
  Type(QStringLiteral("102.5"));
  EXPECT_EQ(Model.MatValues(2, 1), QStringLiteral("102.5"));
  EXPECT_EQ(DataChanges, 1);

  // A well that holds a text (pasted or loaded) is left as it is, not stuck in its editor.
  Model.SetMatValues(2, 1, QStringLiteral("<0.05"));
  DataChanges = 0;
  ASSERT_NE(OpenEditor(3, 2), nullptr);
  QTest::keyClick(Grid().Editor(), Qt::Key_Return);
  EXPECT_EQ(Grid().Editor(), nullptr);
  EXPECT_EQ(Model.MatValues(2, 1), QStringLiteral("<0.05"));
  EXPECT_EQ(DataChanges, 0);
}

TEST_F(RawdataGridEditTest, ArrowsMoveAndShiftExtendTheSelection)
{
  PastePlate(10);
  Click(2, 2);
  QTest::keyClick(&Grid(), Qt::Key_Right, Qt::ShiftModifier);
  QTest::keyClick(&Grid(), Qt::Key_Down, Qt::ShiftModifier);
  EXPECT_EQ(Grid().Selection(), QRect(QPoint(2, 2), QPoint(3, 3)));
  QTest::keyClick(&Grid(), Qt::Key_End);
  EXPECT_EQ(Grid().CurrentCell(), QPoint(10, 3));
  EXPECT_EQ(Grid().Selection(), QRect(QPoint(10, 3), QPoint(10, 3)));
  QTest::keyClick(&Grid(), Qt::Key_Right);
  EXPECT_EQ(Grid().CurrentCell(), QPoint(10, 3)) << "never onto a column the plate lacks";
}
