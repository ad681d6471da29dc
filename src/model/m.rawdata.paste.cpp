#include "m.rawdata.container.h"

#include "mExceptions.h"

#include <QCoreApplication>

void TRawdataContainer::ParseSeedInto(const QStringList& ASrc, TRawDataSeed& ASeed, int& AColCount, TSeedRows* ARows)
{
  for (int i = 0; i < PlateRows; ++i) {
    if (i >= ASrc.size())
      throw EListError::IndexOutOfBounds(i);
    QStringList values = TRawDataSeed::SplitRow(ASrc[i]);
    if (values.size() > PlateCols)
      values.erase(values.begin() + PlateCols, values.end());
    const int n = static_cast<int>(values.size());
    // The first line fixes the width; every later line must have it, or the columns would not
    // line up with the plate.
    if (i == 0)
      AColCount = n;
    else if (n != AColCount)
      throw ELogical::Create(QCoreApplication::translate("Model", "The src columns not match"));
    for (QString& value : values)
      if (value.isEmpty())
        value = QStringLiteral("N/S");
    ASeed.AddValues(values);
    // The seed's row splits back into exactly these values (no value is empty), so they need not
    // be split again.
    if (ARows)
      (*ARows)[static_cast<std::size_t>(i)] = std::move(values);
  }
}

void TRawdataContainer::Paste(const QStringList& ASrc, int AColCount)
{
  (void)AColCount; // the caller's count of the first line; the lines themselves decide
  TChangeScope scope(*this);
  // The new plate is built aside, as every operation on the whole plate does; only the parts a
  // paste replaces are built (the sections simply go), which keeps a paste cheap.
  TRawDataSeed seed;
  int colCount = -1;
  TSeedRows rows;
  ParseSeedInto(ASrc, seed, colCount, &rows);
  TRawDataCellContainer rawData;
  TMat<TBlockType> blockTypes{btEmpty};
  TMat<int> cellIdx{-1};
  FillRawCells(rows, rawData, blockTypes, cellIdx);
  TGeneralInfo properties = FProperties;
  properties.SetDataSize(1, PlateRows + 1);
  properties.SetDataSize(2, colCount + 1);

  // Nothing below fails.
  FSeed = std::move(seed);
  FColCount = colCount;
  FRawData = std::move(rawData);
  FBlockTypes = blockTypes;
  FCellIdx = cellIdx;
  FProperties = std::move(properties);
  FMtrls.Clear();
  FStds.Clear();
  FNumberSeparator = FormatSettings().DecimalSeparator;
  scope.Done();
}
