/*
 * Checks how an instance starts, how it ends without losing a test, and how an older and a newer
 * instance tell each other what happened. An end signal reaches TEndRequest, which calls
 * TEndWithWork from the event loop; that saves the unsaved work first and ends the program only if
 * the save succeeded. The instances talk through note files: one for kept files, and one per
 * process for work that could not be kept or for a question still open. The notes outlive the
 * process that writes them, so tests have to remove what they leave behind. Further tests cover
 * the instance lock, the order of modules and services, the style, the widget map and folders that
 * cannot be written.
 */
#include "v.startup.h"
#include "v.startup.instance.h"

#include "CursorTable.h"
#include "Exceptions.h"
#include "FormatSettings.h"
#include "LogCapture.h"
#include "NamedLock.h"
#include "RegIniFile.h"
#include "ScriptedSeams.h"
#include "TestEnvironment.h"
#include "../main/MainWindowFixture.h"
#include "mCodeSite.h"
#include "mvw.Services.h"
#include "svc.h"
#include "v.rawdata.grid.h"
#include "v.rawdata.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QStyle>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <atomic>
#include <chrono>
#include <csignal>
#include <memory>
#include <thread>

#include <unistd.h>

namespace {

// Runs the event loop until ADone or the time is up.
template <typename F>
bool ProcessEventsUntil(F ADone, int AMilliseconds = 2000)
{
  // The condition is tested before the first round, so one that already holds costs no time. It is
  // tested again at the end, so a change made in the last round still counts. Each round handles
  // events for about 20 ms at most.
  QElapsedTimer timer;
  timer.start();
  while (!ADone() && timer.elapsed() < AMilliseconds)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  return ADone();
}

// The note of kept files is one file shared by all these tests, and every kept file adds to it. It
// is removed before and after each test, or one test would take the files another has noted.
class StartupTest : public ::testing::Test {
protected:
  void SetUp() override { QFile::remove(Startup::KeptFilesNote()); }
  void TearDown() override { QFile::remove(Startup::KeptFilesNote()); }
};

}  // namespace

TEST_F(StartupTest, EndSignalsReachTheEventLoopAndTheFormerHandlingComesBack)
{
  // With a null new action sigaction() just reads the present one, which is compared after the
  // block.
  struct sigaction before = {};
  ::sigaction(SIGTERM, nullptr, &before);
  {
    TEndRequest request;
    int calls = 0;
    request.OnEndRequest = [&calls] { ++calls; };
    EXPECT_FALSE(request.Requested());
    // Two quick signals before the loop runs: each reaches the loop, none is lost or crashes.
    ASSERT_EQ(::raise(SIGTERM), 0);
    // raise() returns after the handler has run, so the count of 0 below shows that the handler
    // leaves the work to the event loop.
    ASSERT_EQ(::raise(SIGHUP), 0);
    EXPECT_EQ(calls, 0) << "the handler itself must not act";
    // The wait is over at the first call; how many calls the two signals lead to is not checked.
    EXPECT_TRUE(ProcessEventsUntil([&] { return calls > 0; }));
    EXPECT_TRUE(request.Requested());

    EXPECT_THROW(TEndRequest second, Exception) << "one handler at a time";
  }
  struct sigaction after = {};
  ::sigaction(SIGTERM, nullptr, &after);
  // The end of the block has destroyed the request, and with it the former handler has to be in
  // force again.
  EXPECT_EQ(after.sa_handler, before.sa_handler);
}

TEST_F(StartupTest, SavingBeforeEndingKeepsTheWorkAndNotesWhere)
{
  QTemporaryDir root;
  const QString folder = root.filePath(QStringLiteral("Vornhalt/Tessaly/Save"));  // not there yet
  QString savedInto;
  // The first function tells whether there is unsaved work, the second saves into the given folder
  // and returns the path of the file. That returned path, not the folder, is what gets noted.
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
  // Taking the notes removes them, so the same file is not reported at two starts.
  EXPECT_TRUE(Startup::TakeKeptFiles().isEmpty());
  EXPECT_TRUE(Startup::KeptFilesMessage(kept).contains(QStringLiteral("/tmp/other.qdf")));
  EXPECT_TRUE(Startup::KeptFilesMessage({}).isEmpty());
}

TEST_F(StartupTest, NothingUnsavedEndsWithoutSavingAndAFailedSaveKeepsTheProgramRunning)
{
  QTemporaryDir root;
  bool saved = false;
  QString error;
  // True means that the program may end. With nothing to save that holds at once, and the save
  // function must not be called.
  EXPECT_TRUE(SaveBeforeEnding({[] { return false; }, [&saved](const QString&) { saved = true; return QString(); }},
                               root.path(), error));
  EXPECT_FALSE(saved);

  // An exception from the save does not leave SaveBeforeEnding: it becomes the result false, with
  // its message in error. No file is noted, since none was written.
  const TUnsavedWork failing{[] { return true; },
                             [](const QString&) -> QString { throw Exception(QStringLiteral("Disk full")); }};
  EXPECT_FALSE(SaveBeforeEnding(failing, root.path(), error));
  EXPECT_EQ(error, QStringLiteral("Disk full"));
  EXPECT_TRUE(Startup::TakeKeptFiles().isEmpty());

  // A folder that cannot be made is a failure too, not a silent loss.
  QFile blocker(root.filePath(QStringLiteral("file")));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  // The parent of the wanted folder is an ordinary file, so the folder cannot be made. That has to
  // be noticed before the save function is called, hence saved stays false.
  EXPECT_FALSE(SaveBeforeEnding({[] { return true; }, [&saved](const QString&) { saved = true; return QString(); }},
                                root.filePath(QStringLiteral("file/sub")), error));
  EXPECT_FALSE(saved);
  EXPECT_FALSE(error.isEmpty());
}

