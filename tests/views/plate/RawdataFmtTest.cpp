// The manual layout panel on its own formatter: what each choice hands to the formatter, which
// indicators it shows and enables, and how the random groups, clearing and closing behave.
#include "v.rawdatafmt.h"

#include "m.rawdata.formater.h"

#include "ScriptedSeams.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <memory>

namespace {

QStringList Captions(const QList<QToolButton*>& AButtons)
{
  QStringList captions;
  for (QToolButton* button : AButtons)
    captions << button->text();
  return captions;
}

QStringList EnabledCaptions(const QList<QToolButton*>& AButtons)
{
  QStringList captions;
  for (QToolButton* button : AButtons)
    if (button->isEnabled())
      captions << button->text();
  return captions;
}

class RawdataFmtTest : public ::testing::Test {
protected:
  QWidget* ShownPanel() const
  {
    QWidget* shown = nullptr;
    for (QWidget* panel : {FView->PanelM2, FView->PanelM3, FView->PanelStd})
      if (!panel->isHidden()) {
        EXPECT_EQ(shown, nullptr) << "two indicator panels shown";
        shown = panel;
      }
    return shown;
  }
  QStringList Enabled() const { return EnabledCaptions(FView->Indicators(FView->ItrPanel())); }
  // The choices that would start another group.
  bool ChoicesEnabled() const
  {
    for (QRadioButton* radio : {FView->RadioStd, FView->RadioSample, FView->RadioM2, FView->RadioM3,
                                FView->RadioVertical, FView->RadioHorizontal})
      if (!radio->isEnabled())
        return false;
    return true;
  }

