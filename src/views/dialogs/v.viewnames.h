#pragma once
// The subject-name editor: the plate as a grid in which every subject's name is edited at the well
// that carries it, and a prefix that names all subjects at once.
#include "mvw.vForm.h"
#include "svc.h"

#include "m.rawdata.h"

#include <QString>

#include <map>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class TRawdataContainer;

class TvViewNames : public TvForm {
  Q_OBJECT

public:
  explicit TvViewNames(TRawdataContainer& AModel = GetRawdataContainer(), QWidget* AParent = nullptr);
  ~TvViewNames() override;

  // Runs the dialog modally; true when OK wrote names into the model.
  static bool Open(QWidget* AOwner = nullptr);
  static bool Open(TRawdataContainer& AModel, QWidget* AOwner = nullptr);

  // The names being edited, by plate position (column, row).
  using TCellIDs = std::map<TMatPoint, QString>;
  const TCellIDs& CellIDs() const { return FCellIDs; }
  QString Prefix() const { return FPrefix; }
  bool Changed() const { return FChanged; }
  // Whether the last OK wrote names.
  bool Written() const { return FWritten; }

  QTableWidget* Grid() const { return FGrid; }
  QLineEdit* EditPrefix() const { return FEditPrefix; }
  QLabel* LabelDesc() const { return FLabelDesc; }
  QPushButton* ButtonOk() const { return FButtonOk; }
  QPushButton* ButtonCancel() const { return FButtonCancel; }

  // The grid cell of plate position (c, r) is (column c, row r); the headings are the grid's
  // own headers.

protected:
  void RetranslateUi() override;
  bool eventFilter(QObject* AObject, QEvent* AEvent) override;
  void showEvent(QShowEvent* AEvent) override;

private:
  friend class TViewNamesDelegate;
  void LoadIDs();
  void ApplyPrefix();
  void ButtonOkClick();
  void EditDone(int c, int r, const QString& AValue);
  QString DescriptionText() const;
  // The subject number (index + 1) of the subject that owns each named well.
  int SubjectNumber(int c, int r) const;

  TRawdataContainer& FModel;
  TCellIDs FCellIDs;
  QString FPrefix;
  bool FChanged = false;
  bool FWritten = false;
  bool FFocusDone = false;
  // The description shows the prefix once one was applied.
  bool FPrefixShown = false;
  // Where Open learns whether OK wrote names.
  bool* FWrittenOut = nullptr;
  QTableWidget* FGrid = nullptr;
  QLineEdit* FEditPrefix = nullptr;
  QLabel* FImage = nullptr;
  QLabel* FLabelDesc = nullptr;
  QLabel* FLabel1 = nullptr;
  QPushButton* FButtonOk = nullptr;
  QPushButton* FButtonCancel = nullptr;
};
