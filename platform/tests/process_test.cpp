/*
 * Tests the single-instance lock, the detached and tracked program starts and the lookup of
 * running programs against real processes. Helpers read /proc to find the live members of a
 * process group, processes by command name and the files a process holds open. eventually() polls
 * for effects that other processes bring about later. LockTest points QEL_RUNTIME_DIR at a fresh
 * temporary folder for each test, so the locks of different tests never meet.
 */
#include "platform/process.h"
#include "platform/testsupport/scoped_env.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <sys/file.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace plat;
using plat::testsupport::ScopedEnv;

namespace {

// Polls a condition for up to a generous limit; true as soon as it holds.
bool eventually(const std::function<bool()>& condition, int limitMs = 20000)
{
    // The condition is tried before the deadline is checked, so a condition that already holds
    // yields true even with a limit of zero. Between tries the loop sleeps 10 ms.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

// Live (not zombie) processes whose process group is group.
QList<pid_t> liveMembersOfGroup(pid_t group)
{
    QList<pid_t> members;
    const QStringList entries = QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& e : entries) {
        bool ok = false;
        const pid_t pid = static_cast<pid_t>(e.toInt(&ok));
        // A pid that vanished meanwhile makes getpgid return -1, which matches no real group, so
        // such an entry is skipped.
        if (!ok || ::getpgid(pid) != group)
            continue;
        QFile stat("/proc/" + e + "/stat");
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        // The command name may itself hold spaces or parentheses, so the state letter is found
        // after the last ')'. In "42 (sh) S 1", close is 6 and the byte at close + 2 is 'S'; a 'Z'
        // marks a zombie, which is left out.
        const qsizetype close = line.lastIndexOf(')');
        if (close >= 0 && line.mid(close + 2, 1) != "Z")
            members.append(pid);
    }
    return members;
}

// Pids of live processes whose command name is name.
QList<pid_t> processesNamed(const QString& name)
{
    QList<pid_t> found;
    const QStringList entries = QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& e : entries) {
        bool ok = false;
        const pid_t pid = static_cast<pid_t>(e.toInt(&ok));
        QFile comm("/proc/" + e + "/comm");
        // The comm file holds the name the kernel keeps, cut to 15 bytes and ending in a newline,
        // hence trimmed().
        if (ok && comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == name.toLocal8Bit())
            found.append(pid);
    }
    return found;
}

// The files a process holds open.
QStringList openFilesOf(pid_t pid)
{
    QStringList files;
    const QString fdDir = QStringLiteral("/proc/%1/fd").arg(pid);
    // The fd entries for pipes and sockets are links with no existing target, and QDir lists such
    // broken links only with QDir::System.
    for (const QString& fd : QDir(fdDir).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System))
        files.append(QFile::symLinkTarget(fdDir + "/" + fd));
    return files;
}

// A copy of sleep under another name, so that a test can look for it.
QString sleeperNamed(const QTemporaryDir& dir, const QString& name)
{
    const QString path = dir.path() + "/" + name;
    // The copy runs sleep but under the chosen file name, which is what the kernel then reports as
    // the command name. Setting the owner's execute bit lets it start.
    QFile::copy("/bin/sleep", path);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

class LockTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // Made in SetUp because the path depends on dir. The "/run" subfolder does not exist yet,
        // so the lock has to create it.
        env = std::make_unique<ScopedEnv>("QEL_RUNTIME_DIR", QFile::encodeName(dir.path() + "/run"));
    }
    QTemporaryDir dir;
    std::unique_ptr<ScopedEnv> env;
};

} // namespace

TEST_F(LockTest, OnlyOneHolderAtATime)
{
    // Objects with one name contend for one lock, while another name gets its own. A second
    // tryLock by the holder returns true, and a refused tryLock leaves an error text.
    SingleInstanceLock first(QStringLiteral("QelMonitor"));
    SingleInstanceLock second(QStringLiteral("QelMonitor"));
    SingleInstanceLock other(QStringLiteral("Sondrel"));
    EXPECT_TRUE(first.path().startsWith(dir.path() + "/run/"));   // folder created
    ASSERT_TRUE(first.tryLock());
    EXPECT_TRUE(first.isLocked());
    EXPECT_TRUE(first.tryLock());   // holding it already
    EXPECT_FALSE(second.tryLock());
    EXPECT_FALSE(second.isLocked());
    EXPECT_FALSE(second.errorString().isEmpty());
    EXPECT_TRUE(other.tryLock());
    first.unlock();
    EXPECT_FALSE(first.isLocked());
    EXPECT_TRUE(second.tryLock());
}

