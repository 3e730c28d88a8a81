/*
 * Checks the plat ini profile functions byte for byte: each test writes a file's exact bytes into
 * a scratch folder, calls a reader or a writer, and compares the returned strings or the bytes
 * left on disk. Reads are held to names matched without regard to case, one pair of matching
 * quotes stripped, the first section and key winning, any line end, and buffers counted in bytes.
 * Writes are held to in-place edits with CR LF ends, refusal of names that would not read back,
 * and whole-file replacement that keeps permissions and symbolic links. ProfileReadScope and
 * ProfileBatch are checked as nesting scopes, and IniText's edited index is checked against a
 * fresh parse.
 */
#include "platform/ini_profile.h"
#include "platform/ini_profile_text.h"
#include "test_support/scratch_folder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace plat;

namespace {

// Each test gets its own scratch folder: path() without an argument names test.ini there, and
// path, writeRaw and readRaw take another name to reach a neighbouring file.
class IniProfile : public ::testing::Test, protected ::testsupport::ScratchFolder {
protected:
    IniProfile() : ScratchFolder(QStringLiteral("test.ini")) {}
};

// A file with the shapes the readers have to tell apart.
const QByteArray kSample =
    "; top comment\r\n"
    "orphan=1\r\n"
    "[Main]\r\n"
    "  Key1 = value one  \r\n"
    "key2=\"quoted\"\r\n"
    "key3='single'\r\n"
    "key4=\"mismatch'\r\n"
    "key5=\"\r\n"
    "empty=\r\n"
    "dup=first\r\n"
    "dup=second\r\n"
    "eq=a=b\r\n"
    "\tTabbed\t=\tx\ty\t\r\n"
    "bare line\r\n"
    ";comment=x\r\n"
    "\r\n"
    "[ other ]\r\n"
    "k=v\r\n"
    "[empty section]\r\n"
    "\r\n"
    "[main]\r\n"
    "key1=second section\r\n"
    "only=in second\r\n"
    "[Jp]\r\n"
    "name=\x93\xfa\x96\x7b\x8c\xea\r\n";   // 日本語

} // namespace

TEST_F(IniProfile, StringReadFollowsTheProfileRules)
{
    writeRaw(kSample);
    // buffer is a size in bytes that includes a closing NUL, so 4 yields three bytes of text; 0
    // leaves the value uncut.
    struct Case {
        const char* section;
        const char* key;
        int buffer;
        QString expected;
    };
    // key4 keeps its quotes because they do not match, and key5's lone quote is no pair. orphan
    // cannot be reached, because the empty section name matches no header.
    const Case cases[] = {
        {"Main", "Key1", 0, QStringLiteral("value one")},
        {"MAIN", "key1", 0, QStringLiteral("value one")},           // names without regard to case
        {" main ", " KEY1 ", 0, QStringLiteral("value one")},
        {"Main", "key2", 0, QStringLiteral("quoted")},              // one pair of quotes removed
        {"Main", "key3", 0, QStringLiteral("single")},
        {"Main", "key4", 0, QStringLiteral("\"mismatch'")},
        {"Main", "key5", 0, QStringLiteral("\"")},
        {"Main", "empty", 0, QString()},                            // present but empty: not the default
        {"Main", "dup", 0, QStringLiteral("first")},                // first key wins
        {"Main", "eq", 0, QStringLiteral("a=b")},
        {"Main", "tabbed", 0, QStringLiteral("x\ty")},
        {"Main", ";comment", 0, QStringLiteral("x")},               // ";" lines are ordinary here
        {"Main", "only", 0, QStringLiteral("DEF")},                 // first section wins
        {"Main", "missing", 0, QStringLiteral("DEF")},
        {"other", "k", 0, QStringLiteral("v")},
        {"", "orphan", 0, QStringLiteral("DEF")},                   // lines before any section
        {"nosuch", "k", 0, QStringLiteral("DEF")},
        {"Main", "Key1", 4, QStringLiteral("val")},                 // buffer of 4: 3 bytes
        {"Main", "Key1", 1, QString()},
        {"Jp", "name", 0, QStringLiteral("日本語")},
        {"Jp", "name", 6, QStringLiteral("日本")},                  // 5 bytes: 語 would be split
        {"Jp", "name", 5, QStringLiteral("日本")},
        {"Jp", "name", 4, QStringLiteral("日")},
    };
    // Each row is traced with its section, key and buffer, so a failure names its row. In the Jp
    // rows a character whose bytes do not all fit is dropped whole rather than split, which is why
    // buffers 5 and 6 give the same text.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.section) + "/" + c.key + " buffer " + std::to_string(c.buffer));
        EXPECT_EQ(profileGetString(QString::fromUtf8(c.section), QString::fromUtf8(c.key),
                                   QStringLiteral("DEF"), path(), c.buffer),
                  c.expected);
    }
    // A missing file reads as a file without keys and gives back the caller's default.
    EXPECT_EQ(profileGetString(QStringLiteral("Main"), QStringLiteral("x"), QStringLiteral("D"),
                               path(QStringLiteral("missing.ini"))),
              QStringLiteral("D"));
}

