// The report of a test: its variables, the adjustments by name per report type and tube set, and
// the pages it lays out.
#include "../report/PdfTools.h"
#include "../report/RptInk.h"
#include "ReportSourceFixture.h"
#include "v.reporttemplate.h"

#include "FormatSettings.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// One row of the variable test: the report type, tube set and subject to build a TReportTemplate
// with, the record each data set stands on, and the text GetValue must then give for Name. A null
// Expected also matches an empty string, since QString compares the two as equal.
struct TValueCase {
  TReportType Type;
  TCriteriaMaterial Tubes;
  // Counted from 0, so subject 5 is the one whose ID is Subj06.
  int Subject;  // the single subject or the one individual subject; -1 for all
  // The three record numbers count from 0 as well: RangeRec 2 is Subj03, StdRec 0 is S1 and OdRec
  // 3 is plate row D.
  int RangeRec;
  int StdRec;
  int OdRec;
  const char* Name;
  QString Expected;
};

// The report built by TReportTemplate::Create, shared by the tests of this file. They compare
// positions and texts against it, so a test must not change it: work on a Clone() of an object, or
// on what Configure and Prepare return.
std::unique_ptr<TRptReport>& Pristine()
{
  // Built on the first call and kept until the program ends, so the tests can run in any order or
  // alone.
  static std::unique_ptr<TRptReport> report = TReportTemplate::Create();
  return report;
}

}  // namespace

// Objects are looked up by name at run time, so a renamed or lost one shows only as a null
// pointer. This test catches that at the source, with the missing name in the failure text.
TEST(ReportTemplate, HoldsEveryObjectTheWindowAndTheRulesName)
{
  const auto& report = Pristine();
  for (const char* band : {"PageResultHeader", "HeaderResultData", "ResultData", "FooterResultData", "ChildSubReport",
                           "ReportSummary", "HeaderStd", "MasterDataStd", "FooterStd", "HeaderOD", "MasterDataOD",
                           "FooterOD"})
    EXPECT_NE(report->FindBand(QString::fromLatin1(band)), nullptr) << band;
  QStringList names = {QStringLiteral("PictureLogo"),  QStringLiteral("MemoExeVer"),   QStringLiteral("MemoRunDate"),
                       QStringLiteral("MemoOperator"), QStringLiteral("MemoRunNumber"), QStringLiteral("MemoKitBatchNumber"),
                       QStringLiteral("MemoResultDesc"), QStringLiteral("SysMemoPage"), QStringLiteral("MemoSubjID"),
                       QStringLiteral("MemoNil"),      QStringLiteral("MemoTBAg"),     QStringLiteral("MemoMitogen"),
                       QStringLiteral("MemoDiffTBAgNil"), QStringLiteral("MemoDiffMtgNil"), QStringLiteral("MemoResult"),
                       QStringLiteral("LabelSig"),     QStringLiteral("MemoSig"),      QStringLiteral("LabelDate"),
                       QStringLiteral("MemoDate"),     QStringLiteral("Subreport"),    QStringLiteral("PictureChart"),
                       QStringLiteral("PictureGrid"),  QStringLiteral("MemoMatrialNote"), QStringLiteral("MemoMtrlDesc"),
                       QStringLiteral("M2Memo1"),      QStringLiteral("M3Memo1")};
  // Column 0 holds the row letters and 1 to 12 the plate columns, which makes 13 labels and 13
  // cells.
  for (int n = 0; n <= 12; ++n)
    names << QStringLiteral("LabelOD%1").arg(n) << QStringLiteral("MemoOD%1").arg(n);
  for (const QString& name : names)
    EXPECT_NE(report->FindObject(name), nullptr) << name.toStdString();
  // The page layout test further down expects the laid-out chart to have this same size, so the
  // two places change together.
  EXPECT_EQ(report->Find<TRptPicture>(QStringLiteral("PictureChart"))->Width, 592);
  EXPECT_EQ(report->Find<TRptPicture>(QStringLiteral("PictureChart"))->Height, 432);
  EXPECT_EQ(report->Find<TRptPicture>(QStringLiteral("PictureGrid"))->Top, 440);
  // The object name has no leading zero but its variable has two digits: MemoOD7 prints [OD07].
  // The variable test asks for OD05 and OD13 in that same form.
  EXPECT_EQ(report->Find<TRptMemo>(QStringLiteral("MemoOD7"))->Text, QStringLiteral("[OD07]"));
  EXPECT_EQ(report->Find<TRptMemo>(QStringLiteral("LabelOD12"))->Text, QStringLiteral("12"));
}