TEST_F(LockTest, ReleasedWhenTheObjectGoes)
{
    {
        SingleInstanceLock held(QStringLiteral("QelMonitor"));
        ASSERT_TRUE(held.tryLock());
    }
    SingleInstanceLock next(QStringLiteral("QelMonitor"));
    EXPECT_TRUE(next.tryLock());
}

// Another process holds the lock until it dies; a lock file left behind by a dead
// owner (with its pid still written in it) does not block the next start.
TEST_F(LockTest, HeldByAnotherProcessUntilItDies)
{
    SingleInstanceLock probe(QStringLiteral("QelMonitor"));
    // The probe creates the folder and the lock file for the child to open, then unlocks, so that
    // the child's flock alone decides who holds it.
    ASSERT_TRUE(probe.tryLock());   // creates the folder and file
    probe.unlock();
    const QByteArray path = QFile::encodeName(probe.path());

    // The pipe makes the parent wait until the child reports its flock result. Without it,
    // probe.tryLock() could run before the child holds the lock.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t owner = ::fork();
    ASSERT_GE(owner, 0);
    if (owner == 0) {
        const int fd = ::open(path.constData(), O_RDWR);
        const char ok = (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0) ? '1' : '0';
        [[maybe_unused]] const ssize_t n = ::write(ready[1], &ok, 1);
        ::pause();
        ::_exit(0);
    }
    ::close(ready[1]);
    char ok = 0;
    ASSERT_EQ(::read(ready[0], &ok, 1), 1);
    ::close(ready[0]);
    ASSERT_EQ(ok, '1');

    // The file stays after the owner is killed and reaped, so the later tryLock shows that the
    // file's mere presence does not block a new holder.
    EXPECT_FALSE(probe.tryLock());
    ::kill(owner, SIGKILL);
    int status = 0;
    ::waitpid(owner, &status, 0);
    EXPECT_TRUE(probe.tryLock());
}

// Programs we start must not inherit the lock: it would outlive us in them.
TEST_F(LockTest, StartedProgramsDoNotInheritTheLock)
{
    SingleInstanceLock held(QStringLiteral("QelMonitor"));
    ASSERT_TRUE(held.tryLock());
    TrackedProcess child;
    ASSERT_TRUE(child.start("/bin/sleep", {"60"}));
    // A lock descriptor inherited across exec would show up among these targets.
    const QStringList files = openFilesOf(static_cast<pid_t>(child.pid()));
    ASSERT_FALSE(files.isEmpty());   // its standard streams at least
    EXPECT_FALSE(files.contains(held.path()));
}

TEST_F(LockTest, NameCannotLeaveTheRuntimeFolder)
{
    // The name holds "../" parts and a space, yet the lock file must stay directly in the runtime
    // folder.
    SingleInstanceLock lock(QStringLiteral("../../escape/Qel Monitor"));
    EXPECT_EQ(QFileInfo(lock.path()).absolutePath(), dir.path() + "/run");
    EXPECT_TRUE(lock.tryLock());
    EXPECT_TRUE(QFileInfo::exists(lock.path()));
}

// Without a runtime folder the lock lives in the shared temporary folder, one per user.
TEST(LockPlace, TemporaryFolderLocksArePerUser)
{
    ScopedEnv runtime("QEL_RUNTIME_DIR", QByteArray());
    ScopedEnv xdg("XDG_RUNTIME_DIR", QByteArray());
    const SingleInstanceLock lock(QStringLiteral("QelMonitor"));
    // Example: with uid 1000 the path is /tmp/QelMonitor-1000.lock, so users who share the
    // temporary folder get separate locks.
    EXPECT_EQ(lock.path(), QStringLiteral("%1/QelMonitor-%2.lock").arg(QDir::tempPath()).arg(::getuid()));
}

