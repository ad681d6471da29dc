/*
 * Resolves, measures and draws what a report band holds: text memos, lines and pictures. The band
 * layout clones a memo, calls Prepare to fix its text, then NeededHeight to learn how far the box
 * must grow; painting comes later, and plain text gets its page tokens replaced only then.
 * Measuring and painting share PlainLines and PlainHeight for plain text and the cached FDocument
 * for rich text, so a change to line breaking must stay common to both.
 */
#include "rpt.objects.h"

#include "rpt.variables.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>

#include <cmath>

QFont RptFont(double APointSize, bool ABold, bool AItalic)
{
  QFont font(QStringLiteral("DejaVu Sans"));
  // 96 pixels to the inch: 9 points give 9 * 96 / 72 = 12 pixels. The minimum of 1 is there
  // because Qt refuses a pixel size of 0.
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(APointSize * 96.0 / 72.0))));
  font.setBold(ABold);
  font.setItalic(AItalic);
  font.setHintingPreference(QFont::PreferNoHinting);
  // No ligatures: the PDF text must read back letter for letter.
  font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferOutline | QFont::PreferNoShaping));
  return font;
}

TRptMemo::TRptMemo() : Font(RptFont(9)) {}
TRptMemo::~TRptMemo() = default;

// A copy keeps what was prepared (a prepared page is copied as it stands); the rich text layout is
// shared and never changed once made.
TRptMemo::TRptMemo(const TRptMemo&) = default;

std::unique_ptr<TRptObject> TRptMemo::Clone() const { return std::make_unique<TRptMemo>(*this); }

void TRptMemo::Prepare(const TRptGetValue& AGetValue)
{
  // The occurrence gets a font of its own (a setter detaches it from the template's), so
  // reports prepared on different threads share no font state.
  if (Font.pixelSize() > 0)
    Font.setPixelSize(Font.pixelSize());
  else
    Font.setPointSizeF(Font.pointSizeF());
  FResolved = ExpandVariables ? RptExpandVariables(Text, AGetValue) : Text;
  // From here on an empty FResolved is a real result; without the flag the template's Text would
  // show instead.
  FPrepared = true;
  // A layout shared with the copied memo may hold other text. Only this memo lets go of it;
  // LayoutHtml makes a new one on demand.
  FDocument.reset();
}

namespace {

// Takes the padding off both sides, as NeededHeight does with Width - 2 * Padding, so both break
// the text at the same width.
QRectF InnerRect(const QRectF& ARect, double APadding)
{
  return ARect.adjusted(APadding, 0, -APadding, 0);
}

// Plain text broken into the lines it prints as: at line ends, then (when wrapping) at word
// boundaries, and inside a word that is wider than the box on its own. Beyond AMaxLines (0: no
// limit) the last line kept ends in an ellipsis, so a text never leaves its box.
QStringList PlainLines(const QString& AText, const QFont& AFont, double AWidth, bool AWrap, int AMaxLines)
{
  const QFontMetricsF metrics(AFont);
  const double width = std::max(1.0, AWidth);
  QStringList lines;
  qsizetype lastParagraph = 0, lastStart = 0;  // where the last line kept starts
  const QStringList paragraphs = QString(AText).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(u'\n');
  for (qsizetype p = 0; p < paragraphs.size(); ++p) {
    const QString& paragraph = paragraphs[p];
    QStringList broken;
    QList<qsizetype> starts;
    // An empty paragraph still yields one line, so blank lines keep their height.
    if (!AWrap || paragraph.isEmpty()) {
      broken << paragraph;
      starts << 0;
    } else {
      QTextLayout layout(paragraph, AFont);
      QTextOption option;
      option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
      layout.setTextOption(option);
      layout.beginLayout();
      for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The line has no text length until its width is set, so this comes before the slice is
        // taken.
        line.setLineWidth(width);
        broken << paragraph.mid(line.textStart(), line.textLength());
        starts << line.textStart();
      }
      layout.endLayout();
    }
    for (qsizetype i = 0; i < broken.size(); ++i) {
      // Tested before a line is added, so a text of exactly AMaxLines lines gets no ellipsis.
      if (AMaxLines > 0 && lines.size() == AMaxLines) {
        // One line too many: the last line kept shows where the text goes on.
        const QString ellipsis(QChar(0x2026));
        // Starts again at the first character of the last line kept and joins all that follows, so
        // that line fills up to the width instead of ending where it broke.
        QString rest = paragraphs[lastParagraph].mid(lastStart);
        for (qsizetype q = lastParagraph + 1; q < paragraphs.size(); ++q)
          rest += u' ' + paragraphs[q];
        // Room for one ellipsis is held back because rest may fit uncut, as when only empty
        // paragraphs follow, and then gets its ellipsis appended below.
        QString last = metrics.elidedText(rest, Qt::ElideRight, width - metrics.horizontalAdvance(ellipsis));
        if (!last.endsWith(ellipsis))
          last += ellipsis;
        lines.last() = last;
        return lines;
      }
      lines << broken[i];
      lastParagraph = p;
      lastStart = starts[i];
    }
  }
  return lines;
}

