// Built only by the layering test, which expects it to fail: a file of support/ reaching up for
// the program's errors of app/, which support/ does not see.
#include "Errors.h"
