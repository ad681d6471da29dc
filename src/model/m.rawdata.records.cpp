/*
 * Implements the value records of the plate: wells with a position and their text, sections that
 * collect wells, and the general properties. A well keeps its text as given and is read as a
 * number only on request, through WellNumber and the decimal separator in force at that moment.
 * Sections number their wells in the order AddPoint receives them, so callers must add them in
 * level or tube order. The setters of the properties also maintain a flag that says whether
 * anything was entered.
 */
#include "m.rawdata.h"

#include "IntText.h"
#include "FloatText.h"
#include "FormatSettings.h"
#include "Format.h"
#include "mAssert.h"

#include <QCoreApplication>
#include <QDate>

#include <cmath>
#include <limits>
#include <optional>

namespace {
// The largest magnitude a well value may have to count as a number.
constexpr double MaxWellValue = 3.4e38;

std::optional<double> WellNumber(const QString& AText)
{
  const std::optional<double> value = TextToFloat(AText, FormatSettings().DecimalSeparator);
  // The negated "<=" also rejects NaN, for which every ordered comparison is false; a plain ">"
  // would let it through.
  if (!value || !(std::fabs(*value) <= MaxWellValue))
    return std::nullopt;
  return value;
}

// Parts between separators; an empty part after the last separator does not count.
QStringList SplitParts(const QString& AText, QChar ASeparator)
{
  // "2.1.1900." splits into four parts and is left with three. Just one empty part is dropped, and
  // an empty text gives an empty list.
  QStringList parts = AText.split(ASeparator);
  if (!parts.isEmpty() && parts.last().isEmpty())
    parts.removeLast();
  return parts;
}
}

QString NumberTextWithSeparator(const QString& AText, QChar AFrom, QChar ATo)
{
  if (AFrom.isNull() || ATo.isNull() || AFrom == ATo || !AText.contains(AFrom))
    return AText;
  // The text must be a number under the old separator before anything is replaced: "1,5" becomes
  // "1.5", while other text that happens to contain a comma stays as it is.
  const std::optional<double> value = TextToFloat(AText, AFrom);
  if (!value || !(std::fabs(*value) <= MaxWellValue))
    return AText;
  // The digits stay as written: only the separator changes.
  return QString(AText).replace(AFrom, ATo);
}

// ---- TCellPoint ----

TCellPoint TCellPoint::Create(int ACol, int ARow, int AIdx, const QString& AValue)
{
  TCellPoint point;
  point.Col = ACol;
  point.Row = ARow;
  point.FIdx = AIdx;
  point.Value = AValue;
  return point;
}

// Row and Col count from 0: row 0, column 0 is "A1" and row 7, column 11 is "H12".
QString TCellPoint::PositionName() const { return QChar(static_cast<char16_t>(u'A' + Row)) + QString::number(Col + 1); }

bool TCellPoint::IsNumericValue() const { return WellNumber(Value).has_value(); }

double TCellPoint::NumericValue() const
{
  // NaN is returned exactly when IsNumericValue is false, since both ask WellNumber and it never
  // yields NaN itself.
  return WellNumber(Value).value_or(std::numeric_limits<double>::quiet_NaN());
}

// ---- TSectionCell ----

TSectionCell TSectionCell::Create(int AFixedID, TBlockType ABlock, TCriteriaMaterial AMaterial)
{
  TSectionCell cell;
  cell.CriteriaMaterial = AMaterial;
  cell.BlockType = ABlock;
  // A standard's FixedID is 0 whatever number is passed, but its ID text keeps the number. For 5,
  // a material section gets FixedID 5 and "ID 5", a standard FixedID 0 and "5".
  cell.FixedID = ABlock == btStandard ? 0 : AFixedID;
  cell.ID = ABlock == btMaterial ? QStringLiteral("ID ") + QString::number(AFixedID) : QString::number(AFixedID);
  return cell;
}

TSectionCell TSectionCell::Create(int AFixedID, TBlockType ABlock, TCriteriaMaterial AMaterial, const TCellPoint& APoint)
{
  TSectionCell cell = Create(AFixedID, ABlock, AMaterial);
  // Room for the wells of its kind, which a layout adds one by one.
  switch (AMaterial) {
  case cmNil_Antigen:
    cell.FPoints.reserve(2);
    break;
  case cmNil_Antigen_Mitogen:
    cell.FPoints.reserve(3);
    break;
  case cmStandard:
    cell.FPoints.reserve(4);
    break;
  default:
    break;
  }
  cell.AddPoint(APoint);
  return cell;
}

