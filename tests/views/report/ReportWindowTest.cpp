// The report window: report types, the preview, and the PDF files it writes into the PDF folder.
#include "../report/PdfTools.h"
#include "ReportSourceFixture.h"
#include "ScriptedSeams.h"
#include "TestSupport.h"
#include "v.report.h"
#include "v.report.preview.h"

#include "mPrinter.h"
#include "svc.i18n.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <unistd.h>

namespace {

class ReportWindowTest : public ::testing::Test {
protected:
  // Builds the window without showing it. An empty AFolder means the fixture's folder; tests that
  // write several sets of files pass a folder of their own.
  std::unique_ptr<TvReport> Make(TReportSource ASource, const QString& AFolder = QString(),
                                 const QString& ADateFmt = QStringLiteral("YYYYMMDD"))
  {
    // The source is moved on, so a caller that still needs its source passes a copy by handing
    // over a named variable.
    return std::make_unique<TvReport>(std::move(ASource),
                                      TvReportSettings{AFolder.isEmpty() ? Folder() : AFolder, ADateFmt});
  }
  QString Folder() const { return FDir.path(); }
  // Names without their path, sorted by name, so they can be compared with a fixed list.
  QStringList Files() const { return QDir(Folder()).entryList(QDir::Files, QDir::Name); }
  // Acts like a user's choice. Qt emits activated only for user input, not for setCurrentIndex, so
  // it is sent by hand, after the index is set so that receivers read the new one.
  static void Choose(QComboBox* ACombo, int AIndex)
  {
    ACombo->setCurrentIndex(AIndex);
    emit ACombo->activated(AIndex);
  }

  // Shows AReport as the active window, as a user meets it.
  static void ShowActive(TvReport& AReport)
  {
    AReport.show();
    AReport.activateWindow();
    // Keys and focus need an active window. A failed ASSERT leaves only this function, not the
    // test that called it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&AReport));
  }
  // A key typed into the widget that has the focus now.
  static void Type(Qt::Key AKey, Qt::KeyboardModifiers AModifiers = Qt::NoModifier)
  {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, AKey, AModifiers);
  }

  // The folder and its files are removed when the fixture is destroyed.
  QTemporaryDir FDir;
  ScriptedSeams FSeams;  // now: 14 March 2026
};

}  // namespace

TEST_F(ReportWindowTest, StartsWithTheGroupReportAndItsControls)
{
  auto report = Make(MakeReportSource(cmNil_Antigen_Mitogen, 6));
  EXPECT_EQ(report->windowTitle(), QStringLiteral("Print Preview"));
  EXPECT_EQ(report->ComboReportType->count(), 3);
  EXPECT_EQ(report->ComboReportType->itemText(2), QStringLiteral("Single Subject Report"));
  // The report type also serves as the index in the type box, which is why the tests pass rtSingle
  // and the others straight to Choose.
  EXPECT_EQ(report->ReportType(), rtGroup);
  EXPECT_EQ(report->EditCopies->minimum(), 1);
  EXPECT_EQ(report->EditCopies->maximum(), 99);
  EXPECT_EQ(report->EditCopies->value(), 1);
  EXPECT_FALSE(report->CheckImgPrint->isChecked());
  EXPECT_FALSE(report->ComboSubID->isEnabled());
  // The subjects are filled in from the start although the box is disabled; only the single
  // subject report uses it.
  EXPECT_EQ(report->ComboSubID->count(), 6);
  EXPECT_EQ(report->ComboSubID->currentIndex(), 0);
  // Prepared() can be null, as it is when there are no subjects, so the test stops here before
  // reading from it.
  ASSERT_NE(report->Prepared(), nullptr);
  EXPECT_EQ(report->frxPreview->PageCount(), report->Prepared()->PageCount());
  EXPECT_EQ(report->frxPreview->Thumbnails()->count(), report->Prepared()->PageCount());
  // The group report's own settings: page numbers are shown, the standards part starts on a new
  // page and, without pictures, the report summary is hidden.
  EXPECT_TRUE(report->FSysMemoPage->Visible);
  EXPECT_TRUE(report->FChildSubReport->StartNewPage);
  EXPECT_FALSE(report->FReportSummary->Visible);
  EXPECT_TRUE(FSeams.Boxes.isEmpty());
}

