// The lock beside the patient file: held by one run, refused to a second while the first
// runs, taken over when its owner is gone, and no obstacle where no lock can be made.

#include "NoPermissionOverride.h"
#include "PatientFileLock.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLockFile>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using Outcome = PatientFileLock::Outcome;

class PatientFileLockTest : public ::testing::Test {
protected:
    QString PatientPath() const { return dir.filePath(QStringLiteral("kelmora.ini")); }
    QString LockPath() const { return PatientPath() + QStringLiteral(".lock"); }
    void WriteLock(const QByteArray& bytes, qint64 ageMs) const
    {
        {
            QFile file(LockPath());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        Age(ageMs);
    }
    // Makes the lock file `ageMs` old.
    void Age(qint64 ageMs) const
    {
        QFile file(LockPath());
        ASSERT_TRUE(file.open(QIODevice::Append));
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addMSecs(-ageMs), QFileDevice::FileModificationTime));
    }
    QTemporaryDir dir;
};

// The process id of a process that has ended.
qint64 EndedProcessId()
{
    QProcess process;
    process.start(QStringLiteral("true"), {});
    EXPECT_TRUE(process.waitForStarted());
    const qint64 pid = process.processId();
    EXPECT_TRUE(process.waitForFinished());
    return pid;
}

TEST_F(PatientFileLockTest, TheLockFileLastsAsLongAsItsHolder)
{
    {
        PatientFileLock first(PatientPath());
        ASSERT_EQ(first.Take(), Outcome::Held);
        EXPECT_EQ(first.LockFilePath(), LockPath());
        EXPECT_TRUE(QFile::exists(LockPath()));
    }
    EXPECT_FALSE(QFile::exists(LockPath()));
}

TEST_F(PatientFileLockTest, ARunningOwnerKeepsItsLockAtAnyAge)
{
    PatientFileLock first(PatientPath());
    ASSERT_EQ(first.Take(), Outcome::Held);
    Age(30LL * 24 * 3600 * 1000);
    PatientFileLock second(PatientPath());
    EXPECT_EQ(second.Take(), Outcome::HeldElsewhere);
    EXPECT_TRUE(QFile::exists(LockPath()));
}

TEST_F(PatientFileLockTest, LockLeftByAnOwnerThatEndedIsTakenOver)
{
    // A lock file as the system writes it, with the id of a process that has ended.
    QByteArray written;
    {
        PatientFileLock model(PatientPath());
        ASSERT_EQ(model.Take(), Outcome::Held);
        QFile file(LockPath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        written = file.readAll();
    }
    const qsizetype lineEnd = written.indexOf('\n');
    ASSERT_GT(lineEnd, 0);
    WriteLock(QByteArray::number(EndedProcessId()) + written.sliced(lineEnd), 0);

    PatientFileLock next(PatientPath());
    EXPECT_EQ(next.Take(), Outcome::Held);
    qint64 pid = 0;
    QString host, app;
    QLockFile reader(LockPath());
    ASSERT_TRUE(reader.getLockInfo(&pid, &host, &app));
    EXPECT_EQ(pid, QCoreApplication::applicationPid());
}

TEST_F(PatientFileLockTest, LockWithoutAnOwnerIsTakenOverOnceOldEnough)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        qint64 ageMs;
        Outcome expected;
    };
    const Case cases[] = {
        {"empty, old", QByteArray(), 60'000, Outcome::Held},
        {"garbage, old", QByteArray("not a lock\n"), 60'000, Outcome::Held},
        // An owner may be writing its id right now.
        {"empty, fresh", QByteArray(), 0, Outcome::HeldElsewhere},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteLock(c.bytes, c.ageMs);
        {
            PatientFileLock lock(PatientPath());
            EXPECT_EQ(lock.Take(), c.expected);
        }
        QFile::remove(LockPath());
    }
}

TEST_F(PatientFileLockTest, ReadOnlyFolderGivesNoLockAndNoObstacle)
{
    ASSERT_EQ(chmod(QFile::encodeName(dir.path()).constData(), 0555), 0);
    {
        NoPermissionOverride asUser;
        PatientFileLock lock(PatientPath());
        EXPECT_EQ(lock.Take(), Outcome::Unavailable);
    }
    chmod(QFile::encodeName(dir.path()).constData(), 0755);
    EXPECT_FALSE(QFile::exists(LockPath()));
}

} // namespace
