#pragma once
// Where the renders go while a print runs.

namespace Dravento {

class Canvas;

struct PrinterTarget {
    bool FPrinting = false;
    Canvas* canvas = nullptr;        // the page's canvas while FPrinting
    bool FResizeAfterPrint = false;  // ResizeGraph was called while printing
};

} // namespace Dravento
