#pragma once
// The plate model: the one object that holds the current plate, its layout and its run properties.
// It never calls a view; it announces changes through its callbacks.
#include "m.notice.h"
#include "m.rawdata.containers.h"

#include "FormatSettings.h"

#include <QRecursiveMutex>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

// Well styling, drawn by the views: colours as 0xRRGGBB, cursors and font styles as small values.
using TColor = int;

enum TCursor : int { crDefault = 0, crNo = -18, crHandPoint = -21 };

enum TFontStyle : std::uint8_t { fsBold = 0, fsItalic = 1, fsUnderline = 2, fsStrikeOut = 3 };

class TFontStyles {
public:
  constexpr TFontStyles() = default;
  constexpr TFontStyles(std::initializer_list<TFontStyle> AStyles)
  {
    for (TFontStyle style : AStyles)
      FBits = static_cast<std::uint8_t>(FBits | Bit(style));
  }
  constexpr bool Contains(TFontStyle AStyle) const { return (FBits & Bit(AStyle)) != 0; }
  constexpr bool IsEmpty() const { return FBits == 0; }
  constexpr bool operator==(const TFontStyles&) const = default;

private:
  static constexpr std::uint8_t Bit(TFontStyle AStyle) { return static_cast<std::uint8_t>(1u << AStyle); }
  std::uint8_t FBits = 0;
};

class TRawdataContainer {
public:
  static constexpr TColor NoDataColor = 0xFFFFFF;
  // Standard wells by row mod 4.
  static constexpr std::array<TColor, 4> StdMatColors = {0x8C8C8C, 0xAAAAAA, 0xC8C8C8, 0xE6E6E6};
  // Two-tube subject wells by subject key; keys from 47 on use the last entry.
  static constexpr std::array<TColor, 48> Mtrl2MatColors = {
      0xDDA680, 0x808CFF, 0xA6ED93, 0xDDA680, 0xFFB680, 0xA380FF, 0x91ED98, 0xFFB680,
      0xFFE680, 0xCF80FF, 0x91EDB6, 0xFFE680, 0xE6FF80, 0xFF80C9, 0x91EDD5, 0xE6FF80,
      0xB6FF80, 0xFF80AC, 0x91E8EF, 0xB6FF80, 0x91CBEF, 0x86FF80, 0x91ACEF, 0x80FFAC,
      0x86FF80, 0xEB9393, 0x948EEF, 0x80FFDC, 0x80FFAC, 0xEBB593, 0xBA8EEF, 0x80F2FF,
      0x80FFDC, 0xEBD793, 0xEF8EEF, 0x80BFFF, 0x80F2FF, 0xE7ED93, 0xEF8E9C, 0x808CFF,
      0x80BFFF, 0xC6ED93, 0xEF8E9C, 0xA380FF, 0xCF80FF, 0xFF80C9, 0xFF80AC, 0xEB9393};
  // Three-tube subject wells by subject key; keys from 31 on use the last entry.
  static constexpr std::array<TColor, 32> Mtrl3MatColors = {
      0xDDA680, 0xE6FF80, 0x80FFAC, 0x80BFFF, 0xCF80FF, 0xEBB593, 0xA6ED93, 0x91E8EF,
      0xFF80C9, 0xEBD793, 0x91ED98, 0x91CBEF, 0xFFB680, 0xB6FF80, 0x80FFDC, 0x808CFF,
      0xFF80AC, 0xE7ED93, 0x91EDB6, 0x91ACEF, 0xFFE680, 0x86FF80, 0x80F2FF, 0xA380FF,
      0xEB9393, 0xC6ED93, 0x91EDD5, 0x948EEF, 0xBA8EEF, 0xEF8EEF, 0xEF8E9C, 0xEF8E9C};

  TRawdataContainer();
  virtual ~TRawdataContainer() = default;
  TRawdataContainer(const TRawdataContainer&) = delete;
  TRawdataContainer& operator=(const TRawdataContainer&) = delete;

