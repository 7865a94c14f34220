// The patient file's session: how often it opens the file, what a failed save leaves, what
// another program writes into the file while a message of the save is open, a weigh-in that a
// crash cut between the patient file and the journal, and the files made beside the patient file.

#include "NoPermissionOverride.h"
#include "PatientFile.h"
#include "PatientFileSession.h"
#include "SemicolonCsv.h"
#include "SystemCallFaults.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

const JournalEntry kWeighIn{"12/03/2026", "Marie", "84", "-1", "16,67"};

QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

class PatientFileSessionTest : public ::testing::Test {
protected:
    QString Path() const { return dir.filePath(name); }
    QString JournalFile() const { return dir.filePath(QStringLiteral("kelmora-journal.csv")); }

    // A session as a run of the program makes it, its messages collected.
    std::unique_ptr<PatientFileSession> NewSession()
    {
        auto session = std::make_unique<PatientFileSession>(Path());
        session->SetMessages([this](const SessionMessage& message) {
            messages.push_back(message.text);
            if (onMessage)
                onMessage();
        });
        return session;
    }
    // The stored values of `age` and a weigh-in row.
    static std::function<QString(const PatientSetting&)> Values(const QString& age)
    {
        return [age](const PatientSetting& setting) {
            if (setting.value == PatientValue::Sex)
                return QStringLiteral("10");
            return setting.value == PatientValue::Age ? age : QStringLiteral("0");
        };
    }
    QString StoredAge() const
    {
        return IniFile::FromBytes(ReadBytes(Path())).ReadString(QStringLiteral("Patient"), QStringLiteral("Age"));
    }
    QStringList KeptCopies() const
    {
        return QDir(dir.path()).entryList({name + QStringLiteral(".modifié-*")}, QDir::Files, QDir::Name);
    }

    QTemporaryDir dir;
    QString name = QStringLiteral("kelmora.ini");
    QStringList messages;
    std::function<void()> onMessage;
};

TEST_F(PatientFileSessionTest, TwoLoadsAndASaveOpenThePatientFileThreeTimes)
{
    WriteBytes(Path(), PatientFile{}.Bytes());
    auto session = NewSession();
    faults::Watch(QFile::encodeName(dir.path()).toStdString());
    session->Load([](const PatientSetting&, const QString&) {});
    session->Load([](const PatientSetting&, const QString&) {});
    session->Save(Values(QStringLiteral("40")));
    const std::vector<faults::Record> calls = faults::Stop();
    const std::string patient = QFile::encodeName(QFileInfo(Path()).canonicalFilePath()).toStdString();
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                            [&](const faults::Record& call) { return call.call == faults::Call::Open && call.path == patient; }),
              3);
    EXPECT_EQ(StoredAge(), "40");
}

// A temporary file refused for any other reason than the folder's rights (here a name too long
// for it) fails the save and leaves the file as it was: the file is never written over in place.
TEST_F(PatientFileSessionTest, ATemporaryFileRefusedForLackOfRoomOrNameFailsTheSave)
{
    name = QString(240, QLatin1Char('k')) + QStringLiteral(".ini");
    WriteBytes(Path(), "[Patient]\r\nAge=30\r\n");
    auto session = NewSession();
    EXPECT_THROW(session->Save(Values(QStringLiteral("40"))), WriteError);
    EXPECT_EQ(ReadBytes(Path()), "[Patient]\r\nAge=30\r\n");
}

