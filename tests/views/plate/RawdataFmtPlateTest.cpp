// The manual layout panel wired to the plate grid: whole plates laid out by clicks in each
// orientation, the indicator agreeing with what the model places, and a panel closed in the middle
// of a group followed by the calculation.
#include "RawdataContainerAccess.h"
#include "v.rawdata.h"
#include "v.rawdata.grid.h"
#include "v.rawdatafmt.h"

#include "m.calc.h"
#include "m.rawdata.container.h"
#include "m.rawdata.formater.h"
#include "m.rawdata.layout.h"

#include "ScriptedSeams.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <map>
#include <vector>

namespace {

// Eight rows of twelve ODs, all positive and falling with the row, so the standards fit a line.
QStringList OdLines()
{
  QStringList lines;
  for (int r = 0; r < 8; ++r) {
    QStringList values;
    for (int c = 0; c < 12; ++c)
      values << QStringLiteral("%1").arg(2.0 / (1 << r) + 0.001 * c, 0, 'f', 4);
    lines << values.join(QLatin1Char('\t'));
  }
  return lines;
}

using TLabels = std::map<TMatPoint, QString>;

TLabels LabelsOf(const TRawdataContainer& AModel)
{
  TLabels labels;
  for (int c = 0; c < 12; ++c)
    for (int r = 0; r < 8; ++r)
      labels[TMatPoint{c, r}] = AModel.MatMaterials(c, r);
  return labels;
}

// The groups of a kit's default layout in key order, each with its wells in level or tube order.
struct TGroups {
  std::vector<std::vector<TMatPoint>> Stds;
  std::vector<std::vector<TMatPoint>> Subjects;
};

TGroups DefaultGroups(TCriteriaMaterial AKit)
{
  std::map<int, std::vector<TMatPoint>> stds, subjects;
  // Row by row, as the default layout fills its sections.
  for (int r = 0; r < 8; ++r)
    for (int c = 0; c < 12; ++c)
      (IsStandardWell(AKit, c, r) ? stds : subjects)[SectionIndexAt(AKit, c, r)].push_back({c, r});
  TGroups groups;
  for (auto& [key, wells] : stds)
    groups.Stds.push_back(wells);
  for (auto& [key, wells] : subjects)
    groups.Subjects.push_back(wells);
  return groups;
}

class RawdataFmtPlateTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    FModel.Paste(OdLines(), 12);
    FPanel.OnClearStds = [this] { FGrid.ClearStds(); };
    FPanel.OnClearSamples = [this] { FGrid.ClearSamples(); };
    FPanel.OnCloseClick = [this] { ++FCloses; };
    FGrid.resize(1100, 420);
    FGrid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&FGrid));
  }

  void Click(const TMatPoint& APoint)
  {
    TRawdataGrid* grid = FGrid.Grid();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->CellRect(APoint.c + 1, APoint.r + 1).center());
  }

  // Item type, tube set, then orientation, as a user picks them.
  void Choose(TCriteriaMaterial AMaterial, QRadioButton* ADirection)
  {
    (AMaterial == cmStandard ? FPanel.RadioStd : FPanel.RadioSample)->click();
    if (AMaterial != cmStandard)
      (AMaterial == cmNil_Antigen ? FPanel.RadioM2 : FPanel.RadioM3)->click();
    ADirection->click();
  }

  QStringList EnabledIndicators() const
  {
    QStringList captions;
    for (QToolButton* button : FPanel.Indicators(FPanel.ItrPanel()))
      if (button->isEnabled())
        captions << button->text();
    return captions;
  }

  // Places every group well by well in random mode; before each click exactly the indicator of
  // that well's level or tube is enabled, and the model labels the well as the default layout does.
  void PlaceRandom(const std::vector<std::vector<TMatPoint>>& AGroups, const TLabels& AExpected)
  {
    for (const auto& group : AGroups) {
      const QList<QToolButton*> indicators = FPanel.Indicators(FPanel.ItrPanel());
      ASSERT_EQ(indicators.size(), static_cast<qsizetype>(group.size()));
      for (std::size_t i = 0; i < group.size(); ++i) {
        const QString caption = indicators[static_cast<qsizetype>(i)]->text();
        ASSERT_EQ(EnabledIndicators(), QStringList{caption}) << "before well " << i;
        Click(group[i]);
        ASSERT_EQ(FModel.MatMaterials(group[i].c, group[i].r), AExpected.at(group[i])) << "indicator " << caption.toStdString();
      }
      ASSERT_TRUE(FFormater.CanInit());
    }
  }

  ScriptedSeams FSeams;
  TRawdataContainer FModel;
  TRawdataFormater FFormater;
  TvRawdata FGrid{FModel, FFormater};
  TvRawdataFmt FPanel{FFormater};
  int FCloses = 0;
};