double PlainHeight(const QFontMetricsF& AMetrics, qsizetype ALines)
{
  // Leading lies between lines only: three lines of height 14 and leading 2 take 3 * 16 - 2 = 46.
  return static_cast<double>(ALines) * (AMetrics.height() + AMetrics.leading()) - AMetrics.leading();
}

}  // namespace

// Builds the rich text layout on first need and keeps it until the next Prepare, so a later change
// of width, font or colour is not seen. Height plays no part in it, which lets the band layout
// stretch the memo after measuring. It reads FResolved, so Prepare must have run.
void TRptMemo::LayoutHtml() const
{
  if (FDocument)
    return;
  auto doc = std::make_shared<QTextDocument>();
  doc->setDocumentMargin(Padding);
  doc->setDefaultFont(Font);
  QTextOption option = doc->defaultTextOption();
  option.setUseDesignMetrics(true);
  option.setWrapMode(WordWrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
  // Only the horizontal alignment goes into the document; Paint does the vertical part by moving
  // the painter.
  if (Alignment & Qt::AlignHCenter)
    option.setAlignment(Qt::AlignHCenter);
  else if (Alignment & Qt::AlignRight)
    option.setAlignment(Qt::AlignRight);
  doc->setDefaultTextOption(option);
  // Must precede setHtml: a default style sheet acts only on HTML set after it.
  doc->setDefaultStyleSheet(QStringLiteral("body { color: %1; }").arg(Color.name()));
  // Line ends of the text are line breaks, as in the plain memo.
  QString html = FResolved;
  html.replace(QStringLiteral("\r\n"), QStringLiteral("<br>")).replace(u'\n', QStringLiteral("<br>"));
  doc->setHtml(html);
  doc->setTextWidth(std::max(1.0, Width));
  FDocument = std::move(doc);
}

double TRptMemo::NeededHeight() const
{
  const QString text = FPrepared ? FResolved : Text;
  if (AllowHtml) {
    LayoutHtml();
    return std::ceil(FDocument->size().height());
  }
  // An empty plain memo asks for the height it has, so its growth is 0.
  if (text.isEmpty())
    return Height;
  const QFontMetricsF metrics(Font);
  const QStringList lines = PlainLines(text, Font, Width - 2 * Padding, WordWrap, MaxLines);
  return std::ceil(PlainHeight(metrics, lines.size()) + 2 * Padding);
}

// Plain text comes back whole, before wrapping and the MaxLines cut; rich text comes back without
// its tags.
QString TRptMemo::PrintedText(const TRptPaintContext& AContext) const
{
  QString text = RptExpandPageTokens(FPrepared ? FResolved : Text, AContext);
  if (AllowHtml) {
    LayoutHtml();
    text = FDocument->toPlainText();
  }
  return text;
}

void TRptMemo::Paint(QPainter& APainter, const QRectF& ARect, const TRptPaintContext& AContext) const
{
  if (FillColor.isValid())
    APainter.fillRect(ARect, FillColor);
  if (AllowHtml) {
    LayoutHtml();
    APainter.save();
    APainter.translate(ARect.topLeft());
    // A document of height 30 in a box of 40 leaves 10 free: centred it moves down 5, at the
    // bottom 10. One taller than the box starts at the top edge.
    const double free = ARect.height() - FDocument->size().height();
    if ((Alignment & Qt::AlignVCenter) && free > 0)
      APainter.translate(0, free / 2);
    else if ((Alignment & Qt::AlignBottom) && free > 0)
      APainter.translate(0, free);
    QAbstractTextDocumentLayout::PaintContext context;
    // The document layout takes the default text colour from this palette, not from the painter's
    // pen.
    context.palette.setColor(QPalette::Text, Color);
    FDocument->documentLayout()->draw(&APainter, context);
    APainter.restore();
  } else {
    const QString text = RptExpandPageTokens(FPrepared ? FResolved : Text, AContext);
    if (!text.isEmpty()) {
      APainter.setFont(Font);
      APainter.setPen(Color);
      const QRectF inner = InnerRect(ARect, Padding);
      const QFontMetricsF metrics(Font);
      const QStringList lines = PlainLines(text, Font, inner.width(), WordWrap, MaxLines);
      const double free = inner.height() - PlainHeight(metrics, lines.size());
      double y = inner.top();
      if (Alignment & Qt::AlignVCenter)
        y += free / 2;
      else if (Alignment & Qt::AlignBottom)
        y += free;
      for (const QString& line : lines) {
        QString shown = line;
        // A wrapped line keeps the blank it broke at; measured with it, right-aligned text would
        // stop short of the edge.
        while (!shown.isEmpty() && shown.back().isSpace())
          shown.chop(1);
        const double lineWidth = metrics.horizontalAdvance(shown);
        double x = inner.left();
        if (Alignment & Qt::AlignHCenter)
          x += (inner.width() - lineWidth) / 2;
        else if (Alignment & Qt::AlignRight)
          x += inner.width() - lineWidth;
        // drawText takes the baseline, so the ascent is added to the top of the line.
        APainter.drawText(QPointF(x, y + metrics.ascent()), shown);
        y += metrics.height() + metrics.leading();
      }
    }
  }
  // Each side is a bit of its own. The frame comes last, so the fill cannot cover it.
  if (Frame != fsNone) {
    APainter.setPen(QPen(Qt::black, FrameWidth));
    if (Frame & fsLeft)
      APainter.drawLine(ARect.topLeft(), ARect.bottomLeft());
    if (Frame & fsTop)
      APainter.drawLine(ARect.topLeft(), ARect.topRight());
    if (Frame & fsRight)
      APainter.drawLine(ARect.topRight(), ARect.bottomRight());
    if (Frame & fsBottom)
      APainter.drawLine(ARect.bottomLeft(), ARect.bottomRight());
  }
}

void TRptLine::Paint(QPainter& APainter, const QRectF& ARect, const TRptPaintContext&) const
{
  APainter.setPen(QPen(Color, LineWidth));
  // Runs to the opposite corner: zero height gives a horizontal line, zero width a vertical one.
  APainter.drawLine(ARect.topLeft(), ARect.topLeft() + QPointF(ARect.width(), ARect.height()));
}

void TRptPicture::Paint(QPainter& APainter, const QRectF& ARect, const TRptPaintContext&) const
{
  // A Draw callback takes precedence over Image. Its clip is intersected with the painter's own,
  // and restore undoes whatever state the callback leaves.
  if (Draw) {
    APainter.save();
    APainter.setClipRect(ARect, Qt::IntersectClip);
    Draw(APainter, ARect);
    APainter.restore();
  } else if (!Image.isNull()) {
    QRectF target = ARect;
    if (KeepAspectRatio) {
      // An image of 200 x 100 in a box of 50 x 50 becomes 50 x 25, placed at the top left corner.
      QSizeF size = QSizeF(Image.size()).scaled(ARect.size(), Qt::KeepAspectRatio);
      target = QRectF(ARect.topLeft(), size);
    }
    APainter.save();
    APainter.setRenderHint(QPainter::SmoothPixmapTransform);
    APainter.drawImage(target, Image);
    APainter.restore();
  }
  if (Frame) {
    APainter.setPen(QPen(Qt::black, 1));
    // drawRect also fills with the current brush, which would cover the picture.
    APainter.setBrush(Qt::NoBrush);
    APainter.drawRect(ARect);
  }
}