// Where the folder takes no new file, the file is written over in place: its new size is reserved
// first, so that a size limit (as a full disk) fails the save before an old byte changes; the
// program's own bytes are never taken for another program's afterwards.
TEST_F(PatientFileSessionTest, InPlaceSaveReservesItsSizeAndTellsNoOutsideEditAfterAFailure)
{
    const QByteArray old = "[Patient]\r\nAge=30\r\n";
    WriteBytes(Path(), old);
    struct stat before{};
    ASSERT_EQ(stat(QFile::encodeName(Path()).constData(), &before), 0);
    auto session = NewSession();
    session->Load([](const PatientSetting&, const QString&) {});
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
    {
        NoPermissionOverride asAnyUser;
        if (QFile(dir.filePath(QStringLiteral("essai"))).open(QIODevice::WriteOnly))
            GTEST_SKIP() << "this process writes where it may not";
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit saved{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
        rlimit limit = saved;
        limit.rlim_cur = rlim_t(old.size() + 100);
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
        EXPECT_THROW(session->Save(Values(QString(300, QLatin1Char('4')))), WriteError);
        setrlimit(RLIMIT_FSIZE, &saved);
        EXPECT_EQ(ReadBytes(Path()), old);

        session->Save(Values(QStringLiteral("41")));
    }
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(StoredAge(), "41");
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    EXPECT_TRUE(KeptCopies().isEmpty());
    struct stat after{};
    ASSERT_EQ(stat(QFile::encodeName(Path()).constData(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
}

// What another program writes while the message of a save is open is never lost: the save's
// messages come once the file is replaced, and the next save keeps that edit aside too.
TEST_F(PatientFileSessionTest, AnOutsideEditMadeWhileTheSavesMessageIsOpenIsKept)
{
    WriteBytes(Path(), "[Patient]\r\nAge=30\r\n");
    auto session = NewSession();
    session->Load([](const PatientSetting&, const QString&) {});
    WriteBytes(Path(), "[Patient]\r\nAge=31\r\n");
    onMessage = [this] { WriteBytes(Path(), "[Patient]\r\nAge=32\r\n"); };
    session->Save(Values(QStringLiteral("40")));
    onMessage = {};
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("modifié par un autre programme")));
    session->Save(Values(QStringLiteral("40")));

    const QStringList kept = KeptCopies();
    ASSERT_EQ(kept.size(), 2);
    QByteArrayList copies{ReadBytes(dir.filePath(kept[0])), ReadBytes(dir.filePath(kept[1]))};
    std::sort(copies.begin(), copies.end());
    EXPECT_EQ(copies, QByteArrayList({"[Patient]\r\nAge=31\r\n", "[Patient]\r\nAge=32\r\n"}));
    EXPECT_EQ(StoredAge(), "40");
}

// A weigh-in cut by a crash at each point between the patient file's save and the end of the
// journal's append: the next run's first load leaves the journal with the line exactly once.
TEST_F(PatientFileSessionTest, TheNextRunCompletesAWeighInThatACrashKeptFromTheJournal)
{
    const QByteArray line = JournalLine(kWeighIn);
    const struct {
        const char* name;
        int appends;                           // whole appends of the weigh-in before the crash
        std::function<void(const QString&)> left; // what the crash left in the journal
        int lines;                             // lines of the weigh-in in the journal afterwards
        bool movedAside;
    } cases[] = {
        {"before the append", 0, {}, 1, false},
        {"within the append", 0, [&](const QString& path) {
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::Append));
             file.write(line.first(9));
         }, 1, true},
        {"room made, bytes lost", 0, [&](const QString& path) {
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::Append));
             file.write(QByteArray(line.size(), '\0'));
         }, 1, true},
        {"after the append", 1, {}, 1, false},
        {"the same weigh-in again", 1, {}, 2, false},
        {"journal saved over by a spreadsheet", 1, [](const QString& path) {
             const QByteArray bytes = ReadBytes(path).sliced(3);
             QFile::remove(path);
             WriteBytes(path, bytes);
         }, 1, false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        QTemporaryDir folder;
        dir.swap(folder);
        messages.clear();
        WriteBytes(Path(), PatientFile{}.Bytes());
        {
            auto run = NewSession();
            run->Load([](const PatientSetting&, const QString&) {});
            for (int i = 0; i < row.appends; ++i) {
                run->Save(Values(QStringLiteral("40")), &kWeighIn);
                run->AppendToJournal(kWeighIn);
            }
            if (std::string(row.name) == "the same weigh-in again" || row.appends == 0)
                run->Save(Values(QStringLiteral("40")), &kWeighIn);
            if (row.left)
                row.left(JournalFile());
        }
        auto next = NewSession();
        next->Load([](const PatientSetting&, const QString&) {});
        const QByteArray journal = ReadBytes(JournalFile());
        EXPECT_EQ(journal.count(line), row.lines) << journal.toStdString();
        EXPECT_TRUE(journal.endsWith(line));
        EXPECT_FALSE(journal.contains('\0'));
        EXPECT_EQ(messages.size(), row.movedAside ? 1 : 0) << messages.join('\n').toStdString();
        // A second start owes nothing more.
        NewSession()->Load([](const PatientSetting&, const QString&) {});
        EXPECT_EQ(ReadBytes(JournalFile()), journal);
    }
}

// The journal and a kept copy belong to the patient file's owner and group and are no more open
// than it, whoever runs the program.
TEST_F(PatientFileSessionTest, NewFilesBesideThePatientFileTakeItsOwnerAndPermission)
{
    WriteBytes(Path(), PatientFile{}.Bytes());
    const QByteArray patient = QFile::encodeName(Path());
    ASSERT_EQ(chmod(patient.constData(), 0600), 0);
    const bool owners = chown(patient.constData(), 65534, 65534) == 0;
    auto session = NewSession();
    session->Load([](const PatientSetting&, const QString&) {});
    WriteBytes(Path(), "[Patient]\r\nAge=31\r\n"); // another program's edit, kept at the save
    session->Save(Values(QStringLiteral("40")), &kWeighIn);
    session->AppendToJournal(kWeighIn);
    ASSERT_EQ(KeptCopies().size(), 1);
    for (const QString& made : {JournalFile(), dir.filePath(KeptCopies().front())}) {
        SCOPED_TRACE(made.toStdString());
        struct stat status{};
        ASSERT_EQ(stat(QFile::encodeName(made).constData(), &status), 0);
        EXPECT_EQ(status.st_mode & 0777, 0600u);
        if (owners) {
            EXPECT_EQ(status.st_uid, 65534u);
            EXPECT_EQ(status.st_gid, 65534u);
        }
    }
}

// A file system that keeps no owners answers a change of owner with an error of its own kind:
// the save goes on. Any other failure of the change still fails it.
TEST_F(PatientFileSessionTest, SavesWhereTheFileSystemCannotChangeOwners)
{
    const struct {
        int error;
        bool saved;
    } cases[] = {{ENOSYS, true}, {EOPNOTSUPP, true}, {EPERM, true}, {EINVAL, true}, {EIO, false}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.error);
        WriteBytes(Path(), "[Patient]\r\nAge=30\r\n");
        auto session = NewSession();
        session->Load([](const PatientSetting&, const QString&) {});
        faults::Watch(QFile::encodeName(dir.path()).toStdString());
        faults::FailEvery(faults::Call::Chown, row.error);
        bool saved = true;
        try {
            session->Save(Values(QStringLiteral("40")));
        } catch (const WriteError&) {
            saved = false;
        }
        faults::Stop();
        EXPECT_EQ(saved, row.saved);
        EXPECT_EQ(StoredAge(), row.saved ? "40" : "30");
    }
}

} // namespace
