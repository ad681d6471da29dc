#pragma once
// Checks shared by the layout and placement tests: the plate's invariant, raised messages, and
// whether the model's lock is free.
#include "RawdataTestPlate.h"

#include "CodeSiteLogger.h"
#include "Exceptions.h"

#include <gtest/gtest.h>

#include <QRecursiveMutex>

#include <array>
#include <thread>

namespace PlateCheck {

template <typename F>
QString RaisedMessage(F AAction)
{
  try {
    AAction();
  } catch (const Exception& e) {
    return e.Message();
  }
  return QStringLiteral("<nothing raised>");
}

// Whether another thread could take the lock right now.
inline bool LockIsFree(QRecursiveMutex& ALock)
{
  bool free = false;
  std::thread other([&] {
    free = ALock.tryLock();
    if (free)
      ALock.unlock();
  });
  other.join();
  return free;
}

// Every position of the seed holds exactly one well, in the container of its block type, under the
// key recorded for the position, inside that section; no section holds a well the plate lacks, and
// no group holds more wells than its kind has.
inline ::testing::AssertionResult IsConsistent(const TTestPlate& APlate)
{
  // Indexed by TBlockType: btMaterial, btStandard, btEmpty.
  const std::array<const TSectionCellContainer*, 3> containers = {&APlate.Mtrls(), &APlate.Stds(), &APlate.RawData()};
  int wells = 0;
  for (int r = 0; r < APlate.Seed().Count(); ++r) {
    const int cols = static_cast<int>(TRawDataSeed::SplitRow(APlate.Seed().Strings(r)).size());
    for (int c = 0; c < cols; ++c, ++wells) {
      int holders = 0;
      for (const TSectionCellContainer* container : containers)
        holders += container->HasMatPoint(c, r) ? 1 : 0;
      if (holders != 1)
        return ::testing::AssertionFailure() << "(" << c << "," << r << ") is held " << holders << " times";
      const TBlockType block = APlate.MatBlockTypes()(c, r);
      const TSectionCellContainer& owner = *containers[block];
      if (!owner.HasMatPoint(c, r))
        return ::testing::AssertionFailure() << "(" << c << "," << r << ") is not in the container of its block type";
      const int key = APlate.CellIdx(c, r);
      if (owner.MatSectionIdx(c, r) != key || !owner.Contains(key))
        return ::testing::AssertionFailure() << "(" << c << "," << r << ") has no section under key " << key;
      const TSectionCell section = owner.SectionCells(key);
      if (section.PointIdxOf(c, r) < 0 || section.BlockType != block)
        return ::testing::AssertionFailure() << "section " << key << " does not hold (" << c << "," << r << ")";
    }
  }
  int sectionWells = 0;
  for (const TSectionCellContainer* container : containers)
    for (int key : container->Keys()) {
      const TSectionCell section = container->SectionCells(key);
      sectionWells += section.GetPointLen();
      if (section.BlockType != btEmpty && section.GetPointLen() > WellCount(section.CriteriaMaterial))
        return ::testing::AssertionFailure() << "section " << key << " holds " << section.GetPointLen() << " wells";
    }
  if (sectionWells != wells)
    return ::testing::AssertionFailure() << sectionWells << " wells in sections, " << wells << " on the plate";
  return ::testing::AssertionSuccess();
}

} // namespace PlateCheck