TEST_F(ReportWindowTest, ReportTypeSetsBandsAndTheSubjectBox)
{
  auto report = Make(MakeReportSource(cmNil_Antigen, 5));
  // Kept to show below that going through the other types and back leaves the group report as it
  // was.
  const int groupPages = report->Prepared()->PageCount();
  Choose(report->ComboReportType, rtSingle);
  EXPECT_TRUE(report->ComboSubID->isEnabled());
  EXPECT_TRUE(report->ComboReportType->isEnabled());
  EXPECT_EQ(report->Prepared()->PageCount(), 1);
  EXPECT_FALSE(report->FSysMemoPage->Visible);
  // No activated signal here: the window has to follow the change of index itself, however it
  // comes about.
  report->ComboSubID->setCurrentIndex(3);
  EXPECT_EQ(report->CurrentSubjectIndex(), 3);
  // Index 3 is the fourth subject, Subj04. The absence of Subj01 shows that the page is not still
  // the one of the first subject.
  EXPECT_TRUE(report->Prepared()->PageTexts(0).contains(QStringLiteral("Subj04")));
  EXPECT_FALSE(report->Prepared()->PageTexts(0).contains(QStringLiteral("Subj01")));

  Choose(report->ComboReportType, rtIndividual);
  EXPECT_FALSE(report->ComboSubID->isEnabled());
  // These two settings work together: every subject starts a new page, and the column headings are
  // printed again on each, so five subjects give five complete pages.
  EXPECT_TRUE(report->FHeaderResultData->ReprintOnNewPage);
  EXPECT_TRUE(report->FResultData->StartNewPage);
  EXPECT_EQ(report->Prepared()->PageCount(), 5);
  for (int page = 0; page < 5; ++page)
    EXPECT_TRUE(report->Prepared()->PageTexts(page).contains(QStringLiteral("Subj0%1").arg(page + 1)));

  Choose(report->ComboReportType, rtGroup);
  EXPECT_FALSE(report->ComboSubID->isEnabled());
  EXPECT_EQ(report->Prepared()->PageCount(), groupPages);

  // click() toggles the box the way a user does and so also triggers the new layout.
  report->CheckImgPrint->click();
  EXPECT_TRUE(report->CheckImgPrint->isEnabled());
  EXPECT_TRUE(report->FReportSummary->Visible);
  // The pictures add exactly one page to the group report too.
  EXPECT_EQ(report->Prepared()->PageCount(), groupPages + 1);
}

TEST_F(ReportWindowTest, WheelOverTheThumbnailsPagesThroughTheReport)
{
  auto report = Make(MakeReportSource(cmNil_Antigen, 5));
  Choose(report->ComboReportType, rtIndividual);
  // A fixed size that is too small for all five pages, so the preview has to scroll; the last
  // check relies on it.
  report->resize(1000, 700);
  report->show();
  QListWidget* thumbs = report->frxPreview->Thumbnails();
  // Sends the event to the viewport, which is what receives wheel input in a scroll area. 120 is
  // the angle of one wheel notch; the pixel distance is left empty, as with an ordinary mouse.
  const auto wheel = [&](int delta) {
    QWheelEvent event(QPointF(20, 20), thumbs->viewport()->mapToGlobal(QPointF(20, 20)), QPoint(), QPoint(0, delta),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(thumbs->viewport(), &event);
  };
  EXPECT_EQ(report->frxPreview->CurrentPage(), 0);
  // A positive angle goes to later pages: two notches lead from page 0 to 2, and one back leads to
  // 1.
  wheel(120);
  wheel(120);
  EXPECT_EQ(report->frxPreview->CurrentPage(), 2);
  wheel(-120);
  EXPECT_EQ(report->frxPreview->CurrentPage(), 1);
  // Ten notches are more than there are pages. The wheel must stop at the last page, index 4, and
  // not start over.
  for (int i = 0; i < 10; ++i)
    wheel(120);
  EXPECT_EQ(report->frxPreview->CurrentPage(), 4);
  // Shows that the large view scrolled along with the thumbnails and not just the page number
  // changed.
  EXPECT_GT(report->frxPreview->Pages()->verticalScrollBar()->value(), 0);
}

TEST_F(ReportWindowTest, GroupPdfSavedTwiceKeepsBothFiles)
{
  auto source = MakeReportSource(cmNil_Antigen_Mitogen, 8);
  // Passes a copy, because the subject IDs of source are needed again at the end.
  auto report = Make(source);
  const QStringList first = report->SavePdf();
  ASSERT_EQ(first, QStringList{QDir(Folder()).filePath(QStringLiteral("20260314.pdf"))});
  QFile file(first[0]);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // The bytes of the first file are kept so that the second save can be shown not to have touched
  // it. The file is closed because the same QFile is opened again below.
  const QByteArray before = file.readAll();
  file.close();

  report->ButtonPDF->click();
  EXPECT_TRUE(FSeams.Errors.isEmpty()) << FSeams.Errors.join('\n').toStdString();
  // The second file gets " (2)" before its ending. It is listed first because a blank sorts before
  // a dot.
  EXPECT_EQ(Files(), (QStringList{QStringLiteral("20260314 (2).pdf"), QStringLiteral("20260314.pdf")}));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), before);
  const QString path = first[0];
  // The title is the kit batch number followed directly by the operator: KB7 and Ann.
  EXPECT_EQ(PdfTools::Info(path, QStringLiteral("Title")), QStringLiteral("KB7Ann"));
  // The same values are expected in the XMP metadata, there as separate entries, together with the
  // time from the scripted clock.
  const QString meta = PdfTools::Metadata(path);
  EXPECT_TRUE(meta.contains(QStringLiteral("<rdf:li>Ann</rdf:li>"))) << meta.toStdString();
  EXPECT_TRUE(meta.contains(QStringLiteral("<rdf:li xml:lang='x-default'>KB7</rdf:li>")));
  EXPECT_TRUE(meta.contains(QStringLiteral("2026-03-14T09:26:53")));
  const QString text = PdfTools::Text(path);
  for (const QString& id : source.SubjectIDs)
    EXPECT_TRUE(text.contains(id)) << id.toStdString();
}

