#pragma once
// Numbers written for people and spreadsheets rather than as the window shows them: rounded to
// a few decimals, half away from zero, on the exact value the computation holds.

#include <QString>

// `value` rounded to `decimals` decimals, halves away from zero, decided on its exact binary
// value (so 4.685, held as 4.68499999..., gives 4,68); written with the decimal comma, without
// trailing zeros or a bare comma, and without a sign for a result of zero: -6,4, 4,69, 81, 0.
QString RoundedDecimalText(long double value, int decimals);

// The same with its sign: "-1,5" for a loss, "+1,5" for a gain, "0" when it rounds to zero.
QString SignedDecimalText(long double value, int decimals);
