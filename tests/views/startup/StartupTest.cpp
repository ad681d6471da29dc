#include "v.startup.h"

#include "Exceptions.h"
#include "NamedLock.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QStyle>
#include <QTemporaryDir>
#include <QWidget>

#include <csignal>

#include <unistd.h>

namespace {

// Runs the event loop until ADone or the time is up.
template <typename F>
bool ProcessEventsUntil(F ADone, int AMilliseconds = 2000)
{
  QElapsedTimer timer;
  timer.start();
  while (!ADone() && timer.elapsed() < AMilliseconds)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  return ADone();
}

class StartupTest : public ::testing::Test {
protected:
  void SetUp() override { QFile::remove(Startup::KeptFilesNote()); }
  void TearDown() override { QFile::remove(Startup::KeptFilesNote()); }
};

}  // namespace

TEST_F(StartupTest, EndSignalsReachTheEventLoopAndTheFormerHandlingComesBack)
{
  struct sigaction before = {};
  ::sigaction(SIGTERM, nullptr, &before);
  {
    TEndRequest request;
    int calls = 0;
    request.OnEndRequest = [&calls] { ++calls; };
    EXPECT_FALSE(request.Requested());
    // Two quick signals before the loop runs: each reaches the loop, none is lost or crashes.
    ASSERT_EQ(::raise(SIGTERM), 0);
    ASSERT_EQ(::raise(SIGHUP), 0);
    EXPECT_EQ(calls, 0) << "the handler itself must not act";
    EXPECT_TRUE(ProcessEventsUntil([&] { return calls > 0; }));
    EXPECT_TRUE(request.Requested());

    EXPECT_THROW(TEndRequest second, Exception) << "one handler at a time";
  }
  struct sigaction after = {};
  ::sigaction(SIGTERM, nullptr, &after);
  EXPECT_EQ(after.sa_handler, before.sa_handler);
}

TEST_F(StartupTest, SavingBeforeEndingKeepsTheWorkAndNotesWhere)
{
  QTemporaryDir root;
  const QString folder = root.filePath(QStringLiteral("Vornhalt/Tessaly/Save"));  // not there yet
  QString savedInto;
  const TUnsavedWork work{[] { return true; },
                          [&savedInto](const QString& AFolder) {
                            savedInto = AFolder;
                            return QDir(AFolder).filePath(QStringLiteral("Unsaved 20261221-101010.qdf"));
                          }};
  QString error;
  EXPECT_TRUE(SaveBeforeEnding(work, folder, error));
  EXPECT_TRUE(error.isEmpty());
  EXPECT_EQ(savedInto, folder);
  EXPECT_TRUE(QDir(folder).exists());

  // A second ended instance adds its own note; the next start reads both, once.
  const TUnsavedWork other{[] { return true; }, [](const QString&) { return QStringLiteral("/tmp/other.qdf"); }};
  EXPECT_TRUE(SaveBeforeEnding(other, folder, error));
  const QStringList kept = Startup::TakeKeptFiles();
  EXPECT_EQ(kept, QStringList({QDir(folder).filePath(QStringLiteral("Unsaved 20261221-101010.qdf")), QStringLiteral("/tmp/other.qdf")}));
  EXPECT_TRUE(Startup::TakeKeptFiles().isEmpty());
  EXPECT_TRUE(Startup::KeptFilesMessage(kept).contains(QStringLiteral("/tmp/other.qdf")));
  EXPECT_TRUE(Startup::KeptFilesMessage({}).isEmpty());
}

TEST_F(StartupTest, NothingUnsavedEndsWithoutSavingAndAFailedSaveKeepsTheProgramRunning)
{
  QTemporaryDir root;
  bool saved = false;
  QString error;
  EXPECT_TRUE(SaveBeforeEnding({[] { return false; }, [&saved](const QString&) { saved = true; return QString(); }},
                               root.path(), error));
  EXPECT_FALSE(saved);

  const TUnsavedWork failing{[] { return true; },
                             [](const QString&) -> QString { throw Exception(QStringLiteral("Disk full")); }};
  EXPECT_FALSE(SaveBeforeEnding(failing, root.path(), error));
  EXPECT_EQ(error, QStringLiteral("Disk full"));
  EXPECT_TRUE(Startup::TakeKeptFiles().isEmpty());

  // A folder that cannot be made is a failure too, not a silent loss.
  QFile blocker(root.filePath(QStringLiteral("file")));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  EXPECT_FALSE(SaveBeforeEnding({[] { return true; }, [&saved](const QString&) { saved = true; return QString(); }},
                                root.filePath(QStringLiteral("file/sub")), error));
  EXPECT_FALSE(saved);
  EXPECT_FALSE(error.isEmpty());
}

