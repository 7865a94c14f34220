#pragma once
// The render frame: the pixel geometry that every graph type draws with, computed once per render.

#include "GraphData.h"
#include "GraphRound.h"

namespace Dravento {

struct RenderFrame {
    int PlotLeft = 0;
    int PlotTop = 0;
    int XSpacing = 0;   // pixels between two points
    int YSpacing = 0;   // pixels between two y-axis steps
    int ZeroLineY = 0;  // y pixel of the value 0
    int BarBase = 0;    // y of the x axis, where grouped bars start
    int BarGap = 1;     // pixels left free at the right of each stacked bar
    double YStep = 1.0;

    // x pixel of point p.
    int PointX(int p) const { return PlotLeft + p * XSpacing; }
    // y pixel of value v.
    int ValueY(double v) const
    {
        return ZeroLineY - RoundToInt(static_cast<long double>(v) / YStep * YSpacing);
    }
};

// The frame of `data` as it stands after the render's normalisation and scale override.
RenderFrame ComputeRenderFrame(const GraphData& data);

// Width of one grouped bar (or band, lying) in a slot of `spacing` pixels. A lone series keeps
// a thin gap to the next slot; several series leave half a bar free.
int GroupedBarWidth(int spacing, int seriesCount);

// True when the x axis shows point numbers: a label of the first PointCount is longer than 9
// characters, or the graph type is the deviation bars.
bool LongLabelMode(const GraphData& data);

} // namespace Dravento
