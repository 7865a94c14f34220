// Rounding to whole numbers and decimals, and the explicit floating-point fault checks.

#include "ComputeTestSupport.h"
#include "FloatFaults.h"
#include "Rounding.h"

#include <cfloat>
#include <cmath>
#include <limits>

namespace {

// Checks the rounding and checked-arithmetic helpers: half-to-even rounding of long doubles to
// int64, truncation, rounding to decimals, division and narrowing to double. Each failure case
// names both the error type and the message it must carry.
TEST(RoundToInt64, HalvesGoToTheEvenNeighbour)
{
    // 1098.5000000000001 lies above the half, so it goes up to 1099 and not to the even 1098.
    const struct {
        long double value;
        std::int64_t expected;
    } rows[] = {
        {1523.5L, 1524}, {1524.5L, 1524}, {2.5L, 2}, {3.5L, 4}, {-2.5L, -2}, {-3.5L, -4},
        {1845.084L, 1845}, {1098.5000000000001L, 1099}, {-0.4L, 0},
        {0x1p63L - 1.0L, std::numeric_limits<std::int64_t>::max()},
        {-0x1p63L, std::numeric_limits<std::int64_t>::min()},
    };
    for (const auto& row : rows)
        EXPECT_EQ(RoundToInt64(row.value), row.expected) << static_cast<double>(row.value);
}

TEST(RoundToInt64, OutsideSixtyFourBitsIsAnInvalidOperation)
{
    // 2^63 − 0.5 ties between 2^63 − 1 and 2^63; the even neighbour 2^63 does not fit, so it fails
    // like 2^63 itself.
    const long double rows[] = {0x1p63L, 0x1p63L - 0.5L, -0x1p63L - 1.0L, 1e300L,
                                std::numeric_limits<long double>::infinity(),
                                std::numeric_limits<long double>::quiet_NaN()};
    for (const long double value : rows)
        ExpectError<InvalidOperationError>([&] { RoundToInt64(value); }, kInvalidOperation);
}

TEST(WholePart, TruncatesTowardZero)
{
    EXPECT_EQ(WholePart(79.9L), 79.0L);
    EXPECT_EQ(WholePart(-79.9L), -79.0L);
    EXPECT_EQ(WholePart(1e300L), 1e300L);
}

TEST(RoundDecimals, RoundsTheScaledValue)
{
    const struct {
        const char* name;
        int decimals;
        long double value;
        long double expected;
    } rows[] = {
        {"index of the worked example", 2, 85.0 / (1.75 * 1.75), 2776.0L / 100.0L},
        {"half a hundredth to even", 2, 0.125L, 0.12L},
        {"no decimals", 0, 2.5L, 2.0L},
        {"one decimal", 1, 0.25L, 0.2L},
        {"three decimals", 3, 1.23456L, 1235.0L / 1000.0L},
        {"tens", -1, 15.0L, 20.0L},
        {"negative value", 2, -1.125L, -1.12L},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(RoundDecimals(row.decimals, row.value), row.expected);
    }
}

TEST(RoundDecimals, ValuesBeyondSixtyFourBitsAreAnInvalidOperation)
{
    // 1e17 × 100 = 1e19 exceeds 2^63; with 100000 decimals the scaled value is far beyond int64
    // too, and that is also an invalid operation, not an overflow.
    ExpectError<InvalidOperationError>([] { RoundDecimals(2, 1e17L); }, kInvalidOperation);
    ExpectError<InvalidOperationError>([] { RoundDecimals(100000, 1.0L); }, kInvalidOperation);
}

TEST(CheckedDivide, ZeroDenominators)
{
    EXPECT_EQ(CheckedDivide(100.0L, 6.0L), 100.0L / 6.0L);
    ExpectError<DivisionByZeroError>([] { CheckedDivide(85.0L, 0.0L); }, kDivisionByZero);
    // The sign of a zero denominator does not matter, while 0 / 0 is an invalid operation instead.
    ExpectError<DivisionByZeroError>([] { CheckedDivide(-1.0L, -0.0L); }, kDivisionByZero);
    ExpectError<InvalidOperationError>([] { CheckedDivide(0.0L, 0.0L); }, kInvalidOperation);
    ExpectError<OverflowError>([] { CheckedDivide(LDBL_MAX, 0.5L); }, kOverflow);
}

TEST(StoreAsDouble, OverflowsOnlyWhenTheDoubleWouldBeInfinite)
{
    EXPECT_EQ(StoreAsDouble(DBL_MAX), DBL_MAX);
    // Just below half a unit past the largest double still rounds down to it.
    EXPECT_EQ(StoreAsDouble(0x1p1024L - 0x1p970L - 0x1p960L), DBL_MAX);
    EXPECT_EQ(StoreAsDouble(1e-400L), 0.0);
    // Exactly half a unit past DBL_MAX is a tie, and DBL_MAX's last bit is odd, so it rounds to
    // infinity; underflow to zero, as for 1e-400 above, raises nothing.
    ExpectError<OverflowError>([] { StoreAsDouble(0x1p1024L - 0x1p970L); }, kOverflow);
    ExpectError<OverflowError>([] { StoreAsDouble(-1e309L); }, kOverflow);
    ExpectError<InvalidOperationError>(
        [] { StoreAsDouble(std::numeric_limits<long double>::quiet_NaN()); }, kInvalidOperation);
}

} // namespace
