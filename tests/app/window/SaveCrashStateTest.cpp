// A power cut at every point of a save and of a weigh-in: the system calls of the operation are
// recorded, every state a file system may be left in is built from them (see CrashStates.h), and
// the program starts on each. The patient file holds its old bytes or its new ones; after the
// start and the next weigh-in, the journal is whole, and a weigh-in that the history holds is in
// the journal once.

#include "CrashStates.h"
#include "QtPrinters.h"
#include "SaveScenario.h"
#include "SystemCallFaults.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

std::optional<QByteArray> FileIn(const faults::Files& files, const char* name)
{
    const auto found = files.find(name);
    return found == files.end() ? std::nullopt : std::optional(QByteArray::fromStdString(found->second.bytes));
}

std::string Shown(const std::optional<QByteArray>& bytes)
{
    return bytes ? bytes->toPercentEncoding(" =[];,-\r\n").toStdString() : std::string("(no file)");
}

class SaveCrashStates : public ::testing::TestWithParam<Operation> {};

TEST_P(SaveCrashStates, EveryStateStartsOnTheOldOrNewFileAndLosesNoWeighIn)
{
    const Operation operation = GetParam();
    SaveScenario scenario(operation);
    scenario.Prepare();
    scenario.Start();
    const faults::Files before = faults::TakeSnapshot(scenario.Folder().toStdString());
    QTemporaryDir keep;
    const faults::KeptFiles kept(keep.path().toStdString());
    kept.Keep(scenario.Folder().toStdString());
    faults::Watch(scenario.Folder().toStdString());
    ASSERT_EQ(scenario.Act(), QStringList());
    const std::vector<faults::Record> calls = faults::Stop();
    const FolderFiles after = ReadFolder(scenario.Folder());
    const WeighInText first = scenario.FirstWeighIn();
    scenario.Stop();
    kept.Keep(scenario.Folder().toStdString());

    const std::vector<faults::CrashState> states = faults::CrashStates(before, calls);
    // The old folder, the new one and the cuts between them at least.
    ASSERT_GT(states.size(), 3u);
    for (const faults::CrashState& state : states) {
        SCOPED_TRACE(state.how);
        const std::optional<QByteArray> patient = FileIn(state.files, "kelmora.ini");
        EXPECT_TRUE(patient == SaveScenario::StartingPatient() || patient == after.patient)
            << "the patient file is neither its old bytes nor its new ones:\n" << Shown(patient);

        // The next start on that folder, and its next weigh-in or save.
        SaveScenario next(operation);
        kept.LayOut(state.files, next.Folder().toStdString());
        next.Start();
        next.FollowUp();
        next.Stop();
        const FolderFiles last = ReadFolder(next.Folder());
        ASSERT_TRUE(last.patient.has_value());
        if (!WeighsIn(operation))
            continue;
        const JournalContent journal = ReadJournal(last.journal);
        if (!journal.whole) {
            ADD_FAILURE() << "the journal is not whole after the next weigh-in: " << journal.fault.toStdString();
            continue;
        }
        EXPECT_LE(journal.count(first), 1) << "a weigh-in journaled twice:\n" << Shown(last.journal);
        if (HistoryHolds(*last.patient, first)) {
            EXPECT_EQ(journal.count(first), 1) << "a weigh-in of the history missing from the journal:\n"
                                               << Shown(last.journal);
        }
        EXPECT_EQ(journal.count(next.SecondWeighIn()), 1) << Shown(last.journal);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryCut, SaveCrashStates,
                         ::testing::Values(Operation::Save, Operation::WeighIn, Operation::FirstWeighIn),
                         [](const auto& row) { return std::string(OperationName(row.param)); });

} // namespace
