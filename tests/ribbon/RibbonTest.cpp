/*
 * Builds a ribbon from a small markup table and layout, binds it to a window and compares its
 * buttons, menus and key tips with the window's actions. The fixture binds as its last step, after
 * the actions exist, so its tests start with a finished ribbon. Triggers of the fixture's actions
 * are counted by object name, and those counts show what a click or key ran. Tests change one
 * side, the action or the ribbon, and look at the other. One test makes its own window, because
 * there the ribbon has to exist before the action.
 */
#include "Ribbon.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QTabBar>
#include <QTest>
#include <QWidget>

#include <map>
#include <memory>

namespace {

// A window with a few actions and a ribbon over a small table: a tab with one group holding a
// button, a toggle, a split button with a two-entry list and a small button; an application menu;
// a quick access row. Id 99 is placed but missing from the table.
class RibbonTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    // After the name come the command id and the string ids. For id 1, 101 is the label shown
    // while no action is bound and 103 the description in the tool tip; -1 stands where an element
    // has no string.
    FMarkup.Add({QStringLiteral("ActionGo"), 1, 101, -1, 102, 103});
    FMarkup.Add({QStringLiteral("ActionToggle"), 2, 201, -1, -1, 203});
    FMarkup.Add({QStringLiteral("ActionSplit"), 3, 301, -1, -1, -1});
    FMarkup.Add({QStringLiteral("ActionFirst"), 4, 401, -1, -1, -1});
    FMarkup.Add({QStringLiteral("ActionSecond"), 5, 501, -1, -1, -1});
    FMarkup.Add({QStringLiteral("ActionMenu"), 6, 601, -1, -1, 603});
    FMarkup.Add({QStringLiteral("ActionGroup"), 7, 701, -1, -1, -1});
    FMarkup.Add({QStringLiteral("ActionTab"), 8, 801, -1, -1, -1});
    FMarkup.Add({QStringLiteral("ActionNobody"), 9, 901, -1, -1, -1});

    FStrings = {{101, "Go label"},  {102, "Go title"},  {103, "Goes somewhere."}, {201, "Toggle label"},
                {203, "Toggles."},  {301, "Split label"}, {401, "First"},        {501, "Second"},
                {601, "Menu"},      {603, "The menu."}, {701, "Group"},           {801, "Tab"},
                {901, "Nobody"}};

    Go = AddAction(QStringLiteral("actiongo"), QStringLiteral("&Go"));  // letter case differs
    Toggle = AddAction(QStringLiteral("ActionToggle"), QStringLiteral("Tog&gle"));
    Toggle->setCheckable(true);
    Split = AddAction(QStringLiteral("ActionSplit"), QStringLiteral("Split"));
    First = AddAction(QStringLiteral("ActionFirst"), QStringLiteral("First"));
    Second = AddAction(QStringLiteral("ActionSecond"), QStringLiteral("Second"));
    Tab = AddAction(QStringLiteral("ActionTab"), QStringLiteral("Tab caption"));
    // The count is kept under the name exactly as given above, so Go is counted as "actiongo", not
    // "ActionGo".
    for (QAction* a : {Go, Toggle, Split, First, Second, Tab})
      QObject::connect(a, &QAction::triggered, [this, a] { ++Triggered[a->objectName()]; });

