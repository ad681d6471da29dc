/*
 * Converts the order of date parts to its name and from an ordinal, and derives a default order
 * from a short date format.
 */
#include "m.i18n.h"

#include "FormatSettings.h"
#include "mAssert.h"

QString DateFmtName(TDateFmt AFmt)
{
  switch (AFmt) {
    case dfYYYYMMDD: return QStringLiteral("YYYYMMDD");
    case dfMMDDYYYY: return QStringLiteral("MMDDYYYY");
    case dfDDMMYYYY: return QStringLiteral("DDMMYYYY");
  }
  // Reached only by a value cast from outside the enumeration.
  VASSERT(false, QStringLiteral("Assertion failure"));
  return QString();
}

TDateFmt DateFmtFromInt(int AValue)
{
  VASSERT(AValue >= TDateFmtLow && AValue <= TDateFmtHigh, QStringLiteral("Assertion failure"));
  return static_cast<TDateFmt>(AValue);
}

TDateFmt DefaultDateFmt(const QString& AShortDateFormat)
{
  if (AShortDateFormat.startsWith(u'd'))
    return dfDDMMYYYY;
  if (AShortDateFormat.startsWith(u'y'))
    return dfYYYYMMDD;
  return dfMMDDYYYY;
}

// Asks FormatSettings at each call and stores nothing.
TDateFmt DefaultDateFmt() { return DefaultDateFmt(FormatSettings().ShortDateFormat); }