TEST(ReportTemplate, VariablesReadTheirCells)
{
  // The run date is printed with process-wide format settings, so the format is fixed here and the
  // expected 3/14/2026 does not depend on what is set elsewhere.
  const TFormatSettingsScope format(TFormatSettings{u'.', u'/', QStringLiteral("M/d/yyyy")});
  const TCriteriaMaterial two = cmNil_Antigen, three = cmNil_Antigen_Mitogen;
  const QString blanks(5, u' ');
  // Plate cells read "column.row", with the column from 1 and the row from 0. The group report
  // takes the row from OdRec: OD05 on record 3 is 5.3. The other types take the subject's own
  // wells: with three tubes four subjects fit a row, so subject 7 has row 1 and columns 10 to 12,
  // and OD01 is 10.1. With two tubes six fit, so subject 7 has columns 3 and 4, and OD02 is 4.1.
  // Cells beyond the subject's tubes are empty.
  const TValueCase cases[] = {
      {rtGroup, three, -1, 0, 0, 0, "ExeVer", QStringLiteral("Version: 1.0.0")},
      {rtGroup, three, -1, 0, 0, 0, "RunDate", QStringLiteral("3/14/2026")},
      {rtGroup, three, -1, 0, 0, 0, "Operator", QStringLiteral("Ann")},
      {rtGroup, three, -1, 0, 0, 0, "RunNumber", QStringLiteral("R-17")},
      {rtGroup, three, -1, 0, 0, 0, "KitBatchNumber", QStringLiteral("KB7")},
      {rtGroup, three, -1, 0, 0, 0, "MaterialDesc", ReportMaterialDesc3()},
      {rtGroup, two, -1, 0, 0, 0, "MaterialDesc", ReportMaterialDesc2()},
      {rtGroup, three, -1, 0, 0, 0, "ResultDesc", QStringLiteral("Valid ELISA test run.")},
      // Subject cells by tube set; the two-tube grid has no Mitogen columns.
      {rtGroup, three, -1, 2, 0, 0, "SubjectID", QStringLiteral("Subj03")},
      {rtGroup, three, -1, 2, 0, 0, "Nil", QStringLiteral("nil3")},
      {rtGroup, three, -1, 2, 0, 0, "TBAg", QStringLiteral("tbag3")},
      {rtGroup, three, -1, 2, 0, 0, "Mitogen", QStringLiteral("mit3")},
      {rtGroup, three, -1, 2, 0, 0, "DiffTBAgNil", QStringLiteral("dtb3")},
      {rtGroup, three, -1, 2, 0, 0, "DiffMtgNil", QStringLiteral("dmt3")},
      {rtGroup, three, -1, 2, 0, 0, "Result", QStringLiteral("res3")},
      {rtGroup, two, -1, 2, 0, 0, "Nil", QStringLiteral("nil3")},
      {rtGroup, two, -1, 2, 0, 0, "TBAg", QStringLiteral("tbag3")},
      {rtGroup, two, -1, 2, 0, 0, "Mitogen", QString()},
      {rtGroup, two, -1, 2, 0, 0, "DiffTBAgNil", QStringLiteral("dtb3")},
      {rtGroup, two, -1, 2, 0, 0, "DiffMtgNil", QString()},
      {rtGroup, two, -1, 2, 0, 0, "Result", QStringLiteral("res3")},
      // The single subject is the chosen one whatever the record; one individual subject alone.
      {rtSingle, three, 5, 0, 0, 0, "SubjectID", QStringLiteral("Subj06")},
      {rtIndividual, three, 4, 0, 0, 0, "Result", QStringLiteral("res5")},
      {rtIndividual, three, -1, 3, 0, 0, "SubjectID", QStringLiteral("Subj04")},
      // Standards by record.
      {rtGroup, three, -1, 0, 0, 0, "Std", QStringLiteral("S1")},
      {rtGroup, three, -1, 0, 1, 0, "Conc", QStringLiteral("1")},
      {rtGroup, three, -1, 0, 1, 0, "Mean", QStringLiteral("0.612")},
      {rtGroup, three, -1, 0, 2, 0, "CV", QStringLiteral("N/A")},
      {rtGroup, three, -1, 0, 3, 0, "QCResult", QStringLiteral("PASS")},
      // Line coefficients end in five blanks.
      {rtGroup, three, -1, 0, 0, 0, "Intercept", QStringLiteral("-0.421") + blanks},
      {rtGroup, three, -1, 0, 0, 0, "Slope", QStringLiteral("1.187") + blanks},
      {rtGroup, three, -1, 0, 0, 0, "CorrelCoef", QStringLiteral("0.9991") + blanks},
      {rtIndividual, three, -1, 0, 0, 0, "LabelOD0", QStringLiteral("Nil")},
      {rtIndividual, three, -1, 0, 0, 0, "LabelOD1", QStringLiteral("Tb Ag")},
      {rtIndividual, three, -1, 0, 0, 0, "LabelOD2", QStringLiteral("Mitogen")},
      // Plate cells: the group report by plate row, the others the subject's own wells.
      {rtGroup, three, -1, 0, 0, 3, "OD00", QStringLiteral("D")},
      {rtGroup, three, -1, 0, 0, 3, "OD05", QStringLiteral("5.3")},
      {rtIndividual, three, -1, 7, 0, 0, "OD01", QStringLiteral("10.1")},
      {rtIndividual, three, -1, 7, 0, 0, "OD03", QStringLiteral("12.1")},
      {rtIndividual, three, -1, 7, 0, 0, "OD04", QString()},
      {rtSingle, two, 7, 0, 0, 0, "OD02", QStringLiteral("4.1")},
      {rtSingle, two, 7, 0, 0, 0, "OD03", QString()},
      // Anything else is its own name; names are case-sensitive.
      {rtGroup, three, -1, 0, 0, 0, "Unknown", QStringLiteral("Unknown")},
      {rtGroup, three, -1, 0, 0, 0, "subjectid", QStringLiteral("subjectid")},
      {rtGroup, three, -1, 0, 0, 0, "OD13", QStringLiteral("OD13")},
  };
  for (const TValueCase& c : cases) {
    // Twenty subjects are enough for every subject and record number in the table.
    const TReportSource source = MakeReportSource(c.Tubes, 20);
    const TReportTemplate tmpl(source, c.Type, false, c.Subject);
    // GetValue is not handed a report, yet its results follow the records set below. Configure
    // therefore has to run first, and the report it returns is held until the check is done.
    const std::unique_ptr<TRptReport> report = tmpl.Configure(*Pristine());
    // The records are set by hand in place of a print run, which lets one case look at a single
    // row. Data sets that a variable does not read stay on 0.
    report->FindDataSet(QStringLiteral("RangeDataSet"))->RecNo = c.RangeRec;
    report->FindDataSet(QStringLiteral("StdDataSet"))->RecNo = c.StdRec;
    report->FindDataSet(QStringLiteral("ODDataSet"))->RecNo = c.OdRec;
    // The name alone does not identify a case, as many names occur several times; type and tube
    // set are added to the failure text.
    EXPECT_EQ(tmpl.GetValue(QString::fromLatin1(c.Name)), c.Expected)
        << c.Name << " type " << c.Type << " tubes " << int(c.Tubes);
  }
}

