#include "v.report.h"

#include "v.fonts.h"

#include "v.report.preview.h"
#include "v.textsafety.h"

#include "mComboHelper.h"
#include "mFileNames.h"
#include "mPrinter.h"
#include "SaveFile.h"
#include "mvw.vCommandGuard.h"
#include "mvw.vSeams.h"
#include "CodeSiteLogger.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCheckBox>
#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace {

// The longest PDF name before ".pdf", in bytes, so that a long subject ID still gives a file.
constexpr qsizetype MaxPdfNameBytes = 200 + 4;
// Threads that write individual PDFs side by side, the GUI thread included. Each holds its own
// font engines and mapped font files (about 2 MB at the peak): four write the 44 PDFs of a full
// plate in about 0.4 s (three need close to half a second), where eight would cost 8 MB more.
constexpr int MaxPdfThreads = 4;

QLabel* Heading(QWidget* AParent, const char* AName)
{
  auto* label = new QLabel(AParent);
  label->setObjectName(QString::fromLatin1(AName));
  QFont font = label->font();
  font.setBold(true);
  label->setFont(font);
  return label;
}

// The two button pictures, drawn so that they need no image files: ADraw paints on a clear
// 64 x 64 picture with a dark outline pen and a white brush.
template <class F>
QIcon DrawnIcon(F&& ADraw)
{
  QPixmap pixmap(64, 64);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(0x40, 0x40, 0x40), 2));
  p.setBrush(Qt::white);
  ADraw(p);
  p.end();
  return QIcon(pixmap);
}

QIcon PrinterIcon()
{
  return DrawnIcon([](QPainter& p) {
    p.drawRect(18, 6, 28, 20);
    p.setBrush(QColor(0x70, 0x78, 0x80));
    p.drawRoundedRect(6, 24, 52, 24, 4, 4);
    p.setBrush(Qt::white);
    p.drawRect(16, 40, 32, 18);
    p.setPen(QPen(QColor(0x90, 0x90, 0x90), 2));
    p.drawLine(21, 47, 43, 47);
    p.drawLine(21, 52, 38, 52);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x3C, 0xC8, 0x3C));
    p.drawEllipse(48, 29, 5, 5);
  });
}

QIcon PdfIcon()
{
  return DrawnIcon([](QPainter& p) {
    const QPointF page[] = {{12, 4}, {40, 4}, {52, 16}, {52, 60}, {12, 60}};
    p.drawPolygon(page, 5);
    p.drawLine(QPointF(40, 4), QPointF(40, 16));
    p.drawLine(QPointF(40, 16), QPointF(52, 16));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xD0, 0x20, 0x20));
    p.drawRect(6, 30, 40, 18);
    p.setFont(PixelFont(13, true));
    p.setPen(Qt::white);
    p.drawText(QRect(6, 30, 40, 18), Qt::AlignCenter, QStringLiteral("PDF"));
  });
}

}  // namespace

void TClickLabel::mousePressEvent(QMouseEvent* AEvent)
{
  if (AEvent->button() == Qt::LeftButton && OnClick)
    OnClick();
  QLabel::mousePressEvent(AEvent);
}

TvReport::TvReport(TReportSource ASource, TvReportSettings ASettings, QWidget* AParent)
    : TvDlg(AParent), FSource(std::move(ASource)), FSettings(std::move(ASettings))
{
  setObjectName(QStringLiteral("vReport"));
  resize(1000, 720);
  BuildUi();
  RetranslateUi();
  FReportBuf = TReportTemplate::Create();
  FillPrinters();
  FillSubjectIDs();
  GuardedRun(this, [this] { Initialize(); });
}

TvReport::~TvReport() = default;

