#include "mvw.vApplication.h"

#include "CodeSiteLogger.h"
#include "Exceptions.h"
#include "mvw.vSeams.h"

TvApplication::TvApplication(int& AArgc, char** AArgv) : QApplication(AArgc, AArgv) {}

bool TvApplication::notify(QObject* AReceiver, QEvent* AEvent)
{
  QString message;
  try {
    return QApplication::notify(AReceiver, AEvent);
  } catch (...) {
    message = CurrentExceptionMessage();
  }
  // Outside the handler: the box runs an event loop of its own, whose events may throw again.
  CodeSite().SendError(message);
  // A handler that fails every time (a paint) would bring its box back as soon as it closed and
  // keep the user from the program: each message is shown once in a run, then only logged.
  if (FShowingError || FShown.contains(message))
    return false;
  FShown.insert(message);
  FShowingError = true;
  try {
    // No parent: the receiver's window may be what goes away while the box is open.
    Seams().ErrorBox(nullptr, message);
  } catch (...) {
  }
  FShowingError = false;
  return false;
}
