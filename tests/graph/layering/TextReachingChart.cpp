// Built only by the layering test, which expects it to fail: the text library reaching up for
// the colour texts of the chart.
#include "ColorText.h"
