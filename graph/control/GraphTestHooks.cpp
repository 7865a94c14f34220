/*
 * Gives the library's tests a way into the control's private state: its data record for writing,
 * and its picture's canvas override.
 */
#include "GraphTestHooks.h"

#include "DraventoGraphPrivate.h"

namespace Dravento {

GraphData& WritableRecord(TDraventoGraph& graph)
{
    return TDraventoGraphPrivate::Of(graph).record.FData;
}

void SetPictureCanvas(TDraventoGraph& graph, Canvas* canvas)
{
    TDraventoGraphPrivate::Of(graph).picture.SetCanvasOverride(canvas);
}

} // namespace Dravento
