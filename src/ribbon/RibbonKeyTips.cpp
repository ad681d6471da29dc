#include "RibbonKeyTips.h"

#include "Ribbon.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>

#include <algorithm>

namespace {

QString BadgeStyleSheet(bool AEnabled)
{
  return AEnabled ? QStringLiteral("QLabel { background: #3B3B3B; color: white; border: 1px solid #1E1E1E;"
                                   " border-radius: 2px; padding: 0px 3px; font-weight: bold; }")
                  : QStringLiteral("QLabel { background: #B4B4B4; color: #F2F2F2; border: 1px solid #9A9A9A;"
                                   " border-radius: 2px; padding: 0px 3px; font-weight: bold; }");
}

bool IsModifierKey(int AKey)
{
  return AKey == Qt::Key_Alt || AKey == Qt::Key_AltGr || AKey == Qt::Key_Shift || AKey == Qt::Key_Control ||
         AKey == Qt::Key_Meta;
}

// Alt alone (the keypad flag aside).
bool IsLoneAlt(const QKeyEvent& AEvent)
{
  return AEvent.key() == Qt::Key_Alt && (AEvent.modifiers() & ~(Qt::AltModifier | Qt::KeypadModifier)) == 0;
}

}  // namespace

TRibbonKeyTips::TRibbonKeyTips(TRibbon* ARibbon) : QObject(ARibbon), FRibbon(ARibbon)
{
  // One filter on the application sees every key before any widget or shortcut does.
  qApp->installEventFilter(this);
  connect(qApp, &QApplication::focusChanged, this, &TRibbonKeyTips::OnFocusChanged);
}

TRibbonKeyTips::~TRibbonKeyTips()
{
  if (qApp)
    qApp->removeEventFilter(this);
}

QString TRibbonKeyTips::KeyOf(const QKeyEvent& AEvent)
{
  const QString text = AEvent.text();
  if (text.size() == 1 && text.at(0).isPrint() && !text.at(0).isSpace())
    return text.toUpper();
  const int key = AEvent.key();
  if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
    return QString(QChar(key));
  return {};
}

QStringList TRibbonKeyTips::ShownTips() const
{
  QStringList tips;
  for (const QPointer<QLabel>& badge : FBadges)
    if (badge && badge->isVisible())
      tips << badge->text();
  return tips;
}

bool TRibbonKeyTips::InRibbon(QObject* AObject) const
{
  const auto* widget = qobject_cast<QWidget*>(AObject);
  return widget && (widget == FRibbon || FRibbon->isAncestorOf(widget));
}

bool TRibbonKeyTips::InRibbonWindow(QObject* AObject) const
{
  const auto* widget = qobject_cast<QWidget*>(AObject);
  return widget && widget->window() == FRibbon->window() && FRibbon->isVisible();
}

bool TRibbonKeyTips::eventFilter(QObject* AWatched, QEvent* AEvent)
{
  // Key events reach the window system's window before its widgets; only widgets count.
  if (!AWatched->isWidgetType())
    return false;
  if (FLevel == TLevel::Ribbon && InRibbon(AWatched)) {
    if (AEvent->type() == QEvent::ShortcutOverride) {
      // Plain keys are ours while the badges show; combinations with Ctrl stay the window's.
      auto* key = static_cast<QKeyEvent*>(AEvent);
      if (!(key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) && !IsModifierKey(key->key()) &&
          key->key() != Qt::Key_F10)
        key->accept();
      return false;
    }
    if (AEvent->type() == QEvent::KeyPress && HandleRibbonKey(static_cast<QKeyEvent*>(AEvent)))
      return true;
  }
  if (FList && AWatched == FList && FLevel == TLevel::List && AEvent->type() == QEvent::KeyPress &&
      HandleListKey(static_cast<QKeyEvent*>(AEvent)))
    return true;
  return FilterApplication(AWatched, AEvent);
}

