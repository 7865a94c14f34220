#pragma once
// The state of a TDraventoGraph, kept out of the installed header: one part per concern, each
// used by the files of that concern.

#include "DraventoGraph.h"
#include "GraphPicture.h"
#include "GraphProperties.h"
#include "GraphRecord.h"
#include "PrinterTarget.h"

#include <memory>

namespace Dravento {

class Canvas;
class MouseEditor;

class TDraventoGraphPrivate {
public:
    explicit TDraventoGraphPrivate(TDraventoGraph& graph);
    ~TDraventoGraphPrivate();
    TDraventoGraphPrivate(const TDraventoGraphPrivate&) = delete;
    TDraventoGraphPrivate& operator=(const TDraventoGraphPrivate&) = delete;

    // The private data of `graph`.
    static TDraventoGraphPrivate& Of(TDraventoGraph& graph) { return *graph.d_; }
    static const TDraventoGraphPrivate& Of(const TDraventoGraph& graph) { return *graph.d_; }

    // The canvas every primitive draws on: the printer's while FPrinting, else the picture's.
    Canvas& ActiveCanvas();

    TDraventoGraph& q;
    GraphProperties properties;     // the published properties (DraventoGraph.cpp)
    GraphRecord record;             // record, values, saved scale (GraphOperations.cpp)
    PrinterTarget printer;          // the page while a print runs (ActiveCanvasOverride.cpp)
    GraphPicture picture;           // the picture and its painting (GraphPicture.cpp)
    // The dialogs the control opens: the caller's, else its own Qt dialogs.
    std::unique_ptr<GraphDialogs> ownDialogs;
    GraphDialogs* dialogs = nullptr;
    std::unique_ptr<MouseEditor> mouse;  // mouse editing (MouseEditor.cpp)

private:
    // Draws what the last render drew again, at the screen's ratio, without changing the record,
    // the saved scale or showing a dialog.
    void RedrawShown();
};

} // namespace Dravento
