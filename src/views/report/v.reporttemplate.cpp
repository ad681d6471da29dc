/*
 * Builds the printed test report as a tree of pages, bands and memos, then adapts a copy of it to
 * one report type and supplies its values. Create makes the neutral template, with bracketed
 * variable names as memo texts; Configure clones it, sets record counts and page breaks, and
 * installs two callbacks. Through these, BeforePrint moves or hides objects by name and GetValue
 * turns variable names into text from FSource. Object and data set names thus link both halves and
 * must change together. FReport tells RecNo which report is being printed. Snapshot can first
 * freeze the source's callbacks into stored values.
 */
#include "v.reporttemplate.h"

#include "v.rundate.h"
#include "v.stdresult.text.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <QPicture>

#include "FormatSettings.h"

namespace {

// Printable width of an A4 page with 10 mm margins, in report units.
constexpr double cWidth = 718;
// Thirteen columns, 0 to 12, take 13 * 54 = 702 of the 718 units. BeforePrint recomputes positions
// from this same constant, so the template and the adapted layout stay in step.
constexpr double cOdWidth = 54;
// How far the three-tube table sits below the two-tube table in the template.
constexpr double cTableGap = 120;
// Lines a property or a subject ID may take in the report.
constexpr int cPropertyLines = 10;

struct TMemoSpec {
  double Left, Top, Width, Height;
};

// The band takes ownership of the memo; the returned reference lets the caller set the less common
// properties afterwards. It stays usable when the band's unique_ptr is moved into a page, since
// the band object itself does not move.
TRptMemo& AddMemo(TRptBand& ABand, const QString& AName, const QString& AText, const TMemoSpec& ARect,
                  double APointSize = 9, bool ABold = false)
{
  auto memo = std::make_unique<TRptMemo>();
  memo->Name = AName;
  memo->Text = AText;
  memo->Left = ARect.Left;
  memo->Top = ARect.Top;
  memo->Width = ARect.Width;
  memo->Height = ARect.Height;
  memo->Font = RptFont(APointSize, ABold);
  return ABand.Add(std::move(memo));
}

// A fixed text: no variables in it.
TRptMemo& AddLabel(TRptBand& ABand, const QString& AName, const QString& AText, const TMemoSpec& ARect,
                   double APointSize = 9, bool ABold = false)
{
  TRptMemo& label = AddMemo(ABand, AName, AText, ARect, APointSize, ABold);
  label.ExpandVariables = false;
  return label;
}

// A horizontal rule: the height is 0, so AWidth is its length and ALineWidth its thickness.
void AddLine(TRptBand& ABand, const QString& AName, double ALeft, double ATop, double AWidth, double ALineWidth = 1)
{
  auto line = std::make_unique<TRptLine>();
  line->Name = AName;
  line->Left = ALeft;
  line->Top = ATop;
  line->Width = AWidth;
  line->Height = 0;
  line->LineWidth = ALineWidth;
  ABand.Add(std::move(line));
}

std::unique_ptr<TRptBand> Band(TRptBandKind AKind, const QString& AName, double AHeight)
{
  return std::make_unique<TRptBand>(AKind, AName, AHeight);
}

// The fixed part fills the band exactly: property rows start at 84 and 102, and the description
// runs from 122 to 140. Boxes on the left end at 350 and those on the right start at 370, so text
// that wraps in one does not run into the other.
void BuildPageHeader(TRptPage& APage)
{
  auto header = Band(TRptBandKind::PageHeader, QStringLiteral("PageResultHeader"), 140);
  header->Stretch = true;
  auto logo = std::make_unique<TRptPicture>();
  logo->Name = QStringLiteral("PictureLogo");
  logo->Width = 200;
  logo->Height = 80;
  header->Add(std::move(logo));
  AddLabel(*header, QStringLiteral("LabelTitle"), QStringLiteral("Tessaly Result"), {200, 16, 318, 40}, 20, true)
      .Alignment = Qt::AlignCenter;
  AddMemo(*header, QStringLiteral("MemoExeVer"), QStringLiteral("[ExeVer]"), {518, 0, 200, 18}, 8).Alignment =
      Qt::AlignRight | Qt::AlignVCenter;
  AddMemo(*header, QStringLiteral("SysMemoPage"), QStringLiteral("[PAGE#] / [TOTALPAGES#]"), {518, 18, 200, 18}, 8)
      .Alignment = Qt::AlignRight | Qt::AlignVCenter;

  // A long property wraps in its own box and the header grows with it; past a few lines it is cut
  // short with an ellipsis, so the header never outgrows the page.
  const auto property = [&](const char* AName, const char* AText, const TMemoSpec& ARect) {
    TRptMemo& memo = AddMemo(*header, QString::fromLatin1(AName), QString::fromLatin1(AText), ARect);
    memo.Stretch = true;
    memo.MaxLines = cPropertyLines;
  };
  AddLabel(*header, QStringLiteral("LabelRunDate"), QStringLiteral("Run Date:"), {0, 84, 120, 18}, 9, true);
  property("MemoRunDate", "[RunDate]", {120, 84, 230, 18});
  AddLabel(*header, QStringLiteral("LabelOperator"), QStringLiteral("Operator:"), {370, 84, 130, 18}, 9, true);
  property("MemoOperator", "[Operator]", {500, 84, 218, 18});
  AddLabel(*header, QStringLiteral("LabelRunNumber"), QStringLiteral("Run Number:"), {0, 102, 120, 18}, 9, true);
  property("MemoRunNumber", "[RunNumber]", {120, 102, 230, 18});
  AddLabel(*header, QStringLiteral("LabelKitBatchNumber"), QStringLiteral("Kit Batch Number:"), {370, 102, 130, 18}, 9,
           true);
  property("MemoKitBatchNumber", "[KitBatchNumber]", {500, 102, 218, 18});
  TRptMemo& desc = AddMemo(*header, QStringLiteral("MemoResultDesc"), QStringLiteral("[ResultDesc]"), {0, 122, cWidth, 18});
  desc.AllowHtml = true;
  desc.Stretch = true;
  // The move comes last because the lambda and the Add calls above all work through the local
  // pointer, which is null afterwards.
  APage.PageHeader = std::move(header);
}

// Columns of the results table: left and width.
struct TColumn {
  double Left, Width;
};
// Each Left is the sum of the widths before it, and the last column ends at 590 + 128 = 718, the
// full page width. A changed width therefore means changing every Left after it.
constexpr TColumn cResultColumns[] = {{0, 170}, {170, 80}, {250, 80}, {330, 80}, {410, 90}, {500, 90}, {590, 128}};

// Makes one row per record of RangeDataSet, with a header above and a footer that carries the
// signature fields. The footer also owns the child band that pulls in the standards and raw data,
// so where the footer prints decides how often those sections appear.
void BuildResults(TRptPage& APage)
{
  auto data = Band(TRptBandKind::MasterData, QStringLiteral("ResultData"), 20);
  data->DataSet = QStringLiteral("RangeDataSet");
  data->Stretch = true;
  const QString names[] = {QStringLiteral("MemoSubjID"),      QStringLiteral("MemoNil"),
                           QStringLiteral("MemoTBAg"),        QStringLiteral("MemoMitogen"),
                           QStringLiteral("MemoDiffTBAgNil"), QStringLiteral("MemoDiffMtgNil"),
                           QStringLiteral("MemoResult")};
  const QString variables[] = {QStringLiteral("[SubjectID]"),   QStringLiteral("[Nil]"),
                               QStringLiteral("[TBAg]"),        QStringLiteral("[Mitogen]"),
                               QStringLiteral("[DiffTBAgNil]"), QStringLiteral("[DiffMtgNil]"),
                               QStringLiteral("[Result]")};
  const QString captions[] = {QStringLiteral("Subject ID"), QStringLiteral("Nil"),         QStringLiteral("TB Ag"),
                              QStringLiteral("Mitogen"),    QStringLiteral("TB Ag-Nil"),   QStringLiteral("Mitogen-Nil"),
                              QStringLiteral("Result")};

  auto header = Band(TRptBandKind::Header, QStringLiteral("HeaderResultData"), 50);
  AddLabel(*header, QStringLiteral("LabelResults"), QStringLiteral("Results (IU/mL)"), {0, 4, cWidth, 20}, 11, true);
  AddLine(*header, QStringLiteral("LineResultTop"), 0, 27, cWidth);
  // One index ties together the captions, object names, variables and column positions, so the
  // four arrays must keep the same length and order.
  for (int i = 0; i < 7; ++i) {
    const TColumn col = cResultColumns[i];
    AddLabel(*header, QStringLiteral("LabelResult%1").arg(i), captions[i], {col.Left, 28, col.Width, 20}, 9, true);
    TRptMemo& memo = AddMemo(*data, names[i], variables[i], {col.Left, 1, col.Width, 18});
    memo.Stretch = true;
    memo.WordWrap = true;
    // A subject ID is free text, so it gets the same line limit as the header properties.
    if (i == 0)
      memo.MaxLines = cPropertyLines;
  }
  AddLine(*header, QStringLiteral("LineResultHead"), 0, 49, cWidth);

  auto footer = Band(TRptBandKind::Footer, QStringLiteral("FooterResultData"), 60);
  AddLine(*footer, QStringLiteral("LineResultBottom"), 0, 1, cWidth);
  AddLabel(*footer, QStringLiteral("LabelSig"), QStringLiteral("Signature"), {0, 30, 80, 20}, 9, true);
  // An empty label with only a bottom frame prints as the blank line to sign on; MemoDate does the
  // same for the date.
  AddLabel(*footer, QStringLiteral("MemoSig"), QString(), {80, 30, 260, 20}).Frame = fsBottom;
  AddLabel(*footer, QStringLiteral("LabelDate"), QStringLiteral("Date"), {400, 30, 50, 20}, 9, true);
  AddLabel(*footer, QStringLiteral("MemoDate"), QString(), {450, 30, 200, 20}).Frame = fsBottom;

  // Configure turns on FooterAfterEachRecord for individual reports. The footer then follows each
  // subject, and through this child each subject gets its own standards and raw data.
  auto child = Band(TRptBandKind::Child, QStringLiteral("ChildSubReport"), 10);
  auto sub = std::make_unique<TRptSubreport>();
  sub->Name = QStringLiteral("Subreport");
  // Must equal the page name given to AddPage in Create; the subreport finds its page by this
  // string.
  sub->PageName = QStringLiteral("Page1");
  sub->Width = cWidth;
  sub->Height = 10;
  child->Add(std::move(sub));
  footer->Child = std::move(child);

  data->Header = std::move(header);
  data->Footer = std::move(footer);
  APage.DataBands.push_back(std::move(data));
}

// Reserves the places for the chart and, at 440, the plate grid below it. The pictures are empty
// in the template: BeforePrint gives them their drawing functions, and Configure hides the whole
// band when pictures are not wanted.
void BuildSummary(TRptPage& APage)
{
  auto summary = Band(TRptBandKind::Summary, QStringLiteral("ReportSummary"), 848);
  auto chart = std::make_unique<TRptPicture>();
  chart->Name = QStringLiteral("PictureChart");
  // Centres the chart at (718 - 592) / 2 = 63. The 592 here has to agree with the width of
  // ChartSize, as the 712 below has to agree with that of GridSize, or the picture sits off
  // centre.
  chart->Left = (cWidth - 592) / 2;
  chart->Width = TReportTemplate::ChartSize.width();
  chart->Height = TReportTemplate::ChartSize.height();
  summary->Add(std::move(chart));
  auto grid = std::make_unique<TRptPicture>();
  grid->Name = QStringLiteral("PictureGrid");
  grid->Left = (cWidth - 712) / 2;
  grid->Top = 440;
  grid->Width = TReportTemplate::GridSize.width();
  grid->Height = TReportTemplate::GridSize.height();
  summary->Add(std::move(grid));
  APage.Summary = std::move(summary);
}

constexpr TColumn cStdColumns[] = {{0, 100}, {100, 120}, {220, 120}, {340, 120}, {460, 258}};

// Builds the table of standards, one row per record of StdDataSet, with the curve's figures in the
// footer. As in BuildResults, the arrays run parallel to the column table and are bound by the
// loop index.
void BuildStandards(TRptPage& APage)
{
  const QString captions[] = {QStringLiteral("Std"), QStringLiteral("Conc"), QStringLiteral("Mean"),
                              QStringLiteral("% CV"), QStringLiteral("QC Result")};
  const QString variables[] = {QStringLiteral("[Std]"), QStringLiteral("[Conc]"), QStringLiteral("[Mean]"),
                               QStringLiteral("[CV]"), QStringLiteral("[QCResult]")};
  const QString names[] = {QStringLiteral("MemoStd"), QStringLiteral("MemoConc"), QStringLiteral("MemoMean"),
                           QStringLiteral("MemoCV"), QStringLiteral("MemoQCResult")};
  auto header = Band(TRptBandKind::Header, QStringLiteral("HeaderStd"), 44);
  header->ReprintOnNewPage = true;
  AddLabel(*header, QStringLiteral("LabelStandards"), QStringLiteral("Standards"), {0, 2, cWidth, 20}, 11, true);
  AddLine(*header, QStringLiteral("LineStdTop"), 0, 23, cWidth);
  auto data = Band(TRptBandKind::MasterData, QStringLiteral("MasterDataStd"), 20);
  data->DataSet = QStringLiteral("StdDataSet");
  for (int i = 0; i < 5; ++i) {
    const TColumn col = cStdColumns[i];
    AddLabel(*header, QStringLiteral("LabelStd%1").arg(i), captions[i], {col.Left, 24, col.Width, 20}, 9, true);
    AddMemo(*data, names[i], variables[i], {col.Left, 1, col.Width, 18});
  }
  AddLine(*header, QStringLiteral("LineStdHead"), 0, 43, cWidth);

  auto footer = Band(TRptBandKind::Footer, QStringLiteral("FooterStd"), 30);
  AddLine(*footer, QStringLiteral("LineStdBottom"), 0, 1, cWidth);
  // Fixed text and a variable share one memo, so these are made with AddMemo; AddLabel would
  // switch off the expansion of the bracketed part.
  AddMemo(*footer, QStringLiteral("MemoIntercept"), QStringLiteral("Intercept: [Intercept]"), {0, 6, 220, 18});
  AddMemo(*footer, QStringLiteral("MemoSlope"), QStringLiteral("Slope: [Slope]"), {220, 6, 200, 18});
  AddMemo(*footer, QStringLiteral("MemoCorrelCoef"), QStringLiteral("Correlation Coefficient: [CorrelCoef]"),
          {420, 6, 298, 18});
  data->Header = std::move(header);
  data->Footer = std::move(footer);
  APage.DataBands.push_back(std::move(data));
}

// One cell of an interpretation table.
struct TCell {
  int Column;
  int Row;       // from 0, the heading row is -1
  int RowSpan;
  // UTF-8 with HTML markup, so a literal less-than or greater-than sign has to be written as an
  // entity.
  const char* Text;
};

// Turns the cells into framed labels named APrefix plus a running number from 1. BeforePrint
// recognises a whole table by that prefix, so a table needs a prefix of its own.
void AddTable(TRptBand& ABand, const QString& APrefix, double ATop, const std::vector<double>& AWidths,
              const std::vector<TCell>& ACells)
{
  constexpr double headHeight = 28;
  constexpr double rowHeight = 20;
  // Running sums of the widths: 80, 200, 100, 338 give left edges 0, 80, 280, 380 and a final 718,
  // which is the table's right edge.
  std::vector<double> lefts{0};
  for (double w : AWidths)
    lefts.push_back(lefts.back() + w);
  int n = 0;
  for (const TCell& cell : ACells) {
    // With ATop 70, row 2 starts at 70 + 28 + 2 * 20 = 138. Heading cells sit at ATop itself and
    // ignore RowSpan.
    const double top = cell.Row < 0 ? ATop : ATop + headHeight + cell.Row * rowHeight;
    const double height = cell.Row < 0 ? headHeight : cell.RowSpan * rowHeight;
    TRptMemo& memo = AddLabel(ABand, APrefix + QString::number(++n), QString::fromUtf8(cell.Text),
                              {lefts[static_cast<std::size_t>(cell.Column)], top, AWidths[static_cast<std::size_t>(cell.Column)], height},
                              8, cell.Row < 0);
    memo.AllowHtml = true;
    memo.Alignment = Qt::AlignCenter;
    memo.Frame = fsAll;
    memo.FrameWidth = 0.5;
    memo.Padding = 1;
    if (cell.Row < 0)
      memo.FillColor = QColor(0xE8, 0xE8, 0xE8);
  }
}

// Puts both tables into the footer, one below the other, because the template does not know yet
// which tubes the test uses. BeforePrint later shows the one that matches CriteriaMaterial.
void BuildInterpretationTables(TRptBand& AFooter, double ATop)
{
  const char* const notLikely = "<I>M.tuberculosis</i> infection NOT likely";
  const char* const likely = "<i>M.tuberculosis</i> infection likely";
  const char* const indeterminate = "Result are indeterminate for<br>TB Antigen responsiveness";
  // Worked case: Nil 4.0 makes the 25% limit 1.0. A TB Antigen minus Nil of 0.8 passes 0.35 but
  // not 1.0, so it falls in row 1 and reads Negative; 1.2 passes both and reads Positive in row 2.
  const std::vector<TCell> two = {
      {0, -1, 1, "Nil<br>(IU/mL)"},
      {1, -1, 1, "TB Antigen minus Nil<br>(IU/mL)"},
      {2, -1, 1, "Tessaly<br>Result"},
      {3, -1, 1, "Report/Intepretation"},
      {0, 0, 3, "≤ 8.0"},
      {1, 0, 1, "&lt; 0.35"},
      {1, 1, 1, "≥ 0.35 and &lt; 25% of Nil value"},
      {1, 2, 1, "≥ 0.35 and ≥ 25% of Nil value"},
      {2, 0, 2, "Negative"},
      {2, 2, 1, "Positive"},
      {3, 0, 2, notLikely},
      {3, 2, 1, likely},
      {0, 3, 1, "&gt;8.0"},
      {1, 3, 1, "Any"},
      {2, 3, 1, "Indeterminate"},
      {3, 3, 1, "Result are indeterminate for TB Antigen responsiveness"},
  };
  AddTable(AFooter, QStringLiteral("M2Memo"), ATop, {80, 200, 100, 338}, two);
  // The mitogen column matters when the antigen response is not positive. With Nil 4.0 and a
  // difference of 0.2, a mitogen difference of 0.6 gives Negative in row 0, while 0.3 gives
  // Indeterminate in row 3. A difference of 1.2 is Positive with either.
  const std::vector<TCell> three = {
      {0, -1, 1, "Nil<br>(IU/mL)"},
      {1, -1, 1, "TB Antigen minus Nil<br>(IU/mL)"},
      {2, -1, 1, "Mitogen minus Nil<br>(IU/mL)"},
      {3, -1, 1, "Tessaly<br>Result"},
      {4, -1, 1, "Report/Intepretation"},
      {0, 0, 5, "≤ 8.0"},
      {1, 0, 1, "&lt; 0.35"},
      {1, 1, 1, "≥ 0.35 and &lt; 25% of Nil value"},
      {1, 2, 1, "≥ 0.35 and ≥ 25% of Nil value"},
      {1, 3, 1, "&lt; 0.35"},
      {1, 4, 1, "≥ 0.35 and &lt; 25% of Nil value"},
      {2, 0, 2, "≥ 0.5"},
      {2, 2, 1, "Any"},
      {2, 3, 2, "&lt; 0.5"},
      {3, 0, 2, "Negative"},
      {3, 2, 1, "Positive"},
      {3, 3, 3, "Indeterminate"},
      {4, 0, 2, notLikely},
      {4, 2, 1, likely},
      {4, 3, 3, indeterminate},
      {0, 5, 1, "&gt;8.0"},
      {1, 5, 1, "Any"},
      {2, 5, 1, "Any"},
  };
  // The table above has a heading of 28 and four rows of 20, 108 in total, so the gap of 120
  // leaves 12 units between them in the template.
  AddTable(AFooter, QStringLiteral("M3Memo"), ATop + cTableGap, {80, 200, 120, 100, 218}, three);
}

// Lays out the full thirteen-column plate table. Reports on single subjects reuse the same
// objects: BeforePrint hides the surplus columns and moves the rest, so no second layout is
// needed.
void BuildRawData(TRptPage& APage)
{
  auto header = Band(TRptBandKind::Header, QStringLiteral("HeaderOD"), 50);
  header->ReprintOnNewPage = true;
  AddLabel(*header, QStringLiteral("LabelRawData"), QStringLiteral("Raw Data(OD)"), {0, 8, cWidth, 20}, 11, true);
  auto data = Band(TRptBandKind::MasterData, QStringLiteral("MasterDataOD"), 20);
  data->DataSet = QStringLiteral("ODDataSet");
  data->Stretch = true;
  for (int n = 0; n <= 12; ++n) {
    // The labels' texts are fixed, but an individual report points them at a variable.
    TRptMemo& label = AddMemo(*header, QStringLiteral("LabelOD%1").arg(n), n == 0 ? QString() : QString::number(n),
                              {n * cOdWidth, 30, cOdWidth, 20}, 8, true);
    // "Mitogen" of the one-subject reports fits the narrow column.
    label.Padding = 1;
    label.Alignment = Qt::AlignCenter;
    label.Frame = fsBottom;
    // Object names are not padded but variables are: column 3 is MemoOD3 with the text [OD03].
    // NumberAfter reads the first form, and GetValue accepts just the four-character second form.
    TRptMemo& memo = AddMemo(*data, QStringLiteral("MemoOD%1").arg(n), QStringLiteral("[OD%1]").arg(n, 2, 10, QChar(u'0')),
                             {n * cOdWidth, 0, cOdWidth, 20}, 8);
    memo.AllowHtml = true;
    memo.Stretch = true;
    memo.Alignment = Qt::AlignCenter;
    memo.Frame = fsBottom;
    memo.FrameWidth = 0.5;
  }

  auto footer = Band(TRptBandKind::Footer, QStringLiteral("FooterOD"), 280);
  footer->Stretch = true;
  AddLine(*footer, QStringLiteral("LineOD"), 0, 8, cWidth, 1.5);
  TRptMemo& note = AddLabel(*footer, QStringLiteral("MemoMatrialNote"),
                            QStringLiteral("Tessaly results are interpreted as follows:<br><br><b>Diagnosing or excluding "
                                           "tuberculosis disease, and assessing the probability of latent infection, "
                                           "require epidemiological, historical, medical and diagnostic findings to be "
                                           "considered besides these results.</b>"),
                            {0, 12, cWidth, 52}, 8);
  note.AllowHtml = true;
  note.Alignment = Qt::AlignLeft | Qt::AlignTop;
  // The note above ends at 12 + 52 = 64, so the tables start at 70.
  BuildInterpretationTables(*footer, 70);
  TRptMemo& desc = AddMemo(*footer, QStringLiteral("MemoMtrlDesc"), QStringLiteral("[MaterialDesc]"), {0, 220, cWidth, 40}, 8);
  desc.AllowHtml = true;
  desc.Stretch = true;
  desc.Alignment = Qt::AlignLeft | Qt::AlignTop;

  data->Header = std::move(header);
  data->Footer = std::move(footer);
  APage.DataBands.push_back(std::move(data));
}

// "LabelOD12" -> 12 for APrefix "LabelOD"; -1 when the rest is not a number.
int NumberAfter(const QString& AName, const QString& APrefix)
{
  if (!AName.startsWith(APrefix) || AName.size() == APrefix.size())
    return -1;
  bool ok = false;
  const int n = QStringView(AName).mid(APrefix.size()).toInt(&ok);
  return ok && n >= 0 ? n : -1;
}

}  // namespace

