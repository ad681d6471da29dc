/*
 * Checks how views behave as windows, embedded parts and modal dialogs: tab order, the registry,
 * placing, shortcuts, and the guard that turns exceptions into error boxes. Tests that would block
 * on a box or a modal run put a ScriptedSeams object in scope first, and the code under test then
 * gets its answers from that script. The message box test uses the real seams instead and closes
 * each box from a timer. The registry and the box title are shared by the whole program, so tests
 * compare counts relatively and put the title back. The classes with Q_OBJECT are declared in this
 * source file, so the .moc include at the end must stay.
 */
#include "Exceptions.h"
#include "LogCapture.h"
#include "ScriptedSeams.h"
#include "mvw.vCommandGuard.h"
#include "mvw.vForm.h"
#include "mvw.vSeams.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

class TvSampleView : public TvForm {
  Q_OBJECT

public:
  using TvForm::TvForm;
};

class TvOtherView : public TvForm {
  Q_OBJECT

public:
  using TvForm::TvForm;
};

// The dialog counterpart of TvSampleView; the Esc test runs the same step on both to show where
// they differ.
class TvSampleDlg : public TvDlg {
  Q_OBJECT

public:
  using TvDlg::TvDlg;
};

// A view with one action on a key; the action only fires through forwarding, never by itself.
TvForm* ViewWithKey(QWidget* AParent, const QKeySequence& AKey, int& AHits)
{
  auto* view = new TvSampleView(AParent);
  auto* action = new QAction(view);
  action->setShortcut(AKey);
  action->setShortcutContext(Qt::WidgetShortcut);
  // The counter is captured by reference, so it must still exist whenever a key can reach the
  // view.
  QObject::connect(action, &QAction::triggered, [&AHits] { ++AHits; });
  // Being the action's parent is not enough: a widget's actions() lists just those added to it.
  view->addAction(action);
  return view;
}

}  // namespace

TEST(ViewTabOrder, OrdersByTopThenLeftKeepingIndexOrderForTies)
{
  struct Case {
    const char* name;
    QList<TTabItem> items;
    QList<int> expected;
  };
  // Each item is index, left, top. In the first case items 0 and 1 share top 10, so left decides,
  // 10 before 200, and item 2 with top 50 comes last: 1, 0, 2.
  const Case cases[] = {
      {"three edits", {{0, 200, 10}, {1, 10, 10}, {2, 10, 50}}, {1, 0, 2}},
      {"same place keeps index order", {{0, 10, 10}, {1, 10, 10}, {2, 5, 10}}, {2, 0, 1}},
      {"lower first in index comes last", {{0, 0, 90}, {1, 300, 0}, {2, 0, 0}}, {2, 1, 0}},
      {"empty", {}, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TabOrderByPosition(c.items), c.expected) << c.name;
}

TEST(ViewTabOrder, ChainFollowsPositionsAfterLayoutAndSkipsLabels)
{
  TvSampleView view;
  view.resize(400, 200);
  // Created right, left, below, so the creation order differs from the order on screen and cannot
  // pass for it.
  auto* right = new QLineEdit(&view);
  auto* label = new QLabel(QStringLiteral("Run number"), &view);
  auto* left = new QLineEdit(&view);
  auto* below = new QLineEdit(&view);
  right->setGeometry(200, 10, 80, 20);
  label->setGeometry(100, 10, 80, 20);
  left->setGeometry(10, 10, 80, 20);
  below->setGeometry(10, 50, 80, 20);
  view.show();

  // The label lies between the two edits, at 100 between 10 and 200, and must not appear in the
  // chain.
  EXPECT_EQ(left->nextInFocusChain(), right);
  EXPECT_EQ(right->nextInFocusChain(), below);
  // Tab walks the same way.
  view.activateWindow();
  // Keyboard focus needs an active window; without the wait focusWidget() could still be null.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
  left->setFocus();
  QTest::keyClick(left, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), right);
  QTest::keyClick(right, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), below);
}

