/*
 * Replays an operation's recorded calls on an in-memory model of one folder to list every state a
 * power cut could leave. For each file, the model keeps three byte layers: the bytes a reader
 * sees, the bytes that survive a loss of unsynced data, and the synced bytes. It also keeps a
 * current and a synced map from names to inodes, and each successful call updates these as the
 * file system would. CrashStates applies the calls in order, takes three views at every point,
 * adds a half-landed variant of each write and drops repeated states. TakeSnapshot reads the
 * starting folder, and KeptFiles lays each state out with the operation's own inodes.
 */
#include "CrashStates.h"

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <linux/falloc.h>
#include <set>
#include <sys/stat.h>

namespace faults {
namespace {

std::string NameOf(const std::string& path)
{
    return std::filesystem::path(path).filename().string();
}

struct Inode {
    std::string data; // what a reader sees now
    std::string sized; // the old durable bytes under the sizes set since: what survives when data is lost
    std::string durable; // what the last sync made sure of
};

// Growth pads with zeros, which is how bytes past a file's old end read after a loss.
void Resize(std::string& bytes, std::size_t size)
{
    bytes.resize(size, '\0');
}

class Folder {
public:
    explicit Folder(const Files& before)
    {
        for (const auto& [name, file] : before) {
            // The starting files count as fully durable: all three byte layers and both name maps
            // begin equal.
            inodes_[file.inode] = {file.bytes, file.bytes, file.bytes};
            entries_[name] = file.inode;
        }
        durableEntries_ = entries_;
    }

    // Applies `call` as the file system did; a write only for its first `part` bytes.
    void Apply(const Record& call, std::size_t part = std::string::npos)
    {
        // A call that failed changed nothing, so it is skipped.
        if (call.result < 0)
            return;
        switch (call.call) {
        case Call::Open:
            Open(call);
            break;
        case Call::Write: {
            Inode& inode = inodes_[call.inode];
            // part defaults to npos, which substr takes as the whole string; a torn write passes a
            // smaller part.
            const std::string bytes = call.bytes.substr(0, part);
            const std::size_t end = std::size_t(call.offset) + bytes.size();
            if (inode.data.size() < end)
                Resize(inode.data, end);
            inode.data.replace(std::size_t(call.offset), bytes.size(), bytes);
            // sized only grows, padded with zeros, and keeps its old bytes: with sized "ab",
            // writing "xyz" at offset 1 makes data "axyz" and sized "ab" followed by two zeros.
            if (inode.sized.size() < end)
                Resize(inode.sized, end);
            break;
        }
        case Call::Truncate: {
            Inode& inode = inodes_[call.inode];
            // The record's offset holds the new length; the durable bytes stay as they were until
            // a sync.
            Resize(inode.data, std::size_t(call.offset));
            Resize(inode.sized, std::size_t(call.offset));
            break;
        }
        case Call::Allocate: {
            Inode& inode = inodes_[call.inode];
            const std::size_t end = std::size_t(call.offset + call.length);
            // With FALLOC_FL_KEEP_SIZE the size is left alone; otherwise an allocation only grows
            // a file, never shrinks it.
            if (!(call.flags & FALLOC_FL_KEEP_SIZE) && inode.data.size() < end) {
                Resize(inode.data, end);
                Resize(inode.sized, end);
            }
            break;
        }
        case Call::Sync:
            // A sync of the folder makes the current names durable; a sync of a file makes its
            // current bytes durable and resets what survives a loss to them.
            if (call.folder) {
                durableEntries_ = entries_;
            } else {
                Inode& inode = inodes_[call.inode];
                inode.durable = inode.data;
                inode.sized = inode.data;
            }
            break;
        case Call::Rename:
            // The inode moves to the new name, replacing any file there; a rename from a name the
            // model does not know, or with no recorded target, changes nothing.
            if (const auto from = entries_.find(NameOf(call.path)); from != entries_.end() && !call.target.empty()) {
                const unsigned long long inode = from->second;
                entries_.erase(from);
                entries_[NameOf(call.target)] = inode;
            }
            break;
        case Call::Link:
            if (!call.target.empty())
                entries_[NameOf(call.target)] = call.inode;
            break;
        case Call::Unlink:
            // Only the name goes; the inode stays in the model, where the synced names may still
            // refer to it.
            entries_.erase(NameOf(call.path));
            break;
        default:
            break;
        }
    }

