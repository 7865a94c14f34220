#pragma once
// The curve feed: the healthy range and the history's weights handed to the chart, which then
// scales and draws them as three lines (minimum, weights, maximum) under the user's name.

#include <QString>

namespace Dravento {
class TDraventoGraph;
}
class WeighInHistory;

// Raises the conversion error of the first text that is no number: a bad range before the
// graph is touched, a bad weight before anything is drawn, so the picture keeps the last curve.
void FeedCurve(Dravento::TDraventoGraph& graph, const QString& minimumText, const QString& maximumText,
               const WeighInHistory& history, const QString& header);
