/*
 * Builds a tabbed command bar from a definition and keeps its texts and states in step with its
 * commands. The constructor creates the quick access row, the application menu and one page of
 * button groups per tab; EnsureCommand makes one command per ID, so a command placed in several
 * spots shares its state. Clicks go to a command's Execute, and its Changed signal makes the
 * widgets read it again. Bind matches commands to the owner's actions by name, and RefreshAll
 * renews the texts after construction, binding or a language change.
 */
#include "Ribbon.h"

#include <QAction>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

namespace {

constexpr int cQuickAccessHeight = 22;
constexpr int cTabRowHeight = 24;
constexpr int cLargeIcon = 32;
constexpr int cSmallIcon = 16;
constexpr int cSmallRows = 3;

// The transparent border takes the same pixel as the coloured ones, so a button keeps its size
// when hovered or pressed. popupMode "1" is MenuButtonPopup, the split button, whose right padding
// leaves room for the 12 pixel arrow.
QString ButtonStyleSheet()
{
  return QStringLiteral(
      "QToolButton { border: 1px solid transparent; border-radius: 2px; padding: 1px 3px; }"
      "QToolButton:hover { background: #E3EEFB; border-color: #A9C9EE; }"
      "QToolButton:pressed, QToolButton:checked { background: #C9DDF5; border-color: #84ACDD; }"
      "QToolButton:disabled { color: #9A9A9A; }"
      "QToolButton:focus { border-color: #3C6AB0; }"
      "QToolButton[popupMode=\"1\"] { padding-right: 13px; }"
      "QToolButton::menu-button { border: none; width: 12px; }"
      "QToolButton::menu-button:hover { background: #C9DDF5; }");
}

}  // namespace

// ---------------------------------------------------------------------------------------------

TRibbonButton::TRibbonButton(TRibbonCommand* ACommand, TRibbonItemKind AKind, TStyle AStyle, QWidget* AParent)
    : QToolButton(AParent), FCommand(ACommand), FKind(AKind)
{
  setObjectName(ACommand->Name());
  setAutoRaise(true);
  setFocusPolicy(Qt::NoFocus);
  switch (AStyle) {
  case TStyle::Large:
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setIconSize(QSize(cLargeIcon, cLargeIcon));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    break;
  case TStyle::Small:
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setIconSize(QSize(cSmallIcon, cSmallIcon));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    break;
  case TStyle::QuickAccess:
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setIconSize(QSize(cSmallIcon, cSmallIcon));
    break;
  }
  // Only a split button gets a list, which is why the list methods test FList first. In this mode
  // the main part still sends clicked and the arrow opens the menu.
  if (AKind == TRibbonItemKind::Split) {
    FList = new QMenu(this);
    setMenu(FList);
    setPopupMode(QToolButton::MenuButtonPopup);
  }
  // The command decides; the button only shows the checked state it reports.
  connect(this, &QToolButton::clicked, this, [this] {
    FCommand->Execute();
    // Qt flips a checkable button on each click. If the command stays checked, the click has
    // cleared the button, and this call sets it again.
    Refresh();
  });
  connect(ACommand, &TRibbonCommand::Changed, this, &TRibbonButton::Refresh);
  Refresh();
}

// FListCommands, FListKeyTips and the menu's actions run in parallel: the entry keeps its index,
// not the command, so all three must grow together and in the same order. The entry has no text
// until RefreshList gives it one.
void TRibbonButton::AddListCommand(TRibbonCommand* ACommand, const QString& AKeyTip)
{
  if (!FList)
    return;
  FListCommands << ACommand;
  FListKeyTips << AKeyTip;
  QAction* entry = FList->addAction(QString());
  entry->setObjectName(ACommand->Name());
  const int index = static_cast<int>(FListCommands.size()) - 1;
  connect(entry, &QAction::triggered, this, [this, index] { ExecuteListEntry(index); });
  connect(ACommand, &TRibbonCommand::Changed, this, &TRibbonButton::RefreshList);
  RefreshList();
}

void TRibbonButton::ExecuteListEntry(int AIndex)
{
  // A disabled head makes the whole split button unavailable, its list included.
  if (!FCommand->Enabled() || AIndex < 0 || AIndex >= FListCommands.size())
    return;
  FListCommands.at(AIndex)->Execute();
}

