/*
 * Starts the program's modules and services in a fixed order and takes them down in reverse, sets
 * up the error log and the light style, and handles requests to end without dropping an unsaved
 * test. A signal only writes a byte into a socket; TEndRequest reads it in the event loop, outside
 * the signal handler, and calls its callback. TEndWithWork carries out a request: it saves the
 * work first, waits for an open message box, and then calls the end function. The sockets and
 * former signal actions are globals, so one TEndRequest can exist at a time.
 */
#include "v.startup.h"

#include "CodeSiteLogger.h"
#include "Exceptions.h"
#include "mCodeSite.h"
#include "mFontHelper.h"
#include "mRegOption.h"
#include "mUtils.Windows.h"
#include "mvw.Services.h"
#include "mvw.vSeams.h"
#include "ribbon.main.h"
#include "svc.h"
#include "v.main.h"
#include "v.startup.instance.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QSaveFile>
#include <QSocketNotifier>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>
#include <QWidget>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <exception>
#include <memory>

#include <sys/socket.h>
#include <unistd.h>

namespace Startup {

QString OwnExeName()
{
  const QString path = GetModulePath();
  return path.isEmpty() ? QStringLiteral("vantoga") : QFileInfo(path).fileName();
}

std::vector<TModuleStep> ModuleSteps()
{
  // TModules runs these from top to bottom and finalizes them from bottom to top, so a step may
  // rely on those above it in both directions. An empty function means there is nothing to do.
  return {
      {QStringLiteral("router and class registries"), [] { InitializeVwServices(); }, [] { FinalizeVwServices(); }},
      // Before the model objects: the curve fitters register their loggers.
      {QStringLiteral("logger registry"), [] { TCodeSiteLoggerFactory::CreateRegistry(); },
       [] { TCodeSiteLoggerFactory::DestroyRegistry(); }},
      {QStringLiteral("model objects"), [] { RegisterServices(); }, [] { GlobalContainer().Clear(); }},
      {QStringLiteral("fixed-width font"), [] { TFixedWidthFont::FindFixedWidthFont(); }, {}},
      {QStringLiteral("drag cursor"), [] { InitializeSvcImg(); }, [] { FinalizeSvcImg(); }},
      {QStringLiteral("ribbon command table"), [] { RibbonMainMarkup(); }, {}},
  };
}

TModules::TModules(std::vector<TModuleStep> ASteps, TObserver AObserver)
  : FSteps(std::move(ASteps)), FObserver(std::move(AObserver))
{
  // The destructor does not run for an object whose constructor throws, so the finished steps are
  // undone here. If the third step throws, FInitialized is 2 and the second and first are
  // finalized; the third is not.
  try {
    for (const TModuleStep& step : FSteps) {
      if (step.Initialize)
        step.Initialize();
      // Counted before the observer is called: if the observer throws, this step is finalized as
      // well.
      ++FInitialized;
      if (FObserver)
        FObserver(step.Name, true);
    }
  } catch (...) {
    FinalizeFrom(FInitialized);
    throw;
  }
}

TModules::~TModules() { FinalizeFrom(FInitialized); }

void TModules::FinalizeFrom(std::size_t ACount)
{
  // Counts down with an unsigned index: for 3 it visits 2, 1 and 0, and for 0 it does nothing.
  for (std::size_t i = ACount; i-- > 0;) {
    if (FObserver)
      FObserver(FSteps[i].Name, false);
    if (FSteps[i].Finalize)
      FSteps[i].Finalize();
  }
  FInitialized = 0;
}

TServices::TCreateErrorScope::TCreateErrorScope()
{
  SetCreateErrorHandler([](const Exception& AError) {
    // Logged before the box opens, so the message is on record while the box still waits.
    CodeSite().SendError(AError.Message());
    Seams().ErrorBox(nullptr, AError.Message());
  });
}

// Leaves no handler installed; one that was set before the scope does not come back.
TServices::TCreateErrorScope::~TCreateErrorScope() { SetCreateErrorHandler({}); }

TServices::TServices()
{
  SetI18nService(&I18n);
  SetOptionService(&Option);
}

// The services are members and are destroyed after this body, so the global pointers are taken
// back first, in reverse order.
TServices::~TServices()
{
  SetOptionService(nullptr);
  SetI18nService(nullptr);
}

QStringList HomeProblems(const TsvcOption& AOption)
{
  QStringList problems;
  const QString log = ErrorLogPath();
  QFile probe(log);
  // The folder has to be made first, since opening a file does not create its folder. Append mode
  // keeps the content of an existing log; where there is none, the probe leaves an empty file.
  if (!QDir().mkpath(StateFolder()) || !probe.open(QIODevice::Append | QIODevice::Text))
    problems << QCoreApplication::translate("TvStartup", "No log can be kept in %1.").arg(QDir::toNativeSeparators(StateFolder()));
  const QString folder = AOption.Path();
  const QFileInfo documents(folder);
  // The folder is made only if it is not there yet. Writability is asked of a new QFileInfo,
  // because the one above may have cached the state from before the folder was made.
  if (folder.isEmpty() || !(documents.isDir() || QDir().mkpath(folder)) || !QFileInfo(folder).isWritable())
    problems << QCoreApplication::translate("TvStartup", "The document folders cannot be made in %1.")
                    .arg(QDir::toNativeSeparators(folder));
  return problems;
}

QString HomeProblemsMessage(const QStringList& AProblems)
{
  if (AProblems.isEmpty())
    return QString();
  return QCoreApplication::translate("TvStartup",
                                     "The program cannot write into your home folder:\n\n%1\n\nIt goes on; tests and "
                                     "reports can be saved where you choose.")
      .arg(AProblems.join(u'\n'));
}

QPalette LightPalette()
{
  // Fusion's own palette is a light one and ignores the desktop's colour scheme.
  QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"));
  // Without the Fusion style, Qt derives a whole palette from this one light button colour.
  if (!fusion)
    return QPalette(QColor(0xEF, 0xEF, 0xEF));
  QPalette palette = fusion->standardPalette();
  // This style was created only to read its palette and was never handed to the application, so it
  // is deleted here.
  delete fusion;
  return palette;
}

// Returns false and changes nothing when the Fusion style is not available.
bool ApplyLightStyle(QApplication& AApp)
{
  QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"));
  if (!fusion)
    return false;
  const QPalette palette = fusion->standardPalette();
  AApp.setStyle(fusion);  // the application owns it from here
  AApp.setPalette(palette);
  return true;
}

// A relative XDG_STATE_HOME counts as unset. With /data/state the folder is /data/state/vantoga;
// with "state" or nothing it is .local/state/vantoga in the home folder.
QString StateFolder()
{
  QString base = qEnvironmentVariable("XDG_STATE_HOME");
  if (base.isEmpty() || QDir::isRelativePath(base))
    base = QDir::home().filePath(QStringLiteral(".local/state"));
  return QDir(base).filePath(QStringLiteral("vantoga"));
}

QString ErrorLogPath() { return QDir(StateFolder()).filePath(QStringLiteral("vantoga.log")); }

namespace {

// Lets only error entries through to the file; entries of other kinds are dropped.
class TErrorLogSink : public TFileLogSink {
public:
  using TFileLogSink::TFileLogSink;
  void Write(const TLogEntry& AEntry) override
  {
    if (AEntry.Kind == TLogKind::Error)
      TFileLogSink::Write(AEntry);
  }
};

}  // namespace

void InstallErrorLog()
{
  InstallLogSink(std::make_shared<TErrorLogSink>(ErrorLogPath()));
}

// One line per visible widget with a name, its fields separated by tabs: window title, name,
// class, position and size in screen coordinates, and the names of its ancestors.
QString WidgetMapText()
{
  QString text;
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (!top->isVisible())
      continue;
    QList<QWidget*> widgets{top};
    widgets += top->findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
      // findChildren also descends into dialogs owned by this window. Those are top-level widgets
      // with a turn of their own, so without the window check they would be listed twice.
      if (!widget->isVisible() || widget->window() != top)
        continue;
      // The entries of an open menu are actions, not widgets: listed by the actions' names.
      if (auto* menu = qobject_cast<QMenu*>(widget)) {
        for (QAction* action : menu->actions()) {
          const QRect area = menu->actionGeometry(action);
          if (action->objectName().isEmpty() || !action->isVisible() || area.isEmpty())
            continue;
          const QPoint origin = menu->mapToGlobal(area.topLeft());
          text += QStringLiteral("%1\t%2\tQAction\t%3 %4 %5 %6\tmenu\n")
                      .arg(top->windowTitle(), action->objectName())
                      .arg(origin.x())
                      .arg(origin.y())
                      .arg(area.width())
                      .arg(area.height());
        }
      }
      // A window without a name (a combo box's list, a menu) goes by its class.
      const QString name = widget->objectName().isEmpty() && widget == top
                               ? QString::fromLatin1(widget->metaObject()->className())
                               : widget->objectName();
      if (name.isEmpty())
        continue;
      QStringList ancestors;
      // Prepending puts the outermost name first. The walk does not stop at the window, so a
      // dialog's widgets also carry the names of the dialog's owner.
      for (QWidget* up = widget->parentWidget(); up; up = up->parentWidget())
        if (!up->objectName().isEmpty())
          ancestors.prepend(up->objectName());
      const QPoint origin = widget->mapToGlobal(QPoint(0, 0));
      text += QStringLiteral("%1\t%2\t%3\t%4 %5 %6 %7\t%8\n")
                  .arg(top->windowTitle(), name, QString::fromLatin1(widget->metaObject()->className()))
                  .arg(origin.x())
                  .arg(origin.y())
                  .arg(widget->width())
                  .arg(widget->height())
                  .arg(ancestors.join(u'/'));
    }
  }
  return text;
}

