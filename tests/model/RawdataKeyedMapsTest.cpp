#include "m.rawdata.keyedmaps.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

// Both dictionaries must behave exactly as the std::map they stand for, on the plate and off it,
// and an undo must bring back exactly the entries recording began with. Random operations are
// checked against a std::map after every step.
namespace {

template <typename K, typename T, typename M>
void ExpectSame(const M& AMap, const std::map<K, T>& AReference)
{
  ASSERT_EQ(AMap.Size(), static_cast<int>(AReference.size()));
  for (const auto& [key, value] : AReference) {
    const T* found = AMap.Find(key);
    ASSERT_NE(found, nullptr);
    ASSERT_EQ(*found, value);
  }
}

TSectionCell Section(int AFixedId)
{
  return TSectionCell::Create(AFixedId, btMaterial, cmNil_Antigen, TCellPoint::Create(AFixedId % 12, 0, 0, QStringLiteral("1")));
}

} // namespace

TEST(PositionMap, BehavesAsAMapOnAndOffThePlateAndUndoesExactly)
{
  std::mt19937 random(7);
  std::uniform_int_distribution<int> col(-2, 13), row(-2, 9), op(0, 6), value(0, 50);
  TPositionMap<int> map;
  std::map<TMatPoint, int> reference;
  for (int round = 0; round < 40; ++round) {
    const bool undo = round % 2 == 1;
    const TPositionMap<int> before = map;
    const std::map<TMatPoint, int> referenceBefore = reference;
    map.BeginUndo();
    for (int step = 0; step < 60; ++step) {
      const TMatPoint key{col(random), row(random)};
      const int v = value(random);
      switch (op(random)) {
      case 0:
        EXPECT_EQ(map.Emplace(key, v), reference.emplace(key, v).second);
        break;
      case 1:
        map[key] = v;
        reference[key] = v;
        break;
      case 2:
        map.Erase(key);
        reference.erase(key);
        break;
      case 3:
        if (int* found = map.FindForChange(key)) {
          *found = v;
          reference[key] = v;
        }
        break;
      case 4:
        if (step % 20 == 0) {
          map.Clear();
          reference.clear();
        }
        break;
      default:
        EXPECT_EQ(map.Contains(key), reference.count(key) != 0);
        break;
      }
      ExpectSame(map, reference);
    }
    const std::vector<std::pair<TMatPoint, int>> entries = map.Entries();
    EXPECT_EQ(entries, (std::vector<std::pair<TMatPoint, int>>(reference.begin(), reference.end())));
    if (undo) {
      map.Undo();
      reference = referenceBefore;
      EXPECT_TRUE(map == before);
    } else {
      map.EndUndo();
    }
    ExpectSame(map, reference);
  }
}

TEST(SectionMap, BehavesAsAMapForEveryKeyAndUndoesExactly)
{
  std::mt19937 random(11);
  const std::vector<int> keys = {-5, -1, 0, 1, 2, 3, 7, 40, 4095, 4096, 100000};
  std::uniform_int_distribution<std::size_t> pick(0, keys.size() - 1);
  std::uniform_int_distribution<int> op(0, 5), value(1, 99);
  TSectionMap map;
  std::map<int, TSectionCell> reference;
  for (int round = 0; round < 40; ++round) {
    const bool undo = round % 2 == 0;
    const TSectionMap before = map;
    const std::map<int, TSectionCell> referenceBefore = reference;
    map.BeginUndo();
    for (int step = 0; step < 40; ++step) {
      const int key = keys[pick(random)];
      const TSectionCell section = Section(value(random));
      switch (op(random)) {
      case 0:
        EXPECT_EQ(map.Emplace(key, section) != nullptr, reference.emplace(key, section).second);
        break;
      case 1:
        map[key] = section;
        reference[key] = section;
        break;
      case 2:
        map.Erase(key);
        reference.erase(key);
        break;
      case 3:
        if (TSectionCell* found = map.FindForChange(key)) {
          found->AddPoint(1, 1, QStringLiteral("2"));
          reference[key].AddPoint(1, 1, QStringLiteral("2"));
        }
        break;
      case 4:
        if (step % 15 == 0) {
          map.Clear();
          reference.clear();
        }
        break;
      default:
        break;
      }
      ExpectSame(map, reference);
    }
    std::vector<int> order;
    map.ForEach([&](int AKey, const TSectionCell&) { order.push_back(AKey); });
    std::vector<int> referenceOrder;
    for (const auto& entry : reference)
      referenceOrder.push_back(entry.first);
    EXPECT_EQ(order, referenceOrder);
    if (undo) {
      map.Undo();
      reference = referenceBefore;
      EXPECT_TRUE(map == before);
    } else {
      map.EndUndo();
    }
    ExpectSame(map, reference);
  }

  // Equal contents compare equal, however far the vector once grew.
  TSectionMap grown;
  grown.Emplace(30, Section(1));
  grown.Erase(30);
  EXPECT_TRUE(grown == TSectionMap());
}