TEST_F(LockTest, UnusableRuntimeFolderIsReported)
{
    // A plain file where the runtime folder should be makes folder creation fail; tryLock must
    // fail and give a reason.
    QFile blocker(dir.path() + "/file");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    ScopedEnv broken("QEL_RUNTIME_DIR", QFile::encodeName(dir.path() + "/file"));
    SingleInstanceLock lock(QStringLiteral("QelMonitor"));
    EXPECT_FALSE(lock.tryLock());
    EXPECT_FALSE(lock.errorString().isEmpty());
}

TEST(ForeignProgram, FoundByNameInAnyCase)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The pid keeps the names apart from those of other runs. The rows cover case, a ".exe" on
    // either side, the 15-byte cut of the kernel's command name, and a prefix or a longer name
    // that must not match.
    const QString stem = QStringLiteral("Pelltest%1").arg(::getpid());
    struct Case { QString file; QString query; bool found; };
    const Case cases[] = {
        {stem, stem, true},
        {stem, stem.toUpper(), true},
        {stem, stem.toLower() + ".EXE", true},
        {stem + ".exe", stem, true},                          // a Windows build
        {stem + "WithALongName", stem + "WithALongName", true},   // command name is cut at 15
        {stem, stem.left(stem.size() - 1), false},
        {stem, stem + "x", false},
    };
    for (const Case& c : cases) {
        TrackedProcess p;
        ASSERT_TRUE(p.start(sleeperNamed(dir, c.file), {"60"})) << qPrintable(c.file);
        EXPECT_EQ(isProgramRunning(c.query), c.found) << qPrintable(c.file) << " / " << qPrintable(c.query);
        p.terminate();
        EXPECT_FALSE(isProgramRunning(c.query)) << qPrintable(c.query);
    }
    EXPECT_FALSE(isProgramRunning(QString()));
}

TEST(StartDetached, ArgumentsReachTheProgramUntouched)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Shell syntax in an argument is just text of a file name.
    const QString odd = dir.path() + "/a b; touch injected $(id) 'q' \"dq\" *";
    ASSERT_TRUE(startDetached("touch", {odd}));
    EXPECT_TRUE(eventually([&] { return QFileInfo::exists(odd); }));
    EXPECT_FALSE(QFileInfo::exists(dir.path() + "/injected"));
    EXPECT_FALSE(QFileInfo::exists("injected"));
}

TEST(StartDetached, RunsInTheWorkingFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(startDetached("/usr/bin/touch", {"made-here"}, dir.path()));
    EXPECT_TRUE(eventually([&] { return QFileInfo::exists(dir.path() + "/made-here"); }));
}

TEST(StartDetached, ReportsWhatCannotStart)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile plain(dir.path() + "/notaprogram");
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.write("data");
    plain.close();
    EXPECT_FALSE(startDetached(dir.path() + "/missing"));
    // A name not found on the search path, a file that is not executable, an empty program name
    // and a missing working folder all return false.
    EXPECT_FALSE(startDetached("no-such-program-anywhere-qel"));
    EXPECT_FALSE(startDetached(plain.fileName()));
    EXPECT_FALSE(startDetached(QString()));
    EXPECT_FALSE(startDetached("/bin/true", {}, dir.path() + "/no-such-folder"));
}

// The program runs in a session of its own, is not our child, and no zombie is left.
TEST(StartDetached, OutlivesUsWithoutZombie)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString name = QStringLiteral("qeldet%1").arg(::getpid());
    ASSERT_TRUE(startDetached(sleeperNamed(dir, name), {"60"}));
    QList<pid_t> found;
    ASSERT_TRUE(eventually([&] { found = processesNamed(name); return !found.isEmpty(); }));
    const pid_t detached = found.first();
    EXPECT_NE(::getsid(detached), ::getsid(0));
    int status = 0;
    errno = 0;
    // ECHILD from waitpid(-1, ...) means this process has no children at all, so the detached
    // program was handed to another parent.
    EXPECT_EQ(::waitpid(-1, &status, WNOHANG), -1);   // no child of ours at all
    EXPECT_EQ(errno, ECHILD);
    ::kill(detached, SIGKILL);
}

