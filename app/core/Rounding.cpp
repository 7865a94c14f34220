#include "Rounding.h"

#include "Errors.h"
#include "FloatFaults.h"

#include <cmath>

std::int64_t RoundToInt64(long double value)
{
    // nearbyint follows the rounding mode, which the program leaves at its
    // default: to nearest, ties to even.
    const long double rounded = std::nearbyint(value);
    constexpr long double limit = 0x1p63L;
    if (!(rounded >= -limit && rounded < limit))
        throw InvalidOperationError();
    return static_cast<std::int64_t>(rounded);
}

long double WholePart(long double value)
{
    return std::trunc(value);
}

long double RoundDecimals(int decimals, long double value)
{
    if (decimals == 2)
        return CheckedDivide(static_cast<long double>(RoundToInt64(value * 100.0L)), 100.0L);
    // 10^decimals by repeated products, exact up to 10^27 in extended precision.
    const long long count = decimals < 0 ? -static_cast<long long>(decimals) : decimals;
    long double scale = 1.0L;
    for (long long i = 0; i < count && std::isfinite(scale); ++i)
        scale *= 10.0L;
    if (decimals < 0)
        scale = 1.0L / scale;
    return CheckedDivide(static_cast<long double>(RoundToInt64(value * scale)), scale);
}
