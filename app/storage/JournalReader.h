#pragma once
// Reading the weigh-in journal back, for the whole history: the journal as this program writes
// it, or as a spreadsheet saved it again (with or without the byte-order mark, in UTF-8 or
// Windows-1252, CR LF or LF line ends, fields quoted or not, ';' or ',' between them, dates as
// jj/mm/aaaa, jj/mm/aa or aaaa-mm-jj, numbers with a decimal comma or point). The journal is
// only read, never written; it is opened without blocking and only when it is a regular file.

#include "HistoryRow.h"

#include <QByteArrayView>
#include <QString>

#include <vector>

// What the journal holds for one patient.
struct JournalReading {
    // The patient's weigh-ins in date order, those of one date in journal order.
    std::vector<HistoryRow> rows;
    // Lines that could not be read, left out, by number as a text editor counts them (the
    // header is line 1).
    std::vector<qsizetype> unreadableLines;
    // Why nothing could be read (no journal, an empty one, not a readable file), a sentence
    // naming the file; empty when the journal was read.
    QString problem;
};

// The lines of the journal at `path` whose name is `name`.
JournalReading ReadJournal(const QString& path, const QString& name);

// The same over the journal's bytes.
JournalReading ParseJournal(QByteArrayView bytes, const QString& name);

// « Lignes illisibles du journal, ignorées : 12, 40. », the first twenty numbers named.
QString UnreadableLinesText(const std::vector<qsizetype>& lines);
