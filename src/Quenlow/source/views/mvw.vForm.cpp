#include "mvw.vForm.h"

#include "mvw.vCommandGuard.h"

#include "mvw.vSeams.h"

#include "CodeSiteLogger.h"
#include "Exceptions.h"

#include <QAction>
#include <QDialog>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QEvent>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QHash<QString, QPointer<TvForm>>& Registry()
{
  static QHash<QString, QPointer<TvForm>> registry;
  return registry;
}

// The dialog a view runs in modally. Esc never closes it by itself: a TvDlg's Esc action does.
class THostDialog : public QDialog {
public:
  THostDialog(TvForm& AView, QWidget* AOwner) : QDialog(AOwner), FView(&AView)
  {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    setWindowTitle(AView.windowTitle());
    if (!AView.windowIcon().isNull())
      setWindowIcon(AView.windowIcon());
    // Read before the view moves into the dialog, because the layout sets the view's size from
    // then on.
    const QSize size = AView.size();
    AView.setParent(this);
    layout->addWidget(&AView);
    resize(size.expandedTo(AView.minimumSizeHint()));
    // Lets the host follow a title the view changes later, for example on a language change during
    // the modal run.
    AView.installEventFilter(this);
  }

protected:
  void keyPressEvent(QKeyEvent* AEvent) override
  {
    if (AEvent->key() == Qt::Key_Escape && AEvent->modifiers() == Qt::NoModifier) {
      AEvent->accept();
      return;
    }
    QDialog::keyPressEvent(AEvent);
  }
  bool eventFilter(QObject* AObject, QEvent* AEvent) override
  {
    if (AObject == FView && AEvent->type() == QEvent::WindowTitleChange)
      setWindowTitle(FView->windowTitle());
    return QDialog::eventFilter(AObject, AEvent);
  }

private:
  TvForm* FView;
};

// Labels are left out of the chain together with whatever they contain.
bool IsTabStop(const QWidget& AWidget) { return qobject_cast<const QLabel*>(&AWidget) == nullptr; }

// The tab chain of a container: its children by position, each followed by its own children.
void CollectTabChain(QWidget& AContainer, QList<QWidget*>& AChain)
{
  QList<QWidget*> children;
  QList<TTabItem> items;
  for (QObject* object : AContainer.children()) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget || widget->isWindow() || !IsTabStop(*widget))
      continue;
    // The index counts the widgets kept here, not the container's children, so that it fits the
    // children list when the sorted indexes come back.
    items.append({static_cast<int>(children.size()), widget->x(), widget->y()});
    children.append(widget);
  }
  for (int index : TabOrderByPosition(items)) {
    QWidget* child = children[index];
    if (child->focusPolicy() & Qt::TabFocus)
      AChain.append(child);
    // An embedded view orders its own controls.
    if (!qobject_cast<TvForm*>(child))
      CollectTabChain(*child, AChain);
  }
}

bool MatchesShortcut(const QAction& AAction, const QKeySequence& AKey)
{
  if (!AAction.isEnabled())
    return false;
  const QList<QKeySequence> keys = AAction.shortcuts();
  return std::any_of(keys.begin(), keys.end(), [&](const QKeySequence& k) { return k == AKey; });
}

}  // namespace

// The view is not registered here: during this constructor metaObject() still answers for TvForm,
// not for the descendant.
TvForm::TvForm(QWidget* AParent) : QWidget(AParent) {}

TvForm::~TvForm() = default;

void TvForm::PlaceOn(TvForm* AChild, QWidget* ATarget)
{
  if (ATarget) {
    AChild->setParent(ATarget);
    QLayout* layout = ATarget->layout();
    if (!layout) {
      layout = new QVBoxLayout(ATarget);
      layout->setContentsMargins(0, 0, 0, 0);
      layout->setSpacing(0);
    }
    layout->addWidget(AChild);
  }
  // The callback comes last, so it finds the view registered, laid out in its target and shown.
  // The Polish event of show() finds the view registered already and changes nothing.
  AChild->RegisterView();
  AChild->show();
  AChild->raise();
  if (AChild->FOnPlaceOn)
    AChild->FOnPlaceOn();
}

