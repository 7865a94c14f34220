// Numbers to a few decimals for the journal: halves away from zero on the exact binary value,
// written without trailing zeros, a bare comma or the sign of a zero.

#include "DecimalRounding.h"

#include <gtest/gtest.h>

namespace {

TEST(DecimalRounding, HalvesGoAwayFromZeroOnTheExactValue)
{
    const struct {
        long double value;
        int decimals;
        const char* text;
    } cases[] = {
        {4.6875L, 2, "4,69"},        // an exact half
        {-4.6875L, 2, "-4,69"},
        {0.125L, 2, "0,13"},
        {4.685, 2, "4,68"},           // the double below 4.685
        {-6.400000000000006, 2, "-6,4"},
        {0.49999999999998, 2, "0,5"},
        {108.33333333333333L, 2, "108,33"},
        {99.9951L, 2, "100"},         // carries to a whole number
        {-0.004L, 2, "0"},
        {-0.0L, 2, "0"},
        {80.55L, 1, "80,6"},
        {81.04L, 1, "81"},
        {2.5L, 0, "3"},
        {123456789012.375L, 2, "123456789012,38"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(RoundedDecimalText(row.value, row.decimals), QString::fromLatin1(row.text));
    }
}

} // namespace
