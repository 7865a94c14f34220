// The operations through which a program fills and shapes the graph.
#include "DraventoGraph.h"
#include "DraventoGraphPrivate.h"

#include "DeferredCanvas.h"
#include "DrawingSession.h"
#include "GraphAccessibility.h"
#include "GraphRenderers.h"
#include "QtCanvas.h"
#include "ScreenPicture.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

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
    return &ctx.draw.ActiveCanvas() == d.pictureCalls_.get() && CanRenderInHalves(ctx.data, ctx.settings);
}

// The render's changes to the record now, its drawing kept on the picture's canvas with copies
// of what it reads: the record as laid out, the values, the settings and the primitives.
SavedScale RenderDrawingLater(TDraventoGraphPrivate& d, RenderContext& ctx)
{
    GraphPrimitives& draw = ctx.draw;
    const GraphFontRole& header = draw.Style().header;
    QSize clearedArea;
    const SavedScale saved = LayOutRender(ctx, d.pictureCalls_->FontHeight(header.name, header.size), clearedArea);
    d.pictureCalls_->DrawLater(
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
    d_->FHasNegative = false;
    d_->FData.Header = "";
    d_->FData.XAxisHeader = "";
    d_->FData.YAxisHeader = "";
    d_->FData.SeriesCount = 1;
    d_->FData.PointCount = 0;
    // At least one step, the count AutoScale divides by: a negative count would draw no labels.
    d_->FData.YLegendCount = std::max(1, d_->FDefaultYLegends);
    d_->FData.YZeroOffset = 0;
    d_->FData.YStep = 1.0;
    const GraphText empty = "";
    for (GraphText& legend : d_->FData.SeriesLegends)
        legend = empty;
    for (double& average : d_->FData.PointAverages)
        average = 0.0;
    d_->FValues.Clear();
    d_->FData.PointLabels = PointNumberLabels();
}

void TDraventoGraph::SetValue(int series, int point, double value)
{
    if (!GraphValues::InRange(series, point) || std::isnan(value))
        return;
    if (std::isinf(value))
        value = std::copysign(std::numeric_limits<double>::max(), value);
    if (value <= -1.0)
        d_->FHasNegative = true;
    d_->FValues.At(series, point) = value;
    if (d_->FAutoUpdateGraph)
        DrawGraph();
}

void TDraventoGraph::SetHeader(const QString& text)
{
    d_->FData.Header = text;
    if (d_->FAutoUpdateGraph)
        DrawGraph();
}

void TDraventoGraph::AutoScale()
{
    AutoScaleData(d_->FData, d_->FValues, d_->FDefaultGraphType, d_->FDefaultYLegends, d_->FHasNegative);
    ComputeAverages();
    DrawGraph();
    d_->lastRender_ = TDraventoGraphPrivate::Render::AutoScale;
}

void TDraventoGraph::ComputeAverages()
{
    ComputePointAverages(d_->FData, d_->FValues);
}

void TDraventoGraph::ResizeGraph()
{
    if (d_->FPrinting) {
        // The owner was resized while a print runs (from a message box's event loop): the page
        // keeps its layout, and the picture is fitted once the print is over.
        d_->FResizeAfterPrint = true;
        return;
    }
    // Whatever the renders kept for the old picture can no longer be seen.
    d_->pictureCalls_->Discard();
    d_->pictureCanvas_->Finish();
    // A new white bitmap of the control's size, which is the picture itself.
    QImage& bitmap = d_->picture_;
    bitmap = QImage(std::max(1, width()), std::max(1, height()), QImage::Format_RGB32);
    bitmap.fill(Qt::white);
    d_->screenPicture_->LogicalReplaced();
    d_->FData.PlotHeight = SaturatedInt(bitmap.height() - 2LL * d_->FData.PlotTop);
    if (d_->FShowLegend)
        d_->FData.PlotWidth = RoundToInt(bitmap.width() - 1.5L * d_->FData.PlotLeft - d_->FLegendWidth);
    else
        d_->FData.PlotWidth = RoundToInt(bitmap.width() - 0.5L * d_->FData.PlotLeft);
    if (d_->FData.PlotWidth < 10)
        d_->FData.PlotWidth = 10;
    if (d_->FData.PlotHeight < 10)
        d_->FData.PlotHeight = 10;
    update();
    DrawGraph();
}

void TDraventoGraph::DrawPresetLineGraph()
{
    d_->FData.YZeroOffset = d_->FSavedYZeroOffset;
    d_->FData.YStep = d_->FSavedYStep;
    d_->FData.YLegendCount = d_->FSavedYLegendCount;
    d_->FData.GraphType = GraphTypeLinesWithMarkers;
    DrawGraph();
    d_->lastRender_ = TDraventoGraphPrivate::Render::PresetLineGraph;
}

void TDraventoGraph::DrawGraph()
{
    if (!d_->FPrinting)
        d_->lastRender_ = TDraventoGraphPrivate::Render::Graph;
    DrawingSession session(*this);
    RenderDialogs dialogs(Dialogs(), [this] {
        if (d_->FPrinting)
            return;
        d_->PictureChanged();
        if (isVisible())
            repaint();
    });
    RenderContext ctx{session.Draw(),
                      d_->FData,
                      d_->FValues,
                      {d_->FShowLegend, d_->FLegendWidth, d_->FHasNegative, d_->FPrinting},
                      dialogs,
                      {},
                      {}};
    const SavedScale saved = KeepsDrawingForLater(*d_, ctx) ? RenderDrawingLater(*d_, ctx) : RenderGraph(ctx);
    d_->FSavedYZeroOffset = saved.YZeroOffset;
    d_->FSavedYStep = saved.YStep;
    d_->FSavedYLegendCount = saved.YLegendCount;
    if (!d_->FPrinting)
        DescribeChart(*this, d_->FData, d_->FValues);
}

void TDraventoGraph::SetXAxisHeader(const QString& text)
{
    d_->FData.XAxisHeader = text;
}

void TDraventoGraph::SetYAxisHeader(const QString& text)
{
    d_->FData.YAxisHeader = text;
}

void TDraventoGraph::SetSeriesLegend(int series, const QString& text)
{
    if (d_->FData.SeriesLegends.InRange(series))
        d_->FData.SeriesLegends[series] = text;
}

void TDraventoGraph::SetPointLabel(int point, const QString& text)
{
    if (d_->FData.PointLabels.InRange(point))
        d_->FData.PointLabels[point] = text;
}

void TDraventoGraph::SetPointCount(int count)
{
    d_->FData.PointCount = std::clamp(count, 0, MaxGraphPoints);
}

void TDraventoGraph::SetSeriesCount(int count)
{
    d_->FData.SeriesCount = std::clamp(count, 0, MaxGraphSeries);
}

void TDraventoGraph::SetYLegendCount(int count)
{
    d_->FData.YLegendCount = std::clamp(count, 1, MaxYAxisLabels);
}

void TDraventoGraph::SetGraphType(int type)
{
    d_->FData.GraphType = type;
}

void TDraventoGraph::SetScale(double yStep, int yZeroOffset)
{
    // Stored as the render would use them.
    d_->FData.YStep = RenderYStep(yStep);
    d_->FData.YZeroOffset = RenderZeroOffset(yZeroOffset);
}

void TDraventoGraph::SetPlotRect(int left, int top, int width, int height)
{
    d_->FData.PlotLeft = left;
    d_->FData.PlotTop = top;
    d_->FData.PlotWidth = width;
    d_->FData.PlotHeight = height;
}

void TDraventoGraph::SetMarkerSize(int size)
{
    d_->FData.MarkerSize = size;
}