  // Whole-plate operations.
  void Clear();
  void ClearStds();
  void ClearSamples();
  void AssignProperties(const TGeneralInfo& AProperty);
  // Takes the regional settings in force; number texts of the plate written with another decimal
  // separator are rewritten with the new one (fires nothing: the values stay the same numbers).
  // True when a text changed.
  bool AssignFmtSet(const TFormatSettings& AValue);
  // Replaces every value of the plate with pasted lines and removes every layout; all or nothing.
  void Paste(const QStringList& ASrc, int AColCount);
  // Rebuilds the unassigned wells from the seed (8 rows); callers hold the lock and deal with the
  // standard and subject containers.
  void BuildRawCells();

  // Layout, placement and files (defined in their own units).
  void AssignDefault(TCriteriaMaterial AMaterial);
  // The placements return how many wells they placed; a section is created only for a placed well.
  int AssignManual(int c, int r, TCriteriaMaterial AMaterial, TMaterialDirection ADir);
  int AssignRandom(const TMatPoint& APoint, TCriteriaMaterial AMaterial);
  void SaveToFile(const QString& AFileName, bool AContainsProperty) const;
  void LoadFromFile(const QString& AFileName);

  // Properties.
  bool HasProperties() const { return FProperties.FHasValue; }
  const TGeneralInfo& Properties() const { return FProperties; }
  bool HasData() const { return FSeed.Count() > 0; }
  bool HasStd() const { return FStds.Count() > 0; }
  int ColCount() const { return FColCount; }
  int CellCount() const { return FMtrls.Count(); }
  int StdCount() const { return FStds.Count(); }
  const TMat<TBlockType>& MatBlockTypes() const { return FBlockTypes; }

  // Per-position styling and values; a position without a well (no data, off the seed or off the
  // plate) gives the values for no data and never throws, so drawing is always safe.
  TColor MatColors(int c, int r) const;
  TCursor MatCursors(int c, int r) const;
  TFontStyles MatFontStyles(int c, int r) const;
  QString MatMaterials(int c, int r) const;
  QString MatValues(int c, int r) const;
  QString MatIDs(int c, int r) const;
  // Sets one well's value in the seed and in its section; fires OnCellChange. Nothing without data.
  void SetMatValues(int c, int r, const QString& Value);
  // Renames the subject that holds the well at (c, r); nothing for any other well. Fires nothing.
  void SetMatIDs(int c, int r, const QString& Value);

  // Subjects by index ("Item not found" at or beyond CellCount).
  std::vector<TCellPoint> PointsByIds(int Idx) const;
  QString IDs(int Idx) const;
  // The tube set the subject was laid out for.
  TCriteriaMaterial CriteriaMaterials(int Idx) const;

  // One array per section in key order, one element per well in point order, NaN for a well that
  // is not a number.
  TSectionValues StdArray() const;
  TSectionValues MtrlArray() const;
  // The positions of every standard well ("A6"), one list per set in the order of StdArray.
  std::vector<QStringList> StdPositions() const;
  QStringList IDArray() const;
  // The (position, ID) pairs registered in the subject container.
  std::vector<std::pair<TMatPoint, QString>> MatIDArray() const;

  // Callbacks; an unassigned one is skipped. They fire once an operation's work is done, after
  // the lock is released, so a subscriber may call back into the model.
  std::function<void()> OnChange;
  std::function<void(int, int)> OnCellChange;
  // The test properties were assigned. Several windows follow them, each with its own
  // subscription.
  TNotice<> OnPropertyChange;

private:
  // Tests and fuzz targets look at the internals through this class of theirs.
  friend class TRawdataContainerAccess;

  // Holds the model's re-entrant lock for one operation. Done() releases it and then fires
  // OnChange; leaving the scope without Done() (an exception passed) only releases it.
  class TChangeScope {
  public:
    explicit TChangeScope(TRawdataContainer& AOwner) : FOwner(AOwner) { FOwner.FLock.lock(); }
    ~TChangeScope() { Release(); }
    TChangeScope(const TChangeScope&) = delete;
    TChangeScope& operator=(const TChangeScope&) = delete;
    // Releases the lock without firing anything.
    void Release()
    {
      if (FLocked) {
        FLocked = false;
        FOwner.FLock.unlock();
      }
    }
    void Done()
    {
      Release();
      FOwner.DoChange();
    }

