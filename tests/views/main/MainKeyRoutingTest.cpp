// Keys in the editors of the main window: each editor acts on its keys as a line edit does, what
// no editor takes reaches the window's commands, and no key is passed around without end.
// QTest sends a key's ShortcutOverride to the receiver before the key press, as the window
// system's delivery does, so the route tried here is the one a real key takes.
#include "MainWindowFixture.h"

#include "v.rawdata.grid.h"
#include "v.testproperty.h"
#include "v.testproperty.inputs.h"
#include "v.viewnames.h"

#include <QApplication>
#include <QClipboard>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <string>
#include <vector>

namespace {

struct TKeyCase {
  Qt::Key Key;
  Qt::KeyboardModifiers Mods;
  QString Text;
  std::string Name;
};

// Every Ctrl/Alt/Shift combination of the letters, digits, Tab, Enter, Esc, Delete and the arrows,
// with the text a keyboard gives them.
std::vector<TKeyCase> EveryKey()
{
  struct TNamed {
    Qt::Key Key;
    QString Text;
    const char* Name;
  };
  std::vector<TNamed> keys;
  for (int k = Qt::Key_A; k <= Qt::Key_Z; ++k)
    keys.push_back({Qt::Key(k), QString(QChar(u'a' + (k - Qt::Key_A))), nullptr});
  for (int k = Qt::Key_0; k <= Qt::Key_9; ++k)
    keys.push_back({Qt::Key(k), QString(QChar(u'0' + (k - Qt::Key_0))), nullptr});
  keys.push_back({Qt::Key_Tab, QStringLiteral("\t"), "Tab"});
  keys.push_back({Qt::Key_Return, QStringLiteral("\r"), "Return"});
  keys.push_back({Qt::Key_Enter, QStringLiteral("\r"), "Enter"});
  keys.push_back({Qt::Key_Escape, QStringLiteral("\x1b"), "Esc"});
  keys.push_back({Qt::Key_Delete, QStringLiteral("\x7f"), "Delete"});
  keys.push_back({Qt::Key_Left, QString(), "Left"});
  keys.push_back({Qt::Key_Right, QString(), "Right"});
  keys.push_back({Qt::Key_Up, QString(), "Up"});
  keys.push_back({Qt::Key_Down, QString(), "Down"});

  std::vector<TKeyCase> cases;
  for (int m = 0; m < 8; ++m) {
    Qt::KeyboardModifiers mods;
    std::string prefix;
    if (m & 1) {
      mods |= Qt::ControlModifier;
      prefix += "Ctrl+";
    }
    if (m & 2) {
      mods |= Qt::AltModifier;
      prefix += "Alt+";
    }
    if (m & 4) {
      mods |= Qt::ShiftModifier;
      prefix += "Shift+";
    }
    for (const TNamed& k : keys) {
      QString text = k.Text;
      const bool letter = k.Key >= Qt::Key_A && k.Key <= Qt::Key_Z;
      if (letter && (mods & Qt::ShiftModifier))
        text = text.toUpper();
      if (letter && (mods & Qt::ControlModifier))
        text = QString(QChar(char16_t(k.Key - Qt::Key_A + 1)));
      if (k.Key == Qt::Key_Tab && (mods & Qt::ShiftModifier)) {
        cases.push_back({Qt::Key_Backtab, mods, text, prefix + "Tab"});
        continue;
      }
      cases.push_back({k.Key, mods, text, prefix + (k.Name ? k.Name : QString(k.Text).toStdString())});
    }
  }
  return cases;
}

// What a plain line edit holding AText, all selected, makes of the key, and whether it takes the
// key. Sent to it directly, so no window shortcut sees the key.
struct TPlainEdit {
  QString Text;
  bool Taken = false;
};
TPlainEdit PlainEdit(const QString& AText, const TKeyCase& AKey)
{
  QLineEdit edit;
  edit.setText(AText);
  edit.selectAll();
  QKeyEvent shortcutOverride(QEvent::ShortcutOverride, AKey.Key, AKey.Mods, AKey.Text);
  edit.event(&shortcutOverride);
  QKeyEvent press(QEvent::KeyPress, AKey.Key, AKey.Mods, AKey.Text);
  edit.event(&press);
  return {edit.text(), press.isAccepted()};
}

// Sends the key to AReceiver; answers whether its key press reached it (a shortcut that takes the
// key, such as a label's access key or a window command, keeps it from the editor).
bool Press(QWidget* AReceiver, const TKeyCase& AKey)
{
  struct TPressSeen : QObject {
    int Key = 0;
    bool Seen = false;
    bool eventFilter(QObject*, QEvent* AEvent) override
    {
      Seen = Seen || (AEvent->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(AEvent)->key() == Key);
      return false;
    }
  } seen;
  seen.Key = AKey.Key;
  AReceiver->installEventFilter(&seen);
  const QPointer<QWidget> receiver = AReceiver;
  QTest::sendKeyEvent(QTest::Click, AReceiver, AKey.Key, AKey.Text, AKey.Mods);
  if (receiver)
    receiver->removeEventFilter(&seen);
  return seen.Seen;
}

// Keys that end an edit in any editor; a key the line edit does not take may end it as well, when
// the grid around it moves on.
bool EndsAnEdit(const TKeyCase& AKey, const TPlainEdit& APlain)
{
  if (!APlain.Taken)
    return true;
  switch (AKey.Key) {
  case Qt::Key_Escape:
  case Qt::Key_Return:
  case Qt::Key_Enter:
  case Qt::Key_Up:
  case Qt::Key_Down:
    return true;
  case Qt::Key_Tab:
  case Qt::Key_Backtab:
    return !(AKey.Mods & (Qt::ControlModifier | Qt::AltModifier));
  default:
    return false;
  }
}

const QString kValue = QStringLiteral("0.330");

}  // namespace