void TvReport::BuildUi()
{
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  auto* panel1 = new QWidget(this);
  panel1->setObjectName(QStringLiteral("Panel1"));
  panel1->setFixedWidth(249);
  auto* left = new QVBoxLayout(panel1);
  left->setContentsMargins(12, 12, 12, 12);
  left->setSpacing(6);

  auto* panel2 = new QWidget(panel1);
  panel2->setObjectName(QStringLiteral("Panel2"));
  auto* top = new QVBoxLayout(panel2);
  top->setContentsMargins(0, 0, 0, 0);
  top->setSpacing(6);
  Label1 = Heading(panel2, "Label1");
  top->addWidget(Label1);
  ButtonPrint = new QPushButton(panel2);
  ButtonPrint->setObjectName(QStringLiteral("ButtonPrint"));
  ButtonPrint->setIcon(QIcon::fromTheme(QStringLiteral("document-print"), PrinterIcon()));
  ButtonPrint->setIconSize(QSize(32, 32));
  ButtonPrint->setAutoDefault(false);
  top->addWidget(ButtonPrint);
  auto* copies = new QHBoxLayout;
  Label2 = new QLabel(panel2);
  Label2->setObjectName(QStringLiteral("Label2"));
  EditCopies = new QSpinBox(panel2);
  EditCopies->setObjectName(QStringLiteral("EditCopies"));
  EditCopies->setRange(1, 99);
  EditCopies->setValue(1);
  Label2->setBuddy(EditCopies);
  copies->addWidget(Label2);
  copies->addWidget(EditCopies, 1);
  top->addLayout(copies);
  ButtonPDF = new QPushButton(panel2);
  ButtonPDF->setObjectName(QStringLiteral("ButtonPDF"));
  ButtonPDF->setIcon(QIcon::fromTheme(QStringLiteral("application-pdf"), PdfIcon()));
  ButtonPDF->setIconSize(QSize(32, 32));
  ButtonPDF->setAutoDefault(false);
  top->addWidget(ButtonPDF);
  top->addSpacing(10);
  Label3 = Heading(panel2, "Label3");
  top->addWidget(Label3);
  ComboPrinter = new QComboBox(panel2);
  ComboPrinter->setObjectName(QStringLiteral("ComboPrinter"));
  top->addWidget(ComboPrinter);
  LabelPrinterProperty = new QLabel(panel2);
  LabelPrinterProperty->setObjectName(QStringLiteral("LabelPrinterProperty"));
  LabelPrinterProperty->setTextFormat(Qt::RichText);
  LabelPrinterProperty->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
  LabelPrinterProperty->setCursor(Qt::PointingHandCursor);
  top->addWidget(LabelPrinterProperty);
  top->addSpacing(10);
  Label4 = Heading(panel2, "Label4");
  top->addWidget(Label4);
  // The caption is longer than the panel is wide: a wrapping label beside the box carries it.
  auto* check = new QHBoxLayout;
  CheckImgPrint = new QCheckBox(panel2);
  CheckImgPrint->setObjectName(QStringLiteral("CheckImgPrint"));
  FCheckImgPrintCaption = new TClickLabel(panel2);
  FCheckImgPrintCaption->setObjectName(QStringLiteral("CheckImgPrintCaption"));
  FCheckImgPrintCaption->setWordWrap(true);
  // The caption carries the check box's access letter.
  FCheckImgPrintCaption->setBuddy(CheckImgPrint);
  FCheckImgPrintCaption->OnClick = [this] {
    if (CheckImgPrint->isEnabled())
      CheckImgPrint->click();
  };
  check->addWidget(CheckImgPrint, 0, Qt::AlignTop);
  check->addWidget(FCheckImgPrintCaption, 1);
  top->addLayout(check);
  ComboReportType = new QComboBox(panel2);
  ComboReportType->setObjectName(QStringLiteral("ComboReportType"));
  ComboReportType->addItems({QString(), QString(), QString()});
  ComboReportType->setCurrentIndex(rtGroup);
  top->addWidget(ComboReportType);
  LabelSubject = new QLabel(panel2);
  LabelSubject->setObjectName(QStringLiteral("LabelSubject"));
  top->addWidget(LabelSubject);
  ComboSubID = new QComboBox(panel2);
  ComboSubID->setObjectName(QStringLiteral("ComboSubID"));
  ComboSubID->setEnabled(false);
  LabelSubject->setBuddy(ComboSubID);
  top->addWidget(ComboSubID);
  left->addWidget(panel2);

  auto* scrollBox1 = new QWidget(panel1);
  scrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
  left->addWidget(scrollBox1, 1);

  auto* panel3 = new QWidget(panel1);
  panel3->setObjectName(QStringLiteral("Panel3"));
  auto* bottom = new QHBoxLayout(panel3);
  bottom->setContentsMargins(0, 0, 0, 0);
  Button5 = new QPushButton(panel3);
  Button5->setObjectName(QStringLiteral("Button5"));
  Button5->setAutoDefault(false);
  bottom->addStretch(1);
  bottom->addWidget(Button5);
  left->addWidget(panel3);
  layout->addWidget(panel1);

  frxPreview = new TvReportPreview(this);
  frxPreview->setObjectName(QStringLiteral("frxPreview"));
  layout->addWidget(frxPreview, 1);

  connect(ButtonPrint, &QPushButton::clicked, this, [this] { ButtonPrintClick(); });
  connect(ButtonPDF, &QPushButton::clicked, this, [this] { ButtonPDFClick(); });
  connect(ComboPrinter, &QComboBox::activated, this, [this] { ComboPrinterClick(); });
  connect(LabelPrinterProperty, &QLabel::linkActivated, this, [this] { LabelPrinterPropertyClick(); });
  connect(CheckImgPrint, &QCheckBox::clicked, this, [this] { CheckImgPrintClick(); });
  connect(ComboReportType, &QComboBox::activated, this, [this] { ComboReportTypeClick(); });
  connect(ComboSubID, &QComboBox::currentIndexChanged, this, [this] { ComboSubIDChange(); });
  // Close ends the dialog as confirmed, as its modal result says.
  connect(Button5, &QPushButton::clicked, this, [this] { Accept(); });
}

