#pragma once
// The relative luminance of a colour, as the web's accessibility guidelines define it: the
// chart asks it of the window behind a transparent picture, and programs of their own colours.

#include "Export.h"

#include <QColor>

namespace Dravento {

// The relative luminance of an opaque colour, 0 for black to 1 for white: its sRGB channels
// made linear, weighted as the eye sees them.
DRAVENTOGRAPH_EXPORT double RelativeLuminance(const QColor& colour);

} // namespace Dravento