TEST_F(ReportWindowTest, DateOrderAndPicturesNameTheFile)
{
  // The name is the run date in the chosen order, plus "_Calc" with pictures: 14 March 2026 as
  // MMDDYYYY with pictures gives 03142026_Calc.pdf.
  struct TCase {
    const char* DateFmt;
    bool Pictures;
    const char* Name;
  } cases[] = {{"YYYYMMDD", false, "20260314.pdf"}, {"MMDDYYYY", true, "03142026_Calc.pdf"}, {"DDMMYYYY", false, "14032026.pdf"}};
  for (const TCase& c : cases) {
    // A folder for each case, so that no name is taken and no number gets appended.
    QTemporaryDir dir;
    auto report = Make(MakeReportSource(cmNil_Antigen, 2), dir.path(), QString::fromLatin1(c.DateFmt));
    if (c.Pictures)
      report->CheckImgPrint->click();
    const QStringList files = report->SavePdf();
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(QFileInfo(files[0]).fileName(), QString::fromLatin1(c.Name));
  }
}

TEST_F(ReportWindowTest, IndividualPdfsOneDocumentPerSubject)
{
  TReportSource source = MakeReportSource(cmNil_Antigen_Mitogen, 5);
  // These IDs would lead out of the folder or into a subfolder if used as they are. Dots and
  // slashes become underscores: "../x" has three such characters and turns into "___x".
  source.SubjectIDs[1] = QStringLiteral("../x");
  source.SubjectIDs[2] = QStringLiteral("a/b");
  source.SubjectIDs[4] = QStringLiteral("A very long subject name that wraps over several lines of the results table");
  const QStringList ids = source.SubjectIDs;
  // Each value names its column and row, such as v1r3 for the third subject, which tells whose
  // results a page holds even where the ID is wrapped.
  source.MtrlCell = [ids](int c, int r) { return c == 0 ? ids.value(r - 1) : QStringLiteral("v%1r%2").arg(c).arg(r); };
  for (const bool pictures : {false, true}) {
    QTemporaryDir dir;
    auto report = Make(source, dir.path());
    Choose(report->ComboReportType, rtIndividual);
    if (pictures)
      report->CheckImgPrint->click();
    const QStringList files = report->SavePdf();
    const QString base = pictures ? QStringLiteral("20260314_Calc") : QStringLiteral("20260314");
    // In the order of the subjects, as files[i] is compared with expected[i]. The long ID keeps
    // its blanks and its full length, since it is still below the limit for names.
    const QStringList expected = {QStringLiteral("Subj01"), QStringLiteral("___x"), QStringLiteral("a_b"),
                                  QStringLiteral("Subj04"),
                                  QStringLiteral("A very long subject name that wraps over several lines of the results table")};
    ASSERT_EQ(files.size(), 5);
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(QFileInfo(files[i]).fileName(), base + expected[i] + QStringLiteral(".pdf"));
      // Checked apart from the name, since a slash left in an ID would change the folder.
      EXPECT_EQ(QFileInfo(files[i]).absolutePath(), QDir(dir.path()).absolutePath());
      // The subject's own page, and with pictures the page of the curve and the plate.
      EXPECT_EQ(PdfTools::Pages(files[i]), pictures ? 2 : 1) << i;
      const QString text = PdfTools::Text(files[i], 1);
      // The blank after the row number makes the search match a complete value. Each first page
      // must hold its own subject's row and none of the other four.
      for (int j = 0; j < 5; ++j)
        EXPECT_EQ(text.contains(QStringLiteral("v1r%1 ").arg(j + 1)), i == j) << i << " holds subject " << j;
    }
    // Nothing besides the five documents is left in the folder, such as a temporary file.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 5);
  }
  // The fixture's folder stays empty, so the window used the folder from its settings.
  EXPECT_TRUE(Files().isEmpty());
}

