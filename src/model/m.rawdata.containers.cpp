/*
 * Keeps a plate's sections under integer keys, together with position lookups that mirror their
 * wells, and turns raw rows of values into tab-joined text and back. Each lookup holds its own
 * copy of what it needs, so a change to a section has to be repeated in the lookups, and adding,
 * appending, extracting and editing do this in a fixed order. Labels are computed before a section
 * is stored, because an invalid point index must stop the operation early. Rows are split afresh
 * on each column read and joined again after a column is written.
 */
#include "m.rawdata.containers.h"

#include "mAssert.h"

#include <QCoreApplication>

#include <array>

namespace {
// Indexed by the well's position within its subject, so the order decides the label: index 0 gives
// N, 1 gives A, 2 gives M.
const std::array<QString, 3> MaterialLetters = {QStringLiteral("N"), QStringLiteral("A"), QStringLiteral("M")};

constexpr char16_t Tab = u'\t';
constexpr char16_t Quote = u'"';
}

// ---- TMaterialTextDic ----

namespace {
// The labels of the usual subjects and standard levels, made once: a label is a copy of one of
// them, which allocates nothing.
struct TLabelCache {
  // A limit of the cache, not of the labels: ids 0 to 127 come from the table, while 128 is still
  // labelled, with its text built on each call.
  static constexpr int Subjects = 128;
  static constexpr int Levels = 16;
  std::array<std::array<QString, 3>, Subjects> Material;
  std::array<QString, Levels> Standard;

  TLabelCache()
  {
    for (int id = 0; id < Subjects; ++id)
      for (std::size_t p = 0; p < MaterialLetters.size(); ++p)
        Material[static_cast<std::size_t>(id)][p] = QString::number(id) + MaterialLetters[p];
    for (int p = 0; p < Levels; ++p)
      Standard[static_cast<std::size_t>(p)] = QStringLiteral("S") + QString::number(p);
  }
};

const TLabelCache& Labels()
{
  // Built on the first call, and the language guarantees a single initialisation even when threads
  // arrive together.
  static const TLabelCache cache;
  return cache;
}
}

QString TMaterialTextDic::LabelOf(TBlockType ABlock, int AFixedId, int APointIdx)
{
  switch (ABlock) {
  case btMaterial:
    // Has to come before the lookups below, which use the point index on both arrays without a
    // further check.
    VASSERT(APointIdx >= 0 && APointIdx < static_cast<int>(MaterialLetters.size()),
            QCoreApplication::translate("Model", "A subject has no tube with point index %1").arg(APointIdx));
    if (AFixedId >= 0 && AFixedId < TLabelCache::Subjects)
      return Labels().Material[static_cast<std::size_t>(AFixedId)][static_cast<std::size_t>(APointIdx)];
    return QString::number(AFixedId) + MaterialLetters[static_cast<std::size_t>(APointIdx)];
  case btStandard:
    // A standard's label depends on the level alone, not on the fixed id. Level 3 is read from the
    // cache, level 16 is built below as "S16".
    if (APointIdx >= 0 && APointIdx < TLabelCache::Levels)
      return Labels().Standard[static_cast<std::size_t>(APointIdx)];
    return QStringLiteral("S") + QString::number(APointIdx);
  case btEmpty:
    break;
  }
  return QStringLiteral(" ");
}

void TMaterialTextDic::Add(TBlockType ABlock, int AFixedId, int APointIdx, const TCellPoint& APoint)
{
  Add(APoint.MatPoint(), LabelOf(ABlock, AFixedId, APointIdx));
}

void TMaterialTextDic::Add(const TMatPoint& AKey, const QString& ALabel)
{
  if (!FDic.Emplace(AKey, ALabel))
    throw EListError::Duplicates();
}

void TMaterialTextDic::AddOrSetValue(TBlockType ABlock, int AFixedId, int APointIdx, const TCellPoint& APoint)
{
  AddOrSetValue(APoint.MatPoint(), LabelOf(ABlock, AFixedId, APointIdx));
}

QString TMaterialTextDic::GetItems(int c, int r) const
{
  const QString* label = FDic.Find(TMatPoint{c, r});
  if (!label)
    throw EListError::ItemNotFound();
  return *label;
}

