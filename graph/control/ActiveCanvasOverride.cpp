/*
 * Saves the printer target's canvas and printing flag, points renders at the printer's canvas, and
 * puts both back when destroyed.
 */
#include "ActiveCanvasOverride.h"

#include "DraventoGraphPrivate.h"

namespace Dravento {

ActiveCanvasOverride::ActiveCanvasOverride(TDraventoGraph& graph, Canvas& printerCanvas)
    : printer_(TDraventoGraphPrivate::Of(graph).printer),
      oldPrinting_(printer_.FPrinting),
      oldCanvas_(printer_.canvas)
{
    printer_.canvas = &printerCanvas;
    printer_.FPrinting = true;
}

ActiveCanvasOverride::~ActiveCanvasOverride()
{
    // Restores the saved values rather than plain false and null.
    printer_.FPrinting = oldPrinting_;
    printer_.canvas = oldCanvas_;
}

} // namespace Dravento