// Explanation for the two-tube test, with HTML tags. The whole source text is the lookup key in
// Qt's translation tables, so changing even one character here drops existing translations back to
// this text until they are updated. The language is the one installed at the time of the call.
QString ReportMaterialDesc2()
{
  return QCoreApplication::translate(
      "TvReport",
      "<b>Nil control must be ≤ 8.0 IU/mL for a subject to have a valid Tessaly result.</b><br><br>"
      "The Nil level is the subject's background response; it is subtracted from the TB Antigen result. "
      "Fewer than 0.25% of subjects in clinical studies had a Nil level above 8.0 IU/mL.<br><br>"
      "The cut-off of the Marevo test is 0.35 IU/mL above Nil, with TB Antigen minus Nil at least 25% of the Nil "
      "value; above it, infection with <i>M. tuberculosis</i> is likely.<br><br>"
      "The size of the measured level does not show the stage or degree of infection, the level of immune "
      "responsiveness, or the likelihood of progression to active disease. A positive result does not show active "
      "disease: when disease is suspected, chest X-ray and sputum examination serve to confirm or exclude it."
      "<br><br>A Mitogen control tube may be added when a poor response because of immunosuppression is "
      "suspected.<br><br>More is found in the interpretation section of the Marevo package insert.");
}

// Counterpart for the three-tube test; it adds the mitogen condition for a valid result. The same
// rule about the source text as translation key applies.
QString ReportMaterialDesc3()
{
  return QCoreApplication::translate(
      "TvReport",
      "<b>Nil control must be ≤ 8.0 IU/mL and Mitogen - Nil must be ≥ 0.5 IU/mL OR TB Antigen - nil must be ≥ 0.35 "
      "IU/mL for a subject to have a valid Tessaly result.</b><br><br>"
      "The Mitogen control usually gives the greatest response. An OD above the reader's measuring limit does not "
      "affect the interpretation. The Nil level is the subject's background response; it is subtracted from the TB "
      "Antigen and Mitogen results. Fewer than 0.25% of subjects in clinical studies had a Nil level above 8.0 "
      "IU/mL.<br><br>"
      "The cut-off of the Marevo test is 0.35 IU/mL above Nil, with TB Antigen minus Nil at least 25% of the Nil "
      "value; above it, infection with <i>M. tuberculosis</i> is likely.<br><br>"
      "The size of the measured level does not show the stage or degree of infection, the level of immune "
      "responsiveness, or the likelihood of progression to active disease. A positive result does not show active "
      "disease: when disease is suspected, chest X-ray and sputum examination serve to confirm or exclude it."
      "<br><br>More is found in the interpretation section of the Marevo package insert.");
}

