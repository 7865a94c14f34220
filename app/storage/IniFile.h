#pragma once
// An INI file held in memory: read whole, changed by erase and write operations
// with the usual semantics of INI writers, then written back whole and atomically.
//
// Names of sections and keys match without regard to case; the first of duplicate
// sections or keys counts. A value is everything after the first '=' of its line,
// verbatim (spaces, '=', ';' and '[' included). Lines that are neither a section
// nor a key are kept as they are. Bytes are Windows-1252 both ways; a UTF-8 byte-order
// mark is skipped and not written back. A value that contains a carriage return and is written
// back as it was read keeps the bytes it had; the line-break rule of WriteString applies to
// new values.
//
// Files from other editors load too: UTF-8 text (valid UTF-8 with characters beyond ASCII) is
// read as such and saved in Windows-1252, and lines that end in a carriage return alone are
// read line by line and saved with CR LF.
//
// The file's bytes are kept as read; an index of its sections, built once, finds a section
// by name, and only sections that change get bytes of their own. Reading, erasing and
// writing back therefore cost time and memory in proportion to the file, however it is made.

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>

#include <optional>
#include <vector>

class IniFile {
public:
    IniFile() = default;
    // The file's content; a missing file gives an empty one. A file that exists but cannot
    // be read (no right, an input/output error, not a regular file, UTF-16 text with or without
    // its byte-order mark) throws ReadError: it must not be taken for an empty one and saved over.
    static IniFile Load(const QString& path);
    static IniFile FromBytes(QByteArray bytes);
    // The content of the file at `path` from its bytes as read, as Load makes it.
    static IniFile FromFileBytes(QByteArray bytes, const QString& path);

    // The value of key in section, or `fallback` when either is missing.
    QString ReadString(const QString& section, const QString& key, const QString& fallback = {}) const;
    // Removes every section of that name with all its lines.
    void EraseSection(const QString& section);
    // Replaces the key's value in place, or appends the key to the section,
    // or appends the section with the key at the end of the file. A line break in the
    // section, key or value is written as a space, so that a value stays one line.
    void WriteString(const QString& section, const QString& key, const QString& value);

    // What WriteString makes of a name or a value: a line break becomes a space.
    static QString AsWritten(QString text);

    QByteArray ToBytes() const;
    // The bytes a save of the file at `path` writes; throws WriteError, as Save does, for a UTF-8
    // file with a character that Windows-1252 cannot hold.
    QByteArray FileBytes(const QString& path) const;
    // Replaces the regular file at `path` (a link to one is followed and kept) as a whole:
    // either every change lands or the old file stays as it was. Anything else at `path`
    // is left alone. Throws WriteError naming the full path on failure, and before anything is
    // written when the file was UTF-8 text with a character that Windows-1252 cannot hold.
    void Save(const QString& path) const;

private:
    // Plain data, so that a file of many small sections is indexed quickly.
    struct Section {
        qsizetype begin = 0; // the section's lines in source_, while it has no bytes of its own
        qsizetype end = 0;
        qsizetype nameBegin = 0; // the name within the section's lines
        qsizetype nameSize = 0;
        int own = -1; // the section's lines in owned_ once changed, or for a new section
        int nextSameName = -1;
        bool erased = false;
        bool fromSource = false; // read from the file, not added by WriteString
    };
    // The sections of one name, in file order; all live, since an erasure takes them all.
    struct NameGroup {
        int nameSection; // a section of this name, possibly erased, to compare names with
        int first = -1;
        int last = -1;
    };

    QByteArrayView LinesOf(const Section& section) const;
    QByteArrayView NameOf(const Section& section) const;
    void IndexSections(qsizetype from);
    void AddSection(const Section& section);
    // Gives the section the lines `lines`.
    void SetLines(Section& section, QByteArray lines);
    // The group of the sections named `name` (Windows-1252 bytes, hashed by HashIniName), or -1.
    int FindGroup(QByteArrayView name, size_t hash) const;
    // The first section named `section`, or -1.
    int FindSection(const QString& section) const;
    // The bytes of `key`'s value in the file's first section named `section`, as read, or nullopt.
    std::optional<QByteArrayView> SourceValue(const QString& section, QByteArrayView key) const;
    template <class Writer>
    void WriteLines(Writer& writer) const;

    QByteArray source_;
    qsizetype preambleBegin_ = 0; // the lines before the first section
    qsizetype preambleEnd_ = 0;
    std::vector<Section> sections_;
    std::vector<QByteArray> owned_;
    std::vector<NameGroup> groups_;
    QMultiHash<size_t, int> groupsByHash_;
    // The first character of a UTF-8 file that Windows-1252 cannot hold: the file is not saved.
    QString unheld_;
};
