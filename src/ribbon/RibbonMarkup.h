#pragma once
// What a ribbon is built from: the command table (each command's id, the name of the action it
// binds to and the string ids of its texts) and the placement of the commands on the ribbon.
#include <QIcon>
#include <QString>

#include <functional>
#include <vector>

// One command of the table. String ids of -1 mean "no text".
struct TRibbonMarkupElement {
  QString Name;  // the action the command binds to, letter case ignored
  int ID = 0;
  int LabelTitleResourceID = -1;
  int LabelDescriptionResourceID = -1;
  int TooltipTitleResourceID = -1;
  int TooltipDescriptionResourceID = -1;
};

// The command table of one ribbon, in table order.
class TRibbonMarkupElementList {
public:
  explicit TRibbonMarkupElementList(QString AResourceName) : FResourceName(std::move(AResourceName)) {}

  const QString& ResourceName() const { return FResourceName; }
  void Add(const TRibbonMarkupElement& AElement) { FElements.push_back(AElement); }
  int Count() const { return static_cast<int>(FElements.size()); }
  const TRibbonMarkupElement& Items(int AIndex) const { return FElements.at(static_cast<std::size_t>(AIndex)); }
  const std::vector<TRibbonMarkupElement>& Elements() const { return FElements; }
  // The element with command id AID; nullptr when the table has none.
  const TRibbonMarkupElement* FindByID(int AID) const;

private:
  QString FResourceName;
  std::vector<TRibbonMarkupElement> FElements;
};

// How a command appears on a tab's group.
enum class TRibbonItemKind { Button, Toggle, Split };
enum class TRibbonItemSize { Large, Small };

struct TRibbonItem {
  int CommandID = 0;
  TRibbonItemKind Kind = TRibbonItemKind::Button;
  TRibbonItemSize Size = TRibbonItemSize::Large;
  std::vector<int> ListIDs;  // a split button's list, top to bottom
  // Fixed key tips of the item and of its list entries (same order as ListIDs); an empty one
  // takes the letter after the "&" of the command's caption.
  QString KeyTip;
  std::vector<QString> ListKeyTips;
};

struct TRibbonGroupDef {
  int CommandID = 0;
  std::vector<TRibbonItem> Items;
};

struct TRibbonTabDef {
  int CommandID = 0;
  std::vector<TRibbonGroupDef> Groups;
};

// Where every command stands; ids refer to the command table.
struct TRibbonLayout {
  int AppMenuID = 0;                              // the application menu's button
  QString AppMenuKeyTip;                          // its key tip
  std::vector<std::vector<int>> AppMenuGroups;    // separated groups, top to bottom
  std::vector<int> QuickAccess;                   // left to right; key tips 1, 2, ... in this order
  std::vector<TRibbonTabDef> Tabs;
};

// Everything a ribbon needs: the table, the placement, the texts behind the string ids (read
// again on a language change) and the icons by command name.
struct TRibbonDefinition {
  const TRibbonMarkupElementList* Markup = nullptr;
  TRibbonLayout Layout;
  std::function<QString(int AStringID)> StringResource;
  // The command's icon; ALarge asks for the large picture. An empty icon shows text only.
  std::function<QIcon(const QString& ACommandName, bool ALarge)> Icon;
};
