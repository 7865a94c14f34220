#pragma once
// Rounding rules shared by every computation: nearest whole number with halves
// to the even neighbour, whole part by truncation toward zero.

#include <cstdint>

// The nearest signed 64-bit integer, halves to the even neighbour (1523.5 gives 1524,
// 1524.5 gives 1524); InvalidOperationError when the result lies outside 64 bits.
std::int64_t RoundToInt64(long double value);

// The value truncated toward zero, kept as a floating-point value.
long double WholePart(long double value);

// round(value × 10^decimals) / 10^decimals in extended precision.
long double RoundDecimals(int decimals, long double value);
