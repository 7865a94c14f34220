// Built only by the layering test, which expects it to fail: the render reaching up for the
// hit test of the mouse editing.
#include "HitTest.h"
