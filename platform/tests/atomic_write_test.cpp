#include "platform/atomic_write.h"
#include "platform/testsupport/full_tmpfs.h"
#include "platform/testsupport/scoped_env.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void writePlain(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

class AtomicWrite : public ::testing::TestWithParam<plat::WriteStep> {
protected:
    void TearDown() override { plat::setWriteFaultHook(nullptr); }
    QTemporaryDir dir;
    QString path(const char* name) const { return dir.filePath(QLatin1String(name)); }
};

// A failure at any step leaves the old bytes, no temporary file, and says which step.
TEST_P(AtomicWrite, FailureAtEveryStepKeepsTheOldFile)
{
    const QString file = path("LastBankConfigENG.ini");
    writePlain(file, "old\r\n");
    const plat::WriteStep failing = GetParam();
    plat::setWriteFaultHook([failing](plat::WriteStep step) { return step == failing ? ENOSPC : 0; });

    const plat::WriteResult r = plat::writeFileAtomically(file, QByteArray(100000, 'x'));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.failedStep, failing);
    EXPECT_EQ(r.error, ENOSPC);
    EXPECT_TRUE(r.reason.contains(QStringLiteral("LastBankConfigENG.ini"))) << r.reason.toStdString();
    EXPECT_EQ(readAll(file), QByteArray("old\r\n"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("LastBankConfigENG.ini")});
}

INSTANTIATE_TEST_SUITE_P(Steps, AtomicWrite,
                         ::testing::Values(plat::WriteStep::Open, plat::WriteStep::Write, plat::WriteStep::Mode,
                                           plat::WriteStep::Sync, plat::WriteStep::Close, plat::WriteStep::Rename));

// Bytes read a piece at a time: the whole source lands, in pieces no larger than the
// writer's buffer; a source that fails part way, or a piece the disk refuses, leaves the
// old file and no temporary.
TEST(AtomicWriteFile, ChunkSourceCopiesWholeOrNothing)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("copy.csv"));
    QByteArray source;
    for (int i = 0; i < 300000; ++i)
        source.append(static_cast<char>((i * 131) ^ (i >> 9)));
    struct Case {
        const char* name;
        qint64 failAt;        // the source fails when asked from this offset on; -1 never
        int diskFullAtWrite;  // the disk refuses this piece (1-based); 0 never
    };
    const Case cases[] = {{"whole", -1, 0}, {"source fails part way", 200000, 0}, {"third piece refused", -1, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writePlain(file, "old\r\n");
        qint64 offset = 0;
        qint64 largest = 0;
        int writes = 0;
        plat::setWriteFaultHook([&](plat::WriteStep step) {
            return step == plat::WriteStep::Write && ++writes == c.diskFullAtWrite ? ENOSPC : 0;
        });
        const plat::WriteResult r = plat::writeFileAtomically(file, [&](char* buffer, qint64 size) -> qint64 {
            if (c.failAt >= 0 && offset >= c.failAt)
                return -1;
            const qint64 n = std::min<qint64>(size, source.size() - offset);
            std::memcpy(buffer, source.constData() + offset, static_cast<size_t>(n));
            offset += n;
            largest = std::max(largest, size);
            return n;
        });
        plat::setWriteFaultHook(nullptr);
        EXPECT_LE(largest, 64 * 1024);
        if (c.failAt < 0 && c.diskFullAtWrite == 0) {
            EXPECT_TRUE(r.ok) << r.reason.toStdString();
            EXPECT_EQ(readAll(file), source);
            EXPECT_GE(writes, 5);
        } else {
            EXPECT_FALSE(r.ok);
            EXPECT_EQ(r.failedStep, plat::WriteStep::Write);
            EXPECT_EQ(r.error, c.failAt >= 0 ? EIO : ENOSPC);
            EXPECT_EQ(readAll(file), QByteArray("old\r\n"));
        }
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("copy.csv")});
    }
}

TEST(AtomicWriteFile, ReplacesAndKeepsThePermissionBits)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Setting.INI"));
    writePlain(file, "old");
    ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0640), 0);
    ASSERT_TRUE(plat::writeFileAtomically(file, "new").ok);
    EXPECT_EQ(readAll(file), QByteArray("new"));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    const plat::WriteResult missing = plat::writeFileAtomically(dir.filePath(QStringLiteral("no/such/file")), "x");
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(missing.failedStep, plat::WriteStep::Open);
}

