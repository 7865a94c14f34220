// The POSIX file functions as this library defines them: each one checks whether its call is
// watched, fails it when its rank was chosen, runs the C library's own function otherwise, and
// records what reached the file system.

#include "FaultState.h"

#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

using faults::Call;
using faults::Fault;
using faults::detail::ForDescriptor;
using faults::detail::ForPath;
using faults::detail::Real;
using faults::detail::Scope;

namespace {

// O_TMPFILE includes another flag's bit, so it is matched as a whole mask; either flag means the
// open may make a new file.
bool Creates(int flags)
{
    return (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE;
}

// Where a write on `fd` lands.
long long WritePosition(int fd)
{
    // Appending descriptors write at the current end, so the size stands for the position; in any
    // other case, or when fcntl or fstat fails, the descriptor's offset is taken, -1 where it
    // cannot seek.
    const int flags = ::fcntl(fd, F_GETFL);
    struct stat status{};
    if (flags >= 0 && (flags & O_APPEND) && ::fstat(fd, &status) == 0)
        return status.st_size;
    return ::lseek(fd, 0, SEEK_CUR);
}

// The opens of every spelling: `run` calls the C library's function.
template <class Run>
int WatchedOpen(const char* function, int dirfd, const char* path, int flags, Run run)
{
    // The target comes from the path as seen from dirfd, so relative paths for open and openat
    // resolve the same way.
    Scope scope(Call::Open, function, ForPath(dirfd, path));
    if (!scope)
        return run();
    scope.record().flags = flags;
    // While the folder refuses new entries, an open that would add one fails with EACCES: O_EXCL
    // and O_TMPFILE always add, and a plain O_CREAT adds only when lstat finds nothing. Opening
    // the folder itself or an existing file goes through.
    if (faults::detail::Refusing() && !scope.record().folder && Creates(flags)) {
        struct stat status{};
        if ((flags & O_EXCL) || (flags & O_TMPFILE) == O_TMPFILE || ::lstat(scope.record().path.c_str(), &status) != 0)
            return scope.Refuse(EACCES);
    }
    if (scope.FailsNow())
        return -1;
    // A full disk refuses with ENOSPC an exclusive create, or a create whose path does not exist
    // yet; this comes after the injected fault, which takes precedence.
    if (scope.DiskFull() && Creates(flags)) {
        struct stat status{};
        if ((flags & O_EXCL) || ::lstat(scope.record().path.c_str(), &status) != 0)
            return scope.Refuse(ENOSPC);
    }
    const int fd = run();
    if (fd >= 0) {
        struct stat status{};
        // The opened file's inode is recorded, so a replay can tell a newly made file from the one
        // the name held before.
        if (::fstat(fd, &status) == 0)
            scope.record().inode = status.st_ino;
    }
    scope.Done(fd);
    return fd;
}

// What a full disk lets a write of `count` bytes at `position` move: what the file already holds.
std::size_t Room(int fd, long long position, std::size_t count)
{
    // A full disk lets a write overwrite existing bytes but not grow the file: size 100, position
    // 90, count 30 gives 10; a position at or past the end, or a failed fstat, gives 0.
    struct stat status{};
    if (::fstat(fd, &status) != 0 || status.st_size <= position)
        return 0;
    return std::min(count, std::size_t(status.st_size - position));
}

// Whether a full disk refuses an allocation up to `end`.
bool NoRoomFor(const Scope& scope, int fd, long long end)
{
    struct stat status{};
    // Refused only on a full disk and only for an end past the current size; a failed fstat lets
    // the allocation through.
    return scope.DiskFull() && ::fstat(fd, &status) == 0 && end > status.st_size;
}

mode_t ModeOf(int flags, va_list arguments)
{
    // The mode argument is present only when the flags can create, so it is read only then, as an
    // int; otherwise 0 is passed on.
    return Creates(flags) ? mode_t(va_arg(arguments, int)) : 0;
}

// mkstemp and its kin: the open of a name the C library makes up.
template <class Run>
int WatchedTemporary(const char* function, char* pattern, Run run)
{
    Scope scope(Call::Open, function, ForPath(AT_FDCWD, pattern));
    if (!scope)
        return run();
    // These calls always make a new file, so they are recorded with the flags of an exclusive
    // create, and a refusing folder fails each of them with EACCES.
    scope.record().flags = O_RDWR | O_CREAT | O_EXCL;
    if (faults::detail::Refusing())
        return scope.Refuse(EACCES);
    if (scope.FailsNow())
        return -1;
    const int fd = run();
    if (fd >= 0) {
        // Before the call the pattern still held its placeholder characters, so the path is taken
        // again now that the C library has filled them in.
        scope.record().path = ForPath(AT_FDCWD, pattern).path;
        struct stat status{};
        if (::fstat(fd, &status) == 0)
            scope.record().inode = status.st_ino;
    }
    scope.Done(fd);
    return fd;
}

template <class Run>
ssize_t WatchedRead(const char* function, int fd, std::size_t count, Run run)
{
    Scope scope(Call::Read, function, fd);
    if (!scope)
        return run(count);
    if (scope.FailsNow())
        return -1;
    // Allowed may cut the count, so the caller sees a short read; an injected failure returns -1
    // without touching the descriptor.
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
    // The landing position is recorded before the fault is chosen, so even a failed write's record
    // says where it was aimed.
    scope.record().offset = position >= 0 ? position : WritePosition(fd);
    if (scope.FailsNow())
        return -1;
    std::size_t moved = scope.Allowed(count);
    // Under a full disk the count is clamped to what the file already holds past the position;
    // with nothing to overwrite, the whole write gets ENOSPC.
    if (scope.DiskFull() && (moved = Room(fd, scope.record().offset, moved)) == 0)
        return scope.Refuse(ENOSPC);
    const ssize_t n = run(moved);
    // Only the moved bytes are recorded, from the start of the buffer.
    if (n > 0)
        scope.record().bytes.assign(static_cast<const char*>(buffer), std::size_t(n));
    scope.Done(n);
    return n;
}

// A call on a descriptor that either fails whole or runs.
template <class Run>
int WatchedOnDescriptor(Call call, const char* function, int fd, Run run)
{
    Scope scope(call, function, fd);
    if (!scope)
        return run();
    // An injected failure returns before the C library runs, so these calls never half happen.
    if (scope.FailsNow())
        return -1;
    const int result = run();
    scope.Done(result);
    return result;
}

// A call on names in the folder, refused where the folder takes no new entries.
template <class Run>
int WatchedNames(Call call, const char* function, int fromFd, const char* from, int toFd, const char* to, Run run,
                 int statFlags = AT_SYMLINK_NOFOLLOW)
{
    faults::detail::Target source = ForPath(fromFd, from);
    const faults::detail::Target destination = to ? ForPath(toFd, to) : faults::detail::Target{};
    // A name change reaching into the folder from outside is watched through its destination when
    // the source is not watched.
    if (!source.watched && destination.watched)
        source = destination;
    Scope scope(call, function, source);
    if (!scope)
        return run();
    // The destination path is recorded as the target; it is empty when the call has none, as for
    // unlink.
    scope.record().target = destination.path;
    struct stat status{};
    // The inode is read before the call, while the source name still points at it; the default
    // flag takes a symlink's own inode, and linkat with AT_SYMLINK_FOLLOW passes 0 to follow it.
    if (from && ::fstatat(fromFd, from, &status, statFlags) == 0)
        scope.record().inode = status.st_ino;
    // A refusing folder fails each watched rename, link and unlink with EACCES, before the
    // injected fault is consulted.
    if (faults::detail::Refusing())
        return scope.Refuse(EACCES);
    if (scope.FailsNow())
        return -1;
    const int result = run();
    scope.Done(result);
    return result;
}

} // namespace

extern "C" {

int open(const char* path, int flags, ...)
{
    va_list arguments;
    // va_start must run in the variadic function itself, so each spelling takes the mode here
    // before handing off; the mode is always passed on, and the C library reads it only when
    // creating.
    va_start(arguments, flags);
    const mode_t mode = ModeOf(flags, arguments);
    va_end(arguments);
    static const auto real = Real<int (*)(const char*, int, ...)>("open");
    return WatchedOpen("open", AT_FDCWD, path, flags, [&] { return real(path, flags, mode); });
}

int open64(const char* path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = ModeOf(flags, arguments);
    va_end(arguments);
    static const auto real = Real<int (*)(const char*, int, ...)>("open64");
    return WatchedOpen("open64", AT_FDCWD, path, flags, [&] { return real(path, flags, mode); });
}

int openat(int dirfd, const char* path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = ModeOf(flags, arguments);
    va_end(arguments);
    static const auto real = Real<int (*)(int, const char*, int, ...)>("openat");
    return WatchedOpen("openat", dirfd, path, flags, [&] { return real(dirfd, path, flags, mode); });
}

int openat64(int dirfd, const char* path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = ModeOf(flags, arguments);
    va_end(arguments);
    static const auto real = Real<int (*)(int, const char*, int, ...)>("openat64");
    return WatchedOpen("openat64", dirfd, path, flags, [&] { return real(dirfd, path, flags, mode); });
}

int creat(const char* path, mode_t mode)
{
    static const auto real = Real<int (*)(const char*, mode_t)>("creat");
    // creat is recorded with the flags it stands for, so the model truncates an existing file it
    // opens.
    return WatchedOpen("creat", AT_FDCWD, path, O_CREAT | O_WRONLY | O_TRUNC, [&] { return real(path, mode); });
}

int creat64(const char* path, mode_t mode)
{
    static const auto real = Real<int (*)(const char*, mode_t)>("creat64");
    return WatchedOpen("creat64", AT_FDCWD, path, O_CREAT | O_WRONLY | O_TRUNC, [&] { return real(path, mode); });
}

int mkstemp(char* pattern)
{
    static const auto real = Real<int (*)(char*)>("mkstemp");
    return WatchedTemporary("mkstemp", pattern, [&] { return real(pattern); });
}

int mkostemp(char* pattern, int flags)
{
    static const auto real = Real<int (*)(char*, int)>("mkostemp");
    return WatchedTemporary("mkostemp", pattern, [&] { return real(pattern, flags); });
}

int mkstemp64(char* pattern)
{
    static const auto real = Real<int (*)(char*)>("mkstemp64");
    return WatchedTemporary("mkstemp64", pattern, [&] { return real(pattern); });
}

int mkostemp64(char* pattern, int flags)
{
    static const auto real = Real<int (*)(char*, int)>("mkostemp64");
    return WatchedTemporary("mkostemp64", pattern, [&] { return real(pattern, flags); });
}

ssize_t read(int fd, void* buffer, size_t count)
{
    static const auto real = Real<ssize_t (*)(int, void*, size_t)>("read");
    // The lambda receives the count Allowed left, not the caller's.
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
    // -1 asks WatchedWrite for the descriptor's position; the positioned writes pass their own
    // offset.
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
    // A full disk refuses the gathered write whole, without measuring room, and no short write is
    // injected.
    if (scope.DiskFull())
        return scope.Refuse(ENOSPC);
    const ssize_t n = real(fd, pieces, count);
    // All pieces are joined and the join cut to n, so a partial write records its first n bytes in
    // piece order; a result of 0 leaves the record empty.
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
    // The input position is taken before the copy, because without an offset pointer sendfile
    // advances the input descriptor.
    const off_t from = offset ? *offset : ::lseek(in, 0, SEEK_CUR);
    const ssize_t n = real(out, in, offset, scope.Allowed(count));
    if (n > 0) {
        std::string bytes(std::size_t(n), '\0');
        static const auto realPread = Real<ssize_t (*)(int, void*, size_t, off_t)>("pread");
        // The copied bytes are read back with the C library's pread directly, outside any Scope;
        // only a full read-back of n bytes goes into the record.
        if (realPread(in, bytes.data(), bytes.size(), from) == n)
            scope.record().bytes = std::move(bytes);
    }
    scope.Done(n);
    return n;
}

int ftruncate(int fd, off_t length)
{
    static const auto real = Real<int (*)(int, off_t)>("ftruncate");
    Scope scope(Call::Truncate, "ftruncate", fd);
    if (!scope)
        return real(fd, length);
    // The record's offset holds the new length, which a replay applies to both the current and the
    // surviving bytes.
    scope.record().offset = length;
    if (scope.FailsNow())
        return -1;
    const int result = real(fd, length);
    scope.Done(result);
    return result;
}

int ftruncate64(int fd, off64_t length)
{
    static const auto real = Real<int (*)(int, off64_t)>("ftruncate64");
    Scope scope(Call::Truncate, "ftruncate64", fd);
    if (!scope)
        return real(fd, length);
    // Same steps as ftruncate, under its own name and length type.
    scope.record().offset = length;
    if (scope.FailsNow())
        return -1;
    const int result = real(fd, length);
    scope.Done(result);
    return result;
}

int fallocate(int fd, int mode, off_t offset, off_t length)
{
    static const auto real = Real<int (*)(int, int, off_t, off_t)>("fallocate");
    Scope scope(Call::Allocate, "fallocate", fd);
    if (!scope)
        return real(fd, mode, offset, length);
    // The mode goes into the record's flags so a replay can tell whether the allocation keeps the
    // file's size.
    scope.record().flags = mode;
    scope.record().offset = offset;
    scope.record().length = length;
    if (scope.FailsNow())
        return -1;
    // The injected fault is consulted before the disk-full refusal.
    if (NoRoomFor(scope, fd, offset + length))
        return scope.Refuse(ENOSPC);
    const int result = real(fd, mode, offset, length);
    scope.Done(result);
    return result;
}

int fallocate64(int fd, int mode, off64_t offset, off64_t length)
{
    // Forwarded, so the record names fallocate.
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
    // The injected errno is fetched first because it must be returned; FailsNow then records the
    // failure and sets errno like any other failed call.
    if (const int error = scope.FailureError(); error != 0) {
        scope.FailsNow();
        return error;
    }
    if (NoRoomFor(scope, fd, offset + length)) {
        // Refuse's own return value is dropped in favour of the error code this function returns.
        scope.Refuse(ENOSPC);
        return ENOSPC;
    }
    const int result = real(fd, offset, length);
    // errno is set from the error so that Done, which records errno for a failed call, captures
    // it; Done gets the usual 0 or -1.
    errno = result;
    scope.Done(result == 0 ? 0 : -1);
    return result;
}

int posix_fallocate64(int fd, off64_t offset, off64_t length)
{
    return posix_fallocate(fd, offset, length);
}

int fsync(int fd)
{
    static const auto real = Real<int (*)(int)>("fsync");
    return WatchedOnDescriptor(Call::Sync, "fsync", fd, [&] { return real(fd); });
}

int fdatasync(int fd)
{
    // Recorded as the same Sync as fsync, so a replay makes a file's bytes fully durable after
    // either.
    static const auto real = Real<int (*)(int)>("fdatasync");
    return WatchedOnDescriptor(Call::Sync, "fdatasync", fd, [&] { return real(fd); });
}

int fchown(int fd, uid_t owner, gid_t group)
{
    static const auto real = Real<int (*)(int, uid_t, gid_t)>("fchown");
    return WatchedOnDescriptor(Call::Chown, "fchown", fd, [&] { return real(fd, owner, group); });
}

int fchmod(int fd, mode_t mode)
{
    static const auto real = Real<int (*)(int, mode_t)>("fchmod");
    return WatchedOnDescriptor(Call::Chmod, "fchmod", fd, [&] { return real(fd, mode); });
}

int flock(int fd, int operation)
{
    static const auto real = Real<int (*)(int, int)>("flock");
    return WatchedOnDescriptor(Call::Lock, "flock", fd, [&] { return real(fd, operation); });
}

// Linux closes the descriptor even when close reports an error.
int close(int fd)
{
    static const auto real = Real<int (*)(int)>("close");
    Scope scope(Call::Close, "close", fd);
    if (!scope)
        return real(fd);
    // The descriptor is released whatever close reports, so the real close runs first. An injected
    // failure is then reported only when that close succeeded, leaving the file closed while the
    // caller sees -1.
    const int result = real(fd);
    if (result == 0 && scope.FailsNow())
        return -1;
    scope.Done(result);
    return result;
}

int rename(const char* from, const char* to)
{
    static const auto real = Real<int (*)(const char*, const char*)>("rename");
    return WatchedNames(Call::Rename, "rename", AT_FDCWD, from, AT_FDCWD, to, [&] { return real(from, to); });
}

int renameat(int fromFd, const char* from, int toFd, const char* to)
{
    static const auto real = Real<int (*)(int, const char*, int, const char*)>("renameat");
    return WatchedNames(Call::Rename, "renameat", fromFd, from, toFd, to, [&] { return real(fromFd, from, toFd, to); });
}

int renameat2(int fromFd, const char* from, int toFd, const char* to, unsigned int flags)
{
    static const auto real = Real<int (*)(int, const char*, int, const char*, unsigned int)>("renameat2");
    // The flags reach only the C library; the record keeps none of them.
    return WatchedNames(Call::Rename, "renameat2", fromFd, from, toFd, to,
                        [&] { return real(fromFd, from, toFd, to, flags); });
}

int link(const char* from, const char* to)
{
    static const auto real = Real<int (*)(const char*, const char*)>("link");
    return WatchedNames(Call::Link, "link", AT_FDCWD, from, AT_FDCWD, to, [&] { return real(from, to); });
}

int linkat(int fromFd, const char* from, int toFd, const char* to, int flags)
{
    static const auto real = Real<int (*)(int, const char*, int, const char*, int)>("linkat");
    // With AT_EMPTY_PATH and an empty name, linkat names the file fromFd refers to, so there is no
    // source path to stat and the scope is built on the descriptor.
    if ((flags & AT_EMPTY_PATH) && from && !*from) {
        // The name of an unnamed file (O_TMPFILE): recorded with the file's inode.
        Scope scope(Call::Link, "linkat", fromFd);
        if (!scope)
            return real(fromFd, from, toFd, to, flags);
        scope.record().target = ForPath(toFd, to).path;
        // As for other new names, a refusing folder fails this with EACCES before the injected
        // fault is consulted.
        if (faults::detail::Refusing())
            return scope.Refuse(EACCES);
        if (scope.FailsNow())
            return -1;
        const int result = real(fromFd, from, toFd, to, flags);
        scope.Done(result);
        return result;
    }
    return WatchedNames(
        Call::Link, "linkat", fromFd, from, toFd, to, [&] { return real(fromFd, from, toFd, to, flags); },
        (flags & AT_SYMLINK_FOLLOW) ? 0 : AT_SYMLINK_NOFOLLOW);
}

int unlink(const char* path)
{
    static const auto real = Real<int (*)(const char*)>("unlink");
    // No destination, so the record's target stays empty.
    return WatchedNames(Call::Unlink, "unlink", AT_FDCWD, path, AT_FDCWD, nullptr, [&] { return real(path); });
}

int unlinkat(int dirfd, const char* path, int flags)
{
    static const auto real = Real<int (*)(int, const char*, int)>("unlinkat");
    // The flags, AT_REMOVEDIR included, reach only the C library; the call is recorded as an
    // Unlink either way.
    return WatchedNames(Call::Unlink, "unlinkat", dirfd, path, AT_FDCWD, nullptr,
                        [&] { return real(dirfd, path, flags); });
}

} // extern "C"
