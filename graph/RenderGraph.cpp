// The render pipeline: erase, normalise, lay out the frame, draw axes, labels, legends and
// headers, then the drawing of the graph type.
#include "GraphRenderers.h"

namespace {

// On screen the plot's top follows the header font; its bottom edge stays where it was.
void FitPlotTopToHeader(RenderContext& ctx)
{
    GraphData& d = ctx.data;
    ctx.draw.SelectHeaderFont();
    const int oldTop = d.PlotTop;
    d.PlotTop = ctx.draw.TextHeightOf(QStringLiteral("Mg")) + 8;
    d.PlotHeight += oldTop - d.PlotTop;
}

void DrawGraphType(RenderContext& ctx)
{
    switch (ctx.data.GraphType) {
    case GraphTypeBars:
        DrawGroupedBarGraph(ctx, false);
        break;
    case GraphTypeStackedBars:
        DrawStackedBarGraph(ctx);
        break;
    case GraphTypeLines:
        DrawLineGraph(ctx);
        break;
    case GraphTypeBarsWithAverage:
        DrawGroupedBarGraph(ctx, true);
        break;
    case GraphTypePercentBars:
        DrawPercentBarGraph(ctx);
        break;
    case GraphTypePie:
        DrawPieGraph(ctx, 1);
        break;
    case GraphTypeLinesWithMarkers:
        DrawLineMarkerGraph(ctx);
        break;
    case GraphTypeMarkers:
        DrawMarkerGraph(ctx);
        break;
    case GraphTypeDeviationBars:
        DrawDeviationBarGraph(ctx);
        break;
    default:
        // The message box runs its own event loop: let the frame reach the picture first.
        ctx.draw.ActiveCanvas().Finish();
        ctx.dialogs.ShowMessage(QStringLiteral("DefaultGraphType not supported"));
        break;
    }
}

} // namespace

SavedScale RenderGraph(RenderContext& ctx)
{
    GraphData& d = ctx.data;
    ClampGeometryForRender(d);
    ctx.settings.LegendWidth = BoundedRenderLength(ctx.settings.LegendWidth);
    ClearCanvas(ctx);
    ClampForRender(d);
    if (!ctx.settings.Printing)
        FitPlotTopToHeader(ctx);
    FillYAxisLabels(d);
    // With thirty steps the axis shows a 31st step; it is labelled like the thirty.
    ctx.topYAxisLabel = YAxisLabelText(MaxYAxisLabels + 1, d.YZeroOffset, d.YStep);
    const SavedScale saved = SaveAndOverrideScale(d);
    ctx.draw.SelectAxisFont();
    ctx.frame = ComputeRenderFrame(d);
    DrawAxes(ctx);
    DrawXLabelsAndLegends(ctx, ctx.frame.XSpacing, ctx.frame.YSpacing);
    DrawHeader(ctx, d.Header);
    DrawXAxisHeader(ctx, ctx.frame.YSpacing, d.XAxisHeader);
    DrawGraphType(ctx);
    return saved;
}
