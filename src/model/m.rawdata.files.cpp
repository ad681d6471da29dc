// The plate file format: writing a plate as a .qdf data file or a .qff layout file, and reading
// one back. Files are UTF-16LE with the byte-order mark FF FE and CR LF after every line.
#include "m.rawdata.container.h"
#include "m.rawdata.qfmtbuf.h"

#include "IntText.h"
#include "CodeSiteLogger.h"
#include "Format.h"
#include "RegIniFile.h"
#include "SaveFile.h"
#include "mAssert.h"
#include "mStringsHelper.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QTextStream>

#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <new>

namespace {

// Line breaks and NUL would end a line or the whole text for the reader: they become spaces.
QString Written(QString AText)
{
  for (QChar& ch : AText)
    if (ch == u'\r' || ch == u'\n' || ch == QChar(0))
      ch = u' ';
  return AText;
}

void WriteLine(QTextStream& ABuf, const QString& ALine) { ABuf << ALine << QStringLiteral("\r\n"); }

void WriteValue(QTextStream& ABuf, const QString& AName, const QString& AValue)
{
  WriteLine(ABuf, AName + u'=' + Written(AValue));
}

// A point text's number field: a decimal integer, and one that stays one after subtracting 1.
int PointNumber(const QString& AField)
{
  const int value = StrToInt(AField);
  if (value == std::numeric_limits<int>::min())
    throw EConvertError(Format(QCoreApplication::translate("Model", "'%s' is not a valid integer value"), {AField}));
  return value;
}

// At least two digits, as the run date is written.
QString TwoDigits(int AValue) { return QStringLiteral("%1").arg(AValue, 2, 10, QChar(u'0')); }

// A well as the file writes it, 1-based: "column|row".
QString WellText(const TMatPoint& APoint) { return QStringLiteral("%1|%2").arg(APoint.c + 1).arg(APoint.r + 1); }

QChar RowLetter(int r) { return QChar(static_cast<char16_t>(u'A' + r)); }

// The plate's parts that a load fills, block by block.
struct TLoadTarget {
  TRawDataCellContainer& RawData;
  TSectionCellContainer& Stds;
  TSectionCellContainer& Mtrls;
  TMat<TBlockType>& BlockTypes;
  TMat<int>& CellIdx;
  std::map<TMatPoint, int> Blocks;  // the block of every well read so far
};

// Checks one block against what the writer guarantees, before any of it is used.
void CheckBlock(const TQFmtBuf::TSection& ABlock, const std::map<TMatPoint, int>& ABlocks)
{
  const int count = ABlock.PointCnt();
  switch (ABlock.Block()) {
  case btMaterial:
    if (ABlock.Material() != cmNil_Antigen && ABlock.Material() != cmNil_Antigen_Mitogen)
      throw EFileError(Format(QCoreApplication::translate("Model", "a subject block needs CriteriaType 0 or 1, not %d"),
                              {int(ABlock.Material())}));
    if (count > WellCount(ABlock.Material()))
      throw EFileError(Format(QCoreApplication::translate("Model", "%d wells are more than a subject of CriteriaType %d holds (%d)"),
                              {count, int(ABlock.Material()), WellCount(ABlock.Material())}));
    break;
  case btStandard:
    if (ABlock.Material() != cmStandard)
      throw EFileError(Format(QCoreApplication::translate("Model", "a standard block needs CriteriaType 2, not %d"),
                              {int(ABlock.Material())}));
    if (count > WellCount(cmStandard))
      throw EFileError(Format(QCoreApplication::translate("Model", "%d wells are more than a standard replicate set holds (%d)"),
                              {count, WellCount(cmStandard)}));
    break;
  case btEmpty:
    if (count != 1)
      throw EFileError(Format(QCoreApplication::translate("Model", "a block of an unassigned well holds exactly one well, not %d"),
                              {count}));
    VASSERT(ABlock.Points().front().Col <= PlateCols - 1, "ccccccccccccc");
    VASSERT(ABlock.Points().front().Row <= PlateRows - 1, "rrrrrrrrr");
    break;
  }

  std::map<TMatPoint, int> own;
  for (const TCellPoint& well : ABlock.Points()) {
    if (!IsOnPlate(well.Col, well.Row))
      throw EFileError(Format(QCoreApplication::translate("Model", "the well %s lies outside the plate (columns 1 to 12, rows 1 to 8)"),
                              {WellText(well.MatPoint())}));
    const auto it = ABlocks.find(well.MatPoint());
    if (it != ABlocks.end())
      throw EFileError(Format(QCoreApplication::translate("Model", "the well %s is already in [Cell%d]"),
                              {WellText(well.MatPoint()), it->second}));
    if (!own.emplace(well.MatPoint(), 0).second)
      throw EFileError(Format(QCoreApplication::translate("Model", "the well %s occurs twice in the block"),
                              {WellText(well.MatPoint())}));
  }
}

// Adds one checked block: a subject or standard section under the next key of its container,
// or an unassigned well.
void AddBlock(TLoadTarget& ATarget, int AIdx, const TQFmtBuf::TSection& ABlock)
{
  CheckBlock(ABlock, ATarget.Blocks);
  for (const TCellPoint& well : ABlock.Points())
    ATarget.Blocks.emplace(well.MatPoint(), AIdx);

  if (ABlock.Block() == btEmpty) {
    const TCellPoint& well = ABlock.Points().front();
    const int n = ATarget.RawData.Count();
    ATarget.RawData.AddSectionCell(n, TSectionCell::CreateEmpty(n, well.Col, well.Row, well.Value));
    ATarget.BlockTypes.SetItems(well.Col, well.Row, btEmpty);
    ATarget.CellIdx.SetItems(well.Col, well.Row, n);
    return;
  }

  TSectionCellContainer& container = ABlock.Block() == btStandard ? ATarget.Stds : ATarget.Mtrls;
  const int n = container.Count();
  TSectionCell section = ABlock.PointCnt() > 0
                             ? TSectionCell::Create(ABlock.FixedID(), ABlock.Block(), ABlock.Material(), ABlock.Points().front())
                             : TSectionCell::Create(ABlock.FixedID(), ABlock.Block(), ABlock.Material());
  if (ABlock.HasID())
    section.ID = ABlock.ID();
  container.AddSectionCell(n, section);
  for (int i = 0; i < ABlock.PointCnt(); ++i) {
    const TCellPoint& well = ABlock.Points()[static_cast<std::size_t>(i)];
    if (i > 0)
      container.AddPoint(n, well);
    ATarget.BlockTypes.SetItems(well.Col, well.Row, ABlock.Block());
    ATarget.CellIdx.SetItems(well.Col, well.Row, n);
  }
}

// The wells must form full rows of one width from column 1, so that the plate text lines up with
// the plate's columns. Returns the width.
int CheckFullRows(const std::map<TMatPoint, int>& ABlocks)
{
  std::array<std::array<bool, PlateCols>, PlateRows> present{};
  for (const auto& [point, block] : ABlocks)
    present[static_cast<std::size_t>(point.r)][static_cast<std::size_t>(point.c)] = true;

  int width = 0;
  for (int r = 0; r < PlateRows; ++r) {
    const auto& row = present[static_cast<std::size_t>(r)];
    int n = 0;
    while (n < PlateCols && row[static_cast<std::size_t>(n)])
      ++n;
    for (int c = n; c < PlateCols; ++c)
      if (row[static_cast<std::size_t>(c)])
        throw EFileError(Format(QCoreApplication::translate("Model", "the wells do not form full rows: row %s has no well in column %d"),
                                {QString(RowLetter(r)), n + 1}));
    if (r == 0)
      width = n;
    else if (n != width)
      throw EFileError(Format(QCoreApplication::translate("Model", "the wells do not form full rows of one width: row %s has %d wells, row A has %d"),
                              {QString(RowLetter(r)), n, width}));
  }
  return width;
}

}  // namespace