namespace {

class TFirstPaintReporter : public QObject {
public:
  using QObject::QObject;

protected:
  bool eventFilter(QObject* AObject, QEvent* AEvent) override
  {
    if (AEvent->type() == QEvent::Paint) {
      // Removed at the first paint, so the marker is printed once. The filter returns false, and
      // the paint event goes on to the window.
      AObject->removeEventFilter(this);
      // After this paint has reached the screen.
      QTimer::singleShot(0, this, [this] {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        std::printf("vantoga-shown %lld\n", static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
        // Standard output is buffered when it goes to a pipe; without the flush the line could
        // arrive much later.
        std::fflush(stdout);
        deleteLater();
      });
    }
    return false;
  }
};

}  // namespace

void ReportWhenShown(QWidget& AWindow)
{
  if (qEnvironmentVariableIsEmpty("VANTOGA_SHOWN_MARKER"))
    return;
  // The window is the reporter's parent, so a window that is never painted still takes the
  // reporter with it.
  AWindow.installEventFilter(new TFirstPaintReporter(&AWindow));
}

void StartWidgetMap()
{
  const QString path = qEnvironmentVariable("VANTOGA_WIDGET_MAP");
  if (path.isEmpty())
    return;
  auto* timer = new QTimer(QCoreApplication::instance());
  // Shared with the timer's function, which outlives this call, and used to skip the write when
  // the text has not changed.
  auto last = std::make_shared<QString>();
  QObject::connect(timer, &QTimer::timeout, timer, [path, last] {
    const QString text = WidgetMapText();
    if (text == *last)
      return;
    // QSaveFile replaces the file only on commit, so a reader does not meet a half-written map.
    // The text is remembered only after that, so a failed write is tried again at the next tick,
    // 100 ms later.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0 && file.commit())
      *last = text;
  });
  timer->start(100);
}

}  // namespace Startup

