// Built only by the layering test, which expects it to fail: the mouse editing reaching up for
// the private data of the control, which it uses only through the public API.
#include "DraventoGraphPrivate.h"
