#pragma once
// The language page: a language box and a date-order box, each choice applied and stored at once.
// It is embedded in the start-up language dialog and in the options dialog.
#include "mvw.vForm.h"
#include "svc.h"

#include <functional>

class QComboBox;
class QLabel;
class TsvcI18n;


class TvI18n : public TvForm {
  Q_OBJECT

public:
  explicit TvI18n(TsvcI18n* AI18n = GetI18nService(), QWidget* AParent = nullptr);

  // Called instead of the key's usual effect when Enter is pressed in either box.
  std::function<void()> OnEnter;

  QComboBox* ComboLang() const { return FComboLang; }
  QComboBox* ComboDateFmt() const { return FComboDateFmt; }

  // Refills the date-order box with the three orders and today's date in each, selecting the
  // stored one.
  void UpdateDateFormats();

protected:
  void RetranslateUi() override;
  bool eventFilter(QObject* AObject, QEvent* AEvent) override;
  void showEvent(QShowEvent* AEvent) override;

private:
  void FillLanguages();
  void SelectCurrentCulture();
  void ComboLangSelect(int AIndex);
  void ComboDateFmtClick(int AIndex);

  TsvcI18n& FI18n;
  QLabel* FLabel1 = nullptr;
  QLabel* FLabel2 = nullptr;
  QComboBox* FComboLang = nullptr;
  QComboBox* FComboDateFmt = nullptr;
  QWidget* FActiveCtrl = nullptr;
};
