// A value typed into a well and not yet confirmed when the user gives a command: every command
// that reads the plate works on it, however it was given (ribbon, split list, application menu,
// quick access row, key tip, shortcut, closing the window), and a text that is no number stops
// the command with the message Enter gives.
#include "MainWindowFixture.h"

#include "Ribbon.h"
#include "RibbonKeyTips.h"
#include "v.rawdata.grid.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QStringDecoder>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

const QString kTyped = QStringLiteral("0.777");
// Well H12: a subject's well in the two-tube layout.
constexpr int kCol = 12;
constexpr int kRow = 8;

}  // namespace

class MainTypedValueTest : public MainWindowTest {
protected:
  void SetUp() override
  {
    MainWindowTest::SetUp();
    ShowActive();
  }
  void TearDown() override
  {
    if (QWidget* popup = QApplication::activePopupWidget())
      popup->close();
    MainWindowTest::TearDown();
  }

public:
  TRawdataGrid& Grid() const { return *W->Rawdata()->Grid(); }
  QString Well() const { return GetRawdataContainer().MatValues(kCol - 1, kRow - 1); }

  // The plate laid out with the two-tube default, shown on "Data"; calculated when asked.
  void Plate(bool ACalculated)
  {
    PasteValid();
    Default2();
    if (ACalculated)
      Calc();
    emit W->findChild<QTabBar*>(QStringLiteral("PageControlTabs"))->tabBarClicked(TvMain::pgData);
    ASSERT_TRUE(Grid().isVisible());
    Seams.Boxes.clear();
    Seams.Errors.clear();
    Seams.Questions.clear();
  }

  // Double-clicks well H12 and types AText over its value, leaving the editor open.
  QLineEdit* TypeIntoWell(const QString& AText)
  {
    Grid().SetCurrentCell(kCol, kRow);
    QTest::mouseDClick(Grid().viewport(), Qt::LeftButton, {}, Grid().CellRect(kCol, kRow).center());
    QLineEdit* editor = Grid().Editor();
    if (!editor)
      return nullptr;
    editor->selectAll();
    QTest::keyClicks(editor, AText);
    return editor;
  }

  // The ribbon's button of a command on the "Test" tab.
  TRibbonButton* Button(const char* AAction) const
  {
    for (TRibbonButton* button : W->Ribbon()->CurrentTabButtons())
      if (button->objectName() == QLatin1String(AAction))
        return button;
    ADD_FAILURE() << "no button " << AAction;
    return nullptr;
  }
  void ClickButton(const char* AAction) const { QTest::mouseClick(Button(AAction), Qt::LeftButton); }
  void ClickQuickAccess(const char* AAction) const
  {
    for (TRibbonButton* button : W->Ribbon()->QuickAccessButtons())
      if (button->objectName() == QLatin1String(AAction))
        return QTest::mouseClick(button, Qt::LeftButton);
    ADD_FAILURE() << "no quick access button " << AAction;
  }
  // Opens AMenu with a click on AButton at AAt and clicks the entry of AAction in it, as a user
  // does: the menu runs its own loop until the entry is chosen.
  static void ChooseFromMenu(QToolButton* AButton, QMenu* AMenu, const char* AAction, QPoint AAt)
  {
    QAction* entry = nullptr;
    for (QAction* action : AMenu->actions())
      if (action->objectName() == QLatin1String(AAction))
        entry = action;
    ASSERT_NE(entry, nullptr) << AAction;
    QTimer::singleShot(0, AMenu, [AMenu, entry] {
      if (QTest::qWaitFor([AMenu] { return AMenu->isVisible(); }))
        QTest::mouseClick(AMenu, Qt::LeftButton, {}, AMenu->actionGeometry(entry).center());
      else
        AMenu->close();
    });
    QTest::mouseClick(AButton, Qt::LeftButton, {}, AAt);
  }
  void ChooseFromAppMenu(const char* AAction) const
  {
    QToolButton* button = W->Ribbon()->AppMenuButton();
    ChooseFromMenu(button, W->Ribbon()->AppMenu(), AAction, button->rect().center());
  }
  void ChooseFromList(const char* AHead, const char* AAction) const
  {
    TRibbonButton* head = Button(AHead);
    // The list opens from the arrow at the button's right edge.
    ChooseFromMenu(head, head->List(), AAction, QPoint(head->width() - 4, head->height() / 2));
  }
  // A key tip sequence such as "C" or "D 2" after a lone Alt, typed where the keys go.
  static void KeyTips(const QString& AKeys)
  {
    const auto target = [] {
      QWidget* popup = QApplication::activePopupWidget();
      return popup ? popup : QApplication::focusWidget();
    };
    QTest::sendKeyEvent(QTest::Press, target(), Qt::Key_Alt, QString(), Qt::AltModifier);
    QTest::sendKeyEvent(QTest::Release, target(), Qt::Key_Alt, QString(), Qt::NoModifier);
    for (const QString& key : AKeys.split(u' ', Qt::SkipEmptyParts))
      QTest::sendKeyEvent(QTest::Click, target(), static_cast<Qt::Key>(key.at(0).toUpper().unicode()), key.toLower(),
                          Qt::NoModifier);
  }
  // A shortcut as the keyboard gives it, to the widget with the keys.
  static void Shortcut(Qt::Key AKey, Qt::KeyboardModifiers AMods = Qt::ControlModifier)
  {
    QTest::keyClick(QApplication::focusWidget(), AKey, AMods);
  }