TEST_F(StartupTest, ALaterStartEndsTheHolderOfTheLockAndTakesIt)
{
  // Needed for the path alone; the lock is taken further down by the copied flock program.
  TNamedLock probe(QStringLiteral("vantoga_test_lock"));
  const QString lockFile = probe.FilePath();
  ASSERT_FALSE(lockFile.isEmpty());

  // A holder under a name of its own, so no other process of the user is ever at risk; its
  // child (cat) ends with the input pipe when the test ends.
  QTemporaryDir bin;
  // The process id keeps test runs at the same time apart, as each ends its holder by name.
  const QString holderName = QStringLiteral("vtg-holder-%1").arg(::getpid());
  const QString holder = bin.filePath(holderName);
  ASSERT_TRUE(QFile::copy(QStandardPaths::findExecutable(QStringLiteral("flock")), holder));
  QFile::setPermissions(holder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  QProcess running;
  // With -o flock closes its lock file before it starts cat. Otherwise cat would inherit the lock
  // and go on holding it after flock itself has been ended.
  running.start(holder, {QStringLiteral("-o"), lockFile, QStringLiteral("cat")});
  ASSERT_TRUE(running.waitForStarted(5000));
  // Each poll tries with a lock object that lives for this one poll; the first try that fails
  // shows that the holder has the lock.
  ASSERT_TRUE(ProcessEventsUntil([&] {
    TNamedLock test(QStringLiteral("vantoga_test_lock"));
    return !test.TryLock();
  }, 5000)) << "the holder never took the lock";

  // Another name is not ended: no lock after the wait.
  TNamedLock lock(QStringLiteral("vantoga_test_lock"));
  // No process has this name, so after 100 ms the result is false and the holder must still be
  // running.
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
  // Lightness runs from 0 to 255. The limits ask for light backgrounds and dark text without
  // fixing the exact colours of the style.
  EXPECT_GT(palette.color(QPalette::Window).lightness(), 200);
  EXPECT_GT(palette.color(QPalette::Base).lightness(), 240);
  EXPECT_LT(palette.color(QPalette::WindowText).lightness(), 60);
  EXPECT_LT(palette.color(QPalette::Text).lightness(), 60);
}

TEST_F(StartupTest, TheStateFolderFollowsTheUsersSetting)
{
  // Holds while XDG_STATE_HOME does not point elsewhere, so a test that redirects it has to put it
  // back.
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
  // An explicitly hidden child stays hidden when its window is shown, unlike Panel and Button,
  // which appear with it.
  hidden->hide();
  // A window of its own (a dialog owned by the window) is listed under its own title only.
  QWidget dialog(&window, Qt::Dialog);
  dialog.setWindowTitle(QStringLiteral("Dialog"));
  auto* field = new QWidget(&dialog);
  field->setObjectName(QStringLiteral("Field"));
  window.show();
  dialog.show();
  ASSERT_TRUE(ProcessEventsUntil([&] { return window.isVisible() && dialog.isVisible(); }));

  // One line per widget, its fields separated by tabs: window title, name, class, then position
  // and size, then the path of the parents.
  const QStringList lines = Startup::WidgetMapText().split(u'\n', Qt::SkipEmptyParts);
  // Asked of the widget instead of being added up from the geometries (40 + 10 + 5 across), since
  // a window manager may place the window elsewhere.
  const QPoint origin = button->mapToGlobal(QPoint(0, 0));
  EXPECT_TRUE(lines.contains(QStringLiteral("Title\tButton\tQWidget\t%1 %2 30 20\tvWindow/Panel").arg(origin.x()).arg(origin.y())))
      << lines.join(u'\n').toStdString();
  EXPECT_EQ(lines.filter(QStringLiteral("\tHidden\t")).size(), 0);
  // The dialog is a child of the window and a window itself. A walk that followed children into
  // other windows would list Field twice.
  EXPECT_EQ(lines.filter(QStringLiteral("\tField\t")).size(), 1);
  EXPECT_TRUE(lines.filter(QStringLiteral("\tField\t")).value(0).startsWith(QStringLiteral("Dialog\t")));
  EXPECT_EQ(lines.filter(QStringLiteral("Dialog\tQWidget\tQWidget\t")).size(), 1) << "an unnamed window goes by its class";
}

namespace {

// Which of the modules' products exist: the router, the logger registry, the model objects, the
// drag cursor.
QString ModulesState()
{
  // Four places in a fixed order, a letter for what exists and a dash for what does not: RL--
  // means router and loggers are up, model and cursor are not. R needs the router and both class
  // lists.
  QString state;
  state += VwRouter() && VwClassList() && VwClassList2() ? u'R' : u'-';
  state += TCodeSiteLoggerFactory::HasRegistry() ? u'L' : u'-';
  state += GlobalContainer().Built() ? u'M' : u'-';
  state += Cursors().Get(crDragCopy) ? u'C' : u'-';
  return state;
}

}  // namespace

TEST_F(StartupTest, TheModulesComeUpInTheirOrderAndGoInTheReverseOrder)
{
  // Earlier code in the same process may have built these already, so the test first brings
  // everything down to a known empty state.
  GlobalContainer().Clear();
  TCodeSiteLoggerFactory::DestroyRegistry();
  ASSERT_EQ(ModulesState(), QStringLiteral("----"));
  QStringList trace;
  {
    // The trace shows when the callback runs: after a step has come up, but before it is taken
    // down. So "- drag cursor" still shows the C, and the line after it no longer does.
    const Startup::TModules modules(Startup::ModuleSteps(), [&trace](const QString& AStep, bool AInitialized) {
      trace << QStringLiteral("%1 %2 %3").arg(QChar(AInitialized ? u'+' : u'-')).arg(AStep, ModulesState());
    });
    const QCursor* cursor = Cursors().Get(crDragCopy);
    ASSERT_NE(cursor, nullptr);
    EXPECT_EQ(cursor->pixmap().size(), QSize(32, 32)) << "the program's own picture, not a stand-in";
    EXPECT_EQ(cursor->hotSpot(), QPoint(1, 1));
  }
  EXPECT_EQ(trace, (QStringList{
                       "+ router and class registries R---",
                       "+ logger registry RL--",
                       "+ model objects RLM-",
                       "+ fixed-width font RLM-",
                       "+ drag cursor RLMC",
                       "+ ribbon command table RLMC",
                       "- ribbon command table RLMC",
                       "- drag cursor RLMC",
                       "- fixed-width font RLM-",
                       "- model objects RLM-",
                       "- logger registry RL--",
                       "- router and class registries R---",
                   }));
  EXPECT_EQ(ModulesState(), QStringLiteral("----"));
  // Destroyed at the start of this test and again by the modules, so it is made anew for the tests
  // that follow.
  TCodeSiteLoggerFactory::CreateRegistry();
}

TEST_F(StartupTest, AFailingModuleEndsTheOnesBeforeItInReverse)
{
  QStringList trace;
  // A step that fails throws before it writes its name, so a name in the trace stands for a step
  // that came up, and a name with a tilde for one taken down.
  auto step = [&trace](const QString& AName, bool AFails) {
    return Startup::TModuleStep{AName,
                                [&trace, AName, AFails] {
                                  if (AFails)
                                    throw Exception(AName + QStringLiteral(" failed"));
                                  trace << AName;
                                },
                                [&trace, AName] { trace << QStringLiteral("~") + AName; }};
  };
  try {
    // The constructor itself throws, so the steps already up have to be taken down by the time the
    // error is caught. The failed step c is not taken down and d is never begun, which leaves a,
    // b, ~b, ~a.
    const Startup::TModules modules({step("a", false), step("b", false), step("c", true), step("d", false)});
    ADD_FAILURE() << "no error";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("c failed"));
  }
  EXPECT_EQ(trace, (QStringList{"a", "b", "~b", "~a"}));
}

