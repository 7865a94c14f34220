// The render pipeline: erase, normalise, lay out the frame, draw axes, labels, legends and
// headers, then the drawing of the graph type.
#include "GraphRenderers.h"

#include <optional>

namespace Dravento {

namespace {

void DrawGraphType(RenderContext& ctx);

// On screen the plot's top follows the header font (`headerHeight`, the height of "Mg"); its
// bottom edge stays where it was.
void FitPlotTop(GraphData& d, int headerHeight)
{
    const int oldTop = d.PlotTop;
    d.PlotTop = headerHeight + 8;
    d.PlotHeight += oldTop - d.PlotTop;
}

// The y-axis labels, the saved scale and its override, and the render frame: the record's part
// of a render after the plot's top is fitted.
SavedScale LayOutScaleAndFrame(RenderContext& ctx)
{
    GraphData& d = ctx.data;
    FillYAxisLabels(d);
    // With thirty steps the axis shows a 31st step; it is labelled like the thirty.
    ctx.topYAxisLabel = YAxisLabelText(MaxYAxisLabels + 1, d.YZeroOffset, d.YStep);
    const SavedScale saved = SaveAndOverrideScale(d);
    ctx.frame = ComputeRenderFrame(d);
    return saved;
}

// Everything drawn after the axis font is selected.
void DrawFrameAndType(RenderContext& ctx)
{
    const GraphData& d = ctx.data;
    DrawAxes(ctx);
    DrawXLabelsAndLegends(ctx, ctx.frame.XSpacing, ctx.frame.YSpacing);
    DrawHeader(ctx, d.Header);
    DrawXAxisHeader(ctx, ctx.frame.YSpacing, d.XAxisHeader);
    DrawGraphType(ctx);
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

// The render sequence, the one place its steps and their order are written. A whole render
// makes every step; a render in halves makes the record's steps (`layOut`) now and the canvas's
// steps (`draw`) later, from the record as the first half left it. `headerHeight`, when given,
// is the header font's height measured beforehand; otherwise the canvas measures it.
SavedScale RenderSequence(RenderContext& ctx, bool layOut, bool draw, std::optional<int> headerHeight,
                          QSize& clearedArea)
{
    GraphData& d = ctx.data;
    SavedScale saved;
    if (layOut) {
        ClampGeometryForRender(d);
        ctx.settings.LegendWidth = BoundedRenderLength(ctx.settings.LegendWidth);
        clearedArea = ClearedArea(d, ctx.settings.LegendWidth);
    }
    if (draw)
        ClearArea(ctx.draw, clearedArea);
    if (layOut)
        ClampForRender(d);
    if (!ctx.settings.Printing) {
        if (draw)
            ctx.draw.SelectHeaderFont();
        if (layOut)
            FitPlotTop(d, headerHeight ? *headerHeight : ctx.draw.TextHeightOf(QStringLiteral("Mg")));
    }
    if (layOut)
        saved = LayOutScaleAndFrame(ctx);
    if (draw) {
        ctx.draw.SelectAxisFont();
        DrawFrameAndType(ctx);
    }
    return saved;
}

} // namespace

SavedScale RenderGraph(RenderContext& ctx)
{
    QSize clearedArea;
    return RenderSequence(ctx, true, true, std::nullopt, clearedArea);
}

bool CanRenderInHalves(const GraphData& d, const RenderSettings& settings)
{
    // The deviation bars normalise the record again while they draw; another type opens a box.
    return !settings.Printing && d.GraphType >= GraphTypeBars && d.GraphType <= GraphTypeMarkers;
}

SavedScale LayOutRender(RenderContext& ctx, int headerHeight, QSize& clearedArea)
{
    return RenderSequence(ctx, true, false, headerHeight, clearedArea);
}

void DrawLaidOutRender(RenderContext& ctx, QSize clearedArea)
{
    RenderSequence(ctx, false, true, std::nullopt, clearedArea);
}

} // namespace Dravento
