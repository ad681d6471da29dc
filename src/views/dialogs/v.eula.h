#pragma once
// The end-user agreement. Until the user has agreed it asks for agreement ("I Agree" or
// "Cancel"); afterwards it only shows the text with OK.
#include "mvw.vForm.h"
#include "svc.h"

class QLabel;
class QPushButton;
class QTextBrowser;
class TsvcOption;

class TvEula : public TvForm {
  Q_OBJECT

public:
  explicit TvEula(TsvcOption* AOption = GetOptionService(), QWidget* AParent = nullptr);

  // Shows the agreement modally; true when it was agreed to, or acknowledged with OK once agreed.
  static bool Open(QWidget* AOwner = nullptr);
  // The same with a given options service.
  static bool OpenWith(QWidget* AOwner, TsvcOption* AOption);

  QPushButton* ButtonAgree() const { return FButtonAgree; }
  QPushButton* ButtonCancel() const { return FButtonCancel; }
  QPushButton* ButtonOk() const { return FButtonOk; }
  QTextBrowser* MemoEula() const { return FMemoEula; }

  // The agreement's five lines in the current language.
  static QString AgreementText();

protected:
  void RetranslateUi() override;

private:
  void ButtonAgreeClick();

  TsvcOption& FOption;
  QLabel* FLabel1 = nullptr;
  QTextBrowser* FMemoEula = nullptr;
  QPushButton* FButtonAgree = nullptr;
  QPushButton* FButtonCancel = nullptr;
  QPushButton* FButtonOk = nullptr;
};
