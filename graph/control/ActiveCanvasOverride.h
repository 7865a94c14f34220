#pragma once
// A print's hold on the control's renders.

namespace Dravento {

class Canvas;
class TDraventoGraph;
struct PrinterTarget;

// For its lifetime, renders of `graph` go to `printerCanvas` with FPrinting true; at its end
// (also when an exception leaves the scope) the picture is the active canvas again.
class ActiveCanvasOverride {
public:
    ActiveCanvasOverride(TDraventoGraph& graph, Canvas& printerCanvas);
    ~ActiveCanvasOverride();
    ActiveCanvasOverride(const ActiveCanvasOverride&) = delete;
    ActiveCanvasOverride& operator=(const ActiveCanvasOverride&) = delete;

private:
    PrinterTarget& printer_;
    bool oldPrinting_;
    Canvas* oldCanvas_;
};

} // namespace Dravento
