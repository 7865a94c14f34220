// Graph type 9: the plot on its side. Each point is a row; each series draws a horizontal bar
// from the centred zero line to its value's deviation from the point average.
#include "GraphRenderers.h"

namespace Dravento {

namespace {

// Centres the value axis for the time of the drawing: half of the steps lie left of zero. The
// record's zero offset is back at the end, also when the drawing throws.
class CentredZeroOffset {
public:
    explicit CentredZeroOffset(GraphData& data) : data_(data), saved_(data.YZeroOffset)
    {
        data_.YZeroOffset = data_.YLegendCount / 2;
    }
    ~CentredZeroOffset() { data_.YZeroOffset = saved_; }
    CentredZeroOffset(const CentredZeroOffset&) = delete;
    CentredZeroOffset& operator=(const CentredZeroOffset&) = delete;

private:
    GraphData& data_;
    std::int32_t saved_;
};

// The frame of this graph type, in place of the common render frame.
struct DeviationFrame {
    int RowHeight;
    int ValueSpacing;
    int ZeroX;
    int Bottom;
    int BandHeight;
};

DeviationFrame ComputeDeviationFrame(const GraphData& d)
{
    DeviationFrame f{};
    f.RowHeight = RoundToInt(static_cast<long double>(d.PlotHeight - d.PlotTop) / d.PointCount);
    f.ValueSpacing = RoundToInt(static_cast<long double>(d.PlotWidth - d.PlotLeft) / (d.YLegendCount + 1.0L));
    f.ZeroX = d.PlotLeft + (d.YLegendCount / 2) * f.ValueSpacing;
    f.Bottom = d.PlotTop + d.PointCount * f.RowHeight;
    f.BandHeight = GroupedBarWidth(f.RowHeight, d.SeriesCount);
    return f;
}

// Value labels below the rows, each starting at its step, with a dotted line up to PlotTop.
void DrawValueAxis(RenderContext& ctx, const DeviationFrame& f)
{
    const GraphData& d = ctx.data;
    ctx.draw.SelectAxisFont();
    for (int k = 1; k <= d.YLegendCount + 1; ++k) {
        const int x = f.ZeroX + (k - 1 - d.YZeroOffset) * f.ValueSpacing;
        const QString label =
            k <= MaxYAxisLabels ? d.YAxisLabels[k].Text() : YAxisLabelText(k, d.YZeroOffset, d.YStep);
        ctx.draw.DrawText(x, f.Bottom + 2, label);
        ctx.draw.DrawDottedLine(x, d.PlotTop, x, f.Bottom);
    }
}

// Top and bottom frame lines, which end at the x given by PlotWidth, and the zero line.
void DrawFrameLines(RenderContext& ctx, const DeviationFrame& f)
{
    const GraphData& d = ctx.data;
    ctx.draw.PenMoveTo(d.PlotLeft, d.PlotTop);
    ctx.draw.AxisLineTo(d.PlotWidth, d.PlotTop);
    ctx.draw.PenMoveTo(d.PlotLeft, f.Bottom + 1);
    ctx.draw.AxisLineTo(d.PlotWidth, f.Bottom + 1);
    ctx.draw.PenMoveTo(f.ZeroX, d.PlotTop);
    ctx.draw.AxisLineTo(f.ZeroX, f.Bottom + 1);
}

void DrawDeviationBars(RenderContext& ctx, const DeviationFrame& f)
{
    const GraphData& d = ctx.data;
    for (int s = 1; s <= d.SeriesCount; ++s)
        for (int p = 1; p <= d.PointCount; ++p) {
            const int rowTop = d.PlotTop + (p - 1) * f.RowHeight;
            const long double deviation = static_cast<long double>(ctx.Value(s, p)) - d.PointAverages[p];
            ctx.draw.FillBox(s, f.ZeroX, rowTop + (s - 1) * f.BandHeight,
                             f.ZeroX + RoundToInt(deviation / d.YStep * f.ValueSpacing), rowTop + s * f.BandHeight);
        }
}

} // namespace

void DrawDeviationBarGraph(RenderContext& ctx)
{
    GraphData& d = ctx.data;
    ClearCanvas(ctx);
    ClampForRender(d);
    if (d.PointCount == 0)
        d.PointCount = 1;
    const CentredZeroOffset centred(d);
    const DeviationFrame f = ComputeDeviationFrame(d);
    FillYAxisLabels(d);
    DrawValueAxis(ctx, f);
    DrawFrameLines(ctx, f);
    DrawXLabelsAndLegends(ctx, f.RowHeight, f.ValueSpacing);
    DrawHeader(ctx, d.Header);
    DrawXAxisHeader(ctx, f.ValueSpacing, d.XAxisHeader);
    DrawDeviationBars(ctx, f);
}

} // namespace Dravento