// The result holds no run data, so one template can serve many reports: Configure works on a
// clone. Page1 is a page of its own here and is reached through the subreport in the results
// footer.
std::unique_ptr<TRptReport> TReportTemplate::Create()
{
  auto report = std::make_unique<TRptReport>();
  report->AddDataSet(QStringLiteral("RangeDataSet"));
  // The counts 4 and 8 are starting values; Configure sets the record count of each data set
  // again.
  report->AddDataSet(QStringLiteral("StdDataSet"), 4);
  report->AddDataSet(QStringLiteral("ODDataSet"), 8);
  TRptPage& result = report->AddPage(QStringLiteral("PageResult"));
  result.Duplex = true;
  BuildPageHeader(result);
  BuildResults(result);
  BuildSummary(result);
  TRptPage& page1 = report->AddPage(QStringLiteral("Page1"));
  page1.Duplex = true;
  BuildStandards(page1);
  BuildRawData(page1);
  return report;
}

namespace {

using TCellTable = std::vector<QStringList>;  // by row, then column

// Reads the cells once, row by row, and returns a function that answers from the stored copy. A
// null input stays null, because Cell tests for that.
std::function<QString(int, int)> FrozenCells(const std::function<QString(int, int)>& ACells, int AColumns, int ARows)
{
  if (!ACells)
    return nullptr;
  // Shared ownership keeps the table alive as long as some copy of the returned function exists,
  // and copying the function does not copy the table.
  auto table = std::make_shared<TCellTable>();
  for (int r = 0; r < ARows; ++r) {
    QStringList row;
    for (int c = 0; c < AColumns; ++c)
      row << ACells(c, r);
    table->push_back(row);
  }
  return [table](int c, int r) -> QString {
    if (r < 0 || r >= static_cast<int>(table->size()))
      return QString();
    // QStringList::value gives an empty string for a column outside the row, so together with the
    // row test above, out-of-range requests come back empty.
    return (*table)[static_cast<std::size_t>(r)].value(c);
  };
}

// The drawing recorded once at ASize and replayed scaled into the target; each replay reads its
// own copy of the recording.
std::function<void(QPainter&, const QRectF&)> Recorded(const std::function<void(QPainter&, const QRectF&)>& ADraw,
                                                       const QSizeF& ASize)
{
  if (!ADraw)
    return nullptr;
  QPicture picture;
  {
    // The inner scope destroys the painter, which ends the recording, before the picture's data is
    // read below.
    QPainter painter(&picture);
    ADraw(painter, QRectF(QPointF(0, 0), ASize));
  }
  // Copies the bytes with an explicit length, since a recording is binary and may contain zeros.
  // The copy outlives the local picture.
  const QByteArray data(picture.data(), static_cast<qsizetype>(picture.size()));
  return [data, ASize](QPainter& APainter, const QRectF& ATarget) {
    QPicture replay;
    replay.setData(data.constData(), static_cast<uint>(data.size()));
    APainter.save();
    APainter.translate(ATarget.topLeft());
    // Translation comes before scaling, so the target's offset is not scaled itself. A recording
    // 712 wide drawn into a target 356 wide gets a factor of 0.5. ASize must not have a zero side.
    APainter.scale(ATarget.width() / ASize.width(), ATarget.height() / ASize.height());
    APainter.drawPicture(QPointF(0, 0), replay);
    APainter.restore();
  };
}

}  // namespace

