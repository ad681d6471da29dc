/*
 * Checks the ways the view hands out its plate: the HTML text of a cell, a scaled image, and
 * painting into a caller's painter, which is also compared with a grab of the screen. Cells are
 * laid out evenly from the top left, header row and column included, so a pixel's position follows
 * from its cell's column and row. The background checks rely on spots that text leaves free.
 */
#include "RawdataGridFixture.h"

#include "v.rawdata.paint.h"

#include <QImage>
#include <QPainter>

namespace {

constexpr int W = TRawdataGridLook::ColWidth;
constexpr int H = TRawdataGridLook::RowHeight;

// fromRgb ignores the alpha byte, so the result is opaque and can be compared with a pixel of the
// picture.
QColor Rgb(TColor AColor) { return QColor::fromRgb(static_cast<QRgb>(AColor)); }

// A pixel of grid cell (ACol, ARow) near its bottom right, where no text stands.
QPoint BackgroundPoint(int ACol, int ARow, int AScale = 1)
{
  // The offset is taken before scaling, so the spot keeps its place within the cell at any scale.
  return QPoint((ACol * W + W - 6) * AScale, (ARow * H + H - 5) * AScale);
}

bool HasRedIn(const QImage& AImage, const QRect& ARect)
{
  for (int y = ARect.top(); y <= ARect.bottom(); ++y)
    for (int x = ARect.left(); x <= ARect.right(); ++x) {
      const QColor c = AImage.pixelColor(x, y);
      // Limits instead of one exact red let the blended edges of letters count.
      if (c.red() > 200 && c.green() < 90 && c.blue() < 90)
        return true;
    }
  return false;
}

}  // namespace

class RawdataGridPictureTest : public RawdataGridTest {
protected:
  // A full plate with the default layout and a few texts that rich text must not swallow.
  void LayOutPlate()
  {
    PastePlate();
    // The layout has to follow the paste, which removes it.
    Model.AssignDefault(cmNil_Antigen);
    // This well is a standard, so its text has to be both escaped and marked up.
    Model.SetMatValues(5, 0, QStringLiteral("<0.05"));
    Model.SetMatValues(0, 4, QStringLiteral("A&B"));
  }
};

TEST_F(RawdataGridPictureTest, CellsAsHtmlEscapeTheWellTextAndMarkStandards)
{
  LayOutPlate();
  // Only the column counts a header here: (0, 2) is the letter of the third well row, and (6, 0)
  // is model well (5, 0).
  EXPECT_EQ(View->GetCellAsHtmls(0, 2), QStringLiteral("C"));
  EXPECT_EQ(View->GetCellAsHtmls(0, 7), QStringLiteral("H"));
  EXPECT_EQ(View->GetCellAsHtmls(6, 0), QStringLiteral("<b><u>&lt;0.05</u></b>"));
  EXPECT_EQ(View->GetCellAsHtmls(7, 3), QStringLiteral("<b><u>306</u></b>"));
  EXPECT_EQ(View->GetCellAsHtmls(1, 4), QStringLiteral("A&amp;B"));
  EXPECT_EQ(View->GetCellAsHtmls(12, 7), QStringLiteral("711"));
  EXPECT_EQ(View->GetCellAsHtmls(13, 0), QString());
  EXPECT_EQ(View->GetCellAsHtmls(-1, 0), QString());
  EXPECT_EQ(View->GetCellAsHtmls(1, 8), QString());

  Seams.Clipboard = PlateText(10);
  ASSERT_TRUE(View->Paste());
  EXPECT_EQ(View->GetCellAsHtmls(10, 0), QStringLiteral("9"));
  EXPECT_EQ(View->GetCellAsHtmls(11, 0), QString()) << "beyond a narrower plate";
  EXPECT_EQ(View->GetCellAsHtmls(12, 0), QString());
}

