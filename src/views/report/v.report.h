#pragma once
// The print preview: the report of the current test in three types, previewed with page
// thumbnails, printed with copies on a chosen printer, or saved as PDF files in the PDF folder.
#include "mvw.vForm.h"
#include "rpt.error.h"
#include "v.reporttemplate.h"

#include <QLabel>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QPushButton;
class QSpinBox;
class TMaterialCalc;
class TRawdataContainer;
class TStdCalc;
class TsvcI18n;
class TvMtrlResult;
class TvRawdata;
class TvReportPreview;
class TvStdResult;

// Where the window writes its PDF files and how it names them.
struct TvReportSettings {
  QString PdfFolder;
  QString DateFmt = QStringLiteral("YYYYMMDD");  // the user's date order: YYYYMMDD, MMDDYYYY or DDMMYYYY
};

// Individual PDFs that could not be written (the others were): each subject and why.
class EPdfFailures : public ERptError {
public:
  struct TFailure {
    QString SubjectID;
    QString Reason;
  };
  // AWritten: how many of the other subjects' PDFs were written.
  EPdfFailures(std::vector<TFailure> AFailures, int AWritten);
  const std::vector<TFailure>& Failures() const { return FFailures; }
  // A few lines naming the first subjects, for the box itself; the full list with the reasons.
  const QString& Summary() const { return FSummary; }
  const QString& Details() const { return FDetails; }

private:
  static QString MakeSummary(const std::vector<TFailure>& AFailures, int AWritten);
  static QString MakeDetails(const std::vector<TFailure>& AFailures);

  std::vector<TFailure> FFailures;
  QString FSummary;
  QString FDetails;
};

// A label that reports a click (the caption of a check box).
class TClickLabel : public QLabel {
  Q_OBJECT

public:
  using QLabel::QLabel;
  std::function<void()> OnClick;

protected:
  void mousePressEvent(QMouseEvent* AEvent) override;
};

class TvReport : public TvDlg {
  Q_OBJECT

public:
  // Shows the report of the last calculation that the three views hold, modally.
  static void Open(TvRawdata& AGrid, TvStdResult& AStd, TvMtrlResult& AMtrl, QWidget* AOwner = nullptr);
  // What the report reads, from the views and the model.
  static TReportSource MakeSource(TvRawdata& AGrid, TvStdResult& AStd, TvMtrlResult& AMtrl,
                                  TRawdataContainer& APlate, TMaterialCalc& AMaterialCalc, TStdCalc& AStdCalc,
                                  const TsvcI18n* AI18n);

  explicit TvReport(TReportSource ASource, TvReportSettings ASettings, QWidget* AParent = nullptr);
  ~TvReport() override;

  // Prepares the report again from the pristine template for the current settings and shows it.
  void Initialize();

  // The handlers of the controls.
  void ButtonPrintClick();
  void ButtonPDFClick();
  void ComboPrinterClick();
  void LabelPrinterPropertyClick();
  void CheckImgPrintClick();
  void ComboReportTypeClick();
  void ComboSubIDChange();

  // Writes the PDF file(s) of the current settings and answers their paths; raises on failure.
  // Individual PDFs are written for every subject that can be; EPdfFailures names the others.
  QStringList SavePdf();
  // The date part of the PDF names, for the moment AMoment.
  static QString PdfDateText(const QString& ADateFmt, const QDateTime& AMoment);

  TReportType ReportType() const;
  int CurrentSubjectIndex() const;
  // The report shown now; nullptr when nothing is shown.
  const TRptPreparedReport* Prepared() const { return FPrepared.get(); }
  // The printer the report prints on: empty for the system's default printer.
  const QString& PrinterName() const { return FPrinterName; }
  // Whether the report type has anything to show.
  bool HasContent() const;

  // The window's controls; each widget's object name is its member name (tests and the window map
  // find them by it).
  QLabel* Label1 = nullptr;
  QPushButton* ButtonPrint = nullptr;
  QLabel* Label2 = nullptr;
  QSpinBox* EditCopies = nullptr;
  QPushButton* ButtonPDF = nullptr;
  QLabel* Label3 = nullptr;
  QComboBox* ComboPrinter = nullptr;
  QLabel* LabelPrinterProperty = nullptr;
  QLabel* Label4 = nullptr;
  QCheckBox* CheckImgPrint = nullptr;
  QComboBox* ComboReportType = nullptr;
  QLabel* LabelSubject = nullptr;
  QComboBox* ComboSubID = nullptr;
  QPushButton* Button5 = nullptr;
  TvReportPreview* frxPreview = nullptr;

  // Report objects of the last preparation.
  TRptBand* FResultData = nullptr;
  TRptBand* FChildSubReport = nullptr;
  TRptBand* FHeaderResultData = nullptr;
  TRptBand* FReportSummary = nullptr;
  TRptObject* FSysMemoPage = nullptr;

protected:
  void RetranslateUi() override;

private:
  void BuildUi();
  void FillPrinters();
  void FillSubjectIDs();
  QString NothingToShowText() const;
  // Initialize on a change of a control, in the guard.
  void Reinitialize();
  // Creates the file (empty) under a free name in the PDF folder and answers that name; a name too
  // long for the file system is shortened first.
  QString ReservePdfFile(const QString& AFileName) const;

  TReportSource FSource;
  TvReportSettings FSettings;
  std::unique_ptr<TRptReport> FReportBuf;  // the pristine template
  std::unique_ptr<TRptReport> FReport;     // the copy last prepared
  std::unique_ptr<TReportTemplate> FTemplate;
  std::shared_ptr<const TRptPreparedReport> FPrepared;
  QString FPrinterName;
  TClickLabel* FCheckImgPrintCaption = nullptr;
};
