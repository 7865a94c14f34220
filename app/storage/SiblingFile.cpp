#include "SiblingFile.h"

#include "FileDescriptor.h"
#include "FileTransfer.h"
#include "FolderSync.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Errors that say the file system keeps no owners, or that this process may not give files away.
bool Unsupported(int error)
{
    return error == ENOSYS || error == EOPNOTSUPP || error == EPERM || error == EINVAL;
}

} // namespace

bool TakeOwnerOf(int fd, const struct stat& model)
{
    if (::fchown(fd, model.st_uid, model.st_gid) == 0)
        return true;
    if (!Unsupported(errno))
        return false;
    // The owner cannot be given; the group still can where this process belongs to it.
    if (errno == EPERM && ::fchown(fd, uid_t(-1), model.st_gid) != 0 && !Unsupported(errno))
        return false;
    return true;
}

int CreateSiblingFile(const QByteArray& name, const QByteArray& model, int flags)
{
    struct stat status{};
    const bool modelled = ::stat(model.constData(), &status) == 0 && S_ISREG(status.st_mode);
    // The permission at creation already leaves out what the model lacks, so that the file is
    // never more open than the model, not even until the owner is set.
    const mode_t mode = modelled ? (status.st_mode & 0666) : 0666;
    const int fd = ::open(name.constData(), flags | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd < 0 || !modelled || TakeOwnerOf(fd, status))
        return fd;
    const int error = errno;
    ::close(fd);
    ::unlink(name.constData());
    errno = error;
    return -1;
}

int WriteSiblingFile(const QByteArray& name, const QByteArray& model, QByteArrayView bytes)
{
    const FileDescriptor file(CreateSiblingFile(name, model, O_WRONLY));
    if (file.get() < 0)
        return errno;
    if (!WriteFully(file.get(), bytes) || ::fsync(file.get()) != 0) {
        const int error = errno;
        ::unlink(name.constData());
        return error;
    }
    // The new name must reach the disk too.
    const qsizetype slash = name.lastIndexOf('/');
    const QByteArray folder = slash > 0 ? name.first(slash) : slash == 0 ? QByteArray("/") : QByteArray(".");
    if (const int error = SyncFolder(folder).error; error != 0) {
        ::unlink(name.constData());
        return error;
    }
    return 0;
}
