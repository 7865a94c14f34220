/*
 * Replaces open, open64, openat, openat64 and fchown for the program that links it: each is
 * defined here with C linkage, so it is found before the C library's, does its test work, then
 * calls the next definition, looked up once by dlsym(RTLD_NEXT). An open whose path equals the one
 * set by CountOpensOf is counted before the call, so a failing open counts too. fchown returns -1
 * with the error set by FailFchownWith while that error is nonzero. A mutex guards the path and
 * the counters are atomic.
 */
#include "FileCallSpy.h"

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::mutex counted;
std::string countedPath;
std::atomic<int> opens{0};
std::atomic<int> fchownError{0};

void Count(const char* path)
{
    const std::lock_guard lock(counted);
    // An empty counted path counts nothing; the match is on the exact string, so relative and
    // absolute names of one file differ.
    if (path && !countedPath.empty() && countedPath == path)
        ++opens;
}

template <class Function>
Function Next(const char* name)
{
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

mode_t ModeOf(int flags, va_list arguments)
{
    // Only O_CREAT and O_TMPFILE make the caller pass a mode, so only then is the variadic
    // argument read; O_TMPFILE is compared whole because it shares bits with O_DIRECTORY.
    return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? mode_t(va_arg(arguments, int)) : 0;
}

} // namespace

void FileCallSpy::CountOpensOf(const QByteArray& path)
{
    const std::lock_guard lock(counted);
    countedPath = path.toStdString();
    opens = 0;
}

int FileCallSpy::Opens()
{
    return opens;
}

void FileCallSpy::FailFchownWith(int error)
{
    fchownError = error;
}

extern "C" {

int open(const char* path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = ModeOf(flags, arguments);
    va_end(arguments);
    Count(path);
    static const auto next = Next<int (*)(const char*, int, ...)>("open");
    return next(path, flags, mode);
}

int open64(const char* path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = ModeOf(flags, arguments);
    va_end(arguments);
    Count(path);
    static const auto next = Next<int (*)(const char*, int, ...)>("open64");
    return next(path, flags, mode);
}

int openat(int folder, const char* path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = ModeOf(flags, arguments);
    va_end(arguments);
    Count(path);
    static const auto next = Next<int (*)(int, const char*, int, ...)>("openat");
    return next(folder, path, flags, mode);
}

int openat64(int folder, const char* path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = ModeOf(flags, arguments);
    va_end(arguments);
    Count(path);
    static const auto next = Next<int (*)(int, const char*, int, ...)>("openat64");
    return next(folder, path, flags, mode);
}

int fchown(int fd, uid_t owner, gid_t group)
{
    if (const int error = fchownError.load()) {
        errno = error;
        return -1;
    }
    static const auto next = Next<int (*)(int, uid_t, gid_t)>("fchown");
    return next(fd, owner, group);
}

} // extern "C"