// The PDF workers prepare from a snapshot while the GUI thread may change the date format: the
// snapshot prints the run date as it was when it was taken.
TEST(ReportTemplate, ASnapshotKeepsTheDateFormatItWasTakenWith)
{
  // The first format must be in force before the snapshot is taken, because that is the one it has
  // to keep.
  const TFormatSettingsScope format(TFormatSettings{u'.', u'/', QStringLiteral("M/d/yyyy")});
  const TReportSource snapshot = TReportTemplate::Snapshot(MakeReportSource(cmNil_Antigen, 2));
  // Changed after the snapshot and before any value is read. From here on a date in the old form
  // can only come from the snapshot itself.
  FormatSettings() = TFormatSettings{u',', u'.', QStringLiteral("dd.MM.yyyy")};
  EXPECT_EQ(TReportTemplate(snapshot, rtIndividual, false, 0).GetValue(QStringLiteral("RunDate")), QStringLiteral("3/14/2026"));
  // A live source prints with the format in force.
  EXPECT_EQ(TReportTemplate(MakeReportSource(cmNil_Antigen, 2), rtGroup, false).GetValue(QStringLiteral("RunDate")),
            QStringLiteral("14.03.2026"));
}

TEST(ReportTemplate, RunDateNeverEnteredPrintsEmpty)
{
  // Zero is a plate never given properties; the smallest date is what a file without one reads as.
  for (const double never : {0.0, MinRunDate}) {
    // A new source for each value, so that nothing but the run date differs from the normal case,
    // which prints a date.
    TReportSource source = MakeReportSource(cmNil_Antigen, 2);
    source.Properties.FRunDate = never;
    const TReportTemplate tmpl(source, rtGroup, false);
    // Without a special case both numbers would be formatted like any other date and the report
    // would show a day nobody entered.
    EXPECT_EQ(tmpl.GetValue(QStringLiteral("RunDate")), QString()) << never;
  }
}

