#include "platform/process.h"

#include "platform/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <dirent.h>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace plat {
namespace {

// How long a tracked process may take to end after it was asked to.
constexpr int kTerminateGraceMs = 2000;

// ---------------------------------------------------------------- single instance

QString lockFileName(const QString& name)
{
    QString safe;
    for (const QChar c : name) {
        const bool plain = (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            || (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            || c == QLatin1Char('-') || c == QLatin1Char('_') || c == QLatin1Char('.');
        safe.append(plain ? c : QLatin1Char('_'));
    }
    if (safe.isEmpty() || safe.startsWith(QLatin1Char('.')))
        safe.prepend(QLatin1Char('_'));
    // The temporary folder is shared by every user: keep their locks apart.
    if (qEnvironmentVariableIsEmpty("QEL_RUNTIME_DIR") && qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        safe += QLatin1Char('-') + QString::number(::getuid());
    return safe + QStringLiteral(".lock");
}

// ---------------------------------------------------------------- starting programs

// Everything a child needs, prepared before fork(): after it only async-signal-safe
// calls are allowed.
struct ExecImage {
    QByteArray path;
    std::vector<QByteArray> args;
    std::vector<char*> argv;
    QByteArray workingDir;
};

QString resolveProgram(const QString& program)
{
    if (program.isEmpty())
        return {};
    if (program.contains(QLatin1Char('/')))
        return QFileInfo(program).absoluteFilePath();
    return QStandardPaths::findExecutable(program);
}

bool prepareImage(const QString& program, const QStringList& arguments, const QString& workingDir,
                  ExecImage& image)
{
    const QString resolved = resolveProgram(program);
    if (resolved.isEmpty())
        return false;
    image.path = QFile::encodeName(resolved);
    image.args.push_back(image.path);
    for (const QString& a : arguments)
        image.args.push_back(a.toLocal8Bit());
    for (QByteArray& a : image.args)
        image.argv.push_back(a.data());
    image.argv.push_back(nullptr);
    if (!workingDir.isEmpty())
        image.workingDir = QFile::encodeName(workingDir);
    return true;
}

// In the child: signals ignored or blocked by us must not stay so in the new program.
void resetSignalsInChild()
{
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    for (const int sig : {SIGPIPE, SIGCHLD, SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGUSR1, SIGUSR2})
        signal(sig, SIG_DFL);
}

// In the child: runs the image, or reports errno through the pipe and exits.
[[noreturn]] void execOrReport(const ExecImage& image, int errorPipe)
{
    resetSignalsInChild();
    if (!image.workingDir.isEmpty() && ::chdir(image.workingDir.constData()) != 0) {
        const int error = errno;
        [[maybe_unused]] const ssize_t n = ::write(errorPipe, &error, sizeof error);
        ::_exit(127);
    }
    ::execv(image.path.constData(), image.argv.data());
    const int error = errno;
    [[maybe_unused]] const ssize_t n = ::write(errorPipe, &error, sizeof error);
    ::_exit(127);
}

// In the parent: waits until the child has run its program (the pipe closes on exec)
// or reported why it could not; 0 on success, else the error number.
int readStartError(int readEnd)
{
    int error = 0;
    char* into = reinterpret_cast<char*>(&error);
    size_t got = 0;
    while (got < sizeof error) {
        const ssize_t n = ::read(readEnd, into + got, sizeof error - got);
        if (n > 0) {
            got += static_cast<size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        break;
    }
    ::close(readEnd);
    return got == sizeof error ? (error != 0 ? error : ECHILD) : 0;
}

pid_t waitRetrying(pid_t pid, int* status, int options)
{
    pid_t r = 0;
    do {
        r = ::waitpid(pid, status, options);
    } while (r < 0 && errno == EINTR);
    return r;
}

int exitCodeOf(int status)
{
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    if (WIFSIGNALED(status))
        return 128 + WTERMSIG(status);
    return -1;
}

// Processes started by a tracked process and then forgotten: reaped when they end.
std::vector<pid_t>& forgottenChildren()
{
    static auto* children = new std::vector<pid_t>;
    return *children;
}

void reapForgottenChildren()
{
    auto& children = forgottenChildren();
    for (auto it = children.begin(); it != children.end();) {
        int status = 0;
        const pid_t r = waitRetrying(*it, &status, WNOHANG);
        it = (r == 0) ? it + 1 : children.erase(it);
    }
}

// ---------------------------------------------------------------- process names

// The start of a small file of /proc, in plain calls: the look at every process runs at
// each start, so it stays cheap.
QByteArray readProcFile(const QByteArray& path)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {};
    char buffer[4096];
    ssize_t got;
    do {
        got = ::read(fd, buffer, sizeof buffer);
    } while (got < 0 && errno == EINTR);
    ::close(fd);
    return got > 0 ? QByteArray(buffer, got) : QByteArray();
}

// A name as the comparison sees it: no folder, no trailing ".exe", lower case.
QString comparable(QString name)
{
    name = lastPathComponent(name.trimmed());
    if (name.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive))
        name.chop(4);
    return name.toLower();
}

bool nameMatches(const QByteArray& name, const QString& wanted)
{
    return !name.isEmpty() && comparable(QString::fromLocal8Bit(name)) == wanted;
}

// procDir: "/proc/<pid>".
bool processHasName(const QByteArray& procDir, const QString& wanted)
{
    if (nameMatches(readProcFile(procDir + "/comm"), wanted))
        return true;
    char target[4096];
    const ssize_t length = ::readlink((procDir + "/exe").constData(), target, sizeof target);
    if (length > 0) {
        QByteArray exe(target, length);
        if (exe.endsWith(" (deleted)"))
            exe.chop(10);
        if (nameMatches(exe, wanted))
            return true;
    }
    const QByteArray cmdline = readProcFile(procDir + "/cmdline");
    const qsizetype end = cmdline.indexOf('\0');
    return nameMatches(end < 0 ? cmdline : cmdline.left(end), wanted);
}

} // namespace

// ---------------------------------------------------------------- SingleInstanceLock

SingleInstanceLock::SingleInstanceLock(const QString& name)
    : path_(joinPath(runtimeDir(), lockFileName(name)))
{
}

SingleInstanceLock::~SingleInstanceLock() { unlock(); }

bool SingleInstanceLock::tryLock()
{
    if (fd_ >= 0)
        return true;
    error_.clear();
    const QString folder = QFileInfo(path_).absolutePath();
    if (!folderExists(folder)) {
        QDir().mkpath(folder);
        ::chmod(QFile::encodeName(folder).constData(), 0700);
    }
    const QByteArray native = QFile::encodeName(path_);
    const int fd = ::open(native.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        error_ = QStringLiteral("cannot open %1: %2").arg(path_, QString::fromLocal8Bit(strerror(errno)));
        return false;
    }
    // The lock belongs to this open file: a second lock object of this process is
    // refused too, and the lock is gone as soon as the holder's process is.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        error_ = errno == EWOULDBLOCK ? QStringLiteral("held by another instance")
                                      : QString::fromLocal8Bit(strerror(errno));
        ::close(fd);
        return false;
    }
    // The owner's process id, for a person looking at the file.
    const QByteArray pid = QByteArray::number(static_cast<qlonglong>(::getpid())) + '\n';
    if (::ftruncate(fd, 0) == 0) {
        [[maybe_unused]] const ssize_t n = ::write(fd, pid.constData(), static_cast<size_t>(pid.size()));
    }
    fd_ = fd;
    return true;
}

void SingleInstanceLock::unlock()
{
    if (fd_ < 0)
        return;
    // The file stays: removing it would let two processes lock two different files.
    ::flock(fd_, LOCK_UN);
    ::close(fd_);
    fd_ = -1;
}

bool SingleInstanceLock::isLocked() const { return fd_ >= 0; }

// ---------------------------------------------------------------- foreign programs

bool isProgramRunning(const QString& name)
{
    const QString wanted = comparable(name);
    if (wanted.isEmpty())
        return false;
    DIR* proc = ::opendir("/proc");
    if (!proc)
        return false;
    bool found = false;
    while (!found) {
        const dirent* entry = ::readdir(proc);
        if (!entry)
            break;
        const char* name = entry->d_name;
        if (*name == '\0' || std::strspn(name, "0123456789") != std::strlen(name))
            continue;   // not a process
        found = processHasName(QByteArrayLiteral("/proc/") + name, wanted);
    }
    ::closedir(proc);
    return found;
}

// ---------------------------------------------------------------- startDetached

bool startDetached(const QString& program, const QStringList& arguments, const QString& workingDir)
{
    ExecImage image;
    if (!prepareImage(program, arguments, workingDir, image))
        return false;
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0)
        return false;

