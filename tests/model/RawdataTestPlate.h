#pragma once
// A plate model with a way to lay wells out by hand and a look at its internals, so the model's
// tests need no layout operation.
#include "RawdataContainerAccess.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <vector>

class TTestPlate : public TRawdataContainer {
public:
  using TChangeScope = TRawdataContainerAccess::TChangeScope;
  using TPlateState = TRawdataContainerAccess::TPlateState;

  // Moves the unassigned wells at APoints into a new section of AMaterial (key = the count of its
  // container), as a layout does: the section arrives with its first well, the rest follow.
  int PlaceSection(TCriteriaMaterial AMaterial, const std::vector<TMatPoint>& APoints)
  {
    const int key = TRawdataContainerAccess::PlaceSection(*this, AMaterial, APoints);
    if (key < 0)
      ADD_FAILURE() << "a position holds no unassigned well";
    return key;
  }

  TPlateState State() const { return TRawdataContainerAccess::State(*this); }
  QRecursiveMutex& Lock() { return TRawdataContainerAccess::Lock(*this); }
  const TRawDataCellContainer& RawData() const { return TRawdataContainerAccess::RawData(*this); }
  const TSectionCellContainer& Stds() const { return TRawdataContainerAccess::Stds(*this); }
  const TSectionCellContainer& Mtrls() const { return TRawdataContainerAccess::Mtrls(*this); }
  const TRawDataSeed& Seed() const { return TRawdataContainerAccess::Seed(*this); }
  int CellIdx(int c, int r) const { return TRawdataContainerAccess::CellIdx(*this, c, r); }
  QString InvariantError() const { return TRawdataContainerAccess::InvariantError(*this); }
};

// Counts how often each callback of a model fires.
struct TCallbackCounter {
  int Changes = 0;
  int Properties = 0;
  std::vector<std::pair<int, int>> Cells;

  explicit TCallbackCounter(TRawdataContainer& AModel)
  {
    AModel.OnChange = [this] { ++Changes; };
    FPropertySubscription = AModel.OnPropertyChange.Subscribe([this] { ++Properties; });
    AModel.OnCellChange = [this](int c, int r) { Cells.emplace_back(c, r); };
  }
  TCallbackCounter(const TCallbackCounter&) = delete;
  TCallbackCounter& operator=(const TCallbackCounter&) = delete;

  TNotice<>::TSubscription FPropertySubscription;
};
