#pragma once
// The plate model's internals for the tests and the fuzz targets: the model names this class its
// friend, and nothing in the program uses it.
#include "m.rawdata.container.h"

#include <QRecursiveMutex>
#include <QString>

#include <utility>
#include <vector>

class TRawdataContainerAccess {
public:
  TRawdataContainerAccess() = delete;

  using TPlateState = TRawdataContainer::TPlateState;
  using TChangeScope = TRawdataContainer::TChangeScope;

  static TPlateState State(const TRawdataContainer& APlate) { return APlate.SaveState(); }
  // Puts AState in place as an operation on the whole plate would, firing nothing.
  static void SetState(TRawdataContainer& APlate, TPlateState AState) { APlate.CommitState(std::move(AState)); }
  static QRecursiveMutex& Lock(TRawdataContainer& APlate) { return APlate.FLock; }
  static const TRawDataCellContainer& RawData(const TRawdataContainer& APlate) { return APlate.FRawData; }
  static const TSectionCellContainer& Stds(const TRawdataContainer& APlate) { return APlate.FStds; }
  static const TSectionCellContainer& Mtrls(const TRawdataContainer& APlate) { return APlate.FMtrls; }
  static const TRawDataSeed& Seed(const TRawdataContainer& APlate) { return APlate.FSeed; }
  static int CellIdx(const TRawdataContainer& APlate, int c, int r) { return APlate.FCellIdx(c, r); }

  // Changes one row of the plate text behind the model's back.
  static void SetSeedRow(TRawdataContainer& APlate, int r, const QString& ARow) { APlate.FSeed.SetStrings(r, ARow); }

  // Moves the unassigned well at APoint into section AKey of AMaterial's container, creating the
  // section with it when ANewSection; false when no unassigned well is there.
  static bool MoveWell(TRawdataContainer& APlate, const TMatPoint& APoint, TCriteriaMaterial AMaterial, int AKey,
                       bool ANewSection)
  {
    const TBlockType block = CriteriaToBlockType(AMaterial);
    TSectionCell taken;
    if (!APlate.FRawData.Extract(APoint, taken))
      return false;
    APlate.PlaceWell(block == btStandard ? APlate.FStds : APlate.FMtrls, AKey, block, AMaterial, taken.LastPoint(),
                     ANewSection);
    return true;
  }

  // Moves the unassigned wells at APoints into a new section of AMaterial (key = the count of its
  // container), as a layout does: the section arrives with its first well, the rest follow.
  // Returns the key, or -1 when a position holds no unassigned well.
  static int PlaceSection(TRawdataContainer& APlate, TCriteriaMaterial AMaterial, const std::vector<TMatPoint>& APoints)
  {
    const int key = CriteriaToBlockType(AMaterial) == btStandard ? APlate.FStds.Count() : APlate.FMtrls.Count();
    for (std::size_t i = 0; i < APoints.size(); ++i)
      if (!MoveWell(APlate, APoints[i], AMaterial, key, i == 0))
        return -1;
    return key;
  }

  // Empty text while the plate is sound: no row wider than ColCount; every position inside the
  // plate text holds exactly one well, in the container of its block type, under the key its
  // section index names, with the plate text's value; no section holds a well the plate lacks or
  // more wells than its kind has. Otherwise what is broken.
  static QString InvariantError(const TRawdataContainer& APlate);
};
