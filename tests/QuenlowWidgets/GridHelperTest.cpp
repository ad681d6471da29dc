/*
 * Checks the helpers that clear a table grid and write a run of cells into one row. Both must
 * leave the numbers of rows and columns alone, so values or rows that fall outside the grid are
 * dropped. The tests read whole rows back as text and compare them.
 */
#include "mGridHelper.h"

#include <gtest/gtest.h>

#include <QTableWidget>

namespace {

// Takes the column first, while QTableWidget::item takes the row first. A cell without an item
// reads as empty text, so the tests treat unset and emptied cells alike.
QString Text(const QTableWidget& grid, int c, int r)
{
  const QTableWidgetItem* item = grid.item(r, c);
  return item ? item->text() : QString();
}

QStringList Row(const QTableWidget& grid, int r)
{
  QStringList texts;
  for (int c = 0; c < grid.columnCount(); ++c)
    texts << Text(grid, c, r);
  return texts;
}

}  // namespace

TEST(GridHelper, ClearColsEmptiesEveryCellAndKeepsTheShape)
{
  QTableWidget grid(4, 3);
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 3; ++c)
      grid.setItem(r, c, new QTableWidgetItem(QStringLiteral("%1/%2").arg(c).arg(r)));
  ClearCols(&grid);
  EXPECT_EQ(grid.rowCount(), 4);
  EXPECT_EQ(grid.columnCount(), 3);
  for (int r = 0; r < 4; ++r)
    EXPECT_EQ(Row(grid, r), QStringList(3, QString())) << "row " << r;
}

TEST(GridHelper, SetRowCellsNeverWritesPastTheLastColumn)
{
  struct Case {
    int col;
    QStringList values;
    QStringList expected;
  };
  const QString a = QStringLiteral("a"), b = QStringLiteral("b"), c = QStringLiteral("c"), d = QStringLiteral("d"), e;
  // Each value belongs to start column plus its position, and those outside 0 to 2 are lost.
  // Starting at -1, a would go to column -1 and is dropped, b lands in column 0 and c in column 1.
  const Case cases[] = {
      {0, {a, b}, {a, b, e}},
      {0, {a, b, c}, {a, b, c}},
      {0, {a, b, c, d}, {a, b, c}},
      {1, {a, b, c}, {e, a, b}},
      {3, {a}, {e, e, e}},
      {-1, {a, b, c}, {b, c, e}},
      {0, {}, {e, e, e}},
  };
  for (const Case& k : cases) {
    QTableWidget grid(2, 3);
    SetRowCells(&grid, k.col, 0, k.values);
    EXPECT_EQ(Row(grid, 0), k.expected) << "start " << k.col << ", " << k.values.size() << " values";
    EXPECT_EQ(grid.columnCount(), 3);
    EXPECT_EQ(Row(grid, 1), QStringList(3, e));
  }
}

TEST(GridHelper, SetRowCellsOverwritesAndIgnoresRowsOutside)
{
  QTableWidget grid(2, 2);
  SetRowCells(&grid, 0, 1, {QStringLiteral("x"), QStringLiteral("y")});
  // The shorter second write replaces column 0 and must leave the "y" in column 1.
  SetRowCells(&grid, 0, 1, {QStringLiteral("z")});
  EXPECT_EQ(Row(grid, 1), (QStringList{QStringLiteral("z"), QStringLiteral("y")}));
  SetRowCells(&grid, 0, 2, {QStringLiteral("out")});
  SetRowCells(&grid, 0, -1, {QStringLiteral("out")});
  EXPECT_EQ(grid.rowCount(), 2);
  EXPECT_EQ(Row(grid, 0), QStringList(2, QString()));
}