bool TRibbonKeyTips::FilterApplication(QObject* AWatched, QEvent* AEvent)
{
  switch (AEvent->type()) {
  case QEvent::KeyPress: {
    auto* key = static_cast<QKeyEvent*>(AEvent);
    if (!InRibbonWindow(AWatched)) {
      FAltArmed = false;
      return false;
    }
    if (IsLoneAlt(*key)) {
      if (!key->isAutoRepeat())
        FAltArmed = true;
      return false;
    }
    // Any other key makes it a combination (Alt+letter) that belongs to someone else.
    FAltArmed = false;
    if (key->key() == Qt::Key_F10 && key->modifiers() == Qt::NoModifier) {
      if (!key->isAutoRepeat())
        Toggle();
      return true;
    }
    return false;
  }
  case QEvent::KeyRelease: {
    auto* key = static_cast<QKeyEvent*>(AEvent);
    if (key->key() != Qt::Key_Alt || !FAltArmed || key->isAutoRepeat())
      return false;
    FAltArmed = false;
    if (!InRibbonWindow(AWatched))
      return false;
    Toggle();
    return true;
  }
  case QEvent::MouseButtonPress:
  case QEvent::MouseButtonDblClick:
  case QEvent::NonClientAreaMouseButtonPress:
    FAltArmed = false;
    if (FLevel == TLevel::Ribbon)
      Leave();
    return false;
  default:
    return false;
  }
}

void TRibbonKeyTips::Toggle()
{
  if (FLevel == TLevel::Off)
    ShowRibbonLevel();
  else
    Leave();
}