TEST_F(StartupTest, ALaterStartEndsTheHolderOfTheLockAndTakesIt)
{
  TNamedLock probe(QStringLiteral("vantoga_test_lock"));
  const QString lockFile = probe.FilePath();
  ASSERT_FALSE(lockFile.isEmpty());

  // A holder under a name of its own, so no other process of the user is ever at risk; its
  // child (cat) ends with the input pipe when the test ends.
  QTemporaryDir bin;
  const QString holderName = QStringLiteral("vtg-holder-%1").arg(::getpid());
  const QString holder = bin.filePath(holderName);
  ASSERT_TRUE(QFile::copy(QStandardPaths::findExecutable(QStringLiteral("flock")), holder));
  QFile::setPermissions(holder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  QProcess running;
  running.start(holder, {QStringLiteral("-o"), lockFile, QStringLiteral("cat")});
  ASSERT_TRUE(running.waitForStarted(5000));
  ASSERT_TRUE(ProcessEventsUntil([&] {
    TNamedLock test(QStringLiteral("vantoga_test_lock"));
    return !test.TryLock();
  }, 5000)) << "the holder never took the lock";

  // Another name is not ended: no lock after the wait.
  TNamedLock lock(QStringLiteral("vantoga_test_lock"));
  EXPECT_FALSE(Startup::TakeInstanceLock(lock, QStringLiteral("vtg-no-such-program"), 100));
  EXPECT_EQ(running.state(), QProcess::Running);

  // The holder's name, written with other letter case and blanks around it, ends it.
  EXPECT_TRUE(Startup::TakeInstanceLock(lock, QStringLiteral("  ") + holderName.toUpper() + QStringLiteral(" "), 5000));
  EXPECT_TRUE(lock.IsLocked());
  EXPECT_TRUE(running.waitForFinished(5000));
}

TEST_F(StartupTest, TheLightStyleIsFusionWithALightPalette)
{
  auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
  ASSERT_NE(app, nullptr);
  ASSERT_TRUE(Startup::ApplyLightStyle(*app));
  EXPECT_EQ(QApplication::style()->name().toLower(), QStringLiteral("fusion"));
  const QPalette palette = QApplication::palette();
  EXPECT_GT(palette.color(QPalette::Window).lightness(), 200);
  EXPECT_GT(palette.color(QPalette::Base).lightness(), 240);
  EXPECT_LT(palette.color(QPalette::WindowText).lightness(), 60);
  EXPECT_LT(palette.color(QPalette::Text).lightness(), 60);
}

TEST_F(StartupTest, TheStateFolderFollowsTheUsersSetting)
{
  EXPECT_EQ(Startup::StateFolder(), TestEnvironment::Home() + QStringLiteral("/.local/state/vantoga"));
  EXPECT_TRUE(Startup::KeptFilesNote().startsWith(Startup::StateFolder()));
}

TEST_F(StartupTest, TheWidgetMapListsVisibleNamedWidgetsOfEachWindowOnce)
{
  QWidget window;
  window.setObjectName(QStringLiteral("vWindow"));
  window.setWindowTitle(QStringLiteral("Title"));
  window.setGeometry(40, 50, 300, 200);
  auto* panel = new QWidget(&window);
  panel->setObjectName(QStringLiteral("Panel"));
  panel->setGeometry(10, 20, 100, 80);
  auto* button = new QWidget(panel);
  button->setObjectName(QStringLiteral("Button"));
  button->setGeometry(5, 6, 30, 20);
  auto* hidden = new QWidget(&window);
  hidden->setObjectName(QStringLiteral("Hidden"));
  hidden->hide();
  // A window of its own (a dialog owned by the window) is listed under its own title only.
  QWidget dialog(&window, Qt::Dialog);
  dialog.setWindowTitle(QStringLiteral("Dialog"));
  auto* field = new QWidget(&dialog);
  field->setObjectName(QStringLiteral("Field"));
  window.show();
  dialog.show();
  ASSERT_TRUE(ProcessEventsUntil([&] { return window.isVisible() && dialog.isVisible(); }));

  const QStringList lines = Startup::WidgetMapText().split(u'\n', Qt::SkipEmptyParts);
  const QPoint origin = button->mapToGlobal(QPoint(0, 0));
  EXPECT_TRUE(lines.contains(QStringLiteral("Title\tButton\tQWidget\t%1 %2 30 20\tvWindow/Panel").arg(origin.x()).arg(origin.y())))
      << lines.join(u'\n').toStdString();
  EXPECT_EQ(lines.filter(QStringLiteral("\tHidden\t")).size(), 0);
  EXPECT_EQ(lines.filter(QStringLiteral("\tField\t")).size(), 1);
  EXPECT_TRUE(lines.filter(QStringLiteral("\tField\t")).value(0).startsWith(QStringLiteral("Dialog\t")));
  EXPECT_EQ(lines.filter(QStringLiteral("Dialog\tQWidget\tQWidget\t")).size(), 1) << "an unnamed window goes by its class";
}
