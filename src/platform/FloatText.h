#pragma once
// Numbers as text with an explicit decimal separator, never through the C locale.
#include <QChar>
#include <QString>

#include <optional>

// The general float text: shortest form with up to 15 significant digits, trailing zeros removed,
// fixed notation from 0.00001 up to 15 integer digits, scientific ("1.5E-6", "1E20") otherwise.
QString FloatToStr(double value, QChar decimalSeparator);
// The same with the decimal separator in force.
QString FloatToStr(double value);

// Reads a number text: optional spaces; an optional sign; digits, optionally the decimal separator
// and more digits, with at least a digit or the separator present (a lone separator reads as 0);
// optionally "E"/"e", an optional sign and digits (none read as exponent 0); optional spaces.
// Nothing else: no thousands separators, no "nan", "inf" or hexadecimal. The value may be infinite
// when the text overflows a double; callers check the range they accept.
std::optional<double> TextToFloat(const QString& text, QChar decimalSeparator);
std::optional<double> TextToFloat(const QString& text);
