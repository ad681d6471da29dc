#pragma once
// The language page: a language box and a date-order box, each choice applied and stored at once.
// It is embedded in the start-up language dialog and in the options dialog; a store that fails
// is told through the choice store its dialog gives it.
#include "mvw.vForm.h"
#include "svc.h"
#include "v.choicestore.h"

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

  // Where the choices are stored; by default one of the page's own.
  void SetChoiceStore(TvChoiceStore* AChoices);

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
  TvChoiceStore FOwnChoices;
  TvChoiceStore* FChoices = &FOwnChoices;
  QLabel* FLabel1 = nullptr;
  QLabel* FLabel2 = nullptr;
  QComboBox* FComboLang = nullptr;
  QComboBox* FComboDateFmt = nullptr;
  QWidget* FActiveCtrl = nullptr;
};
