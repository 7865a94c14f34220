// The calls on an open file as a whole: sync, owner, mode, lock, close.

#include "FaultState.h"

#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using faults::Call;
using faults::detail::Real;
using faults::detail::Scope;

namespace {

// A call on a descriptor that either fails whole or runs.
template <class Run>
int WatchedOnDescriptor(Call call, const char* function, int fd, Run run)
{
    Scope scope(call, function, fd);
    if (!scope)
        return run();
    if (scope.FailsNow())
        return -1;
    const int result = run();
    scope.Done(result);
    return result;
}

} // namespace

extern "C" {

int fsync(int fd)
{
    static const auto real = Real<int (*)(int)>("fsync");
    return WatchedOnDescriptor(Call::Sync, "fsync", fd, [&] { return real(fd); });
}

int fdatasync(int fd)
{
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
    const int result = real(fd);
    if (result == 0 && scope.FailsNow())
        return -1;
    scope.Done(result);
    return result;
}

} // extern "C"