void TvReport::RetranslateUi()
{
  setWindowTitle(tr("Print Preview"));
  Label1->setText(tr("Print"));
  ButtonPrint->setText(tr("&Print"));
  Label2->setText(tr("C&opies:"));
  ButtonPDF->setText(tr("&Save as PDF"));
  Label3->setText(tr("Printer"));
  LabelPrinterProperty->setText(QStringLiteral("<a href=\"printer\" style=\"color:#3666CC; text-decoration: underline;\">%1</a>")
                                    .arg(tr("Printer Properties").toHtmlEscaped()));
  Label4->setText(tr("Settings"));
  FCheckImgPrintCaption->setText(tr("Print Standard Curve and Plate &Formatting"));
  CheckImgPrint->setAccessibleName(QString(FCheckImgPrintCaption->text()).remove(u'&'));
  ComboReportType->setItemText(rtGroup, tr("All Subjects (Group Report)"));
  ComboReportType->setItemText(rtIndividual, tr("All Subjects (Individual Report)"));
  ComboReportType->setItemText(rtSingle, tr("Single Subject Report"));
  LabelSubject->setText(tr("S&ubject:"));
  Button5->setText(tr("&Close"));
  FSource.MaterialDesc2 = ReportMaterialDesc2();
  FSource.MaterialDesc3 = ReportMaterialDesc3();
  if (FReportBuf)
    GuardedRun(this, [this] { Initialize(); });
}

void TvReport::FillPrinters()
{
  const QSignalBlocker blocker(ComboPrinter);
  ComboPrinter->clear();
  const QStringList names = Printers();
  // The shown text drops "&" (it would mark a shortcut elsewhere); the real name stays with the
  // item and is what printing asks for.
  for (const QString& name : names)
    ComboPrinter->addItem(QString(name).remove(u'&'), name);
  QString current = Printer().printerName();
  if (current.isEmpty() || !names.contains(current))
    current = QPrinterInfo::defaultPrinterName();
  ComboPrinter->setCurrentIndex(static_cast<int>(names.indexOf(current)));
  SetDropDownCountMax(ComboPrinter, 8);
  FitDroppedWidth(ComboPrinter);
}

void TvReport::FillSubjectIDs()
{
  const QSignalBlocker blocker(ComboSubID);
  ComboSubID->clear();
  ComboSubID->addItems(FSource.SubjectIDs);
  SetDropDownCountMax(ComboSubID, 10);
  FitDroppedWidth(ComboSubID);
  ComboSubID->setCurrentIndex(ComboSubID->count() > 0 ? 0 : -1);
}

