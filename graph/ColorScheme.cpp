/*
 * Turns the bytes of a Windows-1252 INI file into lower-cased section and key tables, keeping only
 * the first occurrence of each section and of each key within it. Color then finds a slot's entry
 * in section "scheme<N>", converts it with ColorFromText using the slot's default as the fallback,
 * and remembers the result. The memory covers slots MinColorSlot..MaxColorSlot of the last scheme
 * asked, and asking another scheme empties it.
 */
#include "ColorScheme.h"

#include "ColorText.h"

#include <QFile>

namespace {

// Characters of 0x80..0x9F; the undefined bytes keep their own value.
constexpr char16_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Removes one pair of matching quotes around an entry, as the platform's INI reader did.
QString Unquote(const QString& value)
{
    // Both ends must hold the same quote character and the text must have at least two characters:
    // 'red' gives red, while "red' and a lone " stay as they are.
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front())
        return value.mid(1, value.size() - 2);
    return value;
}

// Lower case, because FromBytes lower-cases every section name it stores.
QString SectionName(int scheme)
{
    return QStringLiteral("scheme%1").arg(scheme);
}

} // namespace

QString DecodeWindows1252(QByteArrayView bytes)
{
    // Each byte gives exactly one character, so the text has as many characters as there are
    // bytes.
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        *out++ = QChar(b >= 0x80 && b <= 0x9F ? kHighControls[b - 0x80] : char16_t(b));
    }
    return text;
}

ColorSchemeSnapshot ColorSchemeSnapshot::Load(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return FromBytes(file.readAll());
}

ColorSchemeSnapshot ColorSchemeSnapshot::FromBytes(const QByteArray& bytes)
{
    ColorSchemeSnapshot snapshot;
    Section* section = nullptr;
    const QString text = DecodeWindows1252(bytes);
    // Only '\n' separates lines; trimmed() then removes a trailing '\r' of CRLF files.
    for (QStringView rawLine : QStringTokenizer(text, u'\n')) {
        const QStringView line = rawLine.trimmed();
        if (line.startsWith(u'[')) {
            const qsizetype close = line.indexOf(u']');
            // The name runs from after '[' to the first ']', or to the line's end if there is
            // none: "[ Scheme1 ]x" gives "scheme1".
            const QString name = line.mid(1, close < 0 ? -1 : close - 1).trimmed().toString().toLower();
            // The first section of a name is the one that counts.
            section = snapshot.sections_.contains(name) ? nullptr : &snapshot.sections_[name];
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        // Lines before any section, lines of a repeated section, lines without '=' and lines whose
        // '=' comes first are skipped.
        if (!section || equals <= 0)
            continue;
        const QString key = line.left(equals).trimmed().toString().toLower();
        // A repeated key keeps its first value.
        if (!section->contains(key))
            section->insert(key, Unquote(line.mid(equals + 1).trimmed().toString()));
    }
    return snapshot;
}

std::optional<QString> ColorSchemeSnapshot::Entry(int scheme, int slot) const
{
    const auto section = sections_.constFind(SectionName(scheme));
    if (section == sections_.cend())
        return std::nullopt;
    // The slot is written in plain decimal, so slot 1 matches key "1" but not "01", and slot -2
    // matches "-2".
    const auto entry = section->constFind(QString::number(slot));
    if (entry == section->cend())
        return std::nullopt;
    return *entry;
}

QColor ColorSchemeSnapshot::Color(int scheme, int slot) const
{
    // Slots outside the range are looked up and converted on every call.
    const bool cacheable = slot >= MinColorSlot && slot <= MaxColorSlot;
    if (cacheable) {
        if (!cacheValid_ || cachedScheme_ != scheme) {
            cache_.fill(std::nullopt);
            cachedScheme_ = scheme;
            cacheValid_ = true;
        }
        // The cache index is the slot minus MinColorSlot: slot -2 is entry 0, slot 100 is entry
        // 102.
        const auto& cached = cache_[static_cast<std::size_t>(slot - MinColorSlot)];
        if (cached)
            return *cached;
    }
    const std::optional<QString> entry = Entry(scheme, slot);
    const QColor color = entry ? ColorFromText(*entry, DefaultSlotColor(slot)) : DefaultSlotColor(slot);
    if (cacheable)
        cache_[static_cast<std::size_t>(slot - MinColorSlot)] = color;
    return color;
}
