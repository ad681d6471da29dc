// Placing wells into sections: the default layouts of the two kits, and the manual and random
// placement of the layout editor with the scan for the next unassigned well.
#include "m.rawdata.container.h"
#include "m.rawdata.formater.h"
#include "m.rawdata.layout.h"

#include "CodeSiteLogger.h"
#include "mAssert.h"

#include <algorithm>
#include <array>
#include <optional>

// ---- default layout patterns ----

namespace {

// Takes back what a placement changed when it fails part way: the unassigned wells, the target
// container and the per-position tables are all it touches.
class TPlacementUndo {
public:
  TPlacementUndo(TSectionCellContainer& ARawData, TSectionCellContainer& ATarget, TMat<TBlockType>& ABlockTypes,
                 TMat<int>& ACellIdx)
      : FRawData(ARawData), FTarget(ATarget), FBlockTypes(ABlockTypes), FCellIdx(ACellIdx),
        FFormerBlockTypes(ABlockTypes), FFormerCellIdx(ACellIdx)
  {
    FRawData.BeginUndo();
    FTarget.BeginUndo();
  }
  ~TPlacementUndo()
  {
    FRawData.EndUndo();
    FTarget.EndUndo();
  }
  TPlacementUndo(const TPlacementUndo&) = delete;
  TPlacementUndo& operator=(const TPlacementUndo&) = delete;

  void Undo()
  {
    FRawData.Undo();
    FTarget.Undo();
    FBlockTypes = FFormerBlockTypes;
    FCellIdx = FFormerCellIdx;
  }

private:
  TSectionCellContainer& FRawData;
  TSectionCellContainer& FTarget;
  TMat<TBlockType>& FBlockTypes;
  TMat<int>& FCellIdx;
  const TMat<TBlockType> FFormerBlockTypes;
  const TMat<int> FFormerCellIdx;
};

void CheckKit(TCriteriaMaterial AMaterial)
{
  VASSERT(AMaterial == cmNil_Antigen || AMaterial == cmNil_Antigen_Mitogen,
          QStringLiteral("Exception occured when process the ") + CriteriaName(AMaterial));
}

} // namespace

bool IsStandardWell(TCriteriaMaterial AMaterial, int c, int r)
{
  CheckKit(AMaterial);
  if (r < 0 || r > 3)
    return false;
  return AMaterial == cmNil_Antigen ? (c == 5 || c == 6) : (c >= 3 && c <= 5);
}

TBlockType BlockTypeAt(TCriteriaMaterial AMaterial, int c, int r)
{
  return IsStandardWell(AMaterial, c, r) ? btStandard : btMaterial;
}

TCriteriaMaterial CriteriaAt(TCriteriaMaterial AMaterial, int c, int r)
{
  return IsStandardWell(AMaterial, c, r) ? cmStandard : AMaterial;
}

int SectionIndexAt(TCriteriaMaterial AMaterial, int c, int r)
{
  const bool standard = IsStandardWell(AMaterial, c, r);
  if (AMaterial == cmNil_Antigen) {
    if (standard)
      return c - 5;
    // Two subjects per column, the standards' rows of columns 5 and 6 left out.
    int key = c * 4 + r / 2;
    if (c == 5)
      key -= 2;
    else if (c >= 6)
      key -= 4;
    return key;
  }
  if (standard)
    return c - 3;
  // One subject per row in columns 0 to 2, then per row in each block of three columns.
  return c < 3 ? r : (c / 3) * 8 - 4 + r;
}

// ---- default layout ----

void TRawdataContainer::AssignDefault(TCriteriaMaterial AMaterial)
{
  TChangeScope scope(*this);
  // The wells come straight from the seed, as BuildRawCells would make them, without the detour
  // through the unassigned container that the layout empties anyway. The seed is read and checked
  // first, with the errors of BuildRawCells, so a plate without data stays as it was.
  const TSeedRows rows = SeedRows(FSeed);
  FRawData.Clear();
  FMtrls.Clear();
  FStds.Clear();
  FBlockTypes.Fill(btEmpty);
  FCellIdx.Fill(-1);
  FProperties.SetDataSize(1, PlateRows + 1);
  FProperties.SetDataSize(2, FColCount + 1);
  try {
    // Row by row, so a section's wells arrive in level or tube order.
    for (int r = 0; r < PlateRows; ++r)
      for (int c = 0; c < FColCount; ++c) {
        const int key = SectionIndexAt(AMaterial, c, r);
        const TBlockType block = BlockTypeAt(AMaterial, c, r);
        TSectionCellContainer& target = IsStandardWell(AMaterial, c, r) ? FStds : FMtrls;
        // A row shorter than the plate has no well here.
        if (c >= rows[r].size())
          throw EListError::ItemNotFound();
        PlaceWell(target, key, block, CriteriaAt(AMaterial, c, r), TCellPoint::Create(c, r, -1, rows[r][c]),
                  !target.Contains(key));
      }
  } catch (...) {
    // Every well goes back to the unassigned wells: none is left in two places or in none. The
    // seed was read above, so this rebuild cannot fail.
    FMtrls.Clear();
    FStds.Clear();
    FillRawCells(rows, FRawData, FBlockTypes, FCellIdx);
    throw;
  }
  scope.Done();
}

// ---- manual and random placement ----