TReportType TvReport::ReportType() const
{
  const int index = ComboReportType->currentIndex();
  return index == rtIndividual ? rtIndividual : index == rtSingle ? rtSingle : rtGroup;
}

int TvReport::CurrentSubjectIndex() const
{
  if (ReportType() == rtSingle)
    return ComboSubID->currentIndex();
  return FTemplate ? FTemplate->CurrentSubjectIndex() : 0;
}

bool TvReport::HasContent() const
{
  if (ReportType() == rtSingle)
    return ComboSubID->currentIndex() >= 0 && ComboSubID->currentIndex() < FSource.MtrlCnt;
  return FSource.MtrlCnt > 0;
}

QString TvReport::NothingToShowText() const
{
  if (ReportType() == rtSingle && FSource.MtrlCnt > 0)
    return tr("Choose a subject to show its report.");
  return tr("The plate holds no subject results, so this report has nothing to show.");
}

void TvReport::Initialize()
{
  const TReportType type = ReportType();
  FPrepared.reset();
  FResultData = FChildSubReport = FHeaderResultData = FReportSummary = nullptr;
  FSysMemoPage = nullptr;
  FReport.reset();
  FTemplate = std::make_unique<TReportTemplate>(FSource, type, CheckImgPrint->isChecked(),
                                                type == rtSingle ? ComboSubID->currentIndex() : -1);
  FReport = FTemplate->Configure(*FReportBuf);
  FSysMemoPage = FReport->FindObject(QStringLiteral("SysMemoPage"));
  FHeaderResultData = FReport->FindBand(QStringLiteral("HeaderResultData"));
  FResultData = FReport->FindBand(QStringLiteral("ResultData"));
  FChildSubReport = FReport->FindBand(QStringLiteral("ChildSubReport"));
  FReportSummary = FReport->FindBand(QStringLiteral("ReportSummary"));
  if (!HasContent()) {
    frxPreview->Clear(NothingToShowText());
    return;
  }
  try {
    FPrepared = std::make_shared<const TRptPreparedReport>(FReport->Prepare());
  } catch (...) {
    // A preparation that fails shows nothing.
    frxPreview->Clear();
    throw;
  }
  frxPreview->Show(FPrepared);
}

void TvReport::ButtonPrintClick()
{
  GuardedRun(this, [this] {
    if (!FPrepared) {
      Seams().InfoBox(this, NothingToShowText());
      return;
    }
    const QStringList printers = Printers();
    // Until the user picks one, the report prints on the printer the list shows: the current one.
    const QString name = FPrinterName.isEmpty() ? ComboPrinter->currentData().toString() : FPrinterName;
    const int index = name.isEmpty() ? -1 : static_cast<int>(printers.indexOf(name));
    SelectPrinter(index);
    QPrinter& printer = Printer();
    if (!IsSystemPrinter(printer)) {
      Seams().InfoBox(this, tr("No printer is available. Install a printer or save the report as PDF."));
      return;
    }
    printer.setCopyCount(EditCopies->value());
    // Both sides, as the template asks; the print dialog may change it.
    if (FPrepared->Duplex)
      printer.setDuplex(QPrinter::DuplexLongSide);
    // The job is named as the report is titled (a fixed text of the report).
    printer.setDocName(QStringLiteral("Tessaly Result"));
    if (!TPrinterProperties::DocOpen(index, this))
      return;
    FPrepared->Print(printer);
  });
}

void TvReport::ComboPrinterClick()
{
  if (HasSelection(ComboPrinter))
    FPrinterName = ComboPrinter->currentData().toString();
}

void TvReport::LabelPrinterPropertyClick()
{
  if (!HasSelection(ComboPrinter))
    return;
  GuardedRun(this, [this] { TPrinterProperties::Open(ComboPrinter->currentIndex(), this); });
}