TEST_F(StartupTest, TheServicesComeFirstAndAGarbledSettingIsShownLoggedAndPassedOver)
{
  QTemporaryDir settings;
  const TRegIniRootScope root(settings.path());
  const TFormatSettingsScope format(FormatSettings());
  // Holds the default locale of this moment. The services may set another one, so it is put back
  // at the end.
  const QLocale locale;
  {
    // The inner block closes the store before the services read the setting from it.
    TRegIniFile store;
    store.SetPath(QStringLiteral("\\Vornhalt\\Tessaly\\i18n"));
    store.WriteString(QStringLiteral("Common"), QStringLiteral("CultureIdx"), QStringLiteral("abc"));
  }
  ScriptedSeams seams;
  TLogCapture log;
  {
    const Startup::TServices services;
    EXPECT_EQ(seams.Errors, QStringList{QStringLiteral("'abc' is not a valid integer value")});
    ASSERT_EQ(log.Count(TLogKind::Error), 1);
    EXPECT_EQ(log.Entries().back().Text, QStringLiteral("'abc' is not a valid integer value"));
    // The start went on: every service exists and can be reached.
    EXPECT_EQ(GetI18nService(), &services.I18n);
    EXPECT_EQ(GetOptionService(), &services.Option);
    EXPECT_FALSE(services.Option.EulaAgreed());
    EXPECT_EQ(services.Img.x16.Count(), 1);
  }
  EXPECT_EQ(GetI18nService(), nullptr);
  EXPECT_EQ(GetOptionService(), nullptr);
  // The box belongs to the start only.
  {
    // The garbled setting is still stored, but a service made outside the start must not open a
    // second box for it.
    const TsvcI18n later;
  }
  EXPECT_EQ(seams.Errors.size(), 1);
  QLocale::setDefault(locale);
}

