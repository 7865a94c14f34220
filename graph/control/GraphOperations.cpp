// The operations through which a program fills and shapes the graph.
#include "DraventoGraph.h"
#include "DraventoGraphPrivate.h"

#include "DeferredCanvas.h"
#include "DrawingSession.h"
#include "GraphAccessibility.h"
#include "GraphRenderers.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace Dravento {

namespace {

// The default point labels "1" to "100", made once: every curve update clears the graph.
const OneBasedArray<GraphText, MaxGraphPoints>& PointNumberLabels()
{
    static const OneBasedArray<GraphText, MaxGraphPoints> labels = [] {
        OneBasedArray<GraphText, MaxGraphPoints> made;
        for (int p = 1; p <= MaxGraphPoints; ++p)
            made[p] = QString::number(p);
        return made;
    }();
    return labels;
}

// The dialogs of one render. A message box runs an event loop of its own: before it opens, the
// control shows the frame drawn so far, not the picture of the render before.
class RenderDialogs : public GraphDialogs {
public:
    RenderDialogs(GraphDialogs& dialogs, std::function<void()> showFrame)
        : dialogs_(dialogs), showFrame_(std::move(showFrame))
    {
    }
    bool InputQuery(const QString& caption, const QString& prompt, QString& value) override
    {
        return dialogs_.InputQuery(caption, prompt, value);
    }
    void ShowMessage(const QString& text) override
    {
        showFrame_();
        dialogs_.ShowMessage(text);
    }

private:
    GraphDialogs& dialogs_;
    std::function<void()> showFrame_;
};

// True when the render may lay out now and draw when the picture is looked at: it draws on the
// picture's own canvas (not a printer's, a test's or the screen's at another ratio).
bool KeepsDrawingForLater(TDraventoGraphPrivate& d, const RenderContext& ctx)
{
    return &ctx.draw.ActiveCanvas() == &d.picture.KeptCalls() && CanRenderInHalves(ctx.data, ctx.settings);
}

// The render's changes to the record now, its drawing kept on the picture's canvas with copies
// of what it reads: the record as laid out, the values, the settings and the primitives.
SavedScale RenderDrawingLater(TDraventoGraphPrivate& d, RenderContext& ctx)
{
    GraphPrimitives& draw = ctx.draw;
    const GraphFontRole& header = draw.Style().header;
    QSize clearedArea;
    const SavedScale saved = LayOutRender(ctx, d.picture.KeptCalls().FontHeight(header.name, header.size), clearedArea);
    d.picture.KeptCalls().DrawLater(
        [draw, data = ctx.data, values = ctx.values, settings = ctx.settings, frame = ctx.frame,
         topLabel = ctx.topYAxisLabel, clearedArea, &graph = d.q]() mutable {
            // The types drawn later open no dialog; the graph's own stand in the context.
            RenderContext later{draw, data, values, settings, graph.Dialogs(), frame, topLabel};
            DrawLaidOutRender(later, clearedArea);
        },
        clearedArea, draw.SchemeColor(draw.GetColorScheme(), -1));
    return saved;
}

} // namespace

void TDraventoGraph::ClearGraph()
{
    d_->record.FHasNegative = false;
    d_->record.FData.Header = "";
    d_->record.FData.XAxisHeader = "";
    d_->record.FData.YAxisHeader = "";
    d_->record.FData.SeriesCount = 1;
    d_->record.FData.PointCount = 0;
    // At least one step, the count AutoScale divides by: a negative count would draw no labels.
    d_->record.FData.YLegendCount = std::max(1, d_->properties.FDefaultYLegends);
    d_->record.FData.YZeroOffset = 0;
    d_->record.FData.YStep = 1.0;
    const GraphText empty = "";
    for (GraphText& legend : d_->record.FData.SeriesLegends)
        legend = empty;
    for (double& average : d_->record.FData.PointAverages)
        average = 0.0;
    d_->record.FValues.Clear();
    d_->record.FData.PointLabels = PointNumberLabels();
}

void TDraventoGraph::SetValue(int series, int point, double value)
{
    if (!GraphValues::InRange(series, point) || std::isnan(value))
        return;
    if (std::isinf(value))
        value = std::copysign(std::numeric_limits<double>::max(), value);
    if (value <= -1.0)
        d_->record.FHasNegative = true;
    d_->record.FValues.At(series, point) = value;
    if (d_->properties.FAutoUpdateGraph)
        DrawGraph();
}

void TDraventoGraph::SetHeader(const QString& text)
{
    d_->record.FData.Header = text;
    if (d_->properties.FAutoUpdateGraph)
        DrawGraph();
}