// A long subject ID gives a shortened name (at most 200 bytes before ".pdf", whole characters),
// names stay unique, and every subject still gets its PDF.
TEST_F(ReportWindowTest, LongSubjectIdsGiveShortenedUniqueNames)
{
  TReportSource source = MakeReportSource(cmNil_Antigen, 5);
  source.SubjectIDs[1] = QString(300, u'L');
  // Shortened, this ID gives the same name as the one before it, which forces the number that
  // tells the two apart.
  source.SubjectIDs[2] = QString(300, u'L') + QStringLiteral("x");  // the same first 200 bytes
  source.SubjectIDs[3] = QString(300, QChar(0x00E4));                 // two bytes each in UTF-8
  source.SubjectIDs[4] = QString::fromUtf8("\U0001F600").repeated(100);  // four bytes each, not safe
  auto report = Make(source);
  Choose(report->ComboReportType, rtIndividual);
  const QStringList files = report->SavePdf();
  ASSERT_EQ(files.size(), 5);
  const QStringList names = Files();
  // Counts what is really on disk: had two subjects shared a name, one file would have replaced
  // the other and fewer than five would be left.
  ASSERT_EQ(names.size(), 5);
  for (const QString& file : files) {
    const QString name = QFileInfo(file).fileName();
    ASSERT_TRUE(name.endsWith(QStringLiteral(".pdf"))) << name.toStdString();
    // chopped(4) takes off ".pdf". The limit counts UTF-8 bytes, not characters, because file
    // systems count that way.
    EXPECT_LE(name.chopped(4).toUtf8().size(), 200) << name.toStdString();
    // An emoji takes two QChars. If the cut fell between them, the remaining half could not be
    // written as UTF-8 and would come back as a different character.
    EXPECT_EQ(QString::fromUtf8(name.toUtf8()), name) << "a character was cut";
    EXPECT_EQ(PdfTools::Pages(file), 1) << name.toStdString();
  }
  // The 200 bytes are made up of 8 for the date and 192 for the ID. The next name gives up 4 of
  // them for " (2)", which leaves 188, and the one after holds 96 characters of two bytes each.
  EXPECT_EQ(QFileInfo(files[1]).fileName(), QStringLiteral("20260314") + QString(192, u'L') + QStringLiteral(".pdf"));
  EXPECT_EQ(QFileInfo(files[2]).fileName(), QStringLiteral("20260314") + QString(188, u'L') + QStringLiteral(" (2).pdf"));
  EXPECT_EQ(QFileInfo(files[3]).fileName(), QStringLiteral("20260314") + QString(96, QChar(0x00E4)) + QStringLiteral(".pdf"));
  EXPECT_TRUE(FSeams.Errors.isEmpty());
}

