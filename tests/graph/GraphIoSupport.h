#pragma once
// Pieces shared by the tests of the mouse handling, the printing and the clipboard copy.

#include "DecimalSeparator.h"
#include "GraphTestSupport.h"

namespace Dravento {

// Sets the process-wide decimal separator for the lifetime of the object.
class DecimalSeparatorScope {
public:
    explicit DecimalSeparatorScope(QChar separator) : old_(DecimalSeparator()) { SetDecimalSeparator(separator); }
    ~DecimalSeparatorScope() { SetDecimalSeparator(old_); }
    DecimalSeparatorScope(const DecimalSeparatorScope&) = delete;
    DecimalSeparatorScope& operator=(const DecimalSeparatorScope&) = delete;

private:
    QChar old_;
};

// A graph of type 7 on a 500 x 300 control with the legend, series 1 at 60, 2 at 75.5 and 3 at
// 80 on points 1 to 9, drawn as the main window's curve feed draws it.
inline void DrawThreeFlatSeries(TDraventoGraph& graph)
{
    CurveSeries flat{60.0, {}, 80.0};
    flat.weights.fill(75.5);
    FeedCurve(graph, QSize(500, 300), flat, true);
}

} // namespace Dravento
