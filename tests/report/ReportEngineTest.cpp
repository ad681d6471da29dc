// The band-report engine on its own: pagination, growing text, repeated headers, per-occurrence
// adjustments and the PDF it writes.
#include "PdfTools.h"
#include "RptInk.h"
#include "rpt.prepared.h"
#include "rpt.report.h"
#include "rpt.variables.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

namespace {

// Gives back a memo that no band owns yet, so a test can still set Stretch, AllowHtml or MaxLines
// before moving it into Add.
std::unique_ptr<TRptMemo> Memo(const QString& AName, const QString& AText, double ALeft, double ATop, double AWidth,
                               double AHeight)
{
  auto memo = std::make_unique<TRptMemo>();
  memo->Name = AName;
  memo->Text = AText;
  memo->Left = ALeft;
  memo->Top = ATop;
  memo->Width = AWidth;
  memo->Height = AHeight;
  return memo;
}

// A report of one page: a page header with the page counter, a master band on "Rows" with a
// header and a footer.
struct TSmallReport {
  // Holds everything the constructor builds. Page and Master only point into it, so they must not
  // be used once this struct is gone.
  TRptReport Report;
  TRptPage* Page = nullptr;
  TRptBand* Master = nullptr;

  // ARecords is the number of "Rows" records. ARowHeight sets both the band and its cell, so the
  // cell fills its row.
  explicit TSmallReport(int ARecords, double ARowHeight = 20)
  {
    Page = &Report.AddPage(QStringLiteral("Main"));
    Report.AddDataSet(QStringLiteral("Rows"), ARecords);
    Page->PageHeader = std::make_unique<TRptBand>(TRptBandKind::PageHeader, QStringLiteral("PH"), 30);
    Page->PageHeader->Add(Memo(QStringLiteral("Counter"), QStringLiteral("[PAGE#] / [TOTALPAGES#]"), 500, 0, 200, 20));
    auto master = std::make_unique<TRptBand>(TRptBandKind::MasterData, QStringLiteral("Data"), ARowHeight);
    master->DataSet = QStringLiteral("Rows");
    master->Add(Memo(QStringLiteral("Cell"), QStringLiteral("Row [Row]"), 0, 0, 200, ARowHeight));
    master->Header = std::make_unique<TRptBand>(TRptBandKind::Header, QStringLiteral("Head"), 20);
    master->Header->Add(Memo(QStringLiteral("HeadText"), QStringLiteral("Heading"), 0, 0, 200, 20));
    master->Footer = std::make_unique<TRptBand>(TRptBandKind::Footer, QStringLiteral("Foot"), 20);
    master->Footer->Add(Memo(QStringLiteral("FootText"), QStringLiteral("End"), 0, 0, 200, 20));
    // Taken before the move on the next line, after which the local pointer is null.
    Master = master.get();
    Page->DataBands.push_back(std::move(master));
    // The handler captures this, so the struct has to stay where it was built for as long as a
    // report can call it.
    Report.OnGetValue = [this](const QString& name) {
      // RecNo counts from 0, so the first record prints "Row 1". Any other name comes back
      // unchanged.
      if (name == QStringLiteral("Row"))
        return QString::number(Report.FindDataSet(QStringLiteral("Rows"))->RecNo + 1);
      return name;
    };
  }
};

// Counts texts equal to AText as a whole, so "Row 1" does not also count "Row 10".
int CountText(const TRptPreparedReport& AReport, int APage, const QString& AText)
{
  return static_cast<int>(AReport.PageTexts(APage).count(AText));
}

}  // namespace

