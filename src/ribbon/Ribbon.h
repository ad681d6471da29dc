#pragma once
// The ribbon: a quick access row, the application menu's button beside the tabs, and per tab its
// groups of large and small buttons, toggles and split buttons. Built from a definition (command
// table and placement) and bound by name to the actions of a window.
#include "RibbonCommand.h"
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
  void AddListCommand(TRibbonCommand* ACommand);
  // Runs a list entry as the menu would: only while the head is enabled.
  void ExecuteListEntry(int AIndex);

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
};

class TRibbon : public QWidget {
  Q_OBJECT

public:
  // ADefinition.Markup must outlive the ribbon.
  explicit TRibbon(TRibbonDefinition ADefinition, QWidget* AParent = nullptr);
  ~TRibbon() override;

  // Binds every command to the action among AOwner's child actions whose object name equals the
  // command's name, letter case ignored; commands without such an action stay unbound.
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
};
