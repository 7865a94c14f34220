#pragma once
// The fixed-point text of a value, as the value box shows it.

#include <QString>

namespace Dravento {

// `value` rounded to 7 significant digits with exactly 3 decimals and the process's decimal
// separator ("75,500"). From 10 000 000 in magnitude (after that rounding) the scientific form
// with 7 significant digits and a signed exponent of at least three digits ("1,000000E+007").
// Digits are rounded half away from zero on the value's 18-digit decimal form.
QString FixedPointText(double value);

} // namespace Dravento
