/*
 * Answers slot lookups from the decoded scheme file. Asking for a scheme other than the last one
 * runs IndexScheme, which clears both caches and fills entries_ for slots -2 to 100 in one pass
 * over the section. Color converts each entry once and caches the colour until another scheme is
 * indexed. Slots outside that range are searched afresh on every call and never cached.
 */
#include "ColorScheme.h"

#include "ColorText.h"
#include "SchemeFile.h"
#include "Windows1252.h"

#include <QStringTokenizer>

namespace Dravento {

namespace {

// Removes one pair of matching quotes around an entry, as the platform's INI reader did.
QStringView Unquote(QStringView value)
{
    // Both ends must hold the same quote character: 'red' and "red" lose them, while a lone quote
    // or "red' stays as written.
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front())
        return value.mid(1, value.size() - 2);
    return value;
}

// The slot that a key names: its text must be the slot's decimal form exactly ("3", "-1"; not "03").
std::optional<int> SlotOfKey(QStringView key)
{
    bool ok = false;
    const int slot = key.toInt(&ok);
    if (!ok || slot < MinColorSlot || slot > MaxColorSlot)
        return std::nullopt;
    // Refuses keys that are not the exact decimal form: "03" has 2 digits where 3 needs 1, "+3"
    // fails the same way, and "-1" passes with 1 digit after its minus.
    const bool negative = slot < 0;
    const qsizetype digits = key.size() - (negative ? 1 : 0);
    const qsizetype expected = QString::number(negative ? -slot : slot).size();
    if (digits != expected || (negative && key.front() != u'-') || (!negative && !key.front().isDigit()))
        return std::nullopt;
    return slot;
}

// Calls `onKey(key, value)` for the key lines of the first section named `section`.
template <class OnKey>
void ForEachKeyOf(const QString& text, QStringView section, OnKey onKey)
{
    bool inside = false;
    bool done = false;
    for (QStringView rawLine : QStringTokenizer(text, u'\n')) {
        // Trimming also drops the carriage return of CRLF line ends.
        const QStringView line = rawLine.trimmed();
        // Any header after the matching section ends the walk, so a later section of the same name
        // is never read; a header without ']' takes the rest of the line as its name.
        if (line.startsWith(u'[')) {
            if (inside)
                done = true;
            if (done)
                return;
            const qsizetype close = line.indexOf(u']');
            const QStringView name = line.mid(1, close < 0 ? -1 : close - 1).trimmed();
            inside = name.compare(section, Qt::CaseInsensitive) == 0;
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        // Lines before the first header, outside the section, without '=' or with nothing before
        // it are skipped.
        if (inside && equals > 0)
            onKey(line.left(equals).trimmed(), Unquote(line.mid(equals + 1).trimmed()));
    }
}

} // namespace

ColorSchemeSnapshot ColorSchemeSnapshot::Load(const QString& path)
{
    const std::optional<QByteArray> bytes = ReadSchemeFile(path);
    return bytes ? FromBytes(*bytes) : ColorSchemeSnapshot{};
}

ColorSchemeSnapshot ColorSchemeSnapshot::FromBytes(const QByteArray& bytes)
{
    ColorSchemeSnapshot snapshot;
    snapshot.text_ = FromWindows1252(bytes);
    return snapshot;
}

void ColorSchemeSnapshot::IndexScheme(int scheme) const
{
    entries_.fill(std::nullopt);
    colors_.fill(std::nullopt);
    indexed_ = true;
    indexedScheme_ = scheme;
    if (text_.isEmpty())
        return;
    ForEachKeyOf(text_, QStringLiteral("Scheme%1").arg(scheme), [this](QStringView key, QStringView value) {
        if (const std::optional<int> slot = SlotOfKey(key)) {
            auto& entry = entries_[static_cast<std::size_t>(*slot - MinColorSlot)];
            // Only the first key of a slot is kept, so a repeated key is ignored.
            if (!entry)
                entry = value;
        }
    });
}

std::optional<QStringView> ColorSchemeSnapshot::FindEntry(int scheme, int slot) const
{
    if (slot >= MinColorSlot && slot <= MaxColorSlot) {
        if (!indexed_ || indexedScheme_ != scheme)
            IndexScheme(scheme);
        return entries_[static_cast<std::size_t>(slot - MinColorSlot)];
    }
    // Slots beyond the component's range: a plain search.
    std::optional<QStringView> found;
    const QString name = QString::number(slot);
    ForEachKeyOf(text_, QStringLiteral("Scheme%1").arg(scheme), [&](QStringView key, QStringView value) {
        if (!found && key.compare(name, Qt::CaseInsensitive) == 0)
            found = value;
    });
    return found;
}

std::optional<QString> ColorSchemeSnapshot::Entry(int scheme, int slot) const
{
    const std::optional<QStringView> entry = FindEntry(scheme, slot);
    return entry ? std::optional<QString>(entry->toString()) : std::nullopt;
}

QColor ColorSchemeSnapshot::Color(int scheme, int slot) const
{
    // FindEntry must run before the cache is read: indexing another scheme clears colors_, and
    // reading it first would return a colour of the previous scheme.
    const bool cacheable = slot >= MinColorSlot && slot <= MaxColorSlot;
    const std::optional<QStringView> entry = FindEntry(scheme, slot);  // indexes the scheme first
    if (cacheable) {
        auto& cached = colors_[static_cast<std::size_t>(slot - MinColorSlot)];
        if (!cached)
            cached = entry ? ColorFromText(*entry, DefaultSlotColor(slot)) : DefaultSlotColor(slot);
        return *cached;
    }
    return entry ? ColorFromText(*entry, DefaultSlotColor(slot)) : DefaultSlotColor(slot);
}

} // namespace Dravento
