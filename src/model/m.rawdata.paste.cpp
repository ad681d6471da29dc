#include "m.rawdata.container.h"

#include "mExceptions.h"

void TRawdataContainer::ParseSeed(const QStringList& ASrc)
{
  FColCount = -1;
  FSeed.Clear();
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
      FColCount = n;
    else if (n != FColCount)
      throw ELogical::Create(QStringLiteral("The src columns not match"));
    for (QString& value : values)
      if (value.isEmpty())
        value = QStringLiteral("N/S");
    FSeed.AddValues(values);
  }
}

void TRawdataContainer::Paste(const QStringList& ASrc, int AColCount)
{
  (void)AColCount; // the caller's count of the first line; the lines themselves decide
  TChangeScope scope(*this);
  const TPlateState former = SaveState();
  try {
    ParseSeed(ASrc);
    BuildRawCells();
    FMtrls.Clear();
    FStds.Clear();
  } catch (...) {
    RestoreState(former);
    throw;
  }
  scope.Done();
}