    TRibbonDefinition d;
    d.Markup = &FMarkup;
    // The map is read at the time of the call, so a test can change a string later. An id that is
    // not in it gives an empty text; at() alone would throw.
    d.StringResource = [this](int id) { return FStrings.count(id) ? QString::fromUtf8(FStrings.at(id)) : QString(); };
    d.Layout.AppMenuID = 6;
    d.Layout.AppMenuKeyTip = QStringLiteral("M");
    // Two groups, so one separator is expected between them. Id 9 has a table entry but no action.
    d.Layout.AppMenuGroups = {{1, 2}, {9}};
    d.Layout.QuickAccess = {1, 3};
    TRibbonTabDef tab;
    tab.CommandID = 8;
    // An item gives id, kind, size, the ids of its list, its fixed key tip and the fixed tips of
    // the list entries. The split list is {5, 4}, so Second comes before First, and only Second
    // has a fixed tip.
    tab.Groups = {{7,
                   {{1, TRibbonItemKind::Button, TRibbonItemSize::Large, {}, {}, {}},
                    {2, TRibbonItemKind::Toggle, TRibbonItemSize::Large, {}, QStringLiteral("T"), {}},
                    {3, TRibbonItemKind::Split, TRibbonItemSize::Large, {5, 4}, QStringLiteral("S"), {QStringLiteral("2")}},
                    {9, TRibbonItemKind::Button, TRibbonItemSize::Small, {}, {}, {}},
                    {99, TRibbonItemKind::Button, TRibbonItemSize::Small, {}, {}, {}}}}};
    d.Layout.Tabs = {tab};
    Ribbon = std::make_unique<TRibbon>(d);
    // No action was made for ActionMenu, ActionGroup and ActionNobody, so ids 6, 7 and 9 stay
    // unbound and show the table's strings.
    Ribbon->Bind(&FOwner);
  }

  // The action becomes a child of FOwner, which deletes it and is the window handed to Bind. The
  // object name is what binding compares with the table.
  QAction* AddAction(const QString& AName, const QString& ACaption)
  {
    auto* a = new QAction(ACaption, &FOwner);
    a->setObjectName(AName);
    return a;
  }

  // Counts in placement order within group 7: 0 is Go, 1 Toggle, 2 Split, 3 the unbound id 9 and 4
  // the id 99 that the table lacks.
  TRibbonButton* Button(int AIndex) const { return Ribbon->GroupButtons(7).at(AIndex); }

  TRibbonMarkupElementList FMarkup{QStringLiteral("TEST")};
  std::map<int, const char*> FStrings;
  QWidget FOwner;
  QAction* Go = nullptr;
  QAction* Toggle = nullptr;
  QAction* Split = nullptr;
  QAction* First = nullptr;
  QAction* Second = nullptr;
  QAction* Tab = nullptr;
  std::map<QString, int> Triggered;
  // Declared last and so destroyed first: the definition it was built from points to FMarkup and
  // reads FStrings, and its commands refer to actions that FOwner owns.
  std::unique_ptr<TRibbon> Ribbon;
};

TEST_F(RibbonTest, BindsByNameIgnoringCaseAndLeavesTheRestUnbound)
{
  EXPECT_EQ(Ribbon->Command(1)->Action(), Go);
  EXPECT_EQ(Ribbon->Command(2)->Action(), Toggle);
  EXPECT_EQ(Ribbon->CommandByName(QStringLiteral("ACTIONSPLIT"))->Action(), Split);
  // A table name without an action and an id without a table entry: unbound, shown, harmless.
  TRibbonCommand* nobody = Ribbon->Command(9);
  EXPECT_FALSE(nobody->IsBound());
  EXPECT_EQ(nobody->Label(), QStringLiteral("Nobody"));
  EXPECT_TRUE(nobody->Enabled());
  // Passes by returning, as there is no action to trigger. The click on button 4 below tests the
  // same for an id without a table entry.
  nobody->Execute();
  TRibbonCommand* missing = Ribbon->Command(99);
  EXPECT_FALSE(missing->IsBound());
  EXPECT_EQ(missing->Label(), QString());
  Button(4)->click();
  // The unbound application menu's button shows its own text and description.
  EXPECT_EQ(Ribbon->AppMenuButton()->text(), QStringLiteral("Menu"));
  EXPECT_EQ(Ribbon->AppMenuButton()->toolTip(), QStringLiteral("The menu."));
}