namespace {

// One row of the rule test: which object BeforePrint gets, under which report type, tube set and
// number of plate columns, and how the object must look afterwards.
struct TRuleCase {
  TReportType Type;
  TCriteriaMaterial Tubes;
  int ColCount;
  const char* Name;
  bool Visible;
  // The unchecked mark works because the loop compares only values from 0 up. A rule that moved an
  // object to a negative place could not be tested with this table.
  double Left;   // -1: not checked
  double Width;  // -1: not checked
  double Top;    // -1: not checked
  // Null and "" differ: null leaves the text unchecked, while "" demands an empty text, as for the
  // group report's label over the row letters. Set it for memos only, because the loop casts the
  // object to TRptMemo.
  const char* Text = nullptr;  // memos: the text after the rule
};

}  // namespace

// Calls BeforePrint on single cloned objects, without Configure or a page layout, so each rule is
// checked apart from the paging.
TEST(ReportTemplate, BeforePrintRulesByTypeAndTubeSet)
{
  const auto G = rtGroup, I = rtIndividual, S = rtSingle;
  const auto two = cmNil_Antigen, three = cmNil_Antigen_Mitogen;
  // The width of one column of the raw-data table, so column n starts at n * 54; column 12 starts
  // at 648.
  const double u = 54;
  // For a subject's own tubes the labels count from 0 and the cells from 1, so each cell moves one
  // column left to stand under its label: MemoOD1 goes to 0 under LabelOD0, MemoOD2 to 54 under
  // LabelOD1. Hidden objects are still expected at their computed place. On a ten-column plate the
  // label of column 11 is hidden, while the cell of column 12 stays visible.
  const TRuleCase cases[] = {
      // Column labels over the raw data.
      {G, three, 12, "LabelOD0", true, 0, u, -1, ""},
      {G, three, 12, "LabelOD12", true, 12 * u, u, -1, "12"},
      {G, three, 10, "LabelOD11", false, 11 * u, u, -1, "11"},
      {G, three, 10, "LabelOD10", true, 10 * u, u, -1, "10"},
      {G, two, 12, "LabelOD2", true, 2 * u, u, -1, "2"},
      {I, two, 12, "LabelOD1", true, u, u, -1, "[LabelOD1]"},
      {I, two, 12, "LabelOD2", false, 2 * u, u, -1, "[LabelOD2]"},
      {I, three, 12, "LabelOD2", true, 2 * u, u, -1, "[LabelOD2]"},
      {S, three, 12, "LabelOD0", true, 0, u, -1, "[LabelOD0]"},
      {S, three, 12, "LabelOD3", false, 3 * u, u, -1, "[LabelOD3]"},
      // Plate cells: one column to the left for a subject's own tubes.
      {G, two, 10, "MemoOD0", true, 0, u, -1},
      {G, two, 10, "MemoOD12", true, 12 * u, u, -1},
      {I, two, 12, "MemoOD0", false, 0, u, -1},
      {I, two, 12, "MemoOD1", true, 0, u, -1},
      {I, two, 12, "MemoOD2", true, u, u, -1},
      {I, two, 12, "MemoOD3", false, 2 * u, u, -1},
      {S, three, 12, "MemoOD3", true, 2 * u, u, -1},
      {S, three, 12, "MemoOD4", false, 3 * u, u, -1},
      // Signature and date only on the group report.
      {G, two, 12, "LabelSig", true, -1, -1, -1},
      {G, two, 12, "MemoDate", true, -1, -1, -1},
      {I, two, 12, "MemoSig", false, -1, -1, -1},
      {S, three, 12, "LabelDate", false, -1, -1, -1},
      // The interpretation tables and text by tube set.
      {G, two, 12, "MemoMtrlDesc", true, -1, -1, 220},
      {G, three, 12, "MemoMtrlDesc", true, -1, -1, 236},
      {G, two, 12, "M2Memo1", true, -1, -1, -1},
      {G, three, 12, "M2Memo1", false, -1, -1, -1},
      {G, two, 12, "M3Memo1", false, -1, -1, -1},
  };
  for (const TRuleCase& c : cases) {
    const TReportSource source = MakeReportSource(c.Tubes, 4, c.ColCount);
    const TReportTemplate tmpl(source, c.Type, false, 0);
    // BeforePrint changes the object it is given. Working on a clone keeps one case's position and
    // visibility from reaching the next case through the shared report.
    std::unique_ptr<TRptObject> object = Pristine()->FindObject(QString::fromLatin1(c.Name))->Clone();
    tmpl.BeforePrint(*object);
    // The same object occurs under several types, tube sets and column counts, so all of them go
    // into the failure text.
    const std::string what = std::string(c.Name) + " type " + std::to_string(c.Type) + " tubes " +
                             std::to_string(int(c.Tubes)) + " cols " + std::to_string(c.ColCount);
    EXPECT_EQ(object->Visible, c.Visible) << what;
    if (c.Left >= 0) {
      EXPECT_EQ(object->Left, c.Left) << what;
    }
    if (c.Width >= 0) {
      EXPECT_EQ(object->Width, c.Width) << what;
    }
    if (c.Top >= 0) {
      EXPECT_EQ(object->Top, c.Top) << what;
    }
    if (c.Text) {
      // The cast is unchecked; it holds because rows with a text name memos only.
      EXPECT_EQ(static_cast<TRptMemo&>(*object).Text, QString::fromLatin1(c.Text)) << what;
    }
  }
  // The three-tube table takes the two-tube table's place, measured from its own template place.
  const TReportSource source = MakeReportSource(cmNil_Antigen_Mitogen, 4);
  const TReportTemplate tmpl(source, rtGroup, false);
  // Stays a reference into the shared report: it is only read, to give the place the three-tube
  // table must reach.
  const TRptObject& m2 = *Pristine()->FindObject(QStringLiteral("M2Memo1"));
  std::unique_ptr<TRptObject> m3 = Pristine()->FindObject(QStringLiteral("M3Memo1"))->Clone();
  // Checked before the rule runs. If both tables already had the same top in the template, the
  // last check would pass without anything having moved.
  EXPECT_EQ(m3->Top, m2.Top + 120);
  tmpl.BeforePrint(*m3);
  EXPECT_TRUE(m3->Visible);
  EXPECT_EQ(m3->Top, m2.Top);
}

