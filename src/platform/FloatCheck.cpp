/*
 * Does plain double arithmetic and passes the result through Finite, which raises where IEEE rules
 * would give NaN or infinity. Divide and the logarithms test their arguments first, because the
 * result alone would not tell which error occurred.
 */
#include "FloatCheck.h"

#include "Exceptions.h"

#include <algorithm>
#include <cmath>

namespace FloatCheck {

namespace {

void CheckLogArgument(double x)
{
  if (x == 0)
    throw EZeroDivide();
  if (std::isnan(x) || x < 0)
    throw EInvalidOp();
}

}  // namespace

bool AllFinite(const std::vector<double>& AValues)
{
  return std::all_of(AValues.begin(), AValues.end(), [](double v) { return std::isfinite(v); });
}

double Finite(double value)
{
  if (std::isnan(value))
    throw EInvalidOp();
  if (std::isinf(value))
    throw EOverflow();
  return value;
}

double Add(double a, double b) { return Finite(a + b); }
double Subtract(double a, double b) { return Finite(a - b); }
double Multiply(double a, double b) { return Finite(a * b); }

double Divide(double a, double b)
{
  // Tested before dividing: 1 / 0 gives infinity, which Finite would report as an overflow.
  if (b == 0) {
    if (a == 0 || std::isnan(a))
      throw EInvalidOp();
    throw EZeroDivide();
  }
  return Finite(a / b);
}

double Ln(double x)
{
  CheckLogArgument(x);
  return std::log(x);
}

double Log10(double x)
{
  CheckLogArgument(x);
  return std::log10(x);
}

}  // namespace FloatCheck
