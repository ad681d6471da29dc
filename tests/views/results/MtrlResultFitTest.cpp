// The subject grid on screen: a bounded subject ID column and a header row that stays in view.
#include "StdResultTestFixture.h"
#include "v.mtrlresult.h"
#include "v.stdresult.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QLayout>
#include <QScrollBar>
#include <QTableWidget>
#include <QTextDocument>

namespace {

class MtrlResultFit : public ResultPanelTest {
protected:
  // A three-tube plate calculated into a grid of the main window's size, its first subject
  // renamed to AFirstId when given.
  std::unique_ptr<TvMtrlResult> Calculated(const QString& AFirstId = QString())
  {
    LoadExportPlate(cmNil_Antigen_Mitogen);
    if (!AFirstId.isEmpty()) {
      const TCellPoint well = Plate.PointsByIds(0).at(0);
      Plate.SetMatIDs(well.Col, well.Row, AFirstId);
    }
    FStd = std::make_unique<TvStdResult>(Plate, StdCalc, FI18n.get());
    FStd->Initialize();
    auto grid = std::make_unique<TvMtrlResult>(Plate, MaterialCalc, StdCalc, FI18n.get());
    grid->resize(693, 400);
    grid->show();
    EXPECT_TRUE(grid->Initailize());
    QApplication::processEvents();
    grid->layout()->activate();
    return grid;
  }
  static QTableWidget* Table(const TvMtrlResult& AGrid) { return AGrid.findChild<QTableWidget*>(QStringLiteral("Grid")); }

  std::unique_ptr<TvStdResult> FStd;
};

}  // namespace

TEST_F(MtrlResultFit, ALongSubjectIdIsElidedInABoundedColumnWithTheWholeIdInItsTooltip)
{
  const QString id = QStringLiteral("<b>x</b> & ") + QString(300, u'S');
  const auto shortGrid = Calculated();
  const int resultsRight = Table(*shortGrid)->columnViewportPosition(6) + Table(*shortGrid)->columnWidth(6);
  const auto grid = Calculated(id);
  QTableWidget* table = Table(*grid);
  ASSERT_EQ(grid->Cells(0, 1), id) << "the grid and so the export keep the whole ID";
  EXPECT_LE(table->columnWidth(0), 200);
  EXPECT_LE(table->columnViewportPosition(6) + table->columnWidth(6), std::max(resultsRight, table->viewport()->width()))
      << "every result column stays in view";
  EXPECT_EQ(table->textElideMode(), Qt::ElideRight);
  QTextDocument tip;
  tip.setHtml(table->item(1, 0)->data(Qt::ToolTipRole).toString());
  EXPECT_EQ(tip.toPlainText(), id);
  // The design width stays the least, and a resize leaves the ID column bounded.
  grid->resize(900, 400);
  QApplication::processEvents();
  EXPECT_LE(table->columnWidth(0), 200);
  EXPECT_GE(Table(*shortGrid)->columnWidth(0), 62);
}

TEST_F(MtrlResultFit, TheHeaderRowStaysInViewWhileTheSubjectsScroll)
{
  const auto grid = Calculated();
  QTableWidget* table = Table(*grid);
  QHeaderView* header = table->horizontalHeader();
  ASSERT_GT(table->verticalScrollBar()->maximum(), 0) << "the subjects need scrolling";
  table->verticalScrollBar()->setValue(table->verticalScrollBar()->maximum());
  QApplication::processEvents();
  EXPECT_TRUE(header->isVisible());
  EXPECT_LT(header->geometry().bottom(), table->viewport()->geometry().top());
  EXPECT_TRUE(table->isRowHidden(0)) << "the header row is shown once, fixed";
  EXPECT_EQ(table->rowAt(0), table->rowAt(0) > 0 ? table->rowAt(0) : -2) << "a subject row at the top";
  for (int c = 0; c < table->columnCount(); ++c) {
    ASSERT_NE(table->horizontalHeaderItem(c), nullptr) << c;
    EXPECT_EQ(table->horizontalHeaderItem(c)->text(), grid->Cells(c, 0)) << c;
  }
  EXPECT_EQ(grid->Cells(5, 0), QStringLiteral("Mitogen - Nil"));
  // The header follows the grid's header cells: emptied with them, refilled by a calculation.
  grid->Clear();
  for (int c = 0; c < table->columnCount(); ++c)
    EXPECT_EQ(table->horizontalHeaderItem(c)->text(), QString()) << c;
  ASSERT_TRUE(grid->Initailize());
  EXPECT_EQ(table->horizontalHeaderItem(0)->text(), QStringLiteral("Subject ID"));
  EXPECT_TRUE(table->isRowHidden(0));
}