// Calls the source's cell, well and paint functions now and keeps their results, so a report made
// from the returned value no longer calls back into them. The remaining members are plain copies.
TReportSource TReportTemplate::Snapshot(const TReportSource& ASource)
{
  TReportSource frozen = ASource;
  // One row more than there are subjects: SubjectValue reads subject 0 from row 1. Seven columns
  // cover the three-tube layout; the two-tube one uses the first five.
  frozen.MtrlCell = FrozenCells(ASource.MtrlCell, 7, ASource.MtrlCnt + 1);
  frozen.StdCell = FrozenCells(ASource.StdCell, 5, 5);
  // Column 0 comes before the wells and columns 1 to 12 are wells, which matches the variables
  // OD00 to OD12; the 8 rows match the records of a group report.
  frozen.GridCellHtml = FrozenCells(ASource.GridCellHtml, 13, 8);
  if (ASource.SubjectWells) {
    auto wells = std::make_shared<std::vector<std::vector<TMatPoint>>>();
    for (int i = 0; i < ASource.MtrlCnt; ++i)
      wells->push_back(ASource.SubjectWells(i));
    frozen.SubjectWells = [wells](int AIdx) {
      return AIdx >= 0 && AIdx < static_cast<int>(wells->size()) ? (*wells)[static_cast<std::size_t>(AIdx)]
                                                                 : std::vector<TMatPoint>();
    };
  }
  frozen.PaintChart = Recorded(ASource.PaintChart, ChartSize);
  frozen.PaintGrid = Recorded(ASource.PaintGrid, GridSize);
  if (frozen.ShortDateFormat.isEmpty())
    frozen.ShortDateFormat = FormatSettings().ShortDateFormat;
  return frozen;
}