// A PDF that cannot be written fails alone: the others are written, the window stays open and
// one bounded box names the failed subjects, with every ID and reason in its details.
TEST_F(ReportWindowTest, PdfsThatCannotBeWrittenAreNamedAndTheOthersWritten)
{
  // A folder so deep that a short name still fits the longest path and a long one does not.
  QString folder = Folder();
  // Each pass adds 201 characters. The loop ends with less than 201 left, so the last folder name
  // below brings the path to exactly 3950 and no single name gets longer than 200.
  while (folder.size() < 3950 - 201)
    folder += u'/' + QString(200, u'd');
  folder += u'/' + QString(3950 - folder.size() - 1, u'e');
  ASSERT_TRUE(QDir().mkpath(folder));
  // Guards the sum the test rests on. With Linux's limit of 4096 bytes for a path, a short name
  // makes 3950 + 1 + 18 = 3969 and fits, while a shortened long one makes 3950 + 1 + 204 = 4155
  // and does not.
  ASSERT_EQ(folder.size(), 3950);

  TReportSource source = MakeReportSource(cmNil_Antigen, 9);
  // Subjects 1 to 7 fail; the first and the last keep their short IDs. The last one shows that
  // writing goes on after failures.
  for (int i = 1; i < 8; ++i)
    source.SubjectIDs[i] = QStringLiteral("Long%1-").arg(i) + QString(300, u'x');
  // Starts as true, so that the check below also fails if the scripted step never runs.
  bool accepted = true;
  // The step runs while the modal window is open and plays the user. Its return value is the
  // result with which the dialog ends.
  FSeams.ModalSteps.push_back([&](QDialog& host, TvForm& view) {
    auto& report = static_cast<TvReport&>(view);
    Choose(report.ComboReportType, rtIndividual);
    report.ButtonPDF->click();
    // Read right after the click, before the step itself ends the dialog, so it tells what the
    // button did.
    accepted = host.result() == QDialog::Accepted;
    return static_cast<int>(QDialog::Rejected);
  });
  TvForm::OpenModal<TvReport>(nullptr, {}, source, TvReportSettings{folder, QStringLiteral("YYYYMMDD")});

  EXPECT_FALSE(accepted);
  EXPECT_EQ(QDir(folder).entryList(QDir::Files, QDir::Name),
            (QStringList{QStringLiteral("20260314Subj01.pdf"), QStringLiteral("20260314Subj09.pdf")}));
  // Seven failures, but a single box.
  ASSERT_EQ(FSeams.Errors.size(), 1);
  ASSERT_EQ(FSeams.ErrorDetails.size(), 1);
  const QStringList lines = FSeams.Errors[0].split(u'\n');
  // Five of the seven failed subjects are named and the other two are only counted, so the box
  // cannot grow with the number of subjects.
  EXPECT_EQ(lines.size(), 7) << "a heading, five subjects and the rest counted";
  for (const QString& line : lines)
    EXPECT_LE(line.size(), 100) << line.toStdString();
  EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Long1-xxx")));
  EXPECT_TRUE(lines[6].contains(u'2'));
  // The details leave nothing out: one line for each failed subject, in order, with the ID in its
  // full length.
  const QStringList details = FSeams.ErrorDetails[0].split(u'\n');
  ASSERT_EQ(details.size(), 7);
  for (int i = 1; i < 8; ++i)
    EXPECT_TRUE(details[i - 1].contains(source.SubjectIDs[i])) << i;
}

TEST_F(ReportWindowTest, UnwritableFolderIsReportedAndTheWindowStaysOpen)
{
  // The first folder does not exist. The second one does, but no ordinary file can be created in
  // it, not even by root.
  const QString folders[] = {FDir.filePath(QStringLiteral("missing")), QStringLiteral("/proc")};
  for (const QString& folder : folders) {
    // A new set for each folder, hiding the nearly identical member of the fixture, so the count
    // of errors starts at zero each time.
    ScriptedSeams seams;
    bool accepted = true;
    seams.ModalSteps.push_back([&](QDialog& host, TvForm& view) {
      static_cast<TvReport&>(view).ButtonPDF->click();
      accepted = host.result() == QDialog::Accepted;
      return static_cast<int>(QDialog::Rejected);
    });
    const TReportSource source = MakeReportSource(cmNil_Antigen, 3);
    TvForm::OpenModal<TvReport>(nullptr, {}, source, TvReportSettings{folder, QStringLiteral("YYYYMMDD")});
    EXPECT_FALSE(accepted) << folder.toStdString();
    ASSERT_EQ(seams.Errors.size(), 1) << folder.toStdString();
    // The user has to learn which folder is meant, so its path must be part of the message.
    EXPECT_TRUE(seams.Errors[0].contains(folder)) << seams.Errors[0].toStdString();
  }
}

TEST_F(ReportWindowTest, SavedPdfClosesTheWindow)
{
  // Starts as false, the opposite of the failure tests, so only a click that accepts the dialog
  // can make it true.
  bool accepted = false;
  FSeams.ModalSteps.push_back([&](QDialog& host, TvForm& view) {
    static_cast<TvReport&>(view).ButtonPDF->click();
    accepted = host.result() == QDialog::Accepted;
    // Hands back the result the button has set, so OpenModal returns what a user's click would
    // have led to.
    return host.result();
  });
  const TReportSource source = MakeReportSource(cmNil_Antigen, 3);
  EXPECT_TRUE(TvForm::OpenModal<TvReport>(nullptr, {}, source, TvReportSettings{Folder(), QStringLiteral("YYYYMMDD")}));
  EXPECT_TRUE(accepted);
  EXPECT_EQ(Files(), QStringList{QStringLiteral("20260314.pdf")});
}