// ---- TSectionCellContainer ----

const TSectionCell& TSectionCellContainer::AddSectionCell(int ADstIdx, const TSectionCell& AValue)
{
  return StoreSectionCell(ADstIdx, AValue);
}

const TSectionCell& TSectionCellContainer::AddSectionCell(int ADstIdx, TSectionCell&& AValue)
{
  return StoreSectionCell(ADstIdx, std::move(AValue));
}

template <typename V>
const TSectionCell& TSectionCellContainer::StoreSectionCell(int ADstIdx, V&& AValue)
{
  // The label is worked out first, so a section that cannot be labelled leaves no trace.
  const int lastIdx = AValue.GetPointLen() - 1;
  const QString label = lastIdx >= 0 ? TMaterialTextDic::LabelOf(AValue.BlockType, AValue.FixedID, lastIdx) : QString();
  // AValue may be moved from here, so its block type, id and length were read above; from now on
  // only the stored section is used.
  const TSectionCell* stored = FCells.Emplace(ADstIdx, std::forward<V>(AValue));
  if (!stored)
    throw EListError::Duplicates();
  // A section without wells has no position to index, so it is reachable by key only.
  if (lastIdx < 0)
    return *stored;

  const TCellPoint& w = stored->LastPoint();
  const TMatPoint pt = w.MatPoint();
  // A taken position throws when the section is already in FCells. A caller that must not keep
  // such a partial add records it with BeginUndo and calls Undo.
  if (!FPoints.Emplace(pt, w))
    throw EListError::Duplicates();
  if (!FIdxs.Emplace(pt, ADstIdx))
    throw EListError::Duplicates();
  FMtrlText.Add(pt, label);
  if (!FIDs.Emplace(pt, stored->ID))
    throw EListError::Duplicates();
  return *stored;
}

const TSectionCell& TSectionCellContainer::AddPoint(int ADstIdx, const TCellPoint& AValue)
{
  TSectionCell* section = FCells.FindForChange(ADstIdx);
  if (!section)
    throw EListError::ItemNotFound();
  // Labelled before anything changes: a section that cannot be labelled stays as it was.
  const QString label = TMaterialTextDic::LabelOf(section->BlockType, section->FixedID, section->GetPointLen());
  // The label above used the length before this append, which equals the new well's index: a
  // section of subject 5 with one well has length 1, giving "5A".
  section->AddPoint(AValue);
  const TCellPoint& w = section->LastPoint();
  const TMatPoint pt = w.MatPoint();
  // Assignment instead of Emplace lets this section take over a position that another one
  // registered. UnregisterPoint relies on FIdxs naming the latest owner.
  FPoints[pt] = w;
  FIdxs[pt] = ADstIdx;
  FMtrlText.AddOrSetValue(pt, label);
  return *section;
}

void TSectionCellContainer::Clear()
{
  FCells.Clear();
  FPoints.Clear();
  FMtrlText.Clear();
  FIdxs.Clear();
  FIDs.Clear();
  FMats.clear();
}

void TSectionCellContainer::UnregisterPoint(const TMatPoint& APoint, int AIdx)
{
  // When another section has taken the position over, the entries describe that section's well and
  // must survive the removal of this one.
  const int* idx = FIdxs.Find(APoint);
  if (!idx || *idx != AIdx)
    return;
  FIdxs.Erase(APoint);
  FPoints.Erase(APoint);
  FMtrlText.Remove(APoint);
  FIDs.Erase(APoint);
}

bool TSectionCellContainer::Extract(int AIdx, TSectionCell& AValue)
{
  TSectionCell* section = FCells.FindForChange(AIdx);
  if (!section)
    return false;
  // Moved out before the erase, since section points into FCells. The wells are then read from
  // AValue to find the positions to unregister.
  AValue = std::move(*section);
  FCells.Erase(AIdx);
  for (const TCellPoint& point : AValue.FPoints)
    UnregisterPoint(point.MatPoint(), AIdx);
  return true;
}

