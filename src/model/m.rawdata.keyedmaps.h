#pragma once
// The dictionaries behind the well containers: one keyed by plate position, one keyed by section
// key. Each behaves as the std::map it stands for, without allocating for the keys of a plate,
// and can record its changes so that an operation that fails part way can take them back.
#include "m.rawdata.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <utility>
#include <vector>

// The change journal of one dictionary: while recording, every entry about to change is kept as
// it was; Undo puts them back, latest first, so each entry ends as it was when recording began.
// Copies and comparisons of a dictionary leave its journal out.
template <typename K, typename T>
class TUndoJournal {
public:
  TUndoJournal() = default;
  // A copied or moved dictionary starts without a journal; an assigned one keeps its own.
  TUndoJournal(const TUndoJournal&) noexcept {}
  TUndoJournal& operator=(const TUndoJournal&) noexcept { return *this; }
  ~TUndoJournal() = default;

  bool Recording() const { return FRecording; }
  void Begin()
  {
    FEntries.clear();
    FRecording = true;
  }
  void End()
  {
    FRecording = false;
    FEntries.clear();
  }
  void Note(const K& AKey, const T* AFormer)
  {
    FEntries.emplace_back(AKey, AFormer ? std::optional<T>(*AFormer) : std::nullopt);
  }
  // Hands every noted entry to APut(key, std::optional<T>&&), latest first, and ends recording.
  template <typename F>
  void Undo(F&& APut)
  {
    FRecording = false;
    for (auto it = FEntries.rbegin(); it != FEntries.rend(); ++it)
      APut(it->first, std::move(it->second));
    FEntries.clear();
  }

private:
  bool FRecording = false;
  std::vector<std::pair<K, std::optional<T>>> FEntries;
};

// Keyed by plate position: a fixed slot for each of the 96 positions on the plate, an ordered map
// for any position off it. Behaves as a std::map<TMatPoint, T>.
template <typename T>
class TPositionMap {
public:
  TPositionMap() = default;

  const T* Find(const TMatPoint& AKey) const
  {
    if (!IsOnPlate(AKey.c, AKey.r)) {
      const auto it = FOff.find(AKey);
      return it == FOff.end() ? nullptr : &it->second;
    }
    const std::optional<T>& slot = FSlots[Slot(AKey)];
    return slot ? &*slot : nullptr;
  }
  // For a change of the entry in place.
  T* FindForChange(const TMatPoint& AKey)
  {
    Note(AKey);
    return const_cast<T*>(Find(AKey));
  }
  bool Contains(const TMatPoint& AKey) const { return Find(AKey) != nullptr; }
  // False, and nothing changes, when AKey has an entry already.
  bool Emplace(const TMatPoint& AKey, const T& AValue)
  {
    if (Contains(AKey))
      return false;
    Note(AKey);
    if (!IsOnPlate(AKey.c, AKey.r))
      return FOff.emplace(AKey, AValue).second;
    FSlots[Slot(AKey)].emplace(AValue);
    ++FOnCount;
    return true;
  }
  // The entry of AKey, added with a default value when there is none.
  T& operator[](const TMatPoint& AKey)
  {
    Note(AKey);
    if (!IsOnPlate(AKey.c, AKey.r))
      return FOff[AKey];
    std::optional<T>& slot = FSlots[Slot(AKey)];
    if (!slot) {
      slot.emplace();
      ++FOnCount;
    }
    return *slot;
  }
  void Erase(const TMatPoint& AKey)
  {
    if (!Contains(AKey))
      return;
    Note(AKey);
    Put(AKey, std::nullopt);
  }
  void Clear()
  {
    if (FJournal.Recording())
      for (const auto& [key, value] : Entries())
        FJournal.Note(key, &value);
    if (FOnCount > 0)
      for (std::optional<T>& slot : FSlots)
        slot.reset();
    FOnCount = 0;
    FOff.clear();
  }
  int Size() const { return FOnCount + static_cast<int>(FOff.size()); }
  // Every entry in ascending position order, as the map would list them.
  std::vector<std::pair<TMatPoint, T>> Entries() const
  {
    std::vector<std::pair<TMatPoint, T>> entries;
    entries.reserve(static_cast<std::size_t>(Size()));
    for (std::size_t i = 0; i < FSlots.size(); ++i)
      if (FSlots[i])
        entries.emplace_back(TMatPoint{static_cast<int>(i) / PlateRows, static_cast<int>(i) % PlateRows}, *FSlots[i]);
    if (!FOff.empty()) {
      entries.insert(entries.end(), FOff.begin(), FOff.end());
      std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    }
    return entries;
  }

  void BeginUndo() { FJournal.Begin(); }
  void EndUndo() { FJournal.End(); }
  void Undo()
  {
    FJournal.Undo([this](const TMatPoint& AKey, std::optional<T>&& AFormer) { Put(AKey, std::move(AFormer)); });
  }

  bool operator==(const TPositionMap& AOther) const
  {
    return FOnCount == AOther.FOnCount && FSlots == AOther.FSlots && FOff == AOther.FOff;
  }

private:
  // Column after column, so slot order is position order.
  static std::size_t Slot(const TMatPoint& AKey) { return static_cast<std::size_t>(AKey.c * PlateRows + AKey.r); }
  void Note(const TMatPoint& AKey)
  {
    if (FJournal.Recording())
      FJournal.Note(AKey, Find(AKey));
  }
  // Sets or removes the entry of AKey.
  void Put(const TMatPoint& AKey, std::optional<T>&& AValue)
  {
    if (!IsOnPlate(AKey.c, AKey.r)) {
      if (AValue)
        FOff.insert_or_assign(AKey, std::move(*AValue));
      else
        FOff.erase(AKey);
      return;
    }
    std::optional<T>& slot = FSlots[Slot(AKey)];
    FOnCount += (AValue ? 1 : 0) - (slot ? 1 : 0);
    slot = std::move(AValue);
  }

