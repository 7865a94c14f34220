#pragma once
// The journal line a weigh-in owes, recorded in the patient file. A weigh-in is written twice:
// into the patient file's history, then as a line of the journal. A crash between the two, or
// in the middle of the second, must lose the weigh-in from neither and never write a journal
// line twice. So the journal is made ready first (JournalPlace: its file and where the line will
// begin, durable before anything else), the patient file's save then carries the history and
// this debt in one atomic replacement, and the line is appended last. At the next start the
// debt is read back: when the journal is still the same file and ends before the whole line past
// its place, the crash came before or during the append, and the line is appended (what a cut
// append left of it moved aside first). Anything else (the line there, the journal replaced by a
// spreadsheet's save, removed, or grown by later lines) owes nothing.
//
// In the file: the section "Journal" with "Fichier" (device and inode), "Position" (the byte
// where the line begins) and "Ligne" (the line without its line end, '%', line breaks and
// characters beyond Windows-1252 written as %XX of their UTF-8 bytes).

#include "WeighInJournal.h"

#include <QByteArray>

#include <optional>

class IniFile;

struct JournalDebt {
    JournalPlace place;
    QByteArray line; // as JournalLine gives it, CR LF included
};

void WriteJournalDebt(IniFile& ini, const JournalDebt& debt);
// The debt the file records, or nullopt when it records none (or one this program cannot read).
std::optional<JournalDebt> ReadJournalDebt(const IniFile& ini);