TEST_F(StartupTest, AnUnwritableHomeIsToldInOneBoxOfWhatCannotBeWritten)
{
  QTemporaryDir root;
  QFile blocker(root.filePath(QStringLiteral("file")));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  // A folder below a file can be made by nobody, not even by an administrator.
  const QString blocked = root.filePath(QStringLiteral("file/sub"));
  // The state folder is chosen through this variable, which belongs to the whole process. The
  // former value is kept here and put back after the last case.
  const QByteArray formerState = qgetenv("XDG_STATE_HOME");
  struct Case {
    const char* Name;
    bool StateBlocked;
    bool DocumentsBlocked;
    QStringList Expected;
  };
  const Case cases[] = {
      {"all writable", false, false, {}},
      {"no log", true, false, {"No log can be kept in %1/vantoga."}},
      {"no documents", false, true, {"The document folders cannot be made in %2/Vornhalt/Tessaly."}},
      {"neither", true, true,
       {"No log can be kept in %1/vantoga.", "The document folders cannot be made in %2/Vornhalt/Tessaly."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const QString state = c.StateBlocked ? blocked : root.filePath(QStringLiteral("state"));
    const QString documents = c.DocumentsBlocked ? blocked : root.filePath(QStringLiteral("Documents"));
    qputenv("XDG_STATE_HOME", state.toLocal8Bit());
    const TsvcOption option(documents);
    QStringList expected;
    // Replaced by name and not with arg(), which fills the lowest number it finds: a text holding
    // %2 alone would get the state folder instead of the documents.
    for (const QString& line : c.Expected)
      expected << QString(line).replace(QStringLiteral("%1"), state).replace(QStringLiteral("%2"), documents);
    const QStringList problems = Startup::HomeProblems(option);
    EXPECT_EQ(problems, expected);
    const QString message = Startup::HomeProblemsMessage(problems);
    // No problems must give an empty message, so that the caller can tell that no box is needed.
    EXPECT_EQ(message.isEmpty(), expected.isEmpty());
    for (const QString& line : expected)
      EXPECT_TRUE(message.contains(line));
  }
  qputenv("XDG_STATE_HOME", formerState);
}

namespace {

// An instance of a program under a name of its own that runs until the test ends it.
class TOtherInstance {
public:
  // cat without arguments reads its input until that ends. The pipe stays open as long as this
  // object lives, so the process does too.
  TOtherInstance()
  {
    FProcess.start(QStandardPaths::findExecutable(QStringLiteral("cat")), {});
    FProcess.waitForStarted(5000);
  }
  ~TOtherInstance()
  {
    // Closing the pipe is the end of input for cat, which then ends by itself. After the wait its
    // process id belongs to no running instance.
    FProcess.closeWriteChannel();
    FProcess.waitForFinished(5000);
  }
  qint64 Pid() const { return FProcess.processId(); }

private:
  QProcess FProcess;
};

// An empty text still makes the file. A failed ASSERT leaves this helper only; the calling test
// goes on with the failure recorded.
void WriteNote(const QString& APath, const QString& AText)
{
  QFile note(APath);
  ASSERT_TRUE(note.open(QIODevice::WriteOnly));
  note.write(AText.toUtf8());
}

}  // namespace

TEST_F(StartupTest, TheNewerStartHearsOnlyFromOlderInstancesThatStillRun)
{
  TOtherInstance running;
  ASSERT_GT(running.Pid(), 0);
  qint64 ended = 0;
  {
    // Lives for this block only, which leaves the id of a process that has really run and is now
    // gone.
    TOtherInstance gone;
    ended = gone.Pid();
  }
  WriteNote(Startup::WorkNotKeptNote(running.Pid()), QStringLiteral("Permission denied"));
  WriteNote(Startup::WorkNotKeptNote(ended), QStringLiteral("an old note"));
  // This instance's own note is not news to itself.
  Startup::NoteWorkNotKept(QStringLiteral("its own"));

  // Both foreign notes are read and removed, but only the one of the running process is news. The
  // note of this process stays until ForgetWorkNotKept().
  const QStringList reasons = Startup::TakeWorkNotKept();
  EXPECT_EQ(reasons, QStringList{QStringLiteral("Permission denied")});
  EXPECT_TRUE(Startup::WorkNotKeptMessage(reasons).contains(QStringLiteral("could not save its test")));
  EXPECT_TRUE(Startup::WorkNotKeptMessage({}).isEmpty());
  EXPECT_FALSE(QFile::exists(Startup::WorkNotKeptNote(running.Pid())));
  EXPECT_FALSE(QFile::exists(Startup::WorkNotKeptNote(ended)));
  EXPECT_TRUE(QFile::exists(Startup::WorkNotKeptNote(QCoreApplication::applicationPid())));
  Startup::ForgetWorkNotKept();
  EXPECT_FALSE(QFile::exists(Startup::WorkNotKeptNote(QCoreApplication::applicationPid())));
}

namespace {

// A newer start waits for the lock ALockName, which this process holds for another instance; that
// instance writes ANote (with AText) once the wait has begun and any note from before is cleared.
// Whether the lock was taken, and how long the start waited.
std::pair<bool, qint64> WaitForTheLockWhileTheHolderNotes(const QString& ALockName, const QString& ANote,
                                                          const QByteArray& AText)
{
  // Held here for the whole call, so the newer start below cannot get the lock and can stop early
  // only because of the note.
  TNamedLock held(ALockName);
  EXPECT_TRUE(held.TryLock());
  std::atomic<bool> done = false;
  std::thread holderSide([&] {
    // A stale note is waited out first: writing before the start has cleared it would lose the
    // fresh one. Without a stale note the loop ends at once, and the pause of 200 ms lets the wait
    // begin.
    while (QFile::exists(ANote) && !done)
      std::this_thread::yield();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    if (!done) {
      QFile fresh(ANote);
      if (fresh.open(QIODevice::WriteOnly))
        fresh.write(AText);
    }
  });
  TNamedLock lock(ALockName);
  QElapsedTimer timer;
  timer.start();
  // No process has this name, so nothing is ended and the full wait would be a minute.
  const bool taken = Startup::TakeInstanceLock(lock, QStringLiteral("vtg-no-such-program"), 60000);
  const qint64 waited = timer.elapsed();
  // Releases the thread if the start came back without clearing the note; join() would otherwise
  // wait forever.
  done = true;
  holderSide.join();
  return {taken, waited};
}

}  // namespace

TEST_F(StartupTest, TheNewerStartStopsWaitingOnceTheHolderNotesThatItStays)
{
  // A real process is needed, as notes of instances that no longer run are not heeded.
  TOtherInstance holder;
  ASSERT_GT(holder.Pid(), 0);
  // A note from before the request does not count: the start clears it, then the holder notes
  // afresh that it stays.
  const QString note = Startup::WorkNotKeptNote(holder.Pid());
  WriteNote(note, QStringLiteral("stale"));
  const auto [taken, waited] =
      WaitForTheLockWhileTheHolderNotes(QStringLiteral("vantoga_test_stay_lock"), note, "Permission denied");
  EXPECT_FALSE(taken);
  // Half of the full minute: far above the 200 ms after which the note is written, yet clearly
  // below a wait that ran to its end.
  EXPECT_LT(waited, 30000) << "waited for the whole time although the holder said it stays";
  EXPECT_EQ(Startup::TakeWorkNotKept(), QStringList{QStringLiteral("Permission denied")});
}

namespace {

// Ending with a window open, with a save that fails a given number of times.
struct EndFixture {
  // Failures counts down with each failed save, while Saves counts every attempt, failed ones
  // included.
  int Failures = 0;
  int Saves = 0;
  int Ends = 0;
  QTemporaryDir Folder;
  // The functions hold this, so the fixture must stay where it was made and must not be copied.
  // Their order is the unsaved work, the folder, the window (none here) and the act of ending.
  TEndWithWork End{{[] { return true; },
                    [this](const QString& AFolder) {
                      ++Saves;
                      if (Failures > 0) {
                        --Failures;
                        throw Exception(QStringLiteral("Permission denied"));
                      }
                      return QDir(AFolder).filePath(QStringLiteral("Unsaved.qdf"));
                    }},
                   [this] { return Folder.path(); },
                   nullptr,
                   [this] { ++Ends; }};
};

}  // namespace

TEST_F(StartupTest, AnInstanceThatCannotSaveStaysSaysWhyAndTellsTheNewerStart)
{
  ScriptedSeams seams;
  EndFixture f;
  f.Failures = 1;
  // The save fails, so nothing ends: the user gets a box with the reason, and the note holds the
  // bare reason for the newer start.
  f.End.Request();
  EXPECT_EQ(f.Ends, 0);
  ASSERT_EQ(seams.Errors.size(), 1);
  EXPECT_TRUE(seams.Errors[0].contains(QStringLiteral("Permission denied")));
  QFile note(Startup::WorkNotKeptNote(QCoreApplication::applicationPid()));
  ASSERT_TRUE(note.open(QIODevice::ReadOnly));
  EXPECT_EQ(note.readAll(), QByteArray("Permission denied"));
  note.close();

  // Once it can save, the next request ends it and the note goes.
  f.End.Request();
  EXPECT_EQ(f.Ends, 1);
  EXPECT_EQ(seams.Errors.size(), 1);
  EXPECT_FALSE(note.exists());
  EXPECT_EQ(Startup::TakeKeptFiles(), QStringList{QDir(f.Folder.path()).filePath(QStringLiteral("Unsaved.qdf"))});
}

TEST_F(StartupTest, ARequestWhileItsOwnBoxIsOpenIsCarriedOutWhenTheBoxCloses)
{
  EndFixture f;
  f.Failures = 1;
  QStringList boxes;
  TvSeams script;
  // Stands in for the modal box. What happens inside this function happens, for the code under
  // test, while the box is open.
  script.ErrorBox = [&](QWidget*, const QString& AMessage) {
    boxes << AMessage;
    // Another request (a newer start) arrives while the box is open.
    if (boxes.size() == 1) {
      // Runs inside the first Request(), which has not returned yet. The second request may only
      // be remembered here, so the number of saves stays at 1.
      f.End.Request();
      EXPECT_EQ(f.Ends, 0) << "nothing happens while the box is open";
      EXPECT_EQ(f.Saves, 1);
      EXPECT_TRUE(f.End.Pending());
    }
  };
  const TvScopedSeams seams(script);
  // In order: the first save fails, the box opens, the second request arrives and is kept pending,
  // the box closes, and the second save succeeds. That makes two saves, one box and one end.
  f.End.Request();
  EXPECT_EQ(boxes.size(), 1);
  EXPECT_EQ(f.Saves, 2);
  EXPECT_EQ(f.Ends, 1);
  EXPECT_FALSE(f.End.Pending());
}

TEST_F(StartupTest, ARequestWhileAnyMessageBoxIsOpenKeepsTheTestAtOnceAndEndsAfterTheAnswer)
{
  ScriptedSeams seams;
  EndFixture f;
  QMessageBox box(QMessageBox::Question, QStringLiteral("vantoga"), QStringLiteral("All contents will be deleted. Are you sure?"),
                  QMessageBox::Yes | QMessageBox::No);
  box.setWindowModality(Qt::ApplicationModal);
  // Shown and not executed: the box is modal, but the call returns and the test can go on while it
  // is open.
  box.show();
  ASSERT_EQ(QApplication::activeModalWidget(), &box);

  f.End.Request();
  EXPECT_EQ(f.Saves, 1) << "kept at once, not after the answer";
  f.End.Request();  // twice: nothing more
  // Gives a wrongly queued save or end the chance to run before the counts are checked.
  QCoreApplication::processEvents();
  EXPECT_EQ(f.Saves, 1);
  EXPECT_EQ(f.Ends, 0);
  EXPECT_TRUE(f.End.Pending());
  // Tells a newer start that this instance is held up by a question and will not give the lock
  // free for now.
  EXPECT_TRUE(QFile::exists(Startup::WaitingForAnswerNote(QCoreApplication::applicationPid())));

  box.done(QMessageBox::No);
  ASSERT_TRUE(QTest::qWaitFor([&f] { return f.Ends == 1; })) << "the kept request is carried out once the box closes";
  // The copy made while the box was open is the one that counts. Ending does not save again, so
  // one file is noted.
  EXPECT_EQ(f.Saves, 1) << "kept twice";
  EXPECT_FALSE(f.End.Pending());
  EXPECT_TRUE(seams.Errors.isEmpty());
  EXPECT_FALSE(QFile::exists(Startup::WaitingForAnswerNote(QCoreApplication::applicationPid())));
  EXPECT_EQ(Startup::TakeKeptFiles(), QStringList{QDir(f.Folder.path()).filePath(QStringLiteral("Unsaved.qdf"))});
}

namespace {

// The real main window with a calculated test, ended by real signals while its own question is
// open.
class EndingWithTheWindowTest : public MainWindowTest {
protected:
  // The base class is set up first and torn down last, so the note is removed while the window's
  // surroundings still stand.
  void SetUp() override
  {
    MainWindowTest::SetUp();
    QFile::remove(Startup::KeptFilesNote());
  }
  void TearDown() override
  {
    QFile::remove(Startup::KeptFilesNote());
    MainWindowTest::TearDown();
  }

  // What was seen while the question was open.
  struct TWhileAsked {
    // Stays false when no question appeared, and then the other values mean nothing. Tests
    // therefore assert it first.
    bool Asked = false;
    QStringList Kept;
    bool TestStillUnsaved = false;
    bool WaitingNoted = false;
    bool NotKeptNoted = false;
    bool EndedWhileAsked = false;
    // Counted on after the answer as well, unlike EndedWhileAsked, which is fixed while the
    // question is open.
    int Ends = 0;
  };

  // Clear All on the calculated test; while its real question is open SIGTERM (and with ATwice
  // then SIGHUP) arrives, and the question is answered No. The test is kept into AFolder.
  TWhileAsked ClearAllAndEndWhileAsked(const QString& AFolder, bool ATwice)
  {
    TWhileAsked seen;
    ::Seams().YesNoBox = RealSeams().YesNoBox;
    TEndRequest request;
    TEndWithWork end(UnsavedWorkOf(*W), [AFolder] { return AFolder; }, W.get(), [&seen] { ++seen.Ends; });
    // The same chain as in the running program: signal, event loop, request, save.
    request.OnEndRequest = [&end] { end.Request(); };
    const QString waitingNote = Startup::WaitingForAnswerNote(QCoreApplication::applicationPid());
    const QString notKeptNote = Startup::WorkNotKeptNote(QCoreApplication::applicationPid());
    // Run() below does not return before the question is answered, so this has to be queued
    // beforehand. It then runs from the event loop of the open question.
    QTimer::singleShot(0, W.get(), [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box)
        return;
      seen.Asked = true;
      ::raise(SIGTERM);
      // Either note shows that the attempt to save is over, with the test kept or not.
      QTest::qWaitFor([&] { return QFile::exists(waitingNote) || QFile::exists(notKeptNote); }, 3000);
      if (ATwice)
        ::raise(SIGHUP);
      // Time for the second signal to arrive, and for a second copy or a premature end to show
      // itself.
      QTest::qWait(100);
      seen.Kept = QDir(AFolder).entryList({QStringLiteral("Unsaved *.qdf")}, QDir::Files);
      // The kept copy must not become the window's own file: the test still counts as unsaved and
      // still has no file name.
      seen.TestStillUnsaved = W->HasUnsavedWork() && W->DataFileName().isEmpty();
      seen.WaitingNoted = QFile::exists(waitingNote);
      seen.NotKeptNoted = QFile::exists(notKeptNote);
      seen.EndedWhileAsked = seen.Ends > 0;
      QTest::mouseClick(box->button(QMessageBox::No), Qt::LeftButton);
    });
    Run("ActionClearTest");
    // The end comes after the answer; when it never comes, the wait runs out.
    QTest::qWaitFor([&seen] { return seen.Ends > 0; }, 1000);
    EXPECT_FALSE(QFile::exists(waitingNote));
    return seen;
  }
};

}  // namespace

TEST_F(EndingWithTheWindowTest, EndSignalsWhileAQuestionIsOpenKeepTheTestAtOnceAndEndOnceAnswered)
{
  CalculatedPlate();
  ASSERT_TRUE(W->HasUnsavedWork());
  const QString folder = Path(QStringLiteral("Save"));  // made when it is needed

  const TWhileAsked seen = ClearAllAndEndWhileAsked(folder, true);
  ASSERT_TRUE(seen.Asked);
  ASSERT_EQ(seen.Kept.size(), 1) << "kept while the question was open: " << seen.Kept.join(u',').toStdString();
  EXPECT_TRUE(seen.Kept[0].startsWith(QStringLiteral("Unsaved 20260314-092653")));
  EXPECT_TRUE(seen.WaitingNoted) << "the newer start is not told that this window waits";
  EXPECT_TRUE(seen.TestStillUnsaved) << "the window took the kept copy for its own save";
  EXPECT_FALSE(seen.EndedWhileAsked);
  EXPECT_EQ(seen.Ends, 1) << "the program did not end once the question was answered";
  // Compared with the list taken while the question was open: a second save at the end would have
  // added a file.
  EXPECT_EQ(QDir(folder).entryList({QStringLiteral("*.qdf")}, QDir::Files), seen.Kept) << "kept twice";
  EXPECT_TRUE(GetRawdataContainer().HasData()) << "the answer was No";
  EXPECT_TRUE(Seams.Errors.isEmpty());

  // The copy holds the calculated test, and the newer start hears where it is.
  const QString kept = QDir(folder).filePath(seen.Kept[0]);
  EXPECT_EQ(Startup::TakeKeptFiles(), QStringList{kept});
  TRawdataContainer reread;
  // Read back with the program's own loader, to show that the copy is a complete test. Column 5,
  // row 0 is compared as a sample well.
  reread.LoadFromFile(kept);
  EXPECT_EQ(reread.StdCount(), GetRawdataContainer().StdCount());
  EXPECT_EQ(reread.MatValues(5, 0), GetRawdataContainer().MatValues(5, 0));
}

// A value typed into a well and not yet confirmed is part of the test kept at the end; a text
// that is no number stays in the editor and keeps nothing from being kept.
TEST_F(EndingWithTheWindowTest, AValueStillInTheCellEditorIsInTheKeptTest)
{
  CalculatedPlate();
  // Saved first, so that what is unsaved afterwards can come from the cell editor alone.
  SaveTo(QStringLiteral("saved.qdf"));
  ASSERT_FALSE(W->HasUnsavedWork());
  W->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(W.get()));
  emit W->findChild<QTabBar*>(QStringLiteral("PageControlTabs"))->tabBarClicked(TvMain::pgData);
  TRawdataGrid& grid = *W->Rawdata()->Grid();
  const QString folder = Path(QStringLiteral("Kept"));
  ASSERT_TRUE(QDir().mkpath(folder));

  struct TCase {
    const char* Typed;
    bool Kept;
  };
  // The order matters: once 0.777 is taken over the window has unsaved work, and the text case
  // could no longer show that nothing is kept.
  for (const TCase c : {TCase{"abc", false}, TCase{"0.777", true}}) {
    // The grid has a heading row and column, so its cell (12, 8) is the well (11, 7) read from the
    // container below.
    grid.SetCurrentCell(12, 8);
    // In the second round the editor is still open with the rejected text, and typing goes on in
    // it.
    if (!grid.Editor())
      ASSERT_TRUE(grid.EditCurrentCell()) << c.Typed;
    grid.Editor()->setText(QString::fromLatin1(c.Typed));
    QString error;
    QString kept;
    // True in both rounds: a text that is no number is no failed save. What differs is whether a
    // file was written, which kept tells.
    EXPECT_TRUE(SaveBeforeEnding(UnsavedWorkOf(*W), folder, error, &kept)) << c.Typed;
    EXPECT_EQ(!kept.isEmpty(), c.Kept) << c.Typed;
    // The editor closes when its value has been taken over, and stays open with a text that was
    // refused.
    EXPECT_EQ(grid.Editor() == nullptr, c.Kept) << c.Typed;
    if (kept.isEmpty())
      continue;
    TRawdataContainer reread;
    reread.LoadFromFile(kept);
    EXPECT_EQ(reread.MatValues(11, 7), QString::fromLatin1(c.Typed));
  }
  EXPECT_TRUE(Seams.Errors.isEmpty());
  QFile::remove(Startup::KeptFilesNote());
}

