// Graph types 3 (lines), 7 (lines with markers) and 8 (markers).
#include "GraphRenderers.h"

#include <array>

namespace Dravento {

namespace {

// Each series starts with PenMoveTo at point 1, so no segment joins the end of one series to the
// start of the next; with PointCount 1 nothing visible is drawn. The pen is left in the last
// series' slot.
void DrawSeriesLines(RenderContext& ctx)
{
    const GraphData& d = ctx.data;
    const RenderFrame& f = ctx.frame;
    for (int s = 1; s <= d.SeriesCount; ++s) {
        ctx.draw.SetPenColorSlot(s);
        ctx.draw.PenMoveTo(f.PointX(1), f.ValueY(ctx.Value(s, 1)));
        for (int p = 2; p <= d.PointCount; ++p)
            ctx.draw.ThickLineTo(f.PointX(p), f.ValueY(ctx.Value(s, p)));
    }
}

void DrawPointMarker(RenderContext& ctx, int s, int p)
{
    // Uses the same PointX/ValueY mapping as the lines, so each marker sits on a line vertex.
    DrawMarker(ctx, ctx.frame.PointX(p), ctx.frame.ValueY(ctx.Value(s, p)));
}

} // namespace

void DrawMarker(RenderContext& ctx, int x, int y)
{
    const int m = ctx.data.MarkerSize;
    // Top, right, bottom and left corners at distance m; e.g. m = 3 at (50, 80) gives (50, 77),
    // (53, 80), (50, 83), (47, 80).
    const std::array<QPoint, 4> diamond{QPoint(x, y - m), QPoint(x + m, y), QPoint(x, y + m), QPoint(x - m, y)};
    ctx.draw.DrawPolygon(diamond);
}

void DrawLineGraph(RenderContext& ctx)
{
    DrawSeriesLines(ctx);
    // Back to slot 0 after the last series' colour.
    ctx.draw.SetPenColorSlot(0);
}

void DrawLineMarkerGraph(RenderContext& ctx)
{
    // Every line first, so that the markers lie on top of all of them.
    DrawSeriesLines(ctx);
    for (int s = 1; s <= ctx.data.SeriesCount; ++s)
        for (int p = 1; p <= ctx.data.PointCount; ++p) {
            ctx.draw.SetPenColorSlot(s);
            DrawPointMarker(ctx, s, p);
        }
    ctx.draw.SetPenColorSlot(0);
}

void DrawMarkerGraph(RenderContext& ctx)
{
    // No lines here, so the pen colour is set once per series.
    for (int s = 1; s <= ctx.data.SeriesCount; ++s) {
        ctx.draw.SetPenColorSlot(s);
        for (int p = 1; p <= ctx.data.PointCount; ++p)
            DrawPointMarker(ctx, s, p);
    }
    ctx.draw.SetPenColorSlot(0);
}

} // namespace Dravento
