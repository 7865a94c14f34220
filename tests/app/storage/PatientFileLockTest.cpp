// The lock beside the patient file: held by one run, refused to a second while the first
// runs (in this process or another), let go however its holder ends, and no obstacle where
// no lock can be made.

#include "NoPermissionOverride.h"
#include "PatientFileLock.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using Outcome = PatientFileLock::Outcome;

class PatientFileLockTest : public ::testing::Test {
protected:
    QString PatientPath() const { return dir.filePath(QStringLiteral("kelmora.ini")); }
    QString LockPath() const { return PatientPath() + QStringLiteral(".lock"); }
    QByteArray LockBytes() const
    {
        QFile file(LockPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
    }
    static QByteArray OwnLine() { return QByteArray::number(QCoreApplication::applicationPid()) + '\n'; }
    QTemporaryDir dir;
};

// Another process holding the lock file, taken with the system's `flock` tool, until killed.
class OtherHolder {
public:
    explicit OtherHolder(const QString& lockPath)
    {
        const QString tool = QStandardPaths::findExecutable(QStringLiteral("flock"));
        if (tool.isEmpty())
            return;
        // One process from the lock to the end: the shell becomes `sleep`, which keeps the file open.
        process_.start(QStringLiteral("sh"), {QStringLiteral("-c"),
                                              QStringLiteral("exec 9>>\"$1\"; \"$2\" --exclusive 9; echo held; exec sleep 60"),
                                              QStringLiteral("sh"), lockPath, tool});
        started_ = process_.waitForStarted() && process_.waitForReadyRead(10'000);
    }
    ~OtherHolder() { Kill(); }
    bool Started() const { return started_; }
    void Kill()
    {
        process_.kill();
        process_.waitForFinished();
    }

private:
    QProcess process_;
    bool started_ = false;
};

TEST_F(PatientFileLockTest, TheLockFileNamesItsHolderAndLastsAsLongAsIt)
{
    {
        PatientFileLock first(PatientPath());
        ASSERT_EQ(first.Take(), Outcome::Held);
        EXPECT_EQ(first.LockFilePath(), LockPath());
        EXPECT_EQ(LockBytes(), OwnLine());
        PatientFileLock second(PatientPath());
        EXPECT_EQ(second.Take(), Outcome::HeldElsewhere);
        EXPECT_EQ(LockBytes(), OwnLine());
    }
    EXPECT_FALSE(QFile::exists(LockPath()));
    PatientFileLock next(PatientPath());
    EXPECT_EQ(next.Take(), Outcome::Held);
}

TEST_F(PatientFileLockTest, AnotherProcessHoldsTheLockUntilItIsKilled)
{
    OtherHolder other(LockPath());
    if (!other.Started())
        GTEST_SKIP() << "no flock tool";
    {
        PatientFileLock lock(PatientPath());
        EXPECT_EQ(lock.Take(), Outcome::HeldElsewhere);
    }
    // However old its file, a running holder keeps the lock.
    {
        QFile file(LockPath());
        ASSERT_TRUE(file.open(QIODevice::Append));
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addDays(-30), QFileDevice::FileModificationTime));
    }
    PatientFileLock lock(PatientPath());
    EXPECT_EQ(lock.Take(), Outcome::HeldElsewhere);
    other.Kill();
    EXPECT_EQ(lock.Take(), Outcome::Held);
    EXPECT_EQ(LockBytes(), OwnLine());
}

TEST_F(PatientFileLockTest, AFileLeftByAnEndedRunIsTakenWhateverItHolds)
{
    const QByteArray leftovers[] = {QByteArray(), QByteArray("4194303\nkelmora\nhost\n"), QByteArray("not a lock")};
    for (const QByteArray& bytes : leftovers) {
        SCOPED_TRACE(bytes.toStdString());
        {
            QFile file(LockPath());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        PatientFileLock lock(PatientPath());
        EXPECT_EQ(lock.Take(), Outcome::Held);
        EXPECT_EQ(LockBytes(), OwnLine());
    }
}

TEST_F(PatientFileLockTest, LinksAsTheLockFileLeaveTheirTargetsAlone)
{
    const QString target = dir.filePath(QStringLiteral("precious.txt"));
    {
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("keep me");
    }
    struct Case {
        const char* name;
        bool symbolic;
        Outcome expected;
    };
    const Case cases[] = {
        // Refused without being opened: the run goes on without a lock, as in a read-only folder.
        {"symbolic link", true, Outcome::Unavailable},
        // Locked, but the holder's line is not written over the other name's contents.
        {"hard link", false, Outcome::Held},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.symbolic ? QFile::link(target, LockPath())
                               : ::link(QFile::encodeName(target).constData(), QFile::encodeName(LockPath()).constData()) == 0);
        {
            PatientFileLock lock(PatientPath());
            EXPECT_EQ(lock.Take(), c.expected);
        }
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), QByteArray("keep me"));
        QFile::remove(LockPath());
    }
}

TEST_F(PatientFileLockTest, ReadOnlyPlacesGiveNoObstacle)
{
    // A lock file the user may only read still keeps a second run off.
    {
        QFile file(LockPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    ASSERT_EQ(chmod(QFile::encodeName(LockPath()).constData(), 0444), 0);
    {
        NoPermissionOverride asUser;
        PatientFileLock first(PatientPath());
        EXPECT_EQ(first.Take(), Outcome::Held);
        PatientFileLock second(PatientPath());
        EXPECT_EQ(second.Take(), Outcome::HeldElsewhere);
    }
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