TSectionCell TSectionCellContainer::Extract(int AIdx)
{
  TSectionCell section;
  if (!Extract(AIdx, section))
    throw EListError::ItemNotFound();
  return section;
}

// SaveToFile numbers its blocks in the order of this list.
std::vector<int> TSectionCellContainer::Keys() const
{
  std::vector<int> keys;
  keys.reserve(static_cast<std::size_t>(FCells.Size()));
  FCells.ForEach([&](int key, const TSectionCell&) { keys.push_back(key); });
  return keys;
}

int TSectionCellContainer::MatSectionIdx(int c, int r) const
{
  const int* idx = FIdxs.Find(TMatPoint{c, r});
  if (!idx)
    throw EListError::ItemNotFound();
  return *idx;
}

TCellPoint TSectionCellContainer::MatPoints(int c, int r) const
{
  const TCellPoint* point = FPoints.Find(TMatPoint{c, r});
  if (!point)
    throw EListError::ItemNotFound();
  return *point;
}

void TSectionCellContainer::SetMatValues(int c, int r, const QString& Value)
{
  const TMatPoint pt{c, r};
  if (!FPoints.Contains(pt))
    throw EListError::ItemNotFound();
  const int key = MatSectionIdx(c, r);
  if (!FCells.Find(key))
    throw EListError::ItemNotFound();
  TCellPoint* point = FPoints.FindForChange(pt);
  TSectionCell* section = FCells.FindForChange(key);
  if (!section)
    throw EListError::ItemNotFound();

  // All lookups are behind us, so a missing entry throws before either copy of the value changes.
  // Both copies need the new value: MatPoints reads the one in FPoints, Write the one in the
  // section.
  point->Value = Value;
  section->SetPointsByMat(pt, *point);
}

QString TSectionCellContainer::MatIDs(int c, int r) const
{
  const QString* id = FIDs.Find(TMatPoint{c, r});
  // A well appended by AddPoint has no entry here, so it yields " " even when its section has an
  // ID.
  return id ? *id : QStringLiteral(" ");
}

void TSectionCellContainer::SetMatIDs(int c, int r, const QString& Value)
{
  TSectionCell* section = FCells.FindForChange(MatSectionIdx(c, r));
  if (!section)
    throw EListError::ItemNotFound();
  section->ID = Value;
  // Only this position gets the new ID; entries at other wells of the same section keep their
  // former text.
  FIDs[TMatPoint{c, r}] = Value;
}

std::vector<std::pair<TMatPoint, QString>> TSectionCellContainer::MatIDEntries() const { return FIDs.Entries(); }

const TSectionCell& TSectionCellContainer::SectionCells(int Idx) const
{
  const TSectionCell* section = FCells.Find(Idx);
  if (!section)
    throw EListError::ItemNotFound();
  return *section;
}

void TSectionCellContainer::BeginUndo()
{
  // The five maps describe the same wells, so recording starts, ends and rolls back on all of them
  // together. Otherwise an undo would leave lookups pointing at sections that are gone.
  FIdxs.BeginUndo();
  FPoints.BeginUndo();
  FMtrlText.BeginUndo();
  FCells.BeginUndo();
  FIDs.BeginUndo();
}

void TSectionCellContainer::EndUndo()
{
  FIdxs.EndUndo();
  FPoints.EndUndo();
  FMtrlText.EndUndo();
  FCells.EndUndo();
  FIDs.EndUndo();
}

void TSectionCellContainer::Undo()
{
  FIdxs.Undo();
  FPoints.Undo();
  FMtrlText.Undo();
  FCells.Undo();
  FIDs.Undo();
}

// ---- TRawDataCellContainer ----

bool TRawDataCellContainer::Extract(const TMatPoint& AKey, TSectionCell& AValue)
{
  const int* idx = FIdxs.Find(AKey);
  if (!idx)
    return false;
  // Copied because idx points into FIdxs, whose entry is erased before the key is needed for
  // FCells.
  const int key = *idx;
  TSectionCell* section = FCells.FindForChange(key);
  if (!section)
    return false;

  AValue = std::move(*section);
  FIdxs.Erase(AKey);
  FCells.Erase(key);
  FPoints.Erase(AKey);
  FMtrlText.Remove(AKey);
  FIDs.Erase(AKey);
  if (!AValue.FPoints.empty()) {
    const TMatPoint last = AValue.FPoints.back().MatPoint();
    FPoints.Erase(last);
    FMtrlText.Remove(last);
  }
  return true;
}

