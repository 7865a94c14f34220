#include "WeighInJournal.h"

#include "FailureReason.h"
#include "FileDescriptor.h"
#include "FileTransfer.h"
#include "FolderSync.h"
#include "JournalTail.h"
#include "ShownPath.h"
#include "SiblingFile.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace {

bool NeedsQuotes(const QString& field)
{
    for (const QChar c : field) {
        if (c == QLatin1Char(';') || c == QLatin1Char('"') || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            return true;
    }
    return false;
}

// The file's bytes may not be read (a journal that may be written but not read): it is then
// appended to as it is.
bool Readable(int fd)
{
    return (::fcntl(fd, F_GETFL) & O_ACCMODE) == O_RDWR;
}

// Syncs the folder of `path`, so that a new name in it reaches the disk. False, with errno set,
// when it fails (FolderSync.h).
bool SyncFolderOf(const QString& path)
{
    const SyncedFolder synced = SyncFolder(QFile::encodeName(QFileInfo(path).absolutePath()));
    errno = synced.error;
    return synced.error == 0;
}

} // namespace

JournalWriteError::JournalWriteError(const QString& path, const QString& reason)
    : KelmoraError(QStringLiteral("Impossible d'écrire dans le journal des pesées %1 (%2). La pesée est bien "
                                  "entrée dans l'historique ; ce message ne sera plus affiché avant le prochain "
                                  "démarrage de Kelmora")
                       .arg(path, reason))
{
}

QString JournalPathOf(const QString& settingsPath)
{
    const QFileInfo settings(settingsPath);
    return settings.absolutePath() + QLatin1Char('/') + settings.completeBaseName() + QStringLiteral("-journal.csv");
}

QByteArray JournalHeader()
{
    return QByteArray("\xef\xbb\xbf")
           + JournalLine(QStringList{QStringLiteral("Date"), QStringLiteral("Nom"), QStringLiteral("Poids (kg)"),
                          QStringLiteral("Différence (kg)"), QStringLiteral("Différence (%)")});
}

QByteArray JournalLine(const QStringList& fields)
{
    QString line;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line += QLatin1Char(';');
        const QString& field = fields[i];
        if (NeedsQuotes(field)) {
            QString quoted = field;
            quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
            line += QLatin1Char('"') + quoted + QLatin1Char('"');
        } else {
            line += field;
        }
    }
    return line.toUtf8() + "\r\n";
}

QByteArray JournalLine(const JournalEntry& entry)
{
    return JournalLine(QStringList{entry.date, entry.name, entry.weight, entry.difference, entry.percentage});
}

WeighInJournal::WeighInJournal(QString journalPath, QString patientPath)
    : path_(std::move(journalPath)), patientPath_(std::move(patientPath)), shown_(ShownPath(path_))
{
}

void WeighInJournal::Fail(int error) const
{
    throw JournalWriteError(shown_, WriteFailureReason(error));
}

int WeighInJournal::Open(bool& created) const
{
    const QByteArray name = QFile::encodeName(QFileInfo(path_).absoluteFilePath());
    // Read too, for the last line only.
    constexpr int kFlags = O_RDWR | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    // What stands there is checked before opening, so that no device or FIFO is opened for
    // writing; the caller checks again on what was opened.
    for (int attempt = 0; attempt < 3; ++attempt) {
        struct stat status{};
        if (::lstat(name.constData(), &status) != 0) {
            if (errno != ENOENT)
                Fail(errno);
            // Nothing there: create it, but never through a link that appeared meanwhile.
            const int fd = CreateSiblingFile(name, QFile::encodeName(patientPath_), kFlags);
            if (fd >= 0) {
                created = true;
                return fd;
            }
            if (errno == EEXIST)
                continue; // another writer created it first: open what it made
            Fail(errno);
        }
        if (::stat(name.constData(), &status) != 0) {
            if (errno == ENOENT)
                throw JournalWriteError(shown_, QStringLiteral("c'est un lien vers un fichier absent"));
            Fail(errno);
        }
        if (!S_ISREG(status.st_mode))
            throw JournalWriteError(shown_, NotRegularReason());
        int fd = ::open(name.constData(), kFlags);
        if (fd < 0 && errno == EACCES) // a file that may be written but not read
            fd = ::open(name.constData(), (kFlags & ~O_RDWR) | O_WRONLY);
        if (fd < 0)
            Fail(errno);
        created = false;
        return fd;
    }
    Fail(EEXIST);
}

