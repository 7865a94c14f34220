// Graph type 6: one series as a pie over a shadow disc, with the pie legend.
#include "GraphRenderers.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Dravento {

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
    int radialY = endY;
    if (endX == cx && endY < cy) {
        // The end point lies on the start radial. About a whole turn fills the disc: the radials
        // are then given as one point, so the canvas cannot see a sliver between them. A share
        // too small to move the end point off the radial, or a negative turn, shows nothing.
        if (std::nearbyint(percent / 100.0) < 1.0)
            return;
        radialY = y;
    }
    ctx.draw.DrawPie(x, y, x + size, y + size, cx, y, endX, radialY);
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
    // its own wedge in its own slot. The first slice covers points 1..PointCount, so the shares
    // of all the values beyond PointCount stay uncovered and show the shadow.
    const int first = std::min(d.PointCount + 1, MaxGraphPoints + 1);
    long double rest = total;
    for (int p = std::max(first, 1); p <= MaxGraphPoints; ++p)
        rest -= ctx.Value(s, p);
    for (int k = first; k >= 2; --k) {
        if (k < first)
            rest -= ctx.Value(s, k);
        const double pct = static_cast<double>(rest / total * 100.0L);
        ctx.draw.SetBrushColorSlot(k - 1);
        DrawPieSlice(ctx, d.PlotLeft + box.xoff, d.PlotTop, box.size, pct);
    }
}

} // namespace Dravento
