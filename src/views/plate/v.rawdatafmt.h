#pragma once
// The manual layout panel: what the plate grid places by hand (standards or subjects, two or three
// tubes), in which direction, and which level or tube the next click places.
#include "mvw.vForm.h"
#include "svc.h"

#include <QList>

#include <functional>

class QAbstractButton;
class QButtonGroup;
class QLabel;
class QPushButton;
class QRadioButton;
class QToolButton;
class TRawdataFormater;

class TvRawdataFmt : public TvForm {
  Q_OBJECT

public:
  explicit TvRawdataFmt(TRawdataFormater& AFormater = GetRawdataFormater(), QWidget* AParent = nullptr);
  ~TvRawdataFmt() override;

  // Fired by the close button, after the formatter was disabled.
  std::function<void()> OnCloseClick;
  // Fired by the clear button for the chosen item type.
  std::function<void()> OnClearSamples;
  std::function<void()> OnClearStds;

  // Hands the chosen item type, tube set and direction to the formatter and starts a new group.
  void UpdateItrPanels();
  // Steps the formatter once.
  void AssignMaterial(int ACnt);

  // The controls, by their form names.
  QRadioButton* RadioStd = nullptr;
  QRadioButton* RadioSample = nullptr;
  QRadioButton* RadioM2 = nullptr;
  QRadioButton* RadioM3 = nullptr;
  QRadioButton* RadioVertical = nullptr;
  QRadioButton* RadioHorizontal = nullptr;
  QRadioButton* RadioRandom = nullptr;
  QPushButton* ButtonClear = nullptr;
  QToolButton* ButtonClose = nullptr;
  QWidget* PanelMaterial = nullptr;
  QWidget* PanelOrientation = nullptr;
  QWidget* PanelItr = nullptr;
  QWidget* PanelM2 = nullptr;
  QWidget* PanelM3 = nullptr;
  QWidget* PanelStd = nullptr;
  QLabel* Label6 = nullptr;  // the orientation heading
  // The indicator panel now shown.
  QWidget* ItrPanel() const { return FItrPanel; }
  // The indicator buttons of a panel, in their order (S0..S3, N A M, N A).
  QList<QToolButton*> Indicators(QWidget* APanel) const;

protected:
  void RetranslateUi() override;

private:
  struct TFormaterListener;
  void BuildUi();
  void RadioClick();
  void RadioItrClick();
  void ButtonClearClick();
  void ButtonCloseClick();
  void FormaterChange(int AStep);
  QString ItemText() const;

  TRawdataFormater& FFormater;
  QWidget* FItrPanel = nullptr;
  QLabel* FTitle = nullptr;
  QLabel* FLabel1 = nullptr;
  QLabel* FLabel5 = nullptr;
  QList<QLabel*> FCurrentLabels;
  // The heading names the item type once one was chosen; before, it shows its designed text.
  bool FItemChosen = false;
};
