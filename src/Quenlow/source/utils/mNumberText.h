#pragma once
// The check of a typed decimal number: optional sign, digits, optionally the decimal separator
// followed by at least one digit, nothing else. At least one digit is required, so a lone sign,
// an empty text and a bare separator are refused; exponents, thousands separators and blanks are too.
#include <QChar>
#include <QString>

// With "." as the decimal separator.
bool IsNumberText(const QString& AText);
// With ADecimalSeparator in place of "."; any other separator character is refused.
bool IsNumberText(const QString& AText, QChar ADecimalSeparator);
