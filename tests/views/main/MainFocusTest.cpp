// Where the keyboard focus stands when the main window starts and what the page tabs do with keys.
#include "MainWindowFixture.h"

#include "v.rawdata.grid.h"

#include <QApplication>
#include <QDialog>
#include <QTabBar>
#include <QTimer>
#include <QTest>

class MainFocusTest : public MainWindowTest {
protected:
  TRawdataGrid* Grid() const { return W->Rawdata()->Grid(); }
  QTabBar* PageTabs() const { return W->findChild<QTabBar*>(QStringLiteral("PageControlTabs")); }
};

TEST_F(MainFocusTest, AfterThePropertyDialogAtStartTheArrowsAndTypingActOnThePlate)
{
  ShowActive();
  EXPECT_EQ(QApplication::focusWidget(), Grid()) << "the show puts the focus on the grid";

  Seams.ModalSteps.push_back([](QDialog& AHost, TvForm&) {
    AHost.show();
    AHost.activateWindow();
    QApplication::setActiveWindow(&AHost);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&AHost));
    AHost.reject();
    return AHost.result();
  });
  // The start-up timer's dialog, without its wait.
  W->PropertyTimer()->setInterval(0);
  W->StartPropertyTimer();
  ASSERT_TRUE(QTest::qWaitFor([&] { return Seams.ModalRuns == 1; }));
  W->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(W.get()));
  // The window's focus stands on the grid again, and the grid has it while the window is active.
  ASSERT_EQ(W->focusWidget(), Grid());
  EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == Grid(); }));

  PasteValid();
  GetRawdataFormater().SetEnabled(false);
  const QPoint start = Grid()->CurrentCell();
  QTest::keyClick(W->focusWidget(), Qt::Key_Right);
  EXPECT_EQ(Grid()->CurrentCell(), start + QPoint(1, 0));
  QTest::keyClicks(W->focusWidget(), QStringLiteral("1.25"));
  QTest::keyClick(W->focusWidget(), Qt::Key_Return);
  EXPECT_EQ(GetRawdataContainer().MatValues(start.x(), start.y() - 1), QStringLiteral("1.25"));
}

TEST_F(MainFocusTest, KeysOnThePageTabsNeverReachAHiddenTab)
{
  ShowActive();
  QTabBar* tabs = PageTabs();
  ASSERT_NE(tabs, nullptr);
  ASSERT_FALSE(W->ResultTabVisible());
  tabs->setFocus();
  for (Qt::Key key : {Qt::Key_Right, Qt::Key_Left, Qt::Key_End, Qt::Key_Right}) {
    QTest::keyClick(tabs, key);
    EXPECT_EQ(tabs->currentIndex(), TvMain::pgData) << "the bar keeps Data selected";
    EXPECT_EQ(W->CurrentPage(), TvMain::pgData);
  }

  // A visible result tab is reached by the keys, and its page comes along.
  CalculatedPlate();
  ASSERT_TRUE(W->ResultTabVisible());
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(TvMain::pgData).center());
  ASSERT_EQ(W->CurrentPage(), TvMain::pgData);
  tabs->setFocus();
  QTest::keyClick(tabs, Qt::Key_Right);
  EXPECT_EQ(tabs->currentIndex(), TvMain::pgStdResult);
  EXPECT_EQ(W->CurrentPage(), TvMain::pgStdResult);
  QTest::keyClick(tabs, Qt::Key_Left);
  EXPECT_EQ(tabs->currentIndex(), TvMain::pgData);
  EXPECT_EQ(W->CurrentPage(), TvMain::pgData);
}