namespace {

// The socket pair between the signal handler and the event loop: [0] written by the handler.
int gEndRequestFds[2] = {-1, -1};
// Uses the same index as kEndSignals, so the destructor gives each signal its own former action
// back.
struct sigaction gFormerActions[3];
constexpr int kEndSignals[3] = {SIGTERM, SIGINT, SIGHUP};

extern "C" void OnEndSignal(int)
{
  // The write may change errno, and the interrupted code may be about to read it.
  const int savedErrno = errno;
  const char byte = 1;
  // Nothing else is safe here; a full socket already holds a pending request.
  [[maybe_unused]] const ssize_t written = ::write(gEndRequestFds[0], &byte, 1);
  errno = savedErrno;
}

}  // namespace

TEndRequest::TEndRequest(QObject* AParent) : QObject(AParent)
{
  if (gEndRequestFds[0] >= 0)
    throw Exception(QCoreApplication::translate("TvStartup", "Only one end-request handler may be installed."));
  // Non-blocking on both ends: the handler cannot hang on a full socket, and the read loop in
  // Receive ends once the socket is empty.
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, gEndRequestFds) != 0)
    throw Exception(QCoreApplication::translate("TvStartup", "Cannot create the end-request socket."));
  FNotifier = new QSocketNotifier(gEndRequestFds[1], QSocketNotifier::Read, this);
  connect(FNotifier, &QSocketNotifier::activated, this, [this] { Receive(); });

  // The handlers are installed last, when the sockets and the notifier are ready for a signal that
  // comes at once.
  struct sigaction action = {};
  action.sa_handler = OnEndSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int i = 0; i < 3; ++i)
    ::sigaction(kEndSignals[i], &action, &gFormerActions[i]);
}

