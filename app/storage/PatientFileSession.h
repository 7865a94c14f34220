#pragma once
// The patient file for one run of the program, with one owner: its path and the path as the
// user reads it, the fingerprint of the bytes last read from it or put into it (OutsideEdit.h),
// whether it was found unreadable, and the weigh-in journal beside it with its error told once.
//
// A load reads the file once. A save reads it once, keeps aside what another program wrote into
// it (those very bytes are then the base of the save), serialises once and replaces the file
// (RegularFileIo.h); no message is shown between the read and the replacement, so that nothing
// another program writes meanwhile is overwritten unseen: the messages of a save come after it.
// The fingerprint follows the bytes that reached the file even when a later step of the save
// failed, so that the program never takes its own bytes for another program's.
//
// A weigh-in reaches the history and the journal in an order that a crash cannot tear
// (JournalDebt.h): the journal is made ready, the save records the line it owes, the line is
// appended; the first load of the next run appends a line that a crash kept from the journal.

#include "JournalDebt.h"
#include "OutsideEdit.h"
#include "PatientSettings.h"
#include "WeighInJournal.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

class IniFile;

// A message of the session for the user.
struct SessionMessage {
    enum class Kind { Information, Error };
    Kind kind = Kind::Information;
    QString text;
};

class PatientFileSession {
public:
    using Messages = std::function<void(const SessionMessage&)>;

    explicit PatientFileSession(QString path);

    const QString& Path() const { return path_; }
    // The path as messages show it: absolute, with the system's separators.
    const QString& ShownPath() const { return shownPath_; }
    const QString& JournalPath() const { return journal_.Path(); }
    // Once a load found the file unreadable (ReadError), loads and saves leave it alone for
    // the rest of the run, so that nothing is saved over it.
    bool Unreadable() const { return unreadable_; }

    // Where the session's messages go; without it they are dropped.
    void SetMessages(Messages messages) { messages_ = std::move(messages); }

    // Reads the file and hands each stored value to `take` (LoadPatientSettings). Throws
    // ReadError, and the file is unreadable from then on. The first load of the run also
    // completes the journal with a line that a crash kept from it.
    void Load(const std::function<void(const PatientSetting&, const QString&)>& take);

    // Saves the values of `valueOf` (SavePatientSettings). With `weighIn`, also makes the journal
    // ready for its line and records the line in the file; AppendToJournal then writes it.
    // Throws WriteError; found unreadable now (a folder, UTF-16 text), the save fails and a later
    // one tries again.
    void Save(const std::function<QString(const PatientSetting&)>& valueOf, const JournalEntry* weighIn = nullptr);

    // Appends the weigh-in's line to the journal. A journal that cannot be written is told
    // once per run (an error message) and stops nothing.
    void AppendToJournal(const JournalEntry& weighIn);

private:
    // Messages wait until the step that made them is over, then go out in order.
    void Hold(SessionMessage::Kind kind, const QString& text);
    void HoldJournalError(const JournalWriteError& error);
    void HoldMovedAside();
    void Tell();
    // Appends the line a crash kept from the journal, as the file records it.
    void CompleteJournal(const IniFile& ini);

    QString path_;
    QString shownPath_;
    OutsideEdit outsideEdit_;
    WeighInJournal journal_;
    Messages messages_;
    std::vector<SessionMessage> held_;
    bool unreadable_ = false;
    bool loaded_ = false;
    bool journalErrorTold_ = false;
};
