/*
 * Keeps the wells of one plate in three containers (unassigned, standards, subjects) and in step
 * with them a block type and a section key per position, plus the plate's text in FSeed. Reads by
 * position go through WellContainer, which picks the container by block type. Writes of a value
 * change the seed and the container together. Releasing a layout works on a TPlateState copy that
 * CommitState puts in place at the end. Callbacks run after the change they announce, so a
 * subscriber reads the new state.
 */
#include "m.rawdata.container.h"

#include <algorithm>

TRawdataContainer::TRawdataContainer() { Clear(); }

// ---- whole-plate operations ----

void TRawdataContainer::Clear()
{
  // The next plate's texts are taken as written with the separator in force now; AssignFmtSet
  // converts from this one.
  FNumberSeparator = FormatSettings().DecimalSeparator;
  FColCount = PlateCols;
  FBlockTypes.Fill(btEmpty);
  FCellIdx.Fill(-1);
  FProperties.Clear();
  FSeed.Clear();
  FStds.Clear();
  FMtrls.Clear();
  FRawData.Clear();
  // Comes last, so the subscriber finds the plate already empty.
  DoChange();
}

void TRawdataContainer::ClearStds() { ReleaseSections(FStds); }

void TRawdataContainer::ClearSamples() { ReleaseSections(FMtrls); }

void TRawdataContainer::AssignProperties(const TGeneralInfo& AProperty)
{
  FProperties = AProperty;
  DoPropertyChange();
}

bool TRawdataContainer::AssignFmtSet(const TFormatSettings& AValue)
{
  FProperties.FDecimalSeparator = AValue.DecimalSeparator;
  FProperties.FDateSeparator = AValue.DateSeparator;
  // Kept before it is overwritten, because the texts on the plate are still written with it: going
  // from comma to point, "0,512" becomes "0.512".
  const QChar former = FNumberSeparator;
  FNumberSeparator = AValue.DecimalSeparator;
  bool changed = false;
  for (int r = 0; r < PlateRows; ++r)
    for (int c = 0; c < PlateCols; ++c)
      if (const TSectionCellContainer* container = WellContainer(c, r)) {
        const QString value = container->MatValues(c, r);
        const QString text = NumberTextWithSeparator(value, former, FNumberSeparator);
        if (text == value)
          continue;
        // Writes without OnCellChange, which SetMatValues would fire for each rewritten well.
        WriteMatValue(c, r, text);
        changed = true;
      }
  return changed;
}

namespace {
void AddRawCellTo(TRawDataCellContainer& ARawData, TMat<TBlockType>& ABlockTypes, TMat<int>& ACellIdx, int AKey,
                  TSectionCell ASection)
{
  const TCellPoint& well = ASection.LastPoint();
  // Column and row are copied out because well may refer into ASection, which is moved from below.
  const int c = well.Col;
  const int r = well.Row;
  // Checked first: a well off the plate has no place in the per-position tables.
  ABlockTypes.SetItems(c, r, btEmpty);
  ARawData.AddSectionCell(AKey, std::move(ASection));
  ACellIdx.SetItems(c, r, AKey);
}
}

// Does not take the well out of the unassigned container; the caller has to do that.
void TRawdataContainer::PlaceWell(TSectionCellContainer& ATarget, int AKey, TBlockType ABlock,
                                  TCriteriaMaterial AMaterial, const TCellPoint& AWell, bool ANewSection)
{
  if (ANewSection)
    ATarget.AddSectionCell(AKey, TSectionCell::Create(AKey + 1, ABlock, AMaterial, AWell));
  else
    ATarget.AddPoint(AKey, AWell);
  // The tables follow only once the container has accepted the well, so a refused key or point
  // leaves them unchanged.
  FBlockTypes.SetItems(AWell.Col, AWell.Row, ABlock);
  FCellIdx.SetItems(AWell.Col, AWell.Row, AKey);
}

void TRawdataContainer::AddRawCell(int AKey, const TSectionCell& ASection)
{
  AddRawCellTo(FRawData, FBlockTypes, FCellIdx, AKey, ASection);
}