TEST(ReportVariables, SubstitutesOnceAndKeepsPageTokens)
{
  // A yields "[B]", which looks like a variable itself and would show up as "<B>" if the result
  // were expanded a second time. Other names come back in angle brackets, which proves that the
  // handler was asked.
  const TRptGetValue values = [](const QString& name) {
    return name == QStringLiteral("A") ? QStringLiteral("[B]") : QStringLiteral("<") + name + QStringLiteral(">");
  };
  // Brackets that enclose no name stay as typed. In "a [b [C] d" the innermost pair counts: C is
  // replaced and the earlier "[" remains plain text.
  struct TCase {
    QString Text;
    QString Expected;
  } cases[] = {
      {QStringLiteral("x [A] y"), QStringLiteral("x [B] y")},  // a value is never expanded again
      {QStringLiteral("[C][D]"), QStringLiteral("<C><D>")},
      {QStringLiteral("[PAGE#] / [TOTALPAGES#]"), QStringLiteral("[PAGE#] / [TOTALPAGES#]")},
      {QStringLiteral("open [ only"), QStringLiteral("open [ only")},
      {QStringLiteral("[] empty"), QStringLiteral("[] empty")},
      {QStringLiteral("a [b [C] d"), QStringLiteral("a [b <C> d")},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(RptExpandVariables(c.Text, values), c.Expected) << c.Text.toStdString();
  // With no handler a variable turns into its own name, without the brackets.
  EXPECT_EQ(RptExpandVariables(QStringLiteral("[Name]"), nullptr), QStringLiteral("Name"));
  // Page tokens are filled in a step of their own, here for page 2 of 7, because the total is
  // known only once the pages have been laid out.
  EXPECT_EQ(RptExpandPageTokens(QStringLiteral("[PAGE#] / [TOTALPAGES#]"), {2, 7}), QStringLiteral("2 / 7"));
}

TEST(ReportLayout, PageBreakPerRecordGivesOnePagePerRecordWithTheTotalOnEveryPage)
{
  TSmallReport small(5);
  // These three settings together make each page complete: a break per record, "End" after each
  // record instead of once at the end, and "Heading" again on each new page.
  small.Master->StartNewPage = true;
  small.Master->FooterAfterEachRecord = true;
  small.Master->Header->ReprintOnNewPage = true;
  const TRptPreparedReport prepared = small.Report.Prepare();
  // Five records give five pages, not six: the break asked for by the first record must not leave
  // an empty page before it.
  ASSERT_EQ(prepared.PageCount(), 5);
  for (int page = 0; page < 5; ++page) {
    const QStringList texts = prepared.PageTexts(page);
    // The first page must already show the final total, "1 / 5", although four more pages follow
    // it.
    EXPECT_TRUE(texts.contains(QStringLiteral("%1 / 5").arg(page + 1))) << texts.join('|').toStdString();
    EXPECT_EQ(texts.count(QStringLiteral("Heading")), 1) << page;
    EXPECT_EQ(texts.count(QStringLiteral("End")), 1) << page;
    EXPECT_TRUE(texts.contains(QStringLiteral("Row %1").arg(page + 1)));
  }
}

TEST(ReportLayout, RecordsFlowOverPagesAndTheHeaderRepeatsOnlyWhenAskedTo)
{
  for (const bool reprint : {false, true}) {
    // 120 rows of 20 units come to 2400, enough for three pages or more, so there is a page in the
    // middle as well as a first and a last one.
    TSmallReport small(120);
    small.Master->Header->ReprintOnNewPage = reprint;
    const TRptPreparedReport prepared = small.Report.Prepare();
    ASSERT_GE(prepared.PageCount(), 3);
    int rows = 0;
    for (int page = 0; page < prepared.PageCount(); ++page) {
      // The condition groups as (page == 0 || reprint) ? 1 : 0, so the first page has the heading
      // in both rounds.
      EXPECT_EQ(CountText(prepared, page, QStringLiteral("Heading")), page == 0 || reprint ? 1 : 0);
      // Adds up the rows over all pages. A record lost at a page break, or printed on both sides
      // of it, would move the sum away from 120.
      for (const QString& text : prepared.PageTexts(page))
        rows += text.startsWith(QStringLiteral("Row ")) ? 1 : 0;
      // Whole bands only: nothing reaches into the bottom margin.
      for (const TRptPreparedItem& item : prepared.Page(page).Items)
        EXPECT_LE(item.Rect.bottom(), small.Page->PrintableRect().bottom() + 0.01);
    }
    EXPECT_EQ(rows, 120);
    // Without FooterAfterEachRecord the footer follows the last record, so it is looked for on the
    // last page.
    EXPECT_EQ(CountText(prepared, prepared.PageCount() - 1, QStringLiteral("End")), 1);
  }
}

TEST(ReportLayout, HeaderIsKeptWithItsFirstRecord)
{
  // A first band fills the page nearly to its end; the header must not be left there alone.
  TSmallReport small(3);
  auto filler = std::make_unique<TRptBand>(TRptBandKind::MasterData, QStringLiteral("Filler"), 0);
  filler->DataSet = QStringLiteral("One");
  small.Report.AddDataSet(QStringLiteral("One"), 1);
  // Takes off 30 for the page header and leaves 30 free. The heading needs 20 of these, and the
  // remaining 10 are too few for a row of 20, so heading and row must move on together.
  filler->Height = small.Page->PrintableRect().height() - 30 - 30;  // room for the header only
  // Goes in front of the master band because data bands are laid out in list order. Master stays
  // valid, as the insertion moves the owning pointers and not the bands.
  small.Page->DataBands.insert(small.Page->DataBands.begin(), std::move(filler));
  const TRptPreparedReport prepared = small.Report.Prepare();
  ASSERT_EQ(prepared.PageCount(), 2);
  EXPECT_EQ(CountText(prepared, 0, QStringLiteral("Heading")), 0);
  EXPECT_EQ(CountText(prepared, 1, QStringLiteral("Heading")), 1);
  EXPECT_EQ(CountText(prepared, 1, QStringLiteral("Row 1")), 1);
}

TEST(ReportLayout, NoBlankFirstPageWhenTheFirstBandStartsANewPage)
{
  TSmallReport small(2);
  // Header and record both ask for a new page while the first page still has no data on it.
  // Neither request may produce a blank page or part the heading from "Row 1".
  small.Master->Header->StartNewPage = true;
  small.Master->StartNewPage = true;
  auto summary = std::make_unique<TRptBand>(TRptBandKind::Summary, QStringLiteral("Sum"), 20);
  summary->StartNewPage = true;
  summary->Add(Memo(QStringLiteral("SumText"), QStringLiteral("Summary"), 0, 0, 100, 20));
  small.Page->Summary = std::move(summary);
  const TRptPreparedReport prepared = small.Report.Prepare();
  ASSERT_EQ(prepared.PageCount(), 3);
  EXPECT_TRUE(prepared.PageTexts(0).contains(QStringLiteral("Row 1")));
  EXPECT_TRUE(prepared.PageTexts(1).contains(QStringLiteral("Row 2")));
  // Compares the complete list, so it also shows that the master band's footer text "End" did not
  // slip onto the summary's page.
  EXPECT_EQ(prepared.PageTexts(2), (QStringList{QStringLiteral("3 / 3"), QStringLiteral("Summary")}));
}

TEST(ReportLayout, GrowingMemoPushesWhatFollowsAndSideBySideObjectsGrowOnce)
{
  TRptReport report;
  TRptPage& page = report.AddPage(QStringLiteral("Main"));
  report.AddDataSet(QStringLiteral("One"), 1);
  auto band = std::make_unique<TRptBand>(TRptBandKind::MasterData, QStringLiteral("Data"), 60);
  band->DataSet = QStringLiteral("One");
  // The band must be allowed to stretch as well, or it could not make room for the memos that grow
  // inside it.
  band->Stretch = true;
  QString longText;
  // Forty words cannot fit a box 100 wide and 20 high, so the text has to wrap over many lines.
  for (int i = 0; i < 40; ++i)
    longText += QStringLiteral("word%1 ").arg(i);
  auto grows = Memo(QStringLiteral("Long"), longText, 0, 0, 100, 20);
  grows->Stretch = true;
  // Stands beside the first memo, from 120 to 220, with the same words as rich text, so that two
  // objects grow over the same stretch of the band.
  auto alsoGrows = Memo(QStringLiteral("LongRich"), QStringLiteral("<b>") + longText + QStringLiteral("</b>"), 120, 0, 100, 20);
  alsoGrows->Stretch = true;
  alsoGrows->AllowHtml = true;
  band->Add(std::move(grows));
  band->Add(std::move(alsoGrows));
  // Starts at 40, under the growing memos that end at 20, so it has to move down. The next memo
  // starts level with them and must stay put.
  band->Add(Memo(QStringLiteral("Below"), QStringLiteral("below"), 0, 40, 100, 20));
  band->Add(Memo(QStringLiteral("Beside"), QStringLiteral("beside"), 240, 0, 100, 20));
  page.DataBands.push_back(std::move(band));
  auto after = std::make_unique<TRptBand>(TRptBandKind::Summary, QStringLiteral("After"), 20);
  after->Add(Memo(QStringLiteral("Next"), QStringLiteral("next band"), 0, 0, 100, 20));
  page.Summary = std::move(after);

  const TRptPreparedReport prepared = report.Prepare();
  ASSERT_EQ(prepared.PageCount(), 1);
  const auto rect = [&](const char* name) { return prepared.ItemsNamed(0, QString::fromLatin1(name)).at(0)->Rect; };
  const QRectF longRect = rect("Long");
  const QRectF richRect = rect("LongRich");
  EXPECT_GT(longRect.height(), 100);
  EXPECT_GT(richRect.height(), 100);
  // The larger growth counts, not the sum of both. If the two reached 300 and 320, growth would be
  // 320 - 20 = 300 and "Below" would land 340 under the top of the band.
  const double growth = std::max(longRect.height(), richRect.height()) - 20;
  EXPECT_NEAR(rect("Below").top() - longRect.top(), 40 + growth, 0.5);
  EXPECT_EQ(rect("Beside").top(), longRect.top());
  EXPECT_EQ(rect("Beside").height(), 20);
  // The band's own height of 60 grows by the same amount, and the summary follows directly after
  // it.
  EXPECT_NEAR(rect("Next").top(), longRect.top() + 60 + growth, 1.0);
}

TEST(ReportLayout, BeforePrintChangesHoldForOneOccurrenceOnly)
{
  TSmallReport small(3);
  int calls = 0;
  small.Report.OnBeforePrint = [&](TRptObject& object) {
    // The handler is called for other objects too. This filter also makes the cast to TRptMemo
    // below valid, since "Cell" was built as a memo.
    if (object.Name != QStringLiteral("Cell"))
      return;
    ++calls;
    const int rec = small.Report.FindDataSet(QStringLiteral("Rows"))->RecNo;
    object.Left += 10 * rec;  // relative to the template every time
    object.Width = 50 + rec;
    // Hides the second record, whose RecNo is 1.
    object.Visible = rec != 1;
    if (rec == 2)
      static_cast<TRptMemo&>(object).Text = QStringLiteral("[Row]!");
  };
  const TRptPreparedReport prepared = small.Report.Prepare();
  const auto cells = prepared.ItemsNamed(0, QStringLiteral("Cell"));
  // The hidden cell leaves no item behind, so cells[1] belongs to the third record, with RecNo 2.
  ASSERT_EQ(cells.size(), 2u);
  const double left = small.Page->PrintableRect().left();
  EXPECT_EQ(cells[0]->Rect.left(), left);
  EXPECT_EQ(cells[0]->Rect.width(), 50);
  // 10 * 2 from a template at 0 gives 20. Had the shift of the record before been kept, it would
  // be 10 + 20 = 30.
  EXPECT_EQ(cells[1]->Rect.left(), left + 20);
  EXPECT_EQ(cells[1]->Rect.width(), 52);
  // The text set by the handler still contains a variable, so variables must be expanded after the
  // handler has run.
  EXPECT_EQ(static_cast<const TRptMemo*>(cells[1]->Object.get())->ResolvedText(), QStringLiteral("3!"));
  // Only a lower bound: the engine may call the handler more than once for a record, which does no
  // harm as long as each call starts from the template.
  EXPECT_GE(calls, 3);
  // The template itself is untouched.
  EXPECT_EQ(small.Report.FindObject(QStringLiteral("Cell"))->Left, 0);
  EXPECT_TRUE(small.Report.FindObject(QStringLiteral("Cell"))->Visible);
}

TEST(ReportLayout, SubreportLaysItsPageInlineAndCloneKeepsThePristineTemplate)
{
  TSmallReport small(2);
  // This page serves as the subreport's content. It must not come out as a page of its own, which
  // the page count of 1 below confirms.
  TRptPage& inner = small.Report.AddPage(QStringLiteral("Inner"));
  small.Report.AddDataSet(QStringLiteral("InnerRows"), 3);
  auto innerBand = std::make_unique<TRptBand>(TRptBandKind::MasterData, QStringLiteral("InnerData"), 20);
  innerBand->DataSet = QStringLiteral("InnerRows");
  innerBand->Add(Memo(QStringLiteral("InnerCell"), QStringLiteral("inner"), 0, 0, 100, 20));
  inner.DataBands.push_back(std::move(innerBand));
  // The child band hangs on the footer and is printed after it, so the subreport starts below
  // "End".
  small.Master->Footer->Child = std::make_unique<TRptBand>(TRptBandKind::Child, QStringLiteral("Child"), 20);
  auto sub = std::make_unique<TRptSubreport>();
  sub->Name = QStringLiteral("Sub");
  sub->PageName = QStringLiteral("Inner");
  sub->Top = 0;
  small.Master->Footer->Child->Add(std::move(sub));

  // Cloned before the heading is hidden and before Prepare runs, so that neither may show in the
  // copy.
  const std::unique_ptr<TRptReport> pristine = small.Report.Clone();
  small.Report.FindBand(QStringLiteral("Head"))->Visible = false;
  const TRptPreparedReport prepared = small.Report.Prepare();
  ASSERT_EQ(prepared.PageCount(), 1);
  // The footer prints once after both rows, so the subreport runs once: 3 texts, not 6.
  EXPECT_EQ(CountText(prepared, 0, QStringLiteral("inner")), 3);
  EXPECT_EQ(CountText(prepared, 0, QStringLiteral("Heading")), 0);
  const double endTop = prepared.ItemsNamed(0, QStringLiteral("FootText")).at(0)->Rect.top();
  EXPECT_GT(prepared.ItemsNamed(0, QStringLiteral("InnerCell")).at(0)->Rect.top(), endTop);

  // The copied handler still captures small and reads the record number of small.Report, not of
  // the clone. That is enough here, as only the heading is checked.
  pristine->OnGetValue = small.Report.OnGetValue;
  const TRptPreparedReport again = pristine->Prepare();
  EXPECT_EQ(CountText(again, 0, QStringLiteral("Heading")), 1);

  small.Report.FindObject(QStringLiteral("Sub"))->Visible = true;
  // A subreport naming a page that does not exist must stop Prepare with an error instead of
  // printing nothing.
  static_cast<TRptSubreport*>(small.Report.FindObject(QStringLiteral("Sub")))->PageName = QStringLiteral("Missing");
  EXPECT_THROW(small.Report.Prepare(), ERptError);
}

TEST(ReportPdf, WritesTextMetadataAndNeverReplacesAFile)
{
  QTemporaryDir dir;
  // 90 rows of 20 come to 1800 units, so the checks can follow the text from "Row 1" on the first
  // page to "Row 90" on the last.
  TSmallReport small(90);
  const TRptPreparedReport prepared = small.Report.Prepare();
  const QString path = dir.filePath(QStringLiteral("out.pdf"));
  const TRptPdfInfo info{QStringLiteral("KB7Ann"), QStringLiteral("Ann & Bo"), QStringLiteral("KB7"),
                         QStringLiteral("vantoga"), QDateTime(QDate(2026, 3, 14), QTime(9, 26, 53))};
  prepared.WritePdf(path, info);
  // Needs poppler's pdfinfo. Where it cannot run, Pages gives 0 and the test fails rather than
  // being skipped.
  EXPECT_EQ(PdfTools::Pages(path), prepared.PageCount());
  EXPECT_EQ(PdfTools::Info(path, QStringLiteral("Title")), QStringLiteral("KB7Ann"));
  EXPECT_EQ(PdfTools::Info(path, QStringLiteral("Creator")), QStringLiteral("vantoga"));
  const QString meta = PdfTools::Metadata(path);
  // The XMP packet is XML, so an ampersand in a value has to be written as an entity.
  EXPECT_TRUE(meta.contains(QStringLiteral("Ann &amp; Bo"))) << meta.toStdString();
  EXPECT_TRUE(meta.contains(QStringLiteral("<rdf:li xml:lang='x-default'>KB7</rdf:li>")));
  // Without a last page, Text reads this one page only, so the counter cannot be found on another
  // page by chance.
  const QString first = PdfTools::Text(path, 1);
  EXPECT_TRUE(PdfTools::HasPageCounter(first, 1, prepared.PageCount())) << first.toStdString();
  EXPECT_TRUE(first.contains(QStringLiteral("Heading")));
  EXPECT_TRUE(first.contains(QStringLiteral("Row 1")));
  EXPECT_TRUE(PdfTools::Text(path, prepared.PageCount()).contains(QStringLiteral("Row 90")));

  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray before = file.readAll();
  // Closed so that the file can be opened again and read from its start after the second attempt
  // to write.
  file.close();
  // The path now exists. WritePdf must refuse it and leave every byte as it was, which the second
  // read compares.
  EXPECT_THROW(prepared.WritePdf(path, info), ERptError);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), before);

  // Catches by hand instead of using EXPECT_THROW because the message is checked too: it has to
  // name the path that failed.
  try {
    prepared.WritePdf(dir.filePath(QStringLiteral("missing/out.pdf")), info);
    ADD_FAILURE() << "no error for a missing folder";
  } catch (const ERptError& e) {
    EXPECT_TRUE(e.Message().contains(QStringLiteral("missing/out.pdf"))) << e.what();
  }
  // The failed write must not have created the folder and file on its own.
  EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("missing/out.pdf"))));
}

