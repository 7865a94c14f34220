#pragma once
// One top-level drawing operation of the control (a render, a value box).

#include "DraventoGraph.h"
#include "GraphPrimitives.h"

namespace Dravento {

// The primitives on the active canvas with one reading of the scheme file. At its end the
// canvas is released and, on screen, the new picture shown.
class DrawingSession {
public:
    explicit DrawingSession(TDraventoGraph& graph);
    ~DrawingSession();
    DrawingSession(const DrawingSession&) = delete;
    DrawingSession& operator=(const DrawingSession&) = delete;
    GraphPrimitives& Draw() { return draw_; }

private:
    TDraventoGraph& graph_;
    GraphPrimitives draw_;
};

} // namespace Dravento