TEndRequest::~TEndRequest()
{
  // The former actions go back first, so that OnEndSignal no longer runs when the sockets are
  // closed. The notifier is deleted before its descriptor is closed for the same reason.
  for (int i = 0; i < 3; ++i)
    ::sigaction(kEndSignals[i], &gFormerActions[i], nullptr);
  delete FNotifier;
  ::close(gEndRequestFds[0]);
  ::close(gEndRequestFds[1]);
  gEndRequestFds[0] = gEndRequestFds[1] = -1;
}

void TEndRequest::Receive()
{
  char buffer[64];
  // Reads until nothing is left, because a remaining byte would fire the notifier again. Several
  // signals in quick succession can thus end in one call of OnEndRequest.
  while (::read(gEndRequestFds[1], buffer, sizeof buffer) > 0) {
  }
  FRequested = true;
  if (OnEndRequest)
    OnEndRequest();
}

// Both functions hold a reference to the window, so it must outlive the returned object.
TUnsavedWork UnsavedWorkOf(TvMain& AWindow)
{
  // Asked only when the program is to end: what the user typed last is part of the test kept.
  return {[&AWindow] {
            AWindow.KeepTypedValue();
            return AWindow.HasUnsavedWork();
          },
          [&AWindow](const QString& AFolder) { return AWindow.SaveUnsavedWork(AFolder, false); }};
}

// True means that nothing stands in the way of ending: either there was nothing to save, and
// AKeptPath is empty, or the work was saved and AKeptPath names the file. On false, AError holds
// the reason.
bool SaveBeforeEnding(const TUnsavedWork& AWork, const QString& AFolder, QString& AError, QString* AKeptPath)
{
  AError.clear();
  if (AKeptPath)
    AKeptPath->clear();
  // The question about unsaved work lies inside the try as well, so an exception from it also
  // gives false and keeps the program running.
  try {
    if (!AWork.HasUnsavedWork || !AWork.HasUnsavedWork())
      return true;
    if (!QDir().mkpath(AFolder))
      throw Exception(QCoreApplication::translate("TvStartup", "Cannot create the folder %1.").arg(AFolder));
    const QString path = AWork.SaveUnsavedWork(AFolder);
    if (!path.isEmpty()) {
      Startup::NoteKeptFile(path);
      // Recorded in the error log on purpose: the one trace of where the work went.
      CodeSite().SendError(QStringLiteral("Ended on request; the unsaved test was kept in %1").arg(path));
    }
    if (AKeptPath)
      *AKeptPath = path;
    return true;
  } catch (...) {
    AError = CurrentExceptionMessage();
  }
  CodeSite().SendError(QStringLiteral("Ending on request: the unsaved test could not be saved: %1").arg(AError));
  return false;
}

