#pragma once
// The hit test of a press in the plot: which point and which series it points at.

#include "GraphData.h"

namespace Dravento {

// What a press in the plot points at: point 0 means no point, series 0 all series.
struct ValueHit {
    int point = 0;
    int series = 0;
};

// The point and series under x on `data`'s plot, with the spacing the rendering uses. A type
// that does not pick a series (7, 8 and others) keeps `previousSeries`. A point spacing or a
// bar width that rounds to 0 gives point 0, so the press shows "No values here!".
ValueHit HitTestValue(const GraphData& data, int x, int previousSeries);

} // namespace Dravento
