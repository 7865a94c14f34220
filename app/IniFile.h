#pragma once
// An INI file held in memory: read whole, changed by erase and write operations
// with the usual semantics of INI writers, then written back whole and atomically.
//
// Names of sections and keys match without regard to case; the first of duplicate
// sections or keys counts. A value is everything after the first '=' of its line,
// verbatim (spaces, '=', ';' and '[' included). Lines that are neither a section
// nor a key are kept as they are. Bytes are Windows-1252 both ways.

#include <QString>
#include <QStringList>

class IniFile {
public:
    IniFile() = default;
    // The file's content; a missing, unreadable or non-regular file gives an empty one.
    static IniFile Load(const QString& path);
    static IniFile FromBytes(const QByteArray& bytes);

    // The value of key in section, or `fallback` when either is missing.
    QString ReadString(const QString& section, const QString& key, const QString& fallback = {}) const;
    // Removes every section of that name with all its lines.
    void EraseSection(const QString& section);
    // Replaces the key's value in place, or appends the key to the section,
    // or appends the section with the key at the end of the file.
    void WriteString(const QString& section, const QString& key, const QString& value);

    QByteArray ToBytes() const;
    // Replaces the file at `path` as a whole (QSaveFile): either every change lands or
    // the old file stays as it was. Throws WriteError naming the full path on failure.
    void Save(const QString& path) const;

private:
    // Index of the header line of the first section named `section`, or -1.
    qsizetype FindSection(const QString& section) const;
    // Index of the first line after the section whose header is at `header`.
    qsizetype SectionEnd(qsizetype header) const;
    // Index of the line holding `key` in the section at `header`, or -1.
    qsizetype FindKey(qsizetype header, const QString& key) const;

    QStringList lines_;
};
