#include "PatientFileLock.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace {

// True when `fd` is still the file named `path`: a holder removes the file when it ends, so a
// run that opened the file just before may lock a file that no longer has the name.
bool StillNamed(int fd, const QByteArray& path)
{
    struct stat opened {};
    struct stat named {};
    return ::fstat(fd, &opened) == 0 && ::stat(path.constData(), &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

// The holder's process id, for a person who finds the file; a file with other names (a hard
// link) is left as it is.
void WriteHolder(int fd)
{
    struct stat info {};
    if (::fstat(fd, &info) != 0 || info.st_nlink != 1 || ::ftruncate(fd, 0) != 0)
        return;
    const QByteArray line = QByteArray::number(QCoreApplication::applicationPid()) + '\n';
    [[maybe_unused]] const ssize_t written = ::pwrite(fd, line.constData(), size_t(line.size()), 0);
}

} // namespace

PatientFileLock::PatientFileLock(const QString& patientFile) : path_(patientFile + QStringLiteral(".lock")) {}

PatientFileLock::~PatientFileLock()
{
    // Removed while still locked (the descriptor closes after this), so that no run takes the
    // name in between.
    const QByteArray path = QFile::encodeName(path_);
    if (held_.get() >= 0 && StillNamed(held_.get(), path))
        ::unlink(path.constData());
}

PatientFileLock::Outcome PatientFileLock::Take()
{
    if (held_.get() >= 0)
        return Outcome::Held;
    const QByteArray path = QFile::encodeName(path_);
    // A few turns at most: each one lost to a holder that ended in between.
    for (int attempt = 0; attempt < 3; ++attempt) {
        // Never through a link: the holder's line must not land in another file.
        int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
        if (fd < 0 && errno == EACCES)
            fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        FileDescriptor file(fd);
        struct stat info {};
        if (file.get() < 0 || ::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode))
            return Outcome::Unavailable;
        if (::flock(file.get(), LOCK_EX | LOCK_NB) != 0)
            return errno == EWOULDBLOCK ? Outcome::HeldElsewhere : Outcome::Unavailable;
        if (!StillNamed(file.get(), path))
            continue;
        held_ = std::move(file);
        WriteHolder(held_.get());
        return Outcome::Held;
    }
    return Outcome::HeldElsewhere;
}
