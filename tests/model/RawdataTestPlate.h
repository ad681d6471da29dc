#pragma once
// A plate model with a way to lay wells out by hand and a look at its internals, so the model's
// tests need no layout operation.
#include "m.rawdata.container.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <vector>

class TTestPlate : public TRawdataContainer {
public:
  using TRawdataContainer::TChangeScope;
  using TRawdataContainer::TPlateState;

  // Moves the unassigned wells at APoints into a new section of AMaterial (key = the count of its
  // container), as a layout does: the section arrives with its first well, the rest follow.
  int PlaceSection(TCriteriaMaterial AMaterial, const std::vector<TMatPoint>& APoints)
  {
    const TBlockType block = CriteriaToBlockType(AMaterial);
    TSectionCellContainer& target = block == btStandard ? FStds : FMtrls;
    const int key = target.Count();
    for (std::size_t i = 0; i < APoints.size(); ++i) {
      TSectionCell taken;
      if (!FRawData.Extract(APoints[i], taken)) {
        ADD_FAILURE() << "no unassigned well at " << APoints[i].c << "," << APoints[i].r;
        return key;
      }
      PlaceWell(target, key, block, AMaterial, taken.LastPoint(), i == 0);
    }
    return key;
  }

  TPlateState State() const { return SaveState(); }
  QRecursiveMutex& Lock() { return FLock; }
  const TRawDataCellContainer& RawData() const { return FRawData; }
  const TSectionCellContainer& Stds() const { return FStds; }
  const TSectionCellContainer& Mtrls() const { return FMtrls; }
  const TRawDataSeed& Seed() const { return FSeed; }
  int CellIdx(int c, int r) const { return FCellIdx(c, r); }
};

// Eight lines of ACols values; the value at (c, r) is r * 100 + c.
inline QStringList PlateLines(int ACols, int ARows = 8)
{
  QStringList lines;
  for (int r = 0; r < ARows; ++r) {
    QStringList values;
    for (int c = 0; c < ACols; ++c)
      values.append(QString::number(r * 100 + c));
    lines.append(values.join(QLatin1Char('\t')));
  }
  return lines;
}

// Counts how often each callback of a model fires.
struct TCallbackCounter {
  int Changes = 0;
  int Properties = 0;
  std::vector<std::pair<int, int>> Cells;

  explicit TCallbackCounter(TRawdataContainer& AModel)
  {
    AModel.OnChange = [this] { ++Changes; };
    AModel.OnPropertyChange = [this] { ++Properties; };
    AModel.OnCellChange = [this](int c, int r) { Cells.emplace_back(c, r); };
  }
  TCallbackCounter(const TCallbackCounter&) = delete;
  TCallbackCounter& operator=(const TCallbackCounter&) = delete;
};
