#pragma once
// The plate model's invariant, checked after every fuzz input and in the file tests: every
// position inside the plate text holds exactly one well, in the container of its block type,
// under the key its section index names, with the plate text's value; no well is registered
// anywhere else; every section's wells are registered under its own key.
#include "m.rawdata.container.h"

#include <QString>
#include <QStringList>

#include <array>

// APlate offers Seed(), RawData(), Stds(), Mtrls(), MatBlockTypes(), CellIdx(c, r), ColCount().
// Empty text when the plate is sound, otherwise what is broken.
template <typename TPlate>
QString PlateInvariantError(const TPlate& APlate)
{
  const TRawDataSeed& seed = APlate.Seed();
  const std::array<const TSectionCellContainer*, 3> containers = {&APlate.Mtrls(), &APlate.Stds(), &APlate.RawData()};
  const auto at = [](int c, int r) { return QStringLiteral("(%1, %2)").arg(c).arg(r); };

  if (seed.Count() != 0 && seed.Count() != PlateRows)
    return QStringLiteral("the plate text has %1 rows").arg(seed.Count());
  std::array<int, PlateRows> widths{};
  for (int r = 0; r < seed.Count(); ++r) {
    const QStringList values = TRawDataSeed::SplitRow(seed.Strings(r));
    widths[static_cast<std::size_t>(r)] = static_cast<int>(values.size());
    if (values.size() != APlate.ColCount())
      return QStringLiteral("row %1 has %2 values, ColCount is %3").arg(r).arg(values.size()).arg(APlate.ColCount());
    for (int c = 0; c < values.size(); ++c) {
      const TBlockType type = APlate.MatBlockTypes()(c, r);
      const TSectionCellContainer* own = containers[static_cast<std::size_t>(type)];
      for (const TSectionCellContainer* container : containers)
        if (container != own && container->HasMatPoint(c, r))
          return QStringLiteral("a second well at %1").arg(at(c, r));
      if (!own->HasMatPoint(c, r))
        return QStringLiteral("no well at %1 in the container of its block type").arg(at(c, r));
      const int key = own->MatSectionIdx(c, r);
      if (key != APlate.CellIdx(c, r))
        return QStringLiteral("the well at %1 is under key %2, the section index says %3").arg(at(c, r)).arg(key).arg(APlate.CellIdx(c, r));
      if (!own->Contains(key))
        return QStringLiteral("the well at %1 names the missing section %2").arg(at(c, r)).arg(key);
      const TSectionCell section = own->SectionCells(key);
      const int idx = section.PointIdxOf(c, r);
      if (idx < 0)
        return QStringLiteral("the section of the well at %1 does not hold it").arg(at(c, r));
      if (own->MatValues(c, r) != values[c] || section.FPoints[static_cast<std::size_t>(idx)].Value != values[c])
        return QStringLiteral("the value at %1 differs from the plate text").arg(at(c, r));
    }
  }
  for (int c = 0; c < PlateCols; ++c)
    for (int r = 0; r < PlateRows; ++r) {
      const bool inside = r < seed.Count() && c < widths[static_cast<std::size_t>(r)];
      for (const TSectionCellContainer* container : containers)
        if (!inside && container->HasMatPoint(c, r))
          return QStringLiteral("a well at %1 outside the plate text").arg(at(c, r));
    }
  for (const TSectionCellContainer* container : containers)
    for (int key : container->Keys())
      for (const TCellPoint& well : container->SectionCells(key).FPoints)
        if (!IsOnPlate(well.Col, well.Row) || !container->HasMatPoint(well.Col, well.Row) ||
            container->MatSectionIdx(well.Col, well.Row) != key)
          return QStringLiteral("section %1 holds the unregistered well %2").arg(key).arg(at(well.Col, well.Row));
  return QString();
}