TEST_F(IniProfile, EveryLineEndIsAccepted)
{
    // The variants are CR LF, LF alone with no final line end, CR alone, and a mix of all three in
    // one file; each must give the same two keys.
    const QByteArray variants[] = {
        "[S]\r\na=1\r\nb=2\r\n",
        "[S]\na=1\nb=2",
        "[S]\ra=1\rb=2\r",
        "[S]\r\na=1\nb=2\r",
    };
    for (const auto& bytes : variants) {
        SCOPED_TRACE(bytes.toStdString());
        writeRaw(bytes);
        EXPECT_EQ(profileGetString(QStringLiteral("S"), QStringLiteral("a"), {}, path()), QStringLiteral("1"));
        EXPECT_EQ(profileGetString(QStringLiteral("S"), QStringLiteral("b"), {}, path()), QStringLiteral("2"));
    }
}

TEST_F(IniProfile, SectionReadsGiveEntriesAsTheyStand)
{
    writeRaw(kSample);
    // Entries come back with the blanks around key and value trimmed, but with their quotes,
    // duplicate keys, bare lines and ";" lines kept. They come only from the first [main], so
    // "key1=second section" and "only=in second" are absent.
    const QStringList main = profileGetSection(QStringLiteral("MAIN"), path());
    const QStringList expected = {
        QStringLiteral("Key1=value one"), QStringLiteral("key2=\"quoted\""), QStringLiteral("key3='single'"),
        QStringLiteral("key4=\"mismatch'"), QStringLiteral("key5=\""), QStringLiteral("empty="),
        QStringLiteral("dup=first"), QStringLiteral("dup=second"), QStringLiteral("eq=a=b"),
        QStringLiteral("Tabbed=x\ty"), QStringLiteral("bare line"), QStringLiteral(";comment=x"),
    };
    EXPECT_EQ(main, expected);
    // A section with no lines, a missing section and a missing file all give an empty list.
    EXPECT_TRUE(profileGetSection(QStringLiteral("empty section"), path()).isEmpty());
    EXPECT_TRUE(profileGetSection(QStringLiteral("nosuch"), path()).isEmpty());
    EXPECT_TRUE(profileGetSection(QStringLiteral("Main"), path(QStringLiteral("none.ini"))).isEmpty());
    EXPECT_EQ(profileGetSection(QStringLiteral("Jp"), path()), QStringList{QStringLiteral("name=日本語")});

    // A buffer of 20 bytes holds "Key1=value one" (14 + NUL), then 3 bytes of the next.
    EXPECT_EQ(profileGetSection(QStringLiteral("Main"), path(), 20),
              (QStringList{QStringLiteral("Key1=value one"), QStringLiteral("key")}));

    // Names keep their first spelling and lose the blanks inside "[ other ]"; the second [main] is
    // not listed again.
    EXPECT_EQ(profileGetSectionNames(path()),
              (QStringList{QStringLiteral("Main"), QStringLiteral("other"), QStringLiteral("empty section"),
                           QStringLiteral("Jp")}));
    // A list buffer keeps one NUL after each name and one more at the end. 9 bytes take "Main" and
    // its NUL (5), leaving 4, of which two are NULs, so "ot". The 20-byte section read above
    // counts the same way: 20 − 15 leaves 5, hence "key".
    EXPECT_EQ(profileGetSectionNames(path(), 9), (QStringList{QStringLiteral("Main"), QStringLiteral("ot")}));
    EXPECT_TRUE(profileGetSectionNames(path(QStringLiteral("none.ini"))).isEmpty());
}

