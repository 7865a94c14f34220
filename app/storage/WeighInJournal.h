#pragma once
// The weigh-in journal: every weigh-in the program records, one line each, in a CSV file beside
// the patient file, kept for good. It is laid out for the usual spreadsheets with French
// settings: ';' between fields, numbers with the decimal comma, UTF-8 with a byte-order mark,
// CR LF line ends, fields in double quotes where they hold ';', '"' or a line break. Lines are
// only ever appended; what is already written is never rewritten, with one exception: a last
// line that a crash left torn (it does not read as a line: NUL bytes, too few fields, an open
// quote) is moved, byte for byte, to a file of its own beside the journal before the next
// append, and that file is named to the user.
//
// A new journal, and a torn line's file, take the owner and group of the patient file where the
// process may give them, and never more permission than the patient file has.

#include "Errors.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <sys/types.h>

// One weigh-in, in the texts the journal holds.
struct JournalEntry {
    QString date;
    QString name;
    QString weight;
    QString difference;
    QString percentage;
};

// The journal of the patient file at `settingsPath`: in the same folder, named after the patient
// file without its extension, followed by "-journal.csv" (kelmora.ini: kelmora-journal.csv).
QString JournalPathOf(const QString& settingsPath);

// What a new journal starts with: the byte-order mark and the line that names the columns.
QByteArray JournalHeader();

// One line of the journal in its bytes, CR LF included.
QByteArray JournalLine(const QStringList& fields);
QByteArray JournalLine(const JournalEntry& entry);

// The journal could not be written. The message names the file and the reason.
class JournalWriteError : public KelmoraError {
public:
    JournalWriteError(const QString& path, const QString& reason);
};

// Where the next line of a journal goes: the file (its device and inode) and the offset at which
// the line begins. Recorded in the patient file with the line a weigh-in owes (JournalDebt.h).
struct JournalPlace {
    quint64 device = 0;
    quint64 inode = 0;
    qint64 offset = 0;
    bool operator==(const JournalPlace&) const = default;
};

// The journal of one patient file, for appends.
class WeighInJournal {
public:
    // `journalPath` is the journal's place; `patientPath` the patient file whose owner, group and
    // permission a new journal takes.
    WeighInJournal(QString journalPath, QString patientPath);

    const QString& Path() const { return path_; }

    // Makes the journal ready for a line: created with its header when missing or empty, a torn
    // last line moved aside, a last line without its line end closed. Returns where the next line
    // goes. Throws JournalWriteError; a link to a regular file is followed, anything else than a
    // regular file (a FIFO, a device, a folder, a link to nothing) is left alone.
    JournalPlace Prepare();

    // Appends `entry` after preparing the journal as above, and syncs it. A failed append leaves
    // the file as it was before the line. Throws JournalWriteError.
    void Append(const JournalEntry& entry);

    // Appends `line` (as JournalLine gives it) only when the journal at `place` lacks it: the file
    // is still the one of `place`, and past `place.offset` it holds nothing, a part of the line,
    // or NUL bytes where the line should be (what a crash left, which is then moved aside).
    // Returns true when it appended. Throws JournalWriteError.
    bool Complete(const JournalPlace& place, const QByteArray& line);

    // The file a torn line was moved to by the last call, or an empty text.
    const QString& MovedAside() const { return movedAside_; }

private:
    // Opens the journal for appending, creating it when missing; sets `created`.
    int Open(bool& created) const;
    // Prepares the open journal; returns its size afterwards.
    off_t Mend(int fd, bool created);
    // Moves the bytes from `from` to `size` into a file beside the journal and cuts them off.
    void MoveAside(int fd, off_t from, off_t size);
    void AppendLine(int fd, off_t size, const QByteArray& line) const;
    [[noreturn]] void Fail(int error) const;

    QString path_;
    QString patientPath_;
    QString shown_;
    QString movedAside_;
};
