// The frame of a render: erasing, axes with labels and grid, x-axis labels, headers.
#include "GraphRenderers.h"

namespace Dravento {

// Example: PlotLeft 40, PlotWidth 400, legend 150 gives width 670; PlotTop 30, PlotHeight 300
// gives height 450.
QSize ClearedArea(const GraphData& d, int legendWidth)
{
    return {3 * d.PlotLeft + d.PlotWidth + legendWidth, 5 * d.PlotTop + d.PlotHeight};
}

void ClearArea(GraphPrimitives& draw, QSize area)
{
    // Pen in slot -1 first, because FillBox outlines with the current pen; the outline then
    // matches the fill.
    draw.SetPenColorSlot(-1);
    draw.FillBox(-1, 0, 0, area.width(), area.height());
    draw.SetBrushColorSlot(0);
    draw.SetPenColorSlot(0);
}

void ClearCanvas(RenderContext& ctx)
{
    ClearArea(ctx.draw, ClearedArea(ctx.data, ctx.settings.LegendWidth));
}

void DrawAxes(RenderContext& ctx)
{
    const GraphData& d = ctx.data;
    const RenderFrame& f = ctx.frame;
    GraphPrimitives& draw = ctx.draw;
    draw.PenMoveTo(d.PlotLeft, d.PlotTop);
    draw.AxisLineTo(d.PlotLeft, d.PlotTop + (d.YLegendCount + 1) * f.YSpacing);
    // The grid and x axis run one spacing past the last point.
    const int gridRight = d.PlotLeft + (d.PointCount + 1) * f.XSpacing;
    for (int k = 1; k <= d.YLegendCount + 1; ++k) {
        // k = 1 is the bottom grid line and k = YLegendCount + 1 is PlotTop; steps beyond
        // MaxYAxisLabels take topYAxisLabel.
        const int y = d.PlotTop + (d.YLegendCount - k + 1) * f.YSpacing;
        draw.DrawRightText(d.PlotLeft - 3, y, k <= MaxYAxisLabels ? d.YAxisLabels[k].Text() : ctx.topYAxisLabel);
        draw.DrawDottedLine(d.PlotLeft, y, gridRight, y);
    }
    // The x axis lies at BarBase, which can be above the bottom grid line.
    draw.PenMoveTo(d.PlotLeft, f.BarBase);
    draw.AxisLineTo(gridRight, f.BarBase);
}

void DrawXLabelsAndLegends(RenderContext& ctx, int categorySpacing, int valueSpacing)
{
    const GraphData& d = ctx.data;
    GraphPrimitives& draw = ctx.draw;
    const int a = categorySpacing;
    draw.SelectLegendFont();
    const bool longLabels = LongLabelMode(d);
    // Below the zero line when YZeroOffset is 0 or more, else below the bottom grid line;
    // HasNegative moves the labels under the plot instead.
    int labelY = d.YZeroOffset < 0 ? d.PlotTop + d.YLegendCount * valueSpacing + 2
                                   : d.PlotTop + (d.YLegendCount - d.YZeroOffset) * valueSpacing + 2;
    if (ctx.settings.HasNegative)
        labelY = d.PlotTop + d.PlotHeight + 3;

    if (longLabels) {
        if (d.GraphType == GraphTypeDeviationBars) {
            // Numbers run down the left side, one centred in each band of height a.
            for (int n = 1; n <= d.PointCount; ++n)
                draw.DrawRightText(d.PlotLeft - 2, d.PlotTop + (n - 1) * a + a / 2, QString::number(n));
        } else if (d.PointCount >= 50) {
            // Every tenth point only; e.g. PointCount 57 gives labels 10 to 50.
            for (int k = 1; k <= d.PointCount / 10; ++k)
                draw.DrawCenteredText(d.PlotLeft + 10 * k * a, labelY, QString::number(10 * k));
        } else {
            for (int n = 1; n <= d.PointCount; ++n)
                draw.DrawCenteredText(d.PlotLeft + n * a, labelY, QString::number(n));
        }
    } else {
        draw.SetPenColorSlot(0);
        if (d.PointCount < 50) {
            for (int n = 1; n <= d.PointCount; ++n)
                draw.DrawCenteredText(d.PlotLeft + n * a, labelY, d.PointLabels[n]);
        } else {
            for (int k = 1; k <= d.PointCount / 10; ++k)
                draw.DrawCenteredText(d.PlotLeft + 10 * k * a, labelY, d.PointLabels[10 * k]);
        }
    }

    // The legend font selected above is still in force here.
    DrawLegends(ctx);
}

void DrawHeader(RenderContext& ctx, const QString& text)
{
    const GraphData& d = ctx.data;
    ctx.draw.SelectHeaderFont();
    // DrawCenteredText adds 1, so the header's top lands at PlotTop - height - 1.
    ctx.draw.DrawCenteredText(d.PlotLeft + RoundToInt(d.PlotWidth / 2.0L),
                              d.PlotTop - ctx.draw.TextHeightOf(text) - 2, text);
    ctx.draw.SelectAxisFont();
}

void DrawXAxisHeader(RenderContext& ctx, int valueSpacing, const QString& text)
{
    const GraphData& d = ctx.data;
    ctx.draw.SelectAxisFont();
    const int h = ctx.draw.TextHeightOf(text);
    int y;
    // These y choices mirror labelY in DrawXLabelsAndLegends, placing the header one text height
    // below the label row's reference line.
    if (ctx.settings.HasNegative || d.GraphType == GraphTypeDeviationBars)
        y = d.PlotTop + d.PlotHeight + h;
    else if (d.YZeroOffset < 0)
        y = d.PlotTop + d.YLegendCount * valueSpacing + h;
    else
        y = d.PlotTop + (d.YLegendCount - d.YZeroOffset) * valueSpacing + h;
    ctx.draw.DrawCenteredText(d.PlotLeft + RoundToInt(d.PlotWidth / 2.0L), y, text);
    ctx.draw.SelectAxisFont();
}

} // namespace Dravento