TEST_F(RawdataGridPictureTest, PlateImageShowsHeadersWellColoursAndLabels)
{
  LayOutPlate();
  const QImage image = View->GridAsBmp();
  const int s = TvRawdata::BmpScale;
  ASSERT_EQ(image.size(), QSize(13 * W * s, 9 * H * s));
  EXPECT_EQ(image.devicePixelRatio(), s);

  const TRawdataGridLook look;
  EXPECT_EQ(image.pixelColor(BackgroundPoint(0, 0, s)), look.HeaderColor);
  EXPECT_EQ(image.pixelColor(BackgroundPoint(4, 0, s)), look.HeaderColor);
  EXPECT_EQ(image.pixelColor(BackgroundPoint(0, 4, s)), look.HeaderColor);
  for (const auto& [c, r] : {std::pair{5, 0}, {6, 3}, {0, 0}, {11, 7}, {2, 5}})
    EXPECT_EQ(image.pixelColor(BackgroundPoint(c + 1, r + 1, s)), Rgb(Model.MatColors(c, r))) << c << "," << r;
  // Backs up the loop above: if these colours were equal, it would not show that standards are
  // painted differently.
  EXPECT_NE(Model.MatColors(5, 0), Model.MatColors(0, 0));

  // Labels in red at the top left of a well; a well without a label has no red.
  EXPECT_TRUE(HasRedIn(image, QRect(QPoint(1 * W * s, 1 * H * s), QSize(W * s, H * s / 2))));
  Model.Clear();
  // The same area has no red once the labels are gone, so the red found above came from the label.
  EXPECT_FALSE(HasRedIn(View->GridAsBmp(), QRect(QPoint(1 * W * s, 1 * H * s), QSize(W * s, H * s / 2))));
}

TEST_F(RawdataGridPictureTest, PlateWithoutWellsPaintsBlankWells)
{
  Seams.Clipboard = PlateText(10);
  ASSERT_TRUE(View->Paste());
  const QImage image = View->GridAsBmp();
  EXPECT_EQ(image.size(), QSize(11 * W * 3, 9 * H * 3));
  Model.Clear();
  const QImage blank = View->GridAsBmp();
  EXPECT_EQ(blank.pixelColor(BackgroundPoint(5, 5, 3)), QColor(Qt::white));
}

TEST_F(RawdataGridPictureTest, ScreenAndReportPictureDrawEveryWellAlike)
{
  LayOutPlate();
  // Makes room for the whole grid, so that a cell's place in the grab is simply col * W, row * H.
  View->resize(Grid().sizeHint() + QSize(20, 20));
  QCoreApplication::processEvents();
  const QImage screen = Viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);

  const QSize size = View->GridSize().toSize();
  QImage report(size, QImage::Format_RGB32);
  report.fill(Qt::black);
  {
    // The block ends the painter before the image is read.
    QPainter painter(&report);
    View->PaintGrid(painter, QRectF(QPointF(), View->GridSize()));
  }
  // Away from the selection (the current cell starts at the first well) every pixel matches.
  for (const auto& [col, row] : {std::pair{6, 1}, {7, 4}, {1, 5}, {12, 8}, {4, 0}, {0, 6}}) {
    const QRect cell(col * W, row * H, W, H);
    EXPECT_EQ(screen.copy(cell), report.copy(cell)) << "cell " << col << "," << row;
  }
}

TEST_F(RawdataGridPictureTest, ReportPictureKeepsItsProportionsInsideTheTarget)
{
  LayOutPlate();
  QImage target(1000, 1000, QImage::Format_RGB32);
  target.fill(Qt::black);
  {
    QPainter painter(&target);
    View->PaintGrid(painter, QRectF(0, 0, 1000, 1000));
  }
  // The width is the tighter side: 13 columns fill the 1000 pixels, and the height left over is
  // split evenly above and below.
  const qreal scale = 1000.0 / (13 * W);
  const int top = static_cast<int>((1000 - 9 * H * scale) / 2);
  EXPECT_EQ(target.pixelColor(500, top - 2), QColor(Qt::black)) << "nothing above the centred picture";
  EXPECT_EQ(target.pixelColor(500, 1000 - top + 2), QColor(Qt::black)) << "nothing below it";
  // Before scaling this is the point (5, 20) of the picture, close to its left edge and so in the
  // header column.
  const QPoint header(static_cast<int>(5 * scale), top + static_cast<int>(20 * scale));
  EXPECT_EQ(target.pixelColor(header), TRawdataGridLook().HeaderColor);
}
