// The main window's ribbon: every command of the table binds to the window's action of its name,
// and each command stands where the ribbon's layout puts it.
#include "MainWindowFixture.h"

#include "Ribbon.h"
#include "ribbon.main.h"
#include "svc.i18n.h"
#include "v.testproperty.h"
#include "v.testproperty.inputs.h"
#include "v.rawdata.grid.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>

#include <cctype>
#include <map>
#include <memory>

namespace {

// Keeps the order of the given list, so comparing the result with a QStringList checks both which
// commands stand there and where. Each button must have a command, as its pointer is used without
// a check.
QStringList Names(const QList<TRibbonButton*>& AButtons)
{
  QStringList names;
  for (const TRibbonButton* b : AButtons)
    names << b->Command()->Name();
  return names;
}

// Turns a menu into one comparable list: a separator becomes "|" and other entries their object
// names, so the grouping is checked along with the order. The menu must not be null, so callers
// pass a split button's list or the application menu.
QStringList Entries(const QMenu* AMenu)
{
  QStringList names;
  for (const QAction* a : AMenu->actions())
    names << (a->isSeparator() ? QStringLiteral("|") : a->objectName());
  return names;
}

// Spot checks on the table as a whole: its size, unique ids, its first and last element, and a few
// texts looked up by string id.
TEST(RibbonMainTable, HoldsTheThirtyFourCommandsWithTheirIdsAndTexts)
{
  const TRibbonMarkupElementList& table = RibbonMainMarkup();
  EXPECT_EQ(table.ResourceName(), QStringLiteral("APPLICATION"));
  // Fatal on purpose: Items(33) below needs all 34 elements to be there.
  ASSERT_EQ(table.Count(), 34);
  QSet<int> ids;
  for (const TRibbonMarkupElement& e : table.Elements()) {
    // The id is looked up before it is inserted, so a second element with the same id fails here
    // and is named in the message.
    EXPECT_FALSE(ids.contains(e.ID)) << e.Name.toStdString();
    ids << e.ID;
    EXPECT_EQ(e.LabelDescriptionResourceID, -1) << e.Name.toStdString();
    EXPECT_FALSE(RibbonMainString(e.LabelTitleResourceID).isEmpty()) << e.Name.toStdString();
    // Checks both directions: a tooltip id of -1 must give an empty text, and a real id must give
    // a text that is not empty. An id without its string fails just as a text behind -1 would.
    for (int id : {e.TooltipTitleResourceID, e.TooltipDescriptionResourceID})
      EXPECT_EQ(id == -1, RibbonMainString(id).isEmpty()) << e.Name.toStdString() << " " << id;
  }
  EXPECT_EQ(table.Items(0).Name, QStringLiteral("ActionGroupAppMenu"));
  EXPECT_EQ(table.Items(33).Name, QStringLiteral("ActionDataToCsv"));
  const TRibbonMarkupElement* clear = table.FindByID(37);
  ASSERT_NE(clear, nullptr);
  EXPECT_EQ(clear->Name, QStringLiteral("ActionClearTest"));
  EXPECT_EQ(RibbonMainString(clear->TooltipDescriptionResourceID), QStringLiteral("The contents of all cells are cleared."));
  EXPECT_EQ(RibbonMainString(2), QStringLiteral("Save"));
  EXPECT_EQ(RibbonMainString(60226), QStringLiteral("Results Export"));
  // An id that no string has gives an empty text instead of an error.
  EXPECT_TRUE(RibbonMainString(12345).isEmpty());
}

// Every element of the command table with the texts behind its string ids, and the caption of
// the window's action it binds to (a bound command shows that caption as label and tooltip
// title, with the table's description under it).
struct TTableRow {
  const char* Name;
  int ID;
  int Label;
  const char* LabelText;
  // A string id like Label. Where it is -1, the text beside it is "", and the lookup of -1 must
  // give the same. The description's id and text follow the same rule.
  int TooltipTitle;
  const char* TooltipTitleText;
  int TooltipDescription;
  const char* TooltipDescriptionText;
  const char* Caption;  // of the bound action, without its "&"; empty: no action
};

// The rows stand in the order of the markup table, because row i is compared with Items(i); a new
// command needs its row at the same position. LabelText and Caption can differ: ActionExportResult
// is "Results Export" in the table but "Result Export" on the window's action, and a bound button
// shows the latter.
const TTableRow kTable[] = {
    {"ActionGroupAppMenu", 32, 60001, "File", -1, "", -1, "", ""},
    {"ActionRecentTest", 20, 60010, "Recent test", -1, "", -1, "", "Recent Tests"},
    {"ActionOpen", 5, 60011, "Open", 60012, "Open", 60013, "Open an existing Test.", "Open"},
    {"ActionSave", 6, 2, "Save", -1, "", 60021, "Save the current test.", "Save"},
    {"ActionSaveAs", 21, 60029, "Save As", 60030, "Save As", 60031, "Saves test under another name.", "Save As"},
    {"ActionMakerSite", 43, 60039, "Quillmark", -1, "", -1, "", "Quillmark"},
    {"ActionAbout", 19, 60047, "About", -1, "", -1, "", "About"},
    {"ActionOption", 23, 60055, "Option", -1, "", 60056, "Change options", "Option"},
    {"ActionExit", 8, 60064, "Exit", -1, "", -1, "", "Exit"},
    {"ActionTabTest", 25, 60072, "Test", -1, "", -1, "", "Test"},
    {"ActionGroupData", 7, 3, "Data", -1, "", -1, "", "Data"},
    {"ActionPaste", 4, 60081, "Paste", 60082, "Paste", 60083, "Insert Clipboard contents", "Paste"},
    {"ActionNewTest", 38, 60092, "New test", 60093, "Create New Test", -1, "", "New Test"},
    {"ActionClearTest", 37, 60101, "Clear All", 60102, "Clear all cells", 60103, "The contents of all cells are cleared.",
     "Clear All"},
    {"ActionTestProperty", 35, 60112, "Property", -1, "", 60113, "Shows the properties of the current test.", "Property"},
    {"ActionManualDataEntry", 12, 60121, "Manual Data Entry", -1, "", -1, "", "Manual Data Entry"},
    {"ActionGroupDataFmt", 27, 60130, "Format", -1, "", -1, "", "Format"},
    {"ActionFmtDefault", 10, 60139, "Default", 60140, "Default Format", 60141,
     "Converts a cells to a table with its format.", "Default"},
    {"ActionFmt2Item", 29, 60149, "Tubes (Nil, Antigen)", -1, "", -1, "", "Tubes (Nil, Antigen)"},
    {"ActionFmt3Item", 30, 60158, "Tubes (Nil, Antigen, Mitogen)", -1, "", -1, "", "Tubes (Nil, Antigen, Mitogen)"},
    {"ActionFmtManual", 11, 60167, "Manual", -1, "", 60168, "Converts a cells to a table with its own format.", "Manual"},
    {"ActionFmtLoad", 9, 60176, "Load", -1, "", -1, "", "Load"},
    {"ActionFmtSave", 13, 60184, "Save", -1, "", -1, "", "Save"},
    {"ActionFmtViewNames", 14, 60192, "View Names", -1, "", -1, "", "View Names"},
    {"ActionTabResults", 36, 60200, "Results", -1, "", -1, "", "Results"},
    {"ActionGroupAnalyze", 26, 60201, "Analyze", -1, "", -1, "", "Analyze"},
    {"ActionCalc", 15, 60210, "Calculate", -1, "", -1, "", "Calculate"},
    {"ActionPrint", 16, 60218, "Print", -1, "", -1, "", "Print"},
    {"ActionExportResult", 17, 60226, "Results Export", -1, "", -1, "", "Result Export"},
    {"ActionResultToClipboard", 44, 60234, "To Clipboard", -1, "", -1, "", "To Clipboard"},
    {"ActionResultToCsv", 40, 60242, "To CSV File", -1, "", -1, "", "To CSV File"},
    {"ActionExportData", 18, 60250, "Data Export", -1, "", -1, "", "Export Data"},
    {"ActionDataToClipboard", 41, 60258, "To Clipboard", -1, "", -1, "", "To Clipboard"},
    {"ActionDataToCsv", 42, 60266, "To CSV File", -1, "", -1, "", "To CSV File"},
};

TEST(RibbonMainTable, EveryElementHasItsIdsAndTextsInTableOrder)
{
  const TRibbonMarkupElementList& table = RibbonMainMarkup();
  // Fatal, because the loop indexes kTable by the markup table's count and would read past its end
  // if the two sizes differed.
  ASSERT_EQ(table.Count(), static_cast<int>(std::size(kTable)));
  for (int i = 0; i < table.Count(); ++i) {
    const TTableRow& row = kTable[i];
    const TRibbonMarkupElement& e = table.Items(i);
    // Adds the command's name to each failure below, since the expectations themselves show bare
    // ids and texts.
    SCOPED_TRACE(row.Name);
    EXPECT_EQ(e.Name, QString::fromLatin1(row.Name));
    EXPECT_EQ(e.ID, row.ID);
    EXPECT_EQ(e.LabelTitleResourceID, row.Label);
    EXPECT_EQ(e.LabelDescriptionResourceID, -1);
    EXPECT_EQ(e.TooltipTitleResourceID, row.TooltipTitle);
    EXPECT_EQ(e.TooltipDescriptionResourceID, row.TooltipDescription);
    EXPECT_EQ(RibbonMainString(e.LabelTitleResourceID), QString::fromUtf8(row.LabelText));
    EXPECT_EQ(RibbonMainString(e.TooltipTitleResourceID), QString::fromUtf8(row.TooltipTitleText));
    EXPECT_EQ(RibbonMainString(e.TooltipDescriptionResourceID), QString::fromUtf8(row.TooltipDescriptionText));
  }
}

// Every place of every command shows the tooltip the table gives it: the action's caption in
// bold, then the table's description.
TEST_F(MainWindowTest, EveryRibbonButtonShowsItsTooltipFromTheTable)
{
  TRibbon& ribbon = *W->Ribbon();
  QList<TRibbonButton*> buttons = ribbon.QuickAccessButtons();
  for (int group : {RibbonMainID::GroupData, RibbonMainID::GroupDataFmt, RibbonMainID::GroupAnalyze})
    buttons << ribbon.GroupButtons(group);
  // Buttons come in layout order, not in table order, so the rows are looked up by command name.
  // The map points into kTable and copies nothing.
  std::map<QString, const TTableRow*> rows;
  for (const TTableRow& row : kTable)
    rows[QString::fromLatin1(row.Name)] = &row;
  // 5 quick access buttons, 4 in the data group, 5 in the format group and 4 in the analyze group.
  // ActionClearTest counts twice, as it stands in two of these places.
  ASSERT_EQ(buttons.size(), 18);
  for (const TRibbonButton* button : buttons) {
    // at() throws for a command without a row, so an unknown name fails the test instead of
    // yielding a null row.
    const TTableRow& row = *rows.at(button->Command()->Name());
    SCOPED_TRACE(row.Name);
    const QString title = QStringLiteral("<b>%1</b>").arg(QString::fromUtf8(row.Caption));
    const QString description = QString::fromUtf8(row.TooltipDescriptionText);
    // Without a description the title stands alone, with no trailing line break. ActionOpen gives
    // "<b>Open</b><br>Open an existing Test."; ActionNewTest gives just "<b>New Test</b>", its
    // action's caption and not the table's tooltip title "Create New Test".
    EXPECT_EQ(button->toolTip(), description.isEmpty() ? title : title + QStringLiteral("<br>") + description);
    // A split button's list entries show their descriptions too.
    for (QAction* entry : button->List() ? button->List()->actions() : QList<QAction*>()) {
      const QString listed = QString::fromUtf8(rows.at(entry->objectName())->TooltipDescriptionText);
      if (!listed.isEmpty()) {
        EXPECT_EQ(entry->toolTip(), listed);
      }
    }
  }
  for (const auto& [entry, command] : ribbon.AppMenuEntries()) {
    const QString description = QString::fromUtf8(rows.at(command->Name())->TooltipDescriptionText);
    EXPECT_EQ(command->TooltipDescription(), description) << command->Name().toStdString();
    // The entry's own tooltip is compared only where there is a description, because a QAction
    // without a tooltip returns one made from its text, which would not be empty.
    if (!description.isEmpty()) {
      EXPECT_EQ(entry->toolTip(), description) << command->Name().toStdString();
    }
  }
  // The menu button is bound to no action, so it has no caption to show as a tooltip.
  EXPECT_EQ(ribbon.AppMenuButton()->toolTip(), QString());
}

TEST_F(MainWindowTest, EveryTableCommandButTheMenuButtonBindsToTheWindowsAction)
{
  for (const TRibbonMarkupElement& e : RibbonMainMarkup().Elements()) {
    QAction* action = W->findChild<QAction*>(e.Name);
    // The one element that must have no action in the window. It is skipped after that check,
    // because the expectations below demand an action.
    if (e.Name == QLatin1String("ActionGroupAppMenu")) {
      EXPECT_EQ(action, nullptr);
      continue;
    }
    EXPECT_NE(action, nullptr) << e.Name.toStdString();
    // Command() returns null for an element that the layout does not place, so the binding is
    // compared for placed commands. The three ids at the end of the test pin down which ones may
    // be missing.
    if (TRibbonCommand* command = W->Ribbon()->Command(e.ID)) {
      EXPECT_EQ(command->Action(), action) << e.Name.toStdString();
    }
  }
  // The unbound menu button shows its own text.
  EXPECT_EQ(W->Ribbon()->AppMenuButton()->text(), QStringLiteral("File"));
  // Not placed.
  for (int id : {RibbonMainID::RecentTest, RibbonMainID::ManualDataEntry, RibbonMainID::TabResults})
    EXPECT_EQ(W->Ribbon()->Command(id), nullptr) << id;
}

TEST_F(MainWindowTest, CommandsStandWhereTheLayoutPutsThem)
{
  TRibbon& ribbon = *W->Ribbon();
  EXPECT_EQ(Entries(ribbon.AppMenu()),
            QStringList({"ActionClearTest", "ActionOpen", "ActionSave", "ActionSaveAs", "|", "ActionOption", "|",
                         "ActionAbout", "ActionMakerSite", "|", "ActionExit"}));
  EXPECT_EQ(Names(ribbon.QuickAccessButtons()),
            QStringList({"ActionClearTest", "ActionOpen", "ActionSave", "ActionSaveAs", "ActionOption"}));
  // The table also holds ActionTabResults, but the layout makes no tab of it, so the test tab
  // stands alone.
  ASSERT_EQ(ribbon.TabBar()->count(), 1);
  EXPECT_EQ(ribbon.TabBar()->tabText(0), QStringLiteral("Test"));

  EXPECT_EQ(Names(ribbon.GroupButtons(RibbonMainID::GroupData)),
            QStringList({"ActionPaste", "ActionClearTest", "ActionNewTest", "ActionTestProperty"}));
  const QList<TRibbonButton*> format = ribbon.GroupButtons(RibbonMainID::GroupDataFmt);
  EXPECT_EQ(Names(format),
            QStringList({"ActionFmtDefault", "ActionFmtManual", "ActionFmtLoad", "ActionFmtSave", "ActionFmtViewNames"}));
  const QList<TRibbonButton*> analyze = ribbon.GroupButtons(RibbonMainID::GroupAnalyze);
  EXPECT_EQ(Names(analyze), QStringList({"ActionCalc", "ActionPrint", "ActionExportResult", "ActionExportData"}));
  // These two size checks guard the fixed indexes used below, such as format[0] and analyze[3].
  ASSERT_EQ(format.size(), 5);
  ASSERT_EQ(analyze.size(), 4);
  // The order matters beyond looks: ExecuteListEntry() takes a position in this list, so entry 0
  // is the layout with three tubes and entry 1 the one with two.
  EXPECT_EQ(Entries(format[0]->List()), QStringList({"ActionFmt3Item", "ActionFmt2Item"}));
  EXPECT_EQ(Entries(analyze[2]->List()), QStringList({"ActionResultToClipboard", "ActionResultToCsv"}));
  EXPECT_EQ(Entries(analyze[3]->List()), QStringList({"ActionDataToClipboard", "ActionDataToCsv"}));
  // Toggles and split buttons.
  EXPECT_EQ(ribbon.GroupButtons(RibbonMainID::GroupData)[3]->Kind(), TRibbonItemKind::Toggle);
  EXPECT_EQ(format[1]->Kind(), TRibbonItemKind::Toggle);
  for (TRibbonButton* split : {format[0], analyze[2], analyze[3]})
    EXPECT_EQ(split->Kind(), TRibbonItemKind::Split);
  EXPECT_EQ(ribbon.GroupCaption(RibbonMainID::GroupDataFmt)->text(), QStringLiteral("Format"));
}

TEST_F(MainWindowTest, RibbonButtonsShowTheActionsCaptionAndTheTablesDescription)
{
  TRibbon& ribbon = *W->Ribbon();
  // Position 1 of the quick access bar is ActionOpen, after ActionClearTest.
  const TRibbonButton* open = ribbon.QuickAccessButtons().at(1);
  EXPECT_EQ(open->toolTip(), QStringLiteral("<b>Open</b><br>Open an existing Test."));
  // This is the letter used inside the application menu. The quick access button of the same
  // command answers to the digit 2 instead.
  EXPECT_EQ(ribbon.Command(RibbonMainID::Open)->KeyTip(), QStringLiteral("O"));
  // The action's caption wins over the table's label, which reads "Results Export" here and "New
  // test" for the button checked next.
  EXPECT_EQ(ribbon.GroupButtons(RibbonMainID::GroupAnalyze)[2]->text(), QStringLiteral("Result Export"));
  EXPECT_EQ(ribbon.GroupButtons(RibbonMainID::GroupData)[2]->text(), QStringLiteral("New Test"));
}

TEST_F(MainWindowTest, AClickOnTheRibbonRunsItsCommandOnce)
{
  TRibbon& ribbon = *W->Ribbon();
  // Position 3 of the data group is ActionTestProperty, a toggle. One click must switch the
  // action, the button and the panel together; a click that ran the command twice would leave all
  // three as they were.
  TRibbonButton* property = ribbon.GroupButtons(RibbonMainID::GroupData)[3];
  property->click();
  EXPECT_TRUE(A("ActionTestProperty")->isChecked());
  EXPECT_TRUE(property->isChecked());
  EXPECT_TRUE(W->PropertyPanelShown());
  property->click();
  EXPECT_FALSE(W->PropertyPanelShown());

  // The first paste meets an empty container and so asks nothing. If one click pasted twice, the
  // second run would already find data and ask, which the count of questions would show.
  Seams.Clipboard = PlateText();
  ribbon.GroupButtons(RibbonMainID::GroupData)[0]->click();
  EXPECT_TRUE(GetRawdataContainer().HasData());
  EXPECT_EQ(Seams.Questions.size(), 0);
  // A second paste asks once: one click, one command.
  ribbon.GroupButtons(RibbonMainID::GroupData)[0]->click();
  EXPECT_EQ(Seams.Questions.size(), 1);
}

TEST_F(MainWindowTest, ADisabledSplitHeadMakesItsListUnavailable)
{
  TRibbon& ribbon = *W->Ribbon();
  PasteValid();
  // Pasting over existing data asks first, so the answer has to be queued before the paste runs.
  Seams.Answers.push_back(true);
  Paste(QStringLiteral("refused"));  // disables the layout commands
  Seams.Errors.clear();
  TRibbonButton* defaults = ribbon.GroupButtons(RibbonMainID::GroupDataFmt)[0];
  // Fatal, because a list that does nothing proves something only while its head is disabled.
  ASSERT_FALSE(defaults->isEnabled());
  for (QAction* entry : defaults->List()->actions())
    EXPECT_FALSE(entry->isEnabled());
  // Runs the entry directly, without opening the list. The disabled head has to stop it here too,
  // not just by greying out the entry.
  defaults->ExecuteListEntry(0);
  EXPECT_FALSE(GetRawdataContainer().HasStd());

  // The export heads wait for a result although their entries' own actions stay enabled.
  TRibbonButton* results = ribbon.GroupButtons(RibbonMainID::GroupAnalyze)[2];
  ASSERT_FALSE(results->isEnabled());
  EXPECT_TRUE(A("ActionResultToClipboard")->isEnabled());
  // A marker text: had the entry run, the export would have replaced it in the clipboard.
  Seams.Clipboard = QStringLiteral("untouched");
  results->ExecuteListEntry(0);
  EXPECT_EQ(Seams.Clipboard, QStringLiteral("untouched"));

  // Enabled again, the list's entries work.
  Seams.Answers.push_back(true);
  PasteValid();
  ASSERT_TRUE(defaults->isEnabled());
  // Entry 1 is ActionFmt2Item, the layout with Nil and Antigen, hence the material count of 2
  // below.
  defaults->ExecuteListEntry(1);
  EXPECT_TRUE(GetRawdataContainer().HasStd());
  EXPECT_EQ(Options().MaterialCnt(), 2);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Key tips on the main window

namespace {

// The main window shown, its plate calculated (so every command is enabled), and keys typed
// where the user's keys would go: into the open list, else into the focused widget.
class RibbonKeyTips : public MainWindowTest {
protected:
  // The order counts: the plate is calculated first, then the window is shown and active, since Qt
  // reports a focus widget only for an active window. Calculating switches to the results page, so
  // the plate page has to be brought back before its grid can take the focus.
  void SetUp() override
  {
    MainWindowTest::SetUp();
    CalculatedPlate();
    ShowActive();
    // Back to the plate, which Calculate left for the results.
    emit W->findChild<QTabBar*>(QStringLiteral("PageControlTabs"))->tabBarClicked(TvMain::pgData);
    ASSERT_TRUE(Grid()->isVisible());
    // The grid is the starting point of the typed keys and the place the focus must return to when
    // the key tips are left.
    Grid()->setFocus();
  }
  void TearDown() override
  {
    // Some key sequences end with a list still open. It is closed before the base class tears the
    // window down.
    if (QWidget* popup = QApplication::activePopupWidget())
      popup->close();
    if (FGerman)
      Language("en-US");
    MainWindowTest::TearDown();
  }

  // Switches to the culture with exactly this name; an unknown name matches nothing and leaves the
  // language as it is.
  void Language(const char* AName)
  {
    for (const TCultureInfo& culture : FI18n->Localizer().Cultures())
      if (culture.Name == QLatin1String(AName))
        FI18n->SetCulture(culture);
    // Qt posts the language change to the widgets instead of delivering it at once. Sending the
    // posted events here makes the captions change before the caller reads them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
  }
  void German()
  {
    Language("de-DE");
    // Set before the assertion, so that TearDown switches back to English even when the
    // translation turns out not to be loaded.
    FGerman = true;
    // Language() reports nothing when it finds no culture, so a translated caption serves as the
    // proof. The access letter behind the "&" also explains the German key for this command, F.
    ASSERT_EQ(A("ActionOpen")->text(), QStringLiteral("Ö&ffnen")) << "the German translation is loaded";
  }

  QWidget* Grid() const { return W->Rawdata()->Grid(); }
  TRibbonKeyTips& Tips() const { return *W->Ribbon()->KeyTips(); }

  // An open popup comes first, because Qt hands it the keys while it is open, whichever widget has
  // the focus. The result is null when there is neither a popup nor a focus widget.
  static QWidget* KeyTarget()
  {
    if (QWidget* popup = QApplication::activePopupWidget())
      return popup;
    return QApplication::focusWidget();
  }
  // Types a sequence such as "Alt F O": "Alt" is a lone Alt press and release, "F10" and "Esc"
  // those keys, anything else the key of that character.
  static void Type(const QString& AKeys)
  {
    // Tokens are separated by spaces. The target is looked up anew for each one, as a key may open
    // or close a list: in "Alt D 3" the D goes to the ribbon and the 3 to the list that D opened.
    for (const QString& token : AKeys.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
      QWidget* target = KeyTarget();
      ASSERT_NE(target, nullptr) << token.toStdString();
      if (token == QLatin1String("Alt")) {
        // The press carries the Alt modifier and the release does not, as with a real keyboard.
        // With no other key between them, the pair counts as a lone Alt.
        QTest::sendKeyEvent(QTest::Press, target, Qt::Key_Alt, QString(), Qt::AltModifier);
        QTest::sendKeyEvent(QTest::Release, target, Qt::Key_Alt, QString(), Qt::NoModifier);
      } else if (token == QLatin1String("F10")) {
        QTest::keyClick(target, Qt::Key_F10);
      } else if (token == QLatin1String("Esc")) {
        QTest::keyClick(target, Qt::Key_Escape);
      } else {
        // Qt's key codes for letters and digits equal their upper-case character codes, so "v"
        // becomes Qt::Key_V. The text sent along is lower case and no Shift is held, so an editor
        // receives "v".
        const QChar c = token.at(0);
        QTest::sendKeyEvent(QTest::Click, target, static_cast<Qt::Key>(c.toUpper().unicode()), token.toLower(),
                            Qt::NoModifier);
      }
    }
  }

  // Remembers that the language was changed, so that TearDown restores English just for those
  // tests.
  bool FGerman = false;
};

// One key sequence and its expected outcome: either Action names the command it runs, or Action is
// empty and ListTips holds the badges of the open list, separated by spaces and in the order
// shown.
struct TKeyRow {
  const char* Keys;
  const char* Action;    // the command run; empty when a list opens
  const char* ListTips;  // the open list's badges
  bool German;
};

// The letters on the ribbon itself are the same in both languages, while those in the application
// menu follow the translated captions: open is "Alt F O" in English and "Alt F F" in German. The
// menu has eight commands but six badges, as ActionClearTest and ActionMakerSite have none there.
const TKeyRow kKeyRows[] = {
    {"Alt V", "ActionPaste", "", false},
    {"F10 X", "ActionClearTest", "", false},
    {"Alt N", "ActionNewTest", "", false},
    {"Alt P", "ActionTestProperty", "", false},
    {"Alt D", "", "3 2", false},
    {"Alt D 3", "ActionFmt3Item", "", false},
    {"Alt D 2", "ActionFmt2Item", "", false},
    {"Alt M", "ActionFmtManual", "", false},
    {"Alt L", "ActionFmtLoad", "", false},
    {"Alt S", "ActionFmtSave", "", false},
    {"Alt W", "ActionFmtViewNames", "", false},
    {"Alt C", "ActionCalc", "", false},
    {"Alt R", "ActionPrint", "", false},
    {"Alt E", "", "C F", false},
    {"Alt E C", "ActionResultToClipboard", "", false},
    {"Alt E F", "ActionResultToCsv", "", false},
    {"Alt A", "", "C F", false},
    {"Alt A C", "ActionDataToClipboard", "", false},
    {"Alt A F", "ActionDataToCsv", "", false},
    {"Alt F", "", "O S A P T X", false},
    {"Alt F O", "ActionOpen", "", false},
    {"Alt F S", "ActionSave", "", false},
    {"Alt F A", "ActionSaveAs", "", false},
    {"Alt F P", "ActionOption", "", false},
    {"Alt F T", "ActionAbout", "", false},
    {"Alt F X", "ActionExit", "", false},
    {"Alt 1", "ActionClearTest", "", false},
    {"Alt 2", "ActionOpen", "", false},
    {"Alt 3", "ActionSave", "", false},
    {"Alt 4", "ActionSaveAs", "", false},
    {"F10 5", "ActionOption", "", false},
    {"Alt D Esc 1", "ActionClearTest", "", false},  // Esc steps back to the ribbon's badges
    {"Alt E Esc A F", "ActionDataToCsv", "", false},
    {"Alt V", "ActionPaste", "", true},
    {"Alt D 3", "ActionFmt3Item", "", true},
    {"Alt E F", "ActionResultToCsv", "", true},
    {"Alt W", "ActionFmtViewNames", "", true},
    {"Alt F", "", "F S U P O B", true},
    {"Alt F F", "ActionOpen", "", true},
    {"Alt F U", "ActionSaveAs", "", true},
    {"Alt F P", "ActionOption", "", true},
    {"Alt F O", "ActionAbout", "", true},
    {"Alt F B", "ActionExit", "", true},
    {"Alt 2", "ActionOpen", "", true},
};

class RibbonKeySequence : public RibbonKeyTips, public ::testing::WithParamInterface<TKeyRow> {};

TEST_P(RibbonKeySequence, RunsItsCommandOrOpensItsList)
{
  const TKeyRow& row = GetParam();
  if (row.German)
    German();
  std::map<QString, std::unique_ptr<QSignalSpy>> spies;
  // Only the window's direct children are watched. Menu entries carry the same object names as the
  // window's actions, and in a map keyed by name they would replace each other's spies.
  for (QAction* action : W->findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly))
    spies[action->objectName()] = std::make_unique<QSignalSpy>(action, &QAction::triggered);

  // The spies must be in place before the keys are typed, as they count just what is emitted after
  // they are made.
  Type(QString::fromLatin1(row.Keys));

  // A name is added once per trigger. A command that ran twice appears twice and fails the
  // comparison with a single name, as does any other action triggered along with it.
  QStringList triggered;
  for (const auto& [name, spy] : spies)
    for (qsizetype i = 0; i < spy->count(); ++i)
      triggered << name;
  // Tests the first character: a name means that a command must have run and the key tips are
  // gone, while an empty string means that a list must be open with nothing triggered.
  if (*row.Action) {
    EXPECT_EQ(triggered, QStringList{QString::fromLatin1(row.Action)});
    EXPECT_EQ(Tips().Level(), TRibbonKeyTips::TLevel::Off);
    EXPECT_TRUE(Tips().ShownTips().isEmpty());
  } else {
    EXPECT_TRUE(triggered.isEmpty()) << triggered.join(u' ').toStdString();
    EXPECT_EQ(Tips().Level(), TRibbonKeyTips::TLevel::List);
    ASSERT_NE(Tips().OpenList(), nullptr);
    EXPECT_TRUE(Tips().OpenList()->isVisible());
    // Compares the order as well: "Alt D" must show "3 2", matching the list, which has
    // ActionFmt3Item before ActionFmt2Item.
    EXPECT_EQ(Tips().ShownTips(), QString::fromLatin1(row.ListTips).split(u' '));
  }
}

// GoogleTest accepts only letters, digits and underscores in these names and wants each one
// unique. Other characters become underscores and the row's index is appended, so "F10 X" in row 1
// becomes "en_F10_X_1".
INSTANTIATE_TEST_SUITE_P(EnglishAndGerman, RibbonKeySequence, ::testing::ValuesIn(kKeyRows),
                         [](const ::testing::TestParamInfo<TKeyRow>& AInfo) {
                           std::string name = AInfo.param.German ? "de_" : "en_";
                           for (const char* c = AInfo.param.Keys; *c; ++c)
                             name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                           return name + "_" + std::to_string(AInfo.index);
                         });

TEST_F(RibbonKeyTips, EveryCommandShownHasItsOwnTipAtEachLevel)
{
  // In layout order: F for the application menu, 1 to 5 for quick access, V X N P for the data
  // group, D M L S W for the format group and C R E A for the analyze group. The same list is
  // expected in both languages.
  const QStringList ribbon = QString::fromLatin1("F 1 2 3 4 5 V X N P D M L S W C R E A").split(u' ');
  for (bool german : {false, true}) {
    SCOPED_TRACE(german ? "German" : "English");
    if (german)
      German();
    Type(QStringLiteral("Alt"));
    ASSERT_EQ(Tips().Level(), TRibbonKeyTips::TLevel::Ribbon);
    EXPECT_EQ(Tips().ShownTips(), ribbon);
    // The four keys that open a list: the application menu and the three split buttons.
    for (const char* list : {"F", "D", "E", "A"}) {
      Type(QString::fromLatin1(list));
      ASSERT_EQ(Tips().Level(), TRibbonKeyTips::TLevel::List) << list;
      const QStringList tips = Tips().ShownTips();
      // A set drops duplicates, so its size equals the list's only when no two entries share a
      // tip.
      EXPECT_EQ(QSet<QString>(tips.begin(), tips.end()).size(), tips.size()) << list << ": " << tips.join(u' ').toStdString();
      EXPECT_GE(tips.size(), 2) << list;
      Type(QStringLiteral("Esc"));
      EXPECT_EQ(Tips().ShownTips(), ribbon) << "Esc steps back from " << list;
    }
    Type(QStringLiteral("Esc"));
    EXPECT_EQ(Tips().Level(), TRibbonKeyTips::TLevel::Off);
    EXPECT_TRUE(Grid()->hasFocus()) << "leaving gives the keys back to the grid";
  }
}

TEST_F(RibbonKeyTips, OnlyALoneAltShowsThemAndAClickOrAFocusChangeLeaves)
{
  // Kept for the whole combination, so that press, letter and release reach the same widget.
  QWidget* target = KeyTarget();
  // Alt with a letter belongs to whoever uses the combination.
  QTest::sendKeyEvent(QTest::Press, target, Qt::Key_Alt, QString(), Qt::AltModifier);
  QTest::keyClick(target, Qt::Key_O, Qt::AltModifier);
  QTest::sendKeyEvent(QTest::Release, target, Qt::Key_Alt, QString(), Qt::NoModifier);
  EXPECT_EQ(Tips().Level(), TRibbonKeyTips::TLevel::Off);
  // An Alt released after a click neither.
  QTest::sendKeyEvent(QTest::Press, target, Qt::Key_Alt, QString(), Qt::AltModifier);
  QTest::mouseClick(W->Ribbon(), Qt::LeftButton, Qt::NoModifier, QPoint(600, 5));
  // The click may have moved the focus, so the target is looked up again. The Alt held during a
  // click no longer counts as a lone one.
  QTest::sendKeyEvent(QTest::Release, KeyTarget(), Qt::Key_Alt, QString(), Qt::NoModifier);
  EXPECT_EQ(Tips().Level(), TRibbonKeyTips::TLevel::Off);

  Type(QStringLiteral("Alt"));
  // Without this check the Off expected after the click would prove nothing, because the tips
  // might never have shown.
  ASSERT_EQ(Tips().Level(), TRibbonKeyTips::TLevel::Ribbon);
  QTest::mouseClick(W->Rawdata()->Grid()->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  EXPECT_EQ(Tips().Level(), TRibbonKeyTips::TLevel::Off);
  EXPECT_TRUE(Tips().ShownTips().isEmpty());

  Type(QStringLiteral("F10"));
  ASSERT_EQ(Tips().Level(), TRibbonKeyTips::TLevel::Ribbon);
  Type(QStringLiteral("F10"));
  EXPECT_EQ(Tips().Level(), TRibbonKeyTips::TLevel::Off) << "F10 again leaves";

  Type(QStringLiteral("Alt"));
  // This is a real focus change only because the badges take the focus away from the grid; setting
  // it on a widget that already has it would do nothing.
  Grid()->setFocus();
  EXPECT_EQ(Tips().Level(), TRibbonKeyTips::TLevel::Off) << "a focus change leaves";
  // A click outside an open list closes it and leaves.
  Type(QStringLiteral("Alt D"));
  ASSERT_EQ(Tips().Level(), TRibbonKeyTips::TLevel::List);
  QMenu* list = Tips().OpenList();
  // The point lies outside the list but is sent to it, because an open popup receives the clicks
  // made beside it.
  QTest::mouseClick(list, Qt::LeftButton, Qt::NoModifier, QPoint(-20, -20));
  EXPECT_FALSE(list->isVisible());
  // Polled, because the key tips may need the event loop to run before they notice that the list
  // has closed.
  EXPECT_TRUE(QTest::qWaitFor([this] { return Tips().Level() == TRibbonKeyTips::TLevel::Off; }));
}

TEST_F(RibbonKeyTips, ATextEditorKeepsItsKeysButAloneAltStillReachesTheTips)
{
  Run("ActionTestProperty");
  QLineEdit* edit = W->TestProperty()->Inputs().EditOperator;
  ASSERT_TRUE(edit->isVisible());
  edit->setFocus();
  edit->clear();
  // Counts from before the typing, so the single trigger expected at the end also shows that the
  // plain "v" in the editor did not paste.
  QSignalSpy paste(A("ActionPaste"), &QAction::triggered);
  // All three are badges of the ribbon as well, for paste, clear and the first quick access
  // button. Without a preceding Alt they must end up in the editor as text.
  Type(QStringLiteral("v x 1"));
  EXPECT_EQ(edit->text(), QStringLiteral("vx1"));
  EXPECT_EQ(Tips().Level(), TRibbonKeyTips::TLevel::Off);

  Type(QStringLiteral("Alt"));
  ASSERT_EQ(Tips().Level(), TRibbonKeyTips::TLevel::Ribbon);
  Type(QStringLiteral("Esc"));
  EXPECT_TRUE(edit->hasFocus()) << "Esc gives the editor its keys back";
  // The plate already holds data, so the paste asks before replacing it.
  Seams.Answers.push_back(true);
  Type(QStringLiteral("Alt V"));
  EXPECT_EQ(paste.count(), 1);
  // The pasted plate is a new test: the open panel shows its properties, not the typed text.
  EXPECT_EQ(edit->text(), GetRawdataContainer().Properties().FOperator);
}

TEST_F(RibbonKeyTips, TheArrowsWalkTheCommandsAndReturnRunsTheFocusedOne)
{
  TRibbon& ribbon = *W->Ribbon();
  Type(QStringLiteral("Alt"));
  QTest::keyClick(KeyTarget(), Qt::Key_Right);
  EXPECT_EQ(QApplication::focusWidget(), ribbon.AppMenuButton());
  // The first arrow key landed on the application menu button, the start of the row, so a step to
  // the left has to come out at the last button.
  QTest::keyClick(KeyTarget(), Qt::Key_Left);
  EXPECT_EQ(QApplication::focusWidget(), ribbon.GroupButtons(RibbonMainID::GroupAnalyze).last()) << "wraps round";
  QWidget* calc = ribbon.GroupButtons(RibbonMainID::GroupAnalyze).first();
  // The limit of 30 leaves room for a full round of the ribbon's 19 badged places, yet ends the
  // loop if Tab never reaches the button. The assertion after it then reports the failure.
  for (int i = 0; i < 30 && QApplication::focusWidget() != calc; ++i)
    QTest::keyClick(KeyTarget(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), calc);
  EXPECT_EQ(Tips().Level(), TRibbonKeyTips::TLevel::Ribbon) << "moving the focus inside the ribbon stays";
  QSignalSpy calculated(A("ActionCalc"), &QAction::triggered);
  QTest::keyClick(KeyTarget(), Qt::Key_Return);
  EXPECT_EQ(calculated.count(), 1);
  EXPECT_EQ(Tips().Level(), TRibbonKeyTips::TLevel::Off);

  // Down opens a split button's list.
  Type(QStringLiteral("Alt"));
  // Moving the focus directly is allowed here, since the tips stay while it remains inside the
  // ribbon. Position 2 is ActionExportResult, whose two entries carry C and F.
  ribbon.GroupButtons(RibbonMainID::GroupAnalyze).at(2)->setFocus();
  QTest::keyClick(KeyTarget(), Qt::Key_Down);
  EXPECT_EQ(Tips().Level(), TRibbonKeyTips::TLevel::List);
  EXPECT_EQ(Tips().ShownTips(), QStringList({QStringLiteral("C"), QStringLiteral("F")}));
}

TEST_F(RibbonKeyTips, LeavingAfterTheFormerFocusWentAwayLeavesTheKeysOutsideTheRibbon)
{
  // A short-lived widget that has the focus when the tips appear, and so is the one that leaving
  // them would return to.
  auto* editor = new QLineEdit(Grid());
  editor->show();
  editor->setFocus();
  Type(QStringLiteral("Alt"));
  ASSERT_EQ(Tips().Level(), TRibbonKeyTips::TLevel::Ribbon);
  // Deleted while the badges show: the Esc below cannot give the focus back and has to find
  // another widget for it.
  delete editor;
  Type(QStringLiteral("Esc"));
  EXPECT_EQ(Tips().Level(), TRibbonKeyTips::TLevel::Off);
  QWidget* focus = QApplication::focusWidget();
  ASSERT_NE(focus, nullptr);
  // The ribbon is compared separately, because isAncestorOf() does not count a widget as its own
  // ancestor. Focus left inside the ribbon would keep the keys away from the window's content.
  EXPECT_FALSE(focus == W->Ribbon() || W->Ribbon()->isAncestorOf(focus)) << focus->metaObject()->className();
}

TEST_F(RibbonKeyTips, ADisabledCommandShowsItsTipButDoesNotRun)
{
  // Disabled before the tips are shown, so the badge appears for a command that is already
  // unavailable.
  A("ActionCalc")->setEnabled(false);
  QSignalSpy calc(A("ActionCalc"), &QAction::triggered);
  Type(QStringLiteral("Alt C"));
  EXPECT_EQ(calc.count(), 0);
  EXPECT_EQ(Tips().Level(), TRibbonKeyTips::TLevel::Ribbon) << "the badges stay for another key";
  // Keys without a badge do nothing while the badges show.
  Type(QStringLiteral("Q"));
  EXPECT_EQ(Tips().Level(), TRibbonKeyTips::TLevel::Ribbon);
}

// A badge beside a small button's label must leave the label readable from its first letter.
TEST_F(RibbonKeyTips, TheBadgesOfSmallButtonsLeaveTheirLabelsUncovered)
{
  // Both languages are measured, as the translated labels differ in their first letters and so in
  // where their dark pixels begin.
  for (bool german : {false, true}) {
    SCOPED_TRACE(german ? "German" : "English");
    if (german)
      German();
    int small = 0;
    for (TRibbonButton* button : W->Ribbon()->CurrentTabButtons()) {
      // A small button is one with its text beside the icon. Those without a key tip have no badge
      // that could cover anything.
      if (button->toolButtonStyle() != Qt::ToolButtonTextBesideIcon || button->KeyTip().isEmpty())
        continue;
      ++small;
      // The label's first column: the first dark column right of the icon.
      const QImage picture = button->grab().toImage();
      // -1 means not found yet. It also ends the outer loop, since the break below leaves only the
      // inner one.
      int labelLeft = -1;
      // Starts 4 pixels beyond the icon's width, so that the icon's own dark pixels are not taken
      // for the label: with an icon 16 pixels wide the search begins at column 20. A gray value
      // below 170 counts as dark.
      for (int x = 4 + button->iconSize().width(); x < picture.width() && labelLeft < 0; ++x)
        for (int y = 0; y < picture.height(); ++y)
          if (qGray(picture.pixel(x, y)) < 170) {
            labelLeft = x;
            break;
          }
      ASSERT_GE(labelLeft, 0) << button->objectName().toStdString() << " shows no label";
      Type(QStringLiteral("Alt"));
      ASSERT_EQ(Tips().Level(), TRibbonKeyTips::TLevel::Ribbon);
      const QLabel* badge = nullptr;
      // Badges are labels of the ribbon, not of the button, so the right one is found by its text.
      // That is unambiguous because no two tips on the ribbon are equal.
      for (const QLabel* label : W->Ribbon()->findChildren<QLabel*>(QStringLiteral("KeyTip")))
        if (label->isVisible() && label->text() == button->KeyTip())
          badge = label;
      ASSERT_NE(badge, nullptr) << button->objectName().toStdString();
      // Brings the badge's right edge from the ribbon's coordinates into the button's, where
      // labelLeft was measured. With the edge at 130 and the button starting at 110 it is 20,
      // which passes if the label begins at column 21 or later.
      const int badgeRight = badge->geometry().right() - button->mapTo(W->Ribbon(), QPoint(0, 0)).x();
      EXPECT_LT(badgeRight, labelLeft) << button->objectName().toStdString() << " \"" << button->text().toStdString()
                                       << "\": the badge " << badge->text().toStdString() << " covers its label";
      // Leaves the tips again, so the next button starts with a fresh Alt; a second Alt typed over
      // visible badges would not start from the same state.
      Type(QStringLiteral("Esc"));
    }
    // Keeps the test from passing without having measured anything, should the filter above skip
    // every button.
    EXPECT_EQ(small, 3) << "Load, Save and View Names";
  }
}

TEST_F(MainWindowTest, TheApplicationMenuShowsAccessLettersAndShortcuts)
{
  // Builds the text of a menu entry with a shortcut: Qt shows what follows the tab in the shortcut
  // column. The key is formatted as native text because its spelling depends on the platform.
  auto withKey = [](const char* ACaption, const QKeySequence& AKey) {
    return QString::fromUtf8(ACaption) + QLatin1Char('\t') + AKey.toString(QKeySequence::NativeText);
  };
  QStringList shown;
  for (const QAction* entry : W->Ribbon()->AppMenu()->actions())
    if (!entry->isSeparator())
      shown << entry->text();
  EXPECT_EQ(shown, (QStringList{withKey("Clear All", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Delete)),
                                withKey("&Open", QKeySequence(Qt::CTRL | Qt::Key_O)),
                                withKey("&Save", QKeySequence(Qt::CTRL | Qt::Key_S)), QStringLiteral("Save &As"),
                                QStringLiteral("O&ption"), QStringLiteral("Abou&t"), QStringLiteral("Quillmark"),
                                QStringLiteral("E&xit")}));
  // The entries only show the shortcuts; the window's actions keep them, each once.
  EXPECT_TRUE(ShortcutConflicts(*W).isEmpty());
  // A shortcut on both the entry and the window's action would be ambiguous to Qt, and the key
  // would then trigger neither of them. So the entries carry theirs as text alone.
  for (const QAction* entry : W->Ribbon()->AppMenu()->actions())
    EXPECT_TRUE(entry->shortcut().isEmpty()) << entry->objectName().toStdString();
}

}  // namespace