namespace {

// The raw-data heading line of a page's text and the line of column labels after it.
QString OdLabelLine(const QString& AText)
{
  const QStringList lines = AText.split(u'\n');
  // The last line is left out, as no labels can follow it.
  for (qsizetype i = 0; i + 1 < lines.size(); ++i)
    if (lines[i].contains(QStringLiteral("Raw Data(OD)"))) {
      // Text taken from a PDF can have blank lines between heading and labels, so the first line
      // with any content counts.
      for (qsizetype j = i + 1; j < lines.size(); ++j)
        if (!lines[j].trimmed().isEmpty())
          return lines[j];
    }
  return QString();
}

}  // namespace

// Writes a real PDF and reads its text back, which covers the whole way from source to page. 32
// subjects with three tubes fill the 96 wells of 12 columns by 8 rows.
TEST(ReportTemplatePdf, GroupReportOfAFullThreeTubePlate)
{
  QTemporaryDir dir;
  const TReportSource source = MakeReportSource(cmNil_Antigen_Mitogen, 32);
  const TRptPreparedReport prepared = TReportTemplate(source, rtGroup, false).Prepare(*Pristine());
  const QString path = dir.filePath(QStringLiteral("group.pdf"));
  prepared.WritePdf(path, {});
  const int pages = PdfTools::Pages(path);
  // The file must have as many pages as were laid out. These two checks stop the test, because the
  // page number and the last page are used below.
  ASSERT_EQ(pages, prepared.PageCount());
  ASSERT_GE(pages, 2);
  const QString all = PdfTools::Text(path);
  EXPECT_TRUE(PdfTools::HasPageCounter(PdfTools::Text(path, 1), 1, pages)) << PdfTools::Text(path, 1).toStdString();
  // Exactly once means that no row was lost or repeated at a page break. The numbers have two
  // digits, so no ID is part of another one.
  for (const QString& id : source.SubjectIDs)
    EXPECT_EQ(all.count(id), 1) << id.toStdString();
  EXPECT_TRUE(all.contains(QStringLiteral("Signature")));
  EXPECT_TRUE(all.contains(QStringLiteral("Date")));
  EXPECT_TRUE(all.contains(QStringLiteral("Mitogen minus Nil")));
  EXPECT_EQ(all.count(QStringLiteral("N/A")), 2);
  EXPECT_TRUE(all.contains(QStringLiteral("Correlation Coefficient: 0.9991")));
  // The standards part starts on a page of its own; the column labels run from 1 to 12.
  const QString last = PdfTools::Text(path, pages);
  EXPECT_TRUE(last.contains(QStringLiteral("QC Result")));
  const QString labels = OdLabelLine(last);
  // simplified() folds the column gaps into single blanks. The label over the row letters is empty
  // in a group report, so the line starts with 1.
  EXPECT_EQ(labels.simplified(), QStringLiteral("1 2 3 4 5 6 7 8 9 10 11 12")) << labels.toStdString();
  // A row starts with its letter, followed by the cell of column 1, such as 1.0 for A and 1.7 for
  // H. Finding the first and the last letter shows that the rows reach from one end of the plate
  // to the other.
  for (const char* row : {"A", "H"})
    EXPECT_TRUE(last.contains(QRegularExpression(QStringLiteral("(^|\\n)\\s*%1\\s+1\\.").arg(QLatin1String(row)))))
        << row;
}

