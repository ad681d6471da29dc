#pragma once
// The subject-result grid: one row per subject with its IU/mL per tube, the differences to Nil
// and the interpretation, coloured by the interpretation; and the subject-result export.
#include "m.rawdata.types.h"
#include "svc.h"
#include "v.resultpanel.h"

#include <QColor>
#include <QString>

#include <optional>

class QWidget;
class TMaterialCalc;
class TRawdataContainer;
class TStdCalc;
class TsvcI18n;

class TvMtrlResult : public TvResultPanel {
  Q_OBJECT

public:
  // Row colours by the first letter of the interpretation.
  static constexpr unsigned IndeterminateColor = 0xD3D3D3;
  static constexpr unsigned NegativeColor = 0xF8F8FF;
  static constexpr unsigned PositiveColor = 0xFFB6C1;

  // AI18n may be null (then dates use the short date format).
  explicit TvMtrlResult(TRawdataContainer& ARawdata = GetRawdataContainer(), TMaterialCalc& AMaterialCalc = GetMaterialCalc(),
                        TStdCalc& AStdCalc = GetStdCalc(), TsvcI18n* AI18n = GetI18nService(), QWidget* AParent = nullptr);
  ~TvMtrlResult() override;

  // Runs the subject calculation with the standard calculation's log10 line (slope bX1,
  // intercept cX0) and refills label and grid. False when the calculation fails; an error of
  // the fill (no subject accepted: "Invalid parameter!!") passes to the caller. On any failure
  // the panel is cleared, so no result of an earlier plate stays. Without a fitted line no
  // subject is converted or interpreted: the grid lists the subject IDs with empty cells and the
  // label says why.
  bool Initailize();
  // The same with the line given.
  bool Initailize(double ASlope, double AIntercept);
  // Why the last Initailize failed: the subject and, where one OD failed, its well.
  QString FailureText() const;
  // Empties the label and every cell, header included; the counts stay.
  void Clear() override;

  // Subject rows: the row count - 1.
  int MtrlCnt() const;
  int ColCount() const;
  // The tube set of the last fill (cmNone before one).
  TCriteriaMaterial CriteriaMaterial() const { return FCriteriaMaterial; }
  QString LabelText() const;
  // The background of cell (c, r) by its row's interpretation; nothing for the fixed row and
  // column and for rows without an interpretation.
  std::optional<QColor> CellColor(int c, int r) const;
  static std::optional<QColor> ResultColor(const QString& AResult);

  // A value as the grid shows it: truncated toward zero to hundredths, two decimals with the
  // separator in force, "> 10" from 10 up; never "-0.00".
  static QString FormatIUmL(double x);
  // A well's OD text as IU/mL through the line, or "N/S" when it is not a number.
  QString ODToIUmL(const QString& AValue) const;

  // The subject-result export: one line per subject row of the grid.
  QString GetExportText() const override;
  void ExportToClilpboard() { ExportToClipboard(); }
  void ExportToCsvFile(const QString& AFileName) { ExportToFile(AFileName); }

protected:
  void RetranslateUi() override;
  void resizeEvent(QResizeEvent* AEvent) override;

private:
  void BuildUi();
  void FillGrid();
  // The rows of the subjects without their values: no line to convert them with.
  void FillIDsOnly();
  // Label, column count, header and row count for the tube set of the subject calculation.
  void PrepareGrid();
  void SetHeader(const QStringList& AHeaders);
  // Shows row 0's texts in the grid's fixed header.
  void SyncHeader();
  void ApplyRowColours();
  void FitColumns(int AFirst);
  void SetCell(int c, int r, const QString& AText);

  TMaterialCalc& FMaterialCalc;

  QWidget* Panel1 = nullptr;

  double FSlope = 1;
  double FIntercept = 0;
  TCriteriaMaterial FCriteriaMaterial = cmNone;
  // The last fill had no line: IDs only.
  bool FWithoutCurve = false;
};
