// The operations through which a program fills and shapes the graph.
#include "DraventoGraph.h"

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

} // namespace

void TDraventoGraph::ClearGraph()
{
    FHasNegative = false;
    FData.Header = "";
    FData.XAxisHeader = "";
    FData.YAxisHeader = "";
    FData.SeriesCount = 1;
    FData.PointCount = 0;
    // At least one step, the count AutoScale divides by: a negative count would draw no labels.
    FData.YLegendCount = std::max(1, FDefaultYLegends);
    FData.YZeroOffset = 0;
    FData.YStep = 1.0;
    const GraphText empty = "";
    for (GraphText& legend : FData.SeriesLegends)
        legend = empty;
    for (double& average : FData.PointAverages)
        average = 0.0;
    FValues.Clear();
    FData.PointLabels = PointNumberLabels();
}

void TDraventoGraph::SetValue(int series, int point, double value)
{
    if (!GraphValues::InRange(series, point) || std::isnan(value))
        return;
    if (std::isinf(value))
        value = std::copysign(std::numeric_limits<double>::max(), value);
    if (value <= -1.0)
        FHasNegative = true;
    FValues.At(series, point) = value;
    if (FAutoUpdateGraph)
        DrawGraph();
}

void TDraventoGraph::SetHeader(const QString& text)
{
    FData.Header = text;
    if (FAutoUpdateGraph)
        DrawGraph();
}

void TDraventoGraph::AutoScale()
{
    AutoScaleData(FData, FValues, FDefaultGraphType, FDefaultYLegends, FHasNegative);
    ComputeAverages();
    DrawGraph();
}

void TDraventoGraph::ComputeAverages()
{
    ComputePointAverages(FData, FValues);
}

void TDraventoGraph::ResizeGraph()
{
    if (FPrinting) {
        // The owner was resized while a print runs (from a message box's event loop): the page
        // keeps its layout, and the picture is fitted once the print is over.
        FResizeAfterPrint = true;
        return;
    }
    // Whatever the renders kept for the old picture can no longer be seen.
    pictureCalls_->Discard();
    pictureCanvas_->Finish();
    FBitmap = QImage(std::max(1, width()), std::max(1, height()), QImage::Format_RGB32);
    FBitmap.fill(Qt::white);
    picture_ = FBitmap.copy();
    screenPicture_->LogicalReplaced();
    FData.PlotHeight = SaturatedInt(FBitmap.height() - 2LL * FData.PlotTop);
    if (FShowLegend)
        FData.PlotWidth = RoundToInt(FBitmap.width() - 1.5L * FData.PlotLeft - FLegendWidth);
    else
        FData.PlotWidth = RoundToInt(FBitmap.width() - 0.5L * FData.PlotLeft);
    if (FData.PlotWidth < 10)
        FData.PlotWidth = 10;
    if (FData.PlotHeight < 10)
        FData.PlotHeight = 10;
    update();
    DrawGraph();
}

void TDraventoGraph::DrawPresetLineGraph()
{
    FData.YZeroOffset = FSavedYZeroOffset;
    FData.YStep = FSavedYStep;
    FData.YLegendCount = FSavedYLegendCount;
    FData.GraphType = GraphTypeLinesWithMarkers;
    DrawGraph();
}

void TDraventoGraph::DrawGraph()
{
    DrawingSession session(*this);
    RenderDialogs dialogs(Dialogs(), [this] {
        if (FPrinting)
            return;
        PictureChanged();
        if (isVisible())
            repaint();
    });
    RenderContext ctx{session.Draw(), FData, FValues, {FShowLegend, FLegendWidth, FHasNegative, FPrinting}, dialogs, {}, {}};
    const SavedScale saved = RenderGraph(ctx);
    FSavedYZeroOffset = saved.YZeroOffset;
    FSavedYStep = saved.YStep;
    FSavedYLegendCount = saved.YLegendCount;
    if (!FPrinting)
        DescribeChart(*this, FData, FValues);
}

void TDraventoGraph::SetXAxisHeader(const QString& text)
{
    FData.XAxisHeader = text;
}

void TDraventoGraph::SetYAxisHeader(const QString& text)
{
    FData.YAxisHeader = text;
}

void TDraventoGraph::SetSeriesLegend(int series, const QString& text)
{
    if (FData.SeriesLegends.InRange(series))
        FData.SeriesLegends[series] = text;
}

void TDraventoGraph::SetPointLabel(int point, const QString& text)
{
    if (FData.PointLabels.InRange(point))
        FData.PointLabels[point] = text;
}

void TDraventoGraph::SetPointCount(int count)
{
    if (count >= 0 && count <= MaxGraphPoints)
        FData.PointCount = count;
}

void TDraventoGraph::SetSeriesCount(int count)
{
    if (count >= 0 && count <= MaxGraphSeries)
        FData.SeriesCount = count;
}

void TDraventoGraph::SetYLegendCount(int count)
{
    if (count >= 1 && count <= MaxYAxisLabels)
        FData.YLegendCount = count;
}

void TDraventoGraph::SetGraphType(int type)
{
    FData.GraphType = type;
}

void TDraventoGraph::SetScale(double yStep, int yZeroOffset)
{
    if (!std::isfinite(yStep) || yStep == 0.0)
        return;
    FData.YStep = yStep;
    FData.YZeroOffset = yZeroOffset;
}

void TDraventoGraph::SetPlotRect(int left, int top, int width, int height)
{
    FData.PlotLeft = left;
    FData.PlotTop = top;
    FData.PlotWidth = width;
    FData.PlotHeight = height;
}

void TDraventoGraph::SetMarkerSize(int size)
{
    FData.MarkerSize = size;
}
