#pragma once
// Key tips: a lone Alt (pressed and released with no other key or click in between) or F10 shows
// a small badge with a key over every command the ribbon shows at once (the application menu's
// button, the quick access row, the commands of the current tab). Pressing a key runs its
// command, or opens the list of a split button or the application menu, whose entries then show
// their own badges. Esc steps back one level; a click elsewhere or a change of focus leaves.
// While the badges show, the arrows and Tab also move the focus from command to command and
// Return or Space runs the focused one.
//
// Keys are taken only while the badges show (the ribbon has the focus then); otherwise only the
// lone Alt and F10 are looked at, so text editors and Alt+letter combinations keep their keys.
#include <QLabel>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QAction;
class QKeyEvent;
class QWidget;
class TRibbon;

class TRibbonKeyTips : public QObject {
  Q_OBJECT

public:
  enum class TLevel { Off, Ribbon, List };

  explicit TRibbonKeyTips(TRibbon* ARibbon);
  ~TRibbonKeyTips() override;

  TLevel Level() const { return FLevel; }
  // The keys of the badges shown now, in placement order.
  QStringList ShownTips() const;
  // The list whose entries show their badges; nullptr outside the list level.
  QMenu* OpenList() const { return FList; }

  // Shows the ribbon's badges (from any level); Leave hides everything and gives the focus back
  // to the widget that had it.
  void ShowRibbonLevel();
  void Leave();

  // The key tip a key event stands for: its text upper-cased, or the letter or digit of its key.
  static QString KeyOf(const QKeyEvent& AEvent);

protected:
  bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
  struct TTarget {
    QString Tip;
    QWidget* Anchor = nullptr;  // the button the badge stands on (ribbon level)
    QAction* Entry = nullptr;   // the list entry (list level)
    bool Enabled = true;
    std::function<void()> Run;  // what the key does
  };

  bool FilterApplication(QObject* AWatched, QEvent* AEvent);
  bool HandleRibbonKey(QKeyEvent* AEvent);
  bool HandleListKey(QKeyEvent* AEvent);
  bool InRibbon(QObject* AObject) const;
  bool InRibbonWindow(QObject* AObject) const;
  void MoveFocus(int AStep);
  void Toggle();
  void OpenListLevel(QWidget* AButton, QMenu* AList, std::vector<TTarget> AEntries);
  void CloseList();
  void OnListHidden();
  void ClearBadges();
  void ShowBadges();
  QLabel* MakeBadge(const TTarget& ATarget, QWidget* AParent);
  std::vector<TTarget> RibbonTargets();
  const TTarget* Find(const QString& ATip) const;
  void OnFocusChanged(QWidget* AOld, QWidget* ANow);

  TRibbon* FRibbon;
  TLevel FLevel = TLevel::Off;
  bool FAltArmed = false;
  // Set while the list closes because of us (step back or a chosen entry), not the user.
  bool FClosingList = false;
  QPointer<QWidget> FFormerFocus;
  QPointer<QMenu> FList;
  std::vector<TTarget> FTargets;
  std::vector<QPointer<QLabel>> FBadges;
};
