#pragma once
// A second start of a program asks the one that runs to bring its window to the front.
// The running program listens on a local socket beside its single-instance lock, which
// only the same user may reach; a connection is the whole request (nothing is read from
// it, so nothing a caller sends can change what the program does).
#include <QObject>
#include <QString>
#include <functional>

class QSocketNotifier;

namespace plat {

class SingleInstanceLock;

// The socket of a lock: its path followed by ".front".
QString frontRequestPath(const SingleInstanceLock& lock);

class FrontRequests : public QObject {
public:
    // onRequest runs in the event loop once for each request.
    FrontRequests(QString socketPath, std::function<void()> onRequest);
    ~FrontRequests() override;
    // Listens; a socket left by an earlier run that was killed is replaced (the caller
    // holds the lock, so no other program listens there). False when it cannot listen.
    bool listen();

private:
    bool bindAndListen();
    void takeRequests();
    void close();

    QString path_;
    std::function<void()> onRequest_;
    int fd_ = -1;                           // the listening socket, -1 while not listening
    QSocketNotifier* notifier_ = nullptr;   // a caller waiting at it
};

// Connects to the running program's socket (the request) and waits at most timeoutMs;
// false when no program listens there.
bool askToComeToFront(const QString& socketPath, int timeoutMs = 1000);

} // namespace plat
