#pragma once
// Helpers for text grids (the subject-result grid keeps its header in row 0).
#include <QStringList>

class QTableWidget;

// Empties the text of every cell; the numbers of rows and columns stay.
void ClearCols(QTableWidget* AGrid);
// Writes AValues[i] into the cell (ACol + i, ARow); values that would fall outside the grid
// are dropped.
void SetRowCells(QTableWidget* AGrid, int ACol, int ARow, const QStringList& AValues);
