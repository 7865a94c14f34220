#include "Luminance.h"

#include <cmath>

namespace Dravento {

namespace {

// One sRGB channel, 0..1, back to linear light.
double LinearChannel(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

} // namespace

double RelativeLuminance(const QColor& colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * LinearChannel(rgb.redF()) + 0.7152 * LinearChannel(rgb.greenF())
        + 0.0722 * LinearChannel(rgb.blueF());
}

} // namespace Dravento
