#include "NumberText.h"

#include "Errors.h"
#include "FloatFaults.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace {

// The program reads and writes numbers with the comma, whatever the system's settings.
constexpr QChar kDecimalComma = u',';

bool IsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

int DigitValue(QChar c)
{
    return c.unicode() - u'0';
}

// Powers of ten for the scaling: 10^0..10^31, then 10^(32k) and 10^(512k). Every
// decimal exponent below 5120 is one product (or quotient) from each table, as on
// the old platform, so the rounding of the scaled value is the same.
constexpr std::array<long double, 32> kPowersLow = {
    1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,  1e10L,
    1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L, 1e20L, 1e21L,
    1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L, 1e28L, 1e29L, 1e30L, 1e31L};
constexpr std::array<long double, 16> kPowersMid = {
    1e0L,   1e32L,  1e64L,  1e96L,  1e128L, 1e160L, 1e192L, 1e224L,
    1e256L, 1e288L, 1e320L, 1e352L, 1e384L, 1e416L, 1e448L, 1e480L};
constexpr std::array<long double, 10> kPowersHigh = {
    1e0L, 1e512L, 1e1024L, 1e1536L, 1e2048L, 1e2560L, 1e3072L, 1e3584L, 1e4096L, 1e4608L};
constexpr int kScaleStepLimit = 5119;

// value × 10^power for |power| <= kScaleStepLimit.
long double ScaleOnce(long double value, int power)
{
    const bool down = power < 0;
    const int n = down ? -power : power;
    const long double factors[] = {kPowersLow[n & 31], kPowersMid[(n >> 5) & 15],
                                   kPowersHigh[n >> 9]};
    for (const long double factor : factors)
        value = down ? value / factor : value * factor;
    return value;
}

// value × 10^power, in steps the tables can take; stops once the value is 0 or infinite.
long double ScaleByPowerOfTen(long double value, long long power)
{
    while (power != 0 && value != 0.0L && std::isfinite(value)) {
        const long long step =
            power > kScaleStepLimit ? kScaleStepLimit
                                    : (power < -kScaleStepLimit ? -kScaleStepLimit : power);
        value = ScaleOnce(value, static_cast<int>(step));
        power -= step;
    }
    return value;
}

// A cursor over the text with the small reading steps both conversions share.
class Reader {
public:
    explicit Reader(const QString& text) : text_(text) {}

    bool atEnd() const { return pos_ == text_.size(); }
    QChar peek() const { return atEnd() ? QChar() : text_[pos_]; }
    bool accept(QChar c)
    {
        if (atEnd() || text_[pos_] != c)
            return false;
        ++pos_;
        return true;
    }
    void skipSpaces()
    {
        while (accept(u' ')) {
        }
    }
    // Consumes an optional sign; true when it was a minus.
    bool readSign()
    {
        if (accept(u'-'))
            return true;
        accept(u'+');
        return false;
    }
    // Consumes a run of digits; calls digit(value) for each and returns their count.
    template <typename F> qsizetype readDigits(F&& digit)
    {
        const qsizetype start = pos_;
        while (!atEnd() && IsDigit(text_[pos_]))
            digit(DigitValue(text_[pos_++]));
        return pos_ - start;
    }

private:
    const QString& text_;
    qsizetype pos_ = 0;
};

// Exponents beyond this are all the same to a double; saturating keeps the sums small.
constexpr long long kExponentCap = 100000;

// Whole numbers are accumulated in 64 bits and capped just past the 32-bit range.
constexpr std::int64_t kMagnitudeCap = std::int64_t{1} << 32;

std::optional<long double> ReadNumber(const QString& text)
{
    Reader in(text);
    in.skipSpaces();
    const bool negative = in.readSign();

    long double mantissa = 0.0L;
    const auto accumulate = [&mantissa](int d) { mantissa = mantissa * 10.0L + d; };
    const qsizetype wholeDigits = in.readDigits(accumulate);
    qsizetype fractionDigits = 0;
    const bool comma = in.accept(kDecimalComma);
    if (comma)
        fractionDigits = in.readDigits(accumulate);
    if (wholeDigits == 0 && !comma)
        return std::nullopt;

    long long exponent = 0;
    if (in.accept(u'E') || in.accept(u'e')) {
        const bool exponentNegative = in.readSign();
        const qsizetype exponentDigits = in.readDigits([&exponent](int d) {
            exponent = std::min(exponent * 10 + d, kExponentCap);
        });
        if (exponentDigits == 0)
            return std::nullopt;
        if (exponentNegative)
            exponent = -exponent;
    }
    in.skipSpaces();
    if (!in.atEnd())
        return std::nullopt;

    const long double value = ScaleByPowerOfTen(mantissa, exponent - fractionDigits);
    return negative ? -value : value;
}

} // namespace

double TextToNumber(const QString& text)
{
    const std::optional<long double> value = ReadNumber(text);
    if (!value)
        throw ConversionError::floating(text);
    try {
        return StoreAsDouble(*value);
    } catch (const KelmoraError&) {
        throw ConversionError::floating(text);
    }
}

std::int32_t TextToInteger(const QString& text)
{
    Reader in(text);
    in.skipSpaces();
    const bool negative = in.readSign();
    std::int64_t magnitude = 0;
    const qsizetype digits = in.readDigits(
        [&magnitude](int d) { magnitude = std::min(magnitude * 10 + d, kMagnitudeCap); });
    in.skipSpaces();
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (digits == 0 || !in.atEnd() || value < std::numeric_limits<std::int32_t>::min()
        || value > std::numeric_limits<std::int32_t>::max())
        throw ConversionError::integer(text);
    return static_cast<std::int32_t>(value);
}

QString NumberToText(long double value)
{
    CheckFinite(value);
    if (value == 0.0L)
        return QStringLiteral("0");

    // The value rounded to 15 significant digits as d.dddddddddddddde±x; to_chars
    // is exact, ties to even, and independent of every locale.
    char buffer[64];
    const auto result = std::to_chars(std::begin(buffer), std::end(buffer), value,
                                      std::chars_format::scientific, 14);
    const std::string scientific(buffer, result.ptr);
    const std::size_t e = scientific.find('e');
    const bool negative = scientific.front() == '-';
    std::string digits;
    for (std::size_t i = 0; i < e; ++i)
        if (scientific[i] >= '0' && scientific[i] <= '9')
            digits += scientific[i];
    const int exponent = std::stoi(scientific.substr(e + 1));
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string text = negative ? "-" : "";
    const char separator = static_cast<char>(kDecimalComma.unicode());
    if (exponent >= -4 && exponent < 15) {
        if (exponent < 0) {
            text += '0';
            text += separator;
            text.append(static_cast<std::size_t>(-exponent - 1), '0');
            text += digits;
        } else {
            const std::size_t whole = static_cast<std::size_t>(exponent) + 1;
            if (digits.size() <= whole) {
                text += digits;
                text.append(whole - digits.size(), '0');
            } else {
                text += digits.substr(0, whole);
                text += separator;
                text += digits.substr(whole);
            }
        }
    } else {
        text += digits.front();
        if (digits.size() > 1) {
            text += separator;
            text += digits.substr(1);
        }
        text += 'E';
        text += std::to_string(exponent);
    }
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}