TEST_F(RawdataFmtPlateTest, RandomClicksLayOutBothDefaultPlates)
{
  for (TCriteriaMaterial kit : {cmNil_Antigen, cmNil_Antigen_Mitogen}) {
    TRawdataContainer reference;
    reference.Paste(OdLines(), 12);
    reference.AssignDefault(kit);
    FModel.Paste(OdLines(), 12);
    const TGroups groups = DefaultGroups(kit);

    Choose(cmStandard, FPanel.RadioRandom);
    PlaceRandom(groups.Stds, LabelsOf(reference));
    Choose(kit, FPanel.RadioRandom);
    PlaceRandom(groups.Subjects, LabelsOf(reference));

    EXPECT_EQ(LabelsOf(FModel), LabelsOf(reference)) << CriteriaName(kit).toStdString();
    EXPECT_EQ(FModel.CellCount(), reference.CellCount());
    EXPECT_EQ(FModel.StdArray(), reference.StdArray());
    EXPECT_EQ(TRawdataContainerAccess::InvariantError(FModel), QString());
  }
}

// One click per group in the vertical and horizontal modes; the first well of each group is
// clicked and the rest follow in the chosen direction.
TEST_F(RawdataFmtPlateTest, DirectedClicksLayOutWholePlates)
{
  const struct {
    TCriteriaMaterial Kit;
    QRadioButton* Standards;
    QRadioButton* Subjects;
  } cases[] = {{cmNil_Antigen, FPanel.RadioVertical, FPanel.RadioVertical},
               {cmNil_Antigen_Mitogen, FPanel.RadioVertical, FPanel.RadioHorizontal}};
  for (const auto& k : cases) {
    TRawdataContainer reference;
    reference.Paste(OdLines(), 12);
    reference.AssignDefault(k.Kit);
    FModel.Paste(OdLines(), 12);
    const TGroups groups = DefaultGroups(k.Kit);
    Choose(cmStandard, k.Standards);
    for (const auto& group : groups.Stds) {
      EXPECT_EQ(EnabledIndicators().size(), 4);
      Click(group.front());
    }
    Choose(k.Kit, k.Subjects);
    for (const auto& group : groups.Subjects) {
      EXPECT_EQ(EnabledIndicators().size(), static_cast<qsizetype>(group.size()));
      Click(group.front());
      EXPECT_TRUE(FFormater.CanInit());
    }
    EXPECT_EQ(LabelsOf(FModel), LabelsOf(reference)) << CriteriaName(k.Kit).toStdString();
    EXPECT_EQ(TRawdataContainerAccess::InvariantError(FModel), QString());
  }
}

// Clearing in the middle of a random group starts a new one: the indicator and the model agree
// on the first level again.
TEST_F(RawdataFmtPlateTest, ClearMidGroupStartsAtTheFirstLevel)
{
  Choose(cmStandard, FPanel.RadioRandom);
  Click({0, 0});
  Click({0, 1});
  ASSERT_EQ(EnabledIndicators(), QStringList{"S2"});
  FPanel.ButtonClear->click();
  EXPECT_EQ(FModel.StdCount(), 0);
  EXPECT_EQ(EnabledIndicators(), QStringList{"S0"});
  Click({4, 4});
  EXPECT_EQ(FModel.MatMaterials(4, 4), QStringLiteral("S0"));
  EXPECT_EQ(EnabledIndicators(), QStringList{"S1"});
}

