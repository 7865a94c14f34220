#pragma once
// The render pipeline and the pieces it is made of. Each graph type's drawing lives in a
// file of its own and is reached from the one switch in RenderGraph.cpp.

#include "GraphScale.h"
#include "RenderContext.h"

#include <QSize>

namespace Dravento {

// RenderGraph.cpp: the whole render (erase, normalise, frame, axes, labels, headers, the graph
// type). Returns the scale found before the type's override.
SavedScale RenderGraph(RenderContext& ctx);
// The same render in two halves, for a picture that nobody looks at yet. The first does
// everything the render changes in the record, with the header font's height measured by the
// caller, and gives the area the render erases; the second makes the render's canvas calls,
// in the same order, from the record as the first left it. Only for the types whose drawing
// reads the record without changing it or opening a dialog (CanRenderInHalves).
bool CanRenderInHalves(const GraphData& d, const RenderSettings& settings);
SavedScale LayOutRender(RenderContext& ctx, int headerHeight, QSize& clearedArea);
void DrawLaidOutRender(RenderContext& ctx, QSize clearedArea);

// GraphFrame.cpp: pieces of the frame, also used by the graph types that draw their own frame.
// Paints the whole graph area in slot -1, then leaves brush and pen in slot 0.
void ClearCanvas(RenderContext& ctx);
// The area ClearCanvas paints, from (0, 0), and its painting.
QSize ClearedArea(const GraphData& d, int legendWidth);
void ClearArea(GraphPrimitives& draw, QSize area);
// The y axis with its labels and dotted grid, and the x axis.
void DrawAxes(RenderContext& ctx);
// X-axis labels (point labels, or point numbers in long-label mode), then the legends.
void DrawXLabelsAndLegends(RenderContext& ctx, int categorySpacing, int valueSpacing);
// The header centred above the plot; leaves the axis font selected.
void DrawHeader(RenderContext& ctx, const QString& text);
// The x-axis header centred below the x axis; leaves the axis font selected.
void DrawXAxisHeader(RenderContext& ctx, int valueSpacing, const QString& text);

// DrawLineGraphs.cpp: graph types 3, 7 and 8.
// Diamond of half-size MarkerSize around (x, y) in the current pen and brush.
void DrawMarker(RenderContext& ctx, int x, int y);
// Type 3: one thick line per series.
void DrawLineGraph(RenderContext& ctx);
// Type 7: the lines of type 3, then a marker at every value over all lines.
void DrawLineMarkerGraph(RenderContext& ctx);
// Type 8: markers only.
void DrawMarkerGraph(RenderContext& ctx);

// DrawBarGraphs.cpp: graph types 1, 2, 4 and 5.
// Types 1 and 4: the series side by side from each slot's left edge, up from BarBase; with
// `averageLine` (type 4) a thick line through the point averages over the bars.
void DrawGroupedBarGraph(RenderContext& ctx, bool averageLine);
// Type 2: the series stacked from the zero line, series 1 at the bottom.
void DrawStackedBarGraph(RenderContext& ctx);
// Type 5: each point's bar split into the series' shares of its total, up to PlotTop.
void DrawPercentBarGraph(RenderContext& ctx);

// DrawPieGraph.cpp: graph type 6.
// Series `s` as a pie over its shadow disc, with the header and the pie legend.
void DrawPieGraph(RenderContext& ctx, int s);
// Sector of the circle inscribed in the square (x, y, size) from 12 o'clock counter-clockwise
// over `percent` of a turn, in the current brush.
void DrawPieSlice(RenderContext& ctx, int x, int y, int size, double percent);

// DrawLegends.cpp: the legend column right of the plot.
// Characters of a point-number or series legend text, from Round(LegendWidth / width of "1").
int LegendLabelChars(int charsAcross);
// Characters of a pie legend text, from Round(LegendWidth / width of "1").
int PieLegendLabelChars(int charsAcross);
// Box in the colour of `slot` at (left, top); leaves the brush in slot -1.
void DrawColorBox(RenderContext& ctx, int slot, int width, int height, int left, int top);
// The point-number legend (long-label mode) and the series legend below it, when ShowLegend.
void DrawLegends(RenderContext& ctx);
// The pie legend: a colour box and the label of each point, when ShowLegend.
void DrawPieLegend(RenderContext& ctx);

// DrawDeviationBarGraph.cpp: graph type 9, with its own frame and centred value axis.
void DrawDeviationBarGraph(RenderContext& ctx);

} // namespace Dravento
