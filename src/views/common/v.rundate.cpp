#include "v.rundate.h"

#include "m.rawdata.h"

#include <algorithm>
#include <cmath>

namespace {

const QDate& ZeroDay()
{
  static const QDate zero(1899, 12, 30);
  return zero;
}

constexpr double MSecsPerDay = 86400000.0;
// Far beyond any calendar a run date can name; keeps the conversion to a day count exact.
constexpr double MaxDays = 4e6;

}  // namespace

bool RunDateEntered(double ARunDate) { return std::isfinite(ARunDate) && ARunDate != 0.0 && ARunDate > MinRunDate; }

QDateTime RunDateToDateTime(double AValue)
{
  const double days = std::trunc(AValue);
  if (!std::isfinite(days) || std::fabs(days) > MaxDays)
    return {};
  const int msecs = static_cast<int>(std::lround(std::fabs(AValue - days) * MSecsPerDay));
  const QDate date = ZeroDay().addDays(static_cast<qint64>(days));
  if (!date.isValid())
    return {};
  return QDateTime(date, QTime(0, 0).addMSecs(std::min(msecs, 86399999)));
}

double DateTimeToRunDate(const QDateTime& AValue)
{
  const double days = static_cast<double>(ZeroDay().daysTo(AValue.date()));
  const double time = AValue.time().msecsSinceStartOfDay() / MSecsPerDay;
  return days < 0 ? days - time : days + time;
}