TRawdataContainer::TSeedRows TRawdataContainer::SeedRows(const TRawDataSeed& ASeed)
{
  TSeedRows rows;
  for (int r = 0; r < PlateRows; ++r) {
    rows[r] = TRawDataSeed::SplitRow(ASeed.Strings(r));
    if (rows[r].size() > PlateCols)
      throw EListError::IndexOutOfBounds(TMat<int>::IndexOf(PlateCols, r));
  }
  return rows;
}

// Keys count the wells that exist, row by row without gaps, not the positions of the full grid:
// with rows of 3 values, the first well of the second row gets key 3.
void TRawdataContainer::FillRawCells(const TSeedRows& ARows, TRawDataCellContainer& ARawData,
                                     TMat<TBlockType>& ABlockTypes, TMat<int>& ACellIdx)
{
  ARawData.Clear();
  // Positions beyond the new rows keep no trace of a former, wider plate.
  ABlockTypes.Fill(btEmpty);
  ACellIdx.Fill(-1);
  int k = 0;
  for (int r = 0; r < PlateRows; ++r)
    for (int c = 0; c < ARows[r].size(); ++c, ++k)
      AddRawCellTo(ARawData, ABlockTypes, ACellIdx, k, TSectionCell::CreateEmpty(k, c, r, ARows[r][c]));
}

void TRawdataContainer::BuildRawCells()
{
  // SeedRows finishes as an argument before FillRawCells clears anything, so a row that is too
  // wide leaves the wells as they were. FColCount must already be set, as it goes into the
  // properties below.
  FillRawCells(SeedRows(FSeed), FRawData, FBlockTypes, FCellIdx);
  FProperties.SetDataSize(1, PlateRows + 1);
  FProperties.SetDataSize(2, FColCount + 1);
}

void TRawdataContainer::ReleaseSections(TSectionCellContainer& ASections)
{
  TChangeScope scope(*this);
  TPlateState next = SaveState();
  // The argument is one of the two members and serves only to tell which; the work is done on its
  // counterpart in the copy.
  TSectionCellContainer& sections = &ASections == &FStds ? next.FStds : next.FMtrls;
  std::vector<TSectionCell> released;
  // Wells already unassigned are collected first and so get the lowest numbers: 88 of them take
  // keys 0 to 87, and two released sets of four take 88 to 95. The container is then emptied,
  // since renumbering from 0 would meet the old keys.
  for (int key : next.FRawData.Keys())
    released.push_back(next.FRawData.SectionCells(key));
  next.FRawData.Clear();
  for (int key : sections.Keys())
    released.push_back(sections.Extract(key));

  int k = 0;
  // Each well becomes a section of its own, so a set of four turns into four entries without tube
  // set.
  for (const TSectionCell& section : released)
    for (const TCellPoint& well : section.FPoints)
      AddRawCellTo(next.FRawData, next.FBlockTypes, next.FCellIdx, k++, TSectionCell::Create(-1, btEmpty, cmNone, well));
  // Up to this line only the copy has changed; an exception above leaves the plate as it was.
  CommitState(std::move(next));
  scope.Done();
}

TRawdataContainer::TPlateState TRawdataContainer::SaveState() const
{
  // The values go in by position and must follow the member order of TPlateState. FStds and FMtrls
  // share a type, so swapping them would compile unnoticed. FNumberSeparator is not part of the
  // state.
  return TPlateState{FProperties, FSeed, FRawData, FStds, FMtrls, FBlockTypes, FCellIdx, FColCount};
}

void TRawdataContainer::CommitState(TPlateState&& AState)
{
  FProperties = std::move(AState.FProperties);
  FSeed = std::move(AState.FSeed);
  FRawData = std::move(AState.FRawData);
  FStds = std::move(AState.FStds);
  FMtrls = std::move(AState.FMtrls);
  FBlockTypes = AState.FBlockTypes;
  FCellIdx = AState.FCellIdx;
  FColCount = AState.FColCount;
}

// ---- per-position reads ----

