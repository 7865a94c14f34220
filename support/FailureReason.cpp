/*
 * Turns the error number of a failed read or write into a short French reason for the user. The
 * usual numbers get a fixed phrase, and any other number falls back to the system's own text after
 * a French prefix.
 */
#include "FailureReason.h"

#include <cerrno>
#include <cstring>

namespace {

// Reached for any number that no switch names: the C library's message for it, converted from the
// local 8-bit encoding.
QString SystemReason(int error)
{
    return QStringLiteral("erreur système : %1").arg(QString::fromLocal8Bit(std::strerror(error)));
}

} // namespace

QString NotRegularReason()
{
    return QStringLiteral("ce n'est pas un fichier ordinaire");
}

// ENOENT on a read is reported as a link to a missing file, not as a missing path.
QString ReadFailureReason(int error)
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
        return SystemReason(error);
    }
}

// A full disk, an exceeded quota and a file grown too large all read as "disque plein", and EROFS
// reads as a refused write, like EACCES and EPERM.
QString WriteFailureReason(int error)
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
        return NotRegularReason(); // a FIFO that no one reads
    default:
        return SystemReason(error);
    }
}
