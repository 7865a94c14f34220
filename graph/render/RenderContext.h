#pragma once
// Everything one render hands to the drawing of the frame and of the graph type.

#include "GraphDialogs.h"
#include "GraphPrimitives.h"
#include "GraphValues.h"
#include "RenderFrame.h"

namespace Dravento {

// The component's settings that a render reads besides the data record.
struct RenderSettings {
    bool ShowLegend = true;
    int LegendWidth = 150;
    bool HasNegative = false;  // FHasNegative
    bool Printing = false;     // FPrinting
};

// One render: the primitives on the active canvas, the record (which the render normalises),
// the values, the settings, the dialogs and the render frame.
struct RenderContext {
    GraphPrimitives& draw;
    GraphData& data;
    const GraphValues& values;
    RenderSettings settings;
    GraphDialogs& dialogs;
    RenderFrame frame{};
    // Text of the y-axis step above the thirty labels (used when YLegendCount is 30).
    QString topYAxisLabel;

    // Value of series s at point p.
    double Value(int s, int p) const { return values.At(s, p); }
};

} // namespace Dravento
