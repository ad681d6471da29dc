#pragma once
// The options dialog: the language page with OK and Cancel. The page applies every choice at
// once; Cancel brings back the language and date order the dialog opened with. A settings file
// that cannot be written is told once per visit of the dialog.
#include "Localizer.h"
#include "mvw.vForm.h"
#include "svc.h"
#include "v.choicestore.h"

class QFrame;
class QPushButton;
class TsvcI18n;
class TvI18n;

class TvOption : public TvDlg {
  Q_OBJECT

public:
  explicit TvOption(TsvcI18n* AI18n = GetI18nService(), QWidget* AParent = nullptr);

  static void Open(QWidget* AOwner = nullptr);

  TvI18n* Page() const { return FPage; }
  QPushButton* ButtonOk() const { return FButtonOk; }
  QPushButton* ButtonCancel() const { return FButtonCancel; }

protected:
  void RetranslateUi() override;

private:
  void ButtonCancelClick();

  TsvcI18n& FI18n;
  TCultureInfo FCulture;
  int FDateFmtIdx = 0;
  TvChoiceStore FChoices;
  QFrame* FPanel1 = nullptr;
  QFrame* FPanelI18n = nullptr;
  QPushButton* FButtonOk = nullptr;
  QPushButton* FButtonCancel = nullptr;
  TvI18n* FPage = nullptr;
};