// ---- TRawDataSeed ----

QString TRawDataSeed::JoinRow(const QStringList& AValues)
{
  // Joined plainly, one empty value would give empty text, which SplitRow reads as a row without
  // values.
  if (AValues.size() == 1 && AValues.front().isEmpty())
    return QStringLiteral("\"\"");
  QStringList parts;
  parts.reserve(AValues.size());
  for (const QString& value : AValues) {
    if (value.contains(QChar(Quote)) || value.contains(QChar(Tab)) || value.contains(QChar(0))) {
      QString quoted = value;
      // Inner quotes are doubled before the outer pair is added, so a"b becomes "a""b" and the
      // outer quotes stay single.
      quoted.replace(QChar(Quote), QStringLiteral("\"\""));
      parts.append(QChar(Quote) + quoted + QChar(Quote));
    } else {
      parts.append(value);
    }
  }
  return parts.join(QChar(Tab));
}

QStringList TRawDataSeed::SplitRow(const QString& ARow)
{
  QStringList values;
  if (ARow.isEmpty())
    return values;
  // An upper bound, as TABs inside quoted values are counted too.
  values.reserve(ARow.count(QChar(Tab)) + 1);
  const qsizetype n = ARow.size();
  qsizetype i = 0;
  while (true) {
    QString value;
    // A quote is special only as the first character of a value; in ab"c it is ordinary text.
    if (i < n && ARow[i] == Quote) {
      // Up to the closing quote, a doubled quote standing for one; an unclosed quote runs to the end.
      for (++i; i < n; ++i) {
        if (ARow[i] != Quote) {
          value += ARow[i];
        } else if (i + 1 < n && ARow[i + 1] == Quote) {
          value += QChar(Quote);
          // Skips the second quote of the pair; the loop's own step then moves to the next
          // character.
          ++i;
        } else {
          ++i;
          break;
        }
      }
    }
    // Text up to the next TAB belongs to the value, also behind a closing quote, so that the
    // values never move to another column.
    const qsizetype start = i;
    while (i < n && ARow[i] != Tab)
      ++i;
    value += ARow.mid(start, i - start);
    values.append(value);
    if (i >= n)
      break;
    ++i; // a TAB at the very end leaves one more, empty, value
  }
  return values;
}

const QString& TRawDataSeed::Strings(int Index) const
{
  if (Index < 0 || Index >= Count())
    throw EListError::IndexOutOfBounds(Index);
  return FList[Index];
}

void TRawDataSeed::SetStrings(int Index, const QString& ARow)
{
  if (Index < 0 || Index >= Count())
    throw EListError::IndexOutOfBounds(Index);
  // Stored as given, so the caller supplies text already quoted the way JoinRow does it.
  FList[Index] = ARow;
}

QString TRawDataSeed::Text() const
{
  QString text;
  for (const QString& row : FList)
    text += row + QStringLiteral("\r\n");
  return text;
}

bool TRawDataSeed::Cols(int r, QStringList& ACols) const
{
  if (r < 0 || r >= Count())
    return false;
  ACols = SplitRow(FList[r]);
  return true;
}

QString TRawDataSeed::Mats(int c, int r) const
{
  QStringList cols;
  // Cols must run first, as it fills the list whose size bounds c.
  if (!Cols(r, cols) || c < 0 || c >= cols.size())
    return QString();
  return cols[c];
}

void TRawDataSeed::SetMats(int c, int r, const QString& Value)
{
  QStringList cols;
  if (!Cols(r, cols))
    return;
  if (c < 0 || c >= cols.size())
    throw EListError::IndexOutOfBounds(c);
  cols[c] = Value;
  // The whole row is joined again, so quotes that are not needed vanish from the other columns
  // too: "x" is stored as x, with the same value.
  FList[r] = JoinRow(cols);
}