// ---- records ----

TCellPoint TCellPoint::Create(const QString& ASrc)
{
  // Column, row and number, then the value: everything after the third "|", which may hold "|"
  // itself or be empty.
  const qsizetype first = ASrc.indexOf(u'|');
  const qsizetype second = first < 0 ? -1 : ASrc.indexOf(u'|', first + 1);
  const qsizetype third = second < 0 ? -1 : ASrc.indexOf(u'|', second + 1);
  VASSERT(third >= 0, QStringLiteral("Invalid parameter: ") + ASrc);

  TCellPoint point;
  point.Col = PointNumber(ASrc.left(first)) - 1;
  point.Row = PointNumber(ASrc.mid(first + 1, second - first - 1)) - 1;
  point.FIdx = PointNumber(ASrc.mid(second + 1, third - second - 1)) - 1;
  point.Value = ASrc.mid(third + 1);
  return point;
}

void TSectionCell::Write(int AIdx, QTextStream* ABuf) const
{
  VASSERT(ABuf != nullptr, "ABuf is not assigned!!");
  QTextStream& buf = *ABuf;
  WriteLine(buf, QStringLiteral("[Cell%1]").arg(AIdx));
  for (int i = 0; i < GetPointLen(); ++i) {
    const TCellPoint& point = FPoints[static_cast<std::size_t>(i)];
    const int number = BlockType == btEmpty ? -1 : i + 1;
    WriteValue(buf, QStringLiteral("Point%1").arg(i),
               QStringLiteral("%1|%2|%3|").arg(point.Col + 1).arg(point.Row + 1).arg(number) + point.Value);
  }
  if (BlockType != btEmpty) {
    WriteLine(buf, QStringLiteral("CriteriaType=%1").arg(int(CriteriaMaterial)));
    WriteLine(buf, QStringLiteral("FixedID=%1").arg(BlockType == btMaterial ? AIdx + 1 : 0));
    WriteValue(buf, QStringLiteral("ID"), ID);
  }
  WriteLine(buf, QStringLiteral("BlockType=%1").arg(int(BlockType)));
  if (BlockType != btEmpty)
    WriteLine(buf, QString());
}

