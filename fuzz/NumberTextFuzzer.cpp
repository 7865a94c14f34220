// The number-text rules on arbitrary input:
//  - any text either raises the conversion error or reads as a finite double;
//  - the text written for any finite double reads back as the same double to 15 significant
//    digits (the double is taken from the input's first eight bytes).

#include "Errors.h"
#include "FuzzCheck.h"
#include "NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

// The value's 15 significant digits and exponent, correctly rounded, ties to even.
std::string FifteenDigits(double value)
{
    char buffer[64];
    const auto result = std::to_chars(std::begin(buffer), std::end(buffer), std::fabs(value),
                                      std::chars_format::scientific, 14);
    return std::string(buffer, result.ptr);
}

QString Text(const std::string& s)
{
    return QString::fromStdString(s);
}

void CheckTextReads(const QString& text)
{
    try {
        const double value = TextToNumber(text);
        FuzzCheck(std::isfinite(value), "TextToNumber gives a finite double", QString(), text);
    } catch (const ConversionError&) {
        // A refused text: the one error the rule may raise.
    }
    try {
        TextToInteger(text);
    } catch (const ConversionError&) {
    }
}

void CheckRoundTrip(double x)
{
    if (!std::isfinite(x))
        return;
    const QString text = NumberToText(x);
    // The largest doubles round up, at 15 digits, to a number beyond the double range,
    // which reading refuses as an overflow; every other text must read back.
    const bool beyondRange = FifteenDigits(x) == "1.79769313486232e+308";
    double y = 0.0;
    try {
        y = TextToNumber(text);
    } catch (const ConversionError&) {
        FuzzCheck(beyondRange, "the text of a finite double reads back", Text(FifteenDigits(x)), text);
        return;
    }
    FuzzCheck(!beyondRange, "a text beyond the double range is refused", QString(), text);
    if (x == 0.0) {
        FuzzCheck(y == 0.0, "zero reads back as zero", QStringLiteral("0"), QString::number(y));
        return;
    }
    if (std::signbit(x) != std::signbit(y))
        FuzzFail(QStringLiteral("the sign reads back"), text, NumberToText(y));
    if (FifteenDigits(x) != FifteenDigits(y))
        FuzzFail(QStringLiteral("15 significant digits read back"), Text(FifteenDigits(x)),
                 Text(FifteenDigits(y)) + QStringLiteral(" from ") + text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CheckTextReads(QString::fromLatin1(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (size >= sizeof(double)) {
        double x = 0.0;
        std::memcpy(&x, data, sizeof x);
        CheckRoundTrip(x);
    }
    return 0;
}
