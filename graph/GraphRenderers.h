#pragma once
// The render pipeline and the pieces it is made of. Each graph type's drawing lives in a
// file of its own and is reached from the one switch in DrawGraph.cpp.

#include "GraphScale.h"
#include "RenderContext.h"

// DrawGraph.cpp: the whole render (erase, normalise, frame, axes, labels, headers, the graph
// type). Returns the scale found before the type's override.
SavedScale RenderGraph(RenderContext& ctx);

// GraphFrame.cpp: pieces of the frame, also used by the graph types that draw their own frame.
// Paints the whole graph area in slot -1, then leaves brush and pen in slot 0.
void ClearCanvas(RenderContext& ctx);
// The y axis with its labels and dotted grid, and the x axis.
void DrawAxes(RenderContext& ctx);
// X-axis labels (point labels, or point numbers in long-label mode), then the legends.
void DrawXLabelsAndLegends(RenderContext& ctx, int categorySpacing, int valueSpacing);
// The header centred above the plot; leaves the axis font selected.
void DrawHeader(RenderContext& ctx, const QString& text);
// The x-axis header centred below the x axis; leaves the axis font selected.
void DrawXAxisHeader(RenderContext& ctx, int valueSpacing, const QString& text);
// True when the x axis shows point numbers: a label of the first PointCount is longer than 9
// characters, or the graph type is 9.
bool LongLabelMode(const GraphData& data);

// DrawLineGraphs.cpp: graph types 3, 7 and 8.
// Diamond of half-size MarkerSize around (x, y) in the current pen and brush.
void DrawMarker(RenderContext& ctx, int x, int y);
// Type 3: one thick line per series.
void DrawLineGraph(RenderContext& ctx);
// Type 7: the lines of type 3, then a marker at every value over all lines.
void DrawLineMarkerGraph(RenderContext& ctx);
// Type 8: markers only.
void DrawMarkerGraph(RenderContext& ctx);