void TDraventoGraph::AutoScale()
{
    AutoScaleData(d_->record.FData, d_->record.FValues, d_->properties.FDefaultGraphType, d_->properties.FDefaultYLegends, d_->record.FHasNegative);
    ComputeAverages();
    DrawGraph();
    d_->record.lastRender = GraphRecord::Render::AutoScale;
}

void TDraventoGraph::ComputeAverages()
{
    ComputePointAverages(d_->record.FData, d_->record.FValues);
}

void TDraventoGraph::ResizeGraph()
{
    if (d_->printer.FPrinting) {
        // The owner was resized while a print runs (from a message box's event loop): the page
        // keeps its layout, and the picture is fitted once the print is over.
        d_->printer.FResizeAfterPrint = true;
        return;
    }
    // A new white bitmap of the control's size, which is the picture itself.
    const QImage& bitmap = d_->picture.Replace(width(), height());
    GraphData& d = d_->record.FData;
    d.PlotHeight = SaturatedInt(bitmap.height() - 2LL * d.PlotTop);
    if (d_->properties.FShowLegend)
        d.PlotWidth = RoundToInt(bitmap.width() - 1.5L * d.PlotLeft - d_->properties.FLegendWidth);
    else
        d.PlotWidth = RoundToInt(bitmap.width() - 0.5L * d.PlotLeft);
    if (d.PlotWidth < 10)
        d.PlotWidth = 10;
    if (d.PlotHeight < 10)
        d.PlotHeight = 10;
    update();
    DrawGraph();
}

void TDraventoGraph::DrawPresetLineGraph()
{
    d_->record.FData.YZeroOffset = d_->record.FSavedYZeroOffset;
    d_->record.FData.YStep = d_->record.FSavedYStep;
    d_->record.FData.YLegendCount = d_->record.FSavedYLegendCount;
    d_->record.FData.GraphType = GraphTypeLinesWithMarkers;
    DrawGraph();
    d_->record.lastRender = GraphRecord::Render::PresetLineGraph;
}

void TDraventoGraph::DrawGraph()
{
    if (!d_->printer.FPrinting)
        d_->record.lastRender = GraphRecord::Render::Graph;
    DrawingSession session(*this);
    RenderDialogs dialogs(Dialogs(), [this] {
        if (d_->printer.FPrinting)
            return;
        d_->picture.Changed();
        if (isVisible())
            repaint();
    });
    GraphRecord& r = d_->record;
    RenderContext ctx{session.Draw(),
                      r.FData,
                      r.FValues,
                      {d_->properties.FShowLegend, d_->properties.FLegendWidth, r.FHasNegative, d_->printer.FPrinting},
                      dialogs,
                      {},
                      {}};
    const SavedScale saved = KeepsDrawingForLater(*d_, ctx) ? RenderDrawingLater(*d_, ctx) : RenderGraph(ctx);
    d_->record.SetSaved(saved);
    if (!d_->printer.FPrinting)
        DescribeChart(*this, d_->record.FData, d_->record.FValues);
}

void TDraventoGraph::SetXAxisHeader(const QString& text)
{
    d_->record.FData.XAxisHeader = text;
}

void TDraventoGraph::SetYAxisHeader(const QString& text)
{
    d_->record.FData.YAxisHeader = text;
}

void TDraventoGraph::SetSeriesLegend(int series, const QString& text)
{
    if (d_->record.FData.SeriesLegends.InRange(series))
        d_->record.FData.SeriesLegends[series] = text;
}

void TDraventoGraph::SetPointLabel(int point, const QString& text)
{
    if (d_->record.FData.PointLabels.InRange(point))
        d_->record.FData.PointLabels[point] = text;
}

void TDraventoGraph::SetPointCount(int count)
{
    d_->record.FData.PointCount = std::clamp(count, 0, MaxGraphPoints);
}

void TDraventoGraph::SetSeriesCount(int count)
{
    d_->record.FData.SeriesCount = std::clamp(count, 0, MaxGraphSeries);
}

void TDraventoGraph::SetYLegendCount(int count)
{
    d_->record.FData.YLegendCount = std::clamp(count, 1, MaxYAxisLabels);
}

void TDraventoGraph::SetGraphType(int type)
{
    d_->record.FData.GraphType = type;
}

void TDraventoGraph::SetScale(double yStep, int yZeroOffset)
{
    // Stored as the render would use them.
    d_->record.FData.YStep = RenderYStep(yStep);
    d_->record.FData.YZeroOffset = RenderZeroOffset(yZeroOffset);
}

void TDraventoGraph::SetPlotRect(int left, int top, int width, int height)
{
    d_->record.FData.PlotLeft = left;
    d_->record.FData.PlotTop = top;
    d_->record.FData.PlotWidth = width;
    d_->record.FData.PlotHeight = height;
}

void TDraventoGraph::SetMarkerSize(int size)
{
    d_->record.FData.MarkerSize = size;
}

} // namespace Dravento
