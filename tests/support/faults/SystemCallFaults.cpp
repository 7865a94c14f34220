/*
 * Holds the shared state that the interposers consult: one mutex-guarded State with the canonical
 * folder, the rank counter, the chosen rank and its fault, the disk-full and refusing flags, an
 * errno per kind of call, and the records. Watch resets it and turns watching on; Inject,
 * FailEvery and RefuseNewEntries adjust it; Stop turns watching off and hands out the records. An
 * interposer classifies its file with ForPath or ForDescriptor and then builds a Scope. Start
 * takes a rank and decides the fault; Done appends the record. A thread-local flag, set from Start
 * to Done, makes classification report nothing watched, so calls made inside a watched call are
 * neither ranked nor recorded.
 */
#include "FaultState.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace faults {
namespace {

struct State {
    std::mutex mutex;
    std::string folder; // canonical
    std::size_t next = 0; // the rank of the next watched call
    // SIZE_MAX means no rank is chosen, since the counter does not reach it in practice.
    std::size_t chosen = SIZE_MAX;
    Fault fault = Fault::None;
    bool diskFull = false;
    bool refusing = false;
    // Indexed by the Call value. Lock is the last enumerator, so the array covers every kind; 0
    // means that kind is not failed.
    std::array<int, std::size_t(Call::Lock) + 1> failingEvery{}; // an errno for each kind of call
    std::vector<Record> records;
};

// The function-local static is built on first use, so an interposer called before other statics
// are constructed still finds it ready.
State& Shared()
{
    static State state;
    return state;
}

// Read without the mutex on the fast path of ForPath and ForDescriptor.
std::atomic<bool> watching{false};
thread_local bool insideCall = false;

std::string Canonical(const std::string& path)
{
    // realpath with a null buffer allocates the result. When it fails, for example on a missing
    // path, the text is returned as given and compared as it is.
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (!resolved)
        return path;
    std::string canonical(resolved);
    std::free(resolved);
    return canonical;
}

std::string LinkText(const std::string& link)
{
    char buffer[PATH_MAX];
    const ssize_t n = ::readlink(link.c_str(), buffer, sizeof buffer);
    // readlink does not terminate its text, so only n bytes are kept. An error gives an empty
    // string.
    return n > 0 ? std::string(buffer, std::size_t(n)) : std::string();
}

// A file directly in the folder, or the folder itself.
detail::Target Classify(std::string path, const std::string& folder)
{
    detail::Target target;
    // Trailing slashes are dropped, except on "/" itself, so "dir/" compares equal to "dir".
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    if (path == folder || Canonical(path) == folder)
        return {true, true, folder};
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return target;
    // Example with folder "/tmp/w": "/tmp/w/a.txt" has the parent "/tmp/w", giving the path
    // "/tmp/w/a.txt". "/tmp/w/sub/b" has the parent "/tmp/w/sub" and is not watched.
    // Canonicalising the parent lets a symbolically linked spelling match.
    const std::string parent = slash == 0 ? std::string("/") : path.substr(0, slash);
    if (parent != folder && Canonical(parent) != folder)
        return target;
    return {true, false, folder + path.substr(slash)};
}

} // namespace

const char* CallName(Call call)
{
    static const char* const kNames[] = {"open", "read", "write", "truncate", "allocate", "sync", "rename",
                                         "link", "unlink", "close", "chown", "chmod", "lock"};
    // Indexed by the enum value, so the order must follow Call's.
    return kNames[int(call)];
}

const char* FaultName(Fault fault)
{
    static const char* const kNames[] = {"none", "EIO", "ENOSPC", "EINTR", "ENOSYS", "partial", "disk_fills"};
    return kNames[int(fault)];
}

void Watch(const std::string& folder)
{
    State& state = Shared();
    const std::lock_guard lock(state.mutex);
    state.folder = Canonical(folder);
    // Watch resets the rank, the chosen fault and the disk-full flag, but leaves refusing and the
    // per-kind failures alone; Stop clears those. An Inject made before Watch is therefore erased.
    state.next = 0;
    state.chosen = SIZE_MAX;
    state.fault = Fault::None;
    state.diskFull = false;
    state.records.clear();
    watching = true;
}

void Inject(std::size_t rank, Fault fault)
{
    State& state = Shared();
    const std::lock_guard lock(state.mutex);
    state.chosen = rank;
    state.fault = fault;
}

void FailEvery(Call call, int error)
{
    State& state = Shared();
    const std::lock_guard lock(state.mutex);
    state.failingEvery[std::size_t(call)] = error;
}

void RefuseNewEntries(bool refuse)
{
    State& state = Shared();
    const std::lock_guard lock(state.mutex);
    state.refusing = refuse;
}

std::vector<Record> Stop()
{
    State& state = Shared();
    const std::lock_guard lock(state.mutex);
    watching = false;
    state.refusing = false;
    state.failingEvery = {};
    // The chosen rank and the fault stay set until the next Watch resets them.
    return std::move(state.records);
}

