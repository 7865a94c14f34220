#pragma once
// The scale computations of the chart component: counts, y step, zero offset, y-axis labels
// and point averages from the values, and the normalisation a render applies. Pure functions.

#include "GraphValues.h"

namespace Dravento {

// Decimal text of an already whole value: digits with a leading minus sign when negative; beyond
// the 64-bit whole numbers the scientific form with 15 significant digits ("1E300").
QString WholeNumberText(long double whole);

// Text of y-axis step k: Round((k - 1 - yZeroOffset) * yStep) in decimal.
QString YAxisLabelText(int k, int yZeroOffset, double yStep);

// Regenerates YAxisLabels[1..30] from YZeroOffset and YStep.
void FillYAxisLabels(GraphData& data);

// AutoScale without its render: type, counts, step, zero offset, step count and labels from the
// values. `hasNegative` receives whether the minimum lies below 0. A DefaultYLegends below 1
// is taken as 1 so that nothing divides by zero.
void AutoScaleData(GraphData& data, const GraphValues& values, int defaultGraphType, int defaultYLegends,
                   bool& hasNegative);

// PointAverages[p] = sum over all 100 series at p / SeriesCount; 0 when SeriesCount is 0.
void ComputePointAverages(GraphData& data, const GraphValues& values);

// The render's clamps: YLegendCount 1..30, PointCount and SeriesCount 0..100, a YStep of 0 or
// one that is not finite becomes 1.
void ClampForRender(GraphData& data);

// Largest plot coordinate, length, legend width or line width a render works with, in pixels
// (far beyond any printer page), and the largest number of steps below the zero line. Within
// them no pixel computation can overflow.
inline constexpr int MaxRenderCoordinate = 1 << 18;
inline constexpr int MaxRenderZeroOffset = 2048;

// The step a render uses for `yStep`: 1 in place of 0 or of a step that is not finite.
double RenderYStep(double yStep);
// The zero offset a render uses: held within +-MaxRenderZeroOffset.
int RenderZeroOffset(int yZeroOffset);

// Holds the plot rectangle, the marker size and the zero offset within those limits.
void ClampGeometryForRender(GraphData& data);
// A width or length held within +-MaxRenderCoordinate.
int BoundedRenderLength(int length);

// Remembers the scale and applies the override of graph types 2 and 5 (zero offset 0; type 5:
// step 10, ten steps, labels "0" to "100"). Returns the remembered scale.
SavedScale SaveAndOverrideScale(GraphData& data);

} // namespace Dravento
