#pragma once
// The program's application object: the last net under every event handler. The command guard
// covers commands and slots; a paint, a timer, a key or a drop that throws outside it would
// otherwise end the program and take the unsaved test with it.
#include <QApplication>
#include <QSet>
#include <QString>

class TvApplication : public QApplication {
  Q_OBJECT

public:
  TvApplication(int& AArgc, char** AArgv);

  // Delivers the event; an exception from its handler is written to the log and shown in the
  // standard error box (Seams().ErrorBox), and the program goes on. One box at a time: what
  // throws while it is shown (a paint that always throws) is logged only, so boxes never stack;
  // and a message once shown is logged only from then on, so a box never comes back for good.
  bool notify(QObject* AReceiver, QEvent* AEvent) override;

  // Every message may be shown again (a test that starts afresh).
  void ForgetShownErrors() { FShown.clear(); }

  // The error box of an escaped exception is open.
  bool ShowingError() const { return FShowingError; }

private:
  bool FShowingError = false;
  QSet<QString> FShown;
};