TReportTemplate::TReportTemplate(const TReportSource& ASource, TReportType AType, bool APictures, int ASubject)
    : FSource(ASource), FType(AType), FPictures(APictures), FSubject(ASubject)
{
}

// Number of result rows. A report on one chosen subject has one, or none if the index is outside
// the list: with 5 subjects, index 7 gives 0. An individual report with a negative FSubject covers
// the whole list, as a group report does.
int TReportTemplate::SubjectRecords() const
{
  if (FType == rtSingle || (FType == rtIndividual && FSubject >= 0))
    return FSubject >= 0 && FSubject < FSource.MtrlCnt ? 1 : 0;
  return FSource.MtrlCnt;
}

// Leaves APristine untouched and returns an adapted clone. The clone's callbacks hold a pointer to
// this object, so this object must outlive the returned report.
std::unique_ptr<TRptReport> TReportTemplate::Configure(const TRptReport& APristine) const
{
  std::unique_ptr<TRptReport> report = APristine.Clone();
  const bool group = FType == rtGroup;
  const bool individual = FType == rtIndividual;
  if (TRptObject* page = report->FindObject(QStringLiteral("SysMemoPage")))
    page->Visible = group;
  if (TRptBand* header = report->FindBand(QStringLiteral("HeaderResultData")))
    header->ReprintOnNewPage = individual;
  // Individual reports start a page for each subject and close it with the footer, whose child
  // prints that subject's standards and raw data before the next subject begins.
  if (TRptBand* data = report->FindBand(QStringLiteral("ResultData"))) {
    data->StartNewPage = individual;
    data->FooterAfterEachRecord = individual;
  }
  // In a group report the standards and raw data start on a page of their own; otherwise they
  // follow directly under the results.
  if (TRptBand* child = report->FindBand(QStringLiteral("ChildSubReport")))
    child->StartNewPage = group;
  if (TRptBand* summary = report->FindBand(QStringLiteral("ReportSummary"))) {
    summary->Visible = FPictures;
    summary->StartNewPage = FPictures;
  }
  // The three data sets are used without a null test, so APristine must contain these names, as a
  // report from Create does.
  report->FindDataSet(QStringLiteral("RangeDataSet"))->RecordCount = SubjectRecords();
  report->FindDataSet(QStringLiteral("StdDataSet"))->RecordCount = 4;
  // A group report prints the 8 plate rows; the others need a single row with the subject's own
  // tubes.
  report->FindDataSet(QStringLiteral("ODDataSet"))->RecordCount = group ? 8 : 1;
  TRptReport* raw = report.get();
  report->OnBeforePrint = [this, raw](TRptObject& object) {
    // Set again in each callback, so that when several reports were configured from one object,
    // RecNo reads the record numbers of the one being printed.
    FReport = raw;
    BeforePrint(object);
  };
  report->OnGetValue = [this, raw](const QString& name) {
    FReport = raw;
    return GetValue(name);
  };
  FReport = raw;
  return report;
}