// A real full file system: a small tmpfs, where this machine lets the test mount one.
TEST(AtomicWriteFile, FullFileSystemKeepsTheOldFile)
{
    QTemporaryDir dir;
    const plat::testsupport::FullTmpfs full(dir.path());
    if (!full.mounted())
        GTEST_SKIP() << full.skipReason();
    const QString file = dir.filePath(QStringLiteral("ObjectInfoLast.ini"));
    writePlain(file, "old\r\n");
    const plat::WriteResult r = plat::writeFileAtomically(file, QByteArray(256 * 1024, 'x'));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, ENOSPC);
    EXPECT_EQ(readAll(file), QByteArray("old\r\n"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST(AtomicWriteFile, RemovesOnlyTheTemporaryNamesOfTheGivenFiles)
{
    QTemporaryDir dir;
    const struct {
        const char* name;
        bool removed;
    } present[] = {
        {".qeltmp.Setting.INI.003fa9c1", true},     // the writer's own name
        {".qeltmp.ObjectInfoLast.ini.00000000", true},
        {".qeltmp.LastBankConfigENG.ini.deadbeef", true},
        // Everything else is someone's file, however much it looks like a temporary.
        {"LastBankConfigENG.ini.aB3xYz", false},
        {"ObjectInfoLast.ini.Copy01", false},
        {"TYPE.INI.orig01", false},
        {"Setting.INI.Backup", false},
        {"ObjectInfoLast.ini.backup", false},
        {".qeltmp.Other.ini.003fa9c1", false},    // not one of the given files
        {".qeltmp.Setting.INI.zzzzzzzz", false},
        {".qeltmp.Setting.INI.123456789", false}, // another count of digits than the writer's
        {".qeltmp.Setting.INI.3fa9c1", false},
        {".qeltmp.Setting.INI.003FA9C1", false},
        {".Setting.INI.tmp3fa9c1", false},        // looks like a temporary, but of no form of ours
        {"qeltmp.Setting.INI.003fa9c1", false},
        {"Setting.INI", false},
    };
    QStringList kept;
    int expectedRemoved = 0;
    for (const auto& p : present) {
        writePlain(dir.filePath(QLatin1String(p.name)), "x");
        if (p.removed)
            ++expectedRemoved;
        else
            kept << QLatin1String(p.name);
    }
    const int removed = plat::removeTemporaryFiles(
        dir.path(), {QStringLiteral("Setting.INI"), QStringLiteral("LastBankConfigENG.ini"),
                     QStringLiteral("ObjectInfoLast.ini"), QStringLiteral("TYPE.INI")});
    EXPECT_EQ(removed, expectedRemoved);
    kept.sort();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), kept);
}

// A save removes the temporaries that killed saves of the same file left in its folder,
// and nothing of other files or of the user's.
TEST(AtomicWriteFile, SaveRemovesLeftoverTemporariesOfItsOwnFile)
{
    QTemporaryDir dir;
    const QStringList leftovers = {QStringLiteral(".qeltmp.wave.dat.00001a2b"),
                                   QStringLiteral(".qeltmp.wave.dat.ffffffff")};
    const QStringList others = {QStringLiteral(".qeltmp.other.dat.00001a2b"), QStringLiteral("wave.dat.Backup"),
                                QStringLiteral(".qeltmp.wave.dat.nothexxx"), QStringLiteral(".wave.dat.tmp1a2b")};
    for (const QString& name : leftovers + others)
        writePlain(dir.filePath(name), "partial");
    ASSERT_TRUE(plat::writeFileAtomically(dir.filePath(QStringLiteral("wave.dat")), "whole").ok);
    QStringList expected = others;
    expected << QStringLiteral("wave.dat");
    expected.sort();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
    EXPECT_EQ(readAll(dir.filePath(QStringLiteral("wave.dat"))), QByteArray("whole"));
}

