/*
 * Derives the per-render pixel geometry from the normalised record, plus the grouped-bar width and
 * the long-label switch that the bar and label drawing use.
 */
#include "RenderFrame.h"

namespace Dravento {

RenderFrame ComputeRenderFrame(const GraphData& data)
{
    RenderFrame frame;
    frame.PlotLeft = data.PlotLeft;
    frame.PlotTop = data.PlotTop;
    frame.YStep = data.YStep;
    // Example: PlotWidth 400, PlotLeft 40 and 8 points give Round(360 / 9) = 40.
    frame.XSpacing =
        RoundToInt(static_cast<long double>(data.PlotWidth - data.PlotLeft) / (data.PointCount + 1.0L));
    frame.YSpacing = RoundToInt(static_cast<long double>(data.PlotHeight) / (data.YLegendCount + 1.0L));
    frame.ZeroLineY = data.PlotTop + (data.YLegendCount - data.YZeroOffset) * frame.YSpacing;
    // Grouped bars stand on the zero line when it is inside the axis, else on the bottom grid
    // line.
    frame.BarBase = data.YZeroOffset >= 0 ? frame.ZeroLineY : data.PlotTop + data.YLegendCount * frame.YSpacing;
    frame.BarGap = data.PlotWidth > 200 ? 3 : 1;
    return frame;
}

int GroupedBarWidth(int spacing, int seriesCount)
{
    // Example: spacing 40 gives Round(40 / 1.1) = 36 for one series and Round(40 / 3.5) = 11 for
    // three.
    const long double share = seriesCount == 1 ? 1.1L : seriesCount + 0.5L;
    return RoundToInt(spacing / share);
}

bool LongLabelMode(const GraphData& data)
{
    if (data.GraphType == GraphTypeDeviationBars)
        return true;
    // Only the first PointCount labels are checked.
    for (int p = 1; p <= data.PointCount; ++p)
        if (data.PointLabels[p].Length() > 9)
            return true;
    return false;
}

} // namespace Dravento
