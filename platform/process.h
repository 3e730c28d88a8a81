#pragma once
// Processes: the single-instance lock, the check for a running foreign serial program,
// and starting programs without a shell.
#include <QString>
#include <QStringList>
#include <memory>

namespace plat {

// A lock file under the runtime folder (QEL_RUNTIME_DIR, else XDG_RUNTIME_DIR, else
// the temporary folder). A lock whose owner process no longer runs is stale and taken.
class SingleInstanceLock {
public:
    explicit SingleInstanceLock(const QString& name);
    ~SingleInstanceLock();
    bool tryLock();          // false when another live process holds it
    void unlock();
    bool isLocked() const;

private:
    QString path_;
    int fd_ = -1;
};

// True when a process of that name (its executable's base name, any case) runs.
bool isProgramRunning(const QString& name);

// Starts a program with an argument list (never through a shell) and does not wait.
bool startDetached(const QString& program, const QStringList& arguments = {},
                   const QString& workingDir = {});

// A started process that can be asked about and ended.
class TrackedProcess {
public:
    TrackedProcess();
    ~TrackedProcess();
    bool start(const QString& program, const QStringList& arguments = {});
    bool isRunning() const;
    void terminate();

private:
    long long pid_ = -1;
};

} // namespace plat