TEST_F(RibbonTest, BoundCommandsShowTheirActionsCaptionAndTheTablesDescription)
{
  // The caption "&Go" wins over the table's "Go label" and loses its access mark on the button.
  EXPECT_EQ(Button(0)->text(), QStringLiteral("Go"));
  EXPECT_EQ(Button(0)->toolTip(), QStringLiteral("<b>Go</b><br>Goes somewhere."));
  // The tip is the letter after "&" in upper case: "&Go" and "Tog&gle" both give G, and "Split"
  // has no mark and gives none. Commands may therefore share a tip; a placement can fix another
  // one.
  EXPECT_EQ(Ribbon->Command(1)->KeyTip(), QStringLiteral("G"));
  EXPECT_EQ(Ribbon->Command(2)->KeyTip(), QStringLiteral("G"));
  EXPECT_EQ(Ribbon->Command(3)->KeyTip(), QString());
  Go->setText(QStringLiteral("&Los"));
  EXPECT_EQ(Button(0)->text(), QStringLiteral("Los"));
  EXPECT_EQ(Ribbon->QuickAccessButtons().at(0)->toolTip(), QStringLiteral("<b>Los</b><br>Goes somewhere."));
  // An action's own hint replaces the table's description.
  Go->setStatusTip(QStringLiteral("Own hint"));
  EXPECT_EQ(Button(0)->toolTip(), QStringLiteral("<b>Los</b><br>Own hint"));
  // The tab and the group are labelled by the tab's action and the group's own text.
  EXPECT_EQ(Ribbon->TabBar()->tabText(0), QStringLiteral("Tab caption"));
  // Emitting the tab bar's signal stands in for a mouse click, so the ribbon need not be shown.
  emit Ribbon->TabBar()->tabBarClicked(0);
  EXPECT_EQ(Triggered["ActionTab"], 1) << "choosing a tab executes its command";
  EXPECT_EQ(Ribbon->GroupCaption(7)->text(), QStringLiteral("Group"));
  // A single "&" is dropped and a doubled one becomes a plain "&".
  EXPECT_EQ(TRibbonCommand::StripMnemonic(QStringLiteral("Save &As && more")), QStringLiteral("Save As & more"));
}

TEST_F(RibbonTest, KeyTipsAreFixedByThePlacementOrTakenFromTheCaption)
{
  EXPECT_EQ(Button(0)->KeyTip(), QStringLiteral("G")) << "from the caption's \"&\"";
  EXPECT_EQ(Button(1)->KeyTip(), QStringLiteral("T")) << "fixed, not the caption's G";
  EXPECT_EQ(Button(2)->KeyTip(), QStringLiteral("S"));
  EXPECT_EQ(Button(2)->ListKeyTip(0), QStringLiteral("2"));
  // Now both list entries have an access letter. Entry 0 keeps its fixed "2", while entry 1 has no
  // fixed tip and takes F.
  Second->setText(QStringLiteral("&Second"));
  First->setText(QStringLiteral("&First"));
  EXPECT_EQ(Button(2)->ListKeyTip(0), QStringLiteral("2")) << "a fixed tip stays";
  EXPECT_EQ(Button(2)->ListKeyTip(1), QStringLiteral("F"));
  EXPECT_EQ(Button(3)->KeyTip(), QString()) << "unbound, no caption to take a letter from";
  // The quick access row counts from 1.
  QStringList quick;
  for (const TRibbonButton* b : Ribbon->QuickAccessButtons())
    quick << b->KeyTip();
  // The tips follow the position in the row, not the ids, which are 1 and 3.
  EXPECT_EQ(quick, QStringList({QStringLiteral("1"), QStringLiteral("2")}));
}

