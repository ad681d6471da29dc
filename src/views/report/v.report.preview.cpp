/*
 * Stacks the prepared pages in one tall widget inside a scroll area and keeps a thumbnail list in
 * step with it. Show hands the same shared report to the page widget, which derives its scale from
 * the view's width and works out page positions on demand. Scrolling selects the matching
 * thumbnail, while a click or wheel turn on the thumbnails scrolls the pages. Without pages a
 * message label takes the place of the scroll area, or the empty view stays if there is no text.
 */
#include "v.report.preview.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPaintEvent>
#include <QScrollBar>
#include <QStackedLayout>
#include <QWheelEvent>

#include <cmath>

namespace {

// The thumbnail list's style sheet repeats this colour as #DFDFDF, so both must change together.
const QColor cBackground(0xDF, 0xDF, 0xDF);
constexpr int cGap = 12;          // pixels around and between pages
constexpr int cThumbWidth = 110;  // pixels
// Thumbnails are drawn this many times larger and then made small: a chart lays itself out for
// the pixels it gets and would, at the thumbnail's size, keep its texts at screen size.
constexpr int cThumbOversampling = 4;

}  // namespace

TvReportPages::TvReportPages(QWidget* AParent) : QWidget(AParent)
{
  // paintEvent fills the exposed area itself, so Qt need not fill it first.
  setAutoFillBackground(false);
}

void TvReportPages::SetReport(std::shared_ptr<const TRptPreparedReport> AReport)
{
  FReport = std::move(AReport);
  FitWidth(parentWidget() ? parentWidget()->width() : width());
}

// The first page's width sets the scale for all pages. A paper 200 units wide in a 424 pixel view
// gives (424 - 24) / 200 = 2. The floor of 0.1 keeps the scale positive when the view is narrower
// than its two gaps.
void TvReportPages::FitWidth(int AWidth)
{
  if (!FReport || FReport->PageCount() == 0) {
    setFixedSize(std::max(AWidth, 1), 1);
    update();
    return;
  }
  const double paperWidth = FReport->Page(0).PaperSize.width();
  FScale = std::max(0.1, (AWidth - 2.0 * cGap) / paperWidth);
  // The index one past the last page gives the total height, bottom gap included.
  const int height = PageTop(FReport->PageCount());
  setFixedSize(std::max(AWidth, 1), height);
  update();
}

// Sums the scaled heights, each rounded up, plus a gap per page. At scale 2 with pages 300 units
// high, page 0 starts at 12 and page 1 at 12 + 600 + 12 = 624.
int TvReportPages::PageTop(int AIndex) const
{
  int top = cGap;
  if (!FReport)
    return top;
  for (int i = 0; i < AIndex && i < FReport->PageCount(); ++i)
    top += static_cast<int>(std::ceil(FReport->Page(i).PaperSize.height() * FScale)) + cGap;
  return top;
}

// The border between two pages lies in the middle of their gap: with page 1 starting at 624,
// heights below 618 belong to page 0. Heights past the end give the last page, and -1 means there
// are no pages.
int TvReportPages::PageAt(int AY) const
{
  if (!FReport || FReport->PageCount() == 0)
    return -1;
  for (int i = 0; i < FReport->PageCount(); ++i)
    if (AY < PageTop(i + 1) - cGap / 2)
      return i;
  return FReport->PageCount() - 1;
}

void TvReportPages::paintEvent(QPaintEvent* AEvent)
{
  QPainter painter(this);
  painter.fillRect(AEvent->rect(), cBackground);
  if (!FReport)
    return;
  for (int i = 0; i < FReport->PageCount(); ++i) {
    const QSizeF paper = FReport->Page(i).PaperSize * FScale;
    const QRect rect(cGap, PageTop(i), static_cast<int>(std::ceil(paper.width())), static_cast<int>(std::ceil(paper.height())));
    // Pages outside the exposed area are skipped, so scrolling through a long report draws only
    // what shows.
    if (!rect.intersects(AEvent->rect()))
      continue;
    painter.fillRect(rect.translated(2, 2), QColor(0x9A, 0x9A, 0x9A));
    painter.fillRect(rect, Qt::white);
    // PaintPage draws from the origin, so the painter is moved to the page and clipped to it;
    // restore undoes both before the next page.
    painter.save();
    painter.translate(rect.topLeft());
    painter.setClipRect(QRect(QPoint(0, 0), rect.size()));
    FReport->PaintPage(painter, i, FScale);
    painter.restore();
  }
}