TRptPreparedReport TReportTemplate::Prepare(const TRptReport& APristine) const
{
  std::unique_ptr<TRptReport> report = Configure(APristine);
  TRptPreparedReport prepared = report->Prepare();
  // The configured report is destroyed on return, so the pointer is cleared; RecNo then answers 0
  // instead of reading a deleted object.
  FReport = nullptr;
  return prepared;
}

int TReportTemplate::RecNo(const QString& ADataSet) const
{
  const TRptDataSet* set = FReport ? FReport->FindDataSet(ADataSet) : nullptr;
  return set ? set->RecNo : 0;
}

// Index of the subject being printed, from 0. An individual report for subject 3 has one record,
// so it gives 3 + 0; with FSubject -1 the record number itself is the index. The subreport depends
// on this too, as OdValue asks for the wells of the same subject.
int TReportTemplate::CurrentSubjectIndex() const
{
  if (FType == rtSingle)
    return FSubject;
  return (FSubject >= 0 ? FSubject : 0) + RecNo(QStringLiteral("RangeDataSet"));
}

// Adapts one object just before it prints, chosen by its name. Names that match no branch keep
// their template settings.
void TReportTemplate::BeforePrint(TRptObject& AObject) const
{
  const QString& name = AObject.Name;
  const bool group = FType == rtGroup;
  // Number of the last heading a subject's own table needs: Nil and TB Ag are 0 and 1, and Mitogen
  // adds 2.
  const int threshold = FSource.CriteriaMaterial == cmNil_Antigen ? 1 : 2;
  if (const int n = NumberAfter(name, QStringLiteral("LabelOD")); n >= 0) {
    if (n > threshold)
      AObject.Visible = group && n <= FSource.ColCount;
    // Replaces the column number by a variable named after the label, so LabelOD0 becomes
    // [LabelOD0], which GetValue answers with Nil.
    if (!group)
      if (auto* memo = dynamic_cast<TRptMemo*>(&AObject))
        memo->Text = QStringLiteral("[%1]").arg(name);
    AObject.Left = n * cOdWidth;
    AObject.Width = cOdWidth;
  } else if (const int m = NumberAfter(name, QStringLiteral("MemoOD")); m >= 0) {
    if (group) {
      AObject.Left = m * cOdWidth;
    } else {
      // Values shift one column left, because column 0 has no well in these reports. In a two-tube
      // test MemoOD1 and MemoOD2 land at 0 and 54, under LabelOD0 and LabelOD1; with three tubes
      // MemoOD3 follows at 108.
      AObject.Visible = m >= 1 && m <= threshold + 1;
      AObject.Left = std::max(m - 1, 0) * cOdWidth;
    }
    AObject.Width = cOdWidth;
  } else if (name == QStringLiteral("LabelSig") || name == QStringLiteral("MemoSig") ||
             name == QStringLiteral("LabelDate") || name == QStringLiteral("MemoDate")) {
    // The signature fields are hidden one by one rather than with their footer, because the footer
    // also carries the bottom line and the subreport.
    AObject.Visible = group;
  } else if (name == QStringLiteral("MemoMtrlDesc")) {
    // The table ends at 70 + 28 + 4 * 20 = 178 for two tubes and, once moved up, at 70 + 28 + 6 *
    // 20 = 218 for three, so the text has to start lower in the second case.
    AObject.Top = FSource.CriteriaMaterial == cmNil_Antigen ? 220 : 236;
  } else if (name.startsWith(QStringLiteral("M2Memo"))) {
    AObject.Visible = FSource.CriteriaMaterial == cmNil_Antigen;
  } else if (name.startsWith(QStringLiteral("M3Memo"))) {
    // Moves the three-tube table into the place of the hidden one: its heading goes from 190 to
    // 70. The shift is relative, so it gives this result when Top still has its template value.
    AObject.Visible = FSource.CriteriaMaterial == cmNil_Antigen_Mitogen;
    if (AObject.Visible)
      AObject.Top -= cTableGap;
  } else if (name == QStringLiteral("PictureGrid")) {
    // Drawn as vectors from the grid, so the printout is as sharp as the printer.
    if (auto* picture = dynamic_cast<TRptPicture*>(&AObject))
      picture->Draw = FSource.PaintGrid;
  } else if (name == QStringLiteral("PictureChart")) {
    if (auto* picture = dynamic_cast<TRptPicture*>(&AObject))
      picture->Draw = FSource.PaintChart;
  }
}

