/*
 * Walks the whole plate model and returns a text for the first inconsistency found, or an empty
 * string. The first pass goes from the plate text to the containers and proves that each value has
 * its one well. The second looks for wells at positions the text does not cover. The third goes
 * back from the sections to the wells, and a final count catches what the position checks cannot
 * see. Later passes rely on the row widths and the well count gathered by the first.
 */
#include "RawdataContainerAccess.h"

#include <QStringList>

#include <array>

QString TRawdataContainerAccess::InvariantError(const TRawdataContainer& APlate)
{
  const std::array<const TSectionCellContainer*, 3> containers = {&APlate.FMtrls, &APlate.FStds, &APlate.FRawData};  // by TBlockType
  const auto at = [](int c, int r) { return QStringLiteral("(%1, %2)").arg(c).arg(r); };

  // A plate without text is valid and has no rows at all; otherwise the row count must be
  // complete.
  if (APlate.FSeed.Count() != 0 && APlate.FSeed.Count() != PlateRows)
    return QStringLiteral("the plate text has %1 rows").arg(APlate.FSeed.Count());
  // Rows that the text lacks keep width 0, so the second pass treats all their columns as outside.
  std::array<int, PlateRows> widths{};
  int wells = 0;
  for (int r = 0; r < APlate.FSeed.Count(); ++r) {
    const QStringList values = TRawDataSeed::SplitRow(APlate.FSeed.Strings(r));
    widths[static_cast<std::size_t>(r)] = static_cast<int>(values.size());
    // Views bound their columns by ColCount: a wider row would hide wells.
    if (values.size() > APlate.FColCount)
      return QStringLiteral("row %1 has %2 values, ColCount is %3").arg(r).arg(values.size()).arg(APlate.FColCount);
    // The well count grows with the column: rows of 12 and 10 values add up to 22.
    for (int c = 0; c < values.size(); ++c, ++wells) {
      const TBlockType type = APlate.FBlockTypes(c, r);
      // This has to come before the lookup below, which uses the type as an index into the three
      // containers.
      if (type > btEmpty)
        return QStringLiteral("the block type at %1 is %2").arg(at(c, r)).arg(int(type));
      const TSectionCellContainer* own = containers[static_cast<std::size_t>(type)];
      for (const TSectionCellContainer* container : containers)
        if (container != own && container->HasMatPoint(c, r))
          return QStringLiteral("a second well at %1").arg(at(c, r));
      if (!own->HasMatPoint(c, r))
        return QStringLiteral("no well at %1 in the container of its block type").arg(at(c, r));
      const int key = own->MatSectionIdx(c, r);
      // The key is kept twice, in the container and in the plate's section index, and both must
      // agree.
      if (key != APlate.FCellIdx(c, r))
        return QStringLiteral("the well at %1 is under key %2, the section index says %3").arg(at(c, r)).arg(key).arg(APlate.FCellIdx(c, r));
      if (!own->Contains(key))
        return QStringLiteral("the well at %1 names the missing section %2").arg(at(c, r)).arg(key);
      const TSectionCell section = own->SectionCells(key);
      const int idx = section.PointIdxOf(c, r);
      if (idx < 0 || section.BlockType != type)
        return QStringLiteral("the section of the well at %1 does not hold it").arg(at(c, r));
      // The value is stored by position and again in the section's point, so both copies are
      // compared with the text.
      if (own->MatValues(c, r) != values[c] || section.FPoints[static_cast<std::size_t>(idx)].Value != values[c])
        return QStringLiteral("the value at %1 differs from the plate text").arg(at(c, r));
    }
  }
  for (int c = 0; c < PlateCols; ++c)
    for (int r = 0; r < PlateRows; ++r) {
      const bool inside = r < APlate.FSeed.Count() && c < widths[static_cast<std::size_t>(r)];
      for (const TSectionCellContainer* container : containers)
        if (!inside && container->HasMatPoint(c, r))
          return QStringLiteral("a well at %1 outside the plate text").arg(at(c, r));
    }
  int sectionWells = 0;
  for (const TSectionCellContainer* container : containers)
    for (int key : container->Keys()) {
      const TSectionCell section = container->SectionCells(key);
      sectionWells += section.GetPointLen();
      // Unassigned wells have no material kind to limit them, so their sections are exempt from
      // the size check.
      if (section.BlockType != btEmpty && section.GetPointLen() > WellCount(section.CriteriaMaterial))
        return QStringLiteral("section %1 holds %2 wells").arg(key).arg(section.GetPointLen());
      for (const TCellPoint& well : section.FPoints)
        if (!IsOnPlate(well.Col, well.Row) || !container->HasMatPoint(well.Col, well.Row) ||
            container->MatSectionIdx(well.Col, well.Row) != key)
          return QStringLiteral("section %1 holds the unregistered well %2").arg(key).arg(at(well.Col, well.Row));
    }
  // A position listed twice in one section passes the loop above, since both entries point to a
  // registered well. The totals reveal it: 3 values in the text against 4 section wells.
  if (sectionWells != wells)
    return QStringLiteral("%1 wells in sections, %2 on the plate").arg(sectionWells).arg(wells);
  return QString();
}
