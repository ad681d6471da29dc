#include "mvw.vCommandGuard.h"

#include "CodeSiteLogger.h"
#include "Exceptions.h"
#include "mvw.vSeams.h"

bool GuardedRun(QWidget* AParent, const std::function<void()>& AStep)
{
  try {
    AStep();
    return true;
  } catch (...) {
    const QString message = CurrentExceptionMessage();
    // The log keeps what the user was shown, also after the box is gone.
    CodeSite().SendError(message);
    // The box itself must not let anything escape into the event loop either.
    try {
      Seams().ErrorBox(AParent, message);
    } catch (...) {
    }
    return false;
  }
}
