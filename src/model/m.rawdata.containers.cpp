#include "m.rawdata.containers.h"

#include "mAssert.h"

#include <array>

namespace {
const std::array<QString, 3> MaterialLetters = {QStringLiteral("N"), QStringLiteral("A"), QStringLiteral("M")};

constexpr char16_t Tab = u'\t';
constexpr char16_t Quote = u'"';
}

// ---- TMaterialTextDic ----

QString TMaterialTextDic::LabelOf(TBlockType ABlock, int AFixedId, int APointIdx)
{
  switch (ABlock) {
  case btMaterial:
    VASSERT(APointIdx >= 0 && APointIdx < static_cast<int>(MaterialLetters.size()),
            QStringLiteral("A subject has no tube with point index %1").arg(APointIdx));
    return QString::number(AFixedId) + MaterialLetters[static_cast<std::size_t>(APointIdx)];
  case btStandard:
    return QStringLiteral("S") + QString::number(APointIdx);
  case btEmpty:
    break;
  }
  return QStringLiteral(" ");
}

void TMaterialTextDic::Add(TBlockType ABlock, int AFixedId, int APointIdx, const TCellPoint& APoint)
{
  const QString label = LabelOf(ABlock, AFixedId, APointIdx);
  if (!FDic.emplace(APoint.MatPoint(), label).second)
    throw EListError::Duplicates();
}

void TMaterialTextDic::AddOrSetValue(TBlockType ABlock, int AFixedId, int APointIdx, const TCellPoint& APoint)
{
  FDic[APoint.MatPoint()] = LabelOf(ABlock, AFixedId, APointIdx);
}

QString TMaterialTextDic::GetItems(int c, int r) const
{
  const auto it = FDic.find(TMatPoint{c, r});
  if (it == FDic.end())
    throw EListError::ItemNotFound();
  return it->second;
}

// ---- TSectionCellContainer ----

TSectionCell TSectionCellContainer::AddSectionCell(int ADstIdx, const TSectionCell& AValue)
{
  // The label is worked out first, so a section that cannot be labelled leaves no trace.
  const int lastIdx = AValue.GetPointLen() - 1;
  [[maybe_unused]] const QString label = lastIdx >= 0 ? TMaterialTextDic::LabelOf(AValue.BlockType, AValue.FixedID, lastIdx) : QString();
  if (!FCells.emplace(ADstIdx, AValue).second)
    throw EListError::Duplicates();
  if (lastIdx < 0)
    return AValue;

  const TCellPoint& w = AValue.LastPoint();
  const TMatPoint pt = w.MatPoint();
  if (!FPoints.emplace(pt, w).second)
    throw EListError::Duplicates();
  if (!FIdxs.emplace(pt, ADstIdx).second)
    throw EListError::Duplicates();
  FMtrlText.Add(AValue.BlockType, AValue.FixedID, lastIdx, w);
  if (!FIDs.emplace(pt, AValue.ID).second)
    throw EListError::Duplicates();
  return AValue;
}

TSectionCell TSectionCellContainer::AddPoint(int ADstIdx, const TCellPoint& AValue)
{
  const auto it = FCells.find(ADstIdx);
  if (it == FCells.end())
    throw EListError::ItemNotFound();
  TSectionCell section = it->second;
  section.AddPoint(AValue);
  const int lastIdx = section.GetPointLen() - 1;
  const TCellPoint& w = section.LastPoint();
  // Labelled before anything changes: a section that cannot be labelled stays as it was.
  [[maybe_unused]] const QString label = TMaterialTextDic::LabelOf(section.BlockType, section.FixedID, lastIdx);

  it->second = section;
  FPoints[w.MatPoint()] = w;
  FIdxs[w.MatPoint()] = ADstIdx;
  FMtrlText.AddOrSetValue(section.BlockType, section.FixedID, lastIdx, w);
  return section;
}

void TSectionCellContainer::Clear()
{
  FCells.clear();
  FPoints.clear();
  FMtrlText.Clear();
  FIdxs.clear();
  FIDs.clear();
  FMats.clear();
}

void TSectionCellContainer::UnregisterPoint(const TMatPoint& APoint, int AIdx)
{
  const auto it = FIdxs.find(APoint);
  if (it == FIdxs.end() || it->second != AIdx)
    return;
  FIdxs.erase(it);
  FPoints.erase(APoint);
  FMtrlText.Remove(APoint);
  FIDs.erase(APoint);
}