namespace {

QString RunDateText(double ARunDate, const QString& AShortDateFormat)
{
  // A run date that was never entered prints empty.
  if (!RunDateEntered(ARunDate))
    return QString();
  const QDateTime moment = RunDateToDateTime(ARunDate);
  if (!moment.isValid())
    return QString();
  // The C locale keeps day and month names in English if the format asks for them, whatever the
  // system language is.
  return QLocale::c().toString(moment.date(), AShortDateFormat.isEmpty() ? FormatSettings().ShortDateFormat : AShortDateFormat);
}

// A source may leave a cell function unset; its cells then print empty.
QString Cell(const std::function<QString(int, int)>& ACells, int c, int r)
{
  return ACells ? ACells(c, r) : QString();
}

}  // namespace

// A variable's position in the list is its column in MtrlCell, so both lists must follow the
// column order of that table. Result is column 6 with three tubes but column 4 with two.
QString TReportTemplate::SubjectValue(const QString& AName) const
{
  static const QStringList three = {QStringLiteral("SubjectID"), QStringLiteral("Nil"),        QStringLiteral("TBAg"),
                                    QStringLiteral("Mitogen"),   QStringLiteral("DiffTBAgNil"), QStringLiteral("DiffMtgNil"),
                                    QStringLiteral("Result")};
  static const QStringList two = {QStringLiteral("SubjectID"), QStringLiteral("Nil"), QStringLiteral("TBAg"),
                                  QStringLiteral("DiffTBAgNil"), QStringLiteral("Result")};
  const QStringList& columns = FSource.CriteriaMaterial == cmNil_Antigen ? two : three;
  const int column = static_cast<int>(columns.indexOf(AName));
  if (column < 0)
    return QString();  // Mitogen and DiffMtgNil of a two-tube test
  // Row 0 of the table is not a subject, hence the + 1: subject 0 is read from row 1.
  return Cell(FSource.MtrlCell, column, CurrentSubjectIndex() + 1);
}

