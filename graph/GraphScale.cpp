/*
 * Turns a graph's stored values into its y scale and y-axis label texts. AutoScaleData scans every
 * value slot, picks the step, zero offset, graph type and counts, then fills the labels.
 * ClampForRender bounds these fields before a render, and SaveAndOverrideScale applies the bar
 * types' fixed scale and returns the prior one.
 */
#include "GraphScale.h"

#include "GraphRound.h"

#include <algorithm>
#include <array>

// Values inside ±9.2e18 go through a 64-bit integer and print exactly; larger ones fall back to
// double formatting with no decimals.
QString WholeNumberText(long double whole)
{
    if (whole > -9.2e18L && whole < 9.2e18L)
        return QString::number(static_cast<qlonglong>(whole));
    return QString::number(static_cast<double>(whole), 'f', 0);
}

QString YAxisLabelText(int k, int yZeroOffset, double yStep)
{
    // Label k lies k-1 steps above the bottom, shifted down by the zero offset: offset 2 and step
    // 5 give -10 for k=1 and 5 for k=4.
    const long double steps = static_cast<long double>(k - 1) - yZeroOffset;
    return WholeNumberText(RoundHalfEven(steps * yStep));
}

void FillYAxisLabels(GraphData& data)
{
    for (int k = 1; k <= MaxYAxisLabels; ++k)
        data.YAxisLabels[k] = YAxisLabelText(k, data.YZeroOffset, data.YStep);
}

void AutoScaleData(GraphData& data, const GraphValues& values, int defaultGraphType, int defaultYLegends,
                   bool& hasNegative)
{
    const long double legends = std::max(1, defaultYLegends);
    data.GraphType = defaultGraphType;
    // Every slot counts, empty ones too, so a single zero slot pulls the minimum to 0 or below.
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
                seriesCount = s;
            }
        }
    // Leaves 10% headroom: a maximum of 100 over 10 legends gives step 11.
    data.YStep = static_cast<double>(RoundHalfEven(1.1L * maximum / legends));
    if (data.GraphType == GraphTypeStackedBars)
        data.YStep = static_cast<double>(
            RoundHalfEven((static_cast<long double>(maximum) + minimum) / 1.9L / legends * seriesCount));
    hasNegative = false;
    // Any negative value switches to lines and spans the whole range: minimum -20, maximum 80 and
    // 10 legends give step 11 and zero offset round(20/11) = 2. Without negatives, YZeroOffset
    // keeps the value it had.
    if (minimum < 0.0) {
        hasNegative = true;
        data.YStep = static_cast<double>(RoundHalfEven((static_cast<long double>(maximum) - minimum) * 1.1L / legends));
        if (data.YStep == 0.0)
            data.YStep = 1.0;
        data.GraphType = GraphTypeLines;
        data.YZeroOffset = RoundToInt(-static_cast<long double>(minimum) / data.YStep);
    }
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
    // Every stored series is summed, but the divisor is SeriesCount; with SeriesCount 0, each
    // average is 0.
    for (int p = 1; p <= MaxGraphPoints; ++p)
        data.PointAverages[p] =
            data.SeriesCount == 0 ? 0.0 : static_cast<double>(sums[std::size_t(p - 1)] / data.SeriesCount);
}

void ClampForRender(GraphData& data)
{
    // Only an overlarge or zero legend count is changed. A zero step becomes 1, since it would
    // label every step 0.
    if (data.YLegendCount > MaxYAxisLabels)
        data.YLegendCount = MaxYAxisLabels;
    if (data.YLegendCount == 0)
        data.YLegendCount = 1;
    data.PointCount = std::min(data.PointCount, MaxGraphPoints);
    data.SeriesCount = std::min(data.SeriesCount, MaxGraphSeries);
    if (data.YStep == 0.0)
        data.YStep = 1.0;
}

SavedScale SaveAndOverrideScale(GraphData& data)
{
    SavedScale saved;
    saved.YZeroOffset = data.YZeroOffset;
    // Stacked and percent bars start at zero; the returned copy holds the scale as it was, so the
    // caller can restore it.
    if (data.GraphType == GraphTypeStackedBars || data.GraphType == GraphTypePercentBars)
        data.YZeroOffset = 0;
    saved.YStep = data.YStep;
    saved.YLegendCount = data.YLegendCount;
    if (data.GraphType == GraphTypePercentBars) {
        data.YStep = 10.0;
        data.YLegendCount = 10;
        // Percent bars get a fixed 0 to 100 axis: labels 1 to 11 read 0, 10, ..., 100, and higher
        // labels keep their earlier texts.
        for (int k = 1; k <= 11; ++k)
            data.YAxisLabels[k] = WholeNumberText(RoundHalfEven((k - 1) * 10.0L));
    }
    return saved;
}
