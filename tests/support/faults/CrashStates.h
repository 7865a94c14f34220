#pragma once
// The states in which a power cut may leave a folder while an operation writes it, built from
// the operation's recorded calls. The file system is taken at its weakest that POSIX allows:
// only what a sync made durable is sure to be there. At each point between two calls the folder
// may hold everything done so far; or the names and sizes done so far (a journal of metadata)
// with the bytes written since each file's last sync lost (they read as the old bytes, or as
// zeros past the old end); or only what the syncs made durable, names included; and the last
// write may have landed in part.

#include "SystemCallFaults.h"

#include <map>
#include <string>
#include <vector>

namespace faults {

// A folder's regular files: name to bytes.
using Files = std::map<std::string, std::string>;

struct StartingFile {
    unsigned long long inode = 0;
    std::string bytes;
};
using Snapshot = std::map<std::string, StartingFile>;

struct CrashState {
    std::string how; // where the cut fell and what was lost
    Files files;
};

// The regular files of `folder`, with their inodes.
Snapshot TakeSnapshot(const std::string& folder);
// Writes `files` into the empty folder `folder`.
void WriteFiles(const std::string& folder, const Files& files);

// Every distinct state of the folder that held `before` when `calls` began.
std::vector<CrashState> CrashStates(const Snapshot& before, const std::vector<Record>& calls);

} // namespace faults
