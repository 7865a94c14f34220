#include "SingleInstance.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QStandardPaths>

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <utility>

namespace {

// Where the socket for `patientFile` lives: the user's runtime folder, which only the user
// may enter; empty when there is none or the name would not fit a socket address.
QByteArray SocketPath(const QString& patientFile)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        return {};
    const QByteArray path = QFile::encodeName(folder + QLatin1Char('/') + InstanceSocketName(patientFile));
    return std::size_t(path.size()) < sizeof(sockaddr_un::sun_path) ? path : QByteArray();
}

sockaddr_un AddressOf(const QByteArray& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
    return address;
}

// True when the process at the other end of `connection` runs as this user.
bool SameUser(int connection)
{
#ifdef SO_PEERCRED
    ucred peer{};
    socklen_t length = sizeof peer;
    return ::getsockopt(connection, SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0 && peer.uid == ::getuid();
#else
    uid_t uid = 0;
    gid_t gid = 0;
    return ::getpeereid(connection, &uid, &gid) == 0 && uid == ::getuid();
#endif
}

} // namespace

QString InstanceSocketName(const QString& patientFile)
{
    // The file may not exist yet: its folder's canonical path and its name.
    const QFileInfo file(patientFile);
    QString folder = QFileInfo(file.absolutePath()).canonicalFilePath();
    if (folder.isEmpty())
        folder = file.absolutePath();
    const QByteArray key = (folder + QLatin1Char('/') + file.fileName()).toUtf8();
    const QByteArray hash = QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(32);
    return QStringLiteral("kelmora-%1.socket").arg(QString::fromLatin1(hash));
}

bool RaiseRunningInstance(const QString& patientFile)
{
    const QByteArray path = SocketPath(patientFile);
    if (path.isEmpty())
        return false;
    const FileDescriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    const sockaddr_un address = AddressOf(path);
    // A local connection is made or refused at once; the listener answers by closing it.
    return socket.get() >= 0 &&
           ::connect(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
}

RunningInstance::RunningInstance(const QString& patientFile, QObject* parent)
    : QObject(parent), path_(SocketPath(patientFile))
{
    if (path_.isEmpty())
        return;
    FileDescriptor listener(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (listener.get() < 0)
        return;
    // This run holds the lock: a socket left there was left by a run that was killed.
    ::unlink(path_.constData());
    const sockaddr_un address = AddressOf(path_);
    if (::bind(listener.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        return;
    if (::listen(listener.get(), 4) != 0) {
        ::unlink(path_.constData());
        return;
    }
    listener_ = std::move(listener);
    notifier_ = new QSocketNotifier(listener_.get(), QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &RunningInstance::Answer);
}

RunningInstance::~RunningInstance()
{
    if (listener_.get() < 0)
        return;
    // The notifier goes before its socket closes (after this).
    delete notifier_;
    ::unlink(path_.constData());
}

void RunningInstance::Answer()
{
    bool asked = false;
    for (;;) {
        const FileDescriptor connection(::accept4(listener_.get(), nullptr, nullptr, SOCK_CLOEXEC));
        if (connection.get() < 0)
            break;
        asked = asked || SameUser(connection.get());
    }
    if (asked)
        Raise();
}

void RunningInstance::Raise()
{
    QWidget* target = QApplication::activeModalWidget();
    if (!target)
        target = window_;
    if (!target)
        return;
    target->setWindowState(target->windowState() & ~Qt::WindowMinimized);
    target->show();
    target->raise();
    target->activateWindow();
}