TEST(ReportPdf, FullDiskIsReported)
{
  // On Linux this device can be opened for writing, but writes to it fail with "no space left".
  if (!QFile::exists(QStringLiteral("/dev/full")))
    GTEST_SKIP() << "no /dev/full on this system";
  TSmallReport small(3);
  const TRptPreparedReport prepared = small.Report.Prepare();
  QFile full(QStringLiteral("/dev/full"));
  ASSERT_TRUE(full.open(QIODevice::WriteOnly));
  // Opening worked, so the error comes up only while writing. QFile buffers its output, so a small
  // document may not fail until the flush.
  EXPECT_THROW(prepared.WritePdf(full, {}), ERptError);
}

TEST(ReportPaint, RenderedPageShowsInk)
{
  TSmallReport small(3);
  const TRptPreparedReport prepared = small.Report.Prepare();
  const QImage image = prepared.RenderPage(0, 400);
  EXPECT_EQ(image.width(), 400);
  // A4 is 210 by 297 mm, so a width of 400 pixels gives a height of about 566.
  EXPECT_NEAR(image.height(), 400 * 297.0 / 210.0, 1.0);
  int dark = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
  // A low bar on purpose-neutral terms: it tells printed text from a blank page without depending
  // on the exact font.
  EXPECT_GT(dark, 50);
}

