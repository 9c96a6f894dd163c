// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/SingleInstance.h"

#include "platform/PrivateFiles.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>

#include <unistd.h>

namespace platform {
namespace {

// A start racing another may find the lock taken before its holder listens.
constexpr int AnswerWaitMs = 3000;
constexpr int KnockWaitMs = 500;
constexpr int RetryPauseMs = 100;

// In the temporary folder anybody may have made the folder first: the lock
// guards nothing unless the folder is the user's alone.
bool ownedByUserAlone(const QString& folder)
{
    const QFileInfo info(folder);
    const auto othersWrite = QFileDevice::WriteGroup | QFileDevice::WriteOther;
    return info.isDir() && info.ownerId() == geteuid() && !(info.permissions() & othersWrite);
}

} // namespace

SingleInstance::SingleInstance(QString folder, QString name, QObject* parent)
    : QObject(parent),
      folder_(std::move(folder)),
      name_(std::move(name)),
      lock_(folder_ + QLatin1Char('/') + name_ + QStringLiteral(".lock"))
{
    // A running holder keeps its lock however old it is; only one whose
    // process has gone is stale.
    lock_.setStaleLockTime(0);
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::defaultFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(runtime).isDir())
        return runtime;
    return QDir::tempPath() + QStringLiteral("/headliner-") + QString::number(geteuid());
}

SingleInstance::Claim SingleInstance::claim()
{
    if (!makePrivateFolder(folder_) || !ownedByUserAlone(folder_)) {
        errorText_ = QStringLiteral("%1 is not a folder of this user's alone").arg(folder_);
        return Claim::Unguarded;
    }
    const QDeadlineTimer deadline(AnswerWaitMs);
    for (;;) {
        if (lock_.tryLock(0))
            return listen() ? Claim::First : Claim::Unguarded;
        if (lock_.error() != QLockFile::LockFailedError) {
            errorText_ = QStringLiteral("cannot write %1").arg(lock_.fileName());
            return Claim::Unguarded;
        }
        if (knock())
            return Claim::Told;
        if (deadline.hasExpired()) {
            errorText_ = QStringLiteral("another start holds %1 but does not answer").arg(lock_.fileName());
            return Claim::NoAnswer;
        }
        QThread::msleep(RetryPauseMs);
    }
}

QString SingleInstance::socketPath() const
{
    return folder_ + QLatin1Char('/') + name_ + QStringLiteral(".socket");
}

bool SingleInstance::listen()
{
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    // A socket file left by a start that was killed; the lock says it is dead.
    QLocalServer::removeServer(socketPath());
    if (!server_->listen(socketPath())) {
        errorText_ = QStringLiteral("cannot listen on %1: %2").arg(socketPath(), server_->errorString());
        return false;
    }
    connect(server_, &QLocalServer::newConnection, this, &SingleInstance::answer);
    return true;
}

bool SingleInstance::knock()
{
    QLocalSocket socket;
    socket.connectToServer(socketPath());
    if (!socket.waitForConnected(KnockWaitMs))
        return false;
    socket.disconnectFromServer();
    return true;
}

void SingleInstance::answer()
{
    // The connection is the whole message.
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        socket->disconnectFromServer();
        socket->deleteLater();
        emit activationRequested();
    }
}

} // namespace platform
