/*
 * Converts decimal text by collecting its digits in a wider type; StrToInt wraps TryStrToInt and
 * turns its refusal into an exception.
 */
#include "IntText.h"

#include "Exceptions.h"
#include "Format.h"

#include <QCoreApplication>

#include <limits>

bool TryStrToInt(const QString& AText, int& AValue)
{
  qsizetype i = 0;
  bool negative = false;
  if (i < AText.size() && (AText[i] == u'+' || AText[i] == u'-')) {
    negative = AText[i] == u'-';
    ++i;
  }
  if (i == AText.size())
    return false;
  // The negative range reaches one further: "-2147483648" is accepted, "2147483648" refused.
  // Widening comes before the negation because the result does not fit an int.
  const long long limit = negative ? -static_cast<long long>(std::numeric_limits<int>::min())
                                   : std::numeric_limits<int>::max();
  long long magnitude = 0;
  for (; i < AText.size(); ++i) {
    const char16_t c = AText[i].unicode();
    if (c < u'0' || c > u'9')
      return false;
    magnitude = magnitude * 10 + (c - u'0');
    // Checked after each digit, so that magnitude cannot overflow however long the text is.
    if (magnitude > limit)
      return false;
  }
  // AValue is written only on success; a refused text leaves the caller's variable as it was.
  AValue = static_cast<int>(negative ? -magnitude : magnitude);
  return true;
}

int StrToInt(const QString& AText)
{
  int value = 0;
  if (!TryStrToInt(AText, value))
    throw EConvertError(Format(QCoreApplication::translate("Platform", "'%s' is not a valid integer value"), {AText}));
  return value;
}
