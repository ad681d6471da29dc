/*
 * Exercises the formatter that counts down the wells still to be placed in a group. Initialize
 * picks a material and a direction and reports the group size through OnChange; StepIt then
 * reports what remains, and a step that completes the group also reports the size of the next one.
 * CanInit is true between groups and false inside one, so the tests read it beside the reports.
 * The last test covers converting directions from integers and to names.
 */
#include "m.rawdata.formater.h"
#include "TestSupport.h"

#include "CodeSiteLogger.h"
#include "Exceptions.h"
#include "LogCapture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A formatter that records every remaining count it reports.
struct TRecordedFormater {
  TRawdataFormater Formater;
  std::vector<int> Reports;
  // The callback captures this, so an instance has to stay where it was constructed; a copied
  // callback would still append to the first object's Reports.
  TRecordedFormater()
  {
    Formater.OnChange = [this](int ARemain) { Reports.push_back(ARemain); };
  }
};

} // namespace

TEST(RawdataFormater, CreatedForVerticalStandardsAndDisabled)
{
  TRawdataFormater formater;
  EXPECT_EQ(formater.Seed(), cmStandard);
  EXPECT_EQ(formater.Direction(), mdVeritical);
  EXPECT_EQ(formater.Capacity(), 4);
  EXPECT_FALSE(formater.Enabled());
  EXPECT_TRUE(formater.CanInit());
}

TEST(RawdataFormater, RandomThreeTubeCountsDownWellByWell)
{
  TRecordedFormater f;
  // Disabled explicitly, so the Enabled check below passes only if Initialize switches the
  // formatter on.
  f.Formater.SetEnabled(false);
  f.Formater.Initialize(cmNil_Antigen_Mitogen, mdRandom);
  EXPECT_TRUE(f.Formater.Enabled());
  EXPECT_EQ(f.Formater.Capacity(), 1);
  EXPECT_EQ(f.Reports, std::vector<int>{3});
  EXPECT_TRUE(f.Formater.CanInit());

  std::vector<bool> canInit;
  for (int i = 0; i < 3; ++i) {
    f.Formater.StepIt();
    canInit.push_back(f.Formater.CanInit());
  }
  // Initialize reports 3, and the third step reports 0 and then 3 again, which is why three steps
  // add four entries.
  EXPECT_EQ(f.Reports, (std::vector<int>{3, 2, 1, 0, 3}));
  EXPECT_EQ(canInit, (std::vector<bool>{false, false, true}));
  EXPECT_EQ(f.Formater.Seed(), cmNil_Antigen_Mitogen);
}

TEST(RawdataFormater, WholeGroupDirectionsCompleteAGroupPerClick)
{
  struct Case {
    TCriteriaMaterial Seed;
    TMaterialDirection Dir;
    int Size;
  };
  for (const Case& tc : {Case{cmStandard, mdVeritical, 4}, Case{cmNil_Antigen, mdHorizontal, 2},
                         Case{cmNil_Antigen_Mitogen, mdVeritical, 3}}) {
    TRecordedFormater f;
    f.Formater.Initialize(tc.Seed, tc.Dir);
    EXPECT_EQ(f.Formater.Capacity(), tc.Size);
    // One click places tc.Size wells, so no intermediate count such as 3 of 4 may appear between
    // the size and 0.
    f.Formater.StepIt();
    EXPECT_EQ(f.Reports, (std::vector<int>{tc.Size, 0, tc.Size}));
    EXPECT_TRUE(f.Formater.CanInit());
  }
}

TEST(RawdataFormater, SeedWithoutGroupsIsAnAssertion)
{
  TRecordedFormater f;
  const QString message = RaisedMessage([&] { f.Formater.Initialize(cmNone, mdRandom); });
  EXPECT_TRUE(message.endsWith(QStringLiteral("Msg: Handled code not exists!!"))) << message.toStdString();
  EXPECT_TRUE(f.Reports.empty());
  // The seed is already replaced when the exception leaves Initialize; a failed call does not keep
  // the initial cmStandard.
  EXPECT_EQ(f.Formater.Seed(), cmNone);
  EXPECT_FALSE(f.Formater.CanInit());
}

TEST(RawdataFormater, WithoutSubscriberNothingFails)
{
  TRawdataFormater formater;
  formater.Initialize(cmNil_Antigen, mdRandom);
  formater.StepIt();
  EXPECT_FALSE(formater.CanInit());
  formater.StepIt();
  EXPECT_TRUE(formater.CanInit());
}

TEST(RawdataFormater, InitializeLogsWhatIsPlaced)
{
  TRawdataFormater formater;
  // Capturing starts after construction, so the four entries come from Initialize alone.
  TLogCapture capture;
  formater.Initialize(cmNil_Antigen, mdHorizontal);
  const std::vector<TLogEntry>& entries = capture.Entries();
  ASSERT_EQ(entries.size(), 4u);
  EXPECT_EQ(entries[0].Kind, TLogKind::EnterMethod);
  EXPECT_EQ(entries[0].Text, QStringLiteral("Initialize"));
  EXPECT_EQ(entries[1].Text, QStringLiteral("Material = cmNil_Antigen"));
  EXPECT_EQ(entries[2].Text, QStringLiteral("Direction = mdHorizontal"));
  EXPECT_EQ(entries[3].Kind, TLogKind::ExitMethod);
  EXPECT_TRUE(entries[3].Text.startsWith(QStringLiteral("Initialize")));

  // The parameterless Initialize and StepIt log nothing.
  capture.Clear();
  formater.Initialize();
  formater.StepIt();
  EXPECT_TRUE(capture.Entries().empty());
}

TEST(MaterialDirection, FromIntegerAndName)
{
  const struct {
    int Value;
    TMaterialDirection Dir;
    const char* Name;
  } cases[] = {{0, mdVeritical, "mdVeritical"}, {1, mdHorizontal, "mdHorizontal"}, {2, mdRandom, "mdRandom"}};
  for (const auto& tc : cases) {
    EXPECT_EQ(ToMaterialDirection(tc.Value), tc.Dir);
    EXPECT_EQ(DirectionName(tc.Dir), QString::fromLatin1(tc.Name));
  }
  // -1 and 3 lie just outside the valid range 0 to 2 and test both bounds.
  for (int bad : {-1, 3, 255})
    EXPECT_TRUE(RaisedMessage([&] { ToMaterialDirection(bad); }).endsWith(QStringLiteral("Msg: Invalid Parameter!!")))
        << bad;
  EXPECT_THROW(DirectionName(static_cast<TMaterialDirection>(7)), EArgumentException);
}
