// The report filled from the real views of a calculated plate: the cells it reads are those the
// panels show.
#include "../report/PdfTools.h"
#include "ReportPlateFixture.h"
#include "ScriptedSeams.h"
#include "v.report.h"
#include "v.report.preview.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QImage>
#include <QCheckBox>
#include <QListWidget>
#include <QTemporaryDir>

namespace {

// Picks an entry the way a user does. setCurrentIndex does not emit activated, so the signal is
// sent by hand, after the index is set so that a slot reading the combo finds the new entry.
void Choose(QComboBox* ACombo, int AIndex)
{
  ACombo->setCurrentIndex(AIndex);
  emit ACombo->activated(AIndex);
}

}  // namespace

// Saves the group report as a PDF, reads its text back and looks for what the views' own cells
// return, so the expected texts are not written out a second time here.
TEST(ReportFromViews, GroupPdfOfAFullTwoTubePlate)
{
  ScriptedSeams seams;
  TReportPlate plate(cmNil_Antigen);
  ASSERT_TRUE(plate.Std->StdValid());
  // Of the 96 wells, 44 subjects with two tubes each take 88, which leaves 8 for the standards.
  ASSERT_EQ(plate.Mtrl->MtrlCnt(), 44);
  QTemporaryDir dir;
  // The source is made from the plate's views and calculations. The plate is declared before the
  // report and so outlives it.
  TvReport report(TvReport::MakeSource(*plate.Grid, *plate.Std, *plate.Mtrl, plate.Plate, plate.MaterialCalc,
                                       plate.StdCalc, nullptr),
                  TvReportSettings{dir.path(), QStringLiteral("YYYYMMDD")});
  const QStringList files = report.SavePdf();
  ASSERT_EQ(files.size(), 1);
  const QString path = files[0];
  // The pages counted in the file must agree with those the report prepared in memory.
  const int pages = PdfTools::Pages(path);
  EXPECT_EQ(pages, report.Prepared()->PageCount());
  const QString all = PdfTools::Text(path);
  EXPECT_TRUE(PdfTools::HasPageCounter(PdfTools::Text(path, 1), 1, pages));
  // The id must open a line and be followed by white space, so "1" is not found inside "11" or
  // inside a measured value. Escaping keeps special characters in an id from acting as a pattern.
  for (const QString& id : plate.Plate.IDArray())
    EXPECT_TRUE(all.contains(QRegularExpression(QStringLiteral("(^|\\n)\\s*%1\\s").arg(QRegularExpression::escape(id)))))
        << id.toStdString();
  EXPECT_TRUE(all.contains(QStringLiteral("Signature")));
  EXPECT_TRUE(all.contains(QStringLiteral("TB Antigen minus Nil")));
  EXPECT_FALSE(all.contains(QStringLiteral("Mitogen minus Nil")));
  // The standards table: each level's values as the panel shows them, "N/A" for the CVs of S3, S4.
  for (int r = 1; r <= 4; ++r)
    EXPECT_TRUE(all.contains(QRegularExpression(QStringLiteral("%1\\s+%2\\s+%3")
                                                    .arg(QRegularExpression::escape(plate.Std->GetCells(0, r)),
                                                         QRegularExpression::escape(plate.Std->GetCells(1, r)),
                                                         QRegularExpression::escape(plate.Std->GetCells(2, r))))))
        << r;
  EXPECT_EQ(plate.Std->GetCells(3, 3), QStringLiteral("N/A"));
  // An exact count: the two CVs are the only such texts allowed in the whole document.
  EXPECT_EQ(all.count(QStringLiteral("N/A")), 2);
  EXPECT_TRUE(all.contains(QStringLiteral("Slope: ") + plate.Std->Slope()));
  // Every subject's interpretation as the grid shows it.
  const QString result = plate.Mtrl->GetCells(4, 1);
  // Must come before the search, because every string contains the empty one.
  ASSERT_FALSE(result.isEmpty());
  EXPECT_TRUE(all.contains(result));
}