TEST(ReportPaint, APageWhoseLayoutsWereReleasedPaintsAndReadsAsBefore)
{
  TSmallReport small(3);
  auto rich = Memo(QStringLiteral("Rich"), QStringLiteral("<b>Row</b> [Row]<br><i>second line</i> of some length"), 220, 0, 120, 20);
  rich->AllowHtml = true;
  rich->Stretch = true;
  // Lets the row grow with the rich memo, whose two lines may need more than its 20 units.
  small.Master->Stretch = true;
  small.Master->Add(std::move(rich));
  const TRptPreparedReport prepared = small.Report.Prepare();
  const QImage thumbnail = prepared.RenderPage(0, 110);
  const QImage large = prepared.RenderPage(0, 900);
  const QStringList texts = prepared.PageTexts(0);
  // Reading or painting a page may build its layouts again, so they are released anew before each
  // of the checks below.
  prepared.ReleaseLayouts(0);
  EXPECT_EQ(prepared.PageTexts(0), texts);
  prepared.ReleaseLayouts(0);
  // QImage compares pixel by pixel, so a rebuilt layout must break its lines exactly as the first
  // one did, at the small size as at the large one.
  EXPECT_EQ(prepared.RenderPage(0, 110), thumbnail);
  prepared.ReleaseLayouts(0);
  EXPECT_EQ(prepared.RenderPage(0, 900), large);
  // Rich text reads back without its tags, with <br> as a line break and [Row] filled in.
  EXPECT_TRUE(texts.contains(QStringLiteral("Row 2\nsecond line of some length"))) << texts.join(u'|').toStdString();
}