// The ribbon's own entries carry the names of the commands; binding must never take one of them
// for the window's action, whatever the order in which both were made.
TEST(RibbonBinding, TakesTheWindowsOwnActionsNotTheRibbonsEntriesOfTheSameName)
{
  TRibbonMarkupElementList markup(QStringLiteral("TEST"));
  markup.Add({QStringLiteral("ActionGo"), 1, -1, -1, -1, -1});
  markup.Add({QStringLiteral("ActionMenu"), 6, -1, -1, -1, -1});
  TRibbonDefinition d;
  d.Markup = &markup;
  d.Layout.AppMenuID = 6;
  d.Layout.AppMenuGroups = {{1}};
  // Command 1 is placed as a split button, in that button's own list and in the application menu,
  // so the ribbon has entries named ActionGo that a search by name could mistake for the window's
  // action.
  d.Layout.Tabs = {{0, {{0, {{1, TRibbonItemKind::Split, TRibbonItemSize::Large, {1}, {}, {}}}}}}};
  QWidget window;
  auto* ribbon = new TRibbon(d, &window);  // made first: its entries come first among the children
  auto* go = new QAction(QStringLiteral("&Go"), &window);
  go->setObjectName(QStringLiteral("ActionGo"));
  ribbon->Bind(&window);
  EXPECT_EQ(ribbon->Command(1)->Action(), go);

  // An action added to the window but owned elsewhere is the window's too.
  QObject elsewhere;
  // Not a child of the window, so searching its children alone would miss it. addAction lists the
  // action with the window and leaves its owner as it is.
  auto* added = new QAction(QStringLiteral("Menu"), &elsewhere);
  added->setObjectName(QStringLiteral("actionmenu"));
  window.addAction(added);
  // Binding a second time has to pick up the new action and leave command 1 on the one it had.
  ribbon->Bind(&window);
  EXPECT_EQ(ribbon->Command(6)->Action(), added);
  EXPECT_EQ(ribbon->Command(1)->Action(), go);
}

TEST_F(RibbonTest, AClickTriggersOnceAndEveryPlaceShowsTheSameState)
{
  Button(0)->click();
  EXPECT_EQ(Triggered["actiongo"], 1);
  Ribbon->QuickAccessButtons().at(0)->click();
  EXPECT_EQ(Triggered["actiongo"], 2);

  Go->setEnabled(false);
  EXPECT_FALSE(Button(0)->isEnabled());
  EXPECT_FALSE(Ribbon->QuickAccessButtons().at(0)->isEnabled());
  QAction* menuEntry = Ribbon->AppMenu()->actions().at(0);
  EXPECT_FALSE(menuEntry->isEnabled());
  // Execute and the menu entry are two separate ways to the action, and neither may run it while
  // it is disabled: the count stays at 2.
  Ribbon->Command(1)->Execute();
  menuEntry->trigger();
  EXPECT_EQ(Triggered["actiongo"], 2);
  // Hidden first and enabled after, so that its being hidden is all that can keep the button off.
  Go->setVisible(false);
  Go->setEnabled(true);
  EXPECT_FALSE(Button(0)->isEnabled()) << "a hidden action leaves its command unavailable";
}

TEST_F(RibbonTest, AToggleFollowsItsActionAndTogglesItOncePerClick)
{
  TRibbonButton* toggle = Button(1);
  EXPECT_TRUE(toggle->isCheckable());
  EXPECT_FALSE(toggle->isChecked());
  // Button and action are both checkable and each could flip on the click. Both ending up checked
  // with a count of one shows that the flips do not add up and cancel out.
  toggle->click();
  EXPECT_TRUE(Toggle->isChecked());
  EXPECT_TRUE(toggle->isChecked());
  EXPECT_EQ(Triggered["ActionToggle"], 1);
  // setChecked emits toggled but not triggered, so the count is still 1 at the end of the test.
  Toggle->setChecked(false);  // from elsewhere
  EXPECT_FALSE(toggle->isChecked());
  // A disabled toggle neither toggles nor runs.
  Toggle->setEnabled(false);
  toggle->click();
  Ribbon->Command(2)->Execute();
  EXPECT_FALSE(Toggle->isChecked());
  EXPECT_EQ(Triggered["ActionToggle"], 1);
}

