#pragma once
// Watching and failing the system calls that a process makes on the files of one folder.
// The library that holds this defines the POSIX file functions itself (open, write, fsync,
// rename...), so that a program linked with it ahead of the C library calls them instead of
// the C library's: while a folder is watched, each call on that folder or on a file in it is
// recorded with its bytes, and one call chosen by its rank can be made to fail. Calls on any
// other file, and all calls while nothing is watched, go straight to the C library.

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

namespace faults {

// What a watched call does to the file system, whatever the function's name.
enum class Call {
    Open, // open, openat, creat, mkstemp and their kin
    Read, // read, pread
    Write, // write, pwrite, writev, sendfile (the bytes land in the file)
    Truncate, // ftruncate, truncate
    Allocate, // fallocate, posix_fallocate
    Sync, // fsync, fdatasync
    Rename, // rename, renameat, renameat2
    Link, // link, linkat
    Unlink, // unlink, unlinkat
    Close,
    Chown, // fchown
    Chmod, // fchmod
    Lock, // flock
};
const char* CallName(Call call);

// How the chosen call fails.
enum class Fault {
    None,
    Eio, // the device fails: EIO, nothing done
    Enospc, // the disk is full: ENOSPC, nothing done; from then on nothing grows (see below)
    Eintr, // a signal came first: EINTR, nothing done (close: done, as Linux does)
    Enosys, // the file system does not do it: ENOSYS, nothing done
    Partial, // a read or a write moves half of its bytes and says so
    DiskFills, // a write moves half of its bytes, and the disk is full (see below)
};
// Once the disk is full, until the next Watch: no new file can be made, and a write or an
// allocation may fill what a file already holds but not grow it (a write moves what fits, then
// fails with ENOSPC).
const char* FaultName(Fault fault);
inline void PrintTo(Fault fault, std::ostream* out)
{
    *out << FaultName(fault);
}

// One watched call, as it reached the file system.
struct Record {
    Call call;
    std::string function; // the C function the program called
    std::string path; // the file acted on, absolute; the folder itself for a folder's descriptor
    std::string target; // where a rename or a link puts it
    bool folder = false; // the call acted on the folder itself (its descriptor)
    int flags = 0; // open: the flags; unlinkat, linkat, renameat2, fallocate: theirs
    long long offset = 0; // write: where the bytes landed; truncate: the new length; allocate: start
    long long length = 0; // allocate: how many bytes
    std::string bytes; // write: the bytes that landed
    unsigned long long inode = 0; // the file's inode, where the call has one (0 for none)
    long long result = 0; // what the call returned
    int error = 0; // errno when it failed
    bool injected = false; // this call's failure was the injected one
};

// Starts watching `folder`: from now on each call on it and on its files is recorded.
void Watch(const std::string& folder);
// The call of rank `rank` (0 for the first watched call) fails with `fault`.
void Inject(std::size_t rank, Fault fault);
// From now on, every watched call of kind `call` fails with `error` and does nothing, whatever
// its rank, as on a file system that never does it (fchown: ENOSYS, EOPNOTSUPP...); 0 lets
// them work again.
void FailEvery(Call call, int error);
// The folder refuses new entries, as a folder without write permission does: creating,
// renaming, linking and removing there fail with EACCES; existing files open as before.
void RefuseNewEntries(bool refuse);
// Stops watching, refusing and failing every call of a kind; returns the calls recorded since Watch.
std::vector<Record> Stop();

} // namespace faults
