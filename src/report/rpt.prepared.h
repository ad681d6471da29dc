#pragma once
// A laid-out report: pages of positioned objects, painted the same on the preview, a printer
// or a PDF writer. Page numbers and the page count are resolved while a page is painted.
#include "rpt.error.h"
#include "rpt.objects.h"

#include <QDateTime>
#include <QImage>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QIODevice;
class QPainter;
class QPrinter;

struct TRptPreparedItem {
  std::shared_ptr<const TRptObject> Object;
  QRectF Rect;  // on the paper, in report units
};

struct TRptPreparedPage {
  QSizeF PaperSize;  // report units
  std::vector<TRptPreparedItem> Items;
};

// What a PDF says about itself.
struct TRptPdfInfo {
  QString Title;
  QString Author;
  QString Subject;
  QString Creator;
  QDateTime Created;
};

class TRptPreparedReport {
public:
  int PageCount() const { return static_cast<int>(FPages.size()); }
  const TRptPreparedPage& Page(int AIndex) const { return FPages.at(static_cast<std::size_t>(AIndex)); }
  std::vector<TRptPreparedPage>& Pages() { return FPages; }
  const std::vector<TRptPreparedPage>& Pages() const { return FPages; }
  // The template asks for printing on both sides (the printer's duplex setting decides).
  bool Duplex = false;

  // Paints page AIndex (from 0) with its paper's top left at the painter's origin, AScale device
  // units per report unit.
  void PaintPage(QPainter& APainter, int AIndex, double AScale) const;
  // Page AIndex as an image of AWidth pixels (white paper).
  QImage RenderPage(int AIndex, int AWidth) const;
  // Drops the rich text layouts the objects of page AIndex keep (several kilobytes each); painting
  // the page again makes them anew.
  void ReleaseLayouts(int AIndex) const;
  // The text of the memos on page AIndex, top to bottom, as printed (for checks and search).
  QStringList PageTexts(int AIndex) const;
  // The prepared items named AName on page AIndex.
  std::vector<const TRptPreparedItem*> ItemsNamed(int AIndex, const QString& AName) const;

  // Writes every page to a new PDF file AFileName, never replacing one that exists; fonts are
  // embedded. Raises ERptError with the reason when the file cannot be written completely (a
  // partial file is removed).
  void WritePdf(const QString& AFileName, const TRptPdfInfo& AInfo) const;
  // The same into an open device; raises ERptError when the device fails.
  void WritePdf(QIODevice& ADevice, const TRptPdfInfo& AInfo) const;
  // Prints every page on APrinter with its settings (copies, duplex) on the paper of the first
  // page. Raises ERptError when the printer cannot start.
  void Print(QPrinter& APrinter) const;

private:
  std::vector<TRptPreparedPage> FPages;
};