// A save into a user's folder also removes the stale temporaries a killed save of
// another file left there: only names of this writer's pattern, only plain files of the
// user that no writer holds and nobody wrote to for a minute. A live temporary (fresh,
// or held) and names of other patterns stay. In the program folder the start-up does
// that work, and a save leaves the others' temporaries alone.
TEST(AtomicWriteFile, SaveIntoAUserFolderRemovesStaleTemporariesOfOtherFiles)
{
    const auto age = [](const QString& path, int seconds) {
        struct timespec times[2];
        times[0].tv_sec = times[1].tv_sec = ::time(nullptr) - seconds;
        times[0].tv_nsec = times[1].tv_nsec = 0;
        return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW) == 0;
    };
    for (const bool programFolder : {false, true}) {
        SCOPED_TRACE(programFolder);
        QTemporaryDir dir;
        const plat::testsupport::ScopedEnv program(
            "QEL_PROGRAM_DIR", programFolder ? QFile::encodeName(dir.path()) : QByteArray("/nonexistent-program-folder"));
        const QString stale = dir.filePath(QStringLiteral(".qeltmp.old.txt.00001a2b"));
        const QString fresh = dir.filePath(QStringLiteral(".qeltmp.other.txt.00000abc"));
        const QString held = dir.filePath(QStringLiteral(".qeltmp.held.txt.00000001"));
        const QString notHex = dir.filePath(QStringLiteral(".qeltmp.notes.txt.0000xyz0"));
        const QString notHidden = dir.filePath(QStringLiteral("qeltmp.old.txt.00001a2b"));
        const QString link = dir.filePath(QStringLiteral(".qeltmp.link.txt.00000001"));
        // Users' hidden files that only look like temporaries of some writer.
        const QString draft = dir.filePath(QStringLiteral(".draft.tmp1"));
        const QString notes = dir.filePath(QStringLiteral(".notes.tmp2024"));
        const QString oldForm = dir.filePath(QStringLiteral(".old.txt.tmp1a2b"));
        const QStringList users = {draft, notes, oldForm};
        for (const QString& name : QStringList{stale, fresh, held, notHex, notHidden} + users)
            writePlain(name, "partial");
        ASSERT_TRUE(QFile::link(notHidden, link));
        for (const QString& name : QStringList{stale, held, notHex, notHidden, link} + users)
            ASSERT_TRUE(age(name, 3600));
        const int fd = ::open(QFile::encodeName(held).constData(), O_RDONLY);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::flock(fd, LOCK_EX), 0);
        ASSERT_TRUE(plat::writeFileAtomically(dir.filePath(QStringLiteral("new.txt")), "whole").ok);
        ::close(fd);
        EXPECT_EQ(QFileInfo::exists(stale), programFolder);
        for (const QString& name : QStringList{fresh, held, notHex, notHidden} + users)
            EXPECT_TRUE(QFileInfo::exists(name)) << name.toStdString();
        EXPECT_TRUE(QFileInfo(link).isSymLink());
    }
}

// A temporary that a running writer still holds is not taken for a leftover.
TEST(AtomicWriteFile, TemporaryStillBeingWrittenIsKept)
{
    QTemporaryDir dir;
    const QString busy = dir.filePath(QStringLiteral(".qeltmp.Setting.INI.00000abc"));
    writePlain(busy, "half");
    const int fd = ::open(QFile::encodeName(busy).constData(), O_RDONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    // flock locks belong to the open file: a second open in this process is refused as
    // another process would be.
    EXPECT_EQ(plat::removeTemporaryFiles(dir.path(), {QStringLiteral("Setting.INI")}), 0);
    EXPECT_TRUE(QFile::exists(busy));
    ::close(fd);
    EXPECT_EQ(plat::removeTemporaryFiles(dir.path(), {QStringLiteral("Setting.INI")}), 1);
    EXPECT_FALSE(QFile::exists(busy));
}

} // namespace

