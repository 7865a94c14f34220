#pragma once
// The weigh-in journal: every weigh-in the program records, one line each, in a CSV file beside
// the patient file, kept for good. It is laid out for the usual spreadsheets with French
// settings: ';' between fields, numbers with the decimal comma as the window shows them, UTF-8
// with a byte-order mark, CR LF line ends, fields in double quotes where they hold ';', '"' or a
// line break. Lines are only ever appended: nothing already written is read or rewritten.

#include "Errors.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// One weigh-in, in the texts the window shows.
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

// The journal could not be written. The message names the file and the reason.
class JournalWriteError : public KelmoraError {
public:
    JournalWriteError(const QString& path, const QString& reason);
};

// Appends `entry` to the journal at `path`, creating it with its header when it is missing or
// empty, and syncs it to disk. A link to a regular file is followed; anything else than a
// regular file (a FIFO, a device, a folder, a link to nothing) is left alone. A failed append
// leaves the file as it was. Throws JournalWriteError.
void AppendToJournal(const QString& path, const JournalEntry& entry);