int TRawdataContainer::AssignManual(int c, int r, TCriteriaMaterial AMaterial, TMaterialDirection ADir)
{
  if (FRawData.Count() == 0)
    return 0;
  TChangeScope scope(*this);
  TCodeSiteLogger& log = CodeSite();
  log.EnterMethod(this, QStringLiteral("AssignManual"));
  log.Send(QStringLiteral("%d, %d: %s, %s, Loop: %d"),
           QVariantList{c, r, CriteriaName(AMaterial), DirectionName(ADir), WellCount(AMaterial)});

  const TBlockType block = CriteriaToBlockType(AMaterial);
  TSectionCellContainer& target = block == btMaterial ? FMtrls : FStds;
  const int dstIdx = target.Count();
  const int rounds = WellCount(AMaterial);
  TPlacementUndo undo(FRawData, target, FBlockTypes, FCellIdx);
  int placed = 0;
  try {
    for (int i = 0; i < rounds; ++i) {
      TMatPoint pt{c, r};
      if (log.Listening())
        log.Send(QStringLiteral("MatPoint: %d, %d"), QVariantList{pt.c, pt.r});
      TSectionCell taken;
      // A failed search leaves the start where it is, so the remaining rounds fail as well.
      if (!FRawData.FindEmptyPoint(ADir, pt, taken))
        continue;
      // The section is created with its first well, which registers the subject's ID there.
      PlaceWell(target, dstIdx, block, AMaterial, taken.LastPoint(), placed == 0);
      ++placed;
      if (ADir == mdHorizontal)
        ++c;
      else if (ADir == mdVeritical)
        ++r;
    }
  } catch (...) {
    undo.Undo();
    throw;
  }
  log.ExitMethod(this, QStringLiteral("AssignManual"), placed);
  scope.Done();
  return placed;
}

int TRawdataContainer::AssignRandom(const TMatPoint& APoint, TCriteriaMaterial AMaterial)
{
  if (FRawData.Count() == 0)
    return 0;
  TChangeScope scope(*this);
  TCodeSiteLogger& log = CodeSite();
  log.EnterMethod(this, QStringLiteral("AssignManualRandom"));

  const TBlockType block = CriteriaToBlockType(AMaterial);
  TSectionCellContainer& target = block == btMaterial ? FMtrls : FStds;
  const int groupSize = WellCount(AMaterial);
  // Only a group of the same kind that still misses wells is continued; anything else (a full
  // group, a group of the other tube set) leaves the well to a new group.
  int dstIdx = target.Count();
  bool continues = false;
  if (dstIdx > 0 && target.Contains(dstIdx - 1)) {
    const TSectionCell& last = target.SectionCells(dstIdx - 1);
    if (last.CriteriaMaterial == AMaterial && last.GetPointLen() < groupSize) {
      --dstIdx;
      continues = true;
    }
  }

  int placed = 0;
  // A kind without wells (cmNone) has no group to place a well into.
  if (groupSize > 0) {
    TPlacementUndo undo(FRawData, target, FBlockTypes, FCellIdx);
    try {
      TSectionCell taken;
      if (FRawData.Extract(APoint, taken)) {
        log.Send(QStringLiteral("[%d] %d, %d: %s"), QVariantList{dstIdx, APoint.c, APoint.r, CriteriaName(AMaterial)});
        PlaceWell(target, dstIdx, block, AMaterial, taken.LastPoint(), !continues);
        placed = 1;
      }
    } catch (...) {
      undo.Undo();
      throw;
    }
  }
  log.ExitMethod(this, QStringLiteral("AssignManualRandom"), placed);
  scope.Release();
  return placed;
}

// ---- the scan for the next unassigned well ----

bool TRawDataCellContainer::FindEmptyPoint(TMaterialDirection ADir, TMatPoint& APt, TSectionCell& AValue)
{
  TCodeSiteLogger& log = CodeSite();
  log.EnterMethod(this, QStringLiteral("FindEmptyPoint"));
  const int c = APt.c;
  const int r = APt.r;
  const bool logIterations = ADir == mdHorizontal && log.Listening();
  std::optional<TMatPoint> found;
  // Positions off the plate hold no well; the loops below leave them out.
  const auto tryAt = [&](int col, int row) {
    if (logIterations)
      log.Send(QStringLiteral("iteration: %d, %d"), QVariantList{col, row});
    if (!Extract(TMatPoint{col, row}, AValue))
      return false;
    found = TMatPoint{col, row};
    return true;
  };

  switch (ADir) {
  case mdVeritical:
    // Down the start column from the start row, then every later column from its top.
    for (int col = std::max(c, 0); col < PlateCols && !found; ++col)
      for (int row = std::max(col == c ? r : 0, 0); row < PlateRows && !found; ++row)
        tryAt(col, row);
    // Then the columns up to the start column, each down to the start row.
    for (int col = 0; col <= std::min(c, PlateCols - 1) && !found; ++col)
      for (int row = 0; row <= std::min(r, PlateRows - 1) && !found; ++row)
        tryAt(col, row);
    break;
  case mdHorizontal:
    // Along the start row from the start column, then every later row from its left.
    for (int row = std::max(r, 0); row < PlateRows && !found; ++row)
      for (int col = std::max(row == r ? c : 0, 0); col < PlateCols && !found; ++col)
        tryAt(col, row);
    // Then the rows up to the start row, each up to the column left of the start column.
    for (int row = 0; row <= std::min(r, PlateRows - 1) && !found; ++row)
      for (int col = 0; col <= std::min(c - 1, PlateCols - 1) && !found; ++col)
        tryAt(col, row);
    break;
  case mdRandom:
    tryAt(c, r);
    break;
  }

  if (found)
    APt = *found;
  log.Send(QStringLiteral("MatPoint: %d, %d"), QVariantList{APt.c, APt.r});
  log.ExitMethod(this, QStringLiteral("FindEmptyPoint"), found.has_value());
  return found.has_value();
}