QString TRibbonButton::ListKeyTip(int AIndex) const
{
  if (AIndex < 0 || AIndex >= FListCommands.size())
    return {};
  const QString fixed = FListKeyTips.value(AIndex);
  return fixed.isEmpty() ? FListCommands.at(AIndex)->KeyTip() : fixed;
}

QString TRibbonButton::TooltipHtml(const TRibbonCommand& ACommand)
{
  const QString title = ACommand.TooltipTitle().toHtmlEscaped();
  const QString description = ACommand.TooltipDescription().toHtmlEscaped();
  if (description.isEmpty())
    return QStringLiteral("<b>%1</b>").arg(title);
  // Both values go in with one arg call, so a title that contains "%2" is kept; a second, chained
  // call would put the description there too.
  return QStringLiteral("<b>%1</b><br>%2").arg(title, description);
}

void TRibbonButton::Refresh()
{
  const QString label = FCommand->Label();
  // A "&" in a button text would become a mnemonic; the label is shown as it reads.
  setText(QString(label).replace(QLatin1Char('&'), QStringLiteral("&&")));
  setToolTip(TooltipHtml(*FCommand));
  setEnabled(FCommand->Enabled());
  // Checkable comes first, since Qt ignores setChecked(true) on a button that is not checkable.
  // setChecked does not send clicked, so the command is not executed again from here.
  setCheckable(FKind == TRibbonItemKind::Toggle || FCommand->Checkable());
  setChecked(FCommand->Checked());
  RefreshList();
}

void TRibbonButton::RefreshList()
{
  if (!FList)
    return;
  const QList<QAction*> entries = FList->actions();
  for (int i = 0; i < entries.size() && i < FListCommands.size(); ++i) {
    TRibbonCommand* command = FListCommands.at(i);
    QAction* entry = entries.at(i);
    entry->setText(QString(command->Label()).replace(QLatin1Char('&'), QStringLiteral("&&")));
    entry->setToolTip(command->TooltipDescription());
    // An entry needs both: with the head disabled, even an enabled command is greyed in the list.
    // Refresh ends with RefreshList for this reason.
    entry->setEnabled(FCommand->Enabled() && command->Enabled());
    entry->setCheckable(command->Checkable());
    entry->setChecked(command->Checked());
  }
}

// ---------------------------------------------------------------------------------------------