TGeneralInfo TGeneralInfo::Create(const QStringList& ASectionValues)
{
  const TStringsValuesIndex values(ASectionValues);
  TGeneralInfo info;
  for (const QString& line : ASectionValues) {
    const QString key = TMemIniFile::KeyOf(line);
    if (key.startsWith(QLatin1String("CurveType")))
      info.FCurveType = values.ValueAsInteger(QStringLiteral("CurveType"));
    else if (key == QLatin1String("RunNumber"))
      info.FRunNumber = values.ValueAsString(key);
    else if (key == QLatin1String("KitBatchNumber"))
      info.FKitBatchNumber = values.ValueAsString(key);
    else if (key == QLatin1String("Operator"))
      info.FOperator = values.ValueAsString(key);
    else if (key == QLatin1String("DataRows"))
      info.FDataRows = values.ValueAsInteger(key);
    else if (key == QLatin1String("DataCols"))
      info.FDataCols = values.ValueAsInteger(key);
    else if (key == QLatin1String("DecimalSeperator"))
      info.FDecimalSeparator = values.ValueAsChar(key);
    else if (key == QLatin1String("DateSeperator"))
      info.FDateSeparator = values.ValueAsChar(key);
  }
  try {
    info.FRunDate = StrToRunDate(values.ValueAsString(QStringLiteral("RunDate")), info.FDateSeparator);
  } catch (const Exception& error) {
    throw EFileError(QStringLiteral("RunDate: ") + error.Message());
  }
  return info;
}

QString TGeneralInfo::RunDateText() const
{
  if (!FHasValue)
    return QString();
  // The day is the whole part, toward zero, as for every date-time; a value that names no
  // calendar day of the years 1 to 9999 has no text, so whatever is written reads back.
  static const QDate zero(1899, 12, 30);
  static const double first = static_cast<double>(zero.daysTo(QDate(1, 1, 1)));
  static const double last = static_cast<double>(zero.daysTo(QDate(9999, 12, 31)));
  const double days = std::trunc(FRunDate);
  if (!(days >= first && days <= last))
    return QString();
  const QDate date = zero.addDays(static_cast<qint64>(days));
  const QChar separator = FormatSettings().DateSeparator;
  return TwoDigits(date.day()) + separator + TwoDigits(date.month()) + separator + TwoDigits(date.year());
}

