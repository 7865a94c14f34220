#pragma once
// Ways into the control for this library's own tests: they set up records that the checked
// operations would refuse, to see the render cope with them, and record what a render draws.

#include "DraventoGraph.h"

namespace Dravento {

class Canvas;

// The control's data record for writing.
GraphData& WritableRecord(TDraventoGraph& graph);

// Renders of `graph` draw on `canvas` in place of the picture; null restores the picture.
// Not owned.
void SetPictureCanvas(TDraventoGraph& graph, Canvas* canvas);

} // namespace Dravento
