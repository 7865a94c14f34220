// Built only by the layering test, which expects it to fail: a file of support/ reaching up for
// the chart component of graph/, which support/ does not see.
#include "DraventoGraph.h"