TEST_F(EndingWithTheWindowTest, ATestThatCannotBeKeptWhileAQuestionIsOpenIsNotedAndTheProgramStays)
{
  CalculatedPlate();
  QFile blocker(Path(QStringLiteral("file")));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();

  // The folder lies below an ordinary file, so it cannot be made and the save must fail.
  const TWhileAsked seen = ClearAllAndEndWhileAsked(Path(QStringLiteral("file/Save")), false);
  ASSERT_TRUE(seen.Asked);
  EXPECT_TRUE(seen.NotKeptNoted) << "the newer start is not told that the test could not be kept";
  EXPECT_FALSE(seen.WaitingNoted);
  // The helper has waited a full second after the answer without an end: a test that could not be
  // kept outweighs the request to end.
  EXPECT_EQ(seen.Ends, 0) << "ended with the test lost";
  ASSERT_EQ(Seams.Errors.size(), 1);
  EXPECT_TRUE(Seams.Errors[0].contains(QStringLiteral("could not be saved")));
  EXPECT_TRUE(W->HasUnsavedWork());
  EXPECT_TRUE(Startup::TakeKeptFiles().isEmpty());
  // The note carries the id of this process and is not removed by TearDown, so it would otherwise
  // be found by later tests.
  Startup::ForgetWorkNotKept();
}

