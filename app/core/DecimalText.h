#pragma once
// Numbers of the whole history written for people: rounded to a few decimals, halves away from
// zero on the exact value, with the decimal comma and without trailing zeros ("81", "80,5").

#include <QString>

// `value` rounded to `decimals` (0 to 6) decimals; "0" for anything that rounds to zero.
QString DecimalText(long double value, int decimals);

// The same with its sign: "-1,5" for a loss, "+1,5" for a gain, "0" when it rounds to zero.
QString SignedDecimalText(long double value, int decimals);