TEST_F(RibbonTest, ASplitButtonListsItsEntriesAndADisabledHeadDisablesThemAll)
{
  TRibbonButton* split = Button(2);
  ASSERT_NE(split->List(), nullptr);
  // These pointers are used again after the head is disabled and enabled, so the ribbon has to
  // update its entries in place and not make new ones.
  const QList<QAction*> entries = split->List()->actions();
  ASSERT_EQ(entries.size(), 2);
  EXPECT_EQ(entries.at(0)->text(), QStringLiteral("Second"));
  EXPECT_EQ(entries.at(1)->text(), QStringLiteral("First"));
  entries.at(0)->trigger();
  EXPECT_EQ(Triggered["ActionSecond"], 1);
  // A click on the head runs the split command's own action, not an entry of the list.
  split->click();
  EXPECT_EQ(Triggered["ActionSplit"], 1);

  Split->setEnabled(false);
  EXPECT_FALSE(split->isEnabled());
  EXPECT_FALSE(entries.at(0)->isEnabled());
  EXPECT_FALSE(entries.at(1)->isEnabled());
  // The entry's own trigger and the call by index are both tried, since each could get past the
  // disabled head.
  entries.at(0)->trigger();
  split->ExecuteListEntry(1);
  EXPECT_EQ(Triggered["ActionSecond"], 1);
  EXPECT_EQ(Triggered["ActionFirst"], 0);
  EXPECT_TRUE(First->isEnabled()) << "the entries' own actions stay as they are";

  Split->setEnabled(true);
  EXPECT_TRUE(entries.at(1)->isEnabled());
  split->ExecuteListEntry(1);
  EXPECT_EQ(Triggered["ActionFirst"], 1);
}

TEST_F(RibbonTest, AppMenuHoldsItsGroupsInOrderWithSeparators)
{
  QStringList shown;
  for (QAction* a : Ribbon->AppMenu()->actions())
    shown << (a->isSeparator() ? QStringLiteral("|") : a->text());
  // Entries show their captions' access letters; an unbound one shows its text as it reads.
  EXPECT_EQ(shown, QStringList({QStringLiteral("&Go"), QStringLiteral("Tog&gle"), QStringLiteral("|"), QStringLiteral("Nobody")}));
  // The shortcut follows the caption after a tab, which Qt menus show as a column of its own. Its
  // spelling differs by platform, so the expected text is made with NativeText too.
  Go->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
  EXPECT_EQ(Ribbon->AppMenu()->actions().at(0)->text(),
            QStringLiteral("&Go\t") + QKeySequence(Qt::CTRL | Qt::Key_G).toString(QKeySequence::NativeText));
}

TEST_F(RibbonTest, ALanguageChangeRereadsTheStrings)
{
  // Ids 9 and 6 are unbound, so their texts come from the strings and not from an action's
  // caption. sendEvent delivers at once, so the new texts can be checked right after it.
  FStrings[901] = "Niemand";
  FStrings[603] = "Das Menü.";
  QEvent change(QEvent::LanguageChange);
  QApplication::sendEvent(Ribbon.get(), &change);
  EXPECT_EQ(Button(3)->text(), QStringLiteral("Niemand"));
  EXPECT_EQ(Ribbon->AppMenuButton()->toolTip(), QStringLiteral("Das Menü."));
}

TEST_F(RibbonTest, ACommandWhoseActionIsDestroyedIsUnboundAndHarmless)
{
  // Deleting a child takes it off its parent's list, so FOwner does not delete it again.
  delete Go;
  Go = nullptr;
  TRibbonCommand* go = Ribbon->Command(1);
  EXPECT_FALSE(go->IsBound());
  go->Execute();
  Button(0)->click();
  // Lets posted events run first, so the label is read after any delayed update. With the action
  // gone the text falls back to string 101.
  QApplication::processEvents();
  EXPECT_EQ(Button(0)->text(), QStringLiteral("Go label"));
}

// While the key tips show, the focused command runs on Return or Space; Down only opens a list
// (a split button's or the application menu's) and runs no plain command.
struct TFocusedKeyRow {
  const char* Name;
  int Button;  // the group's button in focus; -1 for the application menu's button
  Qt::Key Key;
  const char* Runs;  // the action run; empty for none
  // Where the tips must stand after the key: Ribbon if they stay, List with a list open, Off once
  // a command has run.
  TRibbonKeyTips::TLevel Level;
};

