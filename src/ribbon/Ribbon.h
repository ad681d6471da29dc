#pragma once
// The ribbon: a quick access row, the application menu's button beside the tabs, and per tab its
// groups of large and small buttons, toggles and split buttons. Built from a definition (command
// table and placement) and bound by name to the actions of a window.
#include "RibbonCommand.h"
#include "RibbonKeyTips.h"
#include "RibbonMarkup.h"

#include <QList>
#include <QToolButton>
#include <QWidget>

#include <map>
#include <memory>

class QMenu;
class QStackedWidget;
class QTabBar;
class QLabel;

// One placed button; every place of a command is a button of its own showing the same command.
class TRibbonButton : public QToolButton {
  Q_OBJECT

public:
  enum class TStyle { Large, Small, QuickAccess };

  TRibbonButton(TRibbonCommand* ACommand, TRibbonItemKind AKind, TStyle AStyle, QWidget* AParent = nullptr);

  TRibbonCommand* Command() const { return FCommand; }
  TRibbonItemKind Kind() const { return FKind; }
  // A split button's list entries, top to bottom (nullptr for other kinds).
  QMenu* List() const { return FList; }
  // AKeyTip empty: the entry's key tip is the letter after the "&" of its caption.
  void AddListCommand(TRibbonCommand* ACommand, const QString& AKeyTip = QString());
  int ListCount() const { return static_cast<int>(FListCommands.size()); }
  QString ListKeyTip(int AIndex) const;
  // Runs a list entry as the menu would: only while the head is enabled.
  void ExecuteListEntry(int AIndex);

  // The fixed key tip given by the placement, else the letter after the "&" of the caption.
  QString KeyTip() const { return FKeyTip.isEmpty() ? FCommand->KeyTip() : FKeyTip; }
  void SetKeyTip(const QString& AKeyTip) { FKeyTip = AKeyTip; }

  // Takes the command's current state and texts.
  void Refresh();

  // The tooltip text: the title in bold, then the description.
  static QString TooltipHtml(const TRibbonCommand& ACommand);

private:
  void RefreshList();

  TRibbonCommand* FCommand;
  TRibbonItemKind FKind;
  QMenu* FList = nullptr;
  QList<TRibbonCommand*> FListCommands;
  QStringList FListKeyTips;
  QString FKeyTip;
};

class TRibbon : public QWidget {
  Q_OBJECT

public:
  // ADefinition.Markup must outlive the ribbon.
  explicit TRibbon(TRibbonDefinition ADefinition, QWidget* AParent = nullptr);
  ~TRibbon() override;

  // Binds every command to the action of AOwner itself (its direct child actions and, for a
  // widget, the actions added to it) whose object name equals the command's name, letter case
  // ignored; commands without such an action stay unbound. Actions further down (the ribbon's
  // own menu entries among them) never count.
  void Bind(const QObject* AOwner);

  // The command with table id AID; nullptr when nothing on the ribbon uses the id.
  TRibbonCommand* Command(int AID) const;
  TRibbonCommand* CommandByName(const QString& AName) const;

  // Placement, for whoever needs to reach a button (tests, key tips).
  QToolButton* AppMenuButton() const { return FAppMenuButton; }
  QMenu* AppMenu() const { return FAppMenu; }
  QList<TRibbonButton*> QuickAccessButtons() const { return FQuickAccess; }
  QTabBar* TabBar() const { return FTabBar; }
  // The buttons of the group with command id AGroupID, in placement order.
  QList<TRibbonButton*> GroupButtons(int AGroupID) const;
  QLabel* GroupCaption(int AGroupID) const;
  // The buttons of the tab shown now, group by group in placement order.
  QList<TRibbonButton*> CurrentTabButtons() const;
  QString AppMenuKeyTip() const { return FDefinition.Layout.AppMenuKeyTip; }
  // The application menu's entries with their commands, top to bottom.
  const QList<std::pair<QAction*, TRibbonCommand*>>& AppMenuEntries() const { return FAppMenuEntries; }
  TRibbonKeyTips* KeyTips() const { return FKeyTips; }

protected:
  void changeEvent(QEvent* AEvent) override;

private:
  TRibbonCommand* EnsureCommand(int AID);
  QWidget* BuildGroup(const TRibbonGroupDef& AGroup);
  void BuildAppMenu();
  void RefreshAppMenu();
  void RefreshTabs();
  void RefreshAll();

  TRibbonDefinition FDefinition;
  std::map<int, TRibbonCommand*> FCommands;
  QToolButton* FAppMenuButton = nullptr;
  QMenu* FAppMenu = nullptr;
  QList<std::pair<QAction*, TRibbonCommand*>> FAppMenuEntries;
  QList<TRibbonButton*> FQuickAccess;
  QTabBar* FTabBar = nullptr;
  QStackedWidget* FPages = nullptr;
  std::map<int, QList<TRibbonButton*>> FGroupButtons;
  std::map<int, QLabel*> FGroupCaptions;
  TRibbonKeyTips* FKeyTips = nullptr;
};