  private:
    TRawdataContainer& FOwner;
    bool FLocked = true;
  };

  // Everything that makes up the plate. An operation on the whole plate that can fail builds the
  // new plate aside, here in one of these (from SaveState or from nothing), and puts it in place
  // with CommitState, which only moves: a failure leaves the open plate as it was. (Paste builds
  // just the parts it replaces aside.) Placement changes a few wells per click and records them in
  // the containers' change journals instead, because a copy of the whole plate would cost more
  // than the click itself.
  struct TPlateState {
    TGeneralInfo FProperties;
    TRawDataSeed FSeed;
    TRawDataCellContainer FRawData;
    TSectionCellContainer FStds;
    TSectionCellContainer FMtrls;
    TMat<TBlockType> FBlockTypes;
    TMat<int> FCellIdx;
    int FColCount = 0;

    bool operator==(const TPlateState&) const = default;
  };
  TPlateState SaveState() const;
  void CommitState(TPlateState&& AState);

  using TSeedRows = std::array<QStringList, PlateRows>;
  // Fills ASeed and AColCount (passed empty and -1) from pasted lines: 8 lines of one width, at
  // most 12 values each, empty values as "N/S". ARows, when given, receives the values of every
  // row as the seed holds them.
  static void ParseSeedInto(const QStringList& ASrc, TRawDataSeed& ASeed, int& AColCount, TSeedRows* ARows = nullptr);
  // The seed's 8 rows split into their values, all read before anything uses them; a row wider
  // than the plate raises the list's index error of its first position beyond the plate.
  static TSeedRows SeedRows(const TRawDataSeed& ASeed);
  // Makes every value of ARows (no row wider than the plate) an unassigned well, in the given
  // unassigned container and per-position tables.
  static void FillRawCells(const TSeedRows& ARows, TRawDataCellContainer& ARawData, TMat<TBlockType>& ABlockTypes,
                           TMat<int>& ACellIdx);
  // Returns every well of ASections to the unassigned wells, renumbering them from 0.
  void ReleaseSections(TSectionCellContainer& ASections);
  // Places one well in the unassigned container under AKey and records it at its position.
  void AddRawCell(int AKey, const TSectionCell& ASection);
  // Puts AWell into section AKey of ATarget and records block type and key at its position. With
  // ANewSection the well creates the section (FixedID AKey + 1), which registers a subject's ID at
  // that well (a key already taken fails with "Duplicates not allowed"); otherwise it joins it.
  void PlaceWell(TSectionCellContainer& ATarget, int AKey, TBlockType ABlock, TCriteriaMaterial AMaterial,
                 const TCellPoint& AWell, bool ANewSection);

  // The container that holds the well at (c, r) by its block type; nullptr for a position without
  // a well.
  const TSectionCellContainer* WellContainer(int c, int r) const;
  static const TSectionCellContainer* WellContainerOf(const TPlateState& AState, int c, int r);
  static TSectionCellContainer* WellContainerOf(TPlateState& AState, int c, int r);
  TSectionCellContainer* WellContainer(int c, int r);

  void DoChange();
  void DoCellChange(int c, int r);
  // Writes a well's value into the plate text and its container, both or neither; no notice.
  void WriteMatValue(int c, int r, const QString& Value);
  void DoPropertyChange();

  TGeneralInfo FProperties;
  QRecursiveMutex FLock;
  TRawDataSeed FSeed;
  TRawDataCellContainer FRawData;
  TSectionCellContainer FStds;
  TSectionCellContainer FMtrls;
  TMat<TBlockType> FBlockTypes{btEmpty};
  TMat<int> FCellIdx{-1};
  int FColCount = PlateCols;
  // The decimal separator the plate's number texts are written with.
  QChar FNumberSeparator;
};
