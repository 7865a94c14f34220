// The fixed-point text of a value, as the value box shows it.
#include "ValueText.h"

#include "DecimalSeparator.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace Dravento {

namespace {

constexpr int kPrecision = 7;  // significant digits
constexpr int kDecimals = 3;
constexpr int kExponentDigits = 3;

// A value as decimal digits: |value| = 0.digits x 10^exponent, no trailing zeros; no digits is 0.
struct DecimalForm {
    bool negative = false;
    std::string digits;
    int exponent = 0;

    // The digit at `position` counted from the first significant one; 0 outside the digits.
    char DigitAt(int position) const
    {
        return position >= 0 && position < static_cast<int>(digits.size()) ? digits[static_cast<std::size_t>(position)]
                                                                              : '0';
    }
};

// The 18 significant digits of `value`, as the extended-precision conversion gives them.
DecimalForm ToDecimalForm(double value)
{
    DecimalForm form;
    form.negative = std::signbit(value);
    if (value == 0.0)
        return form;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17Le", std::fabs(static_cast<long double>(value)));
    // buffer: d.ddddddddddddddddde[+-]x...
    const std::string text(buffer);
    const std::size_t e = text.find('e');
    form.digits = text.substr(0, 1) + text.substr(2, e - 2);
    form.exponent = std::atoi(text.c_str() + e + 1) + 1;
    while (!form.digits.empty() && form.digits.back() == '0')
        form.digits.pop_back();
    return form;
}

// Keeps `keep` significant digits, rounding half away from zero; keep <= 0 may leave 0 or 1.
void RoundTo(DecimalForm& form, int keep)
{
    if (keep >= static_cast<int>(form.digits.size()))
        return;
    if (keep < 0) {
        form.digits.clear();
        return;
    }
    const bool up = form.digits[static_cast<std::size_t>(keep)] >= '5';
    form.digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        int i = keep - 1;
        while (i >= 0 && form.digits[static_cast<std::size_t>(i)] == '9')
            form.digits[static_cast<std::size_t>(i--)] = '0';
        if (i >= 0) {
            ++form.digits[static_cast<std::size_t>(i)];
        } else {
            form.digits.insert(form.digits.begin(), '1');
            ++form.exponent;
        }
    }
    while (!form.digits.empty() && form.digits.back() == '0')
        form.digits.pop_back();
}

QString ScientificText(const DecimalForm& form)
{
    QString text;
    if (form.negative)
        text += QLatin1Char('-');
    text += QLatin1Char(form.DigitAt(0));
    text += DecimalSeparator();
    for (int i = 1; i < kPrecision; ++i)
        text += QLatin1Char(form.DigitAt(i));
    const int exponent = form.exponent - 1;
    text += exponent < 0 ? QStringLiteral("E-") : QStringLiteral("E+");
    text += QString::number(std::abs(exponent)).rightJustified(kExponentDigits, QLatin1Char('0'));
    return text;
}

QString FixedText(const DecimalForm& form)
{
    QString text;
    if (form.negative && !form.digits.empty())
        text += QLatin1Char('-');
    if (form.exponent <= 0)
        text += QLatin1Char('0');
    for (int i = 0; i < form.exponent; ++i)
        text += QLatin1Char(form.DigitAt(i));
    text += DecimalSeparator();
    for (int i = form.exponent; i < form.exponent + kDecimals; ++i)
        text += QLatin1Char(form.DigitAt(i));
    return text;
}

} // namespace

QString FixedPointText(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    DecimalForm form = ToDecimalForm(value);
    // At most 7 significant digits, and none beyond the third decimal.
    RoundTo(form, std::min(kPrecision, form.exponent + kDecimals));
    if (!form.digits.empty() && form.exponent > kPrecision)
        return ScientificText(form);
    return FixedText(form);
}

} // namespace Dravento
