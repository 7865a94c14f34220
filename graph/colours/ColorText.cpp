/*
 * Turns colour texts from the scheme file into QColor values. ColorNumberFromText tries the names
 * in kNamedColors without regard to case, then NumberFromText. ColorFromNumber reads the low three
 * bytes as red, green and blue; when the top byte is 0xFF it instead looks up a palette role in
 * kSystemRoles by the lowest byte. ColorFromText joins the two and falls back to a given colour.
 * The slot defaults are colour texts that run through the same path.
 */
#include "ColorText.h"

#include <QGuiApplication>

#include <array>

namespace Dravento {

namespace {

struct NamedColor {
    const char* name;
    std::uint32_t number;
};

// Colour numbers of the names; system colours are 0xFF000000 plus the system colour index.
constexpr std::array<NamedColor, 52> kNamedColors{{
    {"clBlack", 0x000000},       {"clMaroon", 0x000080},    {"clGreen", 0x008000},
    {"clOlive", 0x008080},       {"clNavy", 0x800000},      {"clPurple", 0x800080},
    {"clTeal", 0x808000},        {"clGray", 0x808080},      {"clSilver", 0xC0C0C0},
    {"clRed", 0x0000FF},         {"clLime", 0x00FF00},      {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},        {"clFuchsia", 0xFF00FF},   {"clAqua", 0xFFFF00},
    {"clWhite", 0xFFFFFF},       {"clMoneyGreen", 0xC0DCC0}, {"clSkyBlue", 0xF0CAA6},
    {"clCream", 0xF0FBFF},       {"clMedGray", 0xA4A0A0},   {"clNone", 0x1FFFFFFF},
    {"clDefault", 0x20000000},
    {"clScrollBar", 0xFF000000}, {"clBackground", 0xFF000001}, {"clActiveCaption", 0xFF000002},
    {"clInactiveCaption", 0xFF000003}, {"clMenu", 0xFF000004}, {"clWindow", 0xFF000005},
    {"clWindowFrame", 0xFF000006}, {"clMenuText", 0xFF000007}, {"clWindowText", 0xFF000008},
    {"clCaptionText", 0xFF000009}, {"clActiveBorder", 0xFF00000A}, {"clInactiveBorder", 0xFF00000B},
    {"clAppWorkSpace", 0xFF00000C}, {"clHighlight", 0xFF00000D}, {"clHighlightText", 0xFF00000E},
    {"clBtnFace", 0xFF00000F},   {"clBtnShadow", 0xFF000010}, {"clGrayText", 0xFF000011},
    {"clBtnText", 0xFF000012},   {"clInactiveCaptionText", 0xFF000013}, {"clBtnHighlight", 0xFF000014},
    {"cl3DDkShadow", 0xFF000015}, {"cl3DLight", 0xFF000016}, {"clInfoText", 0xFF000017},
    {"clInfoBk", 0xFF000018},    {"clHotLight", 0xFF00001A}, {"clGradientActiveCaption", 0xFF00001B},
    {"clGradientInactiveCaption", 0xFF00001C}, {"clMenuHighlight", 0xFF00001D}, {"clMenuBar", 0xFF00001E},
}};

struct SystemRole {
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// The palette colour that stands for each system colour index 0..30.
constexpr std::array<SystemRole, 31> kSystemRoles{{
    {QPalette::Active, QPalette::Button},           // scroll bar
    {QPalette::Active, QPalette::Dark},             // desktop
    {QPalette::Active, QPalette::Highlight},        // active caption
    {QPalette::Active, QPalette::Mid},              // inactive caption
    {QPalette::Active, QPalette::Window},           // menu
    {QPalette::Active, QPalette::Base},             // window
    {QPalette::Active, QPalette::Shadow},           // window frame
    {QPalette::Active, QPalette::WindowText},       // menu text
    {QPalette::Active, QPalette::Text},             // window text
    {QPalette::Active, QPalette::HighlightedText},  // caption text
    {QPalette::Active, QPalette::Window},           // active border
    {QPalette::Active, QPalette::Window},           // inactive border
    {QPalette::Active, QPalette::Dark},             // application work space
    {QPalette::Active, QPalette::Highlight},        // highlight
    {QPalette::Active, QPalette::HighlightedText},  // highlight text
    {QPalette::Active, QPalette::Button},           // button face
    {QPalette::Active, QPalette::Dark},             // button shadow
    {QPalette::Disabled, QPalette::Text},           // grey text
    {QPalette::Active, QPalette::ButtonText},       // button text
    {QPalette::Disabled, QPalette::WindowText},     // inactive caption text
    {QPalette::Active, QPalette::Light},            // button highlight
    {QPalette::Active, QPalette::Shadow},           // 3D dark shadow
    {QPalette::Active, QPalette::Midlight},         // 3D light
    {QPalette::Active, QPalette::ToolTipText},      // info text
    {QPalette::Active, QPalette::ToolTipBase},      // info background
    {QPalette::Active, QPalette::Window},           // (unused index)
    {QPalette::Active, QPalette::Link},             // hot light
    {QPalette::Active, QPalette::Highlight},        // gradient active caption
    {QPalette::Active, QPalette::Mid},              // gradient inactive caption
    {QPalette::Active, QPalette::Highlight},        // menu highlight
    {QPalette::Active, QPalette::Window},           // menu bar
}};

// Gives -1 for any character that is not a hexadecimal digit, which NumberFromText treats as a
// failed parse.
int HexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

// A whole number as the old toolkit's integer conversion reads it: leading blanks, a sign,
// decimal digits or hexadecimal ones after "$", "0x" or "x"; hexadecimal may use all 32 bits.
std::optional<std::int32_t> NumberFromText(QStringView text)
{
    qsizetype i = 0;
    // Only spaces are skipped, and only at the start; a leading tab or any trailing blank makes
    // the text fail.
    while (i < text.size() && text[i] == u' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    bool hex = false;
    // "$" and "x" are taken before "0x" is checked, and "0x" needs both characters, so a lone "0"
    // is read as decimal zero.
    if (i < text.size() && (text[i] == u'$' || text[i] == u'x' || text[i] == u'X')) {
        hex = true;
        ++i;
    } else if (i + 1 < text.size() && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
        hex = true;
        i += 2;
    }
    // A sign or prefix with no digits after it gives nothing, e.g. "$" or "-", as does an empty
    // text.
    if (i >= text.size())
        return std::nullopt;
    // These limits let negative decimals reach -2147483648 and hexadecimal use all 32 bits;
    // checking after each digit keeps value far inside 64 bits.
    const std::uint64_t limit = hex ? 0xFFFFFFFFull : (negative ? 0x80000000ull : 0x7FFFFFFFull);
    std::uint64_t value = 0;
    for (; i < text.size(); ++i) {
        const int digit = HexDigit(text[i]);
        if (digit < 0 || (!hex && digit > 9))
            return std::nullopt;
        value = value * (hex ? 16 : 10) + static_cast<std::uint64_t>(digit);
        if (value > limit)
            return std::nullopt;
    }
    std::uint32_t bits = static_cast<std::uint32_t>(value);
    // Negation works on the unsigned bits, so "-$1" gives 0xFFFFFFFF, that is -1, and "$FFFFFFFF"
    // gives -1 as well.
    if (negative)
        bits = 0u - bits;
    return static_cast<std::int32_t>(bits);
}

} // namespace

std::optional<std::int32_t> ColorNumberFromText(QStringView text)
{
    // Names are tried before numbers, one by one through the whole table.
    for (const NamedColor& named : kNamedColors)
        if (text.compare(QLatin1StringView(named.name), Qt::CaseInsensitive) == 0)
            return static_cast<std::int32_t>(named.number);
    return NumberFromText(text);
}

QColor ColorFromNumber(std::int32_t number, const QPalette& palette)
{
    const auto bits = static_cast<std::uint32_t>(number);
    // Number -1, with all bits set, has index 0xFF, which lies outside kSystemRoles and comes out
    // black.
    if ((bits & 0xFF000000u) == 0xFF000000u) {
        const std::uint32_t index = bits & 0xFFu;
        if (index >= kSystemRoles.size())
            return QColor(0, 0, 0);
        const QColor system = palette.color(kSystemRoles[index].group, kSystemRoles[index].role);
        // Rebuilt from its channels, so the result is opaque whatever alpha the palette colour
        // had.
        return QColor(system.red(), system.green(), system.blue());
    }
    // The highest byte is ignored here: $00888888 gives red, green and blue of 136 each.
    return QColor(static_cast<int>(bits & 0xFFu), static_cast<int>((bits >> 8) & 0xFFu),
                  static_cast<int>((bits >> 16) & 0xFFu));
}

QColor ColorFromText(QStringView text, const QColor& fallback, const QPalette& palette)
{
    const std::optional<std::int32_t> number = ColorNumberFromText(text);
    return number ? ColorFromNumber(*number, palette) : fallback;
}

QColor ColorFromText(QStringView text, const QColor& fallback)
{
    // Without a QGuiApplication, including when no application exists, system colours come from a
    // default-constructed QPalette.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return ColorFromText(text, fallback, QGuiApplication::palette());
    return ColorFromText(text, fallback, QPalette());
}

QString DefaultColorName(int slot)
{
    static const std::array<const char*, 13> kNames{"clWhite", "clWhite", "clBlack", "clLime",   "clBlue",
                                                    "clRed",   "clGreen", "clMaroon", "clOlive", "clSilver",
                                                    "clTeal",  "clBlack", "clAqua"};
    // The slot indexes kNames shifted by two: -2 and -1 map to entries 0 and 1, and 10 to entry
    // 12.
    if (slot < -2)
        return {};
    if (slot <= 10)
        return QString::fromLatin1(kNames[static_cast<std::size_t>(slot + 2)]);
    return QStringLiteral("$00888888");
}

QColor DefaultSlotColor(int slot)
{
    // Every default text is a basic name or a plain number, so the palette is never consulted.
    // Below -2 the empty text parses to nothing and gives the black fallback.
    return ColorFromText(DefaultColorName(slot), QColor(0, 0, 0), QPalette());
}

} // namespace Dravento
