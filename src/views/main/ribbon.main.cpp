/*
 * Describes the main window's ribbon as data and performs no command itself. RibbonMainMarkup ties
 * each command id to an action name and to string ids, RibbonMainString turns a string id into
 * translated text, RibbonMainLayout places the command ids, and RibbonMainIcon finds a picture
 * from the action name. RibbonMainDefinition bundles the four for the code that builds the ribbon.
 * A new command therefore needs an id, a markup row, its texts in StringTable and a place in the
 * layout, and a picture if it is to show one.
 */
#include "ribbon.main.h"

#include <QCoreApplication>
#include <QFile>

#include <map>

namespace {

// The English text of every string id the command table names; RibbonMainString translates it.
const std::map<int, const char*>& StringTable()
{
  // QT_TRANSLATE_NOOP only marks a text for the translation tools and leaves the literal as it is,
  // so the table holds English whatever the language. Its context must match the one in
  // RibbonMainString, or the lookup finds no translation. Ids with the same text, such as 2 and
  // 60184 for "Save", share one translation. Ids must be unique: of two entries with one key the
  // map keeps a single one and drops the other silently.
  static const std::map<int, const char*> table = {
      {60001, QT_TRANSLATE_NOOP("ribbon.main", "File")},
      {60010, QT_TRANSLATE_NOOP("ribbon.main", "Recent test")},
      {60011, QT_TRANSLATE_NOOP("ribbon.main", "Open")},
      {60012, QT_TRANSLATE_NOOP("ribbon.main", "Open")},
      {60013, QT_TRANSLATE_NOOP("ribbon.main", "Open an existing Test.")},
      {2, QT_TRANSLATE_NOOP("ribbon.main", "Save")},
      {60021, QT_TRANSLATE_NOOP("ribbon.main", "Save the current test.")},
      {60029, QT_TRANSLATE_NOOP("ribbon.main", "Save As")},
      {60030, QT_TRANSLATE_NOOP("ribbon.main", "Save As")},
      {60031, QT_TRANSLATE_NOOP("ribbon.main", "Saves test under another name.")},
      {60039, QT_TRANSLATE_NOOP("ribbon.main", "Quillmark")},
      {60047, QT_TRANSLATE_NOOP("ribbon.main", "About")},
      {60055, QT_TRANSLATE_NOOP("ribbon.main", "Option")},
      {60056, QT_TRANSLATE_NOOP("ribbon.main", "Change options")},
      {60064, QT_TRANSLATE_NOOP("ribbon.main", "Exit")},
      {60072, QT_TRANSLATE_NOOP("ribbon.main", "Test")},
      {3, QT_TRANSLATE_NOOP("ribbon.main", "Data")},
      {60081, QT_TRANSLATE_NOOP("ribbon.main", "Paste")},
      {60082, QT_TRANSLATE_NOOP("ribbon.main", "Paste")},
      {60083, QT_TRANSLATE_NOOP("ribbon.main", "Insert Clipboard contents")},
      {60092, QT_TRANSLATE_NOOP("ribbon.main", "New test")},
      {60093, QT_TRANSLATE_NOOP("ribbon.main", "Create New Test")},
      {60101, QT_TRANSLATE_NOOP("ribbon.main", "Clear All")},
      {60102, QT_TRANSLATE_NOOP("ribbon.main", "Clear all cells")},
      {60103, QT_TRANSLATE_NOOP("ribbon.main", "The contents of all cells are cleared.")},
      {60112, QT_TRANSLATE_NOOP("ribbon.main", "Property")},
      {60113, QT_TRANSLATE_NOOP("ribbon.main", "Shows the properties of the current test.")},
      {60121, QT_TRANSLATE_NOOP("ribbon.main", "Manual Data Entry")},
      {60130, QT_TRANSLATE_NOOP("ribbon.main", "Format")},
      {60139, QT_TRANSLATE_NOOP("ribbon.main", "Default")},
      {60140, QT_TRANSLATE_NOOP("ribbon.main", "Default Format")},
      {60141, QT_TRANSLATE_NOOP("ribbon.main", "Converts a cells to a table with its format.")},
      {60149, QT_TRANSLATE_NOOP("ribbon.main", "Tubes (Nil, Antigen)")},
      {60158, QT_TRANSLATE_NOOP("ribbon.main", "Tubes (Nil, Antigen, Mitogen)")},
      {60167, QT_TRANSLATE_NOOP("ribbon.main", "Manual")},
      {60168, QT_TRANSLATE_NOOP("ribbon.main", "Converts a cells to a table with its own format.")},
      {60176, QT_TRANSLATE_NOOP("ribbon.main", "Load")},
      {60184, QT_TRANSLATE_NOOP("ribbon.main", "Save")},
      {60192, QT_TRANSLATE_NOOP("ribbon.main", "View Names")},
      {60200, QT_TRANSLATE_NOOP("ribbon.main", "Results")},
      {60201, QT_TRANSLATE_NOOP("ribbon.main", "Analyze")},
      {60210, QT_TRANSLATE_NOOP("ribbon.main", "Calculate")},
      {60218, QT_TRANSLATE_NOOP("ribbon.main", "Print")},
      {60226, QT_TRANSLATE_NOOP("ribbon.main", "Results Export")},
      {60234, QT_TRANSLATE_NOOP("ribbon.main", "To Clipboard")},
      {60242, QT_TRANSLATE_NOOP("ribbon.main", "To CSV File")},
      {60250, QT_TRANSLATE_NOOP("ribbon.main", "Data Export")},
      {60258, QT_TRANSLATE_NOOP("ribbon.main", "To Clipboard")},
      {60266, QT_TRANSLATE_NOOP("ribbon.main", "To CSV File")},
  };
  return table;
}

// The four string ids are plain ints side by side, so the compiler does not notice a swap; keep
// the order label, label description, tooltip title, tooltip description. A text that a command
// lacks is passed as -1, for which RibbonMainString returns an empty string.
TRibbonMarkupElement Element(const char* AName, int AID, int ALabel, int ALabelDescription, int ATooltipTitle,
                             int ATooltipDescription)
{
  return TRibbonMarkupElement{QString::fromLatin1(AName), AID, ALabel, ALabelDescription, ATooltipTitle,
                              ATooltipDescription};
}

}  // namespace