TEST(ReportTemplatePdf, TwoTubeTenColumnPlateShowsTheTwoTubeTableAndNoColumnsBeyondTen)
{
  QTemporaryDir dir;
  // 40 subjects with two tubes fill 80 wells, which is ten columns by eight rows.
  const TReportSource source = MakeReportSource(cmNil_Antigen, 40, 10);
  const TRptPreparedReport prepared = TReportTemplate(source, rtGroup, false).Prepare(*Pristine());
  const QString path = dir.filePath(QStringLiteral("group.pdf"));
  prepared.WritePdf(path, {});
  const QString last = PdfTools::Text(path, PdfTools::Pages(path));
  EXPECT_EQ(OdLabelLine(last).simplified(), QStringLiteral("1 2 3 4 5 6 7 8 9 10"));
  // Cells read "column.row", so this text would come from a cell of column 11.
  EXPECT_FALSE(last.contains(QStringLiteral("11.")));
  EXPECT_FALSE(last.contains(QStringLiteral("Mitogen minus Nil")));
  EXPECT_TRUE(last.contains(QStringLiteral("TB Antigen minus Nil")));
  const QString all = PdfTools::Text(path);
  // The fixture's Mitogen values start with a small "mit". The search is case-sensitive, so the
  // word Mitogen would not set it off.
  EXPECT_FALSE(all.contains(QStringLiteral("mit"))) << "a two-tube report shows no Mitogen values";
  EXPECT_TRUE(all.contains(QStringLiteral("dtb40")));
}

