#pragma once
// The report of a test: the template (its pages, bands, objects and fixed texts, which are not
// translated), the adjustments made to objects by name before they print, and the values of the
// report variables. Everything it shows comes in through TReportSource, so the report can be
// built from the live views or from a test's own values.
#include "rpt.prepared.h"
#include "rpt.report.h"

#include "m.rawdata.h"

#include <QPainter>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

// The item index of the report window's report type box.
enum TReportType : int { rtGroup = 0, rtIndividual = 1, rtSingle = 2 };

// What the report reads: the test properties and subjects of the plate, the tube set of the last
// calculation, and the texts of the result panels' and the plate grid's cells.
struct TReportSource {
  TGeneralInfo Properties;
  QStringList SubjectIDs;
  int ColCount = 12;
  TCriteriaMaterial CriteriaMaterial = cmNone;
  QString ResultDesc;    // the run-validity text (rich text)
  QString Version;       // the program's file version
  QString MaterialDesc2; // interpretation text for two tubes (rich text)
  QString MaterialDesc3; // and for three tubes
  int MtrlCnt = 0;
  // Cells: subject-result grid (column, row from 1), standard-curve grid (column, row from 1),
  // plate grid as rich text (grid column with 0 = row letter, plate row from 0).
  std::function<QString(int, int)> MtrlCell;
  std::function<QString(int, int)> StdCell;
  std::function<QString(int, int)> GridCellHtml;
  // The wells of a subject in tube order (plate column and row from 0).
  std::function<std::vector<TMatPoint>(int)> SubjectWells;
  // The short date format the run date prints with; empty for the one in force.
  QString ShortDateFormat;
  QString Intercept;
  QString Slope;
  QString CorrelCoef;
  // Vector drawings into the given rectangle.
  std::function<void(QPainter&, const QRectF&)> PaintChart;
  std::function<void(QPainter&, const QRectF&)> PaintGrid;
};

// The report's own texts that the window's translator translates.
QString ReportMaterialDesc2();
QString ReportMaterialDesc3();

class TReportTemplate {
public:
  // The pristine template.
  static std::unique_ptr<TRptReport> Create();
  // Sizes of the two pictures of the summary, in report units.
  static constexpr QSizeF ChartSize{592, 432};
  static constexpr QSizeF GridSize{712, 408};
  // A copy of ASource that reads only its own values: every cell read now, both pictures recorded
  // and the date format fixed, so reports can be prepared from it on any thread. Call on the GUI
  // thread.
  static TReportSource Snapshot(const TReportSource& ASource);

  // ASubject: the subject a single-subject report shows; for the individual type the one subject
  // to render alone (a document per subject), or -1 for all of them.
  TReportTemplate(const TReportSource& ASource, TReportType AType, bool APictures, int ASubject = -1);

  // A fresh copy of APristine set up for the report type (bands, ranges, the page counter), with
  // the two hooks bound to this object. Keep this object alive while the copy prepares.
  std::unique_ptr<TRptReport> Configure(const TRptReport& APristine) const;
  // Configure and lay out.
  TRptPreparedReport Prepare(const TRptReport& APristine) const;

  // The per-object adjustments before an object prints, by name.
  void BeforePrint(TRptObject& AObject) const;
  // The value of a report variable; an unknown name gives the name itself.
  QString GetValue(const QString& AName) const;
  // The subject the results band shows now.
  int CurrentSubjectIndex() const;
  // Subjects the results band runs over.
  int SubjectRecords() const;

private:
  QString SubjectValue(const QString& AName) const;
  QString OdValue(int AColumn) const;
  int RecNo(const QString& ADataSet) const;

  const TReportSource& FSource;
  TReportType FType;
  bool FPictures;
  int FSubject;
  mutable TRptReport* FReport = nullptr;  // the copy being prepared
};
