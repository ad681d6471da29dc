/*
 * Builds and styles a result panel's read-only grid, reads cell text back, clears the panel after
 * a failed fill and writes its export. A derived panel has to store the grid from NewGrid in Grid
 * before cells are read, and supplies Clear and GetExportText, which the code here calls. Export
 * fields come from the plate and the standard calculation as they stand when the export runs, not
 * from the last fill.
 */
#include "v.resultpanel.h"

#include "m.calc.h"
#include "m.rawdata.container.h"
#include "mUtils.Windows.h"
#include "mvw.vSeams.h"
#include "v.stdresult.text.h"

#include <QFont>
#include <QHeaderView>
#include <QTableWidget>

namespace {

const QString cLineEnd = QStringLiteral("\r\n");

}  // namespace

TvResultPanel::TvResultPanel(TRawdataContainer& ARawdata, TStdCalc& AStdCalc, TsvcI18n* AI18n, QWidget* AParent)
    : TvForm(AParent), FRawdata(ARawdata), FStdCalc(AStdCalc), FI18n(AI18n)
{
}

TvResultPanel::~TvResultPanel() = default;

QTableWidget* TvResultPanel::NewGrid(int ARows, int ACols)
{
  auto* grid = new QTableWidget(ARows, ACols, this);
  grid->setObjectName(QStringLiteral("Grid"));
  grid->verticalHeader()->hide();
  grid->setSelectionMode(QAbstractItemView::NoSelection);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setFocusPolicy(Qt::NoFocus);
  grid->verticalHeader()->setDefaultSectionSize(22);
  for (int c = 0; c < ACols; ++c)
    grid->setColumnWidth(c, DesignColumnWidth(c));
  return grid;
}

// Font and colours are copied from the panel now, so an existing item does not follow a later font
// or palette change.
void TvResultPanel::PrepareCell(QTableWidgetItem* AItem, int c, int r) const
{
  AItem->setTextAlignment(Qt::AlignCenter);
  if (r == 0 || c == 0) {
    QFont bold = font();
    bold.setBold(true);
    AItem->setFont(bold);
    AItem->setBackground(palette().button());
  }
}

void TvResultPanel::ClearOnError(const std::function<void()>& AFill)
{
  try {
    AFill();
  } catch (...) {
    // Runs the derived panel's Clear; the bare throw then passes on the original exception with
    // its type intact.
    Clear();
    throw;
  }
}

QString TvResultPanel::GetCells(int c, int r) const
{
  if (c < 0 || r < 0 || c >= Grid->columnCount() || r >= Grid->rowCount())
    return QString();
  // The table takes row before column, the reverse of this method's arguments; a cell never filled
  // has no item and reads as empty.
  const QTableWidgetItem* item = Grid->item(r, c);
  return item ? item->text() : QString();
}

void TvResultPanel::ExportToClipboard() { Seams().SetClipboardText(GetExportText()); }

void TvResultPanel::ExportToFile(const QString& AFileName) { ResultText::WriteUtf16File(AFileName, GetExportText()); }

QString TvResultPanel::ExportHead(const QString& AFieldEnd) const
{
  using ResultText::Field;
  const TGeneralInfo& info = FRawdata.Properties();
  return QStringLiteral("Version: ") + Field(GetFileVersionText()) + AFieldEnd + cLineEnd + QStringLiteral("Operator: ") +
         Field(info.FOperator) + AFieldEnd + cLineEnd + QStringLiteral("Kit Batch Number: ") + Field(info.FKitBatchNumber) +
         AFieldEnd + cLineEnd;
}

QString TvResultPanel::ExportRunDate() const { return ResultText::RunDate(FRawdata.Properties().FRunDate, FI18n); }

QString TvResultPanel::ExportValidTest() const { return FStdCalc.Valid() ? QStringLiteral("Yes") : QStringLiteral("No"); }