TEST(ReportTemplatePdf, IndividualSubjectAloneGivesOnePageWithItsOwnTubes)
{
  QTemporaryDir dir;
  TReportSource source = MakeReportSource(cmNil_Antigen_Mitogen, 5);
  // A long ID wraps over several lines and still keeps the subject on one page.
  source.SubjectIDs[3] = QStringLiteral("A very long subject name that needs more than one line in its column");
  // The lambda below takes its own copy of the IDs, made after the long one was put in, so it does
  // not depend on source while being stored in it.
  const QStringList ids = source.SubjectIDs;
  // Rows of this grid count from 1 for the subjects, hence r - 1. value() gives an empty string
  // for a row outside the list instead of failing.
  source.MtrlCell = [ids](int c, int r) { return c == 0 ? ids.value(r - 1) : QStringLiteral("v%1").arg(c); };
  for (int i = 0; i < 5; ++i) {
    // The last argument picks the one subject of an individual report. Five calls give five
    // separate reports from the same source.
    const TRptPreparedReport prepared = TReportTemplate(source, rtIndividual, false, i).Prepare(*Pristine());
    const QString path = dir.filePath(QStringLiteral("s%1.pdf").arg(i));
    prepared.WritePdf(path, {});
    ASSERT_EQ(PdfTools::Pages(path), 1) << i;
    const QString text = PdfTools::Text(path);
    for (int j = 0; j < 5; ++j) {
      // The long ID is broken over several lines in the PDF, so only its last two words are looked
      // for. The loop then checks both that the subject is there and that the other four are not.
      const QString mark = j == 3 ? QStringLiteral("subject name") : ids[j];
      EXPECT_EQ(text.contains(mark), i == j) << i << " " << j;
    }
    EXPECT_FALSE(text.contains(QStringLiteral("Signature")));
    EXPECT_FALSE(PdfTools::HasPageCounter(text, 1, 1));
    // The subject's own three tubes under Nil / Tb Ag / Mitogen.
    const QString labels = OdLabelLine(text);
    EXPECT_EQ(labels.simplified(), QStringLiteral("Nil Tb Ag Mitogen")) << labels.toStdString();
    // Three tubes each put four subjects in a plate row. Subject 3 has columns 10 to 12 of row 0,
    // and subject 4 starts again at column 1 of row 1, so its cells read 1.1, 2.1 and 3.1.
    const int col = (i % 4) * 3 + 1;
    // The three cells must follow each other on one line in the order of the labels, not merely
    // occur somewhere on the page.
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("%1\\.%2\\s+%3\\.%2\\s+%4\\.%2")
                                                     .arg(col).arg(i / 4).arg(col + 1).arg(col + 2))))
        << text.toStdString();
  }
}

// Looks at the prepared pages rather than at a file: the two reports differ only in the pictures
// flag, so the extra page comes from the pictures.
TEST(ReportTemplatePdf, PicturesAddAPageWithTheChartAsVectors)
{
  QTemporaryDir dir;
  const TReportSource source = MakeReportSource(cmNil_Antigen, 4);
  const TRptPreparedReport without = TReportTemplate(source, rtSingle, false, 1).Prepare(*Pristine());
  const TRptPreparedReport with = TReportTemplate(source, rtSingle, true, 1).Prepare(*Pristine());
  ASSERT_EQ(with.PageCount(), without.PageCount() + 1);
  // Pages count from 0, so the last one is PageCount() - 1; the pictures are expected there, after
  // the results.
  const auto chart = with.ItemsNamed(with.PageCount() - 1, QStringLiteral("PictureChart"));
  ASSERT_EQ(chart.size(), 1u);
  // Draw being set shows that the chart is painted when the page is written, which keeps it as
  // lines in the PDF.
  EXPECT_TRUE(static_cast<const TRptPicture*>(chart[0]->Object.get())->Draw);
  EXPECT_EQ(chart[0]->Rect.size(), QSizeF(592, 432));
  EXPECT_EQ(with.ItemsNamed(with.PageCount() - 1, QStringLiteral("PictureGrid")).size(), 1u);
}

TEST(ReportTemplatePdf, WellTextsPrintAsWritten)
{
  QTemporaryDir dir;
  TReportSource source = MakeReportSource(cmNil_Antigen, 4);
  // This callback delivers HTML, so a less-than sign has to arrive escaped and must come out as
  // the plain character. Only one cell gets a text, so the match can come from nowhere else in the
  // grid.
  source.GridCellHtml = [](int c, int r) { return c == 1 && r == 0 ? QStringLiteral("&lt;0.05") : QString(); };
  // This callback delivers plain text. The tags must therefore survive as characters and must not
  // turn the x bold.
  source.StdCell = [](int, int) { return QStringLiteral("<b>x</b>"); };
  const TRptPreparedReport prepared = TReportTemplate(source, rtGroup, false).Prepare(*Pristine());
  const QString path = dir.filePath(QStringLiteral("escaped.pdf"));
  prepared.WritePdf(path, {});
  const QString text = PdfTools::Text(path);
  EXPECT_TRUE(text.contains(QStringLiteral("<0.05")));
  // Plain memos print tags as text.
  EXPECT_TRUE(text.contains(QStringLiteral("<b>x</b>")));
}

