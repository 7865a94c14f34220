#include "CurveFeed.h"

#include "DraventoGraph.h"
#include "NumberText.h"
#include "WeighInHistory.h"

namespace {

// The curve's series: the healthy minimum line, the weights, the healthy maximum line.
constexpr int kMinimumSeries = 1;
constexpr int kWeightSeries = 2;
constexpr int kMaximumSeries = 3;

} // namespace

void FeedCurve(Dravento::TDraventoGraph& graph, const QString& minimumText, const QString& maximumText,
               const WeighInHistory& history, const QString& header)
{
    // Read before the graph is touched: a bad range leaves the last curve as it was.
    const double minimum = TextToNumber(minimumText);
    const double maximum = TextToNumber(maximumText);

    graph.ClearGraph();
    for (int point = 1; point <= kHistoryRows; ++point)
        graph.SetValue(kMinimumSeries, point, minimum);
    // Each weight goes to the graph as soon as it is read; a bad one stops the feed
    // before anything is drawn, so the picture keeps the previous curve.
    for (int point = 1; point <= kHistoryRows; ++point)
        graph.SetValue(kWeightSeries, point, TextToNumber(history.RowAt(point).weight));
    for (int point = 1; point <= kHistoryRows; ++point)
        graph.SetValue(kMaximumSeries, point, maximum);
    // Hidden on the picture, the legends name the lines in the chart's spoken description.
    graph.SetSeriesLegend(kMinimumSeries, QStringLiteral("Poids minimal"));
    graph.SetSeriesLegend(kWeightSeries, QStringLiteral("Poids"));
    graph.SetSeriesLegend(kMaximumSeries, QStringLiteral("Poids maximal"));
    graph.SetHeader(header);
    graph.SetShowLegend(false);
    graph.AutoScale();
    graph.DrawPresetLineGraph();
}
