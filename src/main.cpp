// The program: one running instance per user, the registries, services and windows created in a
// fixed order, the first-start dialogs, then the event loop.
#include "CodeSiteLogger.h"
#include "Exceptions.h"
#include "NamedLock.h"
#include "mvw.vApplication.h"
#include "mvw.vSeams.h"
#include "v.eula.h"
#include "v.i18n.dlg.h"
#include "v.i18n.h"
#include "v.main.h"
#include "v.programname.h"
#include "v.startup.h"
#include "v.startup.instance.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>

namespace {

int Run(TvApplication& AApp)
{
  Startup::InstallErrorLog();
  Startup::StartWidgetMap();
  // Ended in the reverse order when Run returns, after every window is gone.
  const Startup::TModules modules;

  // The newest start wins: former instances are asked to end, and they keep their unsaved work
  // before they let go of the lock. The lock goes with this scope, or with the process.
  TNamedLock lock(QString::fromLatin1(Startup::InstanceLockName));
  Startup::TakeInstanceLock(lock, Startup::OwnExeName());
  // What the older instances noted, and from the window on what they note later.
  Startup::TOlderInstances older;
  // From here a request to end is answered on the event loop, also inside the first dialogs.
  TEndRequest endRequest;
  endRequest.OnEndRequest = [] { QCoreApplication::exit(0); };

  if (!Startup::ApplyLightStyle(AApp))
    Seams().ErrorBox(nullptr, QCoreApplication::translate("TvStartup", "The visual style \"Light\" cannot be set."));

  Startup::TServices services;
  const QString homeMessage = Startup::HomeProblemsMessage(Startup::HomeProblems(services.Option));
  if (!homeMessage.isEmpty())
    Seams().ErrorBox(nullptr, homeMessage);
  // A request to end that came during a box above ends the start before the agreement.
  if (!services.Option.EulaAgreed() && !endRequest.Requested() && !TvEula::Open(nullptr))
    return 0;
  if (!services.Option.i18nAssigned() && !endRequest.Requested())
    TvI18nDlg::Open(nullptr);
  if (endRequest.Requested())
    return 0;

  TvMain window;
  TvI18n languagePage;  // a hidden top-level page, never shown
  TEndWithWork endWithWork(UnsavedWorkOf(window), [&services] { return services.Option.DataPath(); }, &window,
                           [] { QCoreApplication::exit(0); });  // ends every running event loop
  endRequest.OnEndRequest = [&endWithWork] { endWithWork.Request(); };
  // Once the older instances are gone, the lock is this one's, so the next start ends it.
  older.OnAllGone = [&lock] {
    if (!lock.IsLocked())
      lock.TryLock();
  };
  Startup::ReportWhenShown(window);
  window.show();
  QTimer::singleShot(0, &window, [&window, &older, &endRequest] {
    for (const QString& message : older.StartMessages())
      Seams().InfoBox(&window, message);
    // An instance that is being ended leaves what it hears to the start that ends it.
    older.Listen([&endRequest] { return !endRequest.Requested(); },
                 [&window](const QString& AMessage) { Seams().InfoBox(&window, AMessage); });
    window.StartPropertyTimer();
  });
  return TvApplication::exec();
}

}  // namespace

int main(int argc, char** argv)
{
  TvApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("vantoga"));
  SetMessageBoxTitle(ProgramDisplayName());
  try {
    return Run(app);
  } catch (...) {
    const QString message = CurrentExceptionMessage();
    CodeSite().SendError(message);
    std::fprintf(stderr, "vantoga: %s\n", message.toLocal8Bit().constData());
  }
  return 1;
}