const TRibbonMarkupElementList& RibbonMainMarkup()
{
  // The lambda fills the list once, on the first call. The list then stays at one address until
  // the program ends, which RibbonMainDefinition relies on when it stores a pointer to it.
  static const TRibbonMarkupElementList list = [] {
    TRibbonMarkupElementList l(QString::fromLatin1(RibbonMainResourceName));
    l.Add(Element("ActionGroupAppMenu", RibbonMainID::GroupAppMenu, 60001, -1, -1, -1));
    l.Add(Element("ActionRecentTest", RibbonMainID::RecentTest, 60010, -1, -1, -1));
    // Read through StringTable, this row gives the label "Open", the tooltip title "Open" and the
    // tooltip text "Open an existing Test."; the label description is absent.
    l.Add(Element("ActionOpen", RibbonMainID::Open, 60011, -1, 60012, 60013));
    // A tooltip text can stand without a title, as here, and a title without a text, as for
    // ActionNewTest.
    l.Add(Element("ActionSave", RibbonMainID::Save, 2, -1, -1, 60021));
    l.Add(Element("ActionSaveAs", RibbonMainID::SaveAs, 60029, -1, 60030, 60031));
    l.Add(Element("ActionMakerSite", RibbonMainID::MakerSite, 60039, -1, -1, -1));
    l.Add(Element("ActionAbout", RibbonMainID::About, 60047, -1, -1, -1));
    l.Add(Element("ActionOption", RibbonMainID::Option, 60055, -1, -1, 60056));
    l.Add(Element("ActionExit", RibbonMainID::Exit, 60064, -1, -1, -1));
    l.Add(Element("ActionTabTest", RibbonMainID::TabTest, 60072, -1, -1, -1));
    l.Add(Element("ActionGroupData", RibbonMainID::GroupData, 3, -1, -1, -1));
    l.Add(Element("ActionPaste", RibbonMainID::Paste, 60081, -1, 60082, 60083));
    l.Add(Element("ActionNewTest", RibbonMainID::NewTest, 60092, -1, 60093, -1));
    // The action name is not the caption: this command shows "Clear All", while its picture is
    // looked up as "cleartest". Renaming an action means renaming its picture files too.
    l.Add(Element("ActionClearTest", RibbonMainID::ClearTest, 60101, -1, 60102, 60103));
    l.Add(Element("ActionTestProperty", RibbonMainID::TestProperty, 60112, -1, -1, 60113));
    l.Add(Element("ActionManualDataEntry", RibbonMainID::ManualDataEntry, 60121, -1, -1, -1));
    l.Add(Element("ActionGroupDataFmt", RibbonMainID::GroupDataFmt, 60130, -1, -1, -1));
    l.Add(Element("ActionFmtDefault", RibbonMainID::FmtDefault, 60139, -1, 60140, 60141));
    l.Add(Element("ActionFmt2Item", RibbonMainID::Fmt2Item, 60149, -1, -1, -1));
    l.Add(Element("ActionFmt3Item", RibbonMainID::Fmt3Item, 60158, -1, -1, -1));
    l.Add(Element("ActionFmtManual", RibbonMainID::FmtManual, 60167, -1, -1, 60168));
    l.Add(Element("ActionFmtLoad", RibbonMainID::FmtLoad, 60176, -1, -1, -1));
    l.Add(Element("ActionFmtSave", RibbonMainID::FmtSave, 60184, -1, -1, -1));
    l.Add(Element("ActionFmtViewNames", RibbonMainID::FmtViewNames, 60192, -1, -1, -1));
    l.Add(Element("ActionTabResults", RibbonMainID::TabResults, 60200, -1, -1, -1));
    l.Add(Element("ActionGroupAnalyze", RibbonMainID::GroupAnalyze, 60201, -1, -1, -1));
    l.Add(Element("ActionCalc", RibbonMainID::Calc, 60210, -1, -1, -1));
    l.Add(Element("ActionPrint", RibbonMainID::Print, 60218, -1, -1, -1));
    l.Add(Element("ActionExportResult", RibbonMainID::ExportResult, 60226, -1, -1, -1));
    l.Add(Element("ActionResultToClipboard", RibbonMainID::ResultToClipboard, 60234, -1, -1, -1));
    l.Add(Element("ActionResultToCsv", RibbonMainID::ResultToCsv, 60242, -1, -1, -1));
    l.Add(Element("ActionExportData", RibbonMainID::ExportData, 60250, -1, -1, -1));
    l.Add(Element("ActionDataToClipboard", RibbonMainID::DataToClipboard, 60258, -1, -1, -1));
    l.Add(Element("ActionDataToCsv", RibbonMainID::DataToCsv, 60266, -1, -1, -1));
    return l;
  }();
  return list;
}