  QString FileText(const QString& AName) const
  {
    QFile file(Path(AName));
    if (!file.open(QIODevice::ReadOnly))
      return {};
    const QByteArray bytes = file.readAll();
    QStringDecoder decode(QStringConverter::encodingForData(bytes).value_or(QStringConverter::Utf8));
    return decode(bytes);
  }
  // Whether the subjects were calculated with the typed value.
  static bool SubjectsUse(double AValue)
  {
    const TMaterialCalc& calc = GetMaterialCalc();
    for (TMaterial key : {mNil, mTBAg, mMitogen})
      if (const std::vector<double>* values = calc.Source(key))
        for (double v : *values)
          if (v == AValue)
            return true;
    return false;
  }
};

namespace {

struct TCommandRow {
  const char* Name;
  // Arms the seams, gives the command; then checks what it did.
  std::function<void(MainTypedValueTest&)> Give;
  std::function<void(MainTypedValueTest&)> Check;
};

void PrintTo(const TCommandRow& ARow, std::ostream* AOut) { *AOut << ARow.Name; }

void Calculated(MainTypedValueTest& T)
{
  EXPECT_TRUE(GetStdCalc().HasResult());
  EXPECT_TRUE(T.W->ResultTabVisible());
  EXPECT_EQ(T.W->CurrentPage(), TvMain::pgStdResult);
  EXPECT_TRUE(MainTypedValueTest::SubjectsUse(0.777)) << "the subjects were calculated with the typed value";
}

// Results made before the value was typed are not those of the plate now: nothing is exported or
// printed from them.
void NothingFromFormerResults(MainTypedValueTest& T)
{
  EXPECT_FALSE(GetStdCalc().HasResult());
  EXPECT_FALSE(T.W->ResultTabVisible());
  EXPECT_TRUE(T.Seams.SaveRequests.empty());
  EXPECT_EQ(T.Seams.Clipboard, QStringLiteral("untouched"));
  EXPECT_EQ(T.Seams.ModalRuns, 0);
}

void Written(MainTypedValueTest& T, const char* AFile)
{
  EXPECT_TRUE(T.FileText(QString::fromLatin1(AFile)).contains(kTyped)) << AFile;
}

// The value made the test unsaved: closing, opening and the like ask first, and a No keeps it.
void AskedAndKept(MainTypedValueTest& T)
{
  EXPECT_EQ(T.Seams.Questions, QStringList{QStringLiteral("All contents will be deleted. Are you sure?")});
  EXPECT_TRUE(T.W->isVisible());
  EXPECT_TRUE(T.Seams.OpenRequests.empty());
}

const TCommandRow kCommands[] = {
    {"CalculateByRibbonClick", [](MainTypedValueTest& T) { T.ClickButton("ActionCalc"); }, Calculated},
    {"CalculateByKeyTip", [](MainTypedValueTest&) { MainTypedValueTest::KeyTips(QStringLiteral("C")); },
     Calculated},
    // Save writes to the file the test was saved to.
    {"SaveByShortcut", [](MainTypedValueTest&) { MainTypedValueTest::Shortcut(Qt::Key_S); },
     [](MainTypedValueTest& T) {
       Written(T, "saved.qdf");
       EXPECT_FALSE(T.W->HasUnsavedWork());
     }},
    {"SaveByQuickAccess", [](MainTypedValueTest& T) { T.ClickQuickAccess("ActionSave"); },
     [](MainTypedValueTest& T) { Written(T, "saved.qdf"); }},
    {"SaveAsByApplicationMenu",
     [](MainTypedValueTest& T) {
       T.Seams.SavePaths.push_back(T.Path(QStringLiteral("t.qdf")));
       T.ChooseFromAppMenu("ActionSaveAs");
     },
     [](MainTypedValueTest& T) { Written(T, "t.qdf"); }},
    {"LayoutSaveByRibbonClick",
     [](MainTypedValueTest& T) {
       T.Seams.SavePaths.push_back(T.Path(QStringLiteral("t.qff")));
       T.ClickButton("ActionFmtSave");
     },
     [](MainTypedValueTest& T) { Written(T, "t.qff"); }},
    {"DataExportToCsvBySplitList",
     [](MainTypedValueTest& T) {
       T.Seams.SavePaths.push_back(T.Path(QStringLiteral("t.csv")));
       T.ChooseFromList("ActionExportData", "ActionDataToCsv");
     },
     NothingFromFormerResults},
    {"DataExportToClipboardBySplitList",
     [](MainTypedValueTest& T) { T.ChooseFromList("ActionExportData", "ActionDataToClipboard"); },
     NothingFromFormerResults},
    {"ResultExportToClipboardBySplitList",
     [](MainTypedValueTest& T) { T.ChooseFromList("ActionExportResult", "ActionResultToClipboard"); },
     NothingFromFormerResults},
    {"ResultExportToCsvBySplitList",
     [](MainTypedValueTest& T) {
       T.Seams.SavePaths.push_back(T.Path(QStringLiteral("t.csv")));
       T.ChooseFromList("ActionExportResult", "ActionResultToCsv");
     },
     NothingFromFormerResults},
    {"PrintByRibbonClick", [](MainTypedValueTest& T) { T.ClickButton("ActionPrint"); }, NothingFromFormerResults},
    {"ViewNamesByRibbonClick",
     [](MainTypedValueTest& T) {
       T.Seams.ModalSteps.push_back([&T](QDialog&, TvForm&) {
         EXPECT_EQ(T.Grid().Editor(), nullptr);
         EXPECT_EQ(T.Well(), kTyped) << "the name editor opens on the plate with the typed value";
         return static_cast<int>(QDialog::Rejected);
       });
       T.ClickButton("ActionFmtViewNames");
     },
     [](MainTypedValueTest& T) { EXPECT_EQ(T.Seams.ModalRuns, 1); }},
    {"TwoTubeDefaultBySplitList",
     [](MainTypedValueTest& T) { T.ChooseFromList("ActionFmtDefault", "ActionFmt2Item"); }, [](MainTypedValueTest&) {}},
    {"ThreeTubeDefaultByKeyTip",
     [](MainTypedValueTest&) { MainTypedValueTest::KeyTips(QStringLiteral("D 3")); },
     [](MainTypedValueTest& T) { EXPECT_EQ(T.Options().MaterialCnt(), 3); }},
    {"ManualLayoutByRibbonClick", [](MainTypedValueTest& T) { T.ClickButton("ActionFmtManual"); },
     [](MainTypedValueTest& T) { EXPECT_TRUE(T.W->FmtPanelShown()); }},
    {"OpenByShortcutAsksFirst",
     [](MainTypedValueTest& T) {
       T.Seams.Answers.push_back(false);
       T.Seams.OpenPaths.push_back(T.Path(QStringLiteral("saved.qdf")));
       MainTypedValueTest::Shortcut(Qt::Key_O);
     },
     AskedAndKept},
    {"ExitByApplicationMenuAsksFirst",
     [](MainTypedValueTest& T) {
       T.Seams.Answers.push_back(false);
       T.ChooseFromAppMenu("ActionExit");
     },
     AskedAndKept},
    {"ClosingTheWindowAsksFirst",
     [](MainTypedValueTest& T) {
       T.Seams.Answers.push_back(false);
       T.W->close();
     },
     AskedAndKept},
};

class MainTypedValueCommand : public MainTypedValueTest, public ::testing::WithParamInterface<TCommandRow> {};

}  // namespace

