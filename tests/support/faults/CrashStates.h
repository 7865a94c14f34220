#pragma once
// The states in which a power cut may leave a folder while an operation writes it, built from
// the operation's recorded calls. The file system is taken at its weakest that POSIX allows:
// only what a sync made durable is sure to be there. At each point between two calls the folder
// may hold everything done so far; or the names and sizes done so far (a journal of metadata)
// with the bytes written since each file's last sync lost (they read as the old bytes, or as
// zeros past the old end); or only what the syncs made durable, names included; and the last
// write may have landed in part.

#include "SystemCallFaults.h"

#include <compare>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace faults {

// A regular file of a folder: which file it is, and its bytes.
struct FileState {
    unsigned long long inode = 0;
    std::string bytes;
    auto operator<=>(const FileState&) const = default;
};
// A folder's regular files by name.
using Files = std::map<std::string, FileState>;

struct CrashState {
    std::string how; // where the cut fell and what was lost
    Files files;
};

// The regular files of `folder`.
Files TakeSnapshot(const std::string& folder);

// The files an operation left in a folder, kept alive under their inodes (a second name each),
// so that each state is laid out with the very files the operation wrote, not copies: a crash
// changes no file's identity, and a program may know a file by its device and inode.
class KeptFiles {
public:
    // Keeps files in the empty folder `keep`.
    explicit KeptFiles(std::string keep) : keep_(std::move(keep)) {}
    // Gives every regular file of `folder` a second name there (before the operation, so that
    // the files it replaces stay; after it, for those it made).
    void Keep(const std::string& folder) const;
    // Lays `files` out in the empty folder `into`: a file that is kept is linked there and
    // rewritten in place, any other is written anew.
    void LayOut(const Files& files, const std::string& into) const;

private:
    std::filesystem::path Kept(unsigned long long inode) const;

    std::string keep_;
};

// Every distinct state of the folder that held `before` when `calls` began.
std::vector<CrashState> CrashStates(const Files& before, const std::vector<Record>& calls);

} // namespace faults
