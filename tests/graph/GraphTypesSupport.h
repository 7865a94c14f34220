#pragma once
// Shared pieces of the graph-type tests: one render context on a recording canvas with the
// default colours, and lookups of boxes.

#include "GraphRenderers.h"
#include "GraphTestSupport.h"

#include <vector>

namespace Dravento {

// A recording canvas whose text is `legendCharWidth` pixels per character in the legend font
// (7 points) and `otherCharWidth` in every other font, so that a test sees which font measured.
class FontAwareCanvas : public RecordingCanvas {
public:
    FontAwareCanvas(int legendCharWidth, int otherCharWidth, int textHeight)
        : RecordingCanvas(otherCharWidth, textHeight), legend_(legendCharWidth), other_(otherCharWidth)
    {
    }
    int TextWidth(const QString& text) override
    {
        return (State().fontSize == 7 ? legend_ : other_) * static_cast<int>(text.size());
    }

private:
    int legend_;
    int other_;
};

// One render context over a font-aware recording canvas (6 pixels per character and 12 high
// unless given), with the control's default fonts and line widths, the default scheme and the
// legend shown.
struct RecordedRender {
    explicit RecordedRender(int legendCharWidth = 6, int otherCharWidth = 6, int textHeight = 12)
        : canvas(legendCharWidth, otherCharWidth, textHeight)
    {
    }
    // Places the plot rectangle of the data record.
    void SetPlot(int left, int top, int width, int height)
    {
        data.PlotLeft = left;
        data.PlotTop = top;
        data.PlotWidth = width;
        data.PlotHeight = height;
    }

    FontAwareCanvas canvas;
    GraphPrimitives draw{canvas, DefaultGraphStyle(), ColorSchemeSnapshot()};
    GraphData data;
    GraphValues values;
    ScriptedGraphDialogs dialogs;
    RenderContext ctx{draw, data, values, RenderSettings{}, dialogs, {}, {}};
};

// The rectangles drawn, with their edges and the brush they were filled with.
struct Box {
    std::vector<int> edges;
    QColor brush;
    QColor pen;
};

inline std::vector<Box> Boxes(const RecordingCanvas& canvas)
{
    std::vector<Box> boxes;
    for (const CanvasCall& call : canvas.CallsOf(QStringLiteral("Rectangle")))
        boxes.push_back({call.args, call.state.brushColor, call.state.penColor});
    return boxes;
}

// The boxes drawn after the last erase of the whole graph area (a box at (0, 0)).
inline std::vector<Box> BoxesAfterLastErase(const RecordingCanvas& canvas)
{
    std::vector<Box> boxes = Boxes(canvas);
    for (std::size_t i = boxes.size(); i-- > 0;)
        if (boxes[i].edges[0] == 0 && boxes[i].edges[1] == 0)
            return {boxes.begin() + static_cast<std::ptrdiff_t>(i) + 1, boxes.end()};
    return boxes;
}

} // namespace Dravento