bool TvForm::RunModal(std::unique_ptr<TvForm> AView, QWidget* AOwner)
{
  AView->RegisterView();
  // Taken before release() empties AView; the reference stays good until the host is destroyed at
  // the end of this method.
  TvForm& view = *AView;
  // The host owns the view from here on and takes it along when it goes.
  std::unique_ptr<THostDialog> host(new THostDialog(*AView.release(), AOwner));
  // The host is still hidden, so the view appears only together with it.
  view.show();
  const int result = Seams().RunModal(*host, view);
  return result == QDialog::Accepted;
}

QDialog* TvForm::ModalHost() const
{
  // THostDialog has no Q_OBJECT, so qobject_cast cannot be used for it. Only the direct parent
  // counts: for a view embedded in a modal view this gives nullptr, and its Accept and Reject do
  // nothing.
  auto* host = dynamic_cast<THostDialog*>(parentWidget());
  return host;
}

void TvForm::Accept()
{
  if (QDialog* host = ModalHost())
    host->accept();
}

void TvForm::Reject()
{
  if (QDialog* host = ModalHost())
    host->reject();
}

bool TvForm::IsShortCut(const QKeySequence& AKey)
{
  // A disabled action does not use up the key; the search goes on to the embedded views.
  for (QAction* action : actions()) {
    if (MatchesShortcut(*action, AKey)) {
      action->trigger();
      return true;
    }
  }
  for (TvForm* view : CollectChildVForms()) {
    if (view->isVisible() && view->IsShortCut(AKey))
      return true;
  }
  return false;
}

QList<TvForm*> TvForm::CollectChildVForms() const
{
  QList<TvForm*> views;
  // A std::function because the lambda calls itself; it must be captured by reference, as it is
  // not yet assigned when the capture is made.
  std::function<void(const QObject&)> walk = [&](const QObject& AParent) {
    for (QObject* object : AParent.children()) {
      if (auto* view = qobject_cast<TvForm*>(object)) {
        views.append(view);
      } else if (auto* widget = qobject_cast<QWidget*>(object); widget && !widget->isWindow()) {
        walk(*widget);
      }
    }
  };
  walk(*this);
  return views;
}

void TvForm::AutoTabOrder()
{
  QList<QWidget*> chain;
  CollectTabChain(*this, chain);
  // Linked in pairs from the front: for A, B, C first A to B, then B to C. Each link builds on the
  // one before it, so the direction matters.
  for (qsizetype i = 1; i < chain.size(); ++i)
    QWidget::setTabOrder(chain[i - 1], chain[i]);
  FTabOrderDone = true;
}

// Counts class names, not living views: two views of one class count once, and a destroyed view's
// entry still counts.
int TvForm::vCnt() { return static_cast<int>(Registry().size()); }

TvForm* TvForm::RegisteredView(const QString& AClassName) { return Registry().value(AClassName).data(); }

bool TvForm::ExistsForms(const QString& AvFormName) { return Registry().contains(AvFormName); }

bool TvForm::ExistsForms(const QMetaObject& AvFormClass) { return ExistsForms(QString::fromLatin1(AvFormClass.className())); }

TvForm* TvForm::GetVNames(const QString& Name)
{
  const auto entry = Registry().constFind(Name);
  if (entry == Registry().cend())
    throw EListError::ItemNotFound();
  return entry->data();
}

TvForm* TvForm::GetVClasses(const QMetaObject& AClass) { return GetVNames(QString::fromLatin1(AClass.className())); }

void TvForm::EnumControls(QWidget* AContainer, const std::function<void(QWidget*, const QString&)>& AProc)
{
  if (!AContainer)
    return;
  for (QObject* object : AContainer->children()) {
    auto* control = qobject_cast<QWidget*>(object);
    if (!control || control->isWindow())
      continue;
    if (AProc)
      AProc(control, control->objectName());
    EnumControls(control, AProc);
  }
}

namespace {

// The one window whose painting is held back, as the platform allows one at a time.
QPointer<QWidget>& LockedWindow()
{
  static QPointer<QWidget> window;
  return window;
}

}  // namespace

