#pragma once
// The value box that a press in the plot shows.

#include "GraphValues.h"
#include "GraphPrimitives.h"

namespace Dravento {

// Draws the value box with its top-left corner at (x, y) in the canvas's current font: "No
// values here!" for point 0, else the point's label and either all series' values (series 0)
// or the legend and value of one series, on a box with a black shadow.
void DrawValueInfoBox(GraphPrimitives& draw, const GraphData& data, const GraphValues& values, int x, int y,
                      int point, int series);

} // namespace Dravento
