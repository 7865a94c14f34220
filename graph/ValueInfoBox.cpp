#include "ValueInfoBox.h"

#include "DraventoGraph.h"
#include "FormatSettings.h"
#include "GraphRound.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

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

void DrawValueInfoBox(GraphPrimitives& draw, const GraphData& data, const GraphValues& values, int x, int y,
                      int point, int series)
{
    const QString empty = QStringLiteral("No values here!");
    const int w = draw.TextWidthOf(empty);
    const int h = RoundToInt(1.07L * draw.TextHeightOf(empty));  // line pitch

    // A point the record cannot hold counts as no point, a series it cannot hold as all series.
    if (point < 1 || point > MaxGraphPoints) {
        draw.FillBox(0, x + 3, y + 3, x + w + 8, y + h + 3);
        draw.FillBox(-1, x, y, x + w + 5, y + h);
        draw.DrawText(x + 2, y, empty);
        return;
    }
    if (series < 0 || series > MaxGraphSeries)
        series = 0;

    const QString line1 = data.PointLabels[point];
    const int seriesCount = std::clamp(data.SeriesCount, 0, MaxGraphSeries);
    const int lines = series == 0 ? seriesCount : 1;
    const QString line2 = series == 0 ? QStringLiteral("-") : data.SeriesLegends[series].Text();

    int width = std::max(w, draw.TextWidthOf(line1));
    if (series != 0)
        width = std::max(width, draw.TextWidthOf(line2));
    width += 25;
    const int height = (lines + 2) * h + 4;

    draw.FillBox(0, x + 3, y + 3, x + width + 3, y + height + 3);
    draw.FillBox(-2, x, y, x + width, y + height);
    draw.DrawText(x + 2, y, line1);
    draw.DrawText(x + 2, y + h, line2);
    if (series == 0) {
        // These lines are not measured: a long one may run past the box's right edge.
        for (int k = 1; k <= seriesCount; ++k)
            draw.DrawText(x + 2, y + (k + 1) * h,
                          QString::number(k) + QStringLiteral(" : ") + FixedPointText(values.At(k, point)));
    } else {
        draw.DrawText(x + 2, y + 2 * h, FixedPointText(values.At(series, point)));
    }
}

void TDraventoGraph::ShowValueInfo(int x, int y, int point, int series)
{
    DrawingSession session(*this);  // one reading of the scheme file for the whole box
    DrawValueInfoBox(session.Draw(), FData, FValues, x, y, point, series);
    FInfoShown = true;
}