TRibbon::TRibbon(TRibbonDefinition ADefinition, QWidget* AParent) : QWidget(AParent), FDefinition(std::move(ADefinition))
{
  setObjectName(QStringLiteral("Ribbon"));
  setAttribute(Qt::WA_StyledBackground, true);
  // The selectors depend on the object names and on the ribbonCaption and ribbonSeparator
  // properties set further down; a renamed one silently loses its style.
  setStyleSheet(QStringLiteral("TRibbon { background: #F5F6F7; border-bottom: 1px solid #BFBFBF; }"
                               "QFrame#RibbonPage { background: #F5F6F7; border-top: 1px solid #D5D5D5; }"
                               "QLabel[ribbonCaption=\"true\"] { color: #5B5B5B; }"
                               "QFrame[ribbonSeparator=\"true\"] { color: #D5D5D5; }"
                               "QToolButton#RibbonAppMenu { background: #2B579A; color: white; border: none;"
                               " padding: 2px 14px; font-weight: bold; }"
                               "QToolButton#RibbonAppMenu:hover, QToolButton#RibbonAppMenu:focus { background: #3C6AB0; }"
                               "QToolButton#RibbonAppMenu::menu-indicator { image: none; }"
                               "QTabBar::tab { padding: 3px 14px; border: 1px solid transparent; background: transparent; }"
                               "QTabBar::tab:selected { background: #F5F6F7; border-color: #D5D5D5; border-bottom-color: #F5F6F7; }") +
                ButtonStyleSheet());

  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->setSpacing(0);

  // Quick access row.
  auto* quick = new QWidget(this);
  quick->setObjectName(QStringLiteral("RibbonQuickAccess"));
  quick->setFixedHeight(cQuickAccessHeight);
  auto* quickRow = new QHBoxLayout(quick);
  quickRow->setContentsMargins(4, 1, 4, 1);
  quickRow->setSpacing(1);
  for (int id : FDefinition.Layout.QuickAccess) {
    auto* button = new TRibbonButton(EnsureCommand(id), TRibbonItemKind::Button, TRibbonButton::TStyle::QuickAccess, quick);
    // The count is taken before the button is appended: the first gets "1", the ninth "9", and a
    // tenth gets no tip here.
    if (FQuickAccess.size() < 9)
      button->SetKeyTip(QString::number(FQuickAccess.size() + 1));
    if (FDefinition.Icon)
      button->setIcon(FDefinition.Icon(button->Command()->Name(), false));
    quickRow->addWidget(button);
    FQuickAccess << button;
  }
  quickRow->addStretch(1);
  outer->addWidget(quick);

  // The application menu's button and the tabs.
  auto* tabRow = new QWidget(this);
  tabRow->setFixedHeight(cTabRowHeight);
  auto* tabLayout = new QHBoxLayout(tabRow);
  tabLayout->setContentsMargins(0, 0, 0, 0);
  tabLayout->setSpacing(4);
  FAppMenuButton = new QToolButton(tabRow);
  FAppMenuButton->setObjectName(QStringLiteral("RibbonAppMenu"));
  FAppMenuButton->setPopupMode(QToolButton::InstantPopup);
  FAppMenuButton->setAutoRaise(false);
  FAppMenuButton->setFocusPolicy(Qt::NoFocus);
  FAppMenuButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
  FAppMenu = new QMenu(FAppMenuButton);
  FAppMenuButton->setMenu(FAppMenu);
  // Made here because the menu groups need not contain the menu's own ID; RefreshAppMenu only
  // looks it up and would leave the button without text.
  EnsureCommand(FDefinition.Layout.AppMenuID);
  BuildAppMenu();
  tabLayout->addWidget(FAppMenuButton);
  FTabBar = new QTabBar(tabRow);
  FTabBar->setDrawBase(false);
  FTabBar->setExpanding(false);
  FTabBar->setFocusPolicy(Qt::NoFocus);
  tabLayout->addWidget(FTabBar, 0, Qt::AlignBottom);
  tabLayout->addStretch(1);
  outer->addWidget(tabRow);

  FPages = new QStackedWidget(this);
  // Tab, page and definition share one index, on which the click handler, RefreshTabs and
  // CurrentTabButtons rely. A tab or page inserted outside this loop could shift them against each
  // other.
  for (const TRibbonTabDef& tab : FDefinition.Layout.Tabs) {
    EnsureCommand(tab.CommandID);
    FTabBar->addTab(QString());
    auto* page = new QFrame(FPages);
    page->setObjectName(QStringLiteral("RibbonPage"));
    auto* groups = new QHBoxLayout(page);
    groups->setContentsMargins(4, 2, 4, 1);
    groups->setSpacing(2);
    bool first = true;
    for (const TRibbonGroupDef& group : tab.Groups) {
      if (!first) {
        auto* line = new QFrame(page);
        line->setFrameShape(QFrame::VLine);
        line->setProperty("ribbonSeparator", true);
        groups->addWidget(line);
      }
      first = false;
      groups->addWidget(BuildGroup(group));
    }
    groups->addStretch(1);
    FPages->addWidget(page);
  }
  connect(FTabBar, &QTabBar::currentChanged, FPages, &QStackedWidget::setCurrentIndex);
  // Choosing a tab executes the tab's command.
  connect(FTabBar, &QTabBar::tabBarClicked, this, [this](int AIndex) {
    // The signal reports a click on the current tab as well and gives -1 beside the tabs. A tab
    // changed by code switches the page without executing the command.
    if (AIndex >= 0 && AIndex < static_cast<int>(FDefinition.Layout.Tabs.size()))
      if (TRibbonCommand* command = Command(FDefinition.Layout.Tabs.at(static_cast<std::size_t>(AIndex)).CommandID))
        command->Execute();
  });
  outer->addWidget(FPages, 1);

  FKeyTips = new TRibbonKeyTips(this);
  // Tabs and menu entries were created with empty texts; they are filled here, once everything
  // exists.
  RefreshAll();
}

TRibbon::~TRibbon()
{
  // The key tips look at the buttons; they go before them.
  delete FKeyTips;
  FKeyTips = nullptr;
}

TRibbonCommand* TRibbon::EnsureCommand(int AID)
{
  auto it = FCommands.find(AID);
  if (it != FCommands.end())
    return it->second;
  const TRibbonMarkupElement* element = FDefinition.Markup ? FDefinition.Markup->FindByID(AID) : nullptr;
  auto* command = new TRibbonCommand(AID, element, FDefinition.StringResource, this);
  FCommands.emplace(AID, command);
  if (AID == FDefinition.Layout.AppMenuID)
    connect(command, &TRibbonCommand::Changed, this, &TRibbon::RefreshAppMenu);
  return command;
}

