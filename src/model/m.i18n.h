#pragma once
// The user's order of the date parts.
#include <QString>

#include <array>
#include <cstdint>

enum TDateFmt : std::uint8_t { dfYYYYMMDD, dfMMDDYYYY, dfDDMMYYYY };

constexpr TDateFmt TDateFmtLow = dfYYYYMMDD;
constexpr TDateFmt TDateFmtHigh = dfDDMMYYYY;
constexpr std::array<TDateFmt, 3> AllDateFmts = {dfYYYYMMDD, dfMMDDYYYY, dfDDMMYYYY};

// The value's name without "df": "YYYYMMDD".
QString DateFmtName(TDateFmt AFmt);
// The value of ordinal AValue; outside 0..2 an assertion "Assertion failure".
TDateFmt DateFmtFromInt(int AValue);
// The order a short date format implies by its first character: 'd' day first, 'y' year first,
// anything else (an empty format too) month first. Letter case counts.
TDateFmt DefaultDateFmt(const QString& AShortDateFormat);
// The same for the short date format in force.
TDateFmt DefaultDateFmt();
