#pragma once
// What the two result panels share: the plate, the standard calculation and the localisation
// service they read, the result grid with its fixed row and column, whether a result is shown,
// and the export of their text to the clipboard and to a file.
#include "mvw.vForm.h"

#include <QString>

#include <functional>

class QLabel;
class QTableWidget;
class QTableWidgetItem;
class TRawdataContainer;
class TStdCalc;
class TsvcI18n;

class TvResultPanel : public TvForm {
  Q_OBJECT

public:
  ~TvResultPanel() override;

  // Blanks the results; what stays differs by panel.
  virtual void Clear() = 0;
  // A filled panel (a calculation filled it, no Clear since).
  bool HasResult() const { return FHasResult; }

  // Text of grid cell (c, r); empty outside the grid.
  QString GetCells(int c, int r) const;
  QString Cells(int c, int r) const { return GetCells(c, r); }

  // The panel's export: UTF-16 text, CR LF after every line.
  virtual QString GetExportText() const = 0;
  void ExportToClipboard();
  // Writes the export as UTF-16LE without byte-order mark, atomically; EFileError on failure.
  void ExportToFile(const QString& AFileName);

protected:
  // AI18n may be null (then dates use the short date format).
  TvResultPanel(TRawdataContainer& ARawdata, TStdCalc& AStdCalc, TsvcI18n* AI18n, QWidget* AParent);

  // The least widths of the grid's columns: the fixed column and the value columns.
  static constexpr int IdColumnWidth = 62;
  static constexpr int ValueColumnWidth = 71;
  static int DesignColumnWidth(int c) { return c == 0 ? IdColumnWidth : ValueColumnWidth; }

  // The result grid as both panels show it: read only, nothing selected or focused, rows of 22
  // pixels, the design column widths and no row header.
  QTableWidget* NewGrid(int ARows, int ACols);
  // A cell centred; the fixed row 0 and column 0 bold on the button colour.
  void PrepareCell(QTableWidgetItem* AItem, int c, int r) const;

  // Runs AFill; when it throws, the panel is cleared first, so no result of an earlier plate
  // stays beside the error.
  void ClearOnError(const std::function<void()>& AFill);

  // The export's first three lines (version, operator, kit batch number), each field followed
  // by AFieldEnd.
  QString ExportHead(const QString& AFieldEnd) const;
  // The exported run date and the "Valid Test" field.
  QString ExportRunDate() const;
  QString ExportValidTest() const;

  TRawdataContainer& FRawdata;
  TStdCalc& FStdCalc;
  TsvcI18n* FI18n;

  QLabel* LabelResult = nullptr;
  QTableWidget* Grid = nullptr;
  bool FHasResult = false;
};
