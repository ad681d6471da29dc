#pragma once
// The dictionaries behind the well containers: one keyed by plate position, one keyed by section
// key. Both behave as the std::map they stand for, without allocating for the keys of a plate,
// and can record their changes so that an operation that fails part way can take them back.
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

// A dictionary that behaves as a std::map<K, T> without allocating for the keys a plate uses:
// those sit in slots indexed by the key, any other key in an ordered map. ASlots is the slot
// store: Holds(key) tells a slotted key, Index(key) and KeyAt(index) map keys to slots in key
// order, Get(index) reads a slot (nullptr beyond the store), At(index) gives one to write (the
// store grows as needed), Count() is the number of slots and Reset(any) empties them all.
template <typename K, typename T, typename ASlots>
class TSlottedMap {
public:
  TSlottedMap() = default;

  const T* Find(const K& AKey) const
  {
    if (!ASlots::Holds(AKey)) {
      const auto it = FOff.find(AKey);
      return it == FOff.end() ? nullptr : &it->second;
    }
    const std::optional<T>* slot = FSlots.Get(ASlots::Index(AKey));
    return slot && *slot ? &**slot : nullptr;
  }
  // For a change of the entry in place.
  T* FindForChange(const K& AKey)
  {
    Note(AKey);
    return const_cast<T*>(Find(AKey));
  }
  bool Contains(const K& AKey) const { return Find(AKey) != nullptr; }
  // The stored entry, or nullptr (nothing changes, AValue is not taken) when AKey has one already.
  template <typename V>
  T* Emplace(const K& AKey, V&& AValue)
  {
    if (Contains(AKey))
      return nullptr;
    Note(AKey);
    if (!ASlots::Holds(AKey))
      return &FOff.emplace(AKey, std::forward<V>(AValue)).first->second;
    std::optional<T>& slot = FSlots.At(ASlots::Index(AKey));
    slot.emplace(std::forward<V>(AValue));
    ++FSlotted;
    return &*slot;
  }
  // The entry of AKey, added with a default value when there is none.
  T& operator[](const K& AKey)
  {
    Note(AKey);
    if (!ASlots::Holds(AKey))
      return FOff[AKey];
    std::optional<T>& slot = FSlots.At(ASlots::Index(AKey));
    if (!slot) {
      slot.emplace();
      ++FSlotted;
    }
    return *slot;
  }
  void Erase(const K& AKey)
  {
    if (!Contains(AKey))
      return;
    Note(AKey);
    Put(AKey, std::nullopt);
  }
  void Clear()
  {
    if (FJournal.Recording())
      ForEach([this](const K& AKey, const T& AValue) { FJournal.Note(AKey, &AValue); });
    FSlots.Reset(FSlotted > 0);
    FSlotted = 0;
    FOff.clear();
  }
  int Size() const { return FSlotted + static_cast<int>(FOff.size()); }
  // Calls AFn(key, value) in ascending key order, as the map would list them.
  template <typename F>
  void ForEach(F&& AFn) const
  {
    auto off = FOff.begin();
    for (std::size_t i = 0; i < FSlots.Count(); ++i) {
      const std::optional<T>* slot = FSlots.Get(i);
      if (!slot || !*slot)
        continue;
      const K key = ASlots::KeyAt(i);
      for (; off != FOff.end() && off->first < key; ++off)
        AFn(off->first, off->second);
      AFn(key, **slot);
    }
    for (; off != FOff.end(); ++off)
      AFn(off->first, off->second);
  }
  std::vector<std::pair<K, T>> Entries() const
  {
    std::vector<std::pair<K, T>> entries;
    entries.reserve(static_cast<std::size_t>(Size()));
    ForEach([&entries](const K& AKey, const T& AValue) { entries.emplace_back(AKey, AValue); });
    return entries;
  }

  void BeginUndo() { FJournal.Begin(); }
  void EndUndo() { FJournal.End(); }
  void Undo()
  {
    FJournal.Undo([this](const K& AKey, std::optional<T>&& AFormer) { Put(AKey, std::move(AFormer)); });
  }

