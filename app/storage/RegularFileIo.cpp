#include "RegularFileIo.h"

#include "Errors.h"
#include "FailureReason.h"
#include "FileDescriptor.h"
#include "FileTransfer.h"
#include "FolderSync.h"
#include "InPlaceRewrite.h"
#include "ShownPath.h"
#include "SiblingFile.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Asks for large pages under a large buffer: filling it then takes one page fault per 2 MiB
// instead of one per 4 KiB, which is most of the cost of reading a large file.
void PreferLargePages(QByteArray& buffer)
{
    constexpr quintptr kLargePage = 2 << 20;
    const auto begin = (reinterpret_cast<quintptr>(buffer.data()) + kLargePage - 1) & ~(kLargePage - 1);
    const auto end = (reinterpret_cast<quintptr>(buffer.data()) + quintptr(buffer.capacity())) & ~(kLargePage - 1);
    if (end > begin)
        ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
}

QByteArray ReadAll(int fd, qsizetype expected, const QString& path)
{
    QByteArray bytes;
    bytes.reserve(expected + 1);
    PreferLargePages(bytes);
    for (;;) {
        if (bytes.size() == bytes.capacity())
            bytes.reserve(bytes.capacity() * 2);
        const qsizetype start = bytes.size();
        const qsizetype room = bytes.capacity() - start;
        bytes.resize(start + room);
        const qsizetype n = ReadFully(fd, bytes.data() + start, room);
        if (n < 0)
            throw ReadError(ShownPath(path), ReadFailureReason(errno));
        bytes.resize(start + n);
        if (n < room)
            return bytes;
    }
}

// The name pattern of the temporary files of a save of `base`, and whether `name` follows it.
const QByteArray kTemporaryMark = ".en-cours-";
constexpr int kRandomLetters = 6;

bool IsTemporaryOf(const QByteArray& base, const char* name)
{
    const QByteArray prefix = base + kTemporaryMark;
    const std::size_t length = std::strlen(name);
    if (length != std::size_t(prefix.size()) + kRandomLetters || std::strncmp(name, prefix.constData(), std::size_t(prefix.size())) != 0)
        return false;
    for (std::size_t i = std::size_t(prefix.size()); i < length; ++i) {
        const unsigned char c = static_cast<unsigned char>(name[i]);
        if (!std::isalnum(c))
            return false;
    }
    return true;
}

QByteArray RandomLetters()
{
    static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray letters;
    for (int i = 0; i < kRandomLetters; ++i)
        letters += kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters - 1))];
    return letters;
}

