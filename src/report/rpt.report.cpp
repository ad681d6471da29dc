/*
 * Holds the report template as a tree of pages, bands and objects, and provides deep copies and
 * look-ups by name. Clone runs down the tree, each level copying its own fields and asking the
 * next to copy itself, so a copy shares no band or object with its source. The finders go through
 * pages in order and return the first match, so a duplicate name further on is never reached.
 */
#include "rpt.report.h"

#include "rpt.prepared.h"

TRptBand::TRptBand(TRptBandKind AKind, QString AName, double AHeight)
    : Kind(AKind), Name(std::move(AName)), Height(AHeight)
{
}

namespace {

std::unique_ptr<TRptBand> CloneBand(const std::unique_ptr<TRptBand>& ABand)
{
  return ABand ? ABand->Clone() : nullptr;
}

// Looks at the band's own objects first, then goes down into header, footer and child in that
// order. A missing band ends the descent.
TRptObject* FindIn(const TRptBand* ABand, const QString& AName)
{
  if (!ABand)
    return nullptr;
  for (const auto& object : ABand->Objects)
    if (object->Name == AName)
      return object.get();
  for (const TRptBand* sub : {ABand->Header.get(), ABand->Footer.get(), ABand->Child.get()})
    if (TRptObject* found = FindIn(sub, AName))
      return found;
  return nullptr;
}

TRptBand* FindBandIn(TRptBand* ABand, const QString& AName)
{
  if (!ABand)
    return nullptr;
  if (ABand->Name == AName)
    return ABand;
  for (TRptBand* sub : {ABand->Header.get(), ABand->Footer.get(), ABand->Child.get()})
    if (TRptBand* found = FindBandIn(sub, AName))
      return found;
  return nullptr;
}

// The page header and summary may be null and are passed on as they are, so AFunction has to
// accept null.
template <class F>
void ForEachTopBand(const TRptPage& APage, F AFunction)
{
  AFunction(APage.PageHeader.get());
  for (const auto& band : APage.DataBands)
    AFunction(band.get());
  AFunction(APage.Summary.get());
}

}  // namespace

// Fields are copied one by one; a field added to TRptBand must be added here too, or copies fall
// back to its default.
std::unique_ptr<TRptBand> TRptBand::Clone() const
{
  auto copy = std::make_unique<TRptBand>(Kind, Name, Height);
  copy->Visible = Visible;
  copy->StartNewPage = StartNewPage;
  copy->Stretch = Stretch;
  copy->ReprintOnNewPage = ReprintOnNewPage;
  copy->DataSet = DataSet;
  copy->FooterAfterEachRecord = FooterAfterEachRecord;
  copy->Header = CloneBand(Header);
  copy->Footer = CloneBand(Footer);
  copy->Child = CloneBand(Child);
  copy->Objects.reserve(Objects.size());
  for (const auto& object : Objects)
    copy->Objects.push_back(object->Clone());
  return copy;
}

TRptPage::TRptPage(QString AName) : Name(std::move(AName)) {}

std::unique_ptr<TRptPage> TRptPage::Clone() const
{
  auto copy = std::make_unique<TRptPage>(Name);
  copy->PaperSizeMm = PaperSizeMm;
  copy->MarginsMm = MarginsMm;
  copy->Duplex = Duplex;
  copy->PageHeader = CloneBand(PageHeader);
  // Entries of DataBands must not be null: they are cloned without the check that the optional
  // bands get.
  for (const auto& band : DataBands)
    copy->DataBands.push_back(band->Clone());
  copy->Summary = CloneBand(Summary);
  return copy;
}

QSizeF TRptPage::PaperSize() const { return PaperSizeMm * cRptUnitsPerMm; }

// The rectangle is in paper coordinates, so it does not start at zero: 10 mm margins on A4 put its
// left edge at 37.8 and its right edge at 755.9.
QRectF TRptPage::PrintableRect() const
{
  const QRectF paper(QPointF(0, 0), PaperSize());
  return paper.adjusted(MarginsMm.left() * cRptUnitsPerMm, MarginsMm.top() * cRptUnitsPerMm,
                        -MarginsMm.right() * cRptUnitsPerMm, -MarginsMm.bottom() * cRptUnitsPerMm);
}

std::unique_ptr<TRptReport> TRptReport::Clone() const
{
  auto copy = std::make_unique<TRptReport>();
  for (const auto& page : FPages)
    copy->FPages.push_back(page->Clone());
  // Copied by value with the current RecNo, so stepping through one report's records does not move
  // the other's.
  copy->FDataSets = FDataSets;
  return copy;
}

// Pages are held by pointer, so the returned reference stays valid when more pages are added.
TRptPage& TRptReport::AddPage(const QString& AName)
{
  FPages.push_back(std::make_unique<TRptPage>(AName));
  return *FPages.back();
}

TRptDataSet& TRptReport::AddDataSet(const QString& AName, int ARecordCount)
{
  FDataSets.push_back(TRptDataSet{AName, ARecordCount, 0});
  return FDataSets.back();
}

TRptObject* TRptReport::FindObject(const QString& AName) const
{
  TRptObject* found = nullptr;
  for (const auto& page : FPages) {
    ForEachTopBand(*page, [&](const TRptBand* band) {
      // ForEachTopBand cannot stop early; this test keeps the first match from being overwritten
      // by later bands.
      if (!found)
        found = FindIn(band, AName);
    });
    if (found)
      break;
  }
  return found;
}

TRptBand* TRptReport::FindBand(const QString& AName) const
{
  TRptBand* found = nullptr;
  for (const auto& page : FPages) {
    ForEachTopBand(*page, [&](const TRptBand* band) {
      // The cast only undoes the const of the shared helper; the bands are owned as non-const
      // objects.
      if (!found)
        found = FindBandIn(const_cast<TRptBand*>(band), AName);
    });
    if (found)
      break;
  }
  return found;
}

TRptPage* TRptReport::FindPage(const QString& AName) const
{
  for (const auto& page : FPages)
    if (page->Name == AName)
      return page.get();
  return nullptr;
}

TRptDataSet* TRptReport::FindDataSet(const QString& AName)
{
  for (TRptDataSet& set : FDataSets)
    if (set.Name == AName)
      return &set;
  return nullptr;
}

const TRptDataSet* TRptReport::FindDataSet(const QString& AName) const
{
  return const_cast<TRptReport*>(this)->FindDataSet(AName);
}
