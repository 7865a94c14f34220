#pragma once
// The colour-scheme file, read once for one drawing operation.

#include <QByteArray>
#include <QColor>
#include <QString>
#include <QStringView>

#include <array>
#include <optional>

namespace Dravento {

// Lowest and highest colour slot that the component looks up.
inline constexpr int MinColorSlot = -2;
inline constexpr int MaxColorSlot = 100;

// What one reading of the scheme file holds: sections "Scheme1", "Scheme2"... with one key per
// colour slot. Section and key names are matched without regard to case; the first section of a
// name and the first key of a name in it count. Without a file, or for a missing section or key,
// a slot has its default colour; an entry that is neither a colour name nor a number also gives
// the slot's default.
class ColorSchemeSnapshot {
public:
    // No file: every slot has its default colour.
    ColorSchemeSnapshot() = default;
    // Reads the file at `path` (Windows-1252 INI); a missing or unreadable file, or one that is
    // not a regular file of at most MaxSchemeFileSize bytes, counts as none.
    static ColorSchemeSnapshot Load(const QString& path);
    // Takes the bytes of a scheme file.
    static ColorSchemeSnapshot FromBytes(const QByteArray& bytes);

    // The entry text of `slot` in section "Scheme<scheme>", if the file has one.
    std::optional<QString> Entry(int scheme, int slot) const;
    // The colour of `slot` in scheme `scheme`.
    QColor Color(int scheme, int slot) const;

private:
    static constexpr std::size_t SlotCount = MaxColorSlot - MinColorSlot + 1;

    std::optional<QStringView> FindEntry(int scheme, int slot) const;
    void IndexScheme(int scheme) const;

    // The whole file, decoded. Never changed after reading, so the entry views below stay valid
    // in copies too (copies share its characters).
    QString text_;

    // The entries and colours of the last scheme asked for, by slot, found in one pass.
    mutable bool indexed_ = false;
    mutable int indexedScheme_ = 0;
    mutable std::array<std::optional<QStringView>, SlotCount> entries_{};
    mutable std::array<std::optional<QColor>, SlotCount> colors_{};
};

} // namespace Dravento
