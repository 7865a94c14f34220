#include "RegularFileIo.h"

#include "Errors.h"
#include "FileDescriptor.h"

#include <QDir>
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

QString DisplayPath(const QString& path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

// Why a read failed, in words for the user.
QString ReadFailure(int error)
{
    switch (error) {
    case EACCES:
    case EPERM:
        return QStringLiteral("lecture non autorisée");
    case EIO:
        return QStringLiteral("erreur d'entrée-sortie");
    case ENOENT:
        return QStringLiteral("c'est un lien vers un fichier absent");
    case ELOOP:
        return QStringLiteral("liens symboliques en boucle");
    default:
        return QStringLiteral("erreur système : %1").arg(QString::fromLocal8Bit(std::strerror(error)));
    }
}

const QString kNotRegular = QStringLiteral("ce n'est pas un fichier ordinaire");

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
        const qsizetype room = bytes.capacity() - bytes.size();
        const qsizetype start = bytes.size();
        bytes.resize(start + room);
        const ssize_t n = ::read(fd, bytes.data() + start, std::size_t(room));
        bytes.resize(start + std::max<qsizetype>(n, 0));
        if (n == 0)
            return bytes;
        if (n < 0 && errno != EINTR)
            throw ReadError(DisplayPath(path), ReadFailure(errno));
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
    TemporaryFile(const QByteArray& folder, const QByteArray& base)
    {
        for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
            path_ = folder + '/' + base + kTemporaryMark + RandomLetters();
            fd_ = ::open(path_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
            if (fd_ < 0 && errno != EEXIST)
                break;
        }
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
    bool RenameTo(const QByteArray& target)
    {
        renamed_ = ::rename(path_.constData(), target.constData()) == 0;
        return renamed_;
    }

private:
    QByteArray path_;
    int fd_ = -1;
    bool renamed_ = false;
};

bool WriteFully(int fd, QByteArrayView bytes)
{
    const char* data = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, std::size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        left -= n;
    }
    return true;
}

// Writes the file over its old bytes when no temporary file can stand beside it: the new bytes
// are made whole first, so that nothing is touched when making them fails; then they are written
// from the start, the rest cut off and the file synced. Owner, group and mode stay as they were.
void RewriteInPlace(const QByteArray& target, const std::function<void(const ByteSink&)>& produce,
                    const WriteError& failure)
{
    QByteArray bytes;
    produce([&bytes](QByteArrayView piece) { bytes.append(piece); });
    const FileDescriptor file(::open(target.constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat status{};
    if (file.get() < 0 || ::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode))
        throw failure;
    if (!WriteFully(file.get(), bytes) || ::ftruncate(file.get(), off_t(bytes.size())) != 0
        || ::fsync(file.get()) != 0)
        throw failure;
}

} // namespace

std::optional<QByteArray> ReadRegularFile(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat status{};
    if (::lstat(name.constData(), &status) != 0) {
        if (errno == ENOENT)
            return std::nullopt;
        throw ReadError(DisplayPath(path), ReadFailure(errno));
    }
    // Checked before opening, so that no device is opened; and again after, on what was opened.
    if (::stat(name.constData(), &status) != 0)
        throw ReadError(DisplayPath(path), ReadFailure(errno));
    if (!S_ISREG(status.st_mode))
        throw ReadError(DisplayPath(path), kNotRegular);
    const FileDescriptor file(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0)
        throw ReadError(DisplayPath(path), ReadFailure(errno));
    if (::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode))
        throw ReadError(DisplayPath(path), kNotRegular);
    return ReadAll(file.get(), qsizetype(status.st_size), path);
}

void ReplaceRegularFile(const QString& path, const std::function<void(const ByteSink&)>& produce)
{
    const WriteError failure(DisplayPath(path));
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
    TemporaryFile temporary(folder, base);
    if (temporary.fd() < 0) {
        // A folder that takes no new file may still hold a file that can be written.
        if (!exists)
            throw failure;
        RewriteInPlace(target, produce, failure);
        return;
    }
    // The owner first: a change of owner clears the set-user and set-group bits that the
    // mode then puts back. A process that may not give the file away keeps it as its own.
    if (exists && ::fchown(temporary.fd(), status.st_uid, status.st_gid) != 0 && errno != EPERM)
        throw failure;
    if (exists && ::fchmod(temporary.fd(), status.st_mode & 07777) != 0)
        throw failure;
    produce([&](QByteArrayView bytes) {
        if (!WriteFully(temporary.fd(), bytes))
            throw failure;
    });
    if (::fsync(temporary.fd()) != 0 || !temporary.RenameTo(target))
        throw failure;

    const FileDescriptor folderFd(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folderFd.get() < 0)
        return; // a folder that may be written but not listed: nothing more can be done
    if (::fsync(folderFd.get()) != 0 && errno != EINVAL)
        throw failure;
    RemoveLeftTemporaries(folderFd.get(), base);
}
