#include "SchemeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Closes a file descriptor at the end of its scope.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

} // namespace

QString FindSchemeFile(const QString& folder, const QString& name)
{
    const QFileInfo given(QDir(folder).filePath(name));
    if (given.exists() || given.isSymLink())
        return given.filePath();
    const QDir dir = given.dir();
    const QStringList entries = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                              QDir::Name);
    for (const QString& entry : entries)
        if (entry.compare(given.fileName(), Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    return given.filePath();
}

std::optional<QByteArray> ReadSchemeFile(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    const FileDescriptor file(::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0)
        return std::nullopt;
    struct stat status {};
    if (::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_size > MaxSchemeFileSize)
        return std::nullopt;
    // Reads at most one byte past the limit, so a file that grew since fstat is refused too.
    QByteArray bytes(static_cast<qsizetype>(status.st_size) + 1, Qt::Uninitialized);
    qsizetype filled = 0;
    while (filled <= MaxSchemeFileSize) {
        if (filled == bytes.size())
            bytes.resize(static_cast<qsizetype>(MaxSchemeFileSize) + 1);
        const ssize_t n = ::read(file.get(), bytes.data() + filled, static_cast<size_t>(bytes.size() - filled));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            break;
        filled += n;
    }
    if (filled > MaxSchemeFileSize)
        return std::nullopt;
    bytes.truncate(filled);
    return bytes;
}
