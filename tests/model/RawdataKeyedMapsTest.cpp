/*
 * Runs one random test body over two map types, each described by a traits struct that supplies
 * the types, a seed, generators for keys and values, and a way to change a value. The map and its
 * reference carry over from round to round, so later rounds start from filled maps. Even rounds
 * keep their changes with EndUndo; odd rounds call Undo and must return to the copies taken before
 * BeginUndo.
 */
#include "m.rawdata.keyedmaps.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

// Both dictionaries must behave exactly as the std::map they stand for, for keys in their slots
// and any other, and an undo must bring back exactly the entries recording began with. Random
// operations are checked against a std::map after every step.
namespace {

// Plate positions, with some off the plate, and small integer values.
struct TPositions {
  using TMap = TPositionMap<int>;
  using TKey = TMatPoint;
  using TValue = int;
  static constexpr unsigned Seed = 7;

  // Columns -2 to 13 and rows -2 to 9 give 16 * 12 = 192 keys, of which 96 are on the plate, so
  // about half the operations use a key outside it.
  static TKey Key(std::mt19937& ARandom)
  {
    std::uniform_int_distribution<int> col(-2, 13), row(-2, 9);
    // A braced list is evaluated left to right, so the column is drawn before the row and the
    // sequence stays repeatable.
    return {col(ARandom), row(ARandom)};
  }
  static TValue Value(std::mt19937& ARandom) { return std::uniform_int_distribution<int>(0, 50)(ARandom); }
  // Generated values end at 50, so a changed value can't be mistaken for a fresh one.
  static void Change(TValue& AValue) { AValue += 1000; }
  static TKey LastSlot() { return {PlateCols - 1, PlateRows - 1}; }
};

// Section keys around the ends of the slot range, and sections.
struct TSections {
  using TMap = TSectionMap;
  using TKey = int;
  using TValue = TSectionCell;
  static constexpr unsigned Seed = 11;

  static TKey Key(std::mt19937& ARandom)
  {
    // With only eleven keys for 60 steps, duplicate inserts and erases of existing keys come up
    // often.
    static const std::vector<int> keys = {-5, -1, 0, 1, 2, 3, 7, 40, 4095, 4096, 100000};
    return keys[std::uniform_int_distribution<std::size_t>(0, keys.size() - 1)(ARandom)];
  }
  static TValue Value(std::mt19937& ARandom)
  {
    const int id = std::uniform_int_distribution<int>(1, 99)(ARandom);
    return TSectionCell::Create(id, btMaterial, cmNil_Antigen, TCellPoint::Create(id % 12, 0, 0, QStringLiteral("1")));
  }
  static void Change(TValue& AValue) { AValue.AddPoint(1, 1, QStringLiteral("2")); }
  static TKey LastSlot() { return 30; }
};

template <typename TTraits>
class KeyedMap : public ::testing::Test {};

using TMaps = ::testing::Types<TPositions, TSections>;
TYPED_TEST_SUITE(KeyedMap, TMaps);

}  // namespace

TYPED_TEST(KeyedMap, BehavesAsAMapForEveryKeyAndUndoesExactly)
{
  using TTraits = TypeParam;
  using TMap = typename TTraits::TMap;
  using TKey = typename TTraits::TKey;
  using TValue = typename TTraits::TValue;
  using TReference = std::map<TKey, TValue>;

  const auto expectSame = [](const TMap& AMap, const TReference& AReference) {
    // Equal sizes together with a match for every reference key rule out extra entries in the map.
    ASSERT_EQ(AMap.Size(), static_cast<int>(AReference.size()));
    for (const auto& [key, value] : AReference) {
      const TValue* found = AMap.Find(key);
      ASSERT_NE(found, nullptr);
      ASSERT_TRUE(*found == value);
    }
  };

  std::mt19937 random(TTraits::Seed);
  std::uniform_int_distribution<int> op(0, 6);
  TMap map;
  TReference reference;
  for (int round = 0; round < 40; ++round) {
    const bool undo = round % 2 == 1;
    const TMap before = map;
    const TReference referenceBefore = reference;
    map.BeginUndo();
    for (int step = 0; step < 60; ++step) {
      const TKey key = TTraits::Key(random);
      const TValue value = TTraits::Value(random);
      switch (op(random)) {
      case 0:
        // On a duplicate key Emplace must return null and leave the stored value alone, as
        // std::map::emplace does.
        EXPECT_EQ(map.Emplace(key, value) != nullptr, reference.emplace(key, value).second);
        break;
      case 1:
        map[key] = value;
        reference[key] = value;
        break;
      case 2:
        map.Erase(key);
        reference.erase(key);
        break;
      case 3:
        if (TValue* found = map.FindForChange(key)) {
          TTraits::Change(*found);
          TTraits::Change(reference[key]);
        }
        break;
      case 4:
        // Clearing is limited to steps 0, 20 and 40; at one operation in seven the maps would
        // hardly fill up.
        if (step % 20 == 0) {
          map.Clear();
          reference.clear();
        }
        break;
      default:
        EXPECT_EQ(map.Contains(key), reference.count(key) != 0);
        break;
      }
      expectSame(map, reference);
    }
    // The reference iterates in key order, so this comparison also requires Entries to be sorted
    // by key.
    const std::vector<std::pair<TKey, TValue>> entries = map.Entries();
    EXPECT_TRUE(entries == (std::vector<std::pair<TKey, TValue>>(reference.begin(), reference.end())));
    if (undo) {
      map.Undo();
      reference = referenceBefore;
      EXPECT_TRUE(map == before);
    } else {
      map.EndUndo();
    }
    expectSame(map, reference);
  }

  // Equal contents compare equal, however far the slot store once grew.
  TMap grown;
  grown.Emplace(TTraits::LastSlot(), TTraits::Value(random));
  grown.Erase(TTraits::LastSlot());
  EXPECT_TRUE(grown == TMap());
}
