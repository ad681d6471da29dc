#pragma once
// The four inputs both property views share: run date, run number, kit batch number and operator,
// with their labels, the rule that enables the confirm button and the Enter key of the three edits.
#include "v.rundate.h"

#include <QObject>
#include <QTime>

#include <functional>

class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QWidget;
struct TGeneralInfo;

class TTestPropertyInputs : public QObject {
  Q_OBJECT

public:
  // Creates the controls as children of AParent; the caller places them.
  explicit TTestPropertyInputs(QWidget* AParent);

  QLabel* Label1 = nullptr;  // "Test Date:"
  QDateTimeEdit* DatePicker = nullptr;
  QLabel* LabelTestNum = nullptr;
  QLabel* LabelBatchNum = nullptr;
  QLabel* LabelOperator = nullptr;
  QLineEdit* EditTestNum = nullptr;
  QLineEdit* EditBatchNum = nullptr;
  QLineEdit* EditOperator = nullptr;

  // All three texts are non-empty (blanks count; the date plays no part).
  bool CanConfirm() const;
  // Empty edits and the current date and time.
  void Reset();
  // The model's properties: the date when one was entered, the texts when the record holds values.
  void Show(const TGeneralInfo& AInfo);
  // AFormer with the four inputs written over its run date and texts; everything else (curve type,
  // data size, separators) stays. Control characters become spaces, so no text breaks a line.
  TGeneralInfo Apply(const TGeneralInfo& AFormer) const;
  // The date picker's format follows the short date format in force.
  void UpdateDateFormat();
  void Retranslate();

  // Fired on every change of one of the three texts.
  std::function<void()> OnTextChange;
  // Fired by Enter in one of the three edits; the key never reaches the edit.
  std::function<void()> OnEnter;

protected:
  bool eventFilter(QObject* AObject, QEvent* AEvent) override;

private:
  void SetDateTime(const QDateTime& AValue);

  // The picker shows the day only; the time of day it was given is kept for the record.
  QTime FTimeOfDay;
};

