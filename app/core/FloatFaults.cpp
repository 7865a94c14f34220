#include "FloatFaults.h"

#include "Errors.h"

#include <cmath>

long double CheckedDivide(long double numerator, long double denominator)
{
    if (denominator == 0.0L) {
        if (numerator == 0.0L || std::isnan(numerator))
            throw InvalidOperationError();
        throw DivisionByZeroError();
    }
    return CheckFinite(numerator / denominator);
}

double StoreAsDouble(long double value)
{
    // The smallest magnitude that rounds to infinity in a double: the largest
    // double plus half a unit in its last place.
    constexpr long double overflowFrom = 0x1p1024L - 0x1p970L;
    if (std::fabs(CheckFinite(value)) >= overflowFrom)
        throw OverflowError();
    return static_cast<double>(value);
}

long double CheckFinite(long double value)
{
    if (std::isnan(value))
        throw InvalidOperationError();
    if (std::isinf(value))
        throw OverflowError();
    return value;
}
