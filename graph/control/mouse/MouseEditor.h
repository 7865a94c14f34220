#pragma once
// Mouse editing of a chart: an event filter on the control that turns its presses and releases
// into header editing, the value box and the legend-width drag.

#include "SizingCursor.h"

#include <QObject>

#include <cstdint>

namespace Dravento {

class TDraventoGraph;

class MouseEditor : public QObject {
public:
    // Filters the mouse presses and releases of `graph` for as long as it lives.
    explicit MouseEditor(TDraventoGraph& graph);
    ~MouseEditor() override;
    MouseEditor(const MouseEditor&) = delete;
    MouseEditor& operator=(const MouseEditor&) = delete;

    // A press in control pixels: fires OnMouseDown, then with MouseEdit opens the header's input
    // box above the plot and the x-axis header's below it; with MouseInfo starts a legend drag on
    // the plot's right edge or draws the value box of the point pressed.
    void Press(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    // A release: restores the cursor, fires OnMouseUp, widens the legend by the drag and erases
    // the value box, each with a render.
    void Release(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);

    // The value box was drawn on the picture (FInfoShown): the next release erases it.
    void ValueInfoDrawn() { FInfoShown = true; }
    bool ValueInfoShown() const { return FInfoShown; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TDraventoGraph& graph_;
    bool FLegendDragging = false;
    bool FInfoShown = false;
    std::int32_t FMouseDownX = 0;
    std::int32_t FInfoPoint = 0;
    std::int32_t FInfoSeries = 0;
    SizingCursor sizingCursor_;  // shown during a legend drag
};

} // namespace Dravento
