#pragma once
// The bases of every view: TvForm (embeddable, or shown modally in a host dialog) and TvDlg (a
// modal view that Esc cancels). A view is a plain QWidget, so embedding it into a panel never
// brings dialog behaviour (default buttons, Esc hiding the panel) into the hosting window.
#include <QKeySequence>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <memory>
#include <utility>

class QAction;
class QDialog;
class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
struct QMetaObject;

class TvForm : public QWidget {
  Q_OBJECT

public:
  explicit TvForm(QWidget* AParent = nullptr);
  ~TvForm() override;

  // Called after PlaceOn has embedded and shown the view.
  std::function<void()> FOnPlaceOn;

  // Embeds a new view of class V into ATarget, filling it (a layout without margins is given to
  // a target that has none), shows it and fires its FOnPlaceOn. Without a target the view is
  // shown as a window of its own. The view is destroyed with its target.
  template <class V, class... A>
  static V* PlaceOn(QWidget* ATarget, A&&... AArgs)
  {
    auto* view = new V(std::forward<A>(AArgs)...);
    PlaceOn(view, ATarget);
    return view;
  }
  static void PlaceOn(TvForm* AChild, QWidget* ATarget);

  // Shows a new view of class V modally (through the modal seam) in a host dialog owned by
  // AOwner, destroys it afterwards whatever happens, and answers whether the user confirmed.
  // AConfigure runs on the view before it is shown.
  template <class V, class... A>
  static bool OpenModal(QWidget* AOwner, const std::function<void(V&)>& AConfigure, A&&... AArgs)
  {
    std::unique_ptr<V> view(new V(std::forward<A>(AArgs)...));
    if (AConfigure)
      AConfigure(*view);
    return RunModal(std::move(view), AOwner);
  }
  // Ends the modal run of this view (confirmed or cancelled); nothing when it is not modal.
  void Accept();
  void Reject();
  // The host dialog while the view runs modally, else nullptr.
  QDialog* ModalHost() const;

  // Whether Esc cancels this view when it runs modally; TvDlg answers true.
  virtual bool CloseOnEsc() const { return false; }

  // Offers AKey to this view's own enabled actions, then to its visible embedded views in
  // child order (depth-first, not descending into a view); the first that handles it wins.
  bool IsShortCut(const QKeySequence& AKey);
  // The views embedded in this one, depth-first in child order, not descending into a view.
  QList<TvForm*> CollectChildVForms() const;

  // Orders the tab chain of this view by position (see TabOrderByPosition); runs by itself on
  // the first show, after the layout has given the widgets their geometry.
  void AutoTabOrder();

  // The view registry: the view created last of each class, by class name. Entries of destroyed
  // views read as nullptr.
  static int vCnt();
  static TvForm* RegisteredView(const QString& AClassName);
  // Whether the registry holds a view of that class name, or of that class.
  static bool ExistsForms(const QString& AvFormName);
  static bool ExistsForms(const QMetaObject& AvFormClass);
  // The registered view of that class name, or of that class (nullptr when it has been
  // destroyed); EListError "Item not found" for a class never registered.
  static TvForm* GetVNames(const QString& Name);
  static TvForm* GetVClasses(const QMetaObject& AClass);

  // Calls AProc with every control inside AContainer and its name: depth-first in child order,
  // each control before its own children. Windows of their own are not part of it.
  static void EnumControls(QWidget* AContainer, const std::function<void(QWidget* AControl, const QString& AName)>& AProc);

  // Stops the window of this view from painting until EndUpdate, when the view can take the
  // focus and no other window is locked; LockWindowsUpdate() tells whether it was locked.
  void BeginUpdate();
  // Lets the locked window paint again when BeginUpdate locked it; the flag stays as it was.
  void EndUpdate();
  bool LockWindowsUpdate() const { return FLockWindowsUpdate; }

  // Accepting local files dropped onto the view; off after creation.
  bool EnableDropdownFiles() const { return FEnableDropdownFiles; }
  void SetEnableDropdownFiles(bool Value);
  // Only files with this extension (with its dot, letter case counting) are passed on; empty
  // for every file.
  const QString& DropDownFileExt() const { return FDropDownFileExt; }
  void SetDropDownFileExt(const QString& Value) { FDropDownFileExt = Value; }
  // Receives the dropped files that were kept, sorted, and their number; does nothing here.
  virtual void DropFiles(int ACount, const QStringList& AFiles);
  // The files of a drop that DropFiles receives: the local ones whose extension is AExt (any
  // when it is empty), sorted, each once.
  static QStringList DroppedFiles(const QList<QUrl>& AUrls, const QString& AExt);

  // Called by DoPlaceOnParent after PlaceOnParent has placed the view.
  std::function<void()> FOnPlaceOnParent;
  // Embeds this view into ATarget (as PlaceOn does), then calls DoPlaceOnParent.
  void PlaceOnParent(QWidget* ATarget);
  // The same into the first control inside AParent, in child order, whose object name ends with
  // AParent's; none found places the view as a window of its own.
  void PlaceOnParent(TvForm* AParent);
  // The same with the parent looked up in the registry (EListError when it is not there).
  void PlaceOnParent(const QMetaObject& AParentClass);
  void PlaceOnParent(const QString& AParentClassName);
  virtual void DoPlaceOnParent();

protected:
  bool event(QEvent* AEvent) override;
  void changeEvent(QEvent* AEvent) override;
  void showEvent(QShowEvent* AEvent) override;
  void keyPressEvent(QKeyEvent* AEvent) override;
  // Sets every text the user sees again; called on a language change.
  virtual void RetranslateUi() {}
  // Dropped files, while EnableDropdownFiles is on.
  void dragEnterEvent(QDragEnterEvent* AEvent) override;
  void dragMoveEvent(QDragMoveEvent* AEvent) override;
  void dropEvent(QDropEvent* AEvent) override;

private:
  static bool RunModal(std::unique_ptr<TvForm> AView, QWidget* AOwner);
  void RegisterView();

  bool FRegistered = false;
  bool FTabOrderDone = false;
  bool FLockWindowsUpdate = false;
  bool FEnableDropdownFiles = false;
  QString FDropDownFileExt;
};

// A modal view that Esc cancels, through its Esc action.
class TvDlg : public TvForm {
  Q_OBJECT

public:
  explicit TvDlg(QWidget* AParent = nullptr);
  bool CloseOnEsc() const override { return true; }
  QAction* CloseAction() const { return FCloseAction; }

protected:
  virtual void CloseActionExecute();

private:
  QAction* FCloseAction = nullptr;
};

// One widget of a container for the tab order: its index among the container's children and
// its position within the container.
struct TTabItem {
  int Index = 0;
  int Left = 0;
  int Top = 0;
};
// The items ordered by Top, then Left; items at the same place keep their index order.
QList<int> TabOrderByPosition(const QList<TTabItem>& AItems);

// The shortcuts that more than one enabled action of AWindow shares (Qt would trigger neither);
// the window's own actions and those of every widget inside it with a window-wide context.
QList<QKeySequence> ShortcutConflicts(const QWidget& AWindow);
