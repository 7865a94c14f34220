// The curve feed: the healthy range and the history's weights given to the chart, which
// then scales and draws them.

#include "TForm1.h"

#include "DraventoGraph.h"
#include "HistoryShape.h"
#include "NumberText.h"

#include <QLineEdit>

namespace {

// The curve's series: the healthy minimum line, the weights, the healthy maximum line.
constexpr int kMinimumSeries = 1;
constexpr int kWeightSeries = 2;
constexpr int kMaximumSeries = 3;

} // namespace

void TForm1::DessinerGraphique()
{
    // Read before the graph is touched: a bad range leaves the last curve as it was.
    const double minimum = TextToNumber(edPMin->text());
    const double maximum = TextToNumber(edPMax->text());

    DraventoGraph1->ClearGraph();
    for (int point = 1; point <= kHistoryRows; ++point)
        DraventoGraph1->SetValue(kMinimumSeries, point, minimum);
    // Each weight goes to the graph as soon as it is read; a bad one stops the feed
    // before anything is drawn, so the picture keeps the previous curve.
    for (int point = 1; point <= kHistoryRows; ++point)
        DraventoGraph1->SetValue(kWeightSeries, point, TextToNumber(aledPesee[point - 1]->text()));
    for (int point = 1; point <= kHistoryRows; ++point)
        DraventoGraph1->SetValue(kMaximumSeries, point, maximum);
    // Hidden on the picture, the legends name the lines in the chart's spoken description.
    DraventoGraph1->SetSeriesLegend(kMinimumSeries, QStringLiteral("Poids minimal"));
    DraventoGraph1->SetSeriesLegend(kWeightSeries, QStringLiteral("Poids"));
    DraventoGraph1->SetSeriesLegend(kMaximumSeries, QStringLiteral("Poids maximal"));
    DraventoGraph1->SetHeader(edNom->text());
    DraventoGraph1->SetShowLegend(false);
    DraventoGraph1->AutoScale();
    DraventoGraph1->DrawPresetLineGraph();
}
