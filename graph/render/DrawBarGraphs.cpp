// Graph types 1 and 4 (grouped bars, type 4 with the average line), 2 (stacked bars) and
// 5 (percentage bars). Every bar is one box in its series' colour, outlined in slot 0.
#include "GraphRenderers.h"

#include <algorithm>
#include <vector>

namespace Dravento {

namespace {

// Left edge of the slot of point p: half a spacing left of the point.
int SlotLeft(const RenderFrame& f, int p)
{
    return f.PointX(p) - RoundToInt(f.XSpacing / 2.0L);
}

// One segment of a stacked bar, `height` pixels up from `offset` above the zero line.
void DrawStackSegment(RenderContext& ctx, int s, int p, int offset, int height)
{
    const RenderFrame& f = ctx.frame;
    ctx.draw.FillBox(s, SlotLeft(f, p), f.ZeroLineY - offset, SlotLeft(f, p + 1) - f.BarGap,
                     f.ZeroLineY - offset - height);
}

void DrawAverageLine(RenderContext& ctx)
{
    const GraphData& d = ctx.data;
    const RenderFrame& f = ctx.frame;
    ctx.draw.SetPenColorSlot(0);
    ctx.draw.PenMoveTo(f.PointX(1), f.ValueY(d.PointAverages[1]));
    for (int p = 2; p <= d.PointCount; ++p)
        ctx.draw.ThickLineTo(f.PointX(p), f.ValueY(d.PointAverages[p]));
    ctx.draw.SetPenColorSlot(0);
}

} // namespace

void DrawGroupedBarGraph(RenderContext& ctx, bool averageLine)
{
    const GraphData& d = ctx.data;
    const RenderFrame& f = ctx.frame;
    const int width = GroupedBarWidth(f.XSpacing, d.SeriesCount);
    for (int s = 1; s <= d.SeriesCount; ++s)
        for (int p = 1; p <= d.PointCount; ++p) {
            const int left = SlotLeft(f, p);
            ctx.draw.FillBox(s, left + (s - 1) * width, f.BarBase, left + s * width, f.ValueY(ctx.Value(s, p)));
        }
    if (averageLine)
        DrawAverageLine(ctx);
}

void DrawStackedBarGraph(RenderContext& ctx)
{
    const GraphData& d = ctx.data;
    const RenderFrame& f = ctx.frame;
    for (int p = 1; p <= d.PointCount; ++p) {
        int offset = 0;
        for (int s = 1; s <= d.SeriesCount; ++s) {
            const int height = RoundToInt(static_cast<long double>(ctx.Value(s, p)) / f.YStep * f.YSpacing);
            DrawStackSegment(ctx, s, p, offset, height);
            offset += height;
        }
    }
}

void DrawPercentBarGraph(RenderContext& ctx)
{
    const GraphData& d = ctx.data;
    const RenderFrame& f = ctx.frame;
    const int points = std::max(0, d.PointCount);
    const int series = std::max(0, d.SeriesCount);
    // Each series' share of its point's total, in percent; lives only for this drawing.
    std::vector<double> pct(static_cast<std::size_t>(points * series), 0.0);
    const auto share = [&](int s, int p) -> double& { return pct[static_cast<std::size_t>((p - 1) * series + s - 1)]; };
    for (int p = 1; p <= points; ++p) {
        long double total = 0.0L;
        for (int s = 1; s <= series; ++s)
            total += ctx.Value(s, p);
        for (int s = 1; s <= series; ++s)
            share(s, p) = total != 0.0L ? static_cast<double>(ctx.Value(s, p) / total * 100.0L) : 0.0;
    }
    for (int p = 1; p <= points; ++p) {
        int offset = 0;
        for (int s = 1; s < series; ++s) {
            const int height = RoundToInt(static_cast<long double>(share(s, p)) / f.YStep * f.YSpacing);
            DrawStackSegment(ctx, s, p, offset, height);
            offset += height;
        }
        // The last series reaches the 100 % line whatever the rounding below it left.
        if (series >= 1)
            ctx.draw.FillBox(series, SlotLeft(f, p), f.ZeroLineY - offset, SlotLeft(f, p + 1) - f.BarGap, f.PlotTop);
    }
}

} // namespace Dravento