bool TSectionCellContainer::Extract(int AIdx, TSectionCell& AValue)
{
  const auto it = FCells.find(AIdx);
  if (it == FCells.end())
    return false;
  AValue = it->second;
  FCells.erase(it);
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

std::vector<int> TSectionCellContainer::Keys() const
{
  std::vector<int> keys;
  keys.reserve(FCells.size());
  for (const auto& [key, section] : FCells)
    keys.push_back(key);
  return keys;
}

int TSectionCellContainer::MatSectionIdx(int c, int r) const
{
  const auto it = FIdxs.find(TMatPoint{c, r});
  if (it == FIdxs.end())
    throw EListError::ItemNotFound();
  return it->second;
}

TCellPoint TSectionCellContainer::MatPoints(int c, int r) const
{
  const auto it = FPoints.find(TMatPoint{c, r});
  if (it == FPoints.end())
    throw EListError::ItemNotFound();
  return it->second;
}

void TSectionCellContainer::SetMatValues(int c, int r, const QString& Value)
{
  const TMatPoint pt{c, r};
  const auto pointIt = FPoints.find(pt);
  if (pointIt == FPoints.end())
    throw EListError::ItemNotFound();
  const auto sectionIt = FCells.find(MatSectionIdx(c, r));
  if (sectionIt == FCells.end())
    throw EListError::ItemNotFound();

  pointIt->second.Value = Value;
  sectionIt->second.SetPointsByMat(pt, pointIt->second);
}

QString TSectionCellContainer::MatIDs(int c, int r) const
{
  const auto it = FIDs.find(TMatPoint{c, r});
  return it == FIDs.end() ? QStringLiteral(" ") : it->second;
}

void TSectionCellContainer::SetMatIDs(int c, int r, const QString& Value)
{
  const auto sectionIt = FCells.find(MatSectionIdx(c, r));
  if (sectionIt == FCells.end())
    throw EListError::ItemNotFound();
  sectionIt->second.ID = Value;
  FIDs[TMatPoint{c, r}] = Value;
}

std::vector<std::pair<TMatPoint, QString>> TSectionCellContainer::MatIDEntries() const
{
  return {FIDs.begin(), FIDs.end()};
}

TSectionCell TSectionCellContainer::SectionCells(int Idx) const
{
  const auto it = FCells.find(Idx);
  if (it == FCells.end())
    throw EListError::ItemNotFound();
  return it->second;
}

// ---- TRawDataCellContainer ----

bool TRawDataCellContainer::Extract(const TMatPoint& AKey, TSectionCell& AValue)
{
  const auto idxIt = FIdxs.find(AKey);
  if (idxIt == FIdxs.end())
    return false;
  const auto sectionIt = FCells.find(idxIt->second);
  if (sectionIt == FCells.end())
    return false;

  AValue = sectionIt->second;
  FIdxs.erase(idxIt);
  FCells.erase(sectionIt);
  FPoints.erase(AKey);
  FMtrlText.Remove(AKey);
  FIDs.erase(AKey);
  if (!AValue.FPoints.empty()) {
    const TMatPoint last = AValue.FPoints.back().MatPoint();
    FPoints.erase(last);
    FMtrlText.Remove(last);
  }
  return true;
}

// ---- TRawDataSeed ----

QString TRawDataSeed::JoinRow(const QStringList& AValues)
{
  if (AValues.size() == 1 && AValues.front().isEmpty())
    return QStringLiteral("\"\"");
  QStringList parts;
  parts.reserve(AValues.size());
  for (const QString& value : AValues) {
    if (value.contains(QChar(Quote)) || value.contains(QChar(Tab)) || value.contains(QChar(0))) {
      QString quoted = value;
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
  const qsizetype n = ARow.size();
  qsizetype i = 0;
  while (true) {
    QString value;
    if (i < n && ARow[i] == Quote) {
      // Up to the closing quote, a doubled quote standing for one; an unclosed quote runs to the end.
      for (++i; i < n; ++i) {
        if (ARow[i] != Quote) {
          value += ARow[i];
        } else if (i + 1 < n && ARow[i + 1] == Quote) {
          value += QChar(Quote);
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
  FList[r] = JoinRow(cols);
}