TEST_F(StartupTest, ANewerStartIsToldOfAWindowWaitingForAnAnswerAndLaterOfWhatBecameOfItsTest)
{
  // Held by a pointer so that the test can end this instance in the middle, by resetting it.
  auto older = std::make_unique<TOtherInstance>();
  ASSERT_GT(older->Pid(), 0);
  qint64 ended = 0;
  {
    TOtherInstance gone;
    ended = gone.Pid();
  }
  WriteNote(Startup::WaitingForAnswerNote(older->Pid()), QString());
  WriteNote(Startup::WaitingForAnswerNote(ended), QString());
  // This instance's own note is not news to itself.
  Startup::NoteWaitingForAnswer();

  Startup::TOlderInstances news;
  EXPECT_EQ(news.StartMessages(), QStringList{Startup::WaitingForAnswerMessage({older->Pid()})});
  EXPECT_TRUE(news.StartMessages().value(0).contains(QStringLiteral("waits for an answer")));
  // Watched are the instances that still run and have a waiting note. The note of the ended one is
  // removed, while the running one keeps its own.
  EXPECT_EQ(news.Watched(), QList<qint64>{older->Pid()});
  EXPECT_TRUE(QFile::exists(Startup::WaitingForAnswerNote(older->Pid()))) << "the note belongs to the window that waits";
  EXPECT_FALSE(QFile::exists(Startup::WaitingForAnswerNote(ended)));
  Startup::ForgetWaitingForAnswer();

  QStringList told;
  int allGone = 0;
  news.OnAllGone = [&allGone] { ++allGone; };
  // The first function says whether news may be taken now, the second receives each message, and
  // 10 is the interval in milliseconds. The waits of 50 ms below thus cover several looks.
  news.Listen([] { return true; }, [&told](const QString& AMessage) { told << AMessage; }, 10);
  QTest::qWait(50);
  EXPECT_TRUE(told.isEmpty());

  // Long after the start the older window keeps its test, later it fails to keep another, then ends.
  Startup::NoteKeptFile(QStringLiteral("/data/Unsaved 20260314-092653.qdf"));
  ASSERT_TRUE(QTest::qWaitFor([&told] { return !told.isEmpty(); }, 3000));
  // Waits a few more looks, to show that the same outcome is not told again.
  QTest::qWait(50);
  ASSERT_EQ(told.size(), 1) << "one box per outcome";
  EXPECT_EQ(told[0], Startup::KeptFilesMessage({QStringLiteral("/data/Unsaved 20260314-092653.qdf")}));
  WriteNote(Startup::WorkNotKeptNote(older->Pid()), QStringLiteral("Disk full"));
  ASSERT_TRUE(QTest::qWaitFor([&told] { return told.size() == 2; }, 3000));
  EXPECT_EQ(told[1], Startup::WorkNotKeptMessage({QStringLiteral("Disk full")}));
  EXPECT_EQ(allGone, 0);

  older.reset();
  // The process itself is watched, not its note: nothing removed the note, and the end is still
  // noticed, exactly once.
  ASSERT_TRUE(QTest::qWaitFor([&allGone] { return allGone == 1; }, 3000)) << "the end of the older window went unnoticed";
  EXPECT_TRUE(news.Watched().isEmpty());
  // With nobody left to watch the looking stops, so a note written now is left for another start.
  Startup::NoteKeptFile(QStringLiteral("/data/later.qdf"));
  QTest::qWait(50);
  EXPECT_EQ(told.size(), 2) << "still looking after every older window ended";
  EXPECT_EQ(allGone, 1);
}

