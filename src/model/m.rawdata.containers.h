#pragma once
// The well containers of the plate model: sections by key with every registered well indexed by
// plate position, the well labels, and the plate's raw rows. None of them locks or notifies; the
// plate model does both.
#include "m.rawdata.h"

#include <QString>
#include <QStringList>

#include "m.rawdata.keyedmaps.h"

#include <map>
#include <utility>
#include <vector>

// The label of every registered well.
class TMaterialTextDic {
public:
  // "1N", "1A", "1M" for subject 1's tubes, "S0" to "S3" for a standard's levels, " " for an
  // unassigned well. A subject point index outside 0 to 2 is an assertion.
  static QString LabelOf(TBlockType ABlock, int AFixedId, int APointIdx);

  // Fails with "Duplicates not allowed" when APoint's position has a label already.
  void Add(TBlockType ABlock, int AFixedId, int APointIdx, const TCellPoint& APoint);
  void AddOrSetValue(TBlockType ABlock, int AFixedId, int APointIdx, const TCellPoint& APoint);
  // The same with a label made by LabelOf already.
  void Add(const TMatPoint& AKey, const QString& ALabel);
  void AddOrSetValue(const TMatPoint& AKey, const QString& ALabel) { FDic[AKey] = ALabel; }
  void Remove(const TMatPoint& AKey) { FDic.Erase(AKey); }
  void Clear() { FDic.Clear(); }
  bool Contains(const TMatPoint& AKey) const { return FDic.Contains(AKey); }
  // "Item not found" when (c, r) has no label.
  QString GetItems(int c, int r) const;
  int Count() const { return FDic.Size(); }

  // Records every change from here on; Undo takes them back, EndUndo keeps them.
  void BeginUndo() { FDic.BeginUndo(); }
  void EndUndo() { FDic.EndUndo(); }
  void Undo() { FDic.Undo(); }

  bool operator==(const TMaterialTextDic&) const = default;

private:
  TPositionMap<QString> FDic;
};

// Sections by integer key; the wells it registers are indexed by position. A read of a missing key
// or position fails with "Item not found", an add of a present one with "Duplicates not allowed".
class TSectionCellContainer {
public:
  TSectionCellContainer() = default;
  virtual ~TSectionCellContainer() = default;
  TSectionCellContainer(const TSectionCellContainer&) = default;
  TSectionCellContainer& operator=(const TSectionCellContainer&) = default;
  TSectionCellContainer(TSectionCellContainer&&) noexcept = default;
  TSectionCellContainer& operator=(TSectionCellContainer&&) noexcept = default;

  // Stores AValue under ADstIdx, then registers its last well (position, key, label and the
  // section's ID). Sections arrive with at most one well. Returns the stored section, valid until
  // the next change of the container.
  const TSectionCell& AddSectionCell(int ADstIdx, const TSectionCell& AValue);
  // The same, taking AValue over.
  const TSectionCell& AddSectionCell(int ADstIdx, TSectionCell&& AValue);
  // Appends a well to the section under ADstIdx and registers it (replacing entries at its
  // position), without an ID entry. Returns the updated section, valid until the next change.
  const TSectionCell& AddPoint(int ADstIdx, const TCellPoint& AValue);
  void Clear();
  bool Contains(int AIdx) const { return FCells.Find(AIdx) != nullptr; }
  // Removes the section under AIdx with the entries of its wells; false when there is none.
  bool Extract(int AIdx, TSectionCell& AValue);
  // The same; "Item not found" when there is no section under AIdx.
  TSectionCell Extract(int AIdx);

  int Count() const { return FCells.Size(); }
  // The section under key Count - 1.
  TSectionCell Last() const { return SectionCells(Count() - 1); }
  // Keys in ascending order.
  std::vector<int> Keys() const;

