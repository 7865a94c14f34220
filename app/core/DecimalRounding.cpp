#include "DecimalRounding.h"

#include <QByteArray>

#include <cmath>
#include <cstdio>

namespace {

// Digits past the kept ones that are printed exactly: far more than a value of extended
// precision near the kept decimals can hold, so that the first of them decides alone.
constexpr int kExactDigits = 80;

// Adds one in the last place of the decimal digits `digits` (a '.' may stand among them).
void IncrementLastPlace(QByteArray& digits)
{
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        if (digits[i] == '.')
            continue;
        if (digits[i] != '9') {
            ++digits[i];
            return;
        }
        digits[i] = '0';
    }
    digits.prepend('1');
}

} // namespace

QString RoundedDecimalText(long double value, int decimals)
{
    const bool negative = std::signbit(value);
    const long double magnitude = std::fabs(value);
    const int precision = decimals + kExactDigits;
    const int length = std::snprintf(nullptr, 0, "%.*Lf", precision, magnitude);
    QByteArray printed(length + 1, '\0');
    std::snprintf(printed.data(), std::size_t(printed.size()), "%.*Lf", precision, magnitude);
    printed.truncate(length);

    // The kept digits, and one more in the last place when the first digit dropped is 5 or more:
    // the exact value is then at or past the half.
    const qsizetype point = printed.indexOf('.');
    QByteArray kept = printed.first(decimals > 0 ? point + 1 + decimals : point);
    if (printed[point + 1 + decimals] >= '5')
        IncrementLastPlace(kept);

    if (kept.contains('.')) {
        while (kept.endsWith('0'))
            kept.chop(1);
        if (kept.endsWith('.'))
            kept.chop(1);
    }
    kept.replace('.', ',');
    const bool zero = kept.count('0') == kept.size() - kept.count(',');
    return QString::fromLatin1(negative && !zero ? "-" + kept : kept);
}

QString SignedDecimalText(long double value, int decimals)
{
    const QString text = RoundedDecimalText(value, decimals);
    return text == QLatin1String("0") || text.startsWith(QLatin1Char('-')) ? text : QLatin1Char('+') + text;
}