namespace {

const TSectionCellContainer* WellContainerIn(const TMat<TBlockType>& ABlockTypes, const TSectionCellContainer& ARawData,
                                             const TSectionCellContainer& AStds, const TSectionCellContainer& AMtrls, int c,
                                             int r)
{
  // Comes before the block type is read, because the table has no entry off the plate.
  if (!IsOnPlate(c, r))
    return nullptr;
  const TSectionCellContainer* container = nullptr;
  switch (ABlockTypes(c, r)) {
  case btEmpty:
    container = &ARawData;
    break;
  case btStandard:
    container = &AStds;
    break;
  case btMaterial:
    container = &AMtrls;
    break;
  }
  // The block type alone is not enough: on a plate of 8 columns, column 10 also reads btEmpty but
  // holds no well.
  return container && container->HasMatPoint(c, r) ? container : nullptr;
}

}  // namespace

const TSectionCellContainer* TRawdataContainer::WellContainer(int c, int r) const
{
  return WellContainerIn(FBlockTypes, FRawData, FStds, FMtrls, c, r);
}

const TSectionCellContainer* TRawdataContainer::WellContainerOf(const TPlateState& AState, int c, int r)
{
  return WellContainerIn(AState.FBlockTypes, AState.FRawData, AState.FStds, AState.FMtrls, c, r);
}

TSectionCellContainer* TRawdataContainer::WellContainerOf(TPlateState& AState, int c, int r)
{
  // The cast only takes back the const added here, as AState itself came in writable. Without
  // as_const the call would pick this overload again and never end.
  return const_cast<TSectionCellContainer*>(WellContainerOf(std::as_const(AState), c, r));
}

TSectionCellContainer* TRawdataContainer::WellContainer(int c, int r)
{
  return const_cast<TSectionCellContainer*>(std::as_const(*this).WellContainer(c, r));
}

TColor TRawdataContainer::MatColors(int c, int r) const
{
  if (!WellContainer(c, r))
    return NoDataColor;
  switch (FBlockTypes(c, r)) {
  case btStandard:
    // The shades repeat every four rows: row 5 gives index 1, the same as row 1.
    return StdMatColors[static_cast<std::size_t>(r % 4)];
  case btMaterial: {
    const int key = FCellIdx(c, r);
    if (key < 0 || !FMtrls.Contains(key))
      return NoDataColor;
    switch (FMtrls.SectionCells(key).CriteriaMaterial) {
    case cmNil_Antigen:
      // Clamped to the last colour: key 60 uses entry 47. The explicit int is needed because the
      // key is signed and the array size is not.
      return Mtrl2MatColors[static_cast<std::size_t>(std::min<int>(key, Mtrl2MatColors.size() - 1))];
    case cmNil_Antigen_Mitogen:
      return Mtrl3MatColors[static_cast<std::size_t>(std::min<int>(key, Mtrl3MatColors.size() - 1))];
    default:
      return NoDataColor;
    }
  }
  case btEmpty:
    break;
  }
  return NoDataColor;
}

TCursor TRawdataContainer::MatCursors(int c, int r) const
{
  if (!WellContainer(c, r))
    return crDefault;
  // Unassigned wells show the hand; wells that already belong to a section show the barred cursor.
  return FBlockTypes(c, r) == btEmpty ? crHandPoint : crNo;
}

TFontStyles TRawdataContainer::MatFontStyles(int c, int r) const
{
  if (WellContainer(c, r) && FBlockTypes(c, r) == btStandard)
    return {fsBold, fsUnderline};
  return {};
}

QString TRawdataContainer::MatMaterials(int c, int r) const
{
  const TSectionCellContainer* container = WellContainer(c, r);
  // A missing text comes back as one space, not as an empty string; MatIDs, in contrast, returns
  // an empty one.
  if (!container || !container->HasMatMaterialText(c, r))
    return QStringLiteral(" ");
  return container->MatMaterialText(c, r);
}

QString TRawdataContainer::MatValues(int c, int r) const
{
  const TSectionCellContainer* container = WellContainer(c, r);
  return container ? container->MatValues(c, r) : QStringLiteral(" ");
}

