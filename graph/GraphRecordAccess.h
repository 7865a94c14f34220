#pragma once
// The control's data record for writing, for this library's own tests: they set up records that
// the checked operations would refuse, to see the render cope with them.

#include "DraventoGraph.h"

GraphData& WritableRecord(TDraventoGraph& graph);