TEST_F(IniProfile, StringWriteEditsInPlaceAndKeepsEverythingElse)
{
    // before is written raw and after is the exact file expected, so each case also fixes the line
    // ends and blank lines.
    struct Case {
        const char* name;
        QByteArray before;
        const char* section;
        const char* key;
        QString value;
        QByteArray after;
    };
    // In the first case, "a" and "X" match "[A]" and " x = 1 " without regard to case. The line is
    // rewritten as X=9 in the caller's spelling with no blanks, and the later X=2 stays. In the
    // last case each CR LF pair or lone LF becomes one space: "a\r\n[B]\nc=d" becomes "a [B] c=d",
    // so the value cannot open a section.
    const Case cases[] = {
        {"replace first matching key, keep comments and order",
         "; c\r\n[A]\r\n x = 1 \r\n;note\r\nX=2\r\n[B]\r\nx=3\r\n", "a", "X", QStringLiteral("9"),
         "; c\r\n[A]\r\nX=9\r\n;note\r\nX=2\r\n[B]\r\nx=3\r\n"},
        {"append after the last line of the section, before blank lines",
         "[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n", "A", "z", QStringLiteral("3"),
         "[A]\r\nx=1\r\nz=3\r\n\r\n[B]\r\ny=2\r\n"},
        {"append into an empty section", "[A]\r\n[B]\r\n", "A", "k", QStringLiteral("v"),
         "[A]\r\nk=v\r\n[B]\r\n"},
        {"new section at the end after a blank line", "[A]\r\nx=1\r\n", "B", "k", QStringLiteral("v"),
         "[A]\r\nx=1\r\n\r\n[B]\r\nk=v\r\n"},
        {"line ends become CR LF", "[A]\nx=1\ny=2", "A", "y", QStringLiteral("5"), "[A]\r\nx=1\r\ny=5\r\n"},
        {"bytes that are not CP932 on other lines stay as they were", "[A]\r\nb=\x82\r\nx=1\r\n", "A", "x",
         QStringLiteral("2"), "[A]\r\nb=\x82\r\nx=2\r\n"},
        {"empty value", "[A]\r\nx=1\r\n", "A", "x", QString(), "[A]\r\nx=\r\n"},
        {"text in CP932", "", "A", "name", QStringLiteral("日本"), "[A]\r\nname=\x93\xfa\x96\x7b\r\n"},
        {"line breaks inside a value cannot start new lines", "[A]\r\n", "A", "k",
         QStringLiteral("a\r\n[B]\nc=d"), "[A]\r\nk=a [B] c=d\r\n"},
    };
    // Every write here succeeds; only the bytes left on disk tell the cases apart.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeRaw(c.before);
        EXPECT_TRUE(profileWriteString(QString::fromUtf8(c.section), QString::fromUtf8(c.key), c.value, path()));
        EXPECT_EQ(readRaw(), c.after);
    }
}

TEST_F(IniProfile, StringWriteCreatesAMissingFile)
{
    // A missing file in an existing folder is created holding just the new section and key.
    EXPECT_TRUE(profileWriteString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("v"), path()));
    EXPECT_EQ(readRaw(), QByteArray("[S]\r\nk=v\r\n"));
    EXPECT_EQ(profileGetString(QStringLiteral("S"), QStringLiteral("k"), {}, path()), QStringLiteral("v"));
}