void TvForm::BeginUpdate()
{
  if (!isVisible() || !isEnabled())
    return;
  QWidget* target = window();
  QPointer<QWidget>& locked = LockedWindow();
  FLockWindowsUpdate = !locked || locked == target;
  if (FLockWindowsUpdate) {
    locked = target;
    target->setUpdatesEnabled(false);
  }
}

void TvForm::EndUpdate()
{
  if (!FLockWindowsUpdate)
    return;
  QPointer<QWidget>& locked = LockedWindow();
  if (locked)
    locked->setUpdatesEnabled(true);
  locked = nullptr;
}

void TvForm::SetEnableDropdownFiles(bool Value)
{
  if (Value == FEnableDropdownFiles)
    return;
  FEnableDropdownFiles = Value;
  setAcceptDrops(Value);
}

void TvForm::DropFiles(int, const QStringList&) {}

QStringList TvForm::DroppedFiles(const QList<QUrl>& AUrls, const QString& AExt)
{
  QStringList files;
  for (const QUrl& url : AUrls) {
    const QString path = url.toLocalFile();
    if (path.isEmpty())
      continue;
    // The extension is the file name's last dot and what follows; a folder's dots do not count.
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString ext = dot < 0 ? QString() : name.mid(dot);
    if (!AExt.isEmpty() && ext != AExt)
      continue;
    if (!files.contains(path))
      files.append(path);
  }
  std::sort(files.begin(), files.end(), [](const QString& a, const QString& b) {
    const int byText = a.compare(b, Qt::CaseInsensitive);
    return byText != 0 ? byText < 0 : a < b;
  });
  return files;
}

void TvForm::dragEnterEvent(QDragEnterEvent* AEvent)
{
  if (FEnableDropdownFiles && AEvent->mimeData()->hasUrls())
    AEvent->acceptProposedAction();
  else
    QWidget::dragEnterEvent(AEvent);
}

void TvForm::dragMoveEvent(QDragMoveEvent* AEvent)
{
  if (FEnableDropdownFiles && AEvent->mimeData()->hasUrls())
    AEvent->acceptProposedAction();
  else
    QWidget::dragMoveEvent(AEvent);
}

void TvForm::dropEvent(QDropEvent* AEvent)
{
  if (!FEnableDropdownFiles || !AEvent->mimeData()->hasUrls()) {
    QWidget::dropEvent(AEvent);
    return;
  }
  AEvent->acceptProposedAction();
  const QStringList files = DroppedFiles(AEvent->mimeData()->urls(), FDropDownFileExt);
  // A drop is an event of the window system: nothing may escape into the event loop.
  GuardedRun(this, [&] { DropFiles(static_cast<int>(files.size()), files); });
}

void TvForm::PlaceOnParent(QWidget* ATarget)
{
  PlaceOn(this, ATarget);
  DoPlaceOnParent();
}

void TvForm::PlaceOnParent(TvForm* AParent)
{
  QWidget* target = nullptr;
  if (AParent && !AParent->objectName().isEmpty()) {
    for (QWidget* control : AParent->findChildren<QWidget*>()) {
      // Never into this view itself or one of its own controls.
      if (control == this || isAncestorOf(control) || control->isWindow())
        continue;
      if (control->objectName().endsWith(AParent->objectName(), Qt::CaseSensitive)) {
        target = control;
        break;
      }
    }
  }
  PlaceOnParent(target);
}

void TvForm::PlaceOnParent(const QMetaObject& AParentClass) { PlaceOnParent(GetVClasses(AParentClass)); }

void TvForm::PlaceOnParent(const QString& AParentClassName) { PlaceOnParent(GetVNames(AParentClassName)); }

void TvForm::DoPlaceOnParent()
{
  if (FOnPlaceOnParent)
    FOnPlaceOnParent();
}

void TvForm::RegisterView()
{
  if (FRegistered)
    return;
  FRegistered = true;
  Registry().insert(QString::fromLatin1(metaObject()->className()), this);
}

bool TvForm::event(QEvent* AEvent)
{
  // Qt sends Polish before a widget is first shown, which also registers views shown without
  // PlaceOn or RunModal.
  if (AEvent->type() == QEvent::Polish)
    RegisterView();
  return QWidget::event(AEvent);
}

