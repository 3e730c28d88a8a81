#pragma once
// Processes: the single-instance lock, the check for a running foreign serial program,
// and starting programs without a shell.
#include <QString>
#include <QStringList>
#include <memory>

namespace plat {

// A lock file under the runtime folder (QEL_RUNTIME_DIR, else XDG_RUNTIME_DIR, else
// the temporary folder). A lock whose owner process no longer runs is stale and taken:
// the lock is an advisory lock on the open file, which dies with its process. The
// name is used as a file name only (any "/" or other odd character becomes "_").
class SingleInstanceLock {
public:
    explicit SingleInstanceLock(const QString& name);
    ~SingleInstanceLock();
    SingleInstanceLock(const SingleInstanceLock&) = delete;
    SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;
    // False when another holder has it (another process, or another lock object of
    // this process), and also when the lock file cannot be created (see errorString).
    bool tryLock();
    void unlock();
    bool isLocked() const;
    QString path() const { return path_; }
    QString errorString() const { return error_; }   // why the last tryLock failed

private:
    QString path_;
    int fd_ = -1;
    QString error_;
};

// True when a process of that name runs: its command name, the base name of its
// executable or of the first word of its command line equals name, in any case, with
// or without ".exe" (a Windows program run under a compatibility layer).
bool isProgramRunning(const QString& name);

// Starts a program with an argument list (never through a shell) and does not wait.
// A program given without a "/" is looked up in PATH. The program runs in a session of
// its own, outlives us and leaves no zombie. False when it could not be started.
bool startDetached(const QString& program, const QStringList& arguments = {},
                   const QString& workingDir = {});

// A started process that can be asked about and ended. It runs in a process group of
// its own, so that ending it also ends what it started. The object ends its process
// when it is destroyed; starting again forgets the previous process without ending it.
class TrackedProcess {
public:
    TrackedProcess();
    ~TrackedProcess();
    TrackedProcess(const TrackedProcess&) = delete;
    TrackedProcess& operator=(const TrackedProcess&) = delete;
    bool start(const QString& program, const QStringList& arguments = {});
    bool isRunning() const;
    void terminate();   // asks it to end, then forces it after a short grace period
    // Waits up to timeoutMs (below 0: without limit) for the process to end; its exit
    // code (128 + signal number when a signal ended it), or -1 while it still runs or
    // when no process was started.
    int waitForExit(int timeoutMs = -1);
    long long pid() const { return pid_; }

private:
    long long pid_ = -1;
    mutable bool ended_ = false;
    mutable int exitCode_ = -1;
};

} // namespace plat