  std::array<std::optional<T>, PlateSize> FSlots{};
  int FOnCount = 0;
  std::map<TMatPoint, T> FOff;
  TUndoJournal<TMatPoint, T> FJournal;
};

// The sections of a container by integer key: keys from 0 up to a bound in a vector indexed by
// key, any other key in an ordered map. Behaves as a std::map<int, TSectionCell>.
class TSectionMap {
public:
  TSectionMap() = default;

  const TSectionCell* Find(int AKey) const
  {
    if (!IsDense(AKey)) {
      const auto it = FOff.find(AKey);
      return it == FOff.end() ? nullptr : &it->second;
    }
    const auto i = static_cast<std::size_t>(AKey);
    return i < FDense.size() && FDense[i] ? &*FDense[i] : nullptr;
  }
  // For a change of the section in place.
  TSectionCell* FindForChange(int AKey)
  {
    Note(AKey);
    return const_cast<TSectionCell*>(Find(AKey));
  }
  // The stored section, or nullptr (nothing changes, AValue is not taken) when AKey has one already.
  template <typename V>
  TSectionCell* Emplace(int AKey, V&& AValue)
  {
    if (Find(AKey))
      return nullptr;
    Note(AKey);
    if (!IsDense(AKey))
      return &FOff.emplace(AKey, std::forward<V>(AValue)).first->second;
    std::optional<TSectionCell>& slot = DenseSlot(AKey);
    slot.emplace(std::forward<V>(AValue));
    ++FDenseCount;
    return &*slot;
  }
  TSectionCell& operator[](int AKey)
  {
    Note(AKey);
    if (!IsDense(AKey))
      return FOff[AKey];
    std::optional<TSectionCell>& slot = DenseSlot(AKey);
    if (!slot) {
      slot.emplace();
      ++FDenseCount;
    }
    return *slot;
  }
  void Erase(int AKey)
  {
    if (!Find(AKey))
      return;
    Note(AKey);
    Put(AKey, std::nullopt);
  }
  void Clear()
  {
    if (FJournal.Recording())
      ForEach([this](int AKey, const TSectionCell& ASection) { FJournal.Note(AKey, &ASection); });
    FDense.clear();
    FDenseCount = 0;
    FOff.clear();
  }
  int Size() const { return FDenseCount + static_cast<int>(FOff.size()); }
  // Calls AFn(key, section) in ascending key order.
  template <typename F>
  void ForEach(F&& AFn) const
  {
    auto it = FOff.begin();
    for (; it != FOff.end() && it->first < 0; ++it)
      AFn(it->first, it->second);
    for (std::size_t i = 0; i < FDense.size(); ++i)
      if (FDense[i])
        AFn(static_cast<int>(i), *FDense[i]);
    for (; it != FOff.end(); ++it)
      AFn(it->first, it->second);
  }

  void BeginUndo() { FJournal.Begin(); }
  void EndUndo() { FJournal.End(); }
  void Undo()
  {
    FJournal.Undo([this](int AKey, std::optional<TSectionCell>&& AFormer) { Put(AKey, std::move(AFormer)); });
  }

  // Unused slots at the end of the vector do not count.
  bool operator==(const TSectionMap& AOther) const
  {
    if (FDenseCount != AOther.FDenseCount || FOff != AOther.FOff)
      return false;
    const std::size_t n = std::max(FDense.size(), AOther.FDense.size());
    for (std::size_t i = 0; i < n; ++i) {
      const TSectionCell* a = i < FDense.size() && FDense[i] ? &*FDense[i] : nullptr;
      const TSectionCell* b = i < AOther.FDense.size() && AOther.FDense[i] ? &*AOther.FDense[i] : nullptr;
      if ((a == nullptr) != (b == nullptr) || (a && !(*a == *b)))
        return false;
    }
    return true;
  }

private:
  // Keys this far from 0 stay out of the vector, so a stray key never makes a huge one.
  static constexpr int DenseLimit = 4096;
  static bool IsDense(int AKey) { return AKey >= 0 && AKey < DenseLimit; }
  std::optional<TSectionCell>& DenseSlot(int AKey)
  {
    const auto i = static_cast<std::size_t>(AKey);
    if (i >= FDense.size())
      FDense.resize(i + 1);
    return FDense[i];
  }
  void Note(int AKey)
  {
    if (FJournal.Recording())
      FJournal.Note(AKey, Find(AKey));
  }
  // Sets or removes the section of AKey.
  void Put(int AKey, std::optional<TSectionCell>&& AValue)
  {
    if (!IsDense(AKey)) {
      if (AValue)
        FOff.insert_or_assign(AKey, std::move(*AValue));
      else
        FOff.erase(AKey);
      return;
    }
    const auto i = static_cast<std::size_t>(AKey);
    if (i >= FDense.size() && !AValue)
      return;
    std::optional<TSectionCell>& slot = DenseSlot(AKey);
    FDenseCount += (AValue ? 1 : 0) - (slot ? 1 : 0);
    slot = std::move(AValue);
  }

  std::vector<std::optional<TSectionCell>> FDense;
  int FDenseCount = 0;
  std::map<int, TSectionCell> FOff;
  TUndoJournal<int, TSectionCell> FJournal;
};
