#include "RawdataContainerAccess.h"
#include "RawdataGridFixture.h"

#include <QApplication>
#include <QLineEdit>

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
    EXPECT_TRUE(Seams.Boxes.isEmpty());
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

TEST_F(RawdataGridEditTest, LeavingTheEditorStoresAnAcceptedTextAndForgetsARefusedOne)
{
  PastePlate();
  QLineEdit* editor = OpenEditor(1, 1);
  ASSERT_NE(editor, nullptr);
  editor->setText(QStringLiteral("2.5"));
  Click(5, 5);  // elsewhere in the grid
  EXPECT_EQ(Model.MatValues(0, 0), QStringLiteral("2.5"));
  EXPECT_EQ(Grid().Editor(), nullptr);

  editor = OpenEditor(1, 1);
  ASSERT_NE(editor, nullptr);
  editor->setText(QStringLiteral("x"));
  Click(5, 5);
  EXPECT_EQ(Model.MatValues(0, 0), QStringLiteral("2.5"));
  EXPECT_EQ(Grid().Editor(), nullptr);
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