TEST_F(ReportWindowTest, NothingToShowIsSaid)
{
  auto report = Make(MakeReportSource(cmNil_Antigen, 0));
  // Each type has its own way to choose subjects, so each must cope with an empty list.
  for (const int type : {rtGroup, rtIndividual, rtSingle}) {
    Choose(report->ComboReportType, type);
    EXPECT_EQ(report->Prepared(), nullptr);
    EXPECT_FALSE(report->frxPreview->Message()->text().isEmpty());
    EXPECT_TRUE(report->frxPreview->Message()->isVisible() || !report->isVisible());
    // Cleared for each type, so that the two messages counted below belong to this pass: one from
    // the PDF button and one from the print button.
    FSeams.Infos.clear();
    report->ButtonPDF->click();
    report->ButtonPrint->click();
    EXPECT_EQ(FSeams.Infos.size(), 2) << type;
  }
  EXPECT_TRUE(Files().isEmpty());
  EXPECT_TRUE(FSeams.Errors.isEmpty());
}

TEST_F(ReportWindowTest, APrinterNameWithAnAmpersandShowsWithoutItAndIsChosenByItsRealName)
{
  // Must be in place before the window is built, which is when the box gets its names. The former
  // source is put back right afterwards, so that a failing check cannot leave the false printers
  // to other tests.
  const TPrinterNames former = SetPrinterNames([] { return QStringList{"Office", "R&D Laser", "Tom && Jerry"}; });
  auto report = Make(MakeReportSource(cmNil_Antigen, 3));
  SetPrinterNames(former);
  QComboBox* combo = report->ComboPrinter;
  ASSERT_EQ(combo->count(), 3);
  EXPECT_EQ(combo->itemText(1), QStringLiteral("RD Laser")) << "the shown text drops the \"&\"";
  // Both "&" characters go, while the blanks around them stay, which leaves two in a row.
  EXPECT_EQ(combo->itemText(2), QStringLiteral("Tom  Jerry"));
  Choose(combo, 1);
  // The shown text no longer names an existing printer, so the window has to keep the real name
  // beside it.
  EXPECT_EQ(report->PrinterName(), QStringLiteral("R&D Laser"));
  Choose(combo, 2);
  EXPECT_EQ(report->PrinterName(), QStringLiteral("Tom && Jerry"));
}

TEST_F(ReportWindowTest, PrintWithoutAPrinterSaysSo)
{
  // The expected message depends on the machine having no printer, so the test is skipped where
  // one is installed.
  if (!Printers().isEmpty())
    GTEST_SKIP() << "printers are installed here; the print queue test covers printing";
  int dialogs = 0;
  // Both dialogs only count their calls and answer with false, so no real dialog can open and
  // block the test.
  const TPrinterDialogs former = SetPrinterDialogs({[&](QPrinter&, QWidget*) { return ++dialogs, false; },
                                                    [&](QPrinter&, QWidget*) { return ++dialogs, false; }});
  auto report = Make(MakeReportSource(cmNil_Antigen, 3));
  EXPECT_EQ(report->ComboPrinter->count(), 0);
  report->ButtonPrint->click();
  report->LabelPrinterPropertyClick();
  // The counting functions refer to a local variable, so they are replaced before the test ends
  // and before a check can leave it early.
  SetPrinterDialogs(former);
  EXPECT_EQ(dialogs, 0);
  // Two clicks but one message, and no dialog was asked for.
  ASSERT_EQ(FSeams.Infos.size(), 1);
  EXPECT_TRUE(FSeams.Infos[0].contains(QStringLiteral("No printer")));
}

