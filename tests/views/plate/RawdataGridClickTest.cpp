/*
 * Sends mouse moves and clicks to the plate grid and follows them through the formatter into the
 * model and back out as step reports, a data-change count, a cursor shape and a repaint. Grid row
 * 0 and column 0 are headers, so a click on grid cell (3, 1) lands on model well (2, 0). The
 * counters are emptied once a plate is prepared, so that the checks see just the action under
 * test.
 */
#include "RawdataContainerAccess.h"
#include "RawdataGridFixture.h"

#include <vector>

class RawdataGridClickTest : public RawdataGridTest {
protected:
  void SetUp() override
  {
    RawdataGridTest::SetUp();
    Formater.OnChange = [this](int ARemain) { Steps.push_back(ARemain); };
  }
  std::vector<int> Steps;  // what the formatter reported, in order
};

TEST_F(RawdataGridClickTest, ClickOnAnUnassignedWellPlacesAndStepsOnce)
{
  PastePlate();
  Formater.Initialize(cmStandard, mdVeritical);
  Steps.clear();

  MoveTo(3, 1);
  EXPECT_EQ(CursorShape(), Qt::PointingHandCursor);
  Click(3, 1);
  EXPECT_EQ(Model.StdCount(), 1);
  // One vertical step fills four wells down model column 2, from S0 in row 0 to S3 in row 3.
  for (int r = 0; r < 4; ++r)
    EXPECT_EQ(Model.MatMaterials(2, r), QStringLiteral("S%1").arg(r));
  // One click makes two reports: the remaining count falls to 0, then 4 is reported for the next
  // step.
  EXPECT_EQ(Steps, (std::vector<int>{0, 4}));
  EXPECT_EQ(DataChanges, 1);
  EXPECT_EQ(CursorShape(), Qt::ForbiddenCursor) << "the cursor follows the model without a move";

  // The same well again, without a move: it is taken now, so nothing more happens.
  Click(3, 1);
  EXPECT_EQ(Model.StdCount(), 1);
  EXPECT_EQ(Steps, (std::vector<int>{0, 4}));
  EXPECT_EQ(DataChanges, 1);
  EXPECT_EQ(TRawdataContainerAccess::InvariantError(Model), QString());
}

TEST_F(RawdataGridClickTest, ClickDecidesFromTheModelNotFromTheCursorShown)
{
  PastePlate();
  Formater.Initialize(cmStandard, mdVeritical);
  MoveTo(5, 5);
  // Without the hand cursor as a starting point there would be no stale cursor below, and the test
  // would prove nothing.
  ASSERT_EQ(CursorShape(), Qt::PointingHandCursor);
  // A layout arrives while the mouse rests: the hand cursor is stale.
  Model.AssignDefault(cmNil_Antigen);
  const QString before = Snapshot();
  Steps.clear();
  DataChanges = 0;

  Click(5, 5);
  EXPECT_EQ(Snapshot(), before);
  EXPECT_TRUE(Steps.empty());
  EXPECT_EQ(DataChanges, 0);
}

TEST_F(RawdataGridClickTest, HeadersMissingDataAndAClosedEditorPlaceNothing)
{
  struct Case {
    const char* Name;
    bool Data;
    bool Enabled;
    int Col;
    int Row;
    Qt::CursorShape Cursor;
  };
  const Case cases[] = {
      {"row header", true, true, 0, 3, Qt::PointingHandCursor},  // keeps the last well's cursor
      {"column header", true, true, 4, 0, Qt::PointingHandCursor},
      {"corner", true, true, 0, 0, Qt::PointingHandCursor},
      {"no data", false, true, 2, 2, Qt::ArrowCursor},
      {"layout editor closed", true, false, 2, 2, Qt::ArrowCursor},
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.Name);
    Model.Clear();
    if (tc.Data)
      PastePlate();
    Formater.Initialize(cmStandard, mdVeritical);
    Formater.SetEnabled(tc.Enabled);
    Steps.clear();
    DataChanges = 0;
    Viewport()->unsetCursor();
    // Resting on a free well first gives the header cases a hand cursor to keep; from an unset
    // cursor they would start at the arrow.
    if (tc.Data && tc.Enabled) {
      MoveTo(6, 6);
      ASSERT_EQ(CursorShape(), Qt::PointingHandCursor);
    }

    MoveTo(tc.Col, tc.Row);
    EXPECT_EQ(CursorShape(), tc.Cursor);
    Click(tc.Col, tc.Row);
    EXPECT_EQ(Model.StdCount(), 0);
    EXPECT_TRUE(Steps.empty());
    EXPECT_EQ(DataChanges, 0);
    EXPECT_TRUE(Seams.Boxes.isEmpty());
  }
}