    const pid_t middle = ::fork();
    if (middle < 0) {
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        return false;
    }
    if (middle == 0) {
        // A session of its own, then a grandchild that init adopts: no zombie stays
        // behind and the program is not ended with us.
        ::close(pipeFds[0]);
        ::setsid();
        const pid_t grandchild = ::fork();
        if (grandchild < 0) {
            const int error = errno;
            [[maybe_unused]] const ssize_t n = ::write(pipeFds[1], &error, sizeof error);
            ::_exit(127);
        }
        if (grandchild > 0)
            ::_exit(0);
        execOrReport(image, pipeFds[1]);
    }
    ::close(pipeFds[1]);
    int status = 0;
    waitRetrying(middle, &status, 0);
    return readStartError(pipeFds[0]) == 0;
}

// ---------------------------------------------------------------- TrackedProcess

TrackedProcess::TrackedProcess() = default;

TrackedProcess::~TrackedProcess()
{
    terminate();
    reapForgottenChildren();
}

bool TrackedProcess::start(const QString& program, const QStringList& arguments)
{
    reapForgottenChildren();
    if (pid_ > 0 && !ended_)
        forgottenChildren().push_back(static_cast<pid_t>(pid_));
    pid_ = -1;
    ended_ = false;
    exitCode_ = -1;

    ExecImage image;
    if (!prepareImage(program, arguments, {}, image))
        return false;
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0)
        return false;
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        return false;
    }
    if (child == 0) {
        ::close(pipeFds[0]);
        ::setpgid(0, 0);
        execOrReport(image, pipeFds[1]);
    }
    ::setpgid(child, child);   // also from here, so that the group exists before we use it
    ::close(pipeFds[1]);
    if (readStartError(pipeFds[0]) != 0) {
        int status = 0;
        waitRetrying(child, &status, 0);
        return false;
    }
    pid_ = child;
    return true;
}

bool TrackedProcess::isRunning() const
{
    if (pid_ <= 0 || ended_)
        return false;
    int status = 0;
    const pid_t r = waitRetrying(static_cast<pid_t>(pid_), &status, WNOHANG);
    if (r == 0)
        return true;
    ended_ = true;
    exitCode_ = r > 0 ? exitCodeOf(status) : -1;
    return false;
}

int TrackedProcess::waitForExit(int timeoutMs)
{
    if (pid_ <= 0)
        return -1;
    if (ended_)
        return exitCode_;
    if (timeoutMs < 0) {
        int status = 0;
        const pid_t r = waitRetrying(static_cast<pid_t>(pid_), &status, 0);
        ended_ = true;
        exitCode_ = r > 0 ? exitCodeOf(status) : -1;
        return exitCode_;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (isRunning()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return exitCode_;
}

void TrackedProcess::terminate()
{
    // While the process is not reaped its id cannot be reused, so its group is still ours.
    if (!isRunning())
        return;
    const auto group = static_cast<pid_t>(-pid_);
    ::kill(group, SIGTERM);
    waitForExit(kTerminateGraceMs);
    if (!ended_) {
        ::kill(group, SIGKILL);
        waitForExit(-1);
    }
}

} // namespace plat
