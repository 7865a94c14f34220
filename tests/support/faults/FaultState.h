#pragma once
// The shared state of the watched calls: the folder, the rank of the next call, the chosen
// fault and the record. Used by the interposed functions only.

#include "SystemCallFaults.h"

#include <dlfcn.h>

#include <string>

namespace faults::detail {

// The C library's own function `name`, the one this library's definition hides.
template <class Function>
Function Real(const char* name)
{
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

// What a call acts on.
struct Target {
    bool watched = false;
    bool folder = false; // the watched folder itself
    std::string path;
};

// The target of `path` taken from `dirfd` as openat takes it.
Target ForPath(int dirfd, const char* path);
// The target of an open descriptor.
Target ForDescriptor(int fd);
bool Refusing();

// One watched call in progress: its rank decides its fault; it is recorded when it ends.
class Scope {
public:
    // Engages only while a folder is watched, outside another watched call, on a watched target.
    Scope(Call call, const char* function, Target target);
    Scope(Call call, const char* function, int fd);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    explicit operator bool() const { return engaged_; }
    Fault fault() const { return fault_; }
    Record& record() { return record_; }
    // The errno of the fault when it makes the call fail without doing anything, else 0.
    int FailureError() const;
    // Fails the call now when its fault says so: records it, sets errno, returns true.
    bool FailsNow();
    // Fails the call with `error` for a reason of the folder's own (not the injected fault).
    int Refuse(int error);
    // How many bytes of `count` the call may move.
    std::size_t Allowed(std::size_t count);
    // The disk was full before this call: it may not grow any file.
    bool DiskFull() const { return full_; }
    // Records the call's end: its result, and errno when it failed.
    void Done(long long result);

private:
    void Start(Call call, const char* function);

    bool engaged_ = false;
    bool full_ = false;
    Fault fault_ = Fault::None;
    int failingEvery_ = 0; // the errno of FailEvery for this kind of call, 0 for none
    Record record_;
};

} // namespace faults::detail
