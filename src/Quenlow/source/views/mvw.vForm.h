#pragma once
// The bases of every view: TvForm (embeddable, or shown modally in a host dialog) and TvDlg (a
// modal view that Esc cancels). A view is a plain QWidget, so embedding it into a panel never
// brings dialog behaviour (default buttons, Esc hiding the panel) into the hosting window.
#include <QKeySequence>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <utility>

class QAction;
class QDialog;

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

protected:
  bool event(QEvent* AEvent) override;
  void changeEvent(QEvent* AEvent) override;
  void showEvent(QShowEvent* AEvent) override;
  void keyPressEvent(QKeyEvent* AEvent) override;
  // Sets every text the user sees again; called on a language change.
  virtual void RetranslateUi() {}

private:
  static bool RunModal(std::unique_ptr<TvForm> AView, QWidget* AOwner);
  void RegisterView();

  bool FRegistered = false;
  bool FTabOrderDone = false;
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
