#include "platform/front_request.h"

#include "platform/process.h"

#include <QLocalServer>
#include <QLocalSocket>

namespace plat {

QString frontRequestPath(const SingleInstanceLock& lock)
{
    return lock.path() + QStringLiteral(".front");
}

FrontRequests::FrontRequests(QString socketPath, std::function<void()> onRequest)
    : path_(std::move(socketPath)), onRequest_(std::move(onRequest)), server_(new QLocalServer(this))
{
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* caller = server_->nextPendingConnection()) {
            caller->abort();
            caller->deleteLater();
            if (onRequest_)
                onRequest_();
        }
    });
}

FrontRequests::~FrontRequests()
{
    server_->close();
}

bool FrontRequests::listen()
{
    if (server_->isListening() || server_->listen(path_))
        return true;
    QLocalServer::removeServer(path_);
    return server_->listen(path_);
}

bool askToComeToFront(const QString& socketPath, int timeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(socketPath, QIODevice::WriteOnly);
    const bool reached = socket.waitForConnected(timeoutMs);
    socket.abort();
    return reached;
}

} // namespace plat
