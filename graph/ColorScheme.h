#pragma once
// The colour-scheme file, read once for one drawing operation.

#include <QByteArray>
#include <QColor>
#include <QHash>
#include <QString>

#include <array>
#include <optional>

// Lowest and highest colour slot that the component looks up.
inline constexpr int MinColorSlot = -2;
inline constexpr int MaxColorSlot = 100;

// What one reading of the scheme file holds: sections "Scheme1", "Scheme2"... with one key per
// colour slot. Without a file, or for a missing section or key, a slot has its default colour;
// an entry that is neither a colour name nor a number also gives the slot's default.
class ColorSchemeSnapshot {
public:
    // No file: every slot has its default colour.
    ColorSchemeSnapshot() = default;
    // Reads the file at `path` (Windows-1252 INI); a missing or unreadable file counts as none.
    static ColorSchemeSnapshot Load(const QString& path);
    // Parses the bytes of a scheme file.
    static ColorSchemeSnapshot FromBytes(const QByteArray& bytes);

    // The entry text of `slot` in section "Scheme<scheme>", if the file has one.
    std::optional<QString> Entry(int scheme, int slot) const;
    // The colour of `slot` in scheme `scheme`.
    QColor Color(int scheme, int slot) const;

private:
    using Section = QHash<QString, QString>;  // lower-case key -> value
    QHash<QString, Section> sections_;        // lower-case section name -> keys

    // Colours already looked up for the last scheme asked, by slot.
    mutable int cachedScheme_ = 0;
    mutable bool cacheValid_ = false;
    mutable std::array<std::optional<QColor>, MaxColorSlot - MinColorSlot + 1> cache_{};
};

// Text of Windows-1252 bytes; the five undefined bytes become the C1 controls of the same value.
QString DecodeWindows1252(QByteArrayView bytes);