TEST_F(StartupTest, AWindowThatKeptItsTestBeforeItWaitsIsToldAtTheStartAndAnEndingStartLeavesTheNotes)
{
  TOtherInstance older;
  ASSERT_GT(older.Pid(), 0);
  // The older window keeps its test at once, then waits for the answer to its box.
  Startup::NoteKeptFile(QStringLiteral("/data/Unsaved 20260314-092653.qdf"));
  WriteNote(Startup::WaitingForAnswerNote(older.Pid()), QString());

  Startup::TOlderInstances news;
  // The waiting window is named first, then the file it has kept. Reading the messages also takes
  // the note of that file, which matters for the last check below.
  EXPECT_EQ(news.StartMessages(),
            (QStringList{Startup::WaitingForAnswerMessage({older.Pid()}),
                         Startup::KeptFilesMessage({QStringLiteral("/data/Unsaved 20260314-092653.qdf")})}));

  // This start is being ended itself: what the older window notes now is for the start that ends it.
  QStringList told;
  // The first function answers no, so nothing may be taken or told, and the notes must stay where
  // they are.
  news.Listen([] { return false; }, [&told](const QString& AMessage) { told << AMessage; }, 10);
  Startup::NoteKeptFile(QStringLiteral("/data/Unsaved 20260314-092700.qdf"));
  QTest::qWait(50);
  EXPECT_TRUE(told.isEmpty());
  // The first file was already taken by StartMessages(), so the one noted since then is left.
  EXPECT_EQ(Startup::TakeKeptFiles(), QStringList{QStringLiteral("/data/Unsaved 20260314-092700.qdf")});
  QFile::remove(Startup::WaitingForAnswerNote(older.Pid()));
}

TEST_F(StartupTest, TheNewerStartStopsWaitingOnceTheHolderNotesThatItWaitsForAnAnswer)
{
  TOtherInstance holder;
  ASSERT_GT(holder.Pid(), 0);
  const QString note = Startup::WaitingForAnswerNote(holder.Pid());
  // There is no earlier note here, so the helper writes after its pause. The text is empty: the
  // existence of the file is the whole message.
  const auto [taken, waited] = WaitForTheLockWhileTheHolderNotes(QStringLiteral("vantoga_test_wait_lock"), note, {});
  EXPECT_FALSE(taken);
  EXPECT_LT(waited, 30000) << "waited for the whole time although the holder waits for an answer";
  EXPECT_EQ(Startup::WaitingForAnswer(), QList<qint64>{holder.Pid()});
  QFile::remove(note);
}
