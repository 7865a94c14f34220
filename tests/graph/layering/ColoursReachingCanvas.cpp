// Built only by the layering test, which expects it to fail: the colour schemes reaching for
// a drawing surface, which they do not see.
#include "Canvas.h"