namespace {

bool isLink(const QString& path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISLNK(st.st_mode);
}

bool isRegular(const QString& path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

} // namespace

// Where a save goes when its name is a symbolic link. In the program folder a link is
// replaced by the new file and what it points to is left alone; elsewhere (a file the
// user chose) a link is followed to a regular file outside the program folder and
// refused otherwise. Devices and pipes are never written, whatever leads to them.
TEST(AtomicWriteFile, LinksNeverLeadIntoTheProgramsFilesOrDevices)
{
    QTemporaryDir root;
    const QString program = root.filePath(QStringLiteral("program"));
    const QString user = root.filePath(QStringLiteral("user"));
    const QString elsewhere = root.filePath(QStringLiteral("elsewhere"));
    ASSERT_TRUE(QDir().mkpath(program) && QDir().mkpath(user) && QDir().mkpath(elsewhere));
    const plat::testsupport::ScopedEnv programDir("QEL_PROGRAM_DIR", QFile::encodeName(program));
    const QByteArray executable("\x7f" "ELF executable");
    const QString exe = program + QStringLiteral("/QelMonitor");
    const QString typeIni = program + QStringLiteral("/TYPE.INI");
    const QString library = program + QStringLiteral("/libQuillet.so");
    const QString outside = elsewhere + QStringLiteral("/mine.ini");
    const QString fifo = elsewhere + QStringLiteral("/pipe");
    writePlain(exe, executable);
    writePlain(typeIni, "[AMP_TYPE]\r\n");
    writePlain(library, "\x7f" "ELF library");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // A link to a link to the executable, to see a chain followed to its end.
    const QString hop = elsewhere + QStringLiteral("/hop");
    ASSERT_TRUE(QFile::link(exe, hop));

    enum class Outcome { Written, LinkReplaced, WrittenThrough, Refused };
    const struct {
        const char* name;
        QString folder;
        QString linkTo;   // empty: a plain name
        Outcome outcome;
    } cases[] = {
        {"plain name in the program folder", program, {}, Outcome::Written},
        {"program folder, link to the executable", program, exe, Outcome::LinkReplaced},
        {"program folder, link to a delivered ini", program, typeIni, Outcome::LinkReplaced},
        {"program folder, link to a library", program, library, Outcome::LinkReplaced},
        {"program folder, link to a file outside", program, outside, Outcome::LinkReplaced},
        {"program folder, link to a device", program, QStringLiteral("/dev/null"), Outcome::LinkReplaced},
        {"program folder, link to a pipe", program, fifo, Outcome::LinkReplaced},
        {"plain name elsewhere", user, {}, Outcome::Written},
        {"elsewhere, link to the executable", user, exe, Outcome::Refused},
        {"elsewhere, link to a delivered ini", user, typeIni, Outcome::Refused},
        {"elsewhere, link to a library", user, library, Outcome::Refused},
        {"elsewhere, chain of links to the executable", user, hop, Outcome::Refused},
        {"elsewhere, link to a file outside", user, outside, Outcome::WrittenThrough},
        {"elsewhere, link to a device", user, QStringLiteral("/dev/null"), Outcome::Refused},
        {"elsewhere, link to a pipe", user, fifo, Outcome::Refused},
        {"elsewhere, link to nothing", user, elsewhere + QStringLiteral("/gone.ini"), Outcome::LinkReplaced},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writePlain(outside, "outside");
        const QString path = c.folder + QStringLiteral("/view") + QString::number(++n) + QStringLiteral(".ini");
        if (!c.linkTo.isEmpty()) {
            ASSERT_TRUE(QFile::link(c.linkTo, path));
        }
        const plat::WriteResult r = plat::writeFileAtomically(path, "[EDIT]\r\n");
        EXPECT_EQ(readAll(exe), executable);
        EXPECT_EQ(readAll(typeIni), QByteArray("[AMP_TYPE]\r\n"));
        EXPECT_EQ(readAll(library), QByteArray("\x7f" "ELF library"));
        switch (c.outcome) {
        case Outcome::Written:
        case Outcome::LinkReplaced:
            EXPECT_TRUE(r.ok) << r.reason.toStdString();
            EXPECT_TRUE(isRegular(path));
            EXPECT_EQ(readAll(path), QByteArray("[EDIT]\r\n"));
            EXPECT_EQ(readAll(outside), QByteArray("outside"));
            break;
        case Outcome::WrittenThrough:
            EXPECT_TRUE(r.ok) << r.reason.toStdString();
            EXPECT_TRUE(isLink(path));
            EXPECT_EQ(readAll(outside), QByteArray("[EDIT]\r\n"));
            break;
        case Outcome::Refused:
            EXPECT_FALSE(r.ok);
            EXPECT_EQ(r.failedStep, plat::WriteStep::Target);
            EXPECT_EQ(r.error, EPERM);
            EXPECT_TRUE(r.reason.contains(path)) << r.reason.toStdString();
            EXPECT_TRUE(isLink(path));
            EXPECT_EQ(readAll(outside), QByteArray("outside"));
            break;
        }
    }
}

// A device, a pipe or a folder under the name itself is refused and left as it is.
TEST(AtomicWriteFile, SpecialFilesAreNotReplaced)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("Setting.INI"));
    const QString folder = dir.filePath(QStringLiteral("ObjectInfoLast.ini"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const QString& path : {fifo, folder, QStringLiteral("/dev/null")}) {
        const plat::WriteResult r = plat::writeFileAtomically(path, "x");
        EXPECT_FALSE(r.ok) << path.toStdString();
        EXPECT_EQ(r.failedStep, plat::WriteStep::Target) << path.toStdString();
    }
    struct stat st {};
    ASSERT_EQ(::lstat(QFile::encodeName(fifo).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 1);
}
