/*
 * Paints laid-out pages with a QPainter onto an image, a PDF or a printer. PaintPage does the
 * drawing for all three: RenderPage calls it directly, while WritePdf and Print go through
 * PaintAll, which starts a new device page between two pages. Each passes its own scale from
 * report units to device units. PageTexts and ItemsNamed read the same items without painting.
 */
#include "rpt.prepared.h"

#include "rpt.error.h"

#include <QCoreApplication>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include <algorithm>
#include <cmath>

namespace {

// The PDF writer works in report units (PDF coordinates are real numbers, so nothing is lost);
// text then needs no scaled font engines, which makes writing much faster.
constexpr int cPdfResolution = 96;

// Report units go back to millimetres, about 793.7 to 210; the fuzzy match still finds the
// standard paper after rounding.
QPageSize PageSizeOf(const TRptPreparedPage& APage)
{
  return QPageSize(APage.PaperSize / cRptUnitsPerMm, QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch);
}

// Enough for element text; an apostrophe stays as it is, so a value must not go into the packet's
// single-quoted attributes.
QString XmlEscaped(const QString& AText) { return AText.toHtmlEscaped(); }

// Author and subject travel in the document's XMP packet; Qt writes no Info entries for them.
QByteArray XmpPacket(const TRptPdfInfo& AInfo)
{
  // The explicit offset makes the ISO text end in one, such as +02:00; a local time would be
  // written without it.
  const QString created = AInfo.Created.isValid() ? AInfo.Created.toOffsetFromUtc(AInfo.Created.offsetFromUtc()).toString(Qt::ISODate)
                                                  : QString();
  QString xmp;
  xmp += QStringLiteral("<?xpacket begin='\xFEFF' id='W5M0MpCehiHzreSzNTczkc9d'?>\n");
  xmp += QStringLiteral("<x:xmpmeta xmlns:x='adobe:ns:meta/'>\n<rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>\n");
  xmp += QStringLiteral("<rdf:Description rdf:about='' xmlns:dc='http://purl.org/dc/elements/1.1/'>\n");
  // Each value is filled in before its line is appended, so a "%1" inside the title is not taken
  // for a later placeholder.
  xmp += QStringLiteral("<dc:title><rdf:Alt><rdf:li xml:lang='x-default'>%1</rdf:li></rdf:Alt></dc:title>\n").arg(XmlEscaped(AInfo.Title));
  xmp += QStringLiteral("<dc:creator><rdf:Seq><rdf:li>%1</rdf:li></rdf:Seq></dc:creator>\n").arg(XmlEscaped(AInfo.Author));
  xmp += QStringLiteral("<dc:description><rdf:Alt><rdf:li xml:lang='x-default'>%1</rdf:li></rdf:Alt></dc:description>\n").arg(XmlEscaped(AInfo.Subject));
  xmp += QStringLiteral("</rdf:Description>\n");
  xmp += QStringLiteral("<rdf:Description rdf:about='' xmlns:xmp='http://ns.adobe.com/xap/1.0/'>\n");
  xmp += QStringLiteral("<xmp:CreatorTool>%1</xmp:CreatorTool>\n").arg(XmlEscaped(AInfo.Creator));
  if (!created.isEmpty())
    xmp += QStringLiteral("<xmp:CreateDate>%1</xmp:CreateDate>\n").arg(created);
  xmp += QStringLiteral("</rdf:Description>\n");
  xmp += QStringLiteral("<rdf:Description rdf:about='' xmlns:pdf='http://ns.adobe.com/pdf/1.3/'>\n");
  xmp += QStringLiteral("<pdf:Producer>%1</pdf:Producer>\n").arg(XmlEscaped(AInfo.Creator));
  xmp += QStringLiteral("</rdf:Description>\n</rdf:RDF>\n</x:xmpmeta>\n<?xpacket end='w'?>");
  return xmp.toUtf8();
}

void PaintAll(QPainter& APainter, const TRptPreparedReport& AReport, double AScale,
              const std::function<bool()>& ANewPage)
{
  for (int i = 0; i < AReport.PageCount(); ++i) {
    // The painter already stands on the first page after begin, so a new one is asked for only
    // between pages: three pages make two calls.
    if (i > 0 && !ANewPage())
      throw ERptError(QCoreApplication::translate("Report", "A new page could not be started."));
    AReport.PaintPage(APainter, i, AScale);
  }
}

}  // namespace

void TRptPreparedReport::PaintPage(QPainter& APainter, int AIndex, double AScale) const
{
  const TRptPreparedPage& page = Page(AIndex);
  const TRptPaintContext context{AIndex + 1, PageCount()};
  // PaintAll hands in the same painter for every page, so the scale must be undone at the end. At
  // 6.25 the second page would otherwise be drawn at 6.25 times 6.25.
  APainter.save();
  APainter.scale(AScale, AScale);
  APainter.setRenderHint(QPainter::Antialiasing);
  APainter.setRenderHint(QPainter::TextAntialiasing);
  for (const TRptPreparedItem& item : page.Items)
    item.Object->Paint(APainter, item.Rect, context);
  APainter.restore();
}