namespace detail {

Target ForPath(int dirfd, const char* path)
{
    // Nothing is watched when no folder is watched, while another watched call is running on this
    // thread, or when the path is null.
    if (!watching || insideCall || !path)
        return {};
    std::string absolute;
    if (path[0] == '/') {
        absolute = path;
    } else {
        std::string base;
        if (dirfd == AT_FDCWD) {
            char cwd[PATH_MAX];
            // When getcwd fails, the base is empty and the relative path is classified against
            // "/".
            base = ::getcwd(cwd, sizeof cwd) ? cwd : "";
        } else {
            // ForDescriptor gives a path only for the folder or a file in it, which is enough for
            // openat(folderFd, "x") to become folder/x. Any other directory is read from
            // /proc/self/fd.
            base = ForDescriptor(dirfd).path;
            if (base.empty())
                base = LinkText("/proc/self/fd/" + std::to_string(dirfd));
        }
        // An empty name, as with AT_EMPTY_PATH, stands for the directory itself.
        absolute = *path ? base + '/' + path : base;
    }
    State& state = Shared();
    std::string folder;
    {
        const std::lock_guard lock(state.mutex);
        // The folder is copied under the lock. Classify runs outside it, because it calls
        // realpath.
        folder = state.folder;
    }
    return Classify(absolute, folder);
}

Target ForDescriptor(int fd)
{
    // Asked of the kernel each time, so that no descriptor number is taken for an older one.
    if (!watching || insideCall || fd < 0)
        return {};
    std::string path = LinkText("/proc/self/fd/" + std::to_string(fd));
    // The kernel appends " (deleted)" (10 characters) to the link of an unlinked file. Stripping
    // it lets a file removed while still open be classified by its old name.
    if (const std::size_t deleted = path.rfind(" (deleted)"); deleted != std::string::npos && deleted + 10 == path.size())
        path.resize(deleted);
    // /proc links of pipes and sockets do not start with '/', so they are never watched.
    if (path.empty() || path[0] != '/')
        return {};
    State& state = Shared();
    std::string folder;
    {
        const std::lock_guard lock(state.mutex);
        folder = state.folder;
    }
    return Classify(path, folder);
}

bool Refusing()
{
    State& state = Shared();
    const std::lock_guard lock(state.mutex);
    return state.refusing;
}

Scope::Scope(Call call, const char* function, Target target)
{
    // Without a watched target, engaged_ stays false and every later method does nothing.
    if (!target.watched)
        return;
    record_.path = target.path;
    record_.folder = target.folder;
    Start(call, function);
}

Scope::Scope(Call call, const char* function, int fd) : Scope(call, function, ForDescriptor(fd))
{
    struct stat status{};
    if (engaged_ && ::fstat(fd, &status) == 0)
        record_.inode = status.st_ino;
}

void Scope::Start(Call call, const char* function)
{
    State& state = Shared();
    const std::lock_guard lock(state.mutex);
    // Watching is checked again under the lock, because Stop may have run after the target was
    // classified.
    if (!watching)
        return;
    engaged_ = true;
    insideCall = true;
    record_.call = call;
    record_.function = function;
    // The disk-full state is captured at the start of each call, so the call that fills the disk
    // is not itself treated as full.
    full_ = state.diskFull;
    // A per-kind failure takes precedence over the chosen rank, and the call is marked injected
    // either way.
    if (const int error = state.failingEvery[std::size_t(call)]) {
        failingEvery_ = error;
        record_.injected = true;
    } else if (state.next == state.chosen) {
        fault_ = state.fault;
        record_.injected = true;
        // Only Enospc fills the disk here; DiskFills fills it in Allowed, once a write is actually
        // cut short.
        state.diskFull = state.diskFull || fault_ == Fault::Enospc;
    }
    // Every engaged call takes a rank, even one that is later refused.
    ++state.next;
}

Scope::~Scope()
{
    // Clears the flag when Done was never reached, so later calls on this thread are classified
    // again.
    if (engaged_)
        insideCall = false;
}

int Scope::FailureError() const
{
    if (failingEvery_ != 0)
        return failingEvery_;
    switch (fault_) {
    case Fault::Eio:
        return EIO;
    case Fault::Enospc:
        return ENOSPC;
    case Fault::Eintr:
        return EINTR;
    case Fault::Enosys:
        return ENOSYS;
    // None, Partial and DiskFills fail no call as a whole; Allowed applies the last two.
    default:
        return 0;
    }
}

bool Scope::FailsNow()
{
    const int error = FailureError();
    if (error == 0)
        return false;
    // errno is set so that Done records it, and set again so the caller sees it after Done.
    errno = error;
    Done(-1);
    errno = error;
    return true;
}

int Scope::Refuse(int error)
{
    // A refusal is not the injected failure, even when the call held the chosen rank or a failed
    // kind.
    record_.injected = false;
    errno = error;
    Done(-1);
    errno = error;
    return -1;
}

std::size_t Scope::Allowed(std::size_t count)
{
    // Gives how many bytes a read or write may move. With Partial, 10 becomes 5; a count of 0 or 1
    // passes unchanged, because half would move nothing. DiskFills also marks the disk full for
    // later calls.
    if ((fault_ != Fault::Partial && fault_ != Fault::DiskFills) || count < 2)
        return count;
    if (fault_ == Fault::DiskFills) {
        State& state = Shared();
        const std::lock_guard lock(state.mutex);
        state.diskFull = true;
    }
    return count / 2;
}

void Scope::Done(long long result)
{
    if (!engaged_)
        return;
    record_.result = result;
    // errno is read before anything else can change it, then saved and restored around the
    // push_back, which may allocate.
    record_.error = result < 0 ? errno : 0;
    const int saved = errno;
    State& state = Shared();
    {
        const std::lock_guard lock(state.mutex);
        // A call that began before Stop but finishes after it is not recorded.
        if (watching)
            state.records.push_back(record_);
    }
    errno = saved;
    // Disengaging makes a second Done and the destructor do nothing.
    engaged_ = false;
    insideCall = false;
}

} // namespace detail
} // namespace faults
