#pragma once
// The nine graph types, the values of GraphType and DefaultGraphType.

#include <cstdint>

namespace Dravento {

// Series side by side at each point.
inline constexpr std::int32_t GraphTypeBars = 1;
// Series stacked from the zero line.
inline constexpr std::int32_t GraphTypeStackedBars = 2;
// One thick line per series.
inline constexpr std::int32_t GraphTypeLines = 3;
// Series side by side with a line through the point averages.
inline constexpr std::int32_t GraphTypeBarsWithAverage = 4;
// Each point's bar split into the series' shares of its total.
inline constexpr std::int32_t GraphTypePercentBars = 5;
// Series 1 as a pie, one wedge per point.
inline constexpr std::int32_t GraphTypePie = 6;
// The lines of GraphTypeLines with a marker at every value.
inline constexpr std::int32_t GraphTypeLinesWithMarkers = 7;
// Markers only.
inline constexpr std::int32_t GraphTypeMarkers = 8;
// Horizontal bars of each value's deviation from its point's average.
inline constexpr std::int32_t GraphTypeDeviationBars = 9;

} // namespace Dravento
