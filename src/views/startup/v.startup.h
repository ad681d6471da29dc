#pragma once
// What the program's start and end need besides the windows: one running instance per user, the
// visual style, the error log, and ending on request (a newer start, a log-out, kill) without
// losing unsaved work.
#include <QObject>
#include <QPalette>
#include <QString>
#include <QStringList>

#include <functional>

class QApplication;
class QSocketNotifier;
class QWidget;
class TNamedLock;

namespace Startup {

// The name of the single-instance lock.
inline constexpr const char* InstanceLockName = "vantoga_mutex";

// How long a start waits for ended instances to save their work and let go of the lock.
inline constexpr int InstanceLockWaitMs = 5000;

// Takes ALock; when another instance holds it, asks every other instance of this user running
// AExeName to end and waits up to AWaitMs for the lock. Start-up goes on either way: false only
// says that the lock is not held.
bool TakeInstanceLock(TNamedLock& ALock, const QString& AExeName, int AWaitMs = InstanceLockWaitMs);

// The program's executable file name without folder ("vantoga").
QString OwnExeName();

// The style "Light": Qt's Fusion style with a light palette, whatever the desktop's colours.
// False (and the default style stays) when the style is missing.
bool ApplyLightStyle(QApplication& AApp);
QPalette LightPalette();

// The user's folder for the log and the hand-over note ($XDG_STATE_HOME/vantoga).
QString StateFolder();

// Sends the errors of the logging kit to the log file in the state folder. Ordinary messages stay
// unrecorded: the curve fitter logs every step, which would slow every Calculate.
void InstallErrorLog();

// The hand-over note: where an instance that was asked to end kept its unsaved work, read and
// emptied by the next start.
QString KeptFilesNote();
void NoteKeptFile(const QString& APath);
QStringList TakeKeptFiles();
// The text that tells the user where the files are; empty for none.
QString KeptFilesMessage(const QStringList& AFiles);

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

// Saves unsaved work into AFolder (created when missing) and notes where; true when nothing is
// left to lose, so the program may end. On failure the reason goes to AError and the program has
// to keep running.
bool SaveBeforeEnding(const TUnsavedWork& AWork, const QString& AFolder, QString& AError);
