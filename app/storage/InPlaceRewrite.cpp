#include "InPlaceRewrite.h"

#include "FileDescriptor.h"
#include "FileTransfer.h"

#include <cerrno>
#include <optional>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The whole content of the open file, or nullopt when it cannot be read.
std::optional<QByteArray> ReadWhole(int fd)
{
    struct stat status{};
    if (::fstat(fd, &status) != 0)
        return std::nullopt;
    QByteArray bytes(qsizetype(status.st_size), Qt::Uninitialized);
    const qsizetype n = ReadFullyAt(fd, bytes.data(), bytes.size(), 0);
    if (n < 0)
        return std::nullopt;
    bytes.truncate(n);
    return bytes;
}

// Makes room for `size` bytes on the disk: the blocks that the file lacks are allocated, so
// that writing over it cannot run out of space. Where the file system cannot allocate ahead,
// the C library writes the missing blocks instead, never over a byte that is not zero.
bool Reserve(int fd, off_t oldSize, off_t size)
{
    if (size <= oldSize)
        return true;
    int error;
    while ((error = ::posix_fallocate(fd, 0, size)) == EINTR) {
    }
    if (error == 0)
        return true;
    // Whatever the reservation grew, the file goes back to its size.
    [[maybe_unused]] const int cut = ::ftruncate(fd, oldSize);
    errno = error;
    return false;
}

bool WriteWhole(int fd, QByteArrayView bytes)
{
    return WriteFullyAt(fd, bytes, 0) && ::ftruncate(fd, off_t(bytes.size())) == 0 && ::fsync(fd) == 0;
}

} // namespace

void RewriteInPlace(const QByteArray& target, QByteArrayView bytes, const Landed& landed, const WriteError& failure)
{
    const FileDescriptor file(::open(target.constData(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat status{};
    if (file.get() < 0 || ::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode))
        throw failure;
    const std::optional<QByteArray> old = ReadWhole(file.get());
    if (!old || !Reserve(file.get(), off_t(old->size()), off_t(bytes.size())))
        throw failure;
    if (WriteWhole(file.get(), bytes)) {
        if (landed)
            landed(bytes);
        return;
    }
    if (WriteWhole(file.get(), *old)) {
        if (landed)
            landed(*old);
    } else if (const std::optional<QByteArray> now = ReadWhole(file.get()); now && landed) {
        landed(*now);
    }
    throw failure;
}