// Covers a plate narrower than twelve columns and then, with the same report object, the switch
// from the group report to a single subject.
TEST(ReportFromViews, TenColumnThreeTubePlateAndTheSubjectsOwnTubes)
{
  ScriptedSeams seams;
  TReportPlate plate(cmNil_Antigen_Mitogen, 10);
  ASSERT_GT(plate.Mtrl->MtrlCnt(), 0);
  QTemporaryDir dir;
  TvReport report(TvReport::MakeSource(*plate.Grid, *plate.Std, *plate.Mtrl, plate.Plate, plate.MaterialCalc,
                                       plate.StdCalc, nullptr),
                  TvReportSettings{dir.path(), QStringLiteral("YYYYMMDD")});
  // value(0) yields an empty path when nothing was saved, where files[0] would go out of range.
  QString path = report.SavePdf().value(0);
  const QString last = PdfTools::Text(path, PdfTools::Pages(path));
  // Column labels 1 to 10 and nothing beyond.
  EXPECT_TRUE(last.contains(QRegularExpression(QStringLiteral("Raw Data\\(OD\\)\\s*\\n\\s*1\\s+2\\s+3\\s+4\\s+5\\s+6\\s+7\\s+8"
                                                               "\\s+9\\s+10\\s*\\n"))))
      << last.toStdString();
  EXPECT_TRUE(last.contains(QStringLiteral("Mitogen minus Nil")));

  // A single subject's report shows its own three tube values.
  Choose(report.ComboReportType, rtSingle);
  // Index 5 is the sixth subject. PointsByIds and IDArray are asked with the same index below, so
  // the combo has to list the subjects in the same order.
  report.ComboSubID->setCurrentIndex(5);
  path = report.SavePdf().value(0);
  const QString text = PdfTools::Text(path);
  QStringList values;
  for (const TCellPoint& point : plate.Plate.PointsByIds(5))
    values << QRegularExpression::escape(point.Value);
  // One value for each of the three tubes; a shorter list would make the pattern below easier to
  // match.
  ASSERT_EQ(values.size(), 3);
  // The values are joined by white space, so they have to stand side by side in tube order and not
  // just occur somewhere in the text.
  EXPECT_TRUE(text.contains(QRegularExpression(values.join(QStringLiteral("\\s+"))))) << text.toStdString();
  EXPECT_TRUE(text.contains(plate.Plate.IDArray()[5]));
}

// A thumbnail is its page made small: the chart of the pictures page keeps its proportions
// instead of being laid out anew at the thumbnail's few pixels.
TEST(ReportFromViews, ThePicturesPagesThumbnailIsThePageScaledDown)
{
  ScriptedSeams seams;
  TReportPlate plate(cmNil_Antigen);
  QTemporaryDir dir;
  TvReport report(TvReport::MakeSource(*plate.Grid, *plate.Std, *plate.Mtrl, plate.Plate, plate.MaterialCalc,
                                       plate.StdCalc, nullptr),
                  TvReportSettings{dir.path(), QStringLiteral("YYYYMMDD")});
  // Clicked before the pages are counted, since the pictures page it asks for is the one taken as
  // the last.
  report.CheckImgPrint->click();
  const int last = report.Prepared()->PageCount() - 1;
  // One thumbnail for each page, so the same index names the page and its list item.
  ASSERT_EQ(report.frxPreview->Thumbnails()->count(), last + 1);
  QListWidget* thumbs = report.frxPreview->Thumbnails();
  const QImage thumb = thumbs->item(last)->icon().pixmap(thumbs->iconSize()).toImage();
  ASSERT_FALSE(thumb.isNull());
  // Drawn eight times as wide and then shrunk, so the layout happens at a large size: a thumbnail
  // 100 pixels wide is compared with a page drawn at 800. The aspect ratio is ignored to get
  // exactly the thumbnail's size, which the pixel loops rely on.
  const QImage page = report.Prepared()->RenderPage(last, 8 * thumb.width())
                          .scaled(thumb.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  double difference = 0;
  for (int y = 0; y < thumb.height(); ++y)
    for (int x = 0; x < thumb.width(); ++x)
      difference += std::abs(qGray(thumb.pixel(x, y)) - qGray(page.pixel(x, y)));
  // A mean over all pixels on the grey scale of 0 to 255. It leaves room for differences in
  // smoothing: 100 by 140 pixels may differ by less than 56000 in total.
  EXPECT_LT(difference / (thumb.width() * thumb.height()), 4.0) << "mean grey difference per pixel";
}
