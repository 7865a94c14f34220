/*
 * Rates two colours by the ratio of their relative luminances, and keeps the preferred text colour
 * when it is readable, else picks black or white.
 */
#include "TextContrast.h"

#include <DraventoGraph/Luminance.h>

#include <algorithm>

using Dravento::RelativeLuminance;

double ContrastRatio(const QColor& first, const QColor& second)
{
    const double a = RelativeLuminance(first);
    const double b = RelativeLuminance(second);
    // Adding 0.05 keeps black finite: white on black gives 1.05 / 0.05 = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor ReadableTextColour(const QColor& background, const QColor& preferred)
{
    if (ContrastRatio(background, preferred) >= kReadableContrast)
        return preferred;
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    return ContrastRatio(background, black) >= ContrastRatio(background, white) ? black : white;
}
