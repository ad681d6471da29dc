// The standard-result export: the raw plate beside the standards' figures, one line per plate row.
#include "v.stdresult.h"

#include "FloatText.h"
#include "m.calc.h"
#include "m.rawdata.container.h"
#include "v.stdresult.text.h"

#include <cmath>

namespace {

constexpr int cLevels = 4;
const QChar cTab = u'\t';
const QString cLineEnd = QStringLiteral("\r\n");

// A figure of the calculation; a value that is not finite (a standard well that is not a
// number) has no text.
QString Number(double x) { return std::isfinite(x) ? FloatToStr(x) : QString(); }

}  // namespace

QString TvStdResult::GetExportText() const
{
  using ResultText::Field;
  const TGeneralInfo& info = FRawdata.Properties();
  const int cols = FRawdata.ColCount();
  const int sets = FRawdata.StdCount();
  const bool levels = HasLevels();

  QString text;
  text.reserve(4096);
  text += ExportHead(QString());

  text += QStringLiteral("Run Number\tRun Date\tValid Test\t");
  for (int c = 0; c < cols; ++c)
    text += (c == 0 ? QStringLiteral("Raw Data (OD)") : QString()) + cTab;
  text += cTab;
  text += QStringLiteral("Std\t");
  for (int s = 0; s < sets; ++s)
    text += (s == 0 ? QStringLiteral("Raw Data (OD)") : QString()) + cTab;
  text += QStringLiteral("Mean\t% CV\tQC Result\tCorrelation Coefficient") + cLineEnd;

  const QString runNumber = Field(info.FRunNumber);
  const QString runDate = Field(ExportRunDate());
  const QString valid = ExportValidTest();
  for (int r = 0; r < PlateRows; ++r) {
    text += runNumber + cTab + runDate + cTab + valid + cTab;
    for (int c = 0; c < cols; ++c)
      text += Field(FRawdata.MatValues(c, r)) + cTab;
    if (r >= cLevels) {
      text += cLineEnd;
      continue;
    }
    const auto k = static_cast<std::size_t>(r);
    text += cTab;
    text += Field(GetCells(0, r + 1)) + cTab;
    // Every set of the plate has its field, so the columns stay under their header; a set or
    // level the calculation does not hold stays empty.
    for (int s = 0; s < sets; ++s) {
      if (s < FStdCalc.SrcCnt()) {
        try {
          text += Number(FStdCalc.GetItems(s, r));
        } catch (const Exception&) {
        }
      }
      text += cTab;
    }
    text += (levels ? Number(FStdCalc.Means()[k]) : QString()) + cTab;
    if (r < 2)
      text += (levels && k < FStdCalc.CVs().size() ? Number(FStdCalc.CVs()[k]) : QString()) + cTab;
    else
      text += QStringLiteral("N/A") + cTab;
    if (levels)
      text += FStdCalc.GetQcResult(r) ? QStringLiteral("Pass") : QStringLiteral("Fail");
    if (r == 0)
      text += cTab + (levels ? Number(FStdCalc.ChartFormula().CorrelCoef()) : QString());
    else
      text += cTab;
    text += cLineEnd;
  }
  return text;
}
