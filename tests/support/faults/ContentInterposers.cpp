// The calls that read or change a file's bytes and size: reads, writes, truncation, allocation.

#include "FaultState.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

using faults::Call;
using faults::detail::Real;
using faults::detail::Scope;

namespace {

// Where a write on `fd` lands.
long long WritePosition(int fd)
{
    // With O_APPEND the kernel puts each write at the current end of file, so the size stands for
    // the position. Otherwise, or when fcntl or fstat fails, the descriptor's offset is used, and
    // lseek gives -1 on a descriptor that cannot seek.
    const int flags = ::fcntl(fd, F_GETFL);
    struct stat status{};
    if (flags >= 0 && (flags & O_APPEND) && ::fstat(fd, &status) == 0)
        return status.st_size;
    return ::lseek(fd, 0, SEEK_CUR);
}

// What a full disk lets a write of `count` bytes at `position` move: what the file already holds.
std::size_t Room(int fd, long long position, std::size_t count)
{
    // A full disk may overwrite bytes the file already has but not grow it. Example: size 100,
    // position 90, count 30 gives 10. A position of 100 or more, or a failed fstat, gives 0, which
    // the caller turns into ENOSPC.
    struct stat status{};
    if (::fstat(fd, &status) != 0 || status.st_size <= position)
        return 0;
    return std::min(count, std::size_t(status.st_size - position));
}

// Whether a full disk refuses an allocation up to `end`.
bool NoRoomFor(const Scope& scope, int fd, long long end)
{
    // Only a full disk refuses, and only an end past the current size; an allocation inside what
    // the file holds passes, and so does one whose fstat fails.
    struct stat status{};
    return scope.DiskFull() && ::fstat(fd, &status) == 0 && end > status.st_size;
}

template <class Run>
ssize_t WatchedRead(const char* function, int fd, std::size_t count, Run run)
{
    // An unengaged scope leaves the call untouched, full count included. An injected failure
    // returns -1 before the C library runs; otherwise Allowed may shorten the count, so the caller
    // sees a short read.
    Scope scope(Call::Read, function, fd);
    if (!scope)
        return run(count);
    if (scope.FailsNow())
        return -1;
    const ssize_t n = run(scope.Allowed(count));
    scope.Done(n);
    return n;
}

// A write of `count` bytes from `buffer` at `position` (-1: the descriptor's own).
template <class Run>
ssize_t WatchedWrite(const char* function, int fd, const void* buffer, std::size_t count, long long position, Run run)
{
    Scope scope(Call::Write, function, fd);
    if (!scope)
        return run(count);
    // The landing offset is taken before the fault is decided, so the record of a failed write
    // still says where it was aimed.
    scope.record().offset = position >= 0 ? position : WritePosition(fd);
    if (scope.FailsNow())
        return -1;
    std::size_t moved = scope.Allowed(count);
    // Under a full disk the count is clamped to the bytes already there: a write that would only
    // grow the file is refused whole, and one crossing the old end moves just the part before it.
    if (scope.DiskFull() && (moved = Room(fd, scope.record().offset, moved)) == 0)
        return scope.Refuse(ENOSPC);
    const ssize_t n = run(moved);
    // Only the bytes that moved are recorded, from the start of the buffer: a short write of 10
    // out of 30 keeps the first 10.
    if (n > 0)
        scope.record().bytes.assign(static_cast<const char*>(buffer), std::size_t(n));
    scope.Done(n);
    return n;
}

// A change of a file's length, recorded and failed like the other calls; the 32- and 64-bit
// forms differ only in the type of the length.
template <class RealTruncate, class Length>
int RecordedTruncate(RealTruncate real, const char* name, int fd, Length length)
{
    Scope scope(Call::Truncate, name, fd);
    if (!scope)
        return real(fd, length);
    scope.record().offset = length;
    if (scope.FailsNow())
        return -1;
    const int result = real(fd, length);
    scope.Done(result);
    return result;
}

} // namespace