  // A well is registered at (c, r).
  bool HasMatPoint(int c, int r) const { return FPoints.Contains(TMatPoint{c, r}); }
  // The key of the section that holds the well registered at (c, r).
  int MatSectionIdx(int c, int r) const;
  TCellPoint MatPoints(int c, int r) const;
  // Adds or replaces the entry of the position index only.
  void SetMatPoints(int c, int r, const TCellPoint& AValue) { FPoints[TMatPoint{c, r}] = AValue; }
  QString MatValues(int c, int r) const { return MatPoints(c, r).Value; }
  // Sets the value of the registered well and of the same well in its section.
  void SetMatValues(int c, int r, const QString& Value);
  QString MatMaterialText(int c, int r) const { return FMtrlText.GetItems(c, r); }
  bool HasMatMaterialText(int c, int r) const { return FMtrlText.Contains(TMatPoint{c, r}); }
  // The ID registered at (c, r); " " when none is.
  QString MatIDs(int c, int r) const;
  // Sets the ID of the section holding the well at (c, r) and registers it at (c, r).
  void SetMatIDs(int c, int r, const QString& Value);
  // The registered IDs with their positions.
  std::vector<std::pair<TMatPoint, QString>> MatIDEntries() const;

  // Valid until the next change of the container.
  const TSectionCell& SectionCells(int Idx) const;
  // Adds or replaces the section only; the registration stays as it is.
  void SetSectionCells(int Idx, const TSectionCell& AValue) { FCells[Idx] = AValue; }

  // Records every change from here on, so that an operation that fails part way can take its
  // changes back with Undo (far cheaper than a copy of the container); EndUndo keeps them.
  // Copies and comparisons of the container leave the record out.
  void BeginUndo();
  void EndUndo();
  void Undo();

  bool operator==(const TSectionCellContainer&) const = default;

protected:
  template <typename V>
  const TSectionCell& StoreSectionCell(int ADstIdx, V&& AValue);
  // Removes every entry of the position when it is registered to section AIdx.
  void UnregisterPoint(const TMatPoint& APoint, int AIdx);

  TPositionMap<int> FIdxs;           // key of the section holding the well at a position
  TPositionMap<TCellPoint> FPoints;  // copy of the well at a position
  TMaterialTextDic FMtrlText;        // label of the well at a position
  TSectionMap FCells;                // the sections by key
  std::map<int, TMatPoint> FMats;    // kept empty; nothing fills or reads it
  TPositionMap<QString> FIDs;        // subject ID registered at a position
};

// The unassigned wells: one single-well section each.
class TRawDataCellContainer : public TSectionCellContainer {
public:
  using TSectionCellContainer::Extract;

  // Takes the well registered at AKey out with its section; false when no well is registered there.
  bool Extract(const TMatPoint& AKey, TSectionCell& AValue);
  // Scans from APt in the order of ADir for the next unassigned well and takes it out; on success
  // APt is its position (defined with the placement operations).
  bool FindEmptyPoint(TMaterialDirection ADir, TMatPoint& APt, TSectionCell& AValue);
};

// The plate's raw rows, row 0 first. A row text holds the row's values joined by TAB; a value
// with a double quote, TAB or NUL is quoted with inner quotes doubled, a row of one empty value is
// two double quotes, and a row without values is empty text.
class TRawDataSeed {
public:
  static QString JoinRow(const QStringList& AValues);
  static QStringList SplitRow(const QString& ARow);

  int Count() const { return static_cast<int>(FList.size()); }
  void Clear() { FList.clear(); }
  void Add(const QString& ARow) { FList.append(ARow); }
  void AddValues(const QStringList& AValues) { FList.append(JoinRow(AValues)); }
  // "List index out of bounds (%d)" for a row that does not exist.
  const QString& Strings(int Index) const;
  void SetStrings(int Index, const QString& ARow);
  const QStringList& Rows() const { return FList; }
  // Every row followed by CR LF.
  QString Text() const;

  // Row r's values; false (ACols untouched) when row r does not exist.
  bool Cols(int r, QStringList& ACols) const;
  // The value at column c of row r; empty text when the row or the column does not exist.
  QString Mats(int c, int r) const;
  // Replaces column c of an existing row ("List index out of bounds (%d)" with c for a column the
  // row lacks); does nothing for a row that does not exist.
  void SetMats(int c, int r, const QString& Value);

  bool operator==(const TRawDataSeed&) const = default;

private:
  QStringList FList;
};
