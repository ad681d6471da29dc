#pragma once
// Texts both result panels write: numbers with the separator in force, the exported run date,
// exported fields, and the export file itself.
#include <QString>

struct TGeneralInfo;
class TsvcI18n;

namespace ResultText {

// x in fixed notation with ADecimals decimals and the decimal separator in force, rounded;
// empty for a value that is not finite.
QString Fixed(double x, int ADecimals);
// x with one decimal and thousands separators after rounding to 5 significant digits (the CV
// column); empty for a value that is not finite.
QString Number1(double x);

// A field of an export line: TAB, CR and LF become spaces, so every line keeps its fields.
QString Field(const QString& AText);

// The run date of the exports: in the user's date order when the localisation service gives
// one, else in the short date format (with the time when it has one); empty when never entered.
QString RunDate(double ARunDate, const TsvcI18n* AI18n);

// Writes AText as UTF-16LE without byte-order mark through a file written aside: a failure
// leaves the former file as it was and raises EFileError.
void WriteUtf16File(const QString& AFileName, const QString& AText);

}  // namespace ResultText
