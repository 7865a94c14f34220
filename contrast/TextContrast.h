#pragma once
// How readable a text colour is on a background: the contrast ratio of the web's
// accessibility guidelines (1:1 for equal colours up to 21:1 for black on white), and the
// choice of a text colour that keeps at least the ratio asked of body text.

#include <QColor>

// The ratio asked of normal-size text.
inline constexpr double kReadableContrast = 4.5;

// The contrast ratio between two opaque colours, from 1 to 21, the same in either order.
double ContrastRatio(const QColor& first, const QColor& second);

// `preferred` when it reaches kReadableContrast on `background`; otherwise black or white,
// whichever contrasts more with it.
QColor ReadableTextColour(const QColor& background, const QColor& preferred);
