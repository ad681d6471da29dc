// The test's state as the main window keeps it: what each transition makes of the remembered
// file, the change flag and the results, whether closing would ask, and one announcement each.
#include "v.main.teststate.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <functional>
#include <vector>

namespace {

using TState = TvMainTestState;

// Before brings a fresh state to the starting point and Step makes the one transition under test;
// the rest is what must hold after it.
struct TTransitionRow {
  const char* Name;
  std::function<void(TState&)> Before;
  std::function<void(TState&)> Step;
  TState::TTransition Announced;
  const char* FileName;
  bool Modified;
  bool HasResults;
  // Whether closing would ask with a plate holding data, and with an empty one.
  bool AsksWithData;
  bool AsksWhenEmpty;
};

void PrintTo(const TTransitionRow& ARow, std::ostream* AOut) { *AOut << ARow.Name; }

// The order matters: ResultsMade forgets the file name, so Saved has to come last for "a.qdf" to
// be remembered.
void SavedResults(TState& AState)
{
  AState.ResultsMade();
  AState.Saved(QStringLiteral("a.qdf"));
}

// Gives a state with a file, results and the change flag all set, so a transition that clears any
// of them shows it.
void SavedThenChanged(TState& AState)
{
  SavedResults(AState);
  AState.PlateChanged();
}

// In these rows an empty plate asks only where results exist without a file name; a plate with
// data also asks whenever the change flag is set.
const TTransitionRow kRows[] = {
    {"Opened", SavedThenChanged, &TState::Opened, TState::trOpened, "", false, false, false, false},
    {"SavedAfterResults", &TState::ResultsMade, [](TState& s) { s.Saved(QStringLiteral("b.qdf")); }, TState::trSaved,
     "b.qdf", false, true, false, false},
    {"SaveFailed", SavedThenChanged, &TState::SaveFailed, TState::trSaveFailed, "", true, true, true, true},
    {"PlateChangedKeepsTheFile", SavedResults, &TState::PlateChanged, TState::trPlateChanged, "a.qdf", true, true, true,
     false},
    {"PlateReplacedForgetsTheFile", SavedResults, &TState::PlateReplaced, TState::trPlateReplaced, "", true, true,
     true, true},
    {"ResultsMadeAreUnsaved", SavedResults, &TState::ResultsMade, TState::trResultsMade, "", false, true, true, true},
    {"CalculationFailed", SavedResults, &TState::CalculationFailed, TState::trCalculationFailed, "", false, false,
     false, false},
    {"ResultsForgottenKeepTheFile", SavedThenChanged, &TState::ResultsForgotten, TState::trResultsForgotten, "a.qdf",
     true, false, true, false},
    {"Cleared", SavedThenChanged, &TState::Cleared, TState::trCleared, "", false, false, false, false},
};

class MainTestStates : public ::testing::TestWithParam<TTransitionRow> {};

}  // namespace

TEST_P(MainTestStates, EachTransitionSetsTheFactsAndIsAnnouncedOnce)
{
  const TTransitionRow& row = GetParam();
  TState state;
  row.Before(state);
  // Created after Before, so the announcements of the preparing steps are not counted.
  QSignalSpy spy(&state, &TState::Changed);
  row.Step(state);
  // Stops here on any other count, because reading the first announcement below needs one to
  // exist.
  ASSERT_EQ(spy.count(), 1);
  EXPECT_EQ(spy.at(0).at(0).value<TState::TTransition>(), row.Announced);
  EXPECT_EQ(state.DataFileName(), QString::fromLatin1(row.FileName));
  EXPECT_EQ(state.Modified(), row.Modified);
  EXPECT_EQ(state.HasResults(), row.HasResults);
  EXPECT_EQ(state.HasUnsavedWork(true), row.AsksWithData);
  EXPECT_EQ(state.HasUnsavedWork(false), row.AsksWhenEmpty);
}

INSTANTIATE_TEST_SUITE_P(Transitions, MainTestStates, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<TTransitionRow>& info) { return std::string(info.param.Name); });

TEST(MainTestState, AFreshTestHoldsNothingToLose)
{
  const TState state;
  EXPECT_TRUE(state.DataFileName().isEmpty());
  // Asked with data on the plate, the stricter case: each row above that asks when empty also asks
  // with data.
  EXPECT_FALSE(state.HasUnsavedWork(true));
}