QWidget* TRibbon::BuildGroup(const TRibbonGroupDef& AGroup)
{
  TRibbonCommand* groupCommand = EnsureCommand(AGroup.CommandID);
  // No parent yet: the page takes ownership when the caller adds the box to the page's layout.
  auto* box = new QWidget();
  box->setObjectName(groupCommand->Name());
  auto* column = new QVBoxLayout(box);
  column->setContentsMargins(2, 0, 2, 0);
  column->setSpacing(0);
  auto* items = new QHBoxLayout();
  items->setSpacing(1);
  column->addLayout(items, 1);

  // A new column starts after a large button or three small ones. Four small items, a large one
  // and a small one give columns of three and one, the large button, then a column of one.
  QVBoxLayout* smallColumn = nullptr;
  int smallInColumn = 0;
  // The reference stays valid through the loop, as EnsureCommand inserts into FCommands and not
  // into this map. Two groups with the same ID would collect their buttons in one list.
  QList<TRibbonButton*>& placed = FGroupButtons[AGroup.CommandID];
  for (const TRibbonItem& item : AGroup.Items) {
    const bool large = item.Size == TRibbonItemSize::Large;
    auto* button = new TRibbonButton(EnsureCommand(item.CommandID), item.Kind,
                                     large ? TRibbonButton::TStyle::Large : TRibbonButton::TStyle::Small, box);
    if (FDefinition.Icon)
      button->setIcon(FDefinition.Icon(button->Command()->Name(), large));
    button->SetKeyTip(item.KeyTip);
    // ListKeyTips may be shorter than ListIDs; a missing tip becomes an empty one, for which
    // ListKeyTip falls back to the command's own.
    for (std::size_t i = 0; i < item.ListIDs.size(); ++i)
      button->AddListCommand(EnsureCommand(item.ListIDs[i]), i < item.ListKeyTips.size() ? item.ListKeyTips[i] : QString());
    placed << button;
    if (large) {
      smallColumn = nullptr;
      items->addWidget(button);
      continue;
    }
    // Small buttons stack in columns of three.
    if (!smallColumn || smallInColumn == cSmallRows) {
      smallColumn = new QVBoxLayout();
      smallColumn->setSpacing(0);
      items->addLayout(smallColumn);
      smallInColumn = 0;
    }
    smallColumn->addWidget(button);
    ++smallInColumn;
  }
  // Only the small columns are layouts here, large buttons being plain widgets, so the cast holds;
  // another kind of layout in this row would break it. The stretch moves a column of one or two
  // buttons to the top.
  for (int i = 0; i < items->count(); ++i)
    if (QLayout* sub = items->itemAt(i)->layout())
      static_cast<QVBoxLayout*>(sub)->addStretch(1);

  auto* caption = new QLabel(box);
  caption->setAlignment(Qt::AlignCenter);
  caption->setProperty("ribbonCaption", true);
  column->addWidget(caption);
  FGroupCaptions[AGroup.CommandID] = caption;
  // The label starts empty and gets its text from this signal. With the label as context, the
  // connection ends when it is destroyed.
  connect(groupCommand, &TRibbonCommand::Changed, caption,
          [caption, groupCommand] { caption->setText(groupCommand->Label()); });
  return box;
}

void TRibbon::BuildAppMenu()
{
  bool first = true;
  for (const std::vector<int>& group : FDefinition.Layout.AppMenuGroups) {
    if (!first)
      FAppMenu->addSeparator();
    first = false;
    for (int id : group) {
      TRibbonCommand* command = EnsureCommand(id);
      QAction* entry = FAppMenu->addAction(QString());
      entry->setObjectName(command->Name());
      if (FDefinition.Icon)
        entry->setIcon(FDefinition.Icon(command->Name(), false));
      connect(entry, &QAction::triggered, command, &TRibbonCommand::Execute);
      connect(command, &TRibbonCommand::Changed, this, &TRibbon::RefreshAppMenu);
      FAppMenuEntries << std::make_pair(entry, command);
    }
  }
}

