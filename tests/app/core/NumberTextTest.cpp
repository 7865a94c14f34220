// The number-text rules: what TextToNumber and TextToInteger accept and refuse,
// and how NumberToText writes values.

#include "ComputeTestSupport.h"
#include "NumberText.h"

#include <QRegularExpression>

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <string>

namespace {

// An accepted text with the double it must read as exactly.
struct AcceptedNumber {
    const char* name;
    QString text;
    double expected;
};

// Exact equality means every value must be the correctly rounded double. The 401-digit mantissa
// under E-400 must read exactly 1, so the digits are scaled by the exponent before any rounding.
// Too small a value reads as zero rather than failing.
TEST(TextToNumber, AcceptsTheDocumentedForms)
{
    const AcceptedNumber rows[] = {
        {"whole number", "85", 85.0},
        {"comma fraction", "1,75", 1.75},
        {"fraction rounded to the nearest double", "85,3", 85.3},
        {"spaces around", "   1,75  ", 1.75},
        {"plus sign", "+3", 3.0},
        {"minus sign", "-0,5", -0.5},
        {"lone comma reads zero", ",", 0.0},
        {"comma then digits", ",5", 0.5},
        {"digits then comma", "5,", 5.0},
        {"leading zeros", "007,50", 7.5},
        {"exponent", "1E3", 1000.0},
        {"lower-case exponent with minus", "1,5e-2", 0.015},
        {"exponent with plus", "2E+2", 200.0},
        {"lone comma with exponent", ",E5", 0.0},
        {"small value", "1E-5", 1e-5},
        {"fraction digits offset by the exponent", "0,0000000001E10", 1.0},
        {"many fraction digits", "0,1000000000000000000001", 0.1},
        {"largest double", "1,7976931348623157E308", DBL_MAX},
        {"smallest subnormal", "4,9406564584124654E-324", 4.9406564584124654e-324},
        {"underflow reads zero", "1E-400", 0.0},
        {"zero with a huge exponent", "0E999999999999", 0.0},
        {"huge mantissa brought back by the exponent", "1" + QString(400, u'0') + "E-400", 1.0},
    };
    for (const AcceptedNumber& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(TextToNumber(row.text), row.expected);
    }
}

// "-0" keeps its sign bit on reading, yet is written back as plain "0".
TEST(TextToNumber, MinusZeroReadsAsZeroAndWritesAsZero)
{
    const double value = TextToNumber("-0");
    EXPECT_EQ(value, 0.0);
    EXPECT_TRUE(std::signbit(value));
    EXPECT_EQ(NumberToText(value), "0");
}

// Only the ASCII space is allowed around a number, so a tab or a non-breaking space fails. Any
// value beyond the double range is refused, 5000 nines included. ExpectError checks both the error
// type and the message built from the text.
TEST(TextToNumber, RefusesEverythingElseWithTheTextInTheMessage)
{
    const struct {
        const char* name;
        QString text;
    } rows[] = {
        {"empty", ""},
        {"spaces only", "   "},
        {"sign only", "-"},
        {"dot as separator", "1.75"},
        {"two commas", "1,2,3"},
        {"space inside", "1 000"},
        {"space after the sign", "- 5"},
        {"two signs", "--1"},
        {"letters", "abc"},
        {"unit after the number", "85kg"},
        {"exponent without digits", "1E"},
        {"exponent sign without digits", "1E+"},
        {"exponent alone", "E5"},
        {"second exponent", "1e5e2"},
        {"fractional exponent", "1E2,5"},
        {"hexadecimal", "0x10"},
        {"infinity word", "INF"},
        {"nan word", "NAN"},
        {"tab before", "\t1"},
        {"non-breaking space", QStringLiteral("\u00A01")},
        {"full-width digit", QStringLiteral("\uFF11")},
        {"beyond the largest double", "1,8E308"},
        {"huge exponent", "1E99999"},
        {"too many digits", QString(5000, u'9')},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ExpectError<ConversionError>([&] { TextToNumber(row.text); }, FloatingMessage(row.text));
    }
    // A literal message pins down the exact French wording that FloatingMessage is trusted to
    // build in the loop above.
    ExpectError<ConversionError>([] { TextToNumber("84.5"); },
                                 "'84.5' n'est pas une valeur en virgule flottante correcte");
}

// An independent reading of the same grammar: a regular expression for acceptance
// and the standard library's correctly rounded conversion for the value.
std::optional<double> ReferenceRead(const QString& text)
{
    // Optional spaces, a sign, integer digits, at most one comma, fraction digits, an optional
    // exponent with its own sign, then spaces.
    static const QRegularExpression grammar(
        QStringLiteral(R"(^ *([+-]?)([0-9]*),?([0-9]*)(?:[eE]([+-]?[0-9]+))? *$)"));
    const QRegularExpressionMatch m = grammar.match(text);
    // A number needs integer digits or a comma, so "", "-" and "E5" fail while "," and ",E5" pass.
    if (!m.hasMatch() || (m.captured(2).isEmpty() && !text.contains(u',')))
        return std::nullopt;
    // The "0" before 'e' always puts a digit after the point, and a missing exponent becomes 0.
    // For example "5," becomes "5.0e0" and ",E5" becomes "0.0e5".
    QString decimal = m.captured(1) + (m.captured(2).isEmpty() ? "0" : m.captured(2)) + "."
        + m.captured(3) + "0e" + (m.captured(4).isEmpty() ? "0" : m.captured(4));
    // std::from_chars does not accept a leading plus. Removing every '+' also strips an exponent
    // plus, which changes nothing.
    const std::string normalized = decimal.remove(u'+').toStdString();
    double value = 0;
    const auto result =
        std::from_chars(normalized.data(), normalized.data() + normalized.size(), value);
    // The exponent's sign decides between refusing an overflow and reading an underflow as zero.
    if (result.ec == std::errc::result_out_of_range) {
        // Beyond the range of a double: too large is refused, too small reads zero.
        if (!m.captured(4).startsWith(u'-'))
            return std::nullopt;
        return m.captured(1) == u'-' ? -0.0 : 0.0;
    }
    return value;
}

// 20000 texts of up to nine characters are drawn from an alphabet where the comma appears twice,
// so it comes up more often. The fixed seed makes each run draw the same texts. TextToNumber must
// return exactly the reference value, or throw ConversionError exactly when the reference refuses.
TEST(TextToNumber, AgreesWithAReferenceReaderOnRandomTexts)
{
    std::mt19937 random(20040312);
    const QString alphabet = QStringLiteral("0123456789,,.+-eE ");
    for (int i = 0; i < 20000; ++i) {
        QString text;
        const int length = std::uniform_int_distribution(0, 9)(random);
        for (int k = 0; k < length; ++k)
            text += alphabet[std::uniform_int_distribution<int>(0, alphabet.size() - 1)(random)];
        const std::optional<double> expected = ReferenceRead(text);
        SCOPED_TRACE(text.toStdString());
        try {
            const double value = TextToNumber(text);
            // An ASSERT failure returns from the test body, so the first text accepted only by
            // TextToNumber ends the whole test.
            ASSERT_TRUE(expected.has_value());
            EXPECT_EQ(value, *expected);
        } catch (const ConversionError&) {
            EXPECT_FALSE(expected.has_value());
        }
    }
}

// The whole int32 range is accepted, with leading zeros, a sign and spaces around.
TEST(TextToInteger, AcceptsSignedDecimalWholeNumbers)
{
    const struct {
        const char* name;
        QString text;
        std::int32_t expected;
    } rows[] = {
        {"age", "40", 40},
        {"leading zeros", "007", 7},
        {"plus sign", "+7", 7},
        {"minus zero", "-0", 0},
        {"spaces around", "  12 ", 12},
        {"smallest", "-2147483648", std::numeric_limits<std::int32_t>::min()},
        {"largest", "2147483647", std::numeric_limits<std::int32_t>::max()},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(TextToInteger(row.text), row.expected);
    }
}

// One past either end of the int32 range is refused just as far-off values are, and so are commas,
// exponents and hexadecimal.
TEST(TextToInteger, RefusesOtherTextsWithTheTextInTheMessage)
{
    const struct {
        const char* name;
        QString text;
    } rows[] = {
        {"empty", ""},
        {"sign only", "+"},
        {"just above the range", "2147483648"},
        {"just below the range", "-2147483649"},
        {"far beyond the range", "99999999999999999999999"},
        {"decimal comma", "12,5"},
        {"exponent", "1E2"},
        {"hexadecimal", "0x10"},
        {"letters", "quarante"},
        {"space inside", "4 0"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ExpectError<ConversionError>([&] { TextToInteger(row.text); }, IntegerMessage(row.text));
    }
    ExpectError<ConversionError>([] { TextToInteger(""); },
                                 "'' n'est pas une valeur entière correcte");
}

// The format is 15 significant digits with a comma and 'E', and no exponent plus or padding. Fixed
// notation holds from 1E-4 up to, but not including, 1E15, and the choice is made after rounding,
// so 999999999999999,5 becomes 1E15. Ties at the fifteenth digit go to the even digit.
TEST(NumberToText, WritesGeneralFormatWith15SignificantDigits)
{
    const struct {
        const char* name;
        long double value;
        QString expected;
    } rows[] = {
        {"two decimals", 2776.0L / 100.0L, "27,76"},
        {"half", 143.0L / 2.0L, "71,5"},
        {"rounded to 15 digits", 100.0L / 6.0L, "16,6666666666667"},
        {"whole number", 1845.0L, "1845"},
        {"trailing zeros of a whole number kept", 100.0L, "100"},
        {"negative", -85.0L, "-85"},
        {"zero", 0.0L, "0"},
        {"negative zero", -0.0L, "0"},
        {"double noise kept", 84.5 - 85.3, "-0,799999999999997"},
        {"double sum rounds clean", 0.1 + 0.2, "0,3"},
        {"smallest fixed magnitude", 0.0001L, "0,0001"},
        {"fixed with leading zeros", 0.00012345L, "0,00012345"},
        {"just under 1E-4 rounds up to it", 0.00009999999999999999L, "0,0001"},
        {"below 1E-4 is scientific", 0.00001L, "1E-5"},
        {"negative scientific", -1.5e-7L, "-1,5E-7"},
        {"largest fixed", 999999999999999.0L, "999999999999999"},
        {"rounding reaches 1E15", 999999999999999.5L, "1E15"},
        {"1E15 is scientific", 1e15L, "1E15"},
        {"scientific with fraction", 1.5e20L, "1,5E20"},
        {"scientific rounded", 123456789012345678.0L, "1,23456789012346E17"},
        {"tie goes to even, down", 100000000000000.5L, "100000000000000"},
        {"tie goes to even, up", 100000000000001.5L, "100000000000002"},
        {"extended range", LDBL_MAX, "1,18973149535723E4932"},
        {"smallest double", 4.9406564584124654e-324, "4,94065645841247E-324"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(NumberToText(row.value), row.expected);
    }
}

// Infinities raise an overflow and NaN an invalid operation, instead of any text being written.
TEST(NumberToText, RefusesValuesThatAreNotFinite)
{
    ExpectError<OverflowError>([] { NumberToText(std::numeric_limits<long double>::infinity()); },
                               kOverflow);
    ExpectError<OverflowError>([] { NumberToText(-std::numeric_limits<double>::infinity()); },
                               kOverflow);
    ExpectError<InvalidOperationError>(
        [] { NumberToText(std::numeric_limits<double>::quiet_NaN()); }, kInvalidOperation);
}

// Writing then reading loses at most the 16th digit, and a second round gives the same text.
TEST(NumberText, RoundTripsAcrossTheWholeRangeOfDoubles)
{
    // Random 64-bit patterns read as doubles reach every exponent, subnormals included. Patterns
    // that are infinite or NaN are drawn again.
    std::mt19937_64 random(1975);
    for (int i = 0; i < 20000; ++i) {
        double value;
        do {
            const std::uint64_t bits = random();
            std::memcpy(&value, &bits, sizeof value);
        } while (!std::isfinite(value));
        const QString text = NumberToText(value);
        SCOPED_TRACE(text.toStdString());
        const double read = TextToNumber(text);
        // A 15-digit text is off by at most half a unit in its last digit, about 5e-15 of the
        // value. The bound allows a little more than that.
        EXPECT_LE(std::fabs(read - value), std::fabs(value) * 6e-15);
        // Reading the text back and writing it again must give the same text.
        EXPECT_EQ(NumberToText(read), text);
    }
}

} // namespace