TEST_F(RawdataGridClickTest, CursorShowsWhetherAWellCanBePlaced)
{
  PastePlate();
  Model.AssignDefault(cmNil_Antigen);
  Model.ClearSamples();
  Formater.Initialize(cmNil_Antigen, mdHorizontal);
  // Grid cell (6, 1) is model well (5, 0), which ClearSamples leaves in place because it holds a
  // standard.
  MoveTo(6, 1);  // a standard
  EXPECT_EQ(CursorShape(), Qt::ForbiddenCursor);
  MoveTo(1, 1);  // a cleared subject well
  EXPECT_EQ(CursorShape(), Qt::PointingHandCursor);
  Formater.SetEnabled(false);
  MoveTo(1, 2);
  EXPECT_EQ(CursorShape(), Qt::ArrowCursor);
}

TEST_F(RawdataGridClickTest, RandomPlacementRepaintsTheWellItPlaced)
{
  PastePlate();
  Formater.Initialize(cmNil_Antigen, mdRandom);
  Steps.clear();
  TPaintRecorder paints(Viewport());
  // Flushes the repaint still due from the paste, which would otherwise be recorded and could
  // satisfy the check below by itself.
  paints.Reset();

  Click(5, 5);
  // Repaints are queued, so the event loop has to run before the recorder can see one.
  QCoreApplication::processEvents();
  EXPECT_EQ(Model.MatMaterials(4, 4), QStringLiteral("1N"));
  EXPECT_EQ(Model.CellCount(), 1);
  EXPECT_EQ(Steps, (std::vector<int>{1}));
  EXPECT_EQ(DataChanges, 1);
  EXPECT_TRUE(paints.Painted.contains(CellCentre(5, 5)));

  Click(8, 2);
  EXPECT_EQ(Model.MatMaterials(7, 1), QStringLiteral("1A"));
  // Labels 1N and 1A count as one subject, so the second click finishes it: the count stays 1 and
  // the reports run 1, then 0, then 2.
  EXPECT_EQ(Model.CellCount(), 1);
  EXPECT_EQ(Steps, (std::vector<int>{1, 0, 2}));
  EXPECT_EQ(TRawdataContainerAccess::InvariantError(Model), QString());
}

TEST_F(RawdataGridClickTest, ClearingThroughTheViewReachesTheModel)
{
  PastePlate();
  Model.AssignDefault(cmNil_Antigen);
  DataChanges = 0;
  View->ClearSamples();
  EXPECT_EQ(Model.CellCount(), 0);
  EXPECT_TRUE(Model.HasStd());
  View->ClearStds();
  EXPECT_FALSE(Model.HasStd());
  EXPECT_EQ(DataChanges, 2);
}

TEST_F(RawdataGridClickTest, DraggingSelectsARangeOfWells)
{
  PastePlate();
  QTest::mousePress(Viewport(), Qt::LeftButton, {}, CellCentre(2, 2));
  QTest::mouseMove(Viewport(), CellCentre(4, 3));
  QTest::mouseRelease(Viewport(), Qt::LeftButton, {}, CellCentre(4, 3));
  // A QRect built from two points includes both, so this is three columns by two rows.
  EXPECT_EQ(Grid().Selection(), QRect(QPoint(2, 2), QPoint(4, 3)));
  EXPECT_TRUE(Grid().IsSelected(3, 3));
}

TEST(RawdataGridLifetime, ADestroyedViewIsNoLongerCalledByTheModel)
{
  TRawdataContainer model;
  TRawdataFormater formater;
  {
    // The inner block ends the view while the model and formatter, declared outside it, live on.
    TvRawdata view(model, formater);
    EXPECT_TRUE(model.OnChange);
    EXPECT_TRUE(model.OnCellChange);
  }
  EXPECT_FALSE(model.OnChange);
  EXPECT_FALSE(model.OnCellChange);
  // A callback left behind would run into the destroyed view here.
  model.Paste(PlateText().split(QLatin1Char('\n')), 12);
}
