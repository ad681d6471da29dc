#pragma once
// The main window's ribbon: its command table (command id, action name and string ids of the
// texts), the texts behind the string ids, the placement of the commands and their icons.
#include "RibbonMarkup.h"

#include <QString>

// Command ids, as the table gives them.
namespace RibbonMainID {
inline constexpr int GroupAppMenu = 32;
inline constexpr int RecentTest = 20;
inline constexpr int Open = 5;
inline constexpr int Save = 6;
inline constexpr int SaveAs = 21;
inline constexpr int MakerSite = 43;
inline constexpr int About = 19;
inline constexpr int Option = 23;
inline constexpr int Exit = 8;
inline constexpr int TabTest = 25;
inline constexpr int GroupData = 7;
inline constexpr int Paste = 4;
inline constexpr int NewTest = 38;
inline constexpr int ClearTest = 37;
inline constexpr int TestProperty = 35;
inline constexpr int ManualDataEntry = 12;
inline constexpr int GroupDataFmt = 27;
inline constexpr int FmtDefault = 10;
inline constexpr int Fmt2Item = 29;
inline constexpr int Fmt3Item = 30;
inline constexpr int FmtManual = 11;
inline constexpr int FmtLoad = 9;
inline constexpr int FmtSave = 13;
inline constexpr int FmtViewNames = 14;
inline constexpr int TabResults = 36;
inline constexpr int GroupAnalyze = 26;
inline constexpr int Calc = 15;
inline constexpr int Print = 16;
inline constexpr int ExportResult = 17;
inline constexpr int ResultToClipboard = 44;
inline constexpr int ResultToCsv = 40;
inline constexpr int ExportData = 18;
inline constexpr int DataToClipboard = 41;
inline constexpr int DataToCsv = 42;
}  // namespace RibbonMainID

// The resource name the table is kept under.
inline constexpr const char* RibbonMainResourceName = "APPLICATION";

// The command table, built on first use and kept until the program ends.
const TRibbonMarkupElementList& RibbonMainMarkup();

// The text behind a string id, translated; empty for -1 or an unknown id.
QString RibbonMainString(int AStringID);

// Where the commands stand: the application menu, the quick access row and the "Test" tab.
TRibbonLayout RibbonMainLayout();

// The icon of a command (":/images/ribbon/<name>.png", the small one with "-16"); empty when
// the command has none.
QIcon RibbonMainIcon(const QString& ACommandName, bool ALarge);

// Table, placement, texts and icons together.
TRibbonDefinition RibbonMainDefinition();