bool TRibbonKeyTips::HandleRibbonKey(QKeyEvent* AEvent)
{
  if (AEvent->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
    return false;
  if (IsModifierKey(AEvent->key()) || AEvent->key() == Qt::Key_F10)
    return false;
  if (AEvent->key() == Qt::Key_Escape) {
    Leave();
    return true;
  }
  // The arrows and Tab walk the focus through the commands shown; Return, Space (and Down for a
  // list) run the one that has it.
  switch (AEvent->key()) {
  case Qt::Key_Right:
  case Qt::Key_Tab:
    MoveFocus(1);
    return true;
  case Qt::Key_Left:
  case Qt::Key_Backtab:
    MoveFocus(-1);
    return true;
  case Qt::Key_Return:
  case Qt::Key_Enter:
  case Qt::Key_Space:
  case Qt::Key_Down:
    for (const TTarget& target : FTargets)
      if (target.Anchor && target.Anchor == QApplication::focusWidget() && target.Enabled && target.Run) {
        const auto* button = qobject_cast<const TRibbonButton*>(target.Anchor);
        const bool opensList = target.Anchor == FRibbon->AppMenuButton() ||
                               (button && button->Kind() == TRibbonItemKind::Split);
        if (AEvent->key() == Qt::Key_Down && !opensList)
          break;
        const std::function<void()> run = target.Run;
        run();
        break;
      }
    return true;
  default:
    break;
  }
  if (const TTarget* target = Find(KeyOf(*AEvent)); target && target->Enabled && target->Run) {
    // The run may replace the targets (a list opens) or clear them (a command runs).
    const std::function<void()> run = target->Run;
    run();
  }
  // Keys without a badge do nothing while the badges show.
  return true;
}

bool TRibbonKeyTips::HandleListKey(QKeyEvent* AEvent)
{
  if (AEvent->key() == Qt::Key_Escape) {
    ShowRibbonLevel();
    return true;
  }
  if (AEvent->modifiers() & (Qt::ControlModifier | Qt::MetaModifier | Qt::AltModifier))
    return false;
  const QString tip = KeyOf(*AEvent);
  if (tip.isEmpty())
    return false;  // arrows, Return and the like work as in any menu
  if (const TTarget* target = Find(tip); target && target->Enabled && target->Run) {
    const std::function<void()> run = target->Run;
    Leave();
    run();
  }
  return true;
}

const TRibbonKeyTips::TTarget* TRibbonKeyTips::Find(const QString& ATip) const
{
  if (ATip.isEmpty())
    return nullptr;
  for (const TTarget& target : FTargets)
    if (target.Tip.compare(ATip, Qt::CaseInsensitive) == 0)
      return &target;
  return nullptr;
}

std::vector<TRibbonKeyTips::TTarget> TRibbonKeyTips::RibbonTargets()
{
  std::vector<TTarget> targets;
  QToolButton* menuButton = FRibbon->AppMenuButton();
  if (menuButton && menuButton->isVisible() && !FRibbon->AppMenuKeyTip().isEmpty()) {
    targets.push_back({FRibbon->AppMenuKeyTip(), menuButton, nullptr, menuButton->isEnabled(), [this, menuButton] {
                         QMenu* menu = FRibbon->AppMenu();
                         const auto& entries = FRibbon->AppMenuEntries();
                         auto tipOf = [&entries](int AIndex) { return entries.at(AIndex).second->KeyTip(); };
                         auto run = [&entries](int AIndex) { entries.at(AIndex).first->trigger(); };
                         std::vector<TTarget> list;
                         for (int i = 0; i < entries.size(); ++i)
                           if (entries.at(i).first->isVisible())
                             list.push_back({tipOf(i), nullptr, entries.at(i).first, entries.at(i).first->isEnabled(),
                                             [run, i] { run(i); }});
                         OpenListLevel(menuButton, menu, std::move(list));
                       }});
  }
  QList<TRibbonButton*> buttons = FRibbon->QuickAccessButtons();
  buttons << FRibbon->CurrentTabButtons();
  for (TRibbonButton* button : buttons) {
    if (!button->isVisible() || button->KeyTip().isEmpty())
      continue;
    TTarget target{button->KeyTip(), button, nullptr, button->isEnabled(), {}};
    if (button->Kind() == TRibbonItemKind::Split) {
      target.Run = [this, button] {
        std::vector<TTarget> list;
        const QList<QAction*> entries = button->List()->actions();
        for (int i = 0; i < button->ListCount() && i < entries.size(); ++i)
          list.push_back({button->ListKeyTip(i), nullptr, entries.at(i), entries.at(i)->isEnabled(),
                          [button, i] { button->ExecuteListEntry(i); }});
        OpenListLevel(button, button->List(), std::move(list));
      };
    } else {
      target.Run = [this, button] {
        Leave();
        button->click();
      };
    }
    targets.push_back(std::move(target));
  }
  return targets;
}

void TRibbonKeyTips::MoveFocus(int AStep)
{
  std::vector<QWidget*> stops;
  for (const TTarget& target : FTargets)
    if (target.Anchor && target.Enabled)
      stops.push_back(target.Anchor);
  if (stops.empty())
    return;
  const int count = static_cast<int>(stops.size());
  const auto at = std::find(stops.begin(), stops.end(), QApplication::focusWidget());
  int next = at == stops.end() ? (AStep > 0 ? 0 : count - 1) : static_cast<int>(at - stops.begin()) + AStep;
  next = (next % count + count) % count;
  stops[static_cast<std::size_t>(next)]->setFocus(AStep > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

void TRibbonKeyTips::ShowRibbonLevel()
{
  if (FLevel == TLevel::Off) {
    QWidget* focus = QApplication::focusWidget();
    FFormerFocus = focus && !InRibbon(focus) ? focus : nullptr;
  }
  CloseList();
  ClearBadges();
  FLevel = TLevel::Ribbon;
  // The ribbon takes the keys while its badges show; the editor that had them gets them back.
  FRibbon->setFocus(Qt::ShortcutFocusReason);
  FTargets = RibbonTargets();
  ShowBadges();
}

void TRibbonKeyTips::OpenListLevel(QWidget* AButton, QMenu* AList, std::vector<TTarget> AEntries)
{
  if (!AList || AList->actions().isEmpty())
    return;
  ClearBadges();
  FLevel = TLevel::List;
  FTargets = std::move(AEntries);
  FList = AList;
  connect(AList, &QMenu::aboutToHide, this, &TRibbonKeyTips::OnListHidden, Qt::UniqueConnection);
  AList->popup(AButton->mapToGlobal(QPoint(0, AButton->height())));
  ShowBadges();
}

void TRibbonKeyTips::OnListHidden()
{
  // The user closed the list (a click outside, an entry chosen by mouse or Return): leave once
  // the menu is done with the event that closed it.
  if (FClosingList || FLevel != TLevel::List)
    return;
  QMetaObject::invokeMethod(
      this,
      [this] {
        if (FLevel == TLevel::List && (!FList || !FList->isVisible()))
          Leave();
      },
      Qt::QueuedConnection);
}

void TRibbonKeyTips::CloseList()
{
  if (!FList)
    return;
  QMenu* list = FList;
  FList = nullptr;
  FClosingList = true;
  list->hide();
  FClosingList = false;
}

void TRibbonKeyTips::Leave()
{
  const bool wasOn = FLevel != TLevel::Off;
  FLevel = TLevel::Off;
  CloseList();
  ClearBadges();
  FTargets.clear();
  if (!wasOn)
    return;
  QWidget* focus = QApplication::focusWidget();
  if (!focus || InRibbon(focus)) {
    if (FFormerFocus && FFormerFocus->isVisible() && FFormerFocus->isEnabled()) {
      FFormerFocus->setFocus(Qt::OtherFocusReason);
    } else if (focus) {
      // The widget that had the keys is gone (a closed cell editor): the window's first one.
      QWidget* window = FRibbon->window();
      for (QWidget* next = window->nextInFocusChain(); next && next != window; next = next->nextInFocusChain())
        if ((next->focusPolicy() & Qt::TabFocus) && next->isVisible() && next->isEnabled() && !InRibbon(next)) {
          next->setFocus(Qt::OtherFocusReason);
          break;
        }
    }
  }
  FFormerFocus = nullptr;
}

void TRibbonKeyTips::OnFocusChanged(QWidget* /*AOld*/, QWidget* ANow)
{
  // Only the ribbon level lives on the ribbon's focus; a list closes by itself when it loses it.
  if (FLevel == TLevel::Ribbon && !InRibbon(ANow))
    Leave();
}

QLabel* TRibbonKeyTips::MakeBadge(const TTarget& ATarget, QWidget* AParent)
{
  auto* badge = new QLabel(ATarget.Tip, AParent);
  badge->setObjectName(QStringLiteral("KeyTip"));
  badge->setAttribute(Qt::WA_TransparentForMouseEvents);
  badge->setAlignment(Qt::AlignCenter);
  badge->setTextFormat(Qt::PlainText);
  badge->setStyleSheet(BadgeStyleSheet(ATarget.Enabled));
  badge->adjustSize();
  badge->resize(qMax(badge->width(), badge->height()), badge->height());
  return badge;
}

void TRibbonKeyTips::ShowBadges()
{
  for (const TTarget& target : FTargets) {
    if (target.Tip.isEmpty())
      continue;
    QLabel* badge = nullptr;
    QPoint at;
    if (target.Entry && FList) {
      // Over the entry's icon, at the left of its row.
      badge = MakeBadge(target, FList);
      const QRect row = FList->actionGeometry(target.Entry);
      at = QPoint(row.left() + 3, row.center().y() - badge->height() / 2);
    } else if (target.Anchor) {
      badge = MakeBadge(target, FRibbon);
      const QWidget* anchor = target.Anchor;
      const QRect box(anchor->mapTo(FRibbon, QPoint(0, 0)), anchor->size());
      const auto* button = qobject_cast<const QToolButton*>(anchor);
      if (anchor == FRibbon->AppMenuButton()) {
        // The menu button: on its lower right corner, clear of its label.
        at = QPoint(box.right() - badge->width() + 4, box.bottom() - badge->height() / 2);
      } else if (button && button->toolButtonStyle() == Qt::ToolButtonTextUnderIcon) {
        // Large buttons: at the lower right of the icon, clear of the label.
        const int iconBottom = box.top() + 3 + button->iconSize().height();
        at = QPoint(box.center().x() + 2, iconBottom - badge->height() + 2);
      } else if (button && button->toolButtonStyle() == Qt::ToolButtonTextBesideIcon) {
        // Small buttons: ending at the icon's right edge (border and padding are 4 pixels), so
        // that a wide badge reaches out to the left and never over the label's first letter.
        const int iconRight = box.left() + 4 + button->iconSize().width();
        at = QPoint(iconRight - badge->width(), box.center().y() - badge->height() / 2);
      } else {
        // Quick access: over the icon's lower right, within the row.
        at = QPoint(box.center().x() - 2, box.bottom() - badge->height() + 2);
      }
      at.setX(qBound(0, at.x(), qMax(0, FRibbon->width() - badge->width())));
      at.setY(qBound(0, at.y(), qMax(0, FRibbon->height() - badge->height())));
    }
    if (!badge)
      continue;
    badge->move(at);
    badge->raise();
    badge->show();
    FBadges.push_back(badge);
  }
}

void TRibbonKeyTips::ClearBadges()
{
  for (const QPointer<QLabel>& badge : FBadges)
    delete badge.data();
  FBadges.clear();
}