TvReportPreview::TvReportPreview(QWidget* AParent) : QWidget(AParent)
{
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  FThumbnails = new QListWidget(this);
  FThumbnails->setObjectName(QStringLiteral("Thumbnails"));
  FThumbnails->setViewMode(QListView::IconMode);
  FThumbnails->setFlow(QListView::TopToBottom);
  FThumbnails->setWrapping(false);
  FThumbnails->setMovement(QListView::Static);
  // Multiplying before dividing matters in integers: 110 * 297 / 210 is 155, whereas 297 / 210
  // alone would be 1.
  FThumbnails->setIconSize(QSize(cThumbWidth, static_cast<int>(cThumbWidth * 297 / 210)));
  FThumbnails->setSpacing(6);
  FThumbnails->setFixedWidth(cThumbWidth + 40);
  FThumbnails->setStyleSheet(QStringLiteral("QListWidget { background: #DFDFDF; border: none; }"));
  FThumbnails->viewport()->installEventFilter(this);
  // Only clicks are connected, not changes of the current row, so a row selected while scrolling
  // does not scroll the pages back.
  connect(FThumbnails, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { ShowPage(FThumbnails->row(item)); });
  layout->addWidget(FThumbnails);

  auto* right = new QWidget(this);
  auto* stack = new QStackedLayout(right);
  FScroll = new QScrollArea(right);
  FScroll->setObjectName(QStringLiteral("PreviewPages"));
  FScroll->setFrameShape(QFrame::NoFrame);
  // FitWidth fixes the page widget's size; the scroll area must not stretch it.
  FScroll->setWidgetResizable(false);
  FScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QPalette palette = FScroll->palette();
  palette.setColor(QPalette::Window, cBackground);
  FScroll->setPalette(palette);
  FScroll->setBackgroundRole(QPalette::Window);
  FPages = new TvReportPages;
  FScroll->setWidget(FPages);
  FScroll->viewport()->installEventFilter(this);
  connect(FScroll->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { UpdateCurrentThumbnail(); });
  FMessage = new QLabel(right);
  FMessage->setObjectName(QStringLiteral("PreviewMessage"));
  FMessage->setAlignment(Qt::AlignCenter);
  FMessage->setWordWrap(true);
  FMessage->setAutoFillBackground(true);
  FMessage->setPalette(palette);
  stack->addWidget(FScroll);
  stack->addWidget(FMessage);
  layout->addWidget(right, 1);
}

void TvReportPreview::Show(std::shared_ptr<const TRptPreparedReport> AReport)
{
  FReport = std::move(AReport);
  FThumbnails->clear();
  if (!FReport || FReport->PageCount() == 0) {
    Clear();
    return;
  }
  // Each page's rich text layouts are dropped once its thumbnail is drawn: kept for all 44 pages
  // of an individual report they held over 10 MB while its PDFs were written. Only the pages the
  // view paints lay theirs out again.
  for (int i = 0; i < FReport->PageCount(); ++i) {
    // Drawn 440 pixels wide, then reduced to 110.
    const QImage large = FReport->RenderPage(i, cThumbWidth * cThumbOversampling);
    const QPixmap thumb = QPixmap::fromImage(large.scaledToWidth(cThumbWidth, Qt::SmoothTransformation));
    auto* item = new QListWidgetItem(QIcon(thumb), QString::number(i + 1));
    FThumbnails->addItem(item);
    FReport->ReleaseLayouts(i);
  }
  static_cast<QStackedLayout*>(FMessage->parentWidget()->layout())->setCurrentWidget(FScroll);
  FPages->SetReport(FReport);
  FPages->FitWidth(FScroll->viewport()->width());
  FScroll->verticalScrollBar()->setValue(0);
  // Called directly because the scroll bar sends no valueChanged when it already stands at 0.
  UpdateCurrentThumbnail();
}

void TvReportPreview::Clear(const QString& AMessage)
{
  // Dropped first, so that scroll signals caused by the shrinking page widget find no pages and do
  // nothing.
  FReport.reset();
  FThumbnails->clear();
  FPages->SetReport(nullptr);
  FMessage->setText(AMessage);
  static_cast<QStackedLayout*>(FMessage->parentWidget()->layout())->setCurrentWidget(AMessage.isEmpty() ? static_cast<QWidget*>(FScroll) : FMessage);
}

int TvReportPreview::PageCount() const { return FReport ? FReport->PageCount() : 0; }

int TvReportPreview::CurrentPage() const
{
  if (PageCount() == 0)
    return -1;
  // The list has row -1 while nothing is selected; that counts as the first page.
  return std::max(FThumbnails->currentRow(), 0);
}

void TvReportPreview::ShowPage(int AIndex)
{
  // Also protects the clamp below, whose upper bound would be -1 without pages.
  if (PageCount() == 0)
    return;
  // Makes NextPage on the last page and PriorPage on the first stay where they are.
  AIndex = std::clamp(AIndex, 0, PageCount() - 1);
  FScroll->verticalScrollBar()->setValue(FPages->PageTop(AIndex) - cGap / 2);
  // Near the end of the scroll range the page cannot reach the top; it is current all the same.
  FThumbnails->setCurrentRow(AIndex);
}

void TvReportPreview::NextPage() { ShowPage(CurrentPage() + 1); }
void TvReportPreview::PriorPage() { ShowPage(CurrentPage() - 1); }

// The page that fills most of the view's upper part becomes current while scrolling.
void TvReportPreview::UpdateCurrentThumbnail()
{
  if (PageCount() == 0)
    return;
  // Probes a third of the way down the view: scrolled to 500 in a view 600 high, it looks at
  // height 700.
  const int page = FPages->PageAt(FScroll->verticalScrollBar()->value() + FScroll->viewport()->height() / 3);
  if (page >= 0 && FThumbnails->currentRow() != page)
    FThumbnails->setCurrentRow(page);
}

bool TvReportPreview::eventFilter(QObject* AObject, QEvent* AEvent)
{
  if (AEvent->type() == QEvent::Resize && AObject == FScroll->viewport()) {
    // Read before the refit, which moves the page tops and may change the selected row through the
    // scroll bar. The view then returns to the top of this page.
    const int page = CurrentPage();
    FPages->FitWidth(FScroll->viewport()->width());
    if (page >= 0)
      FScroll->verticalScrollBar()->setValue(FPages->PageTop(page) - cGap / 2);
  }
  if (AEvent->type() == QEvent::Wheel && AObject == FThumbnails->viewport()) {
    const auto* wheel = static_cast<QWheelEvent*>(AEvent);
    if (wheel->angleDelta().y() < 0)
      PriorPage();
    else
      NextPage();
    // Consumes the event, so the list does not scroll by itself as well.
    return true;
  }
  return QWidget::eventFilter(AObject, AEvent);
}
