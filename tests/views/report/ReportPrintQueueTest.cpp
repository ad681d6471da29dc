// Printing through a real print queue: run by tests/report/print_queue.sh, which starts a private
// CUPS daemon with a PDF printer; skipped (with the reason) anywhere else.
#include "../report/PdfTools.h"
#include "ReportSourceFixture.h"
#include "ScriptedSeams.h"
#include "v.report.h"

#include "mPrinter.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QThread>

namespace {

// The folders come as one list separated by colons, and empty parts are dropped. An unset variable
// gives an empty list, which the test takes as the sign to skip.
QStringList OutputFolders() { return qEnvironmentVariable("VANTOGA_PRINT_OUT").split(u':', Qt::SkipEmptyParts); }

// Absolute paths, so that snapshots taken at different times can be compared. Subfolders are not
// searched, and a folder that does not exist adds nothing.
QSet<QString> PdfFiles()
{
  QSet<QString> files;
  for (const QString& folder : OutputFolders())
    for (const QFileInfo& info : QDir(folder).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files))
      files.insert(info.absoluteFilePath());
  return files;
}

// The first PDF that was not there before and has stopped growing; empty after the deadline.
QString WaitForNewPdf(const QSet<QString>& ABefore, int ASeconds)
{
  // The time is checked between rounds only, so a call can last somewhat longer than ASeconds.
  QDeadlineTimer deadline(ASeconds * 1000);
  while (!deadline.hasExpired()) {
    for (const QString& file : PdfFiles()) {
      if (ABefore.contains(file))
        continue;
      // The size is read twice, half a second apart. A file that is empty, still growing or not
      // yet readable as a PDF is passed over and looked at again in the next round.
      const qint64 size = QFileInfo(file).size();
      QThread::msleep(500);
      if (size > 0 && QFileInfo(file).size() == size && PdfTools::Pages(file) > 0)
        return file;
    }
    QThread::msleep(200);
  }
  return QString();
}

// The impressions the daemon logged for its last job ("total N" of the page log).
int LoggedImpressions(int AExpected, int ASeconds)
{
  QDeadlineTimer deadline(ASeconds * 1000);
  // -1 means that no total has been read yet, which differs from a logged total of 0.
  int total = -1;
  while (!deadline.hasExpired()) {
    // Opened anew in each round, so lines the daemon has added meanwhile are seen.
    QFile log(qEnvironmentVariable("VANTOGA_PRINT_PAGE_LOG"));
    if (log.open(QIODevice::ReadOnly)) {
      const QStringList lines = QString::fromUtf8(log.readAll()).split(u'\n', Qt::SkipEmptyParts);
      // Only the last line that is not empty counts. For an empty log the index is -1, and value
      // then returns an empty string that does not match.
      const QRegularExpressionMatch match = QRegularExpression(QStringLiteral(" total (\\d+) ")).match(lines.value(lines.size() - 1));
      if (match.hasMatch())
        total = match.captured(1).toInt();
      if (total == AExpected)
        return total;
    }
    QThread::msleep(200);
  }
  // After the deadline the last total read is returned, so a failed comparison shows what was
  // logged.
  return total;
}

}  // namespace

// Follows one job from the report's controls through the two printer dialogs and the queue to the
// printed PDF and the page log.
TEST(ReportPrintQueue, GroupReportPrintsWithTwoCopies)
{
  if (OutputFolders().isEmpty())
    GTEST_SKIP() << qPrintable(qEnvironmentVariable("VANTOGA_PRINT_QUEUE_SKIP",
                                                    QStringLiteral("no print queue; tests/report/print_queue.sh runs this test")));
  ASSERT_TRUE(Printers().contains(QStringLiteral("PDF"))) << Printers().join(u',').toStdString();

  ScriptedSeams seams;
  QString dialogPrinter;
  QString propertiesPrinter;
  int dialogCopies = 0;
  // Both dialogs are replaced by functions that note what the printer was set to and answer true,
  // so no window waits for a user. They refer to locals of this test, which is why the former pair
  // is put back right after printing.
  const TPrinterDialogs former = SetPrinterDialogs({[&](QPrinter& printer, QWidget*) {
                                                      propertiesPrinter = printer.printerName();
                                                      return true;
                                                    },
                                                    [&](QPrinter& printer, QWidget*) {
                                                      dialogPrinter = printer.printerName();
                                                      dialogCopies = printer.copyCount();
                                                      return true;
                                                    }});
  QTemporaryDir pdfFolder;
  const TReportSource source = MakeReportSource(cmNil_Antigen_Mitogen, 32);
  TvReport report(source, TvReportSettings{pdfFolder.path(), QStringLiteral("YYYYMMDD")});
  // Looked up by the entry's data, not by its visible text; -1 means that the queue is not in the
  // list.
  const int index = report.ComboPrinter->findData(QStringLiteral("PDF"));
  ASSERT_GE(index, 0);
  report.ComboPrinter->setCurrentIndex(index);
  // Setting the index does not emit activated, so the signal is sent as a user's choice would send
  // it.
  emit report.ComboPrinter->activated(index);
  EXPECT_EQ(report.PrinterName(), QStringLiteral("PDF"));
  report.LabelPrinterPropertyClick();
  EXPECT_EQ(propertiesPrinter, QStringLiteral("PDF"));
  report.EditCopies->setValue(2);
  // The pages of a single copy; the expected totals below are twice this number.
  const int pages = report.Prepared()->PageCount();

  // Taken before the click, as otherwise a PDF left from an earlier job could be mistaken for this
  // one.
  const QSet<QString> before = PdfFiles();
  report.ButtonPrint->click();
  SetPrinterDialogs(former);
  // No message box may have appeared while printing; if one did, its text is shown.
  EXPECT_TRUE(seams.Boxes.isEmpty()) << seams.Boxes.join(u'\n').toStdString();
  EXPECT_EQ(dialogPrinter, QStringLiteral("PDF"));
  EXPECT_EQ(dialogCopies, 2);

  const QString printed = WaitForNewPdf(before, 90);
  ASSERT_FALSE(printed.isEmpty()) << "no printed file appeared in " << OutputFolders().join(u',').toStdString();
  // Both copies, each the whole report in order.
  EXPECT_EQ(PdfTools::Pages(printed), 2 * pages);
  // The daemon's own count, independent of the file: a report of 5 pages with two copies must be
  // logged as 10.
  EXPECT_EQ(LoggedImpressions(2 * pages, 30), 2 * pages);
  const QString text = PdfTools::Text(printed);
  // Page p of copy c is expected at c * pages + p: with 3 pages, page 2 of the second copy is the
  // fifth. Copies printed page by page would put page 1 again in second place and fail.
  for (int copy = 0; copy < 2; ++copy)
    for (int page = 1; page <= pages; ++page)
      EXPECT_TRUE(PdfTools::HasPageCounter(PdfTools::Text(printed, copy * pages + page), page, pages)) << copy << " " << page;
  for (const QString& id : source.SubjectIDs)
    EXPECT_TRUE(text.contains(id)) << id.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("Signature")));
  EXPECT_TRUE(text.contains(QStringLiteral("Mitogen minus Nil")));
  // Removed after the checks, so that the output folder does not fill up from run to run.
  QFile::remove(printed);
}
