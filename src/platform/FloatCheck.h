#pragma once
// Floating-point arithmetic that raises: C++ raises nothing, so a result that is not finite is
// turned into the program's math exception here.
#include <vector>

namespace FloatCheck {

// Every value is finite (neither NaN nor infinite); true for none.
bool AllFinite(const std::vector<double>& AValues);

// NaN raises EInvalidOp, an infinite value EOverflow; a finite value is returned as it is.
double Finite(double value);

double Add(double a, double b);
double Subtract(double a, double b);
double Multiply(double a, double b);
// x / 0 raises EZeroDivide, 0 / 0 and NaN EInvalidOp, an infinite quotient EOverflow.
double Divide(double a, double b);
// A logarithm of 0 raises EZeroDivide, of a negative value or NaN EInvalidOp.
double Ln(double x);
double Log10(double x);

}  // namespace FloatCheck
