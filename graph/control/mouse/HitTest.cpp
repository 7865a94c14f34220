// The hit test of a press in the plot: which point and which series it points at.
#include "HitTest.h"

#include "GraphScale.h"
#include "RenderFrame.h"

#include <optional>

namespace Dravento {

namespace {

// The series under the press on a grouped-bar graph, from the distance to the left end of the
// point's slot; nullopt when the bar width rounds to 0.
std::optional<int> GroupedBarSeries(const GraphData& d, int x, int spacing, int point)
{
    const long long offset =
        RoundToInt(spacing / 2.0L) + static_cast<long long>(x) - (d.PlotLeft + static_cast<long long>(spacing) * point);
    // With one series the left part of the slot (offset / bar up to 0.4) stands for all series.
    const long double bias = d.SeriesCount == 1 ? 0.1L : 0.5L;
    const int bar = GroupedBarWidth(spacing, d.SeriesCount);
    if (bar == 0)
        return std::nullopt;
    return RoundToInt(static_cast<long double>(offset) / bar + bias);
}

} // namespace

ValueHit HitTestValue(const GraphData& record, int x, int previousSeries)
{
    // The geometry as a render holds it, whatever the record was given since.
    GraphData d = record;
    ClampGeometryForRender(d);
    ValueHit hit{0, previousSeries};
    const int spacing = ComputeRenderFrame(d).XSpacing;
    if (spacing != 0) {
        hit.point = RoundToInt(static_cast<long double>(x - static_cast<long long>(d.PlotLeft)) / spacing);
        switch (d.GraphType) {
        case GraphTypeBars:
        case GraphTypeBarsWithAverage:
            if (const std::optional<int> series = GroupedBarSeries(d, x, spacing, hit.point))
                hit.series = *series;
            else
                hit.point = 0;
            break;
        case GraphTypeStackedBars:
        case GraphTypeLines:
        case GraphTypePercentBars:
            hit.series = 0;
            break;
        default:
            break;  // the series of the previous press stays
        }
    }
    if (hit.point > d.PointCount || hit.point < 0)
        hit.point = 0;
    // A negative series can only come from a plot narrower than its left margin; it means none.
    if (hit.series > d.SeriesCount || hit.series < 0)
        hit.series = 0;
    return hit;
}

} // namespace Dravento