off_t WeighInJournal::Mend(int fd, bool created)
{
    movedAside_.clear();
    struct stat status{};
    if (::fstat(fd, &status) != 0)
        Fail(errno);
    if (!S_ISREG(status.st_mode))
        throw JournalWriteError(shown_, NotRegularReason());
    // One writer at a time, so that two appends never both take the file for empty.
    while (::flock(fd, LOCK_EX) != 0) {
        if (errno != EINTR)
            Fail(errno);
    }
    if (::fstat(fd, &status) != 0)
        Fail(errno);
    off_t size = status.st_size;

    QByteArray mend;
    if (size > 0 && Readable(fd)) {
        const std::optional<LastLine> last = ReadLastLine(fd, size);
        if (!last)
            Fail(errno);
        QByteArrayView line = last->bytes;
        const bool ended = line.endsWith('\n');
        if (ended)
            line.chop(line.endsWith("\r\n") ? 2 : 1);
        if (!ReadsAsJournalLine(line) && !(ended && line.isEmpty())) {
            MoveAside(fd, last->begin, size);
            size = last->begin;
        } else if (!ended) {
            mend = "\r\n";
        }
    }
    if (size == 0)
        mend = JournalHeader();
    if (!mend.isEmpty()) {
        if (!WriteFully(fd, mend)) {
            const int error = errno;
            [[maybe_unused]] const int cut = ::ftruncate(fd, size);
            Fail(error);
        }
        size += off_t(mend.size());
    }
    if ((!mend.isEmpty() || !movedAside_.isEmpty()) && ::fsync(fd) != 0)
        Fail(errno);
    if (created && !SyncFolderOf(path_))
        Fail(errno);
    return size;
}

void WeighInJournal::MoveAside(int fd, off_t from, off_t size)
{
    QByteArray torn(qsizetype(size - from), Qt::Uninitialized);
    const qsizetype read = ReadFullyAt(fd, torn.data(), torn.size(), from);
    if (read != torn.size())
        Fail(read < 0 ? errno : EIO);
    // A name of its own each time: an earlier one is never replaced.
    const QString base =
        path_ + QStringLiteral(".ligne-incomplète-") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = base;
    for (int n = 2; QFileInfo::exists(aside) || QFileInfo(aside).isSymLink(); ++n)
        aside = base + QLatin1Char('-') + QString::number(n);
    if (const int error = WriteSiblingFile(QFile::encodeName(aside), QFile::encodeName(patientPath_), torn))
        Fail(error);
    if (::ftruncate(fd, from) != 0 || ::fsync(fd) != 0)
        Fail(errno);
    movedAside_ = QFileInfo(aside).absoluteFilePath();
}

void WeighInJournal::AppendLine(int fd, off_t size, const QByteArray& line) const
{
    if (!WriteFully(fd, line)) {
        const int error = errno;
        // No half line stays behind: the file goes back to its size before this line.
        [[maybe_unused]] const int cut = ::ftruncate(fd, size);
        Fail(error);
    }
    if (::fsync(fd) != 0)
        Fail(errno);
}

JournalPlace WeighInJournal::Prepare()
{
    bool created = false;
    const FileDescriptor file(Open(created));
    const off_t size = Mend(file.get(), created);
    struct stat status{};
    if (::fstat(file.get(), &status) != 0)
        Fail(errno);
    return {quint64(status.st_dev), quint64(status.st_ino), qint64(size)};
}

void WeighInJournal::Append(const JournalEntry& entry)
{
    bool created = false;
    const FileDescriptor file(Open(created));
    const off_t size = Mend(file.get(), created);
    AppendLine(file.get(), size, JournalLine(entry));
}

bool WeighInJournal::Complete(const JournalPlace& place, const QByteArray& line)
{
    movedAside_.clear();
    const QByteArray name = QFile::encodeName(QFileInfo(path_).absoluteFilePath());
    struct stat status{};
    // Another file than the one the line was owed to (removed, replaced by a spreadsheet's
    // save), or one cut before the line's place: nothing is known to be missing, and nothing is
    // guessed.
    if (::stat(name.constData(), &status) != 0 || !S_ISREG(status.st_mode) || quint64(status.st_dev) != place.device
        || quint64(status.st_ino) != place.inode || status.st_size < place.offset)
        return false;
    bool created = false;
    const FileDescriptor file(Open(created));
    if (::fstat(file.get(), &status) != 0)
        Fail(errno);
    if (quint64(status.st_ino) != place.inode || quint64(status.st_dev) != place.device)
        return false;
    while (::flock(file.get(), LOCK_EX) != 0) {
        if (errno != EINTR)
            Fail(errno);
    }
    if (::fstat(file.get(), &status) != 0)
        Fail(errno);
    const off_t end = place.offset + off_t(line.size());
    if (status.st_size >= end) {
        // The line's room is there: it holds the line, other lines written since, or the NUL
        // bytes of an append whose bytes never reached the disk.
        if (!Readable(file.get()))
            return false;
        QByteArray there(line.size(), Qt::Uninitialized);
        if (ReadFullyAt(file.get(), there.data(), there.size(), place.offset) != there.size())
            Fail(errno);
        if (there == line || !there.contains('\0'))
            return false;
    }
    // What a cut append left of the line goes aside; the whole line is then appended.
    if (status.st_size > place.offset) {
        if (!Readable(file.get()))
            Fail(EACCES);
        MoveAside(file.get(), place.offset, status.st_size);
    }
    const QString aside = movedAside_;
    const off_t size = Mend(file.get(), created);
    if (movedAside_.isEmpty())
        movedAside_ = aside;
    AppendLine(file.get(), size, line);
    return true;
}
