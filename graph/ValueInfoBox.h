#pragma once
// The value box that a press in the plot shows, and the fixed-point text of its values.

#include "GraphData.h"
#include "GraphPrimitives.h"

#include <QString>

// `value` rounded to 7 significant digits with exactly 3 decimals and the process's decimal
// separator ("75,500"). From 10 000 000 in magnitude (after that rounding) the scientific form
// with 7 significant digits and a signed exponent of at least three digits ("1,000000E+007").
// Digits are rounded half away from zero on the value's 18-digit decimal form.
QString FixedPointText(double value);

// Draws the value box with its top-left corner at (x, y) in the canvas's current font: "No
// values here!" for point 0, else the point's label and either all series' values (series 0)
// or the legend and value of one series, on a box with a black shadow.
void DrawValueInfoBox(GraphPrimitives& draw, const GraphData& data, const GraphValues& values, int x, int y,
                      int point, int series);
