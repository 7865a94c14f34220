// The opens of every spelling, and mkstemp and its kin: a file made or opened in the watched
// folder.

#include "FaultState.h"

#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>

using faults::Call;
using faults::detail::ForPath;
using faults::detail::Real;
using faults::detail::Scope;

namespace {

// O_TMPFILE spans several bits, including those of O_DIRECTORY, so the whole mask is compared. A
// test for any bit would treat a plain O_DIRECTORY open as creating.
bool Creates(int flags)
{
    return (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE;
}

// The opens of every spelling: `run` calls the C library's function.
template <class Run>
int WatchedOpen(const char* function, int dirfd, const char* path, int flags, Run run)
{
    // The Scope engages only when the path is the folder or a file directly in it.
    Scope scope(Call::Open, function, ForPath(dirfd, path));
    if (!scope)
        return run();
    scope.record().flags = flags;
    // Refusal only stops creating an entry inside the folder. Opening the folder itself, or an
    // open that creates nothing, goes on.
    if (faults::detail::Refusing() && !scope.record().folder && Creates(flags)) {
        struct stat status{};
        // Creation is refused only where a new name would appear. O_EXCL and O_TMPFILE always make
        // one. Plain O_CREAT makes one only when lstat finds nothing there, so an existing file
        // still opens.
        if ((flags & O_EXCL) || (flags & O_TMPFILE) == O_TMPFILE || ::lstat(scope.record().path.c_str(), &status) != 0)
            return scope.Refuse(EACCES);
    }
    // An injected fault is applied after the refusal check and before the C library is called, so
    // nothing is opened.
    if (scope.FailsNow())
        return -1;
    // Once an earlier call has filled the disk, a create fails with ENOSPC when it would make a
    // new file: with O_EXCL, or when lstat finds nothing at the path.
    if (scope.DiskFull() && Creates(flags)) {
        struct stat status{};
        if ((flags & O_EXCL) || ::lstat(scope.record().path.c_str(), &status) != 0)
            return scope.Refuse(ENOSPC);
    }
    const int fd = run();
    if (fd >= 0) {
        struct stat status{};
        // The inode comes from the new descriptor, so it belongs to the file actually opened, even
        // one made by O_CREAT.
        if (::fstat(fd, &status) == 0)
            scope.record().inode = status.st_ino;
    }
    // A negative fd makes Done record the errno left by the C library.
    scope.Done(fd);
    return fd;
}

// The mode argument exists only when flags create a file, so it is read only then. It is read as
// int because a mode_t passed through `...` arrives promoted.
mode_t ModeOf(int flags, va_list arguments)
{
    return Creates(flags) ? mode_t(va_arg(arguments, int)) : 0;
}

// mkstemp and its kin: the open of a name the C library makes up.
template <class Run>
int WatchedTemporary(const char* function, char* pattern, Run run)
{
    // Before the call, the pattern still holds its template. Its directory decides whether the
    // call is watched.
    Scope scope(Call::Open, function, ForPath(AT_FDCWD, pattern));
    if (!scope)
        return run();
    // The recorded flags are those that mkstemp opens with; flags passed to mkostemp are not
    // added.
    scope.record().flags = O_RDWR | O_CREAT | O_EXCL;
    // Each temporary file is a new entry, so refusal needs no stat.
    if (faults::detail::Refusing())
        return scope.Refuse(EACCES);
    if (scope.FailsNow())
        return -1;
    const int fd = run();
    if (fd >= 0) {
        scope.record().path = ForPath(AT_FDCWD, pattern).path;
        struct stat status{};
        if (::fstat(fd, &status) == 0)
            scope.record().inode = status.st_ino;
    }
    scope.Done(fd);
    return fd;
}

} // namespace

extern "C" {

// A variadic function cannot pass its `...` on, so the mode is taken out first and given to the C
// library explicitly. The kernel ignores it when the flags create nothing.
int open(const char* path, int flags, ...)
{
    va_list arguments;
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
    // creat opens like O_CREAT | O_WRONLY | O_TRUNC. Those flags are recorded, and they make
    // Creates true for the refusal and disk-full checks.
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

} // extern "C"
