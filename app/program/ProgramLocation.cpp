/*
 * Reads the program's path from /proc/self/exe as raw bytes, falling back to Qt's path. The path
 * is accepted only when it is absolute and its decoded text encodes back to the same bytes.
 */
#include "ProgramLocation.h"

#include "Errors.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

namespace {

const QString kAdvice = QStringLiteral(" Renommez ce dossier ou placez Kelmora dans un dossier dont le nom ne "
                                       "contient que des caractères ordinaires, puis relancez-le.");

// The program file's path as the system gives it, bytes unchanged.
QByteArray ProgramFileBytes()
{
    QByteArray bytes(4096, '\0');
    for (;;) {
        const ssize_t n = ::readlink("/proc/self/exe", bytes.data(), std::size_t(bytes.size()));
        if (n < 0)
            return QFile::encodeName(QCoreApplication::applicationFilePath());
        // readlink truncates without telling, so a result that fills the buffer may be cut; the
        // buffer doubles until the path fits with room left.
        if (n < bytes.size()) {
            bytes.truncate(n);
            return bytes;
        }
        bytes.resize(bytes.size() * 2);
    }
}

} // namespace

QString ProgramFilePath()
{
    const QByteArray bytes = ProgramFileBytes();
    if (!bytes.startsWith('/'))
        throw KelmoraError(QStringLiteral("Kelmora ne trouve pas le dossier où il est installé.") + kAdvice);
    const QString path = QFile::decodeName(bytes);
    // A name the system encoding cannot represent decodes with losses, which this round trip
    // detects.
    if (QFile::encodeName(path) != bytes)
        throw KelmoraError(QStringLiteral("Kelmora ne peut pas lire le nom du dossier où il est installé : %1.")
                               .arg(path)
                           + kAdvice);
    return path;
}

QString SettingsFileOf(const QString& programPath)
{
    const QFileInfo program(programPath);
    return program.absolutePath() + QLatin1Char('/') + program.completeBaseName() + QStringLiteral(".ini");
}