TEST_F(ReportWindowTest, KeysStepThroughTheReportTypesSubjectsAndPicturesAndTheFocusStays)
{
  auto report = Make(MakeReportSource(cmNil_Antigen, 5));
  ShowActive(*report);
  // Set by hand once; from here on the focus moves by keys alone, as for a user without a mouse.
  report->ComboReportType->setFocus(Qt::TabFocusReason);

  // Down changes the box by one entry without opening its list. The new layout that follows must
  // not take the focus away, or the next key would go elsewhere.
  Type(Qt::Key_Down);
  EXPECT_EQ(report->ReportType(), rtIndividual);
  EXPECT_EQ(QApplication::focusWidget(), report->ComboReportType);
  ASSERT_NE(report->Prepared(), nullptr);
  EXPECT_EQ(report->Prepared()->PageCount(), 5);
  EXPECT_EQ(report->frxPreview->PageCount(), 5);

  Type(Qt::Key_Down);
  EXPECT_EQ(report->ReportType(), rtSingle);
  EXPECT_EQ(QApplication::focusWidget(), report->ComboReportType);
  EXPECT_TRUE(report->ComboSubID->isEnabled());
  EXPECT_EQ(report->frxPreview->PageCount(), 1);

  // On to the subjects, and down through them: every step shows that subject alone.
  Type(Qt::Key_Tab);
  // Reached with a single Tab, which works only because the subject box was enabled by the step
  // before.
  ASSERT_EQ(QApplication::focusWidget(), report->ComboSubID);
  // The box starts on subject 0, so three steps lead to the indices 1 to 3, shown as Subj02 to
  // Subj04.
  for (int subject = 1; subject <= 3; ++subject) {
    Type(Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), report->ComboSubID) << subject;
    EXPECT_EQ(report->CurrentSubjectIndex(), subject);
    ASSERT_NE(report->Prepared(), nullptr);
    const QStringList page = report->Prepared()->PageTexts(0);
    EXPECT_TRUE(page.contains(QStringLiteral("Subj0%1").arg(subject + 1))) << subject;
    EXPECT_FALSE(page.contains(QStringLiteral("Subj01"))) << subject;
    EXPECT_EQ(report->frxPreview->PageCount(), 1);
  }
  Type(Qt::Key_Up);
  EXPECT_EQ(report->CurrentSubjectIndex(), 2);
  EXPECT_EQ(QApplication::focusWidget(), report->ComboSubID);

  // Back in the report types, Up goes to the individual report and the subject box rests.
  Type(Qt::Key_Tab, Qt::ShiftModifier);
  ASSERT_EQ(QApplication::focusWidget(), report->ComboReportType);
  Type(Qt::Key_Up);
  EXPECT_EQ(report->ReportType(), rtIndividual);
  EXPECT_FALSE(report->ComboSubID->isEnabled());
  EXPECT_EQ(QApplication::focusWidget(), report->ComboReportType);
  EXPECT_EQ(report->frxPreview->PageCount(), 5);

  // Space on the check box, twice: the pictures' page comes and goes.
  report->CheckImgPrint->setFocus(Qt::TabFocusReason);
  Type(Qt::Key_Space);
  EXPECT_TRUE(report->CheckImgPrint->isChecked());
  EXPECT_EQ(QApplication::focusWidget(), report->CheckImgPrint);
  // Five subjects' pages and one for the pictures; without the check mark it is five again.
  EXPECT_EQ(report->frxPreview->PageCount(), 6);
  Type(Qt::Key_Space);
  EXPECT_FALSE(report->CheckImgPrint->isChecked());
  EXPECT_EQ(report->frxPreview->PageCount(), 5);
  EXPECT_TRUE(FSeams.Boxes.isEmpty()) << FSeams.Boxes.join('\n').toStdString();
}

namespace {

// The access letter of AControl: a button's own, or that of the label that has it as buddy.
QKeySequence AccessKey(const QWidget& AWindow, const QWidget* AControl)
{
  // A button without a text of its own goes on to the label search below; that is how the check
  // box is found through its caption.
  if (const auto* button = qobject_cast<const QAbstractButton*>(AControl))
    if (!button->text().isEmpty())
      return QKeySequence::mnemonic(button->text());
  for (const QLabel* label : AWindow.findChildren<QLabel*>())
    if (label->buddy() == AControl)
      return QKeySequence::mnemonic(label->text());
  return {};
}

}  // namespace

