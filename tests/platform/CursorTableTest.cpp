/*
 * Checks that the table keeps one cursor per number: a second Set replaces the first, Destroy
 * removes that entry alone, and an unused number gives null. The second test pins what a default
 * PNG image list reports.
 */
#include "CursorTable.h"
#include "PngImageList.h"

#include <gtest/gtest.h>

TEST(CursorTable, HoldsOneCursorPerNumberUntilItIsDestroyed)
{
  TCursorTable table;
  EXPECT_EQ(table.Get(crDragCopy), nullptr);
  table.Set(crDragCopy, QCursor(Qt::DragCopyCursor));
  table.Set(-1, QCursor(Qt::ArrowCursor));
  ASSERT_NE(table.Get(crDragCopy), nullptr);
  EXPECT_EQ(table.Get(crDragCopy)->shape(), Qt::DragCopyCursor);

  table.Set(crDragCopy, QCursor(Qt::CrossCursor));  // replaces
  EXPECT_EQ(table.Get(crDragCopy)->shape(), Qt::CrossCursor);
  EXPECT_EQ(table.Count(), 2);

  table.Destroy(crDragCopy);
  EXPECT_EQ(table.Get(crDragCopy), nullptr);
  EXPECT_NE(table.Get(-1), nullptr) << "another entry stays";
  table.Destroy(crDragCopy);  // nothing left to destroy
  EXPECT_EQ(table.Count(), 1);
  // Compares addresses, so both calls must return the same object.
  EXPECT_EQ(&Cursors(), &Cursors());
}

TEST(PngImageList, IsEmptyAtSixteenBySixteen)
{
  const TPngImageList list;
  EXPECT_EQ(list.Size, QSize(16, 16));
  EXPECT_EQ(list.Count(), 0);
}
