/*
 * Builds a complete report source without a plate, views or calculations. Plain values go straight
 * into its fields, while cells, wells and drawings are answered by functions the report calls when
 * it needs them. Those functions hold copies of what they use, so the returned source stays valid
 * on its own. The choice of tubes decides both the subject columns and how many wells a subject
 * takes.
 */
#pragma once
// A report source with made-up but recognisable cell texts, so a test can tell which cell a
// report variable read: subject cells "<column name><subject>", standard cells from a fixed table,
// plate cells "<column>.<row>" with the row letter in column 0.
#include "v.reporttemplate.h"

#include <QPainter>

// ASubjects sets the number of ids and of subject rows. AColCount limits the plate cells only; the
// wells and the grid drawing keep to twelve columns.
inline TReportSource MakeReportSource(TCriteriaMaterial ATubes, int ASubjects, int AColCount = 12)
{
  TReportSource s;
  s.Properties.FRunDate = 46095;  // 14 March 2026
  s.Properties.FRunNumber = QStringLiteral("R-17");
  s.Properties.FKitBatchNumber = QStringLiteral("KB7");
  s.Properties.FOperator = QStringLiteral("Ann");
  // The fields are written directly, so the flag that marks them as holding values is set by hand
  // too.
  s.Properties.FHasValue = true;
  s.ColCount = AColCount;
  s.CriteriaMaterial = ATubes;
  s.ResultDesc = QStringLiteral("Valid ELISA test run.");
  s.Version = QStringLiteral("1.0.0");
  s.MaterialDesc2 = ReportMaterialDesc2();
  s.MaterialDesc3 = ReportMaterialDesc3();
  s.MtrlCnt = ASubjects;
  // Two digits with a leading zero: "Subj1" would also be found inside "Subj10", "Subj01" is not.
  for (int i = 0; i < ASubjects; ++i)
    s.SubjectIDs << QStringLiteral("Subj%1").arg(i + 1, 2, 10, QChar(u'0'));
  const bool two = ATubes == cmNil_Antigen;
  const QStringList columns = two ? QStringList{QStringLiteral("id"), QStringLiteral("nil"), QStringLiteral("tbag"),
                                                QStringLiteral("dtb"), QStringLiteral("res")}
                                  : QStringList{QStringLiteral("id"), QStringLiteral("nil"), QStringLiteral("tbag"),
                                                QStringLiteral("mit"), QStringLiteral("dtb"), QStringLiteral("dmt"),
                                                QStringLiteral("res")};
  const QStringList ids = s.SubjectIDs;
  // Rows count from 1, and row 0 or anything out of range gives an empty text. With three tubes,
  // column 3 of row 2 reads "mit2"; with two tubes the same cell reads "dtb2".
  s.MtrlCell = [columns, ids](int c, int r) -> QString {
    if (r < 1 || r > ids.size() || c < 0 || c >= columns.size())
      return QString();
    if (c == 0)
      return ids[r - 1];
    return columns[c] + QString::number(r);
  };
  s.StdCell = [](int c, int r) -> QString {
    static const QStringList rows[] = {
        {QStringLiteral("S1"), QStringLiteral("4"), QStringLiteral("1.514"), QStringLiteral("3.2"), QStringLiteral("PASS")},
        {QStringLiteral("S2"), QStringLiteral("1"), QStringLiteral("0.612"), QStringLiteral("4.1"), QStringLiteral("PASS")},
        {QStringLiteral("S3"), QStringLiteral("0.25"), QStringLiteral("0.231"), QStringLiteral("N/A"), QStringLiteral("PASS")},
        {QStringLiteral("S4"), QStringLiteral(""), QStringLiteral("0.062"), QStringLiteral("N/A"), QStringLiteral("PASS")}};
    if (r < 1 || r > 4 || c < 0 || c > 4)
      return QString();
    return rows[r - 1][c];
  };
  // Column 0 holds the row letter and rows count from 0, so (0, 2) gives "C" and (3, 2) gives
  // "3.2". Columns beyond AColCount are empty.
  s.GridCellHtml = [AColCount](int c, int r) -> QString {
    if (c == 0)
      return QString(QChar(u'A' + r));
    if (c > AColCount)
      return QString();
    return QStringLiteral("%1.%2").arg(c).arg(r);
  };
  // Subjects lie in tube order along a row: subject i in row i / 4 (two tubes: 6 per row).
  const int tubes = two ? 2 : 3;
  // With three tubes a row holds 4 subjects, so subject 5 gets columns 3, 4 and 5 of row 1. Rows
  // start again at 0 after the eighth: from subject 32 with three tubes, or 48 with two, wells are
  // shared with earlier subjects.
  s.SubjectWells = [tubes](int i) {
    std::vector<TMatPoint> wells;
    const int perRow = 12 / tubes;
    for (int t = 0; t < tubes; ++t)
      wells.push_back(TMatPoint{(i % perRow) * tubes + t, (i / perRow) % 8});
    return wells;
  };
  s.Intercept = QStringLiteral("-0.421");
  s.Slope = QStringLiteral("1.187");
  s.CorrelCoef = QStringLiteral("0.9991");
  // A frame 10 units inside the given area and a diagonal across all of it, so the drawing follows
  // the size of the rectangle it is given.
  s.PaintChart = [](QPainter& p, const QRectF& r) {
    p.setPen(QPen(Qt::blue, 2));
    p.drawRect(r.adjusted(10, 10, -10, -10));
    p.drawLine(r.bottomLeft(), r.topRight());
  };
  // Thirteen vertical lines, both edges included, divide the width into twelve equal columns.
  s.PaintGrid = [](QPainter& p, const QRectF& r) {
    p.setPen(QPen(Qt::darkGreen, 1));
    for (int i = 0; i <= 12; ++i)
      p.drawLine(QPointF(r.left() + i * r.width() / 12, r.top()), QPointF(r.left() + i * r.width() / 12, r.bottom()));
  };
  return s;
}