QString TRawdataContainer::MatIDs(int c, int r) const
{
  const TSectionCellContainer* container = WellContainer(c, r);
  // Comparing addresses also covers a position without a well, where the container is nullptr.
  if (container != &FMtrls)
    return QString();
  return FMtrls.MatIDs(c, r);
}

// ---- per-position writes ----

void TRawdataContainer::SetMatValues(int c, int r, const QString& Value)
{
  // An empty plate is passed over silently, but on a filled one a position without a well raises
  // an error, and then OnCellChange does not fire.
  if (!HasData())
    return;
  WriteMatValue(c, r, Value);
  DoCellChange(c, r);
}

void TRawdataContainer::WriteMatValue(int c, int r, const QString& Value)
{
  // Tested so that a row outside the seed is not read here; SetMats then deals with it.
  const bool rowExists = r >= 0 && r < FSeed.Count();
  const QString formerRow = rowExists ? FSeed.Strings(r) : QString();
  // A column the row lacks fails here, before anything changes.
  FSeed.SetMats(c, r, Value);
  try {
    TSectionCellContainer* container = WellContainer(c, r);
    if (!container)
      throw EListError::ItemNotFound();
    container->SetMatValues(c, r, Value);
  } catch (...) {
    // The seed was changed first, so its whole former row goes back when the container refuses the
    // value; otherwise text and wells would disagree.
    if (rowExists)
      FSeed.SetStrings(r, formerRow);
    // Passed on, so the caller learns that nothing was written.
    throw;
  }
}

void TRawdataContainer::SetMatIDs(int c, int r, const QString& Value)
{
  if (!HasData() || WellContainer(c, r) != &FMtrls)
    return;
  FMtrls.SetMatIDs(c, r, Value);
}

// ---- sections ----

std::vector<TCellPoint> TRawdataContainer::PointsByIds(int Idx) const { return FMtrls.SectionCells(Idx).FPoints; }

QString TRawdataContainer::IDs(int Idx) const { return FMtrls.SectionCells(Idx).ID; }

TCriteriaMaterial TRawdataContainer::CriteriaMaterials(int Idx) const { return FMtrls.SectionCells(Idx).CriteriaMaterial; }

namespace {
TSectionValues SectionValues(const TSectionCellContainer& ASections)
{
  TSectionValues values;
  // The index in the result is the section's place in key order. StdPositions and IDArray walk the
  // same order, so element i of each belongs to the same section.
  for (int key : ASections.Keys())
    values.push_back(ASections.SectionCells(key).ToArray());
  return values;
}
}

TSectionValues TRawdataContainer::StdArray() const { return SectionValues(FStds); }

TSectionValues TRawdataContainer::MtrlArray() const { return SectionValues(FMtrls); }

std::vector<QStringList> TRawdataContainer::StdPositions() const
{
  std::vector<QStringList> positions;
  for (int key : FStds.Keys()) {
    QStringList wells;
    for (const TCellPoint& point : FStds.SectionCells(key).FPoints)
      wells.append(point.PositionName());
    positions.push_back(std::move(wells));
  }
  return positions;
}

// Element i names the subject of MtrlArray element i. If that array is added whole to a cleared
// TMaterialCalc, i is also the subject index there.
QStringList TRawdataContainer::IDArray() const
{
  QStringList ids;
  for (int key : FMtrls.Keys())
    ids.append(FMtrls.SectionCells(key).ID);
  return ids;
}

std::vector<std::pair<TMatPoint, QString>> TRawdataContainer::MatIDArray() const { return FMtrls.MatIDEntries(); }

// ---- callbacks ----

void TRawdataContainer::DoChange()
{
  // A copy: the subscriber may replace the callback while it runs.
  if (const std::function<void()> handler = OnChange)
    handler();
}

void TRawdataContainer::DoCellChange(int c, int r)
{
  // Copied before the call for the same reason as in DoChange.
  if (const std::function<void(int, int)> handler = OnCellChange)
    handler(c, r);
}

// Needs no copy: TNotice itself copes with listeners that join or leave while it fires.
void TRawdataContainer::DoPropertyChange() { OnPropertyChange(); }
