#include "PatientFileLock.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

namespace {

// An owner writes its process id right after creating the lock file; a lock file still
// without one after this long was left by an owner that stopped in between.
constexpr qint64 kBrokenLockAgeMs = 5000;

} // namespace

PatientFileLock::PatientFileLock(const QString& patientFile)
    : path_(patientFile + QStringLiteral(".lock")), lock_(path_)
{
    // Only an owner that no longer runs makes a lock stale, however long the owner has run.
    lock_.setStaleLockTime(0);
}

PatientFileLock::Outcome PatientFileLock::Take()
{
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (lock_.tryLock(0))
            return Outcome::Held;
        switch (lock_.error()) {
        case QLockFile::NoError:
            return Outcome::Held;
        case QLockFile::LockFailedError:
            if (!IsBroken())
                return Outcome::HeldElsewhere;
            lock_.removeStaleLockFile();
            break;
        case QLockFile::PermissionError:
        case QLockFile::UnknownError:
            return Outcome::Unavailable;
        }
    }
    return Outcome::HeldElsewhere;
}

bool PatientFileLock::IsBroken() const
{
    // The owner's process id is the file's first line.
    QFile file(path_);
    if (file.open(QIODevice::ReadOnly)) {
        bool isNumber = false;
        const qint64 pid = file.readLine(32).trimmed().toLongLong(&isNumber);
        if (isNumber && pid > 0)
            return false;
    }
    const QDateTime modified = QFileInfo(path_).lastModified();
    return modified.isValid() && modified.msecsTo(QDateTime::currentDateTime()) > kBrokenLockAgeMs;
}
