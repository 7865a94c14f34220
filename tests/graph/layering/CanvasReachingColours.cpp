// Built only by the layering test, which expects it to fail: a drawing surface reaching for
// the colour schemes, which the canvases do not see.
#include "ColorScheme.h"