// The folder comes as a function, which is asked at each attempt to save and not once here.
TEndWithWork::TEndWithWork(TUnsavedWork AWork, std::function<QString()> AFolder, QWidget* ABoxParent,
                           std::function<void()> AEnd)
  : FWork(std::move(AWork)), FFolder(std::move(AFolder)), FBoxParent(ABoxParent), FEnd(std::move(AEnd))
{
}

TEndWithWork::~TEndWithWork()
{
  Startup::ForgetWaitingForAnswer();
  Startup::ForgetWorkNotKept();
}

// A repeated request is harmless while one is waiting: the flag is already set, and TryToEnd
// returns again at the open box.
void TEndWithWork::Request()
{
  FPending = true;
  TryToEnd();
}

bool TEndWithWork::WaitForOpenBox()
{
  // Another message box: its answer comes first, then the request is carried out.
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  if (!box)
    return false;
  // Connected once per wait, however often TryToEnd comes by while the box is open.
  if (!FWaiting) {
    FWaiting = true;
    QPointer<TEndWithWork> self(this);
    auto resume = [self] {
      if (!self || !self->FWaiting)
        return;
      self->FWaiting = false;
      // After the box's own code has gone on with its answer.
      QTimer::singleShot(0, self, [self] {
        if (self)
          self->TryToEnd();
      });
    };
    // A box can be deleted without finishing, hence both signals. If both arrive, the first clears
    // FWaiting and the second does nothing.
    connect(box, &QDialog::finished, this, resume);
    connect(box, &QObject::destroyed, this, resume);
  }
  return true;
}

void TEndWithWork::TryToEnd()
{
  while (FPending) {
    // Its own error box: the request is carried out once it has closed.
    if (FInBox)
      return;
    // Kept at once, also while a box waits for its answer: a desktop that is logging out does not
    // wait for that answer.
    if (!FKept) {
      QString error;
      QString kept;
      if (!SaveBeforeEnding(FWork, FFolder ? FFolder() : QString(), error, &kept)) {
        // Cleared before the box opens, because the box runs an event loop in which Request can
        // set it again. That nested call returns at FInBox, and the loop here picks the new
        // request up after the box has closed.
        FPending = false;
        Startup::ForgetWaitingForAnswer();
        // The newer start that asked is waiting to hear of it.
        Startup::NoteWorkNotKept(error);
        FInBox = true;
        Seams().ErrorBox(FBoxParent, QCoreApplication::translate("TvStartup",
                                                                 "The program was asked to end, but the open test "
                                                                 "could not be saved, so the program keeps running."
                                                                 "\n\n%1")
                                         .arg(error));
        FInBox = false;
        // A request that came while the box was open is carried out now.
        continue;
      }
      Startup::ForgetWorkNotKept();
      // Stays false when there was nothing to save, so the work is looked at again after a box
      // closes: its answer may have changed the test. Once a file is kept, the later pass does not
      // save it a second time.
      FKept = !kept.isEmpty();
    }
    if (WaitForOpenBox()) {
      Startup::NoteWaitingForAnswer();
      return;
    }
    // Cleared before FEnd, so a call of TryToEnd from within it finds no request and does not end
    // twice.
    FPending = false;
    Startup::ForgetWaitingForAnswer();
    if (FEnd)
      FEnd();
    return;
  }
}
