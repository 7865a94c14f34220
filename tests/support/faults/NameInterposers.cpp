// The calls on the folder's names: rename, link, unlink. A folder that takes no new entries
// refuses them all.

#include "FaultState.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using faults::Call;
using faults::detail::ForPath;
using faults::detail::Real;
using faults::detail::Scope;

namespace {

// A call on names in the folder, refused where the folder takes no new entries.
template <class Run>
int WatchedNames(Call call, const char* function, int fromFd, const char* from, int toFd, const char* to, Run run,
                 int statFlags = AT_SYMLINK_NOFOLLOW)
{
    // The source is resolved against fromFd. The destination is resolved only when `to` is given,
    // so unlink and unlinkat get an empty Target that is not watched.
    faults::detail::Target source = ForPath(fromFd, from);
    const faults::detail::Target destination = to ? ForPath(toFd, to) : faults::detail::Target{};
    // A rename or link from outside into the folder is still watched. The destination supplies the
    // target, so rename("/tmp/a", folder + "/b") is recorded with the path folder/b.
    if (!source.watched && destination.watched)
        source = destination;
    Scope scope(call, function, source);
    // A call on no watched file goes straight to the C library and takes no rank.
    if (!scope)
        return run();
    scope.record().target = destination.path;
    struct stat status{};
    // The inode is read before the call runs, because a rename or unlink may remove the name.
    // statFlags defaults to not following a symbolic link, so a link yields its own inode.
    if (from && ::fstatat(fromFd, from, &status, statFlags) == 0)
        scope.record().inode = status.st_ino;
    // Refusal is checked before FailsNow, so a refused call fails with EACCES even when it holds
    // the chosen rank.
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

int rename(const char* from, const char* to)
{
    // The static resolves the C library's function once, on the first call, and reuses it
    // afterwards.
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
    // With AT_EMPTY_PATH and an empty name, linkat names the file that fromFd refers to. There is
    // no name to stat, so the Scope is built from the descriptor, which supplies the inode.
    if ((flags & AT_EMPTY_PATH) && *from == '\0') {
        // The name of an unnamed file (O_TMPFILE): recorded with the file's inode.
        Scope scope(Call::Link, "linkat", fromFd);
        if (!scope)
            return real(fromFd, from, toFd, to, flags);
        scope.record().target = ForPath(toFd, to).path;
        if (faults::detail::Refusing())
            return scope.Refuse(EACCES);
        if (scope.FailsNow())
            return -1;
        const int result = real(fromFd, from, toFd, to, flags);
        scope.Done(result);
        return result;
    }
    // With AT_SYMLINK_FOLLOW, linkat links what a symbolic link points to. The stat then follows
    // it too (flags 0), so the recorded inode is that of the file that gets the new name.
    return WatchedNames(
        Call::Link, "linkat", fromFd, from, toFd, to, [&] { return real(fromFd, from, toFd, to, flags); },
        (flags & AT_SYMLINK_FOLLOW) ? 0 : AT_SYMLINK_NOFOLLOW);
}

int unlink(const char* path)
{
    static const auto real = Real<int (*)(const char*)>("unlink");
    // Unlinking has no destination, so toFd and `to` are left as AT_FDCWD and nullptr.
    return WatchedNames(Call::Unlink, "unlink", AT_FDCWD, path, AT_FDCWD, nullptr, [&] { return real(path); });
}

int unlinkat(int dirfd, const char* path, int flags)
{
    static const auto real = Real<int (*)(int, const char*, int)>("unlinkat");
    // The path is handled in the same way whatever `flags` asks of unlinkat; the flags are passed
    // on to the C library only.
    return WatchedNames(Call::Unlink, "unlinkat", dirfd, path, AT_FDCWD, nullptr,
                        [&] { return real(dirfd, path, flags); });
}

} // extern "C"
