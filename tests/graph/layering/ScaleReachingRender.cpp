// Built only by the layering test, which expects it to fail: the scale reaching up for the
// drawing primitives of the render.
#include "GraphPrimitives.h"
