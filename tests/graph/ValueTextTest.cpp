// The fixed-point text of the value box.
#include "GraphIoSupport.h"
#include "ValueText.h"

#include <gtest/gtest.h>

#include <limits>

namespace Dravento {

// Every row runs with ',' as the separator, so each expected text spells it; the rows cover the
// sign, the rounding of the third decimal and the limit of seven significant digits.
TEST(FixedPointText, SevenSignificantDigitsThreeDecimals)
{
    const DecimalSeparatorScope comma(QLatin1Char(','));
    // Each row holds a case name, an input and its expected text; for example, 123456.78 keeps
    // seven significant digits, 123456.8, and is then padded to three decimals as 123456,800.
    const struct {
        const char* name;
        double value;
        const char* text;
    } rows[] = {
        {"75.5", 75.5, "75,500"},
        {"whole", 60.0, "60,000"},
        {"zero", 0.0, "0,000"},
        {"negative zero", -0.0, "0,000"},
        {"negative", -3.25, "-3,250"},
        {"below a thousandth rounds to zero, no sign", -0.0004, "0,000"},
        {"rounds up to a thousandth", 0.0006, "0,001"},
        {"halves away from zero", 2.0625, "2,063"},
        {"negative halves away from zero", -2.0625, "-2,063"},
        {"the third decimal carries", 9.9996, "10,000"},
        {"seven digits cut the decimals", 123456.78, "123456,800"},
        {"seven digits before the separator", 1234567.89, "1234568,000"},
        {"largest fixed", 9999999.4, "9999999,000"},
        {"rounds up into ten million", 9999999.6, "1,000000E+007"},
        {"ten million", 10000000.0, "1,000000E+007"},
        {"negative, scientific", -123456789.0, "-1,234568E+008"},
        {"large exponent", 1.5e300, "1,500000E+300"},
        {"not a number", std::numeric_limits<double>::quiet_NaN(), "NAN"},
        {"minus infinity", -std::numeric_limits<double>::infinity(), "-INF"},
    };
    for (const auto& row : rows) {
        // Names the row in a failure message, since all rows share one test.
        SCOPED_TRACE(row.name);
        EXPECT_EQ(QString::fromUtf8(row.text), FixedPointText(row.value));
    }
}

TEST(FixedPointText, UsesTheProcessWideDecimalSeparator)
{
    // The same function with '.' set: both the fixed form and the exponent form follow the
    // separator.
    const DecimalSeparatorScope point(QLatin1Char('.'));
    EXPECT_EQ(QStringLiteral("75.500"), FixedPointText(75.5));
    EXPECT_EQ(QStringLiteral("1.000000E+007"), FixedPointText(1e7));
}

} // namespace Dravento
