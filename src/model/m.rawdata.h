#pragma once
// The plain value records of one 96-well plate: positions, wells, sections and run properties.
// Every record is a value: copying one copies all of its fields.
#include "m.rawdata.types.h"

#include <QChar>
#include <QString>
#include <QStringList>

#include <array>
#include <compare>
#include <vector>

class QTextStream;

// Plate geometry: 12 columns by 8 rows, both counted from 0.
constexpr int PlateCols = 12;
constexpr int PlateRows = 8;
constexpr int PlateSize = PlateCols * PlateRows;

// True for a position on the plate.
constexpr bool IsOnPlate(int c, int r) { return c >= 0 && c < PlateCols && r >= 0 && r < PlateRows; }

// A plate position; the key of every per-position dictionary.
struct TMatPoint {
  int c = 0;
  int r = 0;

  static TMatPoint Create(int ACol, int ARow) { return TMatPoint{ACol, ARow}; }
  bool operator==(const TMatPoint&) const = default;
  auto operator<=>(const TMatPoint&) const = default;
};

// AText with the decimal separator ATo in place of AFrom when it is a number under AFrom; any other
// text, or the same or an unknown (null) separator, leaves it as it is.
QString NumberTextWithSeparator(const QString& AText, QChar AFrom, QChar ATo);

// One well.
struct TCellPoint {
  int FIdx = -1; // number within its section; nothing reads it back
  int Col = 0;
  int Row = 0;
  QString Value; // the optical density exactly as pasted, typed or loaded; need not be a number

  static TCellPoint Create(int ACol, int ARow, int AIdx, const QString& AValue);
  // Builds a well from its file text "col|row|idx|value" (defined with the file format).
  static TCellPoint Create(const QString& ASrc);

  TMatPoint MatPoint() const { return TMatPoint{Col, Row}; }
  // The well's place as the plate's headers name it: row letter and column number ("A6").
  QString PositionName() const;
  // Value is a number under the decimal separator in force, within +-3.4e38.
  bool IsNumericValue() const;
  // The number of Value under the separator in force, NaN when IsNumericValue is false.
  double NumericValue() const;

  bool operator==(const TCellPoint&) const = default;
};

// A group of wells: one subject, one standard replicate set, or one unassigned well.
struct TSectionCell {
  bool FAssigned = false; // reserved; nothing sets or reads it
  std::vector<TCellPoint> FPoints; // tube order (subject), level order (standard), one well (unassigned)
  TCriteriaMaterial CriteriaMaterial = cmNone;
  int FixedID = 0;
  QString ID;
  TBlockType BlockType = btEmpty;

  static TSectionCell Create(int AFixedID, TBlockType ABlock, TCriteriaMaterial AMaterial);
  static TSectionCell Create(int AFixedID, TBlockType ABlock, TCriteriaMaterial AMaterial, const TCellPoint& APoint);
  // An unassigned section with one well; ID stays empty.
  static TSectionCell CreateEmpty(int AFixedIdx, int c, int r, const QString& AValue);

  // Appends a copy of the well, renumbered: -1 in an unassigned section, else its place in the list.
  void AddPoint(const TCellPoint& AValue);
  TCellPoint AddPoint(int c, int r, const QString& AValue);
  void ClearPoint() { FPoints.clear(); }
  int GetPointLen() const { return static_cast<int>(FPoints.size()); }
  bool GetIsEmpty() const { return BlockType == btEmpty; }
  // Index of the first well at (c, r), -1 when none.
  int PointIdxOf(int c, int r) const;
  // Replaces the well at MatPoint; nothing happens when the section has none there.
  void SetPointsByMat(const TMatPoint& MatPoint, const TCellPoint& Value);
  // One number per well in point order; a well that is not a number gives NaN in its place.
  std::vector<double> ToArray() const;
  // Asserts that the section has a well.
  const TCellPoint& LastPoint() const;
  // Writes the section as one "[Cell%d]" block (defined with the file format).
  void Write(int AIdx, QTextStream* ABuf) const;

  bool operator==(const TSectionCell&) const = default;
};

// The run properties of one test.
struct TGeneralInfo {
  bool FHasValue = false;
  int FCurveType = 0;
  double FRunDate = 0.0; // days since 30 December 1899, fraction = time of day
  QString FRunNumber;
  QString FKitBatchNumber;
  QString FOperator;
  int FDataRows = 0;
  int FDataCols = 0;
  QChar FDecimalSeparator = QChar(0);
  QChar FDateSeparator = QChar(0);

  // Every field zero: texts empty, separators NUL, flag false.
  void Clear() { *this = TGeneralInfo(); }
  // Copies all fields; the flag then tells whether run number, kit batch number or operator is set.
  void Assign(const TGeneralInfo& AValue);

  void SetRunNumber(const QString& AValue);
  void SetKitBatchNumber(const QString& AValue);
  void SetOperator(const QString& AValue);
  void SetRunDate(double AValue);
  // Index 1 sets the rows, 2 the columns, any other nothing; the flag becomes true in every case.
  void SetDataSize(int Index, int Value);

  bool HasValue() const { return FHasValue; }
  int CurveType() const { return FCurveType; }
  double RunDate() const { return FRunDate; }
  const QString& RunNumber() const { return FRunNumber; }
  const QString& KitBatchNumber() const { return FKitBatchNumber; }
  const QString& Operator() const { return FOperator; }
  int DataRows() const { return FDataRows; }
  int DataCols() const { return FDataCols; }
  QChar DecimalSeparator() const { return FDecimalSeparator; }
  QChar DateSeparator() const { return FDateSeparator; }

  // The sizes of a full plate grid: 9 rows, 13 columns, headings included.
  static TGeneralInfo Default();
  // Day, separator, month, separator, year; any count of parts but three gives 1 January 100.
  // A part that is no decimal integer, or parts that form no date, raise EConvertError.
  static double StrToRunDate(const QString& AText, QChar ASeparator);

  // The "[GeneralInfo]" block: reading its name=value lines and writing it (defined with the file format).
  static TGeneralInfo Create(const QStringList& ASectionValues);
  void WriteFmt(QTextStream* ABuf, bool AContainProperty) const;
  QString RunDateText() const;

  bool operator==(const TGeneralInfo&) const = default;
};

// The smallest run date, 1 January 100, as a day count.
constexpr double MinRunDate = -657434.0;

// One value per plate position, stored column after column: (c, r) is element c * 8 + r.
// Every access checks the position; a position off the plate raises EListError.
template <typename T>
class TMat {
public:
  TMat() = default;
  explicit TMat(const T& AValue) { Fill(AValue); }

  static int IndexOf(int c, int r) { return c * PlateRows + r; }

  const T& Items(int c, int r) const { return FItems[CheckedIndex(c, r)]; }
  void SetItems(int c, int r, const T& AValue) { FItems[CheckedIndex(c, r)] = AValue; }
  const T& operator()(int c, int r) const { return Items(c, r); }
  void Fill(const T& AValue) { FItems.fill(AValue); }
  const std::array<T, PlateSize>& Data() const { return FItems; }

  bool operator==(const TMat&) const = default;

private:
  static std::size_t CheckedIndex(int c, int r)
  {
    if (!IsOnPlate(c, r))
      throw EListError::IndexOutOfBounds(static_cast<long long>(c) * PlateRows + r);
    return static_cast<std::size_t>(IndexOf(c, r));
  }

  std::array<T, PlateSize> FItems{};
};