// GoogleTest finds this by its name and parameter type and prints the row's name in messages
// instead of the bytes of the struct.
void PrintTo(const TFocusedKeyRow& ARow, std::ostream* AOut) { *AOut << ARow.Name; }

class RibbonFocusedKey : public RibbonTest, public ::testing::WithParamInterface<TFocusedKeyRow> {};

TEST_P(RibbonFocusedKey, RunsTheFocusedCommandOrOpensItsList)
{
  const TFocusedKeyRow& row = GetParam();
  using TLevel = TRibbonKeyTips::TLevel;
  TRibbonKeyTips& tips = *Ribbon->KeyTips();
  Ribbon->show();
  Ribbon->activateWindow();
  // Keyboard focus needs an active window, so the test stops here if the ribbon never becomes one.
  ASSERT_TRUE(QTest::qWaitForWindowActive(Ribbon.get()));
  // A lone Alt shows the tips.
  QTest::sendKeyEvent(QTest::Press, Ribbon.get(), Qt::Key_Alt, QString(), Qt::AltModifier);
  QTest::sendKeyEvent(QTest::Release, Ribbon.get(), Qt::Key_Alt, QString(), Qt::NoModifier);
  ASSERT_EQ(tips.Level(), TLevel::Ribbon);
  QWidget* focused = row.Button < 0 ? static_cast<QWidget*>(Ribbon->AppMenuButton()) : Button(row.Button);
  focused->setFocus();
  ASSERT_EQ(QApplication::focusWidget(), focused);

  QTest::keyClick(focused, row.Key);

  QStringList ran;
  // A name is added once per run, so an action that ran twice gives "actiongo actiongo" and does
  // not match the row.
  for (const auto& [name, count] : Triggered)
    for (int i = 0; i < count; ++i)
      ran << name;
  EXPECT_EQ(ran.join(u' ').toStdString(), row.Runs);
  EXPECT_EQ(tips.Level(), row.Level);
  if (row.Level == TLevel::List) {
    QMenu* list = row.Button < 0 ? Ribbon->AppMenu() : Button(row.Button)->List();
    EXPECT_EQ(tips.OpenList(), list);
    EXPECT_TRUE(list->isVisible());
  }
  if (row.Level == TLevel::Ribbon) {
    EXPECT_EQ(QApplication::focusWidget(), focused) << "the focus stays on the command";
  }
  // Holds for each row; ToggleDown is the one where a wrongly handled key could flip it.
  EXPECT_FALSE(Toggle->isChecked());
  // The List rows get here with a menu still open, so the key tips are ended before the fixture is
  // torn down.
  tips.Leave();
}

// SplitReturn departs from the rule for Return: it opens the list and ActionSplit does not run,
// although a click on the same button runs it.
const TFocusedKeyRow kFocusedKeyRows[] = {
    {"ButtonDown", 0, Qt::Key_Down, "", TRibbonKeyTips::TLevel::Ribbon},
    {"ButtonReturn", 0, Qt::Key_Return, "actiongo", TRibbonKeyTips::TLevel::Off},
    {"ButtonSpace", 0, Qt::Key_Space, "actiongo", TRibbonKeyTips::TLevel::Off},
    {"ToggleDown", 1, Qt::Key_Down, "", TRibbonKeyTips::TLevel::Ribbon},
    {"SplitDown", 2, Qt::Key_Down, "", TRibbonKeyTips::TLevel::List},
    {"SplitReturn", 2, Qt::Key_Return, "", TRibbonKeyTips::TLevel::List},
    {"AppMenuDown", -1, Qt::Key_Down, "", TRibbonKeyTips::TLevel::List},
};

// The row names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(KeyTipsShown, RibbonFocusedKey, ::testing::ValuesIn(kFocusedKeyRows),
                         [](const ::testing::TestParamInfo<TFocusedKeyRow>& AInfo) { return std::string(AInfo.param.Name); });

}  // namespace
