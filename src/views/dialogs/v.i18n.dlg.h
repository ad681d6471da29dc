#pragma once
// The language dialog of the start-up: the program's name, the language page and OK.
#include "mvw.vForm.h"
#include "svc.h"

#include <QFrame>

class QLabel;
class QPushButton;
class TsvcI18n;
class TvI18n;

class TvI18nDlg : public TvForm {
  Q_OBJECT

public:
  explicit TvI18nDlg(TsvcI18n* AI18n = GetI18nService(), QWidget* AParent = nullptr);

  // Shows the dialog modally; the choices made in it are already in force when it closes.
  static void Open(QWidget* AOwner = nullptr);

  TvI18n* Page() const { return FPage; }
  QPushButton* ButtonOk() const { return FButtonOk; }
  QWidget* PanelContents() const { return FPanelContents; }
  QWidget* PanelLogo() const { return FPanelLogo; }

protected:
  void RetranslateUi() override;
  bool eventFilter(QObject* AObject, QEvent* AEvent) override;

private:
  void PanelContentsResize();

  QWidget* FPanelContents = nullptr;
  QFrame* FPanelLogo = nullptr;
  QLabel* FLabelModuleName = nullptr;
  QLabel* FLabelI18nDesc = nullptr;
  QFrame* FPanelI18n = nullptr;
  QFrame* FPanelButton = nullptr;
  QPushButton* FButtonOk = nullptr;
  TvI18n* FPage = nullptr;
};
