#pragma once
// Strict decimal integer text, as the run-time converts it: an optional sign and digits only,
// within 32 bits; no blanks, no hexadecimal.
#include <QString>

bool TryStrToInt(const QString& AText, int& AValue);
// Raises EConvertError "'%s' is not a valid integer value" for any other text.
int StrToInt(const QString& AText);