void TvForm::changeEvent(QEvent* AEvent)
{
  if (AEvent->type() == QEvent::LanguageChange)
    RetranslateUi();
  QWidget::changeEvent(AEvent);
}

void TvForm::showEvent(QShowEvent* AEvent)
{
  QWidget::showEvent(AEvent);
  // Runs on the first show only; controls added later need a call of AutoTabOrder.
  if (!FTabOrderDone) {
    AutoTabOrder();
    // Qt triggers neither of two enabled actions that share a key; say so instead of staying silent.
    if (isWindow())
      for (const QKeySequence& key : ShortcutConflicts(*this))
        CodeSite().SendError(QStringLiteral("Two enabled actions of %1 share the shortcut %2; neither will trigger")
                                 .arg(objectName(), key.toString(QKeySequence::PortableText)));
  }
}

void TvForm::keyPressEvent(QKeyEvent* AEvent)
{
  // Keys no focused control took: the window's own shortcuts have had their turn, now the
  // embedded views get theirs.
  if (AEvent->key() != Qt::Key_unknown && !AEvent->keyCombination().keyboardModifiers().testFlag(Qt::KeypadModifier)) {
    // Holds one key with its modifiers, so an action whose shortcut is a sequence of several keys
    // does not match here.
    const QKeySequence key(AEvent->keyCombination());
    for (TvForm* view : CollectChildVForms()) {
      if (view->isVisible() && view->IsShortCut(key)) {
        AEvent->accept();
        return;
      }
    }
  }
  QWidget::keyPressEvent(AEvent);
}

TvDlg::TvDlg(QWidget* AParent) : TvForm(AParent)
{
  FCloseAction = new QAction(this);
  FCloseAction->setObjectName(QStringLiteral("CloseAction"));
  FCloseAction->setShortcut(QKeySequence(Qt::Key_Escape));
  // Window-wide, so Esc works wherever the focus is inside the window.
  FCloseAction->setShortcutContext(Qt::WindowShortcut);
  connect(FCloseAction, &QAction::triggered, this, [this] { CloseActionExecute(); });
  addAction(FCloseAction);
}

void TvDlg::CloseActionExecute()
{
  // Rejecting ends the modal run with a false answer; a view without a host is closed as a plain
  // widget.
  if (ModalHost())
    Reject();
  else
    close();
}

QList<int> TabOrderByPosition(const QList<TTabItem>& AItems)
{
  QList<int> order;
  order.reserve(AItems.size());
  for (qsizetype i = 0; i < AItems.size(); ++i) {
    const TTabItem& item = AItems[i];
    // Finds the first placed item that belongs after this one. With (Left, Top) of (50, 10), (5,
    // 10) and (0, 0), the order grows from 0 to 1, 0 and then 2, 1, 0. The comparisons are strict,
    // so an item at the same place goes after the earlier one.
    auto before = std::find_if(order.begin(), order.end(), [&](int other) {
      const TTabItem& o = AItems[other];
      return o.Top > item.Top || (o.Top == item.Top && o.Left > item.Left);
    });
    order.insert(before, static_cast<int>(i));
  }
  // Return the positions in the list by the items' indexes, as the caller gave them.
  QList<int> indexes;
  indexes.reserve(order.size());
  for (int position : order)
    indexes.append(AItems[position].Index);
  return indexes;
}

QList<QKeySequence> ShortcutConflicts(const QWidget& AWindow)
{
  QList<QAction*> actions = AWindow.actions();
  for (QWidget* widget : AWindow.findChildren<QWidget*>()) {
    for (QAction* action : widget->actions()) {
      if (action->shortcutContext() == Qt::WindowShortcut || action->shortcutContext() == Qt::ApplicationShortcut)
        actions.append(action);
    }
  }
  QHash<QKeySequence, int> counts;
  QList<QKeySequence> conflicts;
  for (QAction* action : actions) {
    if (!action->isEnabled())
      continue;
    for (const QKeySequence& key : action->shortcuts()) {
      if (key.isEmpty())
        continue;
      // Testing for exactly 2 reports a key once, even when three actions share it.
      if (++counts[key] == 2)
        conflicts.append(key);
    }
  }
  return conflicts;
}