// Removes the temporary files that killed saves left in `folder`: regular files of the save's
// pattern that no running save holds (each save locks its own while it writes).
void RemoveLeftTemporaries(int folder, const QByteArray& base)
{
    const int listing = ::dup(folder);
    DIR* entries = listing >= 0 ? ::fdopendir(listing) : nullptr;
    if (!entries) {
        if (listing >= 0)
            ::close(listing);
        return;
    }
    while (const dirent* entry = ::readdir(entries)) {
        struct stat status{};
        if (!IsTemporaryOf(base, entry->d_name) || ::fstatat(folder, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0
            || !S_ISREG(status.st_mode))
            continue;
        const FileDescriptor left(::openat(folder, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        if (left.get() >= 0 && ::flock(left.get(), LOCK_EX | LOCK_NB) == 0)
            ::unlinkat(folder, entry->d_name, 0);
    }
    ::closedir(entries);
}

// The temporary file of one save: removed unless it was renamed into place.
class TemporaryFile {
public:
    TemporaryFile(const QByteArray& folder, const QByteArray& base, mode_t mode)
    {
        for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
            path_ = folder + '/' + base + kTemporaryMark + RandomLetters();
            fd_ = ::open(path_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
            if (fd_ < 0 && errno != EEXIST)
                break;
        }
        error_ = fd_ < 0 ? errno : 0;
        if (fd_ >= 0)
            ::flock(fd_, LOCK_EX);
    }
    ~TemporaryFile()
    {
        if (fd_ >= 0)
            ::close(fd_);
        if (!renamed_)
            ::unlink(path_.constData());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    int fd() const { return fd_; }
    // Why the file could not be made.
    int error() const { return error_; }
    bool RenameTo(const QByteArray& target)
    {
        renamed_ = ::rename(path_.constData(), target.constData()) == 0;
        return renamed_;
    }

private:
    QByteArray path_;
    int fd_ = -1;
    int error_ = 0;
    bool renamed_ = false;
};

} // namespace

std::optional<QByteArray> ReadRegularFile(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat status{};
    if (::lstat(name.constData(), &status) != 0) {
        if (errno == ENOENT)
            return std::nullopt;
        throw ReadError(ShownPath(path), ReadFailureReason(errno));
    }
    // Checked before opening, so that no device is opened; and again after, on what was opened.
    if (::stat(name.constData(), &status) != 0)
        throw ReadError(ShownPath(path), ReadFailureReason(errno));
    if (!S_ISREG(status.st_mode))
        throw ReadError(ShownPath(path), NotRegularReason());
    const FileDescriptor file(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0)
        throw ReadError(ShownPath(path), ReadFailureReason(errno));
    if (::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode))
        throw ReadError(ShownPath(path), NotRegularReason());
    return ReadAll(file.get(), qsizetype(status.st_size), path);
}

void ReplaceRegularFile(const QString& path, QByteArrayView bytes, const Landed& landed)
{
    const WriteError failure(ShownPath(path));
    QByteArray target = QFile::encodeName(QFileInfo(path).absoluteFilePath());
    struct stat status{};
    bool exists = ::lstat(target.constData(), &status) == 0;
    if (!exists && errno != ENOENT)
        throw failure;
    if (exists && S_ISLNK(status.st_mode)) {
        char* resolved = ::realpath(target.constData(), nullptr);
        if (!resolved)
            throw failure;
        target = resolved;
        std::free(resolved);
        if (::stat(target.constData(), &status) != 0)
            throw failure;
    }
    if (exists && !S_ISREG(status.st_mode))
        throw failure;

    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray folder = slash > 0 ? target.first(slash) : QByteArray("/");
    const QByteArray base = target.sliced(slash + 1);
    // Never more open than the file it replaces, not even before its mode is set.
    TemporaryFile temporary(folder, base, exists ? (status.st_mode & 0777) : 0666);
    if (temporary.fd() < 0) {
        // Only a folder that refuses new files to this process may see the file written over in
        // place; any other failure (a full disk, an input/output error) fails the save.
        const bool refused = temporary.error() == EACCES || temporary.error() == EPERM;
        if (!exists || !refused)
            throw failure;
        RewriteInPlace(target, bytes, landed, failure);
        return;
    }
    // The owner first: a change of owner clears the set-user and set-group bits that the mode
    // then puts back. A file system without owners or modes keeps the file as it makes it.
    if (exists && !TakeOwnerOf(temporary.fd(), status))
        throw failure;
    if (exists && ::fchmod(temporary.fd(), status.st_mode & 07777) != 0 && errno != EPERM && errno != ENOSYS
        && errno != EOPNOTSUPP && errno != EINVAL)
        throw failure;
    if (!WriteFully(temporary.fd(), bytes) || ::fsync(temporary.fd()) != 0 || !temporary.RenameTo(target))
        throw failure;
    // From here on the file holds the new bytes, whatever fails after.
    if (landed)
        landed(bytes);

    const SyncedFolder synced = SyncFolder(folder);
    if (synced.error != 0)
        throw failure;
    // A folder that may be written but not listed: nothing more can be done in it.
    if (synced.folder.get() >= 0)
        RemoveLeftTemporaries(synced.folder.get(), base);
}