void TvReport::Reinitialize()
{
  // The control that asked keeps the focus and stays enabled (disabling it would pass the focus
  // on, so the next key would land elsewhere). Nothing can ask again meanwhile: the layout runs
  // without the event loop, and the guard's error box is modal.
  GuardedRun(this, [this] { Initialize(); });
}

void TvReport::CheckImgPrintClick() { Reinitialize(); }

void TvReport::ComboReportTypeClick()
{
  Reinitialize();
  ComboSubID->setEnabled(ReportType() == rtSingle);
}

void TvReport::ComboSubIDChange()
{
  if (!HasSelection(ComboSubID))
    return;
  Reinitialize();
}

QString TvReport::PdfDateText(const QString& ADateFmt, const QDateTime& AMoment)
{
  QString pattern;
  if (ADateFmt == QStringLiteral("MMDDYYYY"))
    pattern = QStringLiteral("MMddyyyy");
  else if (ADateFmt == QStringLiteral("DDMMYYYY"))
    pattern = QStringLiteral("ddMMyyyy");
  else
    pattern = QStringLiteral("yyyyMMdd");
  return QLocale::c().toString(AMoment.date(), pattern);
}

QString TvReport::ReservePdfFile(const QString& AFileName) const
{
  const QString folder = QDir(FSettings.PdfFolder).canonicalPath();
  const QString noName = tr("No free file name could be made for %1.").arg(QDir::toNativeSeparators(AFileName));
  // Another program may take the free name between the look-up and the creation: look again.
  for (int attempt = 0; attempt < 10; ++attempt) {
    const QString name = MakeUniqueFileName(AFileName, MaxPdfNameBytes);
    if (name.isEmpty())
      throw ERptError(noName);
    if (QFileInfo(name).absoluteDir().canonicalPath() != folder)
      throw ERptError(tr("The file %1 would lie outside the PDF folder.").arg(QDir::toNativeSeparators(name)));
    QFile file(name);
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
      return name;
    if (!QFileInfo::exists(name))
      throw ERptError(tr("Cannot create the file %1: %2").arg(QDir::toNativeSeparators(name), file.errorString()));
  }
  throw ERptError(noName);
}

EPdfFailures::EPdfFailures(std::vector<TFailure> AFailures, int AWritten)
    : ERptError(MakeSummary(AFailures, AWritten) + u'\n' + MakeDetails(AFailures)),
      FFailures(std::move(AFailures)),
      FSummary(MakeSummary(FFailures, AWritten)),
      FDetails(MakeDetails(FFailures))
{
}

QString EPdfFailures::MakeSummary(const std::vector<TFailure>& AFailures, int AWritten)
{
  // The box names a few subjects, each cut to a line; the full list is in the details.
  constexpr int shownNames = 5;
  constexpr int shownChars = 60;
  const int count = static_cast<int>(AFailures.size());
  QStringList lines;
  lines << (AWritten > 0 ? TvReport::tr("The PDF of %n subject(s) could not be written; the other PDFs were saved.", "", count)
                         : TvReport::tr("No PDF could be written."));
  for (int i = 0; i < std::min(count, shownNames); ++i) {
    const QString& id = AFailures[static_cast<std::size_t>(i)].SubjectID;
    lines << (id.size() > shownChars ? id.left(shownChars - 1) + QChar(0x2026) : id);
  }
  if (count > shownNames)
    lines << TvReport::tr("and %n more", "", count - shownNames);
  return lines.join(u'\n');
}

QString EPdfFailures::MakeDetails(const std::vector<TFailure>& AFailures)
{
  QStringList lines;
  for (const TFailure& failure : AFailures)
    lines << TvReport::tr("The PDF of %1 could not be written.").arg(failure.SubjectID) + u' ' + failure.Reason;
  return lines.join(u'\n');
}

namespace {

// Writes AReport into the file AFileName reserved for it; raises with the reason on failure.
// The PDF is made in memory and put in place of its reserved (empty) file only when complete, so
// an interrupted write never leaves a truncated report behind.
void WriteReserved(const TRptPreparedReport& AReport, const QString& AFileName, const TRptPdfInfo& AInfo)
{
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  AReport.WritePdf(buffer, AInfo);
  SaveFileAtomically(AFileName, buffer.data());
}

}  // namespace

