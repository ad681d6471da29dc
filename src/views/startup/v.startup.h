#pragma once
// What the program's start and end need besides the windows: one running instance per user, the
// visual style, the error log, and ending on request (a newer start, a log-out, kill) without
// losing unsaved work.
#include <QObject>
#include <QPalette>
#include <QString>
#include <QStringList>

#include "svc.i18n.h"
#include "svc.img.h"
#include "svc.option.h"

#include <functional>
#include <vector>

class QApplication;
class QSocketNotifier;
class QWidget;
class TvMain;

namespace Startup {

// The name of the single-instance lock.
inline constexpr const char* InstanceLockName = "vantoga_mutex";

// One step of what the program sets up before its windows: what it creates, and what its end
// destroys (nothing when empty).
struct TModuleStep {
  QString Name;
  std::function<void()> Initialize;
  std::function<void()> Finalize;
};
// The program's steps, in the order each relies on the ones before: the router and class
// registries, the logger registry, the model objects, the fixed-width font, the drag cursor, the
// ribbon command table.
std::vector<TModuleStep> ModuleSteps();

// Runs the steps' initialisations in order, and their finalisations in the reverse order when it
// is destroyed. A step that fails ends the ones before it, in reverse, and the error passes on.
// AObserver, when set, hears of each step after it was initialised (true) and before it is
// finalised (false).
class TModules {
public:
  using TObserver = std::function<void(const QString& AStep, bool AInitialized)>;
  explicit TModules(std::vector<TModuleStep> ASteps = ModuleSteps(), TObserver AObserver = {});
  ~TModules();
  TModules(const TModules&) = delete;
  TModules& operator=(const TModules&) = delete;

private:
  void FinalizeFrom(std::size_t ACount);

  std::vector<TModuleStep> FSteps;
  TObserver FObserver;
  std::size_t FInitialized = 0;
};

// The services of the main block, created in this order before any window: localisation, options,
// images. The settings services are reachable through the accessors exactly while they exist. An
// error while they read their settings is written to the log and shown in the standard error box,
// and the start goes on.
class TServices {
public:
  TServices();
  ~TServices();
  TServices(const TServices&) = delete;
  TServices& operator=(const TServices&) = delete;

private:
  // First, so that it is in force while the services are created.
  struct TCreateErrorScope {
    TCreateErrorScope();
    ~TCreateErrorScope();
  } FCreateErrors;

public:
  TsvcI18n I18n;
  TsvcOption Option;
  TsvcImg Img;
};

// What the program cannot write in the user's home: no log in the state folder, no document
// folders. One line each; empty when both are fine.
QStringList HomeProblems(const TsvcOption& AOption);
// The text of the one box that tells the user; empty for no problems.
QString HomeProblemsMessage(const QStringList& AProblems);

// The program's executable file name without folder ("vantoga").
QString OwnExeName();

// The style "Light": Qt's Fusion style with a light palette, whatever the desktop's colours.
// False (and the default style stays) when the style is missing.
bool ApplyLightStyle(QApplication& AApp);
QPalette LightPalette();

// The user's folder for the log and the hand-over note ($XDG_STATE_HOME/vantoga).
QString StateFolder();
// The error log in it, which the program writes and the start checks it can write.
QString ErrorLogPath();

// Sends the errors of the logging kit to the log file in the state folder. Ordinary messages stay
// unrecorded: the curve fitter logs every step, which would slow every Calculate.
void InstallErrorLog();

// For driving the program from outside (the end-to-end test): while the environment names a
// file in VANTOGA_WIDGET_MAP, the screen rectangle of every visible widget that has an object name
// (a window without one by its class name; the named entries of open menus too) is written there and kept up to date, one line each: window title, object name, class, "x y w h"
// and the object names of its named ancestors joined by "/", separated by tabs. Nothing happens without the variable.
void StartWidgetMap();
// For the start-up benchmark: while VANTOGA_SHOWN_MARKER is set, prints "vantoga-shown" and the
// wall-clock time in nanoseconds since the epoch to standard output once AWindow has painted first.
void ReportWhenShown(QWidget& AWindow);
// The lines that StartWidgetMap writes, of the widgets visible now.
QString WidgetMapText();

}  // namespace Startup

// Turns SIGTERM, SIGINT and SIGHUP into a call on the event loop. A signal handler may do next to
// nothing, so it only writes a byte into a socket that the event loop watches. One instance at a
// time; the former dispositions are restored when it is destroyed.
class TEndRequest : public QObject {
  Q_OBJECT

public:
  explicit TEndRequest(QObject* AParent = nullptr);
  ~TEndRequest() override;
  TEndRequest(const TEndRequest&) = delete;
  TEndRequest& operator=(const TEndRequest&) = delete;

  // Runs on the event loop once per request.
  std::function<void()> OnEndRequest;
  // A request arrived (also one that came before anything could act on it).
  bool Requested() const { return FRequested; }

private:
  void Receive();

  QSocketNotifier* FNotifier = nullptr;
  bool FRequested = false;
};

// What ending on request does with the open test.
struct TUnsavedWork {
  std::function<bool()> HasUnsavedWork;
  // Saves into the folder under a free name and returns the path (empty: nothing to save); raises
  // on failure.
  std::function<QString(const QString& AFolder)> SaveUnsavedWork;
};

// The main window's test: kept as a copy, so the window's test stays unsaved (it is kept while a
// box may still be open, and the program ends without saving again).
TUnsavedWork UnsavedWorkOf(TvMain& AWindow);

// Saves unsaved work into AFolder (created when missing) and notes where; true when nothing is
// left to lose, so the program may end. The file goes to AKeptPath when given (empty: nothing was
// unsaved). On failure the reason goes to AError and the program has to keep running.
bool SaveBeforeEnding(const TUnsavedWork& AWork, const QString& AFolder, QString& AError, QString* AKeptPath = nullptr);

// Ending on request while the main window is open. The unsaved test is kept first and then AEnd
// runs; when the test cannot be saved the program stays, notes that for the newer start and says
// why in the error box. A request that comes while a message box is open (any box but that error
// box) keeps the test at once, notes that the program waits for an answer, and ends once the box
// has closed, without saving again. A request during that error box is carried out when it closes.
class TEndWithWork : public QObject {
  Q_OBJECT

public:
  TEndWithWork(TUnsavedWork AWork, std::function<QString()> AFolder, QWidget* ABoxParent, std::function<void()> AEnd);
  ~TEndWithWork() override;

  // The request to end (TEndRequest::OnEndRequest).
  void Request();
  // A request waits for a message box to close.
  bool Pending() const { return FPending; }

private:
  void TryToEnd();
  bool WaitForOpenBox();

  TUnsavedWork FWork;
  std::function<QString()> FFolder;
  QWidget* FBoxParent;
  std::function<void()> FEnd;
  bool FInBox = false;
  bool FPending = false;
  bool FWaiting = false;
  // The test was kept: it is not kept a second time.
  bool FKept = false;
};