TEST_F(IniProfile, WritesFailWithoutTouchingAnything)
{
    // Missing folder.
    EXPECT_FALSE(profileWriteString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("v"),
                                    path(QStringLiteral("nofolder/x.ini"))));
    // The failed write did not create the missing folder on its way.
    EXPECT_FALSE(QDir(path(QStringLiteral("nofolder"))).exists());

    // Read-only file (refused even where the user could replace it).
    writeRaw("[S]\r\nk=1\r\n");
    // With mode 0444, all three writers must refuse and the bytes must stay as they were; the mode
    // is set back to 0644 once these checks are done.
    ASSERT_EQ(::chmod(QFile::encodeName(path()).constData(), 0444), 0);
    EXPECT_FALSE(profileWriteString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("2"), path()));
    EXPECT_FALSE(profileWriteSection(QStringLiteral("S"), {QStringLiteral("k=2")}, path()));
    EXPECT_FALSE(profileDeleteKey(QStringLiteral("S"), QStringLiteral("k"), path()));
    EXPECT_EQ(readRaw(), QByteArray("[S]\r\nk=1\r\n"));
    ::chmod(QFile::encodeName(path()).constData(), 0644);

    // A folder in place of the file.
    ASSERT_TRUE(QDir(folder()).mkdir(QStringLiteral("sub.ini")));
    // A folder bearing the file's name cannot be written as the file, so the write fails.
    EXPECT_FALSE(profileWriteString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("v"),
                                    path(QStringLiteral("sub.ini"))));

    // Names that would not read back as written.
    const char* badKeys[] = {"", "  ", "a=b", "[x", "a\nb"};
    // Empty or blank keys, a key holding "=", one starting with "[" and one holding a line break
    // would each parse back as something else, so each write is refused.
    for (const char* key : badKeys) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(profileWriteString(QStringLiteral("S"), QString::fromUtf8(key), QStringLiteral("v"), path()));
    }
    // A section name holding "]" would close its header early, and an empty section name is
    // refused as well.
    EXPECT_FALSE(profileWriteString(QStringLiteral("a]b"), QStringLiteral("k"), QStringLiteral("v"), path()));
    EXPECT_FALSE(profileWriteString(QString(), QStringLiteral("k"), QStringLiteral("v"), path()));
    // After every refused write, the file holds exactly what it held before.
    EXPECT_EQ(readRaw(), QByteArray("[S]\r\nk=1\r\n"));

    // Nothing but the target files is left in the folder.
    EXPECT_EQ(QDir(folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("sub.ini"), QStringLiteral("test.ini")}));
}

TEST_F(IniProfile, WriteReplacesTheFileAsAWhole)
{
    writeRaw("[S]\r\nk=old\r\n");
    ASSERT_EQ(::chmod(QFile::encodeName(path()).constData(), 0640), 0);
    QFile before(path());
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));   // a reader that had the old file open

    ASSERT_TRUE(profileWriteString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("new"), path()));
    // The open reader still sees the old bytes, which holds only if the write puts a new file
    // under the name instead of rewriting the old one in place.
    EXPECT_EQ(before.readAll(), QByteArray("[S]\r\nk=old\r\n"));   // never saw a half-written file
    EXPECT_EQ(readRaw(), QByteArray("[S]\r\nk=new\r\n"));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(path()).constData(), &st), 0);
    // The 0640 mode set before the write survives it, though the file under the name is new.
    EXPECT_EQ(st.st_mode & 07777, 0640u);   // the file keeps its permissions
    // No temporary file from the replacement is left beside it.
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("test.ini")});
}

TEST_F(IniProfile, WriteThroughASymbolicLinkReplacesItsTarget)
{
    writeRaw("[S]\r\nk=1\r\n", QStringLiteral("real.ini"));
    ASSERT_TRUE(QFile::link(path(QStringLiteral("real.ini")), path(QStringLiteral("link.ini"))));
    ASSERT_TRUE(profileWriteString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("2"),
                                   path(QStringLiteral("link.ini"))));
    // The link itself stays a link, and the new bytes land in real.ini.
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("link.ini"))).isSymLink());
    EXPECT_EQ(readRaw(QStringLiteral("real.ini")), QByteArray("[S]\r\nk=2\r\n"));
}

