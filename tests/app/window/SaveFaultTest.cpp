// Every system call of a save, of an in-place save and of a weigh-in with its journal line, made
// to fail in turn (EIO, ENOSPC, EINTR, ENOSYS, a write or read that moves half of its bytes, a disk
// that fills in the middle of a write). After each: the patient file holds its old bytes or its
// new ones, the journal its old lines or one more, whole; a failure the user must know of is
// reported, and a save that says nothing did save; the next operation of the session works as if
// nothing had happened (no outside edit seen in the program's own bytes, nothing left behind).

#include "QtPrinters.h"
#include "SaveScenario.h"
#include "SystemCallFaults.h"
#include "WeighInJournal.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <fcntl.h>

#include <ostream>
#include <tuple>

namespace {

using faults::Call;
using faults::Fault;

// What the operation does when nothing fails.
struct Reference {
    std::vector<faults::Record> calls;
    FolderFiles after;
    FolderFiles followedUp;
    WeighInText first;
};

Reference RunReference(Operation operation)
{
    Reference reference;
    SaveScenario scenario(operation);
    scenario.Prepare();
    scenario.Start();
    faults::Watch(scenario.Folder().toStdString());
    faults::RefuseNewEntries(scenario.RefusesNewEntries());
    const QStringList reported = scenario.Act();
    reference.calls = faults::Stop();
    EXPECT_EQ(reported, QStringList()) << "the operation fails with nothing injected";
    reference.after = ReadFolder(scenario.Folder());
    reference.after.patient = WithoutJournalDebt(reference.after.patient);
    faults::Watch(scenario.Folder().toStdString());
    faults::RefuseNewEntries(scenario.RefusesNewEntries());
    EXPECT_EQ(scenario.FollowUp(), QStringList());
    faults::Stop();
    reference.followedUp = ReadFolder(scenario.Folder());
    reference.followedUp.patient = WithoutJournalDebt(reference.followedUp.patient);
    reference.first = scenario.FirstWeighIn();
    return reference;
}

bool Applies(Fault fault, const faults::Record& call)
{
    if (call.result < 0)
        return false; // it failed on its own (a folder that refuses new files)
    const bool moves = call.bytes.size() >= 2;
    switch (call.call) {
    case Call::Open:
        return fault == Fault::Eio || fault == Fault::Eintr || (fault == Fault::Enospc && (call.flags & O_CREAT));
    case Call::Read:
        return fault == Fault::Eio || fault == Fault::Eintr || fault == Fault::Partial;
    case Call::Write:
        return fault == Fault::Eio || fault == Fault::Enospc || fault == Fault::Eintr
               || ((fault == Fault::Partial || fault == Fault::DiskFills) && moves);
    case Call::Truncate:
        return fault == Fault::Eio || fault == Fault::Eintr;
    case Call::Allocate:
        return fault == Fault::Eio || fault == Fault::Enospc || fault == Fault::Eintr;
    case Call::Sync:
    case Call::Rename:
    case Call::Link:
        return fault == Fault::Eio || fault == Fault::Enospc;
    case Call::Unlink:
    case Call::Chmod:
        return fault == Fault::Eio;
    case Call::Close:
        return fault == Fault::Eio || fault == Fault::Eintr;
    case Call::Chown:
        return fault == Fault::Eio || fault == Fault::Enosys;
    case Call::Lock:
        return fault == Fault::Eintr;
    }
    return false;
}

// A failed sync, or a folder that could not be opened to be synced: what was written may not
// survive a power cut, so the user must hear of it.
bool MustBeReported(Fault fault, const faults::Record& call)
{
    return (fault == Fault::Eio || fault == Fault::Enospc)
           && (call.call == Call::Sync || (call.call == Call::Open && call.folder));
}

// Nothing went wrong that a program may not get over: a read or a write that moved part of its
// bytes, a file system that keeps no owners.
bool MustSucceed(Fault fault, const faults::Record& call)
{
    return fault == Fault::Partial || (fault == Fault::Enosys && call.call == Call::Chown);
}

std::string Describe(std::size_t rank, const faults::Record& call, Fault fault)
{
    std::string text = "call " + std::to_string(rank) + ": " + call.function + "("
                       + (call.folder ? std::string("the folder")
                                      : QFileInfo(QString::fromStdString(call.path)).fileName().toStdString());
    if (!call.target.empty())
        text += " -> " + QFileInfo(QString::fromStdString(call.target)).fileName().toStdString();
    if (call.call == Call::Write)
        text += ", " + std::to_string(call.bytes.size()) + " bytes at " + std::to_string(call.offset);
    return text + ") made to fail with " + faults::FaultName(fault);
}

bool Injected(const std::vector<faults::Record>& calls)
{
    for (const faults::Record& call : calls) {
        if (call.injected)
            return true;
    }
    return false;
}

std::string Shown(const std::optional<QByteArray>& bytes)
{
    return bytes ? bytes->toPercentEncoding(" =[];,-\r\n").toStdString() : std::string("(no file)");
}

class SaveFaults : public ::testing::TestWithParam<std::tuple<Operation, Fault>> {};

TEST_P(SaveFaults, EachCallFailedInTurnLosesNothingAndIsReported)
{
    const auto [operation, fault] = GetParam();
    const Reference reference = RunReference(operation);
    ASSERT_FALSE(reference.calls.empty());
    const std::optional<QByteArray> startingJournal =
        operation == Operation::WeighIn ? std::optional(SaveScenario::StartingJournal()) : std::nullopt;

    int runs = 0;
    for (std::size_t rank = 0; rank < reference.calls.size(); ++rank) {
        const faults::Record& call = reference.calls[rank];
        if (!Applies(fault, call))
            continue;
        ++runs;
        SCOPED_TRACE(Describe(rank, call, fault));
        SaveScenario scenario(operation);
        scenario.Prepare();
        scenario.Start();
        faults::Watch(scenario.Folder().toStdString());
        faults::RefuseNewEntries(scenario.RefusesNewEntries());
        faults::Inject(rank, fault);
        const QStringList reported = scenario.Act();
        const bool injected = Injected(faults::Stop());
        FolderFiles after = ReadFolder(scenario.Folder());
        after.patient = WithoutJournalDebt(after.patient);

        EXPECT_TRUE(injected) << "the faulted run took another way before reaching the call";
        EXPECT_TRUE(after.patient == SaveScenario::StartingPatient() || after.patient == reference.after.patient)
            << "the patient file is neither its old bytes nor its new ones:\n" << Shown(after.patient);
        const JournalContent journal = ReadJournal(after.journal);
        EXPECT_TRUE(journal.whole) << journal.fault.toStdString();
        // A first journal may also stand made and empty, or with its header alone.
        EXPECT_TRUE(after.journal == startingJournal || after.journal == reference.after.journal
                    || (!startingJournal && (after.journal == QByteArray() || after.journal == JournalHeader())))
            << "the journal is neither its old lines nor one more:\n" << Shown(after.journal);
        if (reported.isEmpty()) {
            EXPECT_TRUE(after.patient == reference.after.patient) << "a save that reported nothing did not save";
            EXPECT_TRUE(after.journal == reference.after.journal) << "a weigh-in that reported nothing is not journaled";
        }
        if (MustBeReported(fault, call)) {
            EXPECT_FALSE(reported.isEmpty()) << "the failure was not reported";
        }
        if (MustSucceed(fault, call)) {
            EXPECT_EQ(reported, QStringList()) << "nothing that may stop a save happened";
        }
        EXPECT_EQ(scenario.Informations(), QStringList());

        // The session goes on: the next operation works and finds only its own bytes.
        faults::Watch(scenario.Folder().toStdString());
        faults::RefuseNewEntries(scenario.RefusesNewEntries());
        const QStringList followUp = scenario.FollowUp();
        faults::Stop();
        FolderFiles last = ReadFolder(scenario.Folder());
        last.patient = WithoutJournalDebt(last.patient);
        EXPECT_EQ(followUp, QStringList()) << "the next operation fails after this one";
        EXPECT_EQ(scenario.Informations(), QStringList()) << "the program took its own bytes for another's";
        EXPECT_TRUE(last.patient == reference.followedUp.patient) << "the next save did not save:\n" << Shown(last.patient);
        EXPECT_EQ(last.entries, reference.followedUp.entries);
        if (WeighsIn(operation)) {
            const JournalContent lastJournal = ReadJournal(last.journal);
            if (!lastJournal.whole) {
                ADD_FAILURE() << "the journal is not whole after the next weigh-in: " << lastJournal.fault.toStdString();
                continue;
            }
            EXPECT_LE(lastJournal.count(reference.first), 1) << Shown(last.journal);
            EXPECT_EQ(lastJournal.count(scenario.SecondWeighIn()), 1) << Shown(last.journal);
        }
    }
    if (runs == 0)
        GTEST_SKIP() << "no call of this operation fails this way";
}

INSTANTIATE_TEST_SUITE_P(
    EveryCall, SaveFaults,
    ::testing::Combine(::testing::Values(Operation::Save, Operation::InPlaceSave, Operation::WeighIn,
                                         Operation::FirstWeighIn),
                       ::testing::Values(Fault::Eio, Fault::Enospc, Fault::Eintr, Fault::Enosys, Fault::Partial,
                                         Fault::DiskFills)),
    [](const auto& row) {
        return std::string(OperationName(std::get<0>(row.param))) + "_" + faults::FaultName(std::get<1>(row.param));
    });

// The seam sees what the save does: without it every test above would pass on nothing.
TEST(SaveFaultSeam, SeesTheSaveReplaceThePatientFile)
{
    const Reference reference = RunReference(Operation::Save);
    bool synced = false;
    bool renamedOver = false;
    for (const faults::Record& call : reference.calls) {
        synced = synced || call.call == Call::Sync;
        renamedOver = renamedOver || (call.call == Call::Rename && QFileInfo(QString::fromStdString(call.target)).fileName() == "kelmora.ini");
    }
    EXPECT_TRUE(synced);
    EXPECT_TRUE(renamedOver);
}

} // namespace
