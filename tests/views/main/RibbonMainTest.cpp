// The main window's ribbon: every command of the table binds to the window's action of its name,
// and each command stands where the ribbon's layout puts it.
#include "MainWindowFixture.h"

#include "Ribbon.h"
#include "ribbon.main.h"

#include <QLabel>
#include <QMenu>
#include <QTabBar>

namespace {

QStringList Names(const QList<TRibbonButton*>& AButtons)
{
  QStringList names;
  for (const TRibbonButton* b : AButtons)
    names << b->Command()->Name();
  return names;
}

QStringList Entries(const QMenu* AMenu)
{
  QStringList names;
  for (const QAction* a : AMenu->actions())
    names << (a->isSeparator() ? QStringLiteral("|") : a->objectName());
  return names;
}

TEST(RibbonMainTable, HoldsTheThirtyFourCommandsWithTheirIdsAndTexts)
{
  const TRibbonMarkupElementList& table = RibbonMainMarkup();
  EXPECT_EQ(table.ResourceName(), QStringLiteral("APPLICATION"));
  ASSERT_EQ(table.Count(), 34);
  QSet<int> ids;
  for (const TRibbonMarkupElement& e : table.Elements()) {
    EXPECT_FALSE(ids.contains(e.ID)) << e.Name.toStdString();
    ids << e.ID;
    EXPECT_EQ(e.LabelDescriptionResourceID, -1) << e.Name.toStdString();
    EXPECT_FALSE(RibbonMainString(e.LabelTitleResourceID).isEmpty()) << e.Name.toStdString();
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
  EXPECT_TRUE(RibbonMainString(12345).isEmpty());
}

TEST_F(MainWindowTest, EveryTableCommandButTheMenuButtonBindsToTheWindowsAction)
{
  for (const TRibbonMarkupElement& e : RibbonMainMarkup().Elements()) {
    QAction* action = W->findChild<QAction*>(e.Name);
    if (e.Name == QLatin1String("ActionGroupAppMenu")) {
      EXPECT_EQ(action, nullptr);
      continue;
    }
    EXPECT_NE(action, nullptr) << e.Name.toStdString();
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
  ASSERT_EQ(ribbon.TabBar()->count(), 1);
  EXPECT_EQ(ribbon.TabBar()->tabText(0), QStringLiteral("Test"));

  EXPECT_EQ(Names(ribbon.GroupButtons(RibbonMainID::GroupData)),
            QStringList({"ActionPaste", "ActionClearTest", "ActionNewTest", "ActionTestProperty"}));
  const QList<TRibbonButton*> format = ribbon.GroupButtons(RibbonMainID::GroupDataFmt);
  EXPECT_EQ(Names(format),
            QStringList({"ActionFmtDefault", "ActionFmtManual", "ActionFmtLoad", "ActionFmtSave", "ActionFmtViewNames"}));
  const QList<TRibbonButton*> analyze = ribbon.GroupButtons(RibbonMainID::GroupAnalyze);
  EXPECT_EQ(Names(analyze), QStringList({"ActionCalc", "ActionPrint", "ActionExportResult", "ActionExportData"}));
  ASSERT_EQ(format.size(), 5);
  ASSERT_EQ(analyze.size(), 4);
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
  const TRibbonButton* open = ribbon.QuickAccessButtons().at(1);
  EXPECT_EQ(open->toolTip(), QStringLiteral("<b>Open</b><br>Open an existing Test."));
  EXPECT_EQ(ribbon.Command(RibbonMainID::Open)->KeyTip(), QStringLiteral("O"));
  EXPECT_EQ(ribbon.GroupButtons(RibbonMainID::GroupAnalyze)[2]->text(), QStringLiteral("Result Export"));
  EXPECT_EQ(ribbon.GroupButtons(RibbonMainID::GroupData)[2]->text(), QStringLiteral("New Test"));
}

TEST_F(MainWindowTest, AClickOnTheRibbonRunsItsCommandOnce)
{
  TRibbon& ribbon = *W->Ribbon();
  TRibbonButton* property = ribbon.GroupButtons(RibbonMainID::GroupData)[3];
  property->click();
  EXPECT_TRUE(A("ActionTestProperty")->isChecked());
  EXPECT_TRUE(property->isChecked());
  EXPECT_TRUE(W->PropertyPanelShown());
  property->click();
  EXPECT_FALSE(W->PropertyPanelShown());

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
  Seams.Answers.push_back(true);
  Paste(QStringLiteral("refused"));  // disables the layout commands
  Seams.Errors.clear();
  TRibbonButton* defaults = ribbon.GroupButtons(RibbonMainID::GroupDataFmt)[0];
  ASSERT_FALSE(defaults->isEnabled());
  for (QAction* entry : defaults->List()->actions())
    EXPECT_FALSE(entry->isEnabled());
  defaults->ExecuteListEntry(0);
  EXPECT_FALSE(GetRawdataContainer().HasStd());

  // The export heads wait for a result although their entries' own actions stay enabled.
  TRibbonButton* results = ribbon.GroupButtons(RibbonMainID::GroupAnalyze)[2];
  ASSERT_FALSE(results->isEnabled());
  EXPECT_TRUE(A("ActionResultToClipboard")->isEnabled());
  Seams.Clipboard = QStringLiteral("untouched");
  results->ExecuteListEntry(0);
  EXPECT_EQ(Seams.Clipboard, QStringLiteral("untouched"));

  // Enabled again, the list's entries work.
  Seams.Answers.push_back(true);
  PasteValid();
  ASSERT_TRUE(defaults->isEnabled());
  defaults->ExecuteListEntry(1);
  EXPECT_TRUE(GetRawdataContainer().HasStd());
  EXPECT_EQ(Options().MaterialCnt(), 2);
}

}  // namespace