// A file far larger than any ini file the programs know, or a pipe or device in its
// place, reads as a file without keys and is not rewritten: a key read neither waits
// for a pipe's writer nor reads a device without end.
TEST_F(IniProfile, FilesTheGuardRefusesReadAsEmptyAndStayAsTheyAre)
{
    QByteArray huge("[S]\r\nk=1\r\n");
    // A valid section padded past 2 MiB, so the key inside it is not what decides the result.
    huge += QByteArray(2 * 1024 * 1024, ';');
    writeRaw(huge, QStringLiteral("huge.ini"));
    // A FIFO with no writer: opening it for reading would wait, so the guard has to refuse it
    // before it is opened for reading.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path(QStringLiteral("pipe.ini"))).constData(), 0600), 0);
    // /dev/zero behind a link gives zeros without end.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path(QStringLiteral("zero.ini"))));
    for (const QString& name : {QStringLiteral("huge.ini"), QStringLiteral("pipe.ini"), QStringLiteral("zero.ini")}) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(profileGetString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("none"), path(name)),
                  QStringLiteral("none"));
        EXPECT_TRUE(profileGetSectionNames(path(name)).isEmpty());
        // Writes fail as well, so none of the three names is replaced by a regular file.
        EXPECT_FALSE(profileWriteString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("2"), path(name)));
    }
    // The oversized file is left byte for byte, and the link to the device is not swapped for a
    // file.
    EXPECT_EQ(readRaw(QStringLiteral("huge.ini")), huge);
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("zero.ini"))).isSymLink());
}

TEST_F(IniProfile, ReadsSeeChangesMadeByOthers)
{
    // Same size, same second: a change behind our back must still be seen.
    writeRaw("[S]\r\nk=1\r\n");
    EXPECT_EQ(profileGetString(QStringLiteral("S"), QStringLiteral("k"), {}, path()), QStringLiteral("1"));
    writeRaw("[S]\r\nk=2\r\n");
    EXPECT_EQ(profileGetString(QStringLiteral("S"), QStringLiteral("k"), {}, path()), QStringLiteral("2"));
    ASSERT_TRUE(profileWriteString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("3"), path()));
    EXPECT_EQ(profileGetString(QStringLiteral("S"), QStringLiteral("k"), {}, path()), QStringLiteral("3"));
    writeRaw("[S]\r\nk=4\r\n");   // right after our own write, in place
    EXPECT_EQ(profileGetString(QStringLiteral("S"), QStringLiteral("k"), {}, path()), QStringLiteral("4"));
    // Once the file is removed, the reader gives the default instead of the last version it saw.
    QFile::remove(path());
    EXPECT_EQ(profileGetString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("gone"), path()),
              QStringLiteral("gone"));
}

// Inside a read scope the file is read once: every key comes from that version, a change
// behind our back shows only after the scope, our own writes at once.
TEST_F(IniProfile, ReadScopeServesOneVersionOfTheFile)
{
    // Every read in this test goes to section S of test.ini, with "-" as the default.
    const auto read = [this](const char* key) {
        return profileGetString(QStringLiteral("S"), QLatin1String(key), QStringLiteral("-"), path());
    };
    writeRaw("[S]\r\na=1\r\nb=1\r\n");
    {
        const ProfileReadScope outer(path());
        EXPECT_EQ(read("a"), QStringLiteral("1"));
        // The disk changes while the outer scope is open.
        writeRaw("[S]\r\na=2\r\nb=2\r\n");
        {
            // A nested scope on the same file keeps the version the outer one read, so b is still
            // 1.
            const ProfileReadScope inner(path());
            EXPECT_EQ(read("b"), QStringLiteral("1"));
        }
        // After the inner scope ends, the outer one still serves its version.
        EXPECT_EQ(read("a"), QStringLiteral("1"));
        // The write starts from the file as it now stands on disk (a=2), and the scope then serves
        // what was written, so a reads 2 and c reads 3.
        ASSERT_TRUE(profileWriteString(QStringLiteral("S"), QStringLiteral("c"), QStringLiteral("3"), path()));
        EXPECT_EQ(read("a"), QStringLiteral("2"));
        EXPECT_EQ(read("c"), QStringLiteral("3"));
        // Another file is not in the scope.
        writeRaw("[S]\r\na=5\r\n", QStringLiteral("other.ini"));
        // other.ini is not pinned by the scope and is read from disk at once.
        EXPECT_EQ(profileGetString(QStringLiteral("S"), QStringLiteral("a"), {}, path(QStringLiteral("other.ini"))),
                  QStringLiteral("5"));
    }
    writeRaw("[S]\r\na=4\r\n");
    // With no scope open, reads go to the disk again.
    EXPECT_EQ(read("a"), QStringLiteral("4"));
}

