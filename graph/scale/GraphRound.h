#pragma once
// Rounding of the chart component: nearest whole number, halves to the even
// neighbour (2.5 gives 2, 3.5 gives 4), computed in extended precision.

#include <algorithm>
#include <cmath>
#include <limits>

namespace Dravento {

// Nearest whole number of x, halves to even, as an extended value (no range limit).
inline long double RoundHalfEven(long double x)
{
    return std::nearbyintl(x);
}

// Nearest whole number of x as a pixel coordinate or count. NaN gives 0 and values beyond
// +-2^24 are held there, so that absurd data can never overflow the integer geometry.
inline int RoundToInt(long double x)
{
    constexpr long double limit = 16777216.0L;
    if (std::isnan(x))
        return 0;
    // rintl rounds as nearbyintl in the default rounding mode, without saving and restoring
    // the floating-point environment around it (the inexact flag is never read here).
    const long double r = std::rintl(x);
    if (r > limit)
        return static_cast<int>(limit);
    if (r < -limit)
        return -static_cast<int>(limit);
    return static_cast<int>(r);
}

// `x` held within the range of int.
inline int SaturatedInt(long long x)
{
    return static_cast<int>(std::clamp<long long>(x, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace Dravento