TEST(TrackedProcessTest, ReportsRunningAndExitCodes)
{
    struct Case { const char* program; int exitCode; };
    const Case cases[] = {{"/bin/true", 0}, {"/bin/false", 1}};
    for (const Case& c : cases) {
        TrackedProcess p;
        ASSERT_TRUE(p.start(c.program));
        EXPECT_GT(p.pid(), 0);
        EXPECT_EQ(p.waitForExit(20000), c.exitCode) << c.program;
        EXPECT_FALSE(p.isRunning());
    }
}

TEST(TrackedProcessTest, TerminateEndsItAndItsChildren)
{
    TrackedProcess p;
    // Together with the shell, the two sleeps make three processes in the group whose id is the
    // shell's pid, and terminate must end all of them.
    ASSERT_TRUE(p.start("/bin/sh", {"-c", "sleep 60 & sleep 60; wait"}));
    EXPECT_TRUE(p.isRunning());
    EXPECT_EQ(p.waitForExit(0), -1);   // still running
    const auto group = static_cast<pid_t>(p.pid());
    ASSERT_TRUE(eventually([&] { return liveMembersOfGroup(group).size() >= 3; }));
    p.terminate();
    EXPECT_FALSE(p.isRunning());
    // An end by signal reads as 128 plus the signal number: 143 for SIGTERM and 137 for SIGKILL.
    EXPECT_EQ(p.waitForExit(0), 128 + SIGTERM);
    EXPECT_TRUE(eventually([&] { return liveMembersOfGroup(group).isEmpty(); }));
}

TEST(TrackedProcessTest, ForcesAProcessThatIgnoresTheRequest)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString marker = dir.path() + "/trapped";
    TrackedProcess p;
    // "$0" is the marker path passed after the script. The file appears only after the trap is
    // set, so SIGTERM cannot arrive before the trap is in place.
    ASSERT_TRUE(p.start("/bin/sh", {"-c", "trap '' TERM; touch \"$0\"; sleep 60", marker}));
    ASSERT_TRUE(eventually([&] { return QFileInfo::exists(marker); }));
    p.terminate();
    EXPECT_FALSE(p.isRunning());
    EXPECT_EQ(p.waitForExit(0), 128 + SIGKILL);
}

TEST(TrackedProcessTest, EndsItsProcessWhenDestroyed)
{
    pid_t pid = 0;
    {
        TrackedProcess p;
        ASSERT_TRUE(p.start("/bin/sleep", {"60"}));
        pid = static_cast<pid_t>(p.pid());
    }
    errno = 0;
    // Signal 0 only checks for existence. ESRCH means no process is left at all; an unreaped
    // zombie would still answer.
    EXPECT_EQ(::kill(pid, 0), -1);   // gone and reaped
    EXPECT_EQ(errno, ESRCH);
}

// Starting again lets the previous process run on (a second viewer stays open) and
// still reaps it once it ends.
TEST(TrackedProcessTest, StartingAgainForgetsThePreviousProcess)
{
    TrackedProcess p;
    ASSERT_TRUE(p.start("/bin/sleep", {"60"}));
    const auto first = static_cast<pid_t>(p.pid());
    ASSERT_TRUE(p.start("/bin/sleep", {"60"}));
    EXPECT_NE(p.pid(), first);
    EXPECT_EQ(::kill(first, 0), 0);
    ::kill(first, SIGKILL);
    // After SIGKILL the first process remains a zombie until something reaps it; the poll below
    // expects a later start to do so.
    p.terminate();
    EXPECT_TRUE(eventually([&] {   // any later start reaps what was forgotten
        TrackedProcess reaper;
        reaper.start("/bin/true");
        return ::kill(first, 0) == -1 && errno == ESRCH;
    }));
}

TEST(TrackedProcessTest, FailedStartTracksNothing)
{
    TrackedProcess p;
    // After a failed start nothing is tracked: isRunning() is false, waitForExit gives -1 and
    // terminate does nothing.
    EXPECT_FALSE(p.start("/nonexistent/viewer"));
    EXPECT_FALSE(p.isRunning());
    EXPECT_EQ(p.waitForExit(0), -1);
    p.terminate();
}
