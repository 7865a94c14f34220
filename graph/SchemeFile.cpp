#include "SchemeFile.h"

#include "FileDescriptor.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The folder's modification time in nanoseconds, or nothing when it cannot be read.
std::optional<qint64> FolderModified(const QString& folder)
{
    struct stat status {};
    if (::stat(QFile::encodeName(folder).constData(), &status) != 0)
        return std::nullopt;
    return qint64(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec;
}

// The entry of `dir` named `name` in any case, in name order, or an empty text.
QString EntryInAnyCase(const QDir& dir, const QString& name)
{
    const QStringList entries = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                              QDir::Name);
    for (const QString& entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    return {};
}

} // namespace

QString FindSchemeFile(const QString& folder, const QString& name)
{
    const QFileInfo given(QDir(folder).filePath(name));
    if (given.exists() || given.isSymLink())
        return given.filePath();
    const QDir dir = given.dir();

    // Every render looks for the file, and listing the folder costs more than the render: the
    // answer is kept while the folder's modification time, which moves whenever an entry is
    // added, removed or renamed, stays the same. A time within the last second may not have
    // moved yet for a change made just now (file systems keep it in coarse ticks), so such a
    // folder is listed every time.
    struct KnownAnswer {
        QString folder;
        QString name;
        qint64 modified = 0;
        QString entry;
    };
    thread_local std::optional<KnownAnswer> known;
    const std::optional<qint64> modified = FolderModified(dir.path());
    if (known && modified && known->modified == *modified && known->folder == dir.path() &&
        known->name == given.fileName()) {
        return known->entry.isEmpty() ? given.filePath() : dir.filePath(known->entry);
    }
    const QString entry = EntryInAnyCase(dir, given.fileName());
    const qint64 settled = QDateTime::currentMSecsSinceEpoch() * 1'000'000 - 1'000'000'000;
    if (modified && *modified < settled)
        known = KnownAnswer{dir.path(), given.fileName(), *modified, entry};
    else
        known.reset();
    return entry.isEmpty() ? given.filePath() : dir.filePath(entry);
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