QStringList TvReport::SavePdf()
{
  if (!FPrepared)
    throw ERptError(NothingToShowText());
  const QFileInfo folder(FSettings.PdfFolder);
  if (FSettings.PdfFolder.isEmpty() || !folder.isDir())
    throw ERptError(tr("The PDF folder %1 does not exist.").arg(QDir::toNativeSeparators(FSettings.PdfFolder)));
  const bool pictures = CheckImgPrint->isChecked();
  const QString base = QDir(FSettings.PdfFolder).filePath(PdfDateText(FSettings.DateFmt, Seams().Now()) +
                                                          (pictures ? QStringLiteral("_Calc") : QString()));
  const TGeneralInfo& properties = FSource.Properties;
  TRptPdfInfo info;
  info.Author = properties.FOperator;
  info.Subject = properties.FKitBatchNumber;
  info.Title = properties.FKitBatchNumber + properties.FOperator;
  info.Creator = QStringLiteral("vantoga ") + FSource.Version;
  info.Created = Seams().Now();

  if (ReportType() != rtIndividual) {
    const QString name = ReservePdfFile(base + QStringLiteral(".pdf"));
    try {
      WriteReserved(*FPrepared, name, info);
    } catch (...) {
      QFile::remove(name);
      throw;
    }
    return {name};
  }

  // One document per subject, each laid out for that subject alone. The names are taken one
  // after the other; a subject whose name cannot be taken fails alone. The documents are laid
  // out and written side by side from a snapshot of the views, which the other threads must not
  // touch.
  const int count = FSource.MtrlCnt;
  std::vector<QString> names(static_cast<std::size_t>(count));
  std::vector<QString> errors(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    try {
      names[i] = ReservePdfFile(base + SafeFileNamePart(FSource.SubjectIDs.value(i)) + QStringLiteral(".pdf"));
    } catch (...) {
      errors[i] = CurrentExceptionMessage();
    }
  }
  const TReportSource snapshot = TReportTemplate::Snapshot(FSource);
  const TRptReport& pristine = *FReportBuf;
  std::atomic<int> next{0};
  const auto work = [&] {
    for (int i = next++; i < count; i = next++) {
      if (names[i].isEmpty())
        continue;
      try {
        const TRptPreparedReport single = TReportTemplate(snapshot, rtIndividual, pictures, i).Prepare(pristine);
        WriteReserved(single, names[i], info);
      } catch (...) {
        errors[i] = CurrentExceptionMessage();
      }
    }
  };
  const int threads = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, std::min(MaxPdfThreads, std::max(count, 1)));
  std::vector<std::thread> workers;
  for (int t = 1; t < threads; ++t)
    workers.emplace_back(work);
  work();
  for (std::thread& worker : workers)
    worker.join();
  // Every subject whose PDF failed is named; the others were written and stay.
  std::vector<EPdfFailures::TFailure> failures;
  QStringList written;
  for (int i = 0; i < count; ++i) {
    if (errors[i].isEmpty()) {
      written << names[i];
      continue;
    }
    if (!names[i].isEmpty())
      QFile::remove(names[i]);
    failures.push_back({FSource.SubjectIDs.value(i), errors[i]});
  }
  if (!failures.empty())
    throw EPdfFailures(std::move(failures), static_cast<int>(written.size()));
  return written;
}

void TvReport::ButtonPDFClick()
{
  if (!FPrepared) {
    Seams().InfoBox(this, NothingToShowText());
    return;
  }
  bool saved = false;
  GuardedRun(this, [&] {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
      SavePdf();
    } catch (const EPdfFailures& e) {
      QApplication::restoreOverrideCursor();
      // Shown in a box of its own, so logged here as every other error the guard shows.
      CodeSite().SendError(e.Message());
      Seams().DetailedErrorBox(this, e.Summary(), e.Details());
      return;
    } catch (...) {
      QApplication::restoreOverrideCursor();
      throw;
    }
    QApplication::restoreOverrideCursor();
    saved = true;
  });
  if (saved)
    Accept();
}