void TGeneralInfo::WriteFmt(QTextStream* ABuf, bool AContainProperty) const
{
  VASSERT(ABuf != nullptr, "ABuf is not assigned!!");
  QTextStream& buf = *ABuf;
  WriteLine(buf, QStringLiteral("[GeneralInfo]"));
  WriteLine(buf, QStringLiteral("CurveType=%1").arg(FCurveType));
  if (!AContainProperty || !FHasValue)
    return;
  const TFormatSettings& settings = FormatSettings();
  WriteValue(buf, QStringLiteral("RunDate"), RunDateText());
  WriteValue(buf, QStringLiteral("RunNumber"), FRunNumber);
  WriteValue(buf, QStringLiteral("KitBatchNumber"), FKitBatchNumber);
  WriteValue(buf, QStringLiteral("Operator"), FOperator);
  WriteLine(buf, QStringLiteral("DataRows=%1").arg(FDataRows));
  WriteLine(buf, QStringLiteral("DataCols=%1").arg(FDataCols));
  WriteValue(buf, QStringLiteral("DecimalSeperator"), QString(settings.DecimalSeparator));
  WriteValue(buf, QStringLiteral("DateSeperator"), QString(settings.DateSeparator));
}

// ---- the plate model ----

void TRawdataContainer::SaveToFile(const QString& AFileName, bool AContainsProperty) const
{
  QString text;
  {
    QTextStream buf(&text, QIODevice::WriteOnly);
    FProperties.WriteFmt(&buf, AContainsProperty);
    int idx = 0;
    for (const TSectionCellContainer* container : {&FMtrls, &FStds, static_cast<const TSectionCellContainer*>(&FRawData)})
      for (int key : container->Keys())
        container->SectionCells(key).Write(idx++, &buf);
  }
  // Written aside and put in place only when complete: a failure leaves the former file as it was.
  SaveFileAtomically(AFileName, Utf16LeBytes(text, true));
}

void TRawdataContainer::LoadFromFile(const QString& AFileName)
{
  TChangeScope scope(*this);
  try {
    const TQFmtBuf buf(AFileName);
    if (!buf.HasGeneralInfo() && buf.CellCnt() == 0)
      throw EFileError(QCoreApplication::translate("Model", "the file holds no plate (no [GeneralInfo] and no [Cell] section)"));

    // The new plate is built aside and takes the open one's place only when complete.
    TPlateState next;
    next.FBlockTypes.Fill(btEmpty);
    next.FCellIdx.Fill(-1);
    next.FColCount = PlateCols;
    next.FProperties.Assign(buf.Properties());

    TLoadTarget target{next.FRawData, next.FStds, next.FMtrls, next.FBlockTypes, next.FCellIdx, {}};
    for (int idx = 0; idx < buf.CellCnt(); ++idx) {
      if (!buf.HasSection(idx))
        throw EFileError(Format(QCoreApplication::translate("Model", "[Cell%d] is missing: the blocks must be numbered 0 to %d without gaps"),
                                {idx, buf.CellCnt() - 1}));
      try {
        AddBlock(target, idx, buf.GetSections(idx));
      } catch (const Exception& error) {
        throw EFileError(Format(QStringLiteral("[Cell%d]: %s"), {idx, error.Message()}));
      }
    }
    CheckFullRows(target.Blocks);

    // The plate text, row by row in column order. Numbers written with the file's decimal
    // separator are taken with the one in force, so a file of another language calculates.
    const QChar fileSeparator = next.FProperties.DecimalSeparator();
    const QChar separator = FormatSettings().DecimalSeparator;
    for (int r = 0; r < PlateRows; ++r) {
      QStringList values;
      for (int c = 0; c < PlateCols; ++c)
        if (TSectionCellContainer* well = WellContainerOf(next, c, r)) {
          const QString value = well->MatValues(c, r);
          const QString text = NumberTextWithSeparator(value, fileSeparator, separator);
          if (text != value)
            well->SetMatValues(c, r, text);
          values.append(text);
        }
      next.FSeed.AddValues(values);
      next.FColCount = static_cast<int>(values.size());
    }
    CommitState(std::move(next));
    FNumberSeparator = separator;
  } catch (const Exception& error) {
    throw EFileError(Format(QCoreApplication::translate("Model", "Cannot open \"%s\": %s"),
                            {QDir::toNativeSeparators(AFileName), error.Message()}));
  } catch (const std::bad_alloc&) {
    throw EFileError(Format(QCoreApplication::translate("Model", "Cannot open \"%s\": there is not enough memory to read it"),
                            {QDir::toNativeSeparators(AFileName)}));
  } catch (const std::exception& error) {
    throw EFileError(Format(QCoreApplication::translate("Model", "Cannot open \"%s\": %s"),
                            {QDir::toNativeSeparators(AFileName), QString::fromLocal8Bit(error.what())}));
  }
  scope.Release();
  CodeSite().Send(FSeed.Text());
  scope.Done();
}