// The panel closes in the middle of a group; the incomplete subject then has no values and the
// incomplete standard set stops the calculation with a message naming it.
TEST_F(RawdataFmtPlateTest, CloseMidGroupThenCalculate)
{
  Choose(cmStandard, FPanel.RadioVertical);
  Click({0, 0});
  Click({1, 0});
  Choose(cmNil_Antigen_Mitogen, FPanel.RadioHorizontal);
  Click({2, 0});
  FPanel.RadioRandom->click();
  Click({2, 1});
  Click({3, 1});
  ASSERT_EQ(EnabledIndicators(), QStringList{"M"});
  ASSERT_TRUE(FPanel.ButtonClose->isEnabled());
  FPanel.ButtonClose->click();
  EXPECT_EQ(FCloses, 1);
  EXPECT_FALSE(FFormater.Enabled());
  // A closed panel places nothing.
  Click({4, 1});
  EXPECT_EQ(FModel.MatMaterials(4, 1), QStringLiteral(" "));

  TStdCalc std;
  std.Add(FModel.StdArray());
  std.Execute();
  ASSERT_TRUE(std.HasResult());
  TMaterialCalc mtrl;
  mtrl.Add(FModel.MtrlArray(), cmNil_Antigen_Mitogen);
  ASSERT_TRUE(mtrl.Execute(std.Formula().bX1(), std.Formula().cX0()));
  EXPECT_TRUE(mtrl.ExistsValues(mNil, 0));
  EXPECT_FALSE(mtrl.ExistsValues(mNil, 1));
  EXPECT_FALSE(mtrl.ExistsValues(mTBAg, 1));

  // Reopened, the same group goes on where it stopped; then a third standard set is left at two
  // levels.
  FFormater.SetEnabled(true);
  EXPECT_FALSE(FPanel.RadioStd->isEnabled());
  EXPECT_EQ(EnabledIndicators(), QStringList{"M"});
  Click({4, 1});
  EXPECT_EQ(FModel.MatMaterials(4, 1), QStringLiteral("2M"));
  FPanel.RadioStd->click();
  ASSERT_TRUE(FPanel.RadioRandom->isChecked());
  Click({5, 0});
  Click({5, 1});
  FPanel.ButtonClose->click();
  TStdCalc incomplete;
  incomplete.Add(FModel.StdArray(), FModel.StdPositions());
  EXPECT_EQ(RaisedMessage([&] { incomplete.Execute(); }),
            QStringLiteral("Standard set 3 from A6, S2: the well is missing."));
}

// "Random" clicked again in the middle of a group: the plate goes on with its incomplete set, so
// the indicator must go on with it and not start over at the first level.
TEST_F(RawdataFmtPlateTest, RandomClickedAgainMidGroupKeepsTheIndicatorWithThePlate)
{
  Choose(cmStandard, FPanel.RadioRandom);
  Click({0, 0});
  Click({0, 1});
  ASSERT_EQ(EnabledIndicators(), QStringList{"S2"});
  FPanel.RadioRandom->click();
  EXPECT_EQ(EnabledIndicators(), QStringList{"S2"});
  Click({4, 4});
  EXPECT_EQ(FModel.MatMaterials(4, 4), QStringLiteral("S2"));
  EXPECT_EQ(EnabledIndicators(), QStringList{"S3"});
  Click({4, 5});
  EXPECT_EQ(FModel.MatMaterials(4, 5), QStringLiteral("S3"));
  EXPECT_EQ(EnabledIndicators(), QStringList{"S0"});
  EXPECT_TRUE(FFormater.CanInit());
}

}  // namespace
