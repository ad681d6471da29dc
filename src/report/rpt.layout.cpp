// Laying a report out: bands are placed whole, top to bottom, on pages of the first report page's
// paper; a band that does not fit starts a new page (unless the page holds nothing yet, so no
// page is ever left blank), the page header and the headers that repeat open every page.
#include "rpt.prepared.h"
#include "rpt.report.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {

// One occurrence of a band: the prepared copies of its visible objects and its height.
struct TBandOccurrence {
  std::vector<TRptPreparedItem> Items;
  std::vector<const TRptSubreport*> Subreports;
  std::vector<std::unique_ptr<TRptObject>> Owned;  // subreport copies
  double Height = 0;
};

class TLayouter {
public:
  TLayouter(TRptReport& AReport, const TRptPage& APage) : FReport(AReport), FPage(APage)
  {
    FArea = APage.PrintableRect();
    FResult.Duplex = APage.Duplex;
  }

  TRptPreparedReport Run()
  {
    NewPage();
    PrintBands(FPage);
    if (const TRptBand* summary = FPage.Summary.get(); summary && summary->Visible)
      PrintBand(*summary);
    return std::move(FResult);
  }

private:
  void PrintBands(const TRptPage& APage)
  {
    for (const auto& band : APage.DataBands)
      PrintMaster(*band);
  }

  void PrintMaster(const TRptBand& AMaster)
  {
    if (!AMaster.Visible)
      return;
    TRptDataSet* data = FReport.FindDataSet(AMaster.DataSet);
    if (!data)
      throw ERptError(QCoreApplication::translate("Report", "The band %1 has no record source \"%2\".")
                          .arg(AMaster.Name, AMaster.DataSet));
    const int count = data->RecordCount;
    if (count <= 0)
      return;

    const TRptBand* header = AMaster.Header && AMaster.Header->Visible ? AMaster.Header.get() : nullptr;
    if (header) {
      if (header->StartNewPage && FHasContent)
        NewPage();
      // The header stays with the first record.
      data->RecNo = 0;
      TBandOccurrence head = Occurrence(*header);
      TBandOccurrence first = Occurrence(AMaster);
      if (FHasContent && !Fits(head.Height + first.Height))
        NewPage();
      Place(std::move(head));
      if (header->ReprintOnNewPage)
        FRepeated.push_back(header);
    }
    for (int i = 0; i < count; ++i) {
      data->RecNo = i;
      if (AMaster.StartNewPage && i > 0 && FHasContent)
        NewPage();
      PrintBand(AMaster, /*AStartChecked*/ true);
      if (AMaster.FooterAfterEachRecord)
        PrintFooter(AMaster);
    }
    if (!AMaster.FooterAfterEachRecord)
      PrintFooter(AMaster);
    if (header && header->ReprintOnNewPage)
      FRepeated.erase(std::find(FRepeated.begin(), FRepeated.end(), header));
  }

  void PrintFooter(const TRptBand& AMaster)
  {
    if (AMaster.Footer)
      PrintBand(*AMaster.Footer);
  }

  void PrintBand(const TRptBand& ABand, bool AStartChecked = false)
  {
    if (!ABand.Visible)
      return;
    if (!AStartChecked && ABand.StartNewPage && FHasContent)
      NewPage();
    TBandOccurrence occurrence = Occurrence(ABand);
    if (FHasContent && !Fits(occurrence.Height))
      NewPage();
    const double top = FY;
    std::vector<const TRptSubreport*> subreports = occurrence.Subreports;
    std::vector<std::unique_ptr<TRptObject>> owned = std::move(occurrence.Owned);
    const double height = occurrence.Height;
    Place(std::move(occurrence));
    // Subreports continue the flow from their place in the band.
    for (const TRptSubreport* sub : subreports) {
      const TRptPage* page = FReport.FindPage(sub->PageName);
      if (!page)
        throw ERptError(QCoreApplication::translate("Report", "The subreport %1 shows no page \"%2\".")
                            .arg(sub->Name, sub->PageName));
      const int pageBefore = FResult.PageCount();
      FY = top + sub->Top;
      PrintBands(*page);
      if (FResult.PageCount() == pageBefore)
        FY = std::max(FY, top + height);
    }
    if (ABand.Child)
      PrintBand(*ABand.Child);
  }