TEST_F(ReportWindowTest, EveryButtonHasItsOwnAccessLetterInEnglishAndGerman)
{
  struct TCase {
    const char* Culture;
    const char* Control;
    char Letter;
  };
  // The boxes are reached through their labels: "Copies:", "Subject:" and the check box's caption.
  const TCase cases[] = {
      {"en-US", "ButtonPrint", 'P'},   {"en-US", "EditCopies", 'O'}, {"en-US", "ButtonPDF", 'S'},
      {"en-US", "CheckImgPrint", 'F'}, {"en-US", "ComboSubID", 'U'}, {"en-US", "Button5", 'C'},
      {"de-DE", "ButtonPrint", 'D'},   {"de-DE", "EditCopies", 'K'}, {"de-DE", "ButtonPDF", 'P'},
      {"de-DE", "CheckImgPrint", 'B'}, {"de-DE", "ComboSubID", 'R'}, {"de-DE", "Button5", 'S'},
  };
  TsvcI18n i18n(QLocale(QStringLiteral("en_US")));
  // Switches to the culture with the given name. An unknown name changes nothing and is noticed by
  // the comparison at the end. Events are processed first, so that texts which follow the change
  // by event are up to date.
  const auto useLanguage = [&](const QString& ACulture) {
    for (const TCultureInfo& culture : i18n.Localizer().Cultures())
      if (culture.Name == ACulture)
        i18n.SetCulture(culture);
    QApplication::processEvents();
    return i18n.Culture().Name == ACulture;
  };
  // Print asks no dialog and prints nothing here; the language stored goes back to English.
  const TPrinterDialogs former = SetPrinterDialogs({[](QPrinter&, QWidget*) { return false; },
                                                    [](QPrinter&, QWidget*) { return false; }});
  // Runs on every way out, a failed ASSERT included. The window is declared after it and is
  // therefore gone by the time the dialogs and the language are put back.
  const auto restore = qScopeGuard([&] {
    SetPrinterDialogs(former);
    useLanguage(QStringLiteral("en-US"));
  });
  auto report = Make(MakeReportSource(cmNil_Antigen, 3));
  ShowActive(*report);
  // The subject box takes its letter only while it is in use.
  Choose(report->ComboReportType, rtSingle);

  // Empty at first, so the first case sets its language. The cases must stay grouped by culture;
  // otherwise the switch and the checks of all letters are repeated.
  QString culture;
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.Culture) + " " + c.Control);
    if (culture != QLatin1String(c.Culture)) {
      culture = QLatin1String(c.Culture);
      ASSERT_TRUE(useLanguage(culture));
      // Every button and every label with a buddy has a letter, and no two share one.
      QList<QKeySequence> keys;
      // Takes in every button of the window, including ones the table does not list, so a new
      // button without a letter fails here.
      for (QAbstractButton* button : report->findChildren<QAbstractButton*>()) {
        const QKeySequence key = AccessKey(*report, button);
        EXPECT_FALSE(key.isEmpty()) << button->objectName().toStdString();
        keys << key;
      }
      for (QLabel* label : report->findChildren<QLabel*>()) {
        // A label whose buddy is a button has been counted through that button; counted again, its
        // letter would look like a duplicate.
        if (!label->buddy() || qobject_cast<QAbstractButton*>(label->buddy()))
          continue;
        const QKeySequence key = QKeySequence::mnemonic(label->text());
        EXPECT_FALSE(key.isEmpty()) << label->objectName().toStdString();
        keys << key;
      }
      // Missing letters were reported above. Left in the list, several of them would be reported
      // once more as sharing a letter.
      keys.removeAll(QKeySequence());
      for (const QKeySequence& key : keys)
        EXPECT_EQ(keys.count(key), 1) << key.toString().toStdString();
    }
    auto* control = report->findChild<QWidget*>(QString::fromLatin1(c.Control));
    ASSERT_NE(control, nullptr);
    // Qt numbers the letter keys in a row from Key_A, so 'P' gives Key_A + 15, which is Key_P.
    const auto key = static_cast<Qt::Key>(Qt::Key_A + (c.Letter - 'A'));
    EXPECT_EQ(AccessKey(*report, control).toString(), QStringLiteral("Alt+") + QLatin1Char(c.Letter));

    // Alt and the letter, typed wherever the focus is, press the button or go to the box.
    report->ComboReportType->setFocus(Qt::TabFocusReason);
    auto* button = qobject_cast<QAbstractButton*>(control);
    // A spy needs an existing signal, so for a box it is attached to ButtonPrint, and its count is
    // not read in that case.
    QSignalSpy clicked(button ? button : report->ButtonPrint, &QAbstractButton::clicked);
    Type(key, Qt::AltModifier);
    // Waits up to two seconds, because a button pressed by its shortcut may report the click with
    // a delay. For a box the focus is the result.
    if (button)
      EXPECT_TRUE(QTest::qWaitFor([&] { return clicked.count() == 1; }, 2000));
    else
      EXPECT_EQ(QApplication::focusWidget(), control);
  }
  // The PDF button really writes into the fixture's folder here, once for each language, so an
  // error while saving would show up.
  EXPECT_TRUE(FSeams.Errors.isEmpty()) << FSeams.Errors.join('\n').toStdString();
}
