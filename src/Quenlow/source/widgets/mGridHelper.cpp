/*
 * Empties and fills the text of table cells without changing the size of the grid.
 */
#include "mGridHelper.h"

#include <QTableWidget>

void ClearCols(QTableWidget* AGrid)
{
  for (int c = 0; c < AGrid->columnCount(); ++c)
    for (int r = 0; r < AGrid->rowCount(); ++r)
      if (QTableWidgetItem* item = AGrid->item(r, c))
        item->setText(QString());
}

void SetRowCells(QTableWidget* AGrid, int ACol, int ARow, const QStringList& AValues)
{
  if (ARow < 0 || ARow >= AGrid->rowCount())
    return;
  for (qsizetype i = 0; i < AValues.size(); ++i) {
    // With a negative ACol the leading values are skipped: ACol -1 puts AValues[1] into column 0.
    const qsizetype col = ACol + i;
    if (col < 0)
      continue;
    if (col >= AGrid->columnCount())
      break;
    const int c = static_cast<int>(col);
    // An existing item keeps its formatting and flags; a new one is owned by the grid.
    if (QTableWidgetItem* item = AGrid->item(ARow, c))
      item->setText(AValues[i]);
    else
      AGrid->setItem(ARow, c, new QTableWidgetItem(AValues[i]));
  }
}