TEST_P(MainTypedValueCommand, WorksOnTheValueStillInTheEditor)
{
  const TCommandRow& row = GetParam();
  Plate(true);
  // Saved, so only the typed value can make the test unsaved.
  SaveTo(QStringLiteral("saved.qdf"));
  ASSERT_FALSE(W->HasUnsavedWork());
  Seams.SaveRequests.clear();
  Seams.Clipboard = QStringLiteral("untouched");
  QLineEdit* editor = TypeIntoWell(kTyped);
  ASSERT_NE(editor, nullptr);
  ASSERT_EQ(QApplication::focusWidget(), editor);

  row.Give(*this);
  QCoreApplication::processEvents();

  EXPECT_EQ(Well(), kTyped);
  EXPECT_EQ(Grid().Editor(), nullptr);
  EXPECT_TRUE(Seams.Errors.isEmpty()) << Seams.Errors.join(u'\n').toStdString();
  row.Check(*this);
}

INSTANTIATE_TEST_SUITE_P(Commands, MainTypedValueCommand, ::testing::ValuesIn(kCommands),
                         [](const ::testing::TestParamInfo<TCommandRow>& AInfo) { return AInfo.param.Name; });

// A text that is no number stops the command: the message is the one Enter gives, the command
// does not run, a toggle stays as it was, and the editor keeps the text for a correction.
TEST_F(MainTypedValueTest, ATextThatIsNoNumberStopsTheCommandWithEntersMessage)
{
  struct TRefusedRow {
    const char* Name;
    std::function<void()> Give;
  };
  const TRefusedRow rows[] = {
      {"Calculate by ribbon click", [this] { ClickButton("ActionCalc"); }},
      {"Open by shortcut", [] { Shortcut(Qt::Key_O); }},
      {"Manual by ribbon click", [this] { ClickButton("ActionFmtManual"); }},
      {"Property by key tip", [] { KeyTips(QStringLiteral("P")); }},
      {"Exit by application menu", [this] { ChooseFromAppMenu("ActionExit"); }},
      {"closing the window", [this] { W->close(); }},
  };
  Plate(false);
  const QString former = Well();
  for (const TRefusedRow& row : rows) {
    SCOPED_TRACE(row.Name);
    Seams.Errors.clear();
    Seams.Boxes.clear();
    Seams.OpenPaths.push_back(Path(QStringLiteral("other.qdf")));
    QLineEdit* editor = Grid().Editor() ? Grid().Editor() : TypeIntoWell(QStringLiteral("0.5x"));
    ASSERT_NE(editor, nullptr);

    row.Give();
    QCoreApplication::processEvents();

    ASSERT_EQ(Seams.Errors.size(), 1) << Seams.Boxes.join(u'\n').toStdString();
    EXPECT_TRUE(Seams.Errors[0].contains(QStringLiteral("0.5x")));
    EXPECT_TRUE(Seams.Errors[0].contains(QStringLiteral("H12")));
    EXPECT_EQ(Seams.Boxes.size(), 1) << "nothing else was asked";
    EXPECT_EQ(Grid().Editor(), editor);
    EXPECT_EQ(editor->text(), QStringLiteral("0.5x"));
    // The keys go there when the window has them (the offscreen platform leaves the application's
    // focus empty after a menu).
    EXPECT_EQ(W->focusWidget(), editor);
    EXPECT_EQ(Well(), former);
    EXPECT_TRUE(W->isVisible());
    EXPECT_FALSE(GetStdCalc().HasResult());
    EXPECT_TRUE(Seams.OpenRequests.empty());
    EXPECT_FALSE(A("ActionFmtManual")->isChecked());
    EXPECT_FALSE(W->FmtPanelShown());
    EXPECT_FALSE(A("ActionTestProperty")->isChecked());
    EXPECT_FALSE(W->PropertyPanelShown());
    EXPECT_EQ(W->Ribbon()->KeyTips()->Level(), TRibbonKeyTips::TLevel::Off);

    // Enter says the same.
    QTest::keyClick(editor, Qt::Key_Return);
    ASSERT_EQ(Seams.Errors.size(), 2);
    EXPECT_EQ(Seams.Errors[1], Seams.Errors[0]);
    Seams.OpenPaths.clear();
  }
  // Corrected, the command runs on it.
  Grid().Editor()->setText(QStringLiteral("0.777"));
  ClickButton("ActionCalc");
  EXPECT_EQ(Well(), kTyped);
  EXPECT_TRUE(SubjectsUse(0.777));
}

// A text refused when the user left the editor for the results page waits there; a command brings
// "Data" back to the front, so the message stands beside the editor it concerns.
TEST_F(MainTypedValueTest, ARefusedTextOnTheHiddenPageComesToTheFrontWithItsMessage)
{
  Plate(true);
  QLineEdit* editor = TypeIntoWell(QStringLiteral("abc"));
  ASSERT_NE(editor, nullptr);
  QTabBar* tabs = W->findChild<QTabBar*>(QStringLiteral("PageControlTabs"));
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(TvMain::pgStdResult).center());
  ASSERT_EQ(W->CurrentPage(), TvMain::pgStdResult);
  ASSERT_EQ(Grid().Editor(), editor);
  EXPECT_TRUE(Seams.Boxes.isEmpty());

  ClickButton("ActionPrint");
  EXPECT_EQ(Seams.Errors.size(), 1);
  EXPECT_EQ(Seams.ModalRuns, 0) << "nothing printed";
  EXPECT_EQ(W->CurrentPage(), TvMain::pgData);
  EXPECT_TRUE(editor->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), editor);
}