class MainKeyRoutingTest : public MainWindowTest {
protected:
  void SetUp() override
  {
    MainWindowTest::SetUp();
    ShowActive();
  }

  TRawdataGrid& Grid() const { return *W->Rawdata()->Grid(); }

  void PastePlate()
  {
    PasteValid();
    // The layout editor is closed: a double click edits a well's value.
    GetRawdataFormater().SetEnabled(false);
  }

  // Opens the value editor of grid cell (ACol, ARow) with a double click.
  QLineEdit* OpenCellEditor(int ACol = 2, int ARow = 2)
  {
    QTest::mouseDClick(Grid().viewport(), Qt::LeftButton, {}, Grid().CellRect(ACol, ARow).center());
    return Grid().Editor();
  }
};

TEST_F(MainKeyRoutingTest, EditingKeysInTheCellEditorActOnItsText)
{
  PastePlate();
  QLineEdit* editor = OpenCellEditor();
  ASSERT_NE(editor, nullptr);
  ASSERT_EQ(QApplication::focusWidget(), editor);
  const QString value = editor->text();

  QTest::keyClick(editor, Qt::Key_End);
  QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(editor->selectedText(), value);
  QTest::keyClick(editor, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), value);
  QTest::keyClicks(editor, QStringLiteral("7"));
  EXPECT_EQ(editor->text(), QStringLiteral("7")) << "a letter after Ctrl+A replaces the text";
  QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(editor->text(), value) << "Ctrl+Z undoes the typing";

  // Ctrl+V pastes into the editor, not a plate into the grid.
  QApplication::clipboard()->setText(QStringLiteral("1.5"));
  Seams.Clipboard = PlateText();
  editor->selectAll();
  QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(editor->text(), QStringLiteral("1.5"));
  EXPECT_EQ(GetRawdataContainer().MatValues(1, 1), value);

  // A bare modifier, or a Ctrl key no one takes, passes by without harm.
  QTest::keyClick(editor, Qt::Key_Control);
  QTest::keyClick(editor, Qt::Key_B, Qt::ControlModifier);
  EXPECT_EQ(Grid().Editor(), editor);
  // A key sent to the grid during the edit goes to the editor once, taken or not.
  QTest::keyClick(&Grid(), Qt::Key_B, Qt::ControlModifier);
  QTest::keyClick(&Grid(), Qt::Key_Home, Qt::ShiftModifier);
  EXPECT_EQ(Grid().Editor(), editor);
  EXPECT_EQ(editor->selectedText(), QStringLiteral("1.5"));

  // Esc cancels the edit; the well keeps its value.
  QTest::keyClick(editor, Qt::Key_Escape);
  EXPECT_EQ(Grid().Editor(), nullptr);
  EXPECT_EQ(GetRawdataContainer().MatValues(1, 1), value);
  EXPECT_EQ(QApplication::focusWidget(), &Grid());

  // Enter stores an accepted value.
  editor = OpenCellEditor();
  ASSERT_NE(editor, nullptr);
  QTest::keyClicks(editor, QStringLiteral("2.5"));
  QTest::keyClick(editor, Qt::Key_Return);
  EXPECT_EQ(Grid().Editor(), nullptr);
  EXPECT_EQ(GetRawdataContainer().MatValues(1, 1), QStringLiteral("2.5"));
  EXPECT_TRUE(Seams.Errors.isEmpty());
}

