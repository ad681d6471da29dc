// The program: one running instance per user, the registries, services and windows created in a
// fixed order, the first-start dialogs, then the event loop.
#include "CodeSiteLogger.h"
#include "Exceptions.h"
#include "NamedLock.h"
#include "mCodeSite.h"
#include "mFontHelper.h"
#include "mGenericClassList.h"
#include "mMsgRouter.h"
#include "mvw.vSeams.h"
#include "ribbon.main.h"
#include "svc.h"
#include "svc.i18n.h"
#include "svc.option.h"
#include "v.eula.h"
#include "v.i18n.dlg.h"
#include "v.i18n.h"
#include "v.main.h"
#include "v.programname.h"
#include "v.startup.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {

// The foundation's router and class registries: present for the whole run and idle.
struct TIdleRegistries {
  std::unique_ptr<TMsgRouter<QString>> Router = std::make_unique<TMsgRouter<QString>>();
  std::unique_ptr<TGenericClassList> Classes = std::make_unique<TGenericClassList>();
  std::unique_ptr<TGenericClassList> Services = std::make_unique<TGenericClassList>();
  ~TIdleRegistries()
  {
    Router.reset();
    Classes.reset();
    Services.reset();
  }
};

// The settings services are reachable through the accessors exactly while they exist.
struct TSettingsServices {
  TsvcI18n I18n;
  TsvcOption Option;
  TSettingsServices()
  {
    SetI18nService(&I18n);
    SetOptionService(&Option);
  }
  ~TSettingsServices()
  {
    SetOptionService(nullptr);
    SetI18nService(nullptr);
  }
};

// Ending on request with the main window open: the unsaved test is kept first; when it cannot be
// saved the program stays and says why.
void EndWithWindow(TvMain& AWindow, const TsvcOption& AOption)
{
  static bool busy = false;
  if (busy)
    return;
  busy = true;
  const TUnsavedWork work{[&AWindow] { return AWindow.HasUnsavedWork(); },
                          [&AWindow](const QString& AFolder) { return AWindow.SaveUnsavedWork(AFolder); }};
  QString error;
  if (SaveBeforeEnding(work, AOption.DataPath(), error))
    QCoreApplication::exit(0);  // ends every running event loop, open dialogs' included
  else
    Seams().ErrorBox(&AWindow, QCoreApplication::translate("TvStartup",
                                                           "The program was asked to end, but the open test could not "
                                                           "be saved, so the program keeps running.\n\n%1")
                                   .arg(error));
  busy = false;
}

int Run(QApplication& AApp)
{
  Startup::InstallErrorLog();
  Startup::StartWidgetMap();
  const TIdleRegistries registries;
  // The loggers' registry before the model objects: the curve fitters register their loggers.
  TCodeSiteLoggerFactory::CreateRegistry();
  RegisterServices();
  TFixedWidthFont::FindFixedWidthFont();
  RibbonMainMarkup();

  // The newest start wins: former instances are asked to end, and they keep their unsaved work
  // before they let go of the lock. The lock goes with this scope, or with the process.
  TNamedLock lock(QString::fromLatin1(Startup::InstanceLockName));
  Startup::TakeInstanceLock(lock, Startup::OwnExeName());
  const QStringList keptFiles = Startup::TakeKeptFiles();
  // From here a request to end is answered on the event loop, also inside the first dialogs.
  TEndRequest endRequest;
  endRequest.OnEndRequest = [] { QCoreApplication::exit(0); };

  if (!Startup::ApplyLightStyle(AApp))
    Seams().ErrorBox(nullptr, QCoreApplication::translate("TvStartup", "The visual style \"Light\" cannot be set."));

  TSettingsServices services;
  if (!services.Option.EulaAgreed() && !TvEula::Open(nullptr))
    return 0;
  if (!services.Option.i18nAssigned() && !endRequest.Requested())
    TvI18nDlg::Open(nullptr);
  if (endRequest.Requested())
    return 0;

  TvMain window;
  TvI18n languagePage;  // a hidden top-level page, never shown
  endRequest.OnEndRequest = [&window, &services] { EndWithWindow(window, services.Option); };
  Startup::ReportWhenShown(window);
  window.show();
  QTimer::singleShot(0, &window, [&window, keptFiles] {
    const QString message = Startup::KeptFilesMessage(keptFiles);
    if (!message.isEmpty())
      Seams().InfoBox(&window, message);
    window.StartPropertyTimer();
  });
  return QApplication::exec();
}

}  // namespace

int main(int argc, char** argv)
{
  QApplication app(argc, argv);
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