TEST(ReportPaint, PlainTextWrapsInsideItsBoxAndATextTooLongForItsLinesEndsInAnEllipsis)
{
  // A MaxLines of 0 sets no limit. The alignments differ because text that is too wide sticks out
  // on the right, on the left or on both sides depending on them.
  struct TCase {
    const char* Name;
    QString Text;
    int MaxLines;
    Qt::Alignment Alignment;
  };
  // 200 letters without a blank offer no place to break between words, so the line must be broken
  // inside the word.
  const QString word(200, u'R');
  const TCase cases[] = {
      {"one long word", word, 0, Qt::AlignLeft | Qt::AlignVCenter},
      {"words then a long word", QStringLiteral("Ann Smith ") + word, 0, Qt::AlignLeft | Qt::AlignVCenter},
      {"right aligned", word, 0, Qt::AlignRight | Qt::AlignVCenter},
      {"centred over lines", QStringLiteral("line one\n") + word, 0, Qt::AlignCenter},
      {"cut after three lines", word + word + word, 3, Qt::AlignLeft | Qt::AlignVCenter},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TRptReport report;
    TRptPage& page = report.AddPage(QStringLiteral("Main"));
    report.AddDataSet(QStringLiteral("One"), 1);
    auto band = std::make_unique<TRptBand>(TRptBandKind::MasterData, QStringLiteral("Data"), 20);
    band->DataSet = QStringLiteral("One");
    band->Stretch = true;
    // The box runs from 100 to 300, which leaves room on its left for stray ink to show, and
    // "Beside" starts exactly at its right edge.
    auto memo = Memo(QStringLiteral("Long"), c.Text, 100, 0, 200, 18);
    memo->Stretch = true;
    memo->MaxLines = c.MaxLines;
    memo->Alignment = c.Alignment;
    band->Add(std::move(memo));
    band->Add(Memo(QStringLiteral("Beside"), QStringLiteral("beside"), 300, 0, 100, 18));
    page.DataBands.push_back(std::move(band));

    const TRptPreparedReport prepared = report.Prepare();
    const TRptPreparedItem& item = *prepared.ItemsNamed(0, QStringLiteral("Long")).at(0);
    EXPECT_EQ(RptInkOutsideBox(item), 0);
    // Allows 14 units a line: the height must pass 42, while the template box has only 18.
    EXPECT_GT(item.Rect.height(), 3 * 14) << "the text takes several lines";
    EXPECT_LE(item.Rect.right(), prepared.ItemsNamed(0, QStringLiteral("Beside")).at(0)->Rect.left());
    if (c.MaxLines > 0) {
      // With the limit of three lines the height has to lie between 42 and 56, too little for a
      // fourth line.
      EXPECT_LT(item.Rect.height(), 4 * 14);
      QTemporaryDir dir;
      const QString path = dir.filePath(QStringLiteral("cut.pdf"));
      prepared.WritePdf(path, {});
      // U+2026 is the ellipsis. It must reach the PDF as text, so that a reader can see that
      // something was cut off.
      EXPECT_TRUE(PdfTools::Text(path).contains(QChar(0x2026)));
    }
  }
}
