// Graph type 6: one series as a pie over a shadow disc, with the pie legend.
#include "GraphRenderers.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// The square the pie stands in: centred in the plot's width when the plot is wider than high,
// at the plot's top-left corner when it is higher than wide.
struct PieBox {
    int size;
    int xoff;
};

PieBox PieBoxOf(const GraphData& d)
{
    if (d.PlotHeight > d.PlotWidth)
        return {d.PlotWidth, 0};
    return {d.PlotHeight, RoundToInt((d.PlotWidth - d.PlotHeight) / 2.0L)};
}

} // namespace

void DrawPieSlice(RenderContext& ctx, int x, int y, int size, double percent)
{
    const int c = RoundToInt((size - 1.01L) / 2.0L);
    const int cx = x + c;
    const int cy = y + c;
    const int r = RoundToInt((size - 1.0L) / 2.0L);
    const long double theta = std::numbers::pi / 2.0 + percent / 100.0L * 2.0L * std::numbers::pi;
    const int endX = cx + RoundToInt(r * std::cos(theta));
    const int endY = cy - RoundToInt(r * std::sin(theta));
    // The canvas fills the whole disc when both radials coincide. That suits a share of about a
    // whole turn; a share too small to move the end point off the start radial shows nothing.
    if (endX == cx && endY < cy && std::nearbyint(percent / 100.0) == 0.0)
        return;
    ctx.draw.DrawPie(x, y, x + size, y + size, cx, y, endX, endY);
}

void DrawPieGraph(RenderContext& ctx, int s)
{
    const GraphData& d = ctx.data;
    ClearCanvas(ctx);
    DrawHeader(ctx, d.Header);
    DrawPieLegend(ctx);
    const PieBox box = PieBoxOf(d);

    // Values beyond PointCount count in the total: their share stays uncovered and shows the shadow.
    long double total = 0.0L;
    for (int p = 1; p <= MaxGraphPoints; ++p)
        total += ctx.Value(s, p);

    ctx.draw.SetBrushColorSlot(0);
    DrawPieSlice(ctx, d.PlotLeft + box.xoff + 2, d.PlotTop + 2, box.size, 100.0);
    if (total == 0.0L)
        return;

    // Slice k covers the share of points 1..k-1; drawn from the largest down, each point keeps
    // its own wedge in its own slot. With 100 points the first slice is k = 101, a point past the
    // values that counts as 0, so that point 100 keeps its wedge too.
    long double rest = total;
    for (int k = std::min(d.PointCount + 1, MaxGraphPoints + 1); k >= 2; --k) {
        if (k <= MaxGraphPoints)
            rest -= ctx.Value(s, k);
        const double pct = static_cast<double>(rest / total * 100.0L);
        ctx.draw.SetBrushColorSlot(k - 1);
        DrawPieSlice(ctx, d.PlotLeft + box.xoff, d.PlotTop, box.size, pct);
    }
}