TEST_F(IniProfile, SectionWriteAndDeletes)
{
    writeRaw("[A]\r\nx=1\r\n;c\r\n\r\n[B]\r\ny=2\r\n");
    // Writing a section replaces all of its lines, the ";c" comment included, under the existing
    // "[A]" header matched without regard to case; the blank line before [B] stays.
    ASSERT_TRUE(profileWriteSection(QStringLiteral("a"), {QStringLiteral("p=1"), QStringLiteral("q=2")}, path()));
    EXPECT_EQ(readRaw(), QByteArray("[A]\r\np=1\r\nq=2\r\n\r\n[B]\r\ny=2\r\n"));
    // A new section is appended after one blank line.
    ASSERT_TRUE(profileWriteSection(QStringLiteral("C"), {QStringLiteral("r=3")}, path()));
    EXPECT_EQ(readRaw(), QByteArray("[A]\r\np=1\r\nq=2\r\n\r\n[B]\r\ny=2\r\n\r\n[C]\r\nr=3\r\n"));
    // An entry that would read back as a section header is refused.
    EXPECT_FALSE(profileWriteSection(QStringLiteral("C"), {QStringLiteral("[D]")}, path()));

    // Key names match without regard to case. Deleting a missing key or a missing section still
    // succeeds.
    ASSERT_TRUE(profileDeleteKey(QStringLiteral("A"), QStringLiteral("P"), path()));
    ASSERT_TRUE(profileDeleteKey(QStringLiteral("A"), QStringLiteral("nosuch"), path()));
    // Deleting [b] removes its header, its key and the blank line after it, as the expected bytes
    // show.
    ASSERT_TRUE(profileDeleteSection(QStringLiteral("b"), path()));
    ASSERT_TRUE(profileDeleteSection(QStringLiteral("nosuch"), path()));
    EXPECT_EQ(readRaw(), QByteArray("[A]\r\nq=2\r\n\r\n[C]\r\nr=3\r\n"));

    // Deleting from a missing file creates nothing.
    EXPECT_TRUE(profileDeleteKey(QStringLiteral("A"), QStringLiteral("q"), path(QStringLiteral("none.ini"))));
    // A delete from a missing file succeeds without creating the file.
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("none.ini"))));
}

TEST_F(IniProfile, BatchCollectsWritesAndReplacesTheFileOnce)
{
    writeRaw("[A]\r\nx=1\r\n");
    {
        // Until commit or destruction, writes to this path go into the batch instead of the file.
        ProfileBatch batch(path());
        EXPECT_TRUE(profileWriteString(QStringLiteral("A"), QStringLiteral("x"), QStringLiteral("2"), path()));
        EXPECT_TRUE(profileWriteString(QStringLiteral("B"), QStringLiteral("y"), QStringLiteral("3"), path()));
        EXPECT_TRUE(profileDeleteKey(QStringLiteral("A"), QStringLiteral("nosuch"), path()));
        // Reads see the batch; the disk still holds the old file.
        EXPECT_EQ(profileGetString(QStringLiteral("B"), QStringLiteral("y"), {}, path()), QStringLiteral("3"));
        EXPECT_EQ(profileGetSectionNames(path()), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
        EXPECT_EQ(readRaw(), QByteArray("[A]\r\nx=1\r\n"));
        {
            ProfileBatch inner(path());   // joins: the outer batch writes
            EXPECT_TRUE(profileWriteString(QStringLiteral("A"), QStringLiteral("z"), QStringLiteral("4"), path()));
            // The inner commit succeeds but leaves the disk alone.
            EXPECT_TRUE(inner.commit());
            EXPECT_EQ(readRaw(), QByteArray("[A]\r\nx=1\r\n"));
        }
        EXPECT_TRUE(batch.commit());
        // One replacement carries every write: x changed in place, z appended to [A] and [B] added
        // after a blank line. The delete of a missing key changed nothing.
        EXPECT_EQ(readRaw(), QByteArray("[A]\r\nx=2\r\nz=4\r\n\r\n[B]\r\ny=3\r\n"));
        EXPECT_TRUE(batch.commit());   // once only
    }
    // After the batch, writes go straight to the file again.
    EXPECT_TRUE(profileWriteString(QStringLiteral("A"), QStringLiteral("x"), QStringLiteral("5"), path()));
    // The next write starts from the committed file.
    EXPECT_EQ(readRaw(), QByteArray("[A]\r\nx=5\r\nz=4\r\n\r\n[B]\r\ny=3\r\n"));

    // The destructor writes what was not committed; a batch on a new file creates it.
    {
        ProfileBatch batch(path(QStringLiteral("new.ini")));
        EXPECT_TRUE(profileWriteString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("v"),
                                       path(QStringLiteral("new.ini"))));
        // The batch holds back even the file's creation until it ends.
        EXPECT_FALSE(QFile::exists(path(QStringLiteral("new.ini"))));
    }
    EXPECT_EQ(readRaw(QStringLiteral("new.ini")), QByteArray("[S]\r\nk=v\r\n"));
    // No temporary files are left in the folder.
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral("new.ini"), QStringLiteral("test.ini")}));
}