extern "C" {

ssize_t read(int fd, void* buffer, size_t count)
{
    // Each wrapper resolves the C library's function once, on its first call, and keeps it in a
    // function-local static.
    static const auto real = Real<ssize_t (*)(int, void*, size_t)>("read");
    return WatchedRead("read", fd, count, [&](size_t n) { return real(fd, buffer, n); });
}

ssize_t pread(int fd, void* buffer, size_t count, off_t offset)
{
    static const auto real = Real<ssize_t (*)(int, void*, size_t, off_t)>("pread");
    return WatchedRead("pread", fd, count, [&](size_t n) { return real(fd, buffer, n, offset); });
}

ssize_t pread64(int fd, void* buffer, size_t count, off64_t offset)
{
    static const auto real = Real<ssize_t (*)(int, void*, size_t, off64_t)>("pread64");
    return WatchedRead("pread64", fd, count, [&](size_t n) { return real(fd, buffer, n, offset); });
}

ssize_t write(int fd, const void* buffer, size_t count)
{
    static const auto real = Real<ssize_t (*)(int, const void*, size_t)>("write");
    // -1 makes WatchedWrite take the position from the descriptor; pwrite and pwrite64 pass their
    // own offset instead.
    return WatchedWrite("write", fd, buffer, count, -1, [&](size_t n) { return real(fd, buffer, n); });
}

ssize_t pwrite(int fd, const void* buffer, size_t count, off_t offset)
{
    static const auto real = Real<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite");
    return WatchedWrite("pwrite", fd, buffer, count, offset, [&](size_t n) { return real(fd, buffer, n, offset); });
}

ssize_t pwrite64(int fd, const void* buffer, size_t count, off64_t offset)
{
    static const auto real = Real<ssize_t (*)(int, const void*, size_t, off64_t)>("pwrite64");
    return WatchedWrite("pwrite64", fd, buffer, count, offset, [&](size_t n) { return real(fd, buffer, n, offset); });
}

// Gathered writes move all or nothing here: the pieces are joined for the record.
ssize_t writev(int fd, const struct iovec* pieces, int count)
{
    static const auto real = Real<ssize_t (*)(int, const struct iovec*, int)>("writev");
    Scope scope(Call::Write, "writev", fd);
    if (!scope)
        return real(fd, pieces, count);
    scope.record().offset = WritePosition(fd);
    if (scope.FailsNow())
        return -1;
    // A full disk refuses the whole gathered write without measuring room, and Allowed is never
    // asked, so no short gathered write is injected.
    if (scope.DiskFull())
        return scope.Refuse(ENOSPC);
    const ssize_t n = real(fd, pieces, count);
    // Every piece is appended, then the join is cut to the n bytes the kernel reported, which come
    // first in piece order; a result of 0 leaves the record empty.
    for (int i = 0; i < count && n > 0; ++i)
        scope.record().bytes.append(static_cast<const char*>(pieces[i].iov_base), pieces[i].iov_len);
    if (n >= 0)
        scope.record().bytes.resize(std::size_t(n));
    scope.Done(n);
    return n;
}

// A copy from one descriptor to another: recorded as a write of the bytes it copies.
ssize_t sendfile(int out, int in, off_t* offset, size_t count)
{
    static const auto real = Real<ssize_t (*)(int, int, off_t*, size_t)>("sendfile");
    Scope scope(Call::Write, "sendfile", out);
    if (!scope)
        return real(out, in, offset, count);
    scope.record().offset = WritePosition(out);
    if (scope.FailsNow())
        return -1;
    if (scope.DiskFull())
        return scope.Refuse(ENOSPC);
    // The source position is read before the copy, because without an offset pointer sendfile
    // advances the input descriptor's own offset.
    const off_t from = offset ? *offset : ::lseek(in, 0, SEEK_CUR);
    const ssize_t n = real(out, in, offset, scope.Allowed(count));
    if (n > 0) {
        std::string bytes(std::size_t(n), '\0');
        // The copied bytes are read back through the C library's pread directly, outside any
        // Scope; if fewer than n come back, the record keeps no bytes.
        static const auto realPread = Real<ssize_t (*)(int, void*, size_t, off_t)>("pread");
        if (realPread(in, bytes.data(), bytes.size(), from) == n)
            scope.record().bytes = std::move(bytes);
    }
    scope.Done(n);
    return n;
}

int ftruncate(int fd, off_t length)
{
    static const auto real = Real<int (*)(int, off_t)>("ftruncate");
    return RecordedTruncate(real, "ftruncate", fd, length);
}

int ftruncate64(int fd, off64_t length)
{
    static const auto real = Real<int (*)(int, off64_t)>("ftruncate64");
    return RecordedTruncate(real, "ftruncate64", fd, length);
}

int fallocate(int fd, int mode, off_t offset, off_t length)
{
    static const auto real = Real<int (*)(int, int, off_t, off_t)>("fallocate");
    Scope scope(Call::Allocate, "fallocate", fd);
    if (!scope)
        return real(fd, mode, offset, length);
    // The mode is kept in the record's flags, where a replay can tell whether the allocation keeps
    // the file's size.
    scope.record().flags = mode;
    scope.record().offset = offset;
    scope.record().length = length;
    if (scope.FailsNow())
        return -1;
    // The disk-full check comes after the injected fault, so an injected failure takes precedence
    // over ENOSPC.
    if (NoRoomFor(scope, fd, offset + length))
        return scope.Refuse(ENOSPC);
    const int result = real(fd, mode, offset, length);
    scope.Done(result);
    return result;
}

int fallocate64(int fd, int mode, off64_t offset, off64_t length)
{
    return fallocate(fd, mode, offset, length);
}

// Returns its error rather than setting errno.
int posix_fallocate(int fd, off_t offset, off_t length)
{
    static const auto real = Real<int (*)(int, off_t, off_t)>("posix_fallocate");
    Scope scope(Call::Allocate, "posix_fallocate", fd);
    if (!scope)
        return real(fd, offset, length);
    scope.record().offset = offset;
    scope.record().length = length;
    // The injected errno is looked up first because this function must return it; FailsNow is
    // still called so the failure is recorded and errno set as for the other calls.
    if (const int error = scope.FailureError(); error != 0) {
        scope.FailsNow();
        return error;
    }
    if (NoRoomFor(scope, fd, offset + length)) {
        scope.Refuse(ENOSPC);
        return ENOSPC;
    }
    const int result = real(fd, offset, length);
    // errno is set from the returned error so that Done, which records errno for a failed call,
    // sees it; Done gets 0 or -1 like the other calls.
    errno = result;
    scope.Done(result == 0 ? 0 : -1);
    return result;
}

int posix_fallocate64(int fd, off64_t offset, off64_t length)
{
    // Forwarded, so the record names posix_fallocate.
    return posix_fallocate(fd, offset, length);
}

} // extern "C"
