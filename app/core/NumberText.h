#pragma once
// The number-text rules of every computation: numbers are read and written with
// the comma as decimal separator, whatever the system's regional settings, and
// never through the C or Qt locale.

#include <QString>

#include <cstdint>

// Reads a decimal number: optional spaces, an optional sign, digits with an optional
// comma and fraction, an optional exponent (E or e, optional sign, digits), optional
// spaces. A lone comma reads 0. Digits are accumulated and scaled in extended
// precision; the result is rounded to a double. ConversionError::floating when the
// text is anything else or the value is beyond the range of a double.
double TextToNumber(const QString& text);

// Reads a signed 32-bit decimal whole number, optional spaces around it and an
// optional sign before it; ConversionError::integer for any other text or a value
// beyond 32 bits.
std::int32_t TextToInteger(const QString& text);

// Writes a value in general format with 15 significant digits: fixed notation for
// magnitudes from 0,0001 up to but not including 1E15, scientific ("1E-5", "1,5E20")
// otherwise; trailing zeros dropped, the comma only when a fraction remains, "0" for
// both zeros. A value exactly halfway between two 15-digit texts goes to the even
// last digit. OverflowError for an infinity, InvalidOperationError for a NaN, so that
// such a value never becomes a field's text.
QString NumberToText(long double value);
