/*
 * Each transition hands Set the complete next state, passing the current field where a value must
 * survive, and Set alone writes the three fields.
 */
#include "v.main.teststate.h"

bool TvMainTestState::HasUnsavedWork(bool APlateHasData) const
{
  // This holds even with FModified false, as after Opened and then ResultsMade.
  if (FHasResults && FDataFileName.isEmpty())
    return true;
  // An empty plate holds nothing the user could save.
  return FModified && APlateHasData;
}

void TvMainTestState::Opened() { Set(trOpened, QString(), false, false); }

void TvMainTestState::Saved(const QString& AFileName) { Set(trSaved, AFileName, false, FHasResults); }

void TvMainTestState::SaveFailed() { Set(trSaveFailed, QString(), FModified, FHasResults); }

void TvMainTestState::PlateChanged() { Set(trPlateChanged, FDataFileName, true, FHasResults); }

void TvMainTestState::PlateReplaced() { Set(trPlateReplaced, QString(), true, FHasResults); }

void TvMainTestState::ResultsMade() { Set(trResultsMade, QString(), FModified, true); }

void TvMainTestState::CalculationFailed() { Set(trCalculationFailed, QString(), FModified, false); }

// The kept name cannot hide a loss: without results, HasUnsavedWork looks only at FModified and
// the plate.
void TvMainTestState::ResultsForgotten() { Set(trResultsForgotten, FDataFileName, FModified, false); }

void TvMainTestState::Cleared() { Set(trCleared, QString(), false, false); }

void TvMainTestState::Set(TTransition ATransition, const QString& AFileName, bool AModified, bool AHasResults)
{
  FDataFileName = AFileName;
  FModified = AModified;
  FHasResults = AHasResults;
  // Emitted last, so a directly connected slot reads the new state.
  emit Changed(ATransition);
}
