#pragma once
// Explicit floating-point fault checks. C++ does not trap, so every division,
// every store of an extended value into a double and every result that could
// leave the finite range goes through one of these, which raise the program's
// error instead of letting an infinity or a NaN reach a field.

#include <limits>

// The computations rely on the 80-bit extended format (64-bit significand).
static_assert(std::numeric_limits<long double>::digits == 64,
              "long double must be the 80-bit extended format");

// numerator / denominator in extended precision; DivisionByZeroError for x/0 with
// x != 0, InvalidOperationError for 0/0, OverflowError for a result beyond the range.
long double CheckedDivide(long double numerator, long double denominator);

// Rounds an extended value to the double it is stored in; OverflowError when it
// does not fit, InvalidOperationError for a NaN.
double StoreAsDouble(long double value);

// Returns the value when it is finite; OverflowError for an infinity,
// InvalidOperationError for a NaN.
long double CheckFinite(long double value);