TEST_F(IniProfile, BatchOnAFileThatCannotBeWrittenFailsEveryWrite)
{
    writeRaw("[A]\r\nx=1\r\n");
    // A read-only file under a batch: the write into the batch already fails, and so does the
    // commit.
    ASSERT_EQ(::chmod(QFile::encodeName(path()).constData(), 0444), 0);
    {
        ProfileBatch batch(path());
        EXPECT_FALSE(profileWriteString(QStringLiteral("A"), QStringLiteral("x"), QStringLiteral("2"), path()));
        EXPECT_FALSE(batch.commit());
    }
    EXPECT_EQ(readRaw(), QByteArray("[A]\r\nx=1\r\n"));
    ::chmod(QFile::encodeName(path()).constData(), 0644);

    // Building a batch for a path in a missing folder does not fail by itself; its write and its
    // commit do.
    ProfileBatch missingFolder(path(QStringLiteral("nofolder/x.ini")));
    EXPECT_FALSE(profileWriteString(QStringLiteral("A"), QStringLiteral("x"), QStringLiteral("2"),
                                    path(QStringLiteral("nofolder/x.ini"))));
    EXPECT_FALSE(missingFolder.commit());
}

TEST(IniText, KeyByKeyEditsKeepTheIndexOfAFreshParse)
{
    // Writes update the index in place; after every step it must equal the index that
    // parsing the written text gives.
    const QByteArray starts[] = {
        "",
        "; lines before any section\r\n",
        "[A]\r\nx=1\r\n\r\n; c\r\n[B]\r\n\r\n[C]\r\nz=3\r\n\r\n",
        "[A]\r\n[a]\r\nx=dup\r\n",
    };
    struct Write {
        const char* section;
        const char* key;
        const char* value;
    };
    // The writes replace keys, add sections D and E, reach B through "b" and "Y", empty a value
    // and store "= =". The starts are empty, hold only a comment, carry blank lines between
    // sections, or repeat a section in another case.
    const Write writes[] = {
        {"A", "x", "2"}, {"B", "y", "1"}, {"A", "new", "n"}, {"D", "d", "4"}, {"b", "Y", "5"},
        {"C", "z", "6"}, {"A", "x", ""}, {"E", "e", "= ="}, {"B", "w", "7"}, {"D", "k", "8"},
    };
    for (const QByteArray& start : starts) {
        SCOPED_TRACE(start.toStdString());
        plat::IniText text = plat::IniText::fromBytes(start);
        for (const Write& w : writes) {
            SCOPED_TRACE(std::string(w.section) + "/" + w.key);
            text.setValue(QString::fromLatin1(w.section), QString::fromLatin1(w.key), QString::fromLatin1(w.value));
            // After each edit, the index must equal the one that parsing the written text gives,
            // so the in-place update cannot drift from the text.
            ASSERT_EQ(text.sections(), text.reparsed().sections());
            const auto* s = text.findSection(QString::fromLatin1(w.section));
            ASSERT_NE(s, nullptr);
            const auto* e = text.findKey(*s, QString::fromLatin1(w.key));
            ASSERT_NE(e, nullptr);
            // The key found through the index must hold exactly the value just written, "= ="
            // included.
            EXPECT_EQ(e->value, QString::fromLatin1(w.value));
        }
    }
}