TSectionCell TSectionCell::CreateEmpty(int AFixedIdx, int c, int r, const QString& AValue)
{
  TSectionCell cell;
  cell.FixedID = AFixedIdx;
  cell.CriteriaMaterial = cmNone;
  cell.BlockType = btEmpty;
  // BlockType must be set before this call, because AddPoint reads it to decide that the well gets
  // index -1.
  cell.AddPoint(c, r, AValue);
  return cell;
}

void TSectionCell::AddPoint(const TCellPoint& AValue)
{
  TCellPoint point = AValue;
  // The index the caller passed is replaced by the count before the append: 0 for the first well,
  // 1 for the second. Wells of an empty block carry no order and get -1.
  point.FIdx = BlockType == btEmpty ? -1 : GetPointLen();
  FPoints.push_back(point);
}

TCellPoint TSectionCell::AddPoint(int c, int r, const QString& AValue)
{
  AddPoint(TCellPoint::Create(c, r, -1, AValue));
  return FPoints.back();
}

int TSectionCell::PointIdxOf(int c, int r) const
{
  for (int i = 0; i < GetPointLen(); ++i)
    if (FPoints[i].Col == c && FPoints[i].Row == r)
      return i;
  return -1;
}

// Replaces the whole well, including position and index, without the renumbering AddPoint does;
// Value must bring the right ones. When no well lies at MatPoint, nothing changes and nothing is
// reported.
void TSectionCell::SetPointsByMat(const TMatPoint& MatPoint, const TCellPoint& Value)
{
  const int idx = PointIdxOf(MatPoint.c, MatPoint.r);
  if (idx >= 0)
    FPoints[idx] = Value;
}

// One entry per well in well order. Text that is no number becomes NaN instead of being left out,
// so entry i still belongs to well i.
std::vector<double> TSectionCell::ToArray() const
{
  std::vector<double> values;
  values.reserve(FPoints.size());
  for (const TCellPoint& point : FPoints)
    values.push_back(point.NumericValue());
  return values;
}

// The reference points into the vector, so a later AddPoint may invalidate it.
const TCellPoint& TSectionCell::LastPoint() const
{
  VASSERT(!FPoints.empty(), "CellPoint array is empty");
  return FPoints.back();
}

// ---- TGeneralInfo ----

void TGeneralInfo::Assign(const TGeneralInfo& AValue)
{
  *this = AValue;
  // The flag is worked out anew from the three texts, not copied: a source with only a run date
  // ends up with it cleared.
  FHasValue = !FRunNumber.isEmpty() || !FKitBatchNumber.isEmpty() || !FOperator.isEmpty();
}

void TGeneralInfo::SetRunNumber(const QString& AValue)
{
  FRunNumber = AValue;
  FHasValue = true;
}

void TGeneralInfo::SetKitBatchNumber(const QString& AValue)
{
  FKitBatchNumber = AValue;
  FHasValue = true;
}

void TGeneralInfo::SetOperator(const QString& AValue)
{
  FOperator = AValue;
  FHasValue = true;
}

void TGeneralInfo::SetRunDate(double AValue)
{
  FRunDate = AValue;
  FHasValue = true;
}

void TGeneralInfo::SetDataSize(int Index, int Value)
{
  if (Index == 1)
    FDataRows = Value;
  else if (Index == 2)
    FDataCols = Value;
  // An Index other than 1 or 2 changes no size but still sets the flag.
  FHasValue = true;
}

TGeneralInfo TGeneralInfo::Default()
{
  // The fields are written directly, not through SetDataSize, so the defaults do not count as
  // entered values.
  TGeneralInfo info;
  info.FCurveType = 0;
  info.FDataRows = PlateRows + 1;
  info.FDataCols = PlateCols + 1;
  return info;
}

// Reads day, month, year and counts days from 30 December 1899: "2.1.1900" gives 3. A text without
// exactly three parts gives MinRunDate, whereas three parts that form no date, such as
// "31.2.2020", raise EConvertError.
double TGeneralInfo::StrToRunDate(const QString& AText, QChar ASeparator)
{
  const QStringList parts = SplitParts(AText, ASeparator);
  if (parts.size() != 3)
    return MinRunDate;
  const int day = StrToInt(parts[0]);
  const int month = StrToInt(parts[1]);
  const int year = StrToInt(parts[2]);
  const QDate date(year, month, day);
  // QDate also accepts negative years and years above 9999, so the range is tested separately.
  if (year < 1 || year > 9999 || !date.isValid())
    throw EConvertError(QCoreApplication::translate("Model", "Invalid argument to date encode"));
  return static_cast<double>(QDate(1899, 12, 30).daysTo(date));
}