QString RibbonMainString(int AStringID)
{
  const auto& table = StringTable();
  // The table is const and an unknown id is an ordinary case, so it is looked up with find; -1 is
  // not a key and ends in the empty result.
  const auto it = table.find(AStringID);
  if (it == table.end())
    return {};
  // Translated anew on every call and not stored, so a caller that asks again after a language
  // change gets the new text.
  return QCoreApplication::translate("ribbon.main", it->second);
}

TRibbonLayout RibbonMainLayout()
{
  using namespace RibbonMainID;
  using K = TRibbonItemKind;
  using S = TRibbonItemSize;
  TRibbonLayout layout;
  layout.AppMenuID = GroupAppMenu;
  // The tab's captions carry no access letters, so its key tips are fixed, the same in every
  // language; the application menu's entries take theirs from their captions.
  layout.AppMenuKeyTip = QStringLiteral("F");
  // Each inner list is one group of the menu, in the order shown. A command may stand in several
  // places: ClearTest is here, in the quick access row and on the tab, with the same id each time.
  layout.AppMenuGroups = {{ClearTest, Open, Save, SaveAs}, {Option}, {About, MakerSite}, {Exit}};
  layout.QuickAccess = {ClearTest, Open, Save, SaveAs, Option};
  const auto tip = [](const char* AKey) { return QString::fromLatin1(AKey); };
  TRibbonTabDef test;
  test.CommandID = TabTest;
  // An entry holds command, kind, size, list commands, key tip and the key tips of the list. The
  // last two lists pair by position: Fmt3Item goes with "3" and Fmt2Item with "2", so reorder both
  // together. The thirteen tips directly on the tab differ from one another and from the menu's
  // "F"; "C" and "F" recur only inside the lists of split buttons.
  test.Groups = {
      {GroupData,
       {{Paste, K::Button, S::Large, {}, tip("V"), {}},
        {ClearTest, K::Button, S::Large, {}, tip("X"), {}},
        {NewTest, K::Button, S::Large, {}, tip("N"), {}},
        {TestProperty, K::Toggle, S::Large, {}, tip("P"), {}}}},
      {GroupDataFmt,
       {{FmtDefault, K::Split, S::Large, {Fmt3Item, Fmt2Item}, tip("D"), {tip("3"), tip("2")}},
        {FmtManual, K::Toggle, S::Large, {}, tip("M"), {}},
        {FmtLoad, K::Button, S::Small, {}, tip("L"), {}},
        {FmtSave, K::Button, S::Small, {}, tip("S"), {}},
        {FmtViewNames, K::Button, S::Small, {}, tip("W"), {}}}},
      {GroupAnalyze,
       {{Calc, K::Button, S::Large, {}, tip("C"), {}},
        {Print, K::Button, S::Large, {}, tip("R"), {}},
        {ExportResult, K::Split, S::Large, {ResultToClipboard, ResultToCsv}, tip("E"), {tip("C"), tip("F")}},
        {ExportData, K::Split, S::Large, {DataToClipboard, DataToCsv}, tip("A"), {tip("C"), tip("F")}}}},
  };
  layout.Tabs = {test};
  return layout;
}