// A group report reads the plate as it stands, with the record number as row. The other types look
// up where the subject's tubes lie and read those cells instead.
QString TReportTemplate::OdValue(int AColumn) const
{
  if (FType == rtGroup)
    return Cell(FSource.GridCellHtml, AColumn, RecNo(QStringLiteral("ODDataSet")));
  // The subject's own tubes: column n shows its n-th well.
  if (AColumn < 1 || !FSource.SubjectWells)
    return QString();
  // The wells have to come in the order Nil, TB Ag, Mitogen, because the headings above them are
  // fixed in that order. A subject with fewer wells leaves the remaining columns empty.
  const std::vector<TMatPoint> wells = FSource.SubjectWells(CurrentSubjectIndex());
  if (static_cast<std::size_t>(AColumn) > wells.size())
    return QString();
  const TMatPoint& well = wells[static_cast<std::size_t>(AColumn - 1)];
  // The well's column is counted from 0, while the grid's wells start at column 1. If the second
  // well has c = 4 and r = 2, OD02 shows grid cell (5, 2).
  return Cell(FSource.GridCellHtml, well.c + 1, well.r);
}

// Answers a variable name, given without its brackets, with the text to print. Values that depend
// on the current record go through RecNo, so they are right only while a report is being prepared.
QString TReportTemplate::GetValue(const QString& AName) const
{
  static const QStringList subject = {QStringLiteral("SubjectID"),   QStringLiteral("Nil"),
                                      QStringLiteral("TBAg"),        QStringLiteral("Mitogen"),
                                      QStringLiteral("DiffTBAgNil"), QStringLiteral("DiffMtgNil"),
                                      QStringLiteral("Result")};
  static const QStringList standard = {QStringLiteral("Std"), QStringLiteral("Conc"), QStringLiteral("Mean"),
                                       QStringLiteral("CV"), QStringLiteral("QCResult")};
  static const QString blanks(5, u' ');
  if (AName == QStringLiteral("ExeVer"))
    return QStringLiteral("Version: ") + FSource.Version;
  if (AName == QStringLiteral("RunDate"))
    return RunDateText(FSource.Properties.FRunDate, FSource.ShortDateFormat);
  if (AName == QStringLiteral("Operator"))
    return FSource.Properties.FOperator;
  if (AName == QStringLiteral("RunNumber"))
    return FSource.Properties.FRunNumber;
  if (AName == QStringLiteral("KitBatchNumber"))
    return FSource.Properties.FKitBatchNumber;
  if (AName == QStringLiteral("MaterialDesc"))
    return FSource.CriteriaMaterial != cmNil_Antigen ? FSource.MaterialDesc3 : FSource.MaterialDesc2;
  if (AName == QStringLiteral("ResultDesc"))
    return FSource.ResultDesc;
  if (subject.contains(AName))
    return SubjectValue(AName);
  // The order of the list is the column order of StdCell. Row 0 is skipped, so the four records
  // read rows 1 to 4.
  if (const int column = static_cast<int>(standard.indexOf(AName)); column >= 0)
    return Cell(FSource.StdCell, column, RecNo(QStringLiteral("StdDataSet")) + 1);
  if (AName == QStringLiteral("Intercept"))
    return FSource.Intercept + blanks;
  if (AName == QStringLiteral("Slope"))
    return FSource.Slope + blanks;
  if (AName == QStringLiteral("CorrelCoef"))
    return FSource.CorrelCoef + blanks;
  // These three names are the texts that BeforePrint puts into the headings of reports on a
  // subject's own tubes; a group report keeps its column numbers.
  if (AName == QStringLiteral("LabelOD0"))
    return QStringLiteral("Nil");
  if (AName == QStringLiteral("LabelOD1"))
    return QStringLiteral("Tb Ag");
  if (AName == QStringLiteral("LabelOD2"))
    return QStringLiteral("Mitogen");
  // Accepts OD00 to OD12. The digit test on the third character rejects forms that toInt would
  // take as well, such as a plus sign before a single digit.
  if (AName.size() == 4 && AName.startsWith(QStringLiteral("OD"))) {
    bool ok = false;
    const int n = QStringView(AName).mid(2).toInt(&ok);
    if (ok && n >= 0 && n <= 12 && AName.at(2).isDigit())
      return OdValue(n);
  }
  // An unknown name comes back unchanged, so a mistyped variable shows up as its own name rather
  // than as an empty field.
  return AName;
}