    enum class View { Everything, NoUnsyncedBytes, OnlySynced };
    Files Seen(View view) const
    {
        Files files;
        // OnlySynced pairs the durable bytes with the synced names; the other two views use the
        // current names with either the current bytes or the bytes that survive a loss.
        for (const auto& [name, number] : view == View::OnlySynced ? durableEntries_ : entries_) {
            const Inode& inode = inodes_.at(number);
            files[name] = {number, view == View::Everything ? inode.data
                                   : view == View::NoUnsyncedBytes ? inode.sized
                                                                   : inode.durable};
        }
        return files;
    }

private:
    void Open(const Record& call)
    {
        if (call.folder) {
            // O_TMPFILE spans more than one bit, so the whole mask is compared; such an open
            // starts an empty unnamed inode, and any other open of the folder changes nothing.
            if ((call.flags & O_TMPFILE) == O_TMPFILE)
                inodes_[call.inode] = {};
            return;
        }
        const std::string name = NameOf(call.path);
        const auto entry = entries_.find(name);
        // A name not yet known, or bound to another inode, gets the opened inode started empty and
        // bound to it; a name already bound to this inode keeps its bytes unless O_TRUNC empties
        // them.
        if (entry == entries_.end() || entry->second != call.inode) {
            inodes_[call.inode] = {}; // made by this open
            entries_[name] = call.inode;
        } else if (call.flags & O_TRUNC) {
            Resize(inodes_[call.inode].data, 0);
            Resize(inodes_[call.inode].sized, 0);
        }
    }

    std::map<unsigned long long, Inode> inodes_;
    std::map<std::string, unsigned long long> entries_;
    std::map<std::string, unsigned long long> durableEntries_;
};

std::string Point(const std::vector<Record>& calls, std::size_t done)
{
    // done counts the calls applied so far; the label gives the last one's zero-based index, so
    // done 3 reads "after call 2 rename(a -> b)".
    if (done == 0)
        return "before the first call";
    const Record& call = calls[done - 1];
    return "after call " + std::to_string(done - 1) + " " + call.function + "(" + NameOf(call.path)
           + (call.target.empty() ? "" : " -> " + NameOf(call.target)) + ")";
}

} // namespace

Files TakeSnapshot(const std::string& folder)
{
    Files files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        struct stat status{};
        if (!entry.is_regular_file() || ::lstat(entry.path().c_str(), &status) != 0)
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        files[entry.path().filename().string()] = {status.st_ino, std::string(std::istreambuf_iterator<char>(in), {})};
    }
    return files;
}

void KeptFiles::Keep(const std::string& folder) const
{
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        struct stat status{};
        // A kept name is never replaced, so an inode kept before the operation keeps that link
        // when Keep runs again after it.
        if (entry.is_regular_file() && ::lstat(entry.path().c_str(), &status) == 0
            && !std::filesystem::exists(Kept(status.st_ino)))
            std::filesystem::create_hard_link(entry.path(), Kept(status.st_ino));
    }
}

std::filesystem::path KeptFiles::Kept(unsigned long long inode) const
{
    return std::filesystem::path(keep_) / std::to_string(inode);
}

void KeptFiles::LayOut(const Files& files, const std::string& into) const
{
    std::set<unsigned long long> used;
    for (const auto& [name, file] : files) {
        const std::filesystem::path place = std::filesystem::path(into) / name;
        // Only the first name of each kept inode, in name order, is linked in, so it is the
        // operation's own file; it is then truncated and rewritten in place, which changes the
        // bytes under the kept name too. Other names become new, separate files.
        if (used.insert(file.inode).second && std::filesystem::exists(Kept(file.inode)))
            std::filesystem::create_hard_link(Kept(file.inode), place);
        std::ofstream out(place, std::ios::binary | std::ios::trunc);
        out.write(file.bytes.data(), std::streamsize(file.bytes.size()));
    }
}

std::vector<CrashState> CrashStates(const Files& before, const std::vector<Record>& calls)
{
    std::vector<CrashState> states;
    // Files compare by name, inode and bytes, so the same state reached twice is listed once,
    // under its first description.
    std::set<Files> seen;
    const auto add = [&](std::string how, Files files) {
        if (seen.insert(files).second)
            states.push_back({std::move(how), std::move(files)});
    };
    Folder folder(before);
    // The loop takes calls.size() + 1 points, from before the first call to after the last.
    for (std::size_t done = 0;; ++done) {
        const std::string point = Point(calls, done);
        add(point + ": everything reached the disk", folder.Seen(Folder::View::Everything));
        add(point + ": the bytes written since the last sync lost", folder.Seen(Folder::View::NoUnsyncedBytes));
        add(point + ": all since the last sync lost", folder.Seen(Folder::View::OnlySynced));
        if (done == calls.size())
            break;
        const Record& call = calls[done];
        // A write of at least 2 bytes can land in part: a copy of the model takes its first half,
        // 5 of 10 bytes for example, and the main model is left untouched.
        if (call.call == Call::Write && call.result >= 2) {
            Folder torn = folder;
            torn.Apply(call, call.bytes.size() / 2);
            add(Point(calls, done + 1) + ": the write landed in part", torn.Seen(Folder::View::Everything));
        }
        folder.Apply(call);
    }
    return states;
}

} // namespace faults
