// The subject-result export: one line per subject row of the grid; every field, the last of a
// line included, is followed by a TAB.
#include "v.mtrlresult.h"

#include "FloatText.h"
#include "m.calc.h"
#include "m.rawdata.container.h"
#include "v.stdresult.text.h"

#include <QTableWidget>

#include <cmath>
#include <optional>

namespace {

const QChar cTab = u'\t';
const QString cLineEnd = QStringLiteral("\r\n");

void AddField(QString& ALine, const QString& AText)
{
  ALine += ResultText::Field(AText);
  ALine += cTab;
}

// The Nil as a number where the cell shows one ("0.30" gives 0.3); any other text ("> 10",
// "N/S") is written as it stands, never as a number it does not hold.
QString NilField(const QString& ACell)
{
  if (const std::optional<double> value = TextToFloat(ACell); value && std::isfinite(*value))
    return FloatToStr(*value);
  return ACell;
}

}  // namespace

QString TvMtrlResult::GetExportText() const
{
  const TGeneralInfo& info = FRawdata.Properties();
  QString text;
  text.reserve(64 * (MtrlCnt() + 5));

  text += ExportHead(cTab);

  QString line;
  AddField(line, GetCells(0, 0));
  AddField(line, QStringLiteral("Run Number"));
  AddField(line, QStringLiteral("Run Date"));
  AddField(line, QStringLiteral("Valid Test"));
  for (int c = 1; c <= 6; ++c)
    AddField(line, GetCells(c, 0));
  text += line + cLineEnd;

  const QString runDate = ExportRunDate();
  const QString valid = ExportValidTest();
  int lastCol = 0;
  if (FCriteriaMaterial == cmNil_Antigen)
    lastCol = 4;
  else if (FCriteriaMaterial == cmNil_Antigen_Mitogen)
    lastCol = 6;
  for (int r = 1; r < Grid->rowCount(); ++r) {
    line.clear();
    AddField(line, GetCells(0, r));
    AddField(line, info.FRunNumber);
    AddField(line, runDate);
    AddField(line, valid);
    AddField(line, NilField(GetCells(1, r)));
    for (int c = 2; c <= lastCol; ++c)
      AddField(line, GetCells(c, r));
    text += line + cLineEnd;
  }
  return text;
}