TEST_F(MainKeyRoutingTest, AKeyTheEditorLeavesReachesTheWindowsCommandOnce)
{
  PastePlate();
  QLineEdit* editor = OpenCellEditor();
  ASSERT_NE(editor, nullptr);
  int saves = 0;
  QObject::connect(A("ActionSave"), &QAction::triggered, [&] { ++saves; });
  QTest::keyClick(editor, Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(Seams.SaveRequests.size(), 1u);
}

TEST_F(MainKeyRoutingTest, EveryKeyInTheCellEditorKeepsTheProgramAndActsAsInALineEdit)
{
  for (const TKeyCase& key : EveryKey()) {
    SCOPED_TRACE(key.Name);
    if (!GetRawdataContainer().HasData())
      PastePlate();
    QPointer<QLineEdit> editor = Grid().Editor() ? Grid().Editor() : OpenCellEditor();
    ASSERT_NE(editor, nullptr);
    editor->setFocus();
    editor->setText(kValue);
    editor->selectAll();
    const TPlainEdit plain = PlainEdit(kValue, key);
    const bool reached = Press(editor, key);
    if (editor && Grid().Editor() == editor)
      EXPECT_EQ(editor->text(), reached ? plain.Text : kValue);
    else
      EXPECT_TRUE(EndsAnEdit(key, plain) || !GetRawdataContainer().HasData()) << "the edit ended";
    ASSERT_TRUE(W->isVisible());
  }
  EXPECT_TRUE(Seams.Errors.isEmpty());
}

TEST_F(MainKeyRoutingTest, EveryKeyInThePropertyInputsKeepsTheProgramAndActsAsInALineEdit)
{
  Run("ActionTestProperty");
  TTestPropertyInputs& inputs = W->TestProperty()->Inputs();
  const QString text = QStringLiteral("AB 12");
  for (QLineEdit* edit : {inputs.EditTestNum, inputs.EditBatchNum, inputs.EditOperator}) {
    for (const TKeyCase& key : EveryKey()) {
      SCOPED_TRACE(edit->objectName().toStdString() + " " + key.Name);
      edit->setFocus();
      edit->setText(text);
      edit->selectAll();
      const TPlainEdit plain = PlainEdit(text, key);
      int clears = 0;
      const QMetaObject::Connection counting =
          QObject::connect(A("ActionClearTest"), &QAction::triggered, [&clears] { ++clears; });
      const bool reached = Press(edit, key);
      QObject::disconnect(counting);
      if (clears > 0)  // Clear All ran: the open panel shows the emptied test's properties
        EXPECT_EQ(edit->text(), QString());
      else
        EXPECT_EQ(edit->text(), reached ? plain.Text : text);
      ASSERT_TRUE(W->TestProperty()->isVisible());
    }
  }
  QDateTimeEdit* date = inputs.DatePicker;
  for (const TKeyCase& key : EveryKey()) {
    SCOPED_TRACE("DatePicker " + key.Name);
    date->setFocus();
    Press(date, key);
    EXPECT_TRUE(date->date().isValid());
  }
  // An arrow steps the date's current field.
  const QDate day(2024, 5, 17);
  date->setDate(day);
  date->setFocus();
  date->setCurrentSection(QDateTimeEdit::DaySection);
  QTest::keyClick(date, Qt::Key_Up);
  EXPECT_EQ(date->date(), day.addDays(1));
  EXPECT_TRUE(Seams.Errors.isEmpty());
}

TEST_F(MainKeyRoutingTest, EveryKeyInTheNameEditorKeepsTheDialogAndActsAsInALineEdit)
{
  PastePlate();
  Default2();
  GetRawdataFormater().SetEnabled(false);
  bool ran = false;
  Seams.ModalSteps.push_back([&](QDialog& AHost, TvForm& AView) {
    ran = true;
    auto& names = dynamic_cast<TvViewNames&>(AView);
    AHost.show();
    AHost.activateWindow();
    QApplication::setActiveWindow(&AHost);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&AHost));
    QTableWidget* grid = names.Grid();
    QPoint named(-1, -1);
    for (int r = 0; r < grid->rowCount() && named.x() < 0; ++r)
      for (int c = 0; c < grid->columnCount(); ++c)
        if (QTableWidgetItem* item = grid->item(r, c); item && !item->text().isEmpty() && (item->flags() & Qt::ItemIsEditable)) {
          named = QPoint(c, r);
          break;
        }
    EXPECT_GE(named.x(), 0) << "a subject's name to edit";
    if (named.x() < 0)
      return static_cast<int>(QDialog::Rejected);
    const QString text = QStringLiteral("ID 5");
    for (const TKeyCase& key : EveryKey()) {
      SCOPED_TRACE(key.Name);
      auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
      if (!editor || editor->parentWidget() != grid->viewport()) {
        grid->setFocus();
        grid->setCurrentCell(named.y(), named.x());
        grid->editItem(grid->item(named.y(), named.x()));
        editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
      }
      EXPECT_NE(editor, nullptr);
      if (!editor)
        break;
      QPointer<QLineEdit> open = editor;
      editor->setText(text);
      editor->selectAll();
      const TPlainEdit plain = PlainEdit(text, key);
      const bool reached = Press(editor, key);
      if (open && QApplication::focusWidget() == open)
        EXPECT_EQ(open->text(), reached ? plain.Text.toUpper() : text);
      else
        EXPECT_TRUE(EndsAnEdit(key, plain)) << "the edit ended";
      EXPECT_TRUE(AHost.isVisible());
    }
    AHost.reject();
    return AHost.result();
  });
  Run("ActionFmtViewNames");
  EXPECT_TRUE(ran);
  EXPECT_TRUE(Seams.Errors.isEmpty());
}