TEST(ViewRegistry, HoldsTheLastViewOfEachClassAndForgetsDestroyedOnes)
{
  auto first = std::make_unique<TvSampleView>();
  first->ensurePolished();
  EXPECT_EQ(TvForm::RegisteredView(QStringLiteral("TvSampleView")), first.get());

  // Taken as a starting value because other tests may have left entries of their own classes in
  // the registry.
  const int classes = TvForm::vCnt();
  auto second = std::make_unique<TvSampleView>();
  second->ensurePolished();
  EXPECT_EQ(TvForm::RegisteredView(QStringLiteral("TvSampleView")), second.get());
  EXPECT_EQ(TvForm::vCnt(), classes) << "counts classes, not views";

  second.reset();
  // The first view is still alive but does not come back. RegisteredView answers null both for a
  // destroyed view and for an unknown class, where GetVNames throws for the latter.
  EXPECT_EQ(TvForm::RegisteredView(QStringLiteral("TvSampleView")), nullptr);
  EXPECT_EQ(TvForm::RegisteredView(QStringLiteral("NoSuchView")), nullptr);
}

TEST(ViewEmbedding, PlaceOnFillsTheTargetAndCallsBack)
{
  QWidget target;
  target.resize(300, 200);
  bool placed = false;
  auto* view = new TvSampleView;
  view->FOnPlaceOn = [&] { placed = true; };
  TvForm::PlaceOn(view, &target);
  target.show();
  QApplication::processEvents();

  EXPECT_TRUE(placed);
  EXPECT_EQ(view->parentWidget(), &target);
  EXPECT_EQ(view->geometry(), target.rect());
  // It keeps filling the target as that changes size.
  target.resize(420, 260);
  // Applies the new size at once instead of waiting for the event loop to deliver the layout
  // request.
  ASSERT_TRUE(target.layout());
  target.layout()->activate();
  EXPECT_EQ(view->geometry(), target.rect());

  QPointer<TvOtherView> typed;
  {
    QWidget host;
    typed = TvForm::PlaceOn<TvOtherView>(&host);
    EXPECT_EQ(typed->parentWidget(), &host);
    // The host is never shown, so isVisible() would be false; isVisibleTo asks whether the view
    // would show along with it.
    EXPECT_TRUE(typed->isVisibleTo(&host));
  }
  EXPECT_TRUE(typed.isNull()) << "the view goes with its target";
}

// Esc cancels a TvDlg and leaves a TvForm shown modally open.
TEST(ViewModal, EscCancelsADialogButNotAModalForm)
{
  ScriptedSeams seams;
  bool stillOpenAfterEsc = false;
  // Runs in place of the modal event loop. If Esc closed the host, its result is returned as it
  // is; if not, the view is accepted, so that OpenModal returns true for the form and false for
  // the dialog.
  auto pressEsc = [&](QDialog& host, TvForm& view) {
    host.show();
    host.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&host));
    QTest::keyClick(&view, Qt::Key_Escape);
    stillOpenAfterEsc = host.isVisible();
    if (host.isVisible())
      view.Accept();
    return host.result();
  };

  // Queued before the call, since a modal run that finds no step counts as cancelled. That would
  // also give false, without Esc ever being pressed.
  seams.ModalSteps.push_back(pressEsc);
  EXPECT_FALSE(TvForm::OpenModal<TvSampleDlg>(nullptr, {}));
  EXPECT_FALSE(stillOpenAfterEsc);

  seams.ModalSteps.push_back(pressEsc);
  EXPECT_TRUE(TvForm::OpenModal<TvSampleView>(nullptr, {}));
  EXPECT_TRUE(stillOpenAfterEsc);
  EXPECT_EQ(seams.ModalRuns, 2);
}

TEST(ViewModal, TheViewIsGoneAfterwardsAlsoWhenAStepThrows)
{
  ScriptedSeams seams;
  QPointer<TvForm> seen;
  seams.ModalSteps.push_back([&](QDialog&, TvForm& view) -> int {
    seen = &view;
    // Leaves through OpenModal, which has to destroy the view on the way out and pass the
    // exception on.
    throw Exception(QStringLiteral("boom"));
  });
  EXPECT_THROW(TvForm::OpenModal<TvSampleView>(nullptr, {}), Exception);
  EXPECT_TRUE(seen.isNull());
}