  ScriptedSeams FSeams;
  TRawdataFormater FFormater;
  std::unique_ptr<TvRawdataFmt> FView = std::make_unique<TvRawdataFmt>(FFormater);
};

TEST_F(RawdataFmtTest, StartsWithStandardsAsDesigned)
{
  EXPECT_TRUE(FView->RadioStd->isChecked());
  EXPECT_TRUE(FView->RadioM3->isChecked());
  EXPECT_TRUE(FView->RadioVertical->isChecked());
  EXPECT_EQ(ShownPanel(), FView->PanelStd);
  EXPECT_EQ(FView->ItrPanel(), FView->PanelStd);
  EXPECT_FALSE(FView->PanelMaterial->isHidden());
  EXPECT_EQ(Captions(FView->Indicators(FView->PanelStd)), (QStringList{"S0", "S1", "S2", "S3"}));
  EXPECT_EQ(Captions(FView->Indicators(FView->PanelM3)), (QStringList{"N", "A", "M"}));
  EXPECT_EQ(EnabledCaptions(FView->Indicators(FView->PanelM2)), QStringList());
  EXPECT_EQ(FView->ButtonClear->text(), QStringLiteral("Clear All Standards"));
  EXPECT_EQ(FView->Label6->text(), QStringLiteral("Samples Orientation"));
}

// Every combination of item type, tube set and orientation.
TEST_F(RawdataFmtTest, ChoicesSetPanelTextsAndFormater)
{
  struct TCase {
    QRadioButton* TvRawdataFmt::*Item;
    QRadioButton* TvRawdataFmt::*Tubes;
    QRadioButton* TvRawdataFmt::*Direction;
    QWidget* TvRawdataFmt::*Panel;
    TCriteriaMaterial Seed;
    TMaterialDirection Dir;
    QStringList Enabled;
  };
  using V = TvRawdataFmt;
  const QStringList std4{"S0", "S1", "S2", "S3"}, m3{"N", "A", "M"}, m2{"N", "A"};
  const TCase cases[] = {
      {&V::RadioStd, &V::RadioM3, &V::RadioVertical, &V::PanelStd, cmStandard, mdVeritical, std4},
      {&V::RadioStd, &V::RadioM2, &V::RadioHorizontal, &V::PanelStd, cmStandard, mdHorizontal, std4},
      {&V::RadioStd, &V::RadioM3, &V::RadioRandom, &V::PanelStd, cmStandard, mdRandom, {"S0"}},
      {&V::RadioSample, &V::RadioM3, &V::RadioVertical, &V::PanelM3, cmNil_Antigen_Mitogen, mdVeritical, m3},
      {&V::RadioSample, &V::RadioM3, &V::RadioHorizontal, &V::PanelM3, cmNil_Antigen_Mitogen, mdHorizontal, m3},
      {&V::RadioSample, &V::RadioM3, &V::RadioRandom, &V::PanelM3, cmNil_Antigen_Mitogen, mdRandom, {"N"}},
      {&V::RadioSample, &V::RadioM2, &V::RadioVertical, &V::PanelM2, cmNil_Antigen, mdVeritical, m2},
      {&V::RadioSample, &V::RadioM2, &V::RadioHorizontal, &V::PanelM2, cmNil_Antigen, mdHorizontal, m2},
      {&V::RadioSample, &V::RadioM2, &V::RadioRandom, &V::PanelM2, cmNil_Antigen, mdRandom, {"N"}},
  };
  for (const TCase& k : cases) {
    FView = std::make_unique<TvRawdataFmt>(FFormater);
    // Orientation first, so the item and tube radios decide last, as in any order of use.
    (FView.get()->*k.Direction)->click();
    (FView.get()->*k.Item)->click();
    (FView.get()->*k.Tubes)->click();
    const bool standards = k.Seed == cmStandard;
    const std::string name = CriteriaName(k.Seed).toStdString() + " " + DirectionName(k.Dir).toStdString();
    EXPECT_EQ(ShownPanel(), FView.get()->*k.Panel) << name;
    EXPECT_EQ(FView->ItrPanel(), FView.get()->*k.Panel) << name;
    EXPECT_EQ(FView->PanelMaterial->isHidden(), standards) << name;
    EXPECT_EQ(FView->ButtonClear->text(), standards ? QStringLiteral("Clear All Standards") : QStringLiteral("Clear All Samples"))
        << name;
    EXPECT_EQ(FView->Label6->text(), standards ? QStringLiteral("Standards Orientation") : QStringLiteral("Samples Orientation"))
        << name;
    EXPECT_EQ(FFormater.Seed(), k.Seed) << name;
    EXPECT_EQ(FFormater.Direction(), k.Dir) << name;
    EXPECT_TRUE(FFormater.Enabled()) << name;
    EXPECT_TRUE(FFormater.CanInit()) << name;
    EXPECT_EQ(Enabled(), k.Enabled) << name;
    EXPECT_TRUE(ChoicesEnabled()) << name;
  }
}

// In random mode exactly the indicator of the next well is enabled, and while a group misses wells
// only the close and clear buttons and "Random" stay usable.
TEST_F(RawdataFmtTest, RandomGroupsStepThroughTheirLevelsAndTubes)
{
  const struct {
    QRadioButton* TvRawdataFmt::*Item;
    QRadioButton* TvRawdataFmt::*Tubes;
    QStringList Sequence;
  } cases[] = {{&TvRawdataFmt::RadioStd, &TvRawdataFmt::RadioM3, {"S0", "S1", "S2", "S3"}},
               {&TvRawdataFmt::RadioSample, &TvRawdataFmt::RadioM3, {"N", "A", "M"}},
               {&TvRawdataFmt::RadioSample, &TvRawdataFmt::RadioM2, {"N", "A"}}};
  for (const auto& k : cases) {
    FView = std::make_unique<TvRawdataFmt>(FFormater);
    (FView.get()->*k.Item)->click();
    (FView.get()->*k.Tubes)->click();
    FView->RadioRandom->click();
    // Two rounds: after the last well the group starts again at the first.
    for (int round = 0; round < 2; ++round)
      for (qsizetype i = 0; i < k.Sequence.size(); ++i) {
        EXPECT_EQ(Enabled(), QStringList{k.Sequence[i]}) << "round " << round << " well " << i;
        EXPECT_EQ(ChoicesEnabled(), i == 0) << k.Sequence[i].toStdString();
        EXPECT_TRUE(FView->RadioRandom->isEnabled());
        EXPECT_TRUE(FView->ButtonClose->isEnabled());
        EXPECT_TRUE(FView->ButtonClear->isEnabled());
        FView->AssignMaterial(1);
      }
  }
}

// A clear empties what the group was being placed into, so the next click starts a new group.
TEST_F(RawdataFmtTest, ClearRestartsTheGroupOfItsKind)
{
  int stds = 0, samples = 0;
  FView->ButtonClear->click();  // no callbacks: nothing happens but the restart
  FView->OnClearStds = [&] { ++stds; };
  FView->OnClearSamples = [&] { ++samples; };
  FView->RadioRandom->click();
  FFormater.StepIt();
  FFormater.StepIt();
  ASSERT_EQ(Enabled(), QStringList{"S2"});
  FView->ButtonClear->click();
  EXPECT_EQ(stds, 1);
  EXPECT_EQ(samples, 0);
  EXPECT_EQ(Enabled(), QStringList{"S0"});
  EXPECT_TRUE(FFormater.CanInit());
  EXPECT_TRUE(ChoicesEnabled());

  FView->RadioSample->click();
  FView->RadioM2->click();
  FFormater.StepIt();
  ASSERT_EQ(Enabled(), QStringList{"A"});
  FView->ButtonClear->click();
  EXPECT_EQ(samples, 1);
  EXPECT_EQ(stds, 1);
  EXPECT_EQ(Enabled(), QStringList{"N"});
  EXPECT_EQ(FFormater.Seed(), cmNil_Antigen);
}

// The panel can always be closed, also in the middle of a random group; the formatter is off
// before the host hears of it, and the group stays where it was.
TEST_F(RawdataFmtTest, CloseDisablesTheFormaterFirst)
{
  FView->ButtonClose->click();  // no callback assigned
  EXPECT_FALSE(FFormater.Enabled());

  FView->RadioRandom->click();
  FFormater.StepIt();
  ASSERT_FALSE(FFormater.CanInit());
  bool enabledWhenHeard = true;
  int closes = 0;
  FView->OnCloseClick = [&] {
    enabledWhenHeard = FFormater.Enabled();
    ++closes;
  };
  ASSERT_TRUE(FView->ButtonClose->isEnabled());
  FView->ButtonClose->click();
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(enabledWhenHeard);
  // Reopened by the host: the same group goes on with the same radios.
  FFormater.SetEnabled(true);
  EXPECT_EQ(Enabled(), QStringList{"S1"});
  EXPECT_TRUE(FView->RadioRandom->isChecked());
}

TEST_F(RawdataFmtTest, DestroyedPanelNoLongerListens)
{
  FView.reset();
  EXPECT_FALSE(FFormater.OnChange) << "the formatter would call into the destroyed panel";
  FFormater.Initialize(cmStandard, mdRandom);
  FFormater.StepIt();

  // An older panel ending leaves the newer one's subscription alone.
  auto older = std::make_unique<TvRawdataFmt>(FFormater);
  FView = std::make_unique<TvRawdataFmt>(FFormater);
  older.reset();
  FFormater.StepIt();
  EXPECT_EQ(Enabled(), QStringList{"S2"}) << "the newer panel follows the third step of the group";
}

}  // namespace
