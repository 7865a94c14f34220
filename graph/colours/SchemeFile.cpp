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

namespace Dravento {

namespace {

// The coarsest step in which a file system keeps a folder's times (FAT: two seconds), and a
// second more for a clock that is not the file system's own.
constexpr qint64 kCoarsestTimeStep = 3'000'000'000;

// A folder's times in nanoseconds: the last change of its entries, and the last change of the
// folder itself, which moves with every rename and with every setting of the first.
struct FolderTimes {
    qint64 modified = 0;
    qint64 changed = 0;
    bool operator==(const FolderTimes&) const = default;
};

std::optional<FolderTimes> ReadFolderTimes(const QString& folder)
{
    struct stat status {};
    if (::stat(QFile::encodeName(folder).constData(), &status) != 0)
        return std::nullopt;
    return FolderTimes{qint64(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec,
                       qint64(status.st_ctim.tv_sec) * 1'000'000'000 + status.st_ctim.tv_nsec};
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
    // answer is kept while the folder's times, which move whenever an entry is added, removed
    // or renamed, stay the same. A file system keeps them in steps (FAT in steps of two
    // seconds), and a change made within the step of the last one leaves them where they were,
    // so a folder whose times lie within the coarsest step is listed every time.
    struct KnownAnswer {
        QString folder;
        QString name;
        FolderTimes times;
        QString entry;
    };
    thread_local std::optional<KnownAnswer> known;
    const std::optional<FolderTimes> times = ReadFolderTimes(dir.path());
    if (known && times && known->times == *times && known->folder == dir.path() && known->name == given.fileName())
        return known->entry.isEmpty() ? given.filePath() : dir.filePath(known->entry);
    const QString entry = EntryInAnyCase(dir, given.fileName());
    const qint64 settled = QDateTime::currentMSecsSinceEpoch() * 1'000'000 - kCoarsestTimeStep;
    if (times && times->modified < settled && times->changed < settled)
        known = KnownAnswer{dir.path(), given.fileName(), *times, entry};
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

} // namespace Dravento