QIcon RibbonMainIcon(const QString& ACommandName, bool ALarge)
{
  // "ActionSaveAs" becomes "SaveAs" and then "saveas", giving ":/images/ribbon/saveas.png" and
  // ":/images/ribbon/saveas-16.png". The 6 is the length of "Action"; a name without that start is
  // used whole. Resource paths are case sensitive, so the picture files must be named in lower
  // case.
  QString base = ACommandName;
  if (base.startsWith(QLatin1String("Action")))
    base = base.mid(6);
  const QString large = QStringLiteral(":/images/ribbon/%1.png").arg(base.toLower());
  const QString small = QStringLiteral(":/images/ribbon/%1-16.png").arg(base.toLower());
  // The small picture is drawn for its size; without one the large one is scaled.
  if (!ALarge && QFile::exists(small))
    return QIcon(small);
  // A QIcon made from a missing file does not count as null, so the file is checked first to let a
  // caller recognise a command without a picture. A large request does not fall back to the small
  // picture.
  if (!QFile::exists(large))
    return {};
  return QIcon(large);
}

TRibbonDefinition RibbonMainDefinition()
{
  TRibbonDefinition definition;
  // This is the address of the list that the call returns, not of the function; it stays valid
  // because the list is static.
  definition.Markup = &RibbonMainMarkup();
  definition.Layout = RibbonMainLayout();
  // The functions are handed over instead of finished texts and icons, so each is looked up at the
  // time it is asked for.
  definition.StringResource = &RibbonMainString;
  definition.Icon = &RibbonMainIcon;
  return definition;
}
