#pragma once
// Run dates as the plate keeps them: days from 30 December 1899, the fraction being the time of
// day; before the zero day the whole part counts toward zero, as the data file reads it.
#include <QDateTime>

// A run date that was never entered (the zero day, or the empty date a file without one reads
// as) has no text anywhere.
bool RunDateEntered(double ARunDate);
// The moment of a run date; an invalid QDateTime for a value that names no date.
QDateTime RunDateToDateTime(double AValue);
double DateTimeToRunDate(const QDateTime& AValue);
