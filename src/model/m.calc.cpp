/*
 * Orders two numbers within a tolerance, which the two-argument form derives from the smaller
 * magnitude.
 */
#include "m.calc.h"

#include <algorithm>
#include <cmath>

namespace CalcMath {

TValueOrder CompareValue(double a, double b, double AEpsilon)
{
  // Without this check a NaN would fail both comparisons below and come out as Greater.
  if (!std::isfinite(a) || !std::isfinite(b))
    return TValueOrder::Unordered;
  if (std::fabs(a - b) <= AEpsilon)
    return TValueOrder::Equal;
  return a < b ? TValueOrder::Less : TValueOrder::Greater;
}

TValueOrder CompareValue(double a, double b)
{
  // For 5 and 2 the tolerance is 2e-16; the floor of 1e-16 applies when either value is 0.
  const double epsilon = std::max(std::min(std::fabs(a), std::fabs(b)) * 1e-16, 1e-16);
  return CompareValue(a, b, epsilon);
}

}  // namespace CalcMath