void TRibbon::RefreshAppMenu()
{
  if (TRibbonCommand* head = Command(FDefinition.Layout.AppMenuID)) {
    FAppMenuButton->setText(head->Label());
    FAppMenuButton->setToolTip(head->TooltipDescription());
    FAppMenuButton->setEnabled(head->Enabled());
  }
  for (const auto& [entry, command] : FAppMenuEntries) {
    // The menu shows the caption's access letter and, after a tab, the action's shortcut (as text
    // only: the window's action keeps the one shortcut).
    QString text = command->Caption();
    if (const QAction* action = command->Action(); action && !action->shortcut().isEmpty())
      text += QLatin1Char('\t') + action->shortcut().toString(QKeySequence::NativeText);
    // The caption's "&" is kept, unlike in TRibbonButton::Refresh, because the menu uses it for
    // the access letter. "&Save" with Ctrl+S becomes "&Save", a tab and "Ctrl+S".
    entry->setText(text);
    entry->setToolTip(command->TooltipDescription());
    entry->setEnabled(command->Enabled());
  }
}

void TRibbon::RefreshTabs()
{
  for (int i = 0; i < static_cast<int>(FDefinition.Layout.Tabs.size()) && i < FTabBar->count(); ++i)
    if (TRibbonCommand* command = Command(FDefinition.Layout.Tabs.at(static_cast<std::size_t>(i)).CommandID))
      FTabBar->setTabText(i, command->Label());
}

void TRibbon::RefreshAll()
{
  // Commands are retranslated before the menu and tabs read them. Slots of Changed must not call
  // EnsureCommand, which could insert into FCommands while this loop walks it.
  for (const auto& [id, command] : FCommands)
    command->Retranslate();
  RefreshAppMenu();
  RefreshTabs();
}

void TRibbon::Bind(const QObject* AOwner)
{
  QList<QAction*> actions;
  if (AOwner) {
    // Direct children come first, then actions merely added to the widget, which may belong to
    // another object; the contains test keeps out those found already. A null owner leaves the
    // list empty, and every command is then bound to null.
    actions = AOwner->findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly);
    if (const auto* widget = qobject_cast<const QWidget*>(AOwner))
      for (QAction* action : widget->actions())
        if (!actions.contains(action))
          actions << action;
  }
  for (const auto& [id, command] : FCommands) {
    QAction* match = nullptr;
    const QString name = command->Name();
    if (!name.isEmpty())
      for (QAction* action : actions)
        if (action->objectName().compare(name, Qt::CaseInsensitive) == 0) {
          match = action;
          break;
        }
    command->Bind(match);
    // Bind may run again for another owner; the unique connection keeps RefreshTabs from being
    // connected twice. It works with a member function, not with a lambda.
    if (match) {
      // Tab captions follow their actions too.
      connect(command, &TRibbonCommand::Changed, this, &TRibbon::RefreshTabs, Qt::UniqueConnection);
    }
  }
  RefreshAll();
}

TRibbonCommand* TRibbon::Command(int AID) const
{
  const auto it = FCommands.find(AID);
  return it == FCommands.end() ? nullptr : it->second;
}

TRibbonCommand* TRibbon::CommandByName(const QString& AName) const
{
  for (const auto& [id, command] : FCommands)
    if (command->Name().compare(AName, Qt::CaseInsensitive) == 0)
      return command;
  return nullptr;
}

QList<TRibbonButton*> TRibbon::GroupButtons(int AGroupID) const
{
  const auto it = FGroupButtons.find(AGroupID);
  return it == FGroupButtons.end() ? QList<TRibbonButton*>() : it->second;
}

// Buttons come group by group in the layout's order. With no tab the bar's index is -1 and the
// list is empty.
QList<TRibbonButton*> TRibbon::CurrentTabButtons() const
{
  QList<TRibbonButton*> buttons;
  const int tab = FTabBar->currentIndex();
  if (tab < 0 || tab >= static_cast<int>(FDefinition.Layout.Tabs.size()))
    return buttons;
  for (const TRibbonGroupDef& group : FDefinition.Layout.Tabs.at(static_cast<std::size_t>(tab)).Groups)
    buttons << GroupButtons(group.CommandID);
  return buttons;
}

QLabel* TRibbon::GroupCaption(int AGroupID) const
{
  const auto it = FGroupCaptions.find(AGroupID);
  return it == FGroupCaptions.end() ? nullptr : it->second;
}

void TRibbon::changeEvent(QEvent* AEvent)
{
  // Qt sends LanguageChange when a translator is installed or removed; the event still goes on to
  // QWidget.
  if (AEvent->type() == QEvent::LanguageChange)
    RefreshAll();
  QWidget::changeEvent(AEvent);
}
