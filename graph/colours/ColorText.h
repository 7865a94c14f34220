#pragma once
// Colour texts of the colour-scheme file: colour names and colour numbers.

#include <QColor>
#include <QPalette>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

namespace Dravento {

// The colour number of a colour text: a colour name, matched without regard to case (the
// sixteen basic names, clMoneyGreen, clSkyBlue, clCream, clMedGray, the system colour names
// such as clBtnFace, and clNone, clDefault), else a whole number in decimal or in hexadecimal
// after "$" (or "0x"), with an optional sign, that fits 32 bits. Nothing for any other text.
std::optional<std::int32_t> ColorNumberFromText(QStringView text);

// The colour of a colour number: the lowest byte red, the next green, the next blue; a number
// whose highest byte is 0xFF names a system colour, taken from `palette`.
QColor ColorFromNumber(std::int32_t number, const QPalette& palette);

// The colour of a colour text, or `fallback` when the text is neither a colour name nor a number.
// Total: any text gives a colour.
QColor ColorFromText(QStringView text, const QColor& fallback, const QPalette& palette);

// The same against the application's current palette.
QColor ColorFromText(QStringView text, const QColor& fallback);

// The default colour text of a colour slot: "clWhite" for -2 and -1, "clBlack" for 0, the series
// colours for 1..10, "$00888888" from 11 on; empty below -2 (no such slot).
QString DefaultColorName(int slot);

// The colour of DefaultColorName(slot); black for the slots below -2.
QColor DefaultSlotColor(int slot);

} // namespace Dravento