  // Empty slots do not count, however far the store once grew.
  bool operator==(const TSlottedMap& AOther) const
  {
    if (FSlotted != AOther.FSlotted || FOff != AOther.FOff)
      return false;
    const std::size_t n = std::max(FSlots.Count(), AOther.FSlots.Count());
    for (std::size_t i = 0; i < n; ++i) {
      const std::optional<T>* a = FSlots.Get(i);
      const std::optional<T>* b = AOther.FSlots.Get(i);
      const bool hasA = a && *a;
      const bool hasB = b && *b;
      if (hasA != hasB || (hasA && !(**a == **b)))
        return false;
    }
    return true;
  }

private:
  void Note(const K& AKey)
  {
    if (FJournal.Recording())
      FJournal.Note(AKey, Find(AKey));
  }
  // Sets or removes the entry of AKey.
  void Put(const K& AKey, std::optional<T>&& AValue)
  {
    if (!ASlots::Holds(AKey)) {
      if (AValue)
        FOff.insert_or_assign(AKey, std::move(*AValue));
      else
        FOff.erase(AKey);
      return;
    }
    const std::size_t i = ASlots::Index(AKey);
    if (!AValue && i >= FSlots.Count())
      return;
    std::optional<T>& slot = FSlots.At(i);
    FSlotted += (AValue ? 1 : 0) - (slot ? 1 : 0);
    slot = std::move(AValue);
  }

  ASlots FSlots;
  int FSlotted = 0;
  std::map<K, T> FOff;
  TUndoJournal<K, T> FJournal;
};

// A fixed slot for each of the 96 positions on the plate, column after column, so slot order is
// position order.
template <typename T>
class TPlateSlots {
public:
  static bool Holds(const TMatPoint& AKey) { return IsOnPlate(AKey.c, AKey.r); }
  static std::size_t Index(const TMatPoint& AKey) { return static_cast<std::size_t>(AKey.c * PlateRows + AKey.r); }
  static TMatPoint KeyAt(std::size_t AIndex) { return {static_cast<int>(AIndex) / PlateRows, static_cast<int>(AIndex) % PlateRows}; }
  std::size_t Count() const { return FSlots.size(); }
  const std::optional<T>* Get(std::size_t AIndex) const { return AIndex < FSlots.size() ? &FSlots[AIndex] : nullptr; }
  std::optional<T>& At(std::size_t AIndex) { return FSlots[AIndex]; }
  void Reset(bool AAny)
  {
    if (AAny)
      for (std::optional<T>& slot : FSlots)
        slot.reset();
  }

private:
  std::array<std::optional<T>, PlateSize> FSlots{};
};

// Slots for the keys from 0 up to a bound, in a vector that grows to the highest key used. Keys
// this far from 0 stay out of it, so a stray key never makes a huge one.
template <typename T>
class TDenseSlots {
public:
  static constexpr int DenseLimit = 4096;
  static bool Holds(int AKey) { return AKey >= 0 && AKey < DenseLimit; }
  static std::size_t Index(int AKey) { return static_cast<std::size_t>(AKey); }
  static int KeyAt(std::size_t AIndex) { return static_cast<int>(AIndex); }
  std::size_t Count() const { return FSlots.size(); }
  const std::optional<T>* Get(std::size_t AIndex) const { return AIndex < FSlots.size() ? &FSlots[AIndex] : nullptr; }
  std::optional<T>& At(std::size_t AIndex)
  {
    if (AIndex >= FSlots.size())
      FSlots.resize(AIndex + 1);
    return FSlots[AIndex];
  }
  void Reset(bool) { FSlots.clear(); }

private:
  std::vector<std::optional<T>> FSlots;
};

// Keyed by plate position, on the plate and off it: behaves as a std::map<TMatPoint, T>.
template <typename T>
using TPositionMap = TSlottedMap<TMatPoint, T, TPlateSlots<T>>;

// The sections of a container by integer key: behaves as a std::map<int, TSectionCell>.
using TSectionMap = TSlottedMap<int, TSectionCell, TDenseSlots<TSectionCell>>;
