// The operations through which a program fills and shapes the graph.
#include "DraventoGraph.h"

#include "DeferredCanvas.h"
#include "DrawingSession.h"
#include "GraphRenderers.h"
#include "QtCanvas.h"
#include "ScreenPicture.h"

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

} // namespace

void TDraventoGraph::ClearGraph()
{
    FHasNegative = false;
    FData.Header = "";
    FData.XAxisHeader = "";
    FData.YAxisHeader = "";
    FData.SeriesCount = 1;
    FData.PointCount = 0;
    FData.YLegendCount = FDefaultYLegends;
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
    if (!GraphValues::InRange(series, point))
        return;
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
    // Whatever the renders kept for the old picture can no longer be seen.
    pictureCalls_->Discard();
    pictureCanvas_->Finish();
    FBitmap = QImage(std::max(1, width()), std::max(1, height()), QImage::Format_RGB32);
    FBitmap.fill(Qt::white);
    picture_ = FBitmap.copy();
    screenPicture_->LogicalReplaced();
    FData.PlotHeight = FBitmap.height() - 2 * FData.PlotTop;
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
    RenderContext ctx{session.Draw(), FData, FValues, {FShowLegend, FLegendWidth, FHasNegative, FPrinting}, Dialogs(), {}, {}};
    const SavedScale saved = RenderGraph(ctx);
    FSavedYZeroOffset = saved.YZeroOffset;
    FSavedYStep = saved.YStep;
    FSavedYLegendCount = saved.YLegendCount;
}