// Checks the page header in two ways: on the laid-out items for overlaps and overflow, and in the
// PDF for how much of each value was printed.
TEST(ReportTemplatePdf, LongPropertiesWrapInTheirOwnBoxesAndPushTheHeaderDown)
{
  struct TCase {
    const char* Name;
    QString RunNumber, Operator, KitBatch;
    // True demands that every letter is printed and no ellipsis appears; false demands a shortened
    // text in all three fields.
    bool Whole;  // short enough to print whole
  };
  // Each value is made of a letter that no other text of the page holds, so the PDF's text tells
  // how much of it printed.
  const QString number(200, u'Q');
  QString name;
  while (name.size() < 200)
    name += QStringLiteral("Zed ");
  const TCase cases[] = {
      {"long run number", number, QStringLiteral("Ann"), QStringLiteral("KB7"), true},
      {"long operator", QStringLiteral("R-17"), name, QStringLiteral("KB7"), true},
      {"all long", number, name, QString(200, u'J'), true},
      {"far too long", QString(5000, u'Q'), QString(5000, u'Z'), QString(5000, u'J'), false},
  };
  // LabelResults must stay last: the height check below takes items.back() as the lower end of the
  // header.
  const QStringList fields = {QStringLiteral("LabelRunDate"),   QStringLiteral("MemoRunDate"),
                              QStringLiteral("LabelOperator"),  QStringLiteral("MemoOperator"),
                              QStringLiteral("LabelRunNumber"), QStringLiteral("MemoRunNumber"),
                              QStringLiteral("LabelKitBatchNumber"), QStringLiteral("MemoKitBatchNumber"),
                              QStringLiteral("MemoResultDesc"), QStringLiteral("LabelTitle"),
                              QStringLiteral("PictureLogo"),    QStringLiteral("MemoExeVer"),
                              QStringLiteral("SysMemoPage"),    QStringLiteral("LabelResults")};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TReportSource source = MakeReportSource(cmNil_Antigen_Mitogen, 6);
    source.Properties.FRunNumber = c.RunNumber;
    source.Properties.FOperator = c.Operator;
    source.Properties.FKitBatchNumber = c.KitBatch;
    const TRptPreparedReport prepared = TReportTemplate(source, rtGroup, false).Prepare(*Pristine());
    // The pointers lead into prepared, so they are valid only as long as it lives, within this
    // pass of the loop.
    std::vector<const TRptPreparedItem*> items;
    for (const QString& field : fields) {
      const auto found = prepared.ItemsNamed(0, field);
      // Stops the test when a field is missing, because found[0] is read next.
      ASSERT_EQ(found.size(), 1u) << field.toStdString();
      items.push_back(found[0]);
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
      const std::string name_i = fields[static_cast<qsizetype>(i)].toStdString();
      // Starting at i + 1 compares each pair once and no item with itself: 14 fields make 91
      // pairs.
      for (std::size_t j = i + 1; j < items.size(); ++j)
        EXPECT_FALSE(items[i]->Rect.intersects(items[j]->Rect))
            << name_i << " overlaps " << fields[static_cast<qsizetype>(j)].toStdString();
      // True only for names that begin with "Memo". Labels, the logo and SysMemoPage are left out
      // of the ink check.
      if (name_i.rfind("Memo", 0) == 0)
        EXPECT_EQ(RptInkOutsideBox(*items[i]), 0) << name_i;
    }
    // However long the properties, the header leaves the page to the results.
    EXPECT_LT(items.back()->Rect.bottom(), prepared.Page(0).PaperSize.height() / 2);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("long.pdf"));
    prepared.WritePdf(path, {});
    const QString text = PdfTools::Text(path, 1);
    for (const QString& value : {c.RunNumber, c.Operator, c.KitBatch}) {
      // Short values such as "Ann" are not made of one special letter, so counting letters would
      // say nothing about them.
      if (value.size() < 200)
        continue;
      const QChar letter = value.at(0);
      // Exact for a value that fits: 200 times Q, or 50 times Z for the name. For a shortened one
      // it is enough that more than 100 letters remain, which shows that the box was used and not
      // emptied.
      if (c.Whole)
        EXPECT_EQ(text.count(letter), value.count(letter)) << QString(letter).toStdString();
      else
        EXPECT_GT(text.count(letter), 100) << QString(letter).toStdString();
    }
    // U+2026 is the ellipsis. In the last case all three values are cut, each with one ellipsis.
    EXPECT_EQ(text.count(QChar(0x2026)), c.Whole ? 0 : 3) << "only a text too long for its lines is cut short";
  }
}