  TBandOccurrence Occurrence(const TRptBand& ABand)
  {
    TBandOccurrence result;
    struct TPlaced {
      std::unique_ptr<TRptObject> Object;
      double OriginalBottom;
      double Growth;
    };
    std::vector<TPlaced> placed;
    placed.reserve(ABand.Objects.size());
    for (const auto& templ : ABand.Objects) {
      std::unique_ptr<TRptObject> copy = templ->Clone();
      if (FReport.OnBeforePrint)
        FReport.OnBeforePrint(*copy);
      if (!copy->Visible)
        continue;
      if (auto* sub = dynamic_cast<TRptSubreport*>(copy.get())) {
        result.Subreports.push_back(sub);
        result.Owned.push_back(std::move(copy));
        continue;
      }
      copy->Prepare(FReport.OnGetValue);
      double growth = 0;
      if (ABand.Stretch && copy->CanGrow())
        growth = std::max(0.0, copy->NeededHeight() - copy->Height);
      const double bottom = copy->Top + copy->Height;
      placed.push_back(TPlaced{std::move(copy), bottom, growth});
    }
    // An object moves down by the growth of the objects that end above it (the longest chain:
    // objects side by side grow in parallel, objects one below the other add up).
    std::stable_sort(placed.begin(), placed.end(),
              [](const TPlaced& a, const TPlaced& b) { return a.Object->Top < b.Object->Top; });
    std::vector<double> shifts(placed.size(), 0.0);
    double bottomShift = 0;
    for (std::size_t i = 0; i < placed.size(); ++i) {
      for (std::size_t j = 0; j < i; ++j)
        if (placed[j].OriginalBottom <= placed[i].Object->Top + 0.5)
          shifts[i] = std::max(shifts[i], shifts[j] + placed[j].Growth);
      bottomShift = std::max(bottomShift, shifts[i] + placed[i].Growth);
    }
    double height = ABand.Height + bottomShift;
    for (std::size_t i = 0; i < placed.size(); ++i) {
      TRptObject& object = *placed[i].Object;
      object.Top += shifts[i];
      object.Height += placed[i].Growth;
    }
    result.Height = std::ceil(height);
    result.Items.reserve(placed.size());
    for (TPlaced& p : placed) {
      const QRectF rect = p.Object->Bounds();
      result.Items.push_back(TRptPreparedItem{std::shared_ptr<const TRptObject>(std::move(p.Object)), rect});
    }
    return result;
  }

  bool Fits(double AHeight) const { return FY + AHeight <= FArea.bottom() + 0.01; }

  void Place(TBandOccurrence AOccurrence)
  {
    TRptPreparedPage& page = FResult.Pages().back();
    for (TRptPreparedItem& item : AOccurrence.Items) {
      item.Rect.translate(FArea.left(), FY);
      page.Items.push_back(std::move(item));
    }
    FY += AOccurrence.Height;
    FHasContent = true;
  }

  void NewPage()
  {
    FResult.Pages().push_back(TRptPreparedPage{FPage.PaperSize(), {}});
    FY = FArea.top();
    if (const TRptBand* header = FPage.PageHeader.get(); header && header->Visible)
      Place(Occurrence(*header));
    for (const TRptBand* repeated : FRepeated)
      Place(Occurrence(*repeated));
    // What opens every page does not count as content: a band that does not fit below it is
    // placed anyway instead of leaving the page empty.
    FHasContent = false;
  }

  TRptReport& FReport;
  const TRptPage& FPage;
  QRectF FArea;
  double FY = 0;
  bool FHasContent = false;
  std::vector<const TRptBand*> FRepeated;
  TRptPreparedReport FResult;
};

}  // namespace

TRptPreparedReport TRptReport::Prepare()
{
  if (FPages.empty())
    return {};
  for (TRptDataSet& set : FDataSets)
    set.RecNo = 0;
  return TLayouter(*this, *FPages.front()).Run();
}
