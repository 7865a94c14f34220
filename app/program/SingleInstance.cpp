#include "SingleInstance.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QWidget>

#include <unistd.h>

namespace {

constexpr int kConnectTimeoutMs = 1000;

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
    return QStringLiteral("kelmora-%1-%2").arg(::getuid()).arg(QString::fromLatin1(hash));
}

bool RaiseRunningInstance(const QString& patientFile)
{
    QLocalSocket socket;
    socket.connectToServer(InstanceSocketName(patientFile));
    if (!socket.waitForConnected(kConnectTimeoutMs))
        return false;
    socket.disconnectFromServer();
    return true;
}

RunningInstance::RunningInstance(const QString& patientFile, QObject* parent)
    : QObject(parent), server_(new QLocalServer(this))
{
    const QString name = InstanceSocketName(patientFile);
    // This run holds the lock: a socket left there was left by a run that was killed.
    QLocalServer::removeServer(name);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, &RunningInstance::Raise);
    server_->listen(name);
}

void RunningInstance::Raise()
{
    while (QLocalSocket* connection = server_->nextPendingConnection()) {
        connect(connection, &QLocalSocket::disconnected, connection, &QObject::deleteLater);
        connection->disconnectFromServer();
    }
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
