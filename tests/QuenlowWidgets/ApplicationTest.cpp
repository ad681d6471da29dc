#include "Exceptions.h"
#include "LogCapture.h"
#include "ScriptedSeams.h"
#include "mvw.vApplication.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <stdexcept>

namespace {

// A widget whose handlers throw outside any command guard.
class TThrowingWidget : public QWidget {
public:
  bool PaintThrows = false;
  bool TimerOnce = false;
  int Paints = 0;
  QString Typed;

protected:
  void timerEvent(QTimerEvent* AEvent) override
  {
    if (TimerOnce)
      killTimer(AEvent->timerId());
    throw Exception(QStringLiteral("The timer broke"));
  }
  void paintEvent(QPaintEvent*) override
  {
    ++Paints;
    if (PaintThrows)
      throw Exception(QStringLiteral("The paint broke"));
  }
  void keyPressEvent(QKeyEvent* AEvent) override
  {
    if (AEvent->key() == Qt::Key_X)
      throw std::runtime_error("The key broke");
    Typed += AEvent->text();
  }
};

// The one application object of the test program, with no message shown yet.
TvApplication& FreshApplication()
{
  auto* app = qobject_cast<TvApplication*>(QCoreApplication::instance());
  EXPECT_NE(app, nullptr);
  app->ForgetShownErrors();
  return *app;
}

QStringList LoggedErrors(const TLogCapture& ALog)
{
  QStringList errors;
  for (const TLogEntry& entry : ALog.Entries())
    if (entry.Kind == TLogKind::Error)
      errors << entry.Text;
  return errors;
}

}  // namespace

TEST(Application, AnExceptionFromATimerOrAKeyIsLoggedShownAndTheEventLoopGoesOn)
{
  FreshApplication();
  ScriptedSeams seams;
  TLogCapture log;
  TThrowingWidget widget;
  widget.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));

  // The loop itself runs on to its end, after the timer's handler threw inside it.
  widget.TimerOnce = true;
  widget.startTimer(0);
  QEventLoop loop;
  bool reachedTheEnd = false;
  QTimer::singleShot(100, &loop, [&] {
    reachedTheEnd = true;
    loop.quit();
  });
  loop.exec();
  EXPECT_TRUE(reachedTheEnd);
  EXPECT_EQ(seams.Errors, QStringList{QStringLiteral("The timer broke")});

  QTest::keyClick(&widget, Qt::Key_X);
  QTest::keyClick(&widget, Qt::Key_A);
  EXPECT_EQ(widget.Typed, QStringLiteral("a")) << "the keys after the failing one still arrive";
  EXPECT_EQ(seams.Errors, (QStringList{QStringLiteral("The timer broke"), QStringLiteral("The key broke")}));
  EXPECT_EQ(LoggedErrors(log), seams.Errors);
}

TEST(Application, WhatThrowsAgainWhileTheBoxIsOpenIsLoggedWithoutASecondBox)
{
  FreshApplication();
  TLogCapture log;
  TThrowingWidget widget;
  widget.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
  QStringList boxes;
  int open = 0;
  int deepest = 0;
  TvSeams script;
  script.ErrorBox = [&](QWidget*, const QString& AMessage) {
    boxes << AMessage;
    deepest = std::max(deepest, ++open);
    // What a real box does: its own event loop, where the window paints and its timer runs on.
    widget.update();
    QTest::qWait(100);
    --open;
  };
  const TvScopedSeams seams(script);

  // A paint and a timer that throw every time.
  widget.PaintThrows = true;
  widget.update();
  const int timer = widget.startTimer(5);
  ASSERT_TRUE(QTest::qWaitFor([&] { return boxes.size() >= 2; }, 2000));
  widget.killTimer(timer);
  widget.PaintThrows = false;
  EXPECT_EQ(deepest, 1) << "a box on top of the box";
  EXPECT_GE(LoggedErrors(log).filter(QStringLiteral("The timer broke")).size(), 5) << "each failure is still logged";
  EXPECT_TRUE(LoggedErrors(log).contains(QStringLiteral("The paint broke")));

  // Once closed, a box never comes back for the same failure, or a paint that always throws would
  // keep the user out of the program.
  widget.PaintThrows = true;
  const qsizetype shown = boxes.size();
  for (int i = 0; i < 3; ++i) {
    widget.repaint();
    QTest::qWait(20);
  }
  widget.PaintThrows = false;
  EXPECT_EQ(boxes.size(), shown);
  EXPECT_EQ(boxes.filter(QStringLiteral("The paint broke")).size(), 1);

  // The program goes on: a paint that works now gets through.
  const int paints = widget.Paints;
  widget.repaint();
  EXPECT_EQ(widget.Paints, paints + 1);
}
