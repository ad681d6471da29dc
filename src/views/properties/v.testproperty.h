#pragma once
// The test properties (run date, run number, kit batch number, operator): the side panel that shows
// and saves them, and the dialog that asks for them at start and for a new test.
#include "mvw.vForm.h"
#include "svc.h"

#include <functional>

class QPushButton;
class QToolButton;
class TRawdataContainer;
class TTestPropertyInputs;
struct TGeneralInfo;

// The properties count as entered once the run date or one of the three texts was given; a paste
// marks the record as holding values without entering any of them.
bool PropertiesEntered(const TGeneralInfo& AInfo);

// The embedded panel.
class TvTestProperty : public TvForm {
  Q_OBJECT

public:
  explicit TvTestProperty(TRawdataContainer& AModel = GetRawdataContainer(), QWidget* AParent = nullptr);
  ~TvTestProperty() override;

  // Fills the panel from the model's properties; text typed but not saved is dropped.
  void Initialize();

  // Fired by the close button.
  std::function<void()> OnCloseClick;

  TTestPropertyInputs& Inputs() const { return *FInputs; }
  QPushButton* ButtonSave() const { return FButtonSave; }
  QToolButton* ButtonClose() const { return FButtonClose; }

protected:
  void RetranslateUi() override;

private:
  void ButtonSaveClick();
  void ButtonCloseClick();
  bool UpdateSaveButton();

  TRawdataContainer& FModel;
  TTestPropertyInputs* FInputs = nullptr;
  QWidget* FPanelTitle = nullptr;
  class QLabel* FTitle = nullptr;
  QPushButton* FButtonSave = nullptr;
  QToolButton* FButtonClose = nullptr;
};

// The modal dialog; it starts empty and writes the properties on OK.
class TvTestPropertyDlg : public TvDlg {
  Q_OBJECT

public:
  explicit TvTestPropertyDlg(TRawdataContainer& AModel = GetRawdataContainer(), QWidget* AParent = nullptr);
  ~TvTestPropertyDlg() override;

  // Runs the dialog modally; true on OK, after OK has assigned the properties.
  static bool Open(QWidget* AOwner = nullptr);
  static bool Open(TRawdataContainer& AModel, QWidget* AOwner = nullptr);

  TTestPropertyInputs& Inputs() const { return *FInputs; }
  QPushButton* ButtonCreate() const { return FButtonCreate; }
  QPushButton* ButtonCancel() const { return FButtonCancel; }

protected:
  void RetranslateUi() override;
  void showEvent(QShowEvent* AEvent) override;

private:
  void ButtonCreateClick();
  bool UpdateOkButton();

  TRawdataContainer& FModel;
  TTestPropertyInputs* FInputs = nullptr;
  class QLabel* FImage = nullptr;
  class QLabel* FLabel5 = nullptr;
  QPushButton* FButtonCreate = nullptr;
  QPushButton* FButtonCancel = nullptr;
  bool FFocusDone = false;
};