TEST(ViewShortcuts, UnhandledKeysReachTheFirstVisibleEmbeddedViewInChildOrder)
{
  TvSampleView window;
  auto* edit = new QLineEdit(&window);
  int hidden = 0, first = 0, second = 0;
  const QKeySequence key(Qt::CTRL | Qt::Key_K);
  TvForm* hiddenView = ViewWithKey(&window, key, hidden);
  // The view inside this panel is a level deeper than the one created after it, yet gets the key,
  // because the panel comes earlier among the window's children.
  auto* panel = new QWidget(&window);
  ViewWithKey(panel, key, first);
  ViewWithKey(&window, key, second);
  window.show();
  hiddenView->hide();
  edit->setFocus();

  QTest::keyClick(edit, Qt::Key_K, Qt::ControlModifier);

  EXPECT_EQ(hidden, 0);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  // A key no view knows goes nowhere.
  QTest::keyClick(edit, Qt::Key_J, Qt::ControlModifier);
  EXPECT_EQ(first + second + hidden, 1);
}

TEST(ViewShortcuts, ConflictsBetweenEnabledActionsAreFound)
{
  QWidget window;
  auto* save = new QAction(&window);
  save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  window.addAction(save);
  auto* child = new QWidget(&window);
  auto* other = new QAction(child);
  other->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  child->addAction(other);

  // The two actions belong to different widgets of one window, and their shared key is listed
  // once, not once per action.
  EXPECT_EQ(ShortcutConflicts(window), QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_S)});
  other->setEnabled(false);
  EXPECT_TRUE(ShortcutConflicts(window).isEmpty());
}

TEST(ViewShortcuts, AWindowWithConflictingShortcutsSaysSoWhenShown)
{
  // Must exist before the window is shown, because the conflict is logged at that moment.
  TLogCapture log;
  TvSampleView window;
  window.setObjectName(QStringLiteral("vSample"));
  for (int i = 0; i < 2; ++i) {
    auto* action = new QAction(&window);
    action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    window.addAction(action);
  }
  window.show();
  ASSERT_EQ(log.Count(TLogKind::Error), 1);
  EXPECT_EQ(log.Entries().back().Text,
            QStringLiteral("Two enabled actions of vSample share the shortcut Ctrl+P; neither will trigger"));
}

TEST(CommandGuard, ShowsAnyExceptionInTheErrorBoxAndGoesOn)
{
  ScriptedSeams seams;
  EXPECT_TRUE(GuardedRun(nullptr, [] {}));
  EXPECT_FALSE(GuardedRun(nullptr, [] { throw EListError::ItemNotFound(); }));
  EXPECT_FALSE(GuardedRun(nullptr, [] { throw std::runtime_error("disk full"); }));
  // Not derived from std::exception, so there is no message to show and the box gets a fixed text.
  EXPECT_FALSE(GuardedRun(nullptr, [] { throw 42; }));
  EXPECT_EQ(seams.Errors, (QStringList{QStringLiteral("Item not found"), QStringLiteral("disk full"),
                                       QStringLiteral("Unknown error")}));
}

TEST(MessageBoxes, CarryTheProgramsNameAsTitle)
{
  SetMessageBoxTitle(QStringLiteral("Tessaly"));
  const TvSeams real = RealSeams();
  const std::vector<std::pair<const char*, std::function<void()>>> boxes = {
      {"error", [&] { real.ErrorBox(nullptr, QStringLiteral("e")); }},
      {"question", [&] { real.YesNoBox(nullptr, QStringLiteral("q"), false); }},
      {"information", [&] { real.InfoBox(nullptr, QStringLiteral("i")); }},
  };
  for (const auto& [name, open] : boxes) {
    QString title;
    // Runs once the box is open in its own event loop.
    QTimer::singleShot(0, [&title] {
      // If no box is open the title stays empty and the comparison below fails.
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        title = box->windowTitle();
        box->done(QMessageBox::No);
      }
    });
    open();
    EXPECT_EQ(title, QStringLiteral("Tessaly")) << name;
  }
  // The title outlives this test, so it is reset for the ones that follow.
  SetMessageBoxTitle(QString());
}

#include "ViewBaseTest.moc"
