/*
 * Checks the path helpers against tables of inputs and against real files in temporary folders.
 * The folder functions read environment variables, and each ScopedEnv sets one for its own scope
 * only, so every test leaves the environment as it found it. The join and last-component tests are
 * pure string tables. The existence, read-only, hidden and folder-creation tests build their files
 * first and then ask the helpers.
 */
#include "platform/paths.h"
#include "platform/testsupport/scoped_env.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace plat;
using plat::testsupport::ScopedEnv;

namespace {

// Writes one byte by default. ASSERT_TRUE in a void helper returns only from the helper, so a
// failed open is recorded but the calling test goes on.
void writeFile(const QString& path, const QByteArray& bytes = "x")
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

TEST(Paths, JoinUsesExactlyOneSlash)
{
    // Slashes at the seam collapse to one, and a leading backslash in the second part counts as a
    // separator too. An empty side yields the other side unchanged: "" + "x" gives "x".
    struct Case { const char* a; const char* b; const char* joined; };
    const Case cases[] = {
        {"/opt/qel", "TYPE.INI", "/opt/qel/TYPE.INI"},
        {"/opt/qel/", "TYPE.INI", "/opt/qel/TYPE.INI"},
        {"/opt/qel", "/TYPE.INI", "/opt/qel/TYPE.INI"},
        {"/opt/qel//", "\\VeltLog.txt", "/opt/qel/VeltLog.txt"},
        {"/", "x", "/x"},
        {"", "x", "x"},
        {"/opt/qel", "", "/opt/qel"},
        {"data", "sub/x.csv", "data/sub/x.csv"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(joinPath(QString::fromUtf8(c.a), QString::fromUtf8(c.b)), QString::fromUtf8(c.joined))
            << c.a << " + " << c.b;
}

TEST(Paths, LastComponentOfWindowsAndUnixPaths)
{
    // Both separators count, even mixed in one path, and a path that ends in a separator has an
    // empty last component.
    struct Case { const char* path; const char* last; };
    const Case cases[] = {
        {"C:\\Program Files\\Qel\\ObjectInfoLast.ini", "ObjectInfoLast.ini"},
        {"/home/u/bank.ini", "bank.ini"},
        {"D:\\mixed/dir\\file.pos", "file.pos"},
        {"plain.ini", "plain.ini"},
        {"C:\\folder\\", ""},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(lastPathComponent(QString::fromUtf8(c.path)), QString::fromUtf8(c.last)) << c.path;
}

TEST(Paths, FoldersFollowTheirOverrides)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The trailing slash on the program override shows that programDir() drops it and
    // programFile() adds exactly one.
    ScopedEnv program("QEL_PROGRAM_DIR", QFile::encodeName(dir.path() + "/prog/"));
    ScopedEnv documents("QEL_DOCUMENTS_DIR", QFile::encodeName(dir.path() + "/docs"));
    ScopedEnv runtime("QEL_RUNTIME_DIR", QFile::encodeName(dir.path() + "/run"));
    EXPECT_EQ(programDir(), dir.path() + "/prog");
    EXPECT_EQ(documentsDir(), dir.path() + "/docs");
    EXPECT_EQ(runtimeDir(), dir.path() + "/run");
    EXPECT_EQ(programFile("TYPE.INI"), dir.path() + "/prog/TYPE.INI");
}

TEST(Paths, FoldersWithoutOverridesFallBack)
{
    // With every override given an empty value, programDir() falls back to the executable's folder
    // and runtimeDir() to QDir::tempPath(). A set XDG_RUNTIME_DIR then takes precedence over the
    // temporary folder.
    ScopedEnv program("QEL_PROGRAM_DIR", QByteArray());
    ScopedEnv documents("QEL_DOCUMENTS_DIR", QByteArray());
    ScopedEnv runtime("QEL_RUNTIME_DIR", QByteArray());
    ScopedEnv xdg("XDG_RUNTIME_DIR", QByteArray());
    EXPECT_EQ(programDir(), QCoreApplication::applicationDirPath());
    EXPECT_FALSE(documentsDir().isEmpty());
    EXPECT_EQ(runtimeDir(), QDir::tempPath());
    ScopedEnv xdgSet("XDG_RUNTIME_DIR", "/run/user/4242");
    EXPECT_EQ(runtimeDir(), QStringLiteral("/run/user/4242"));
}

// A stored name must never lead out of the program folder.
TEST(Paths, ProgramFileKeepsOnlyTheLastComponent)
{
    // Only the last component survives, whatever the separator. A bare ".." or a name ending in
    // ".." leaves nothing, and the result is the program folder itself.
    ScopedEnv program("QEL_PROGRAM_DIR", "/opt/qel");
    EXPECT_EQ(programFile("C:\\Qel\\ObjectInfoLast.ini"), QStringLiteral("/opt/qel/ObjectInfoLast.ini"));
    EXPECT_EQ(programFile("../../etc/passwd"), QStringLiteral("/opt/qel/passwd"));
    EXPECT_EQ(programFile(".."), QStringLiteral("/opt/qel"));
    EXPECT_EQ(programFile("sub\\.."), QStringLiteral("/opt/qel"));
}

TEST(Paths, ExistenceTestsTellFilesFromFolders)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.path() + "/a.ini";
    writeFile(file);
    const QString missing = dir.path() + "/none.ini";

    EXPECT_TRUE(fileExists(file));
    EXPECT_FALSE(folderExists(file));
    EXPECT_TRUE(pathExists(file));

    EXPECT_FALSE(fileExists(dir.path()));
    EXPECT_TRUE(folderExists(dir.path()));
    EXPECT_TRUE(pathExists(dir.path()));

    // A missing path and the empty string answer false to every question, so callers need not test
    // for existence first.
    for (const QString& p : {missing, QString()}) {
        EXPECT_FALSE(fileExists(p));
        EXPECT_FALSE(folderExists(p));
        EXPECT_FALSE(pathExists(p));
        EXPECT_FALSE(isReadOnly(p));
        EXPECT_FALSE(isHidden(p));
    }
}

TEST(Paths, ReadOnlyMeansNoWritePermission)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString writable = dir.path() + "/w.ini";
    const QString locked = dir.path() + "/r.ini";
    writeFile(writable);
    writeFile(locked);
    // The mode 0444 clears every write bit, and isReadOnly must go by these bits, not by whether
    // this process could still write the file.
    ASSERT_EQ(::chmod(QFile::encodeName(locked).constData(), 0444), 0);
    EXPECT_FALSE(isReadOnly(writable));
    EXPECT_TRUE(isReadOnly(locked));   // also for a privileged user
    EXPECT_FALSE(isReadOnly(dir.path()));
}

TEST(Paths, HiddenMeansADotFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    writeFile(dir.path() + "/.hidden.ini");
    writeFile(dir.path() + "/shown.ini");
    ASSERT_TRUE(QDir(dir.path()).mkdir(".cache"));
    EXPECT_TRUE(isHidden(dir.path() + "/.hidden.ini"));
    // Only the last name counts: a trailing slash still leaves ".cache" hidden, while "/.cache/.."
    // names the temporary folder itself.
    EXPECT_TRUE(isHidden(dir.path() + "/.cache/"));
    EXPECT_FALSE(isHidden(dir.path() + "/shown.ini"));
    EXPECT_FALSE(isHidden(dir.path() + "/.cache/.."));
}

TEST(Paths, MakeFoldersCreatesEveryLevel)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString deep = dir.path() + "/a/b/c";
    EXPECT_TRUE(makeFolders(deep));
    EXPECT_TRUE(folderExists(deep));
    // A second call on a folder that already exists still succeeds.
    EXPECT_TRUE(makeFolders(deep));   // already there

    // A file standing where a folder should be: not created, and reported.
    writeFile(dir.path() + "/f");
    EXPECT_FALSE(makeFolders(dir.path() + "/f"));
    EXPECT_FALSE(makeFolders(dir.path() + "/f/sub"));
    EXPECT_FALSE(makeFolders(QString()));
}
