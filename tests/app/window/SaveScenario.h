#pragma once
// One operation of the window that writes the patient folder, run from a fresh folder: a save
// (atomic, or in place where the folder takes no new file), a weigh-in with its journal line
// (into a journal already there, or a first one). The window is opened on the folder, the
// operation runs, and a follow-up of the same kind (another save, another weigh-in) shows
// whether the session goes on sound. The system calls of each step can be watched and failed
// through the fault seam.

#include "DialogSwitch.h"
#include "PatientFileSession.h"
#include "ScriptedDialogs.h"
#include "TForm1.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <ostream>
#include <optional>
#include <vector>

enum class Operation { Save, InPlaceSave, WeighIn, FirstWeighIn };
const char* OperationName(Operation operation);
inline void PrintTo(Operation operation, std::ostream* out)
{
    *out << OperationName(operation);
}
bool WeighsIn(Operation operation);

// A weigh-in as the history and the journal hold it.
struct WeighInText {
    QString date;
    QString weight;
};

// The patient file and the journal as they stand in a folder.
struct FolderFiles {
    std::optional<QByteArray> patient;
    std::optional<QByteArray> journal;
    QStringList entries; // every name in the folder, sorted
};
FolderFiles ReadFolder(const QString& folder);

// What the journal's bytes hold, read strictly: a journal that is not whole has `whole` false and
// says why.
struct JournalContent {
    bool whole = true;
    QString fault;
    int count(const WeighInText& weighIn) const;
    std::vector<QStringList> rows; // after the header
};
JournalContent ReadJournal(const std::optional<QByteArray>& bytes);

// The patient file's bytes without the line the journal is owed (its section names the journal by
// device and inode, which differ from one run of a test to the next, and where the line begins,
// which follows what the journal held): the patient's own data, to compare byte for byte.
std::optional<QByteArray> WithoutJournalDebt(const std::optional<QByteArray>& patient);

// Whether the patient file's history holds `weighIn` in one of its rows.
bool HistoryHolds(const QByteArray& patient, const WeighInText& weighIn);

class SaveScenario {
public:
    explicit SaveScenario(Operation operation);
    ~SaveScenario();
    SaveScenario(const SaveScenario&) = delete;
    SaveScenario& operator=(const SaveScenario&) = delete;

    Operation operation() const { return operation_; }
    QString Folder() const { return dir_.path(); }
    QString PatientPath() const;

    // The files the operation starts from.
    static QByteArray StartingPatient();
    static QByteArray StartingJournal();
    // Writes them into the folder (no journal for a first weigh-in).
    void Prepare() const;
    // Opens the window on the folder, as a start of the program does.
    void Start();
    // The operation, then its follow-up; each returns the failures reported to the user (error
    // boxes and failed saves).
    QStringList Act();
    QStringList FollowUp();
    // Information boxes shown since the window opened.
    QStringList Informations() const { return dialogs_.TextsOf(QStringLiteral("Information")); }
    // Closes the window without a save.
    void Stop();

    // The weigh-ins of Act and FollowUp, as the window shows them.
    WeighInText FirstWeighIn() const { return first_; }
    WeighInText SecondWeighIn() const { return second_; }

    // Whether the folder refuses new entries while the window writes (an in-place save).
    bool RefusesNewEntries() const { return operation_ == Operation::InPlaceSave; }

private:
    QStringList Run(const QString& age, int day, const QString& weight, WeighInText& weighIn);

    Operation operation_;
    QTemporaryDir dir_;
    ScriptedDialogs dialogs_;
    DialogSwitch dialogSwitch_{dialogs_};
    std::unique_ptr<PatientFileSession> session_;
    std::unique_ptr<TForm1> form_;
    WeighInText first_;
    WeighInText second_;
};
