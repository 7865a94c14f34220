#include "WeighInJournal.h"

#include "FileDescriptor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kNotRegular = QStringLiteral("ce n'est pas un fichier ordinaire");

// Why a write failed, in words for the user.
QString WriteFailure(int error)
{
    switch (error) {
    case EACCES:
    case EPERM:
    case EROFS:
        return QStringLiteral("écriture non autorisée");
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return QStringLiteral("disque plein");
    case EIO:
        return QStringLiteral("erreur d'entrée-sortie");
    case ENOENT:
        return QStringLiteral("dossier absent");
    case ELOOP:
        return QStringLiteral("liens symboliques en boucle");
    case ENXIO:
        return kNotRegular; // a FIFO that no one reads
    default:
        return QStringLiteral("erreur système : %1").arg(QString::fromLocal8Bit(std::strerror(error)));
    }
}

bool NeedsQuotes(const QString& field)
{
    for (const QChar c : field) {
        if (c == QLatin1Char(';') || c == QLatin1Char('"') || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            return true;
    }
    return false;
}

// Writes all of `bytes` at the end of the file; false, with errno set, when it cannot.
bool AppendFully(int fd, const QByteArray& bytes)
{
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, std::size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0) {
            errno = ENOSPC;
            return false;
        }
        data += n;
        left -= n;
    }
    return true;
}

// Opens the journal for appending, creating it when nothing is at its place; sets `created`.
// What stands there is checked before opening, so that no device or FIFO is opened for
// writing; the caller checks again on what was opened. Returns the descriptor.
int OpenForAppend(const QByteArray& name, bool& created, const QString& display)
{
    // Read too, for the last byte only (see AppendToJournal).
    constexpr int kFlags = O_RDWR | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    for (int attempt = 0; attempt < 3; ++attempt) {
        struct stat status{};
        if (::lstat(name.constData(), &status) != 0) {
            if (errno != ENOENT)
                throw JournalWriteError(display, WriteFailure(errno));
            // Nothing there: create it, but never through a link that appeared meanwhile.
            const int fd = ::open(name.constData(), kFlags | O_CREAT | O_EXCL | O_NOFOLLOW, 0666);
            if (fd >= 0) {
                created = true;
                return fd;
            }
            if (errno == EEXIST)
                continue; // another writer created it first: open what it made
            throw JournalWriteError(display, WriteFailure(errno));
        }
        if (::stat(name.constData(), &status) != 0) {
            if (errno == ENOENT)
                throw JournalWriteError(display, QStringLiteral("c'est un lien vers un fichier absent"));
            throw JournalWriteError(display, WriteFailure(errno));
        }
        if (!S_ISREG(status.st_mode))
            throw JournalWriteError(display, kNotRegular);
        int fd = ::open(name.constData(), kFlags);
        if (fd < 0 && errno == EACCES) // a file that may be written but not read
            fd = ::open(name.constData(), (kFlags & ~O_RDWR) | O_WRONLY);
        if (fd < 0)
            throw JournalWriteError(display, WriteFailure(errno));
        created = false;
        return fd;
    }
    throw JournalWriteError(display, WriteFailure(EEXIST));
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
           + JournalLine({QStringLiteral("Date"), QStringLiteral("Nom"), QStringLiteral("Poids (kg)"),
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

void AppendToJournal(const QString& path, const JournalEntry& entry)
{
    const QString display = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    const QByteArray name = QFile::encodeName(QFileInfo(path).absoluteFilePath());
    bool created = false;
    const FileDescriptor file(OpenForAppend(name, created, display));
    struct stat status{};
    if (::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode))
        throw JournalWriteError(display, kNotRegular);

    // One writer at a time, so that two appends never both take the file for empty.
    while (::flock(file.get(), LOCK_EX) != 0) {
        if (errno != EINTR)
            throw JournalWriteError(display, WriteFailure(errno));
    }
    if (::fstat(file.get(), &status) != 0)
        throw JournalWriteError(display, WriteFailure(errno));
    const off_t before = status.st_size;

    QByteArray bytes;
    if (before == 0) {
        bytes = JournalHeader();
    } else {
        // A line that an earlier run could not finish (a power cut) is closed first, so that the
        // new one stands on its own. Only the last byte is read; a file that may not be read is
        // taken as it is.
        char last = '\n';
        if (::pread(file.get(), &last, 1, before - 1) == 1 && last != '\n')
            bytes = "\r\n";
    }
    bytes += JournalLine({entry.date, entry.name, entry.weight, entry.difference, entry.percentage});

    if (!AppendFully(file.get(), bytes)) {
        const int error = errno;
        // No half line stays behind: the file goes back to its size before this append.
        if (::ftruncate(file.get(), before) != 0) {
            // Nothing more can be done; the reason of the first failure is the one to tell.
        }
        throw JournalWriteError(display, WriteFailure(error));
    }
    if (::fsync(file.get()) != 0)
        throw JournalWriteError(display, WriteFailure(errno));
    if (created) {
        // The new file's entry in its folder must reach the disk too.
        const FileDescriptor folder(
            ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (folder.get() >= 0 && ::fsync(folder.get()) != 0 && errno != EINVAL)
            throw JournalWriteError(display, WriteFailure(errno));
    }
}
