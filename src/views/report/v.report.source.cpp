// What the report window reads from the views and the model, and its opening.
#include "v.report.h"

#include "m.calc.h"
#include "m.rawdata.container.h"
#include "mUtils.Windows.h"
#include "svc.h"
#include "svc.i18n.h"
#include "svc.option.h"
#include "v.mtrlresult.h"
#include "v.rawdata.h"
#include "v.stdresult.h"

// Plain values are copied now, but the cell, well and paint functions keep references to the three
// views and the plate and read them when called. Those four must therefore outlive the source and
// every report that still uses its functions. The two calculators and AI18n are needed only during
// this call.
TReportSource TvReport::MakeSource(TvRawdata& AGrid, TvStdResult& AStd, TvMtrlResult& AMtrl, TRawdataContainer& APlate,
                                   TMaterialCalc& AMaterialCalc, TStdCalc& AStdCalc, const TsvcI18n* AI18n)
{
  TReportSource source;
  source.Properties = APlate.Properties();
  source.SubjectIDs = APlate.IDArray();
  source.ColCount = APlate.ColCount();
  source.CriteriaMaterial = AMaterialCalc.CriteriaMaterial();
  // The calculator's two nil-antigen criteria are kept as they are; for any other value the
  // material view's criteria replaces it.
  if (source.CriteriaMaterial != cmNil_Antigen && source.CriteriaMaterial != cmNil_Antigen_Mitogen)
    source.CriteriaMaterial = AMtrl.CriteriaMaterial();
  // Without the translation service the text already held by the standard view is used.
  source.ResultDesc = AI18n ? AI18n->StdResult(AStdCalc.Valid()) : AStd.ResultHtml();
  source.Version = GetFileVersionText();
  source.MaterialDesc2 = ReportMaterialDesc2();
  source.MaterialDesc3 = ReportMaterialDesc3();
  source.MtrlCnt = AMtrl.MtrlCnt();
  source.MtrlCell = [&AMtrl](int c, int r) { return AMtrl.GetCells(c, r); };
  source.StdCell = [&AStd](int c, int r) { return AStd.GetCells(c, r); };
  source.GridCellHtml = [&AGrid](int c, int r) { return AGrid.GetCellAsHtmls(c, r); };
  // Read while the report prepares; a subject the plate no longer holds has no wells.
  source.SubjectWells = [&APlate](int AIdx) {
    std::vector<TMatPoint> wells;
    // The index is checked before the lookup, so a negative or outdated one gives an empty list.
    if (AIdx < 0 || AIdx >= APlate.CellCount())
      return wells;
    for (const TCellPoint& point : APlate.PointsByIds(AIdx))
      wells.push_back(point.MatPoint());
    return wells;
  };
  source.Intercept = AStd.Intercept();
  source.Slope = AStd.Slope();
  source.CorrelCoef = AStd.CorreCoef();
  source.PaintChart = [&AStd](QPainter& APainter, const QRectF& ATarget) { AStd.PaintChart(APainter, ATarget); };
  source.PaintGrid = [&AGrid](QPainter& APainter, const QRectF& ATarget) { AGrid.PaintGrid(APainter, ATarget); };
  return source;
}

void TvReport::Open(TvRawdata& AGrid, TvStdResult& AStd, TvMtrlResult& AMtrl, QWidget* AOwner)
{
  TReportSource source = MakeSource(AGrid, AStd, AMtrl, GetRawdataContainer(), GetMaterialCalc(), GetStdCalc(),
                                    GetI18nService());
  TvReportSettings settings;
  // Without the option service PdfFolder stays empty and no folder is made.
  if (const TsvcOption* options = GetOptionService()) {
    settings.PdfFolder = options->PDFPath();
    // The PDFs are written there with no dialog: the program's own folder is made when missing.
    options->MakeOwnFolder(settings.PdfFolder);
  }
  // Without the translation service the default order YYYYMMDD stays.
  if (const TsvcI18n* i18n = GetI18nService())
    settings.DateFmt = i18n->DateFmt();
  // An owner window of 1000 x 700 gives 970 x 670. Without an owner the size is invalid (-1 x -1)
  // and fails the test below.
  const QSize size = AOwner ? AOwner->window()->size() - QSize(30, 30) : QSize();
  TvForm::OpenModal<TvReport>(
      AOwner,
      [size](TvReport& AReport) {
        // Too small an owner leaves the window at its own size: an owner 330 wide gives 300, which
        // is not above the limit.
        if (size.width() > 300 && size.height() > 200)
          AReport.resize(size);
      },
      std::move(source), std::move(settings));
}