QImage TRptPreparedReport::RenderPage(int AIndex, int AWidth) const
{
  const TRptPreparedPage& page = Page(AIndex);
  const double scale = AWidth / page.PaperSize.width();
  // Rounding up keeps the last partial pixel row: A4 paper at 800 pixels wide needs 1131.4 rows
  // and gets 1132.
  QImage image(AWidth, static_cast<int>(std::ceil(page.PaperSize.height() * scale)), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  PaintPage(painter, AIndex, scale);
  return image;
}

void TRptPreparedReport::ReleaseLayouts(int AIndex) const
{
  for (const TRptPreparedItem& item : Page(AIndex).Items)
    item.Object->ReleaseLayout();
}

QStringList TRptPreparedReport::PageTexts(int AIndex) const
{
  const TRptPaintContext context{AIndex + 1, PageCount()};
  std::vector<const TRptPreparedItem*> memos;
  for (const TRptPreparedItem& item : Page(AIndex).Items)
    if (dynamic_cast<const TRptMemo*>(item.Object.get()))
      memos.push_back(&item);
  // Tops must be exactly equal to count as one row, which then runs left to right. Memos at the
  // same spot keep their paint order because the sort is stable.
  std::stable_sort(memos.begin(), memos.end(), [](const TRptPreparedItem* a, const TRptPreparedItem* b) {
    return a->Rect.top() < b->Rect.top() || (a->Rect.top() == b->Rect.top() && a->Rect.left() < b->Rect.left());
  });
  QStringList texts;
  for (const TRptPreparedItem* item : memos)
    texts << static_cast<const TRptMemo*>(item->Object.get())->PrintedText(context);
  return texts;
}

std::vector<const TRptPreparedItem*> TRptPreparedReport::ItemsNamed(int AIndex, const QString& AName) const
{
  std::vector<const TRptPreparedItem*> items;
  for (const TRptPreparedItem& item : Page(AIndex).Items)
    if (item.Object->Name == AName)
      items.push_back(&item);
  return items;
}

void TRptPreparedReport::WritePdf(QIODevice& ADevice, const TRptPdfInfo& AInfo) const
{
  if (FPages.empty())
    throw ERptError(QCoreApplication::translate("Report", "The report has no page to write."));
  bool written = false;
  {
    // This block ends the painter and the writer before the device is checked, so what they write
    // on closing is covered by the flush below.
    QPdfWriter writer(&ADevice);
    writer.setResolution(cPdfResolution);
    writer.setTitle(AInfo.Title);
    writer.setCreator(AInfo.Creator);
    writer.setDocumentXmpMetadata(XmpPacket(AInfo));
    writer.setPageLayout(QPageLayout(PageSizeOf(FPages.front()), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    QPainter painter;
    if (painter.begin(&writer)) {
      const double scale = cPdfResolution / 96.0;
      // The first page took its size from the page layout above, so the callback starts at index
      // 1. The size is set before newPage because it applies to the page that newPage starts.
      std::size_t next = 1;
      PaintAll(painter, *this, scale, [&] {
        writer.setPageSize(PageSizeOf(FPages[next++]));
        return writer.newPage();
      });
      written = painter.end();
    }
  }
  // A device that is no file, such as a QBuffer, gives null here and is judged by the painter's
  // result alone.
  auto* file = qobject_cast<QFileDevice*>(&ADevice);
  if (file && (!file->flush() || file->error() != QFileDevice::NoError))
    throw ERptError(file->errorString());
  if (!written)
    throw ERptError(QCoreApplication::translate("Report", "The PDF could not be written."));
}

void TRptPreparedReport::WritePdf(const QString& AFileName, const TRptPdfInfo& AInfo) const
{
  QFile file(AFileName);
  // NewOnly: a file that appeared meanwhile is never replaced.
  if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
    throw ERptError(QCoreApplication::translate("Report", "Cannot create the file %1: %2")
                        .arg(AFileName, file.errorString()));
  // The open above stays outside the try: when it fails because the file exists, the remove below
  // must not delete that file. A report without pages has its new file created first and removed
  // here.
  try {
    WritePdf(file, AInfo);
    file.close();
    if (file.error() != QFileDevice::NoError)
      throw ERptError(file.errorString());
  } catch (const ERptError& e) {
    file.remove();
    throw ERptError(QCoreApplication::translate("Report", "Cannot write the file %1: %2").arg(AFileName, e.Message()));
  }
}

void TRptPreparedReport::Print(QPrinter& APrinter) const
{
  if (FPages.empty())
    throw ERptError(QCoreApplication::translate("Report", "The report has no page to print."));
  APrinter.setFullPage(true);
  APrinter.setPageLayout(QPageLayout(PageSizeOf(FPages.front()), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
  QPainter painter;
  if (!painter.begin(&APrinter))
    throw ERptError(QCoreApplication::translate("Report", "The printer %1 cannot print.").arg(APrinter.printerName()));
  // A printer at 600 dots per inch gives 600 / 96 = 6.25 device units per report unit.
  const double scale = APrinter.resolution() / 96.0;
  PaintAll(painter, *this, scale, [&] { return APrinter.newPage(); });
  if (!painter.end())
    throw ERptError(QCoreApplication::translate("Report", "The printer %1 did not finish the job.")
                        .arg(APrinter.printerName()));
}
