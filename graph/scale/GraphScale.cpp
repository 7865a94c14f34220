/*
 * Turns the 100 x 100 value grid into the chart's scale and y-axis texts, and narrows a record
 * before it is drawn. AutoScaleData finds the extremes and the highest used indices, derives type,
 * step and zero offset, then rebuilds the labels through YAxisLabelText and WholeNumberText. The
 * clamp functions hold counts, step, geometry and offset within what the renderer can compute
 * with. SaveAndOverrideScale imposes the bar types' fixed scale and returns the one it replaced.
 */
#include "GraphScale.h"

#include "DecimalSeparator.h"
#include "GraphRound.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <limits>

namespace Dravento {

QString WholeNumberText(long double whole)
{
    // Below 9.2e18 the cast to qlonglong cannot overflow; NaN fails both tests and falls through.
    if (whole > -9.2e18L && whole < 9.2e18L)
        return QString::number(static_cast<qlonglong>(whole));
    if (!std::isfinite(whole))
        return QStringLiteral("0");  // never reached from finite data; no "inf" or "nan" text
    // Beyond the whole numbers of 64 bits: the general form of the number, 15 significant
    // digits in scientific notation with the process's decimal separator ("1E300", "-1,5E20").
    char buffer[64];
    // 15 significant digits: 1.5e20 prints "1.50000000000000e+20", is trimmed below to "1.5" and
    // is written "1,5E20" under a comma separator.
    std::snprintf(buffer, sizeof buffer, "%.14Le", whole);
    // buffer: [-]d.dddddddddddddde[+-]x...
    std::string text(buffer);
    const std::size_t e = text.find('e');
    std::string mantissa = text.substr(0, e);
    while (mantissa.back() == '0')
        mantissa.pop_back();
    if (mantissa.back() == '.')
        mantissa.pop_back();
    // atoi takes the sign, so "+20" gives 20 and no plus sign is written.
    const int exponent = std::atoi(text.c_str() + e + 1);
    QString result = QString::fromLatin1(mantissa.c_str());
    result.replace(QLatin1Char('.'), DecimalSeparator());
    return result + QLatin1Char('E') + QString::number(exponent);
}

QString YAxisLabelText(int k, int yZeroOffset, double yStep)
{
    // E.g. k 1, offset 2, step 11: (0 - 2) * 11 gives "-22"; k 3 gives "0", the zero line.
    const long double steps = static_cast<long double>(k - 1) - yZeroOffset;
    return WholeNumberText(RoundHalfEven(steps * yStep));
}

void FillYAxisLabels(GraphData& data)
{
    for (int k = 1; k <= MaxYAxisLabels; ++k)
        data.YAxisLabels[k] = YAxisLabelText(k, data.YZeroOffset, data.YStep);
}

namespace {

// `x` as a double, held at the largest finite double, so that a scale from huge values stays
// finite.
double FiniteDouble(long double x)
{
    constexpr long double largest = std::numeric_limits<double>::max();
    // std::clamp would pass NaN through unchanged, so it is mapped to 0 first.
    if (std::isnan(x))
        return 0.0;
    return static_cast<double>(std::clamp(x, -largest, largest));
}

// `value` held within +-limit.
std::int32_t Bounded(std::int32_t value, std::int32_t limit)
{
    return std::clamp(value, -limit, limit);
}

} // namespace

void AutoScaleData(GraphData& data, const GraphValues& values, int defaultGraphType, int defaultYLegends,
                   bool& hasNegative)
{
    const long double legends = std::max(1, defaultYLegends);
    data.GraphType = defaultGraphType;
    // Empty cells hold 0 and are scanned too, so unless every cell is non-zero the minimum ends at
    // most 0 and the maximum at least 0.
    double minimum = 99999999.0;
    double maximum = -99999999.0;
    int pointCount = 0;
    int seriesCount = 0;
    // In the order the values are stored: the extremes and the highest indices holding a value
    // do not depend on the order of the scan.
    for (int s = 1; s <= MaxGraphSeries; ++s)
        for (int p = 1; p <= MaxGraphPoints; ++p) {
            const double v = values.At(s, p);
            minimum = std::min(minimum, v);
            maximum = std::max(maximum, v);
            if (v != 0.0) {
                pointCount = std::max(pointCount, p);
                // s only grows, so this ends as the highest series holding a non-zero value.
                seriesCount = s;
            }
        }
    // E.g. maximum 100 over 10 legends: 1.1 * 100 / 10 gives a step of 11.
    data.YStep = FiniteDouble(RoundHalfEven(1.1L * maximum / legends));
    if (data.GraphType == GraphTypeStackedBars)
        data.YStep =
            FiniteDouble(RoundHalfEven((static_cast<long double>(maximum) + minimum) / 1.9L / legends * seriesCount));
    hasNegative = false;
    if (minimum < 0.0) {
        hasNegative = true;
        // E.g. minimum -20, maximum 80, 10 legends: step 110 / 10 = 11, zero offset round(20 / 11)
        // = 2; a 0 step becomes 1 first so that division is defined.
        data.YStep = FiniteDouble(RoundHalfEven((static_cast<long double>(maximum) - minimum) * 1.1L / legends));
        if (data.YStep == 0.0)
            data.YStep = 1.0;
        data.GraphType = GraphTypeLines;
        data.YZeroOffset = RoundToInt(-static_cast<long double>(minimum) / data.YStep);
    }
    // Reached only without negatives: maximum 4 over 10 legends rounds to step 0, giving step 1
    // and a count of seriesCount * 4.
    if (data.YStep == 0.0) {
        data.YStep = 1.0;
        data.YLegendCount = RoundToInt(static_cast<long double>(seriesCount) * maximum);
    }
    if (data.YLegendCount == 0)
        data.YLegendCount = 1;
    data.SeriesCount = seriesCount;
    data.PointCount = pointCount;
    FillYAxisLabels(data);
}

void ComputePointAverages(GraphData& data, const GraphValues& values)
{
    // Each point's sum adds its series 1 to 100 in that order, walking the values as stored.
    std::array<long double, MaxGraphPoints> sums{};
    for (int s = 1; s <= MaxGraphSeries; ++s)
        for (int p = 1; p <= MaxGraphPoints; ++p)
            sums[std::size_t(p - 1)] += values.At(s, p);
    // Divides by SeriesCount, not 100; series above the count AutoScaleData sets hold only zeros
    // and add nothing.
    for (int p = 1; p <= MaxGraphPoints; ++p)
        data.PointAverages[p] =
            data.SeriesCount == 0 ? 0.0 : static_cast<double>(sums[std::size_t(p - 1)] / data.SeriesCount);
}

void ClampForRender(GraphData& data)
{
    // Held to 1..MaxYAxisLabels, the range FillYAxisLabels writes.
    data.YLegendCount = std::clamp(data.YLegendCount, 1, MaxYAxisLabels);
    data.PointCount = std::clamp(data.PointCount, 0, MaxGraphPoints);
    data.SeriesCount = std::clamp(data.SeriesCount, 0, MaxGraphSeries);
    data.YStep = RenderYStep(data.YStep);
}

double RenderYStep(double yStep)
{
    return yStep == 0.0 || !std::isfinite(yStep) ? 1.0 : yStep;
}

int RenderZeroOffset(int yZeroOffset)
{
    return Bounded(yZeroOffset, MaxRenderZeroOffset);
}

void ClampGeometryForRender(GraphData& data)
{
    data.PlotLeft = Bounded(data.PlotLeft, MaxRenderCoordinate);
    data.PlotTop = Bounded(data.PlotTop, MaxRenderCoordinate);
    data.PlotWidth = Bounded(data.PlotWidth, MaxRenderCoordinate);
    data.PlotHeight = Bounded(data.PlotHeight, MaxRenderCoordinate);
    data.MarkerSize = Bounded(data.MarkerSize, MaxRenderCoordinate);
    data.YZeroOffset = RenderZeroOffset(data.YZeroOffset);
}

int BoundedRenderLength(int length)
{
    return Bounded(length, MaxRenderCoordinate);
}

SavedScale SaveAndOverrideScale(GraphData& data)
{
    SavedScale saved;
    saved.YZeroOffset = data.YZeroOffset;
    // The offset in force is saved before stacked and percent bars set it to 0.
    if (data.GraphType == GraphTypeStackedBars || data.GraphType == GraphTypePercentBars)
        data.YZeroOffset = 0;
    saved.YStep = data.YStep;
    saved.YLegendCount = data.YLegendCount;
    if (data.GraphType == GraphTypePercentBars) {
        data.YStep = 10.0;
        data.YLegendCount = 10;
        // k 1..11 gives 0, 10, ..., 100; these labels are overwritten, not saved.
        for (int k = 1; k <= 11; ++k)
            data.YAxisLabels[k] = WholeNumberText(RoundHalfEven((k - 1) * 10.0L));
    }
    return saved;
}

} // namespace Dravento
