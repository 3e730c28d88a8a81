/*
 * Tests the INI helpers, the INI and control-INI classes, the line reader, the string list and the
 * field splitter against files written into a scratch folder. Every test runs in the IniClasses
 * fixture, which owns that folder and passes it t.ini as its file name; writeRaw, readRaw and path
 * are called with no name when that file is meant. SetUp captures message boxes and sets the
 * global delimiter before any test body runs, and TearDown unhooks the capture. Calls that throw
 * plat::VbError are wrapped in errorCode, so each case compares a small number against the class
 * constants.
 */
#include "frame/core/ctrl_ini_file.h"
#include "frame/core/globals_text.h"
#include "frame/core/ini_file.h"
#include "frame/core/string_list.h"
#include "frame/core/file_reader.h"
#include "platform/message_box.h"
#include "platform/vb_error.h"
#include "test_support/scratch_folder.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Inherits the scratch folder protected, so its helpers are called as plain members inside each
// test body.
class IniClasses : public ::testing::Test, protected testsupport::ScratchFolder {
protected:
    IniClasses() : ScratchFolder(QStringLiteral("t.ini")) {}
    void SetUp() override
    {
        // Stops the test at once if the scratch folder could not be set up, so no later step
        // writes into a folder that is not there.
        ASSERT_TRUE(isValid());
        // Installed before any test code runs, so a report raised by a class under test lands in
        // boxes_ and a test can check that none was raised.
        plat::setMessageBoxService(&boxes_);
        // gStrDelimit is global, so it is set again for each test and no test depends on what an
        // earlier one left in it.
        gStrDelimit = QStringLiteral(",");
    }
    // Unhooks the service before boxes_ is destroyed with the fixture, so no pointer to it stays
    // registered.
    void TearDown() override { plat::setMessageBoxService(nullptr); }

    plat::ScriptedMessageBoxes boxes_;   // error reports would show here
};

// Runs the action and returns 0 if it finishes; only plat::VbError is caught, and any other
// exception passes through to the test.
int errorCode(const std::function<void()>& action)
{
    try {
        action();
    } catch (const plat::VbError& e) {
        // Taking off the automation base turns the thrown number back into the class's own code; a
        // throw of kAutomationErrorBase plus kErrRead gives kErrRead.
        return e.number() - plat::kAutomationErrorBase;
    }
    return 0;
}

} // namespace

// ---------------------------------------------------------------------------------
// fnkReadIni / fnkWriteIni

TEST_F(IniClasses, ReadIniCutsAt126BytesExceptForFolders)
{
    const QByteArray longValue(300, 'x');
    writeRaw("[FOLDER]\r\nLogingData=" + longValue + "\r\nEmpty=\r\n");
    // fnkReadIni keeps only the first 126 of the 300 bytes, while readIniFolder returns all 300.
    EXPECT_EQ(fnkReadIni(QStringLiteral("FOLDER"), QStringLiteral("LogingData"), path()), QString(126, QLatin1Char('x')));
    EXPECT_EQ(core::readIniFolder(QStringLiteral("FOLDER"), QStringLiteral("LogingData"), path()),
              QString::fromLatin1(longValue));
    EXPECT_EQ(fnkReadIni(QStringLiteral("FOLDER"), QStringLiteral("Empty"), path()), QString());
    EXPECT_EQ(fnkReadIni(QStringLiteral("FOLDER"), QStringLiteral("Missing"), path()), QString());
    // A file that does not exist gives an empty string, and the next line checks that it raised no
    // message box either.
    EXPECT_EQ(fnkReadIni(QStringLiteral("FOLDER"), QStringLiteral("x"), path(QStringLiteral("none.ini"))), QString());
    EXPECT_TRUE(boxes_.shown().isEmpty());
}

TEST_F(IniClasses, WriteIniWritesIntoSettingIni)
{
    gStrSettingIni = path(QStringLiteral("Setting.INI"));
    // fnkWriteIni returns -1 on success and writes a new file with CR LF line ends.
    EXPECT_EQ(fnkWriteIni(QStringLiteral("MAIN"), QStringLiteral("Intensity"), QStringLiteral("1")), -1);
    EXPECT_EQ(readRaw(QStringLiteral("Setting.INI")), QByteArray("[MAIN]\r\nIntensity=1\r\n"));
    gStrSettingIni = path(QStringLiteral("nofolder/Setting.INI"));
    // A folder that does not exist makes the write fail, and the result is 0.
    EXPECT_EQ(fnkWriteIni(QStringLiteral("MAIN"), QStringLiteral("Intensity"), QStringLiteral("1")), 0);
    // The global path is cleared so later tests cannot write into this test's file.
    gStrSettingIni.clear();
}

// ---------------------------------------------------------------------------------
// clsIniFile

TEST_F(IniClasses, IniFileNameFollowsTheFilePathFlag)
{
    // QEL_PROGRAM_DIR is pointed at the scratch folder, so a name built with the path flag on
    // starts with that folder and a slash.
    qputenv("QEL_PROGRAM_DIR", folder().toLocal8Bit());
    clsIniFile ini;
    EXPECT_TRUE(ini.FilePath());
    EXPECT_TRUE(ini.FileName().startsWith(folder() + QLatin1Char('/')));
    EXPECT_TRUE(ini.FileName().endsWith(QStringLiteral(".ini")));
    ini.setFileName(QStringLiteral("AppConfigJPN.ini"));
    EXPECT_EQ(ini.FileName(), folder() + QStringLiteral("/AppConfigJPN.ini"));
    ini.setFilePath(false);
    // With the flag off, FileName returns the bare name as set; turning it back on adds the folder
    // again.
    EXPECT_EQ(ini.FileName(), QStringLiteral("AppConfigJPN.ini"));
    ini.setFilePath(true);
    EXPECT_EQ(ini.FileName(), folder() + QStringLiteral("/AppConfigJPN.ini"));
    // The variable is removed so later tests do not inherit this folder.
    qunsetenv("QEL_PROGRAM_DIR");
}

TEST_F(IniClasses, IReadAndIReads)
{
    writeRaw("[S]\r\n"
             "words =  alpha , beta\t,  gamma \r\n"
             "tabbed=a\tb\r\n"
             "tabs=\"\t\t\"\r\n"
             "empty=\r\n"
             "long=" + QByteArray(3000, 'z') + "\r\n"
             "quoted=\"x\",\"y\"\r\n");
    clsIniFile ini;
    ini.setFilePath(false);
    ini.setFileName(path());

    QString data = QStringLiteral("unchanged");
    // IRead keeps tabs inside a value and returns true only for a non-empty value.
    EXPECT_TRUE(ini.IRead(QStringLiteral("S"), QStringLiteral("tabbed"), data));
    EXPECT_EQ(data, QStringLiteral("a\tb"));   // tabs stay
    data = QStringLiteral("unchanged");
    EXPECT_FALSE(ini.IRead(QStringLiteral("S"), QStringLiteral("empty"), data));   // empty = missing
    EXPECT_FALSE(ini.IRead(QStringLiteral("S"), QStringLiteral("missing"), data));
    // Both failed reads leave the caller's string as it was.
    EXPECT_EQ(data, QStringLiteral("unchanged"));

    QStringList list{QStringLiteral("old")};
    QString comma = QStringLiteral(",");
    // Spaces and tabs around each field are trimmed, so "  alpha , beta\t,  gamma " gives three
    // clean fields and the result 3.
    EXPECT_EQ(ini.IReads(QStringLiteral("S"), QStringLiteral("words"), list, comma), 3);
    EXPECT_EQ(list, (QStringList{QStringLiteral("alpha"), QStringLiteral("beta"), QStringLiteral("gamma")}));

    list = {QStringLiteral("old")};
    // A missing or empty key returns -1. A quoted value of only tabs returns 0, and in all three
    // cases the list keeps its old entry.
    EXPECT_EQ(ini.IReads(QStringLiteral("S"), QStringLiteral("missing"), list, comma), -1);
    EXPECT_EQ(ini.IReads(QStringLiteral("S"), QStringLiteral("empty"), list, comma), -1);
    EXPECT_EQ(ini.IReads(QStringLiteral("S"), QStringLiteral("tabs"), list, comma), 0);
    EXPECT_EQ(list, QStringList{QStringLiteral("old")});

    // The 3000-byte value comes back as one field of 2047 characters.
    EXPECT_EQ(ini.IReads(QStringLiteral("S"), QStringLiteral("long"), list, comma), 1);
    EXPECT_EQ(list.front().size(), 2047);

    // An empty separator becomes "," with quotes around it, in the caller's variable too;
    // with the outer quotes taken off by the read, "x","y" splits into x and y.
    QString none;
    EXPECT_EQ(ini.IReads(QStringLiteral("S"), QStringLiteral("quoted"), list, none), 2);
    EXPECT_EQ(none, QStringLiteral("\",\""));
    EXPECT_EQ(list, (QStringList{QStringLiteral("x"), QStringLiteral("y")}));
}

TEST_F(IniClasses, IWriteReportsWhetherTheKeyIsOnDisk)
{
    clsIniFile ini;
    ini.setFilePath(false);
    ini.setFileName(path());
    // IWrite returns true once the key is on disk; the read that follows finds it with the section
    // and key in other letter cases.
    EXPECT_TRUE(ini.IWrite(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("v")));
    QString data;
    EXPECT_TRUE(ini.IRead(QStringLiteral("s"), QStringLiteral("K"), data));
    EXPECT_EQ(data, QStringLiteral("v"));
    ini.setFileName(path(QStringLiteral("nofolder/x.ini")));
    // A folder that does not exist gives false.
    EXPECT_FALSE(ini.IWrite(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("v")));
}

// ---------------------------------------------------------------------------------
// clsCtrlIniFile

TEST_F(IniClasses, CtrlIniFileLoadsSectionsAndLooksKeysUp)
{
    writeRaw("[Window]\r\n"
             "Top = 120 \r\n"
             "Formula=a=b\r\n"
             ";note=ignored\r\n"
             "List=1,2,,3\r\n"
             "Empty=\r\n"
             "[ graph ]\r\n"
             "Top=5\r\n");
    clsCtrlIniFile ini;
    ini.setFileName(path());
    // LoadFile returns -1 on success. The section name "[ graph ]" is trimmed and held as GRAPH.
    ASSERT_EQ(ini.LoadFile(), -1);
    ASSERT_EQ(ini.sections().size(), 2u);
    EXPECT_EQ(ini.sections()[1].name, QStringLiteral("GRAPH"));

    int found = 0;
    // Before any SelectSection, GetValue returns the default, sets found to 0 and records an
    // error.
    EXPECT_EQ(ini.GetValue(QStringLiteral("top"), found, QStringLiteral("d")), QStringLiteral("d"));   // no section
    EXPECT_EQ(found, 0);
    EXPECT_NE(ini.ErrNumber(), 0);

    ini.SelectSection(QStringLiteral("window"));
    // SectionName keeps the letters as passed, while the look-up ignores case; the value " 120 "
    // comes back trimmed.
    EXPECT_EQ(ini.SectionName(), QStringLiteral("window"));
    EXPECT_EQ(ini.GetValue(QStringLiteral("top"), found, QStringLiteral("d")), QStringLiteral("120"));
    EXPECT_EQ(found, -1);
    // Only the first '=' splits a line, so the value keeps "a=b".
    EXPECT_EQ(ini.GetValue(QStringLiteral("Formula"), found, QString()), QStringLiteral("a=b"));
    // A line starting with ';' is still held as a key, so found is -1 while its value is empty.
    EXPECT_EQ(ini.GetValue(QStringLiteral(";note"), found, QString()), QString());   // comment: no value
    EXPECT_EQ(found, -1);
    EXPECT_EQ(ini.GetValue(QStringLiteral("missing"), found, QStringLiteral("d")), QStringLiteral("d"));
    EXPECT_EQ(found, 0);

    QStringList values{QStringLiteral("old")};
    // Empty fields are kept: "1,2,,3" gives four values.
    EXPECT_EQ(ini.GetValues(QStringLiteral("list"), QStringLiteral(","), values), 4);
    EXPECT_EQ(values, (QStringList{QStringLiteral("1"), QStringLiteral("2"), QString(), QStringLiteral("3")}));
    // A missing key returns -1 and clears the list; an empty value returns 0.
    EXPECT_EQ(ini.GetValues(QStringLiteral("missing"), QStringLiteral(","), values), -1);
    EXPECT_TRUE(values.isEmpty());
    EXPECT_EQ(ini.GetValues(QStringLiteral("empty"), QStringLiteral(","), values), 0);

    // Selecting a section that does not exist clears SectionName, so later look-ups return -1.
    ini.SelectSection(QStringLiteral("nosuch"));
    EXPECT_EQ(ini.SectionName(), QString());
    EXPECT_EQ(ini.GetValues(QStringLiteral("top"), QStringLiteral(","), values), -1);

    // Exact look-up: section names are held in upper case.
    EXPECT_EQ(ini.GetSectionValue(QStringLiteral("GRAPH"), QStringLiteral("Top")), QStringLiteral("5"));
    // GetSectionValue matches the section and the key by exact case; a mismatch returns an empty
    // string and sets kErrNotFound.
    EXPECT_EQ(ini.GetSectionValue(QStringLiteral("graph"), QStringLiteral("Top")), QString());
    EXPECT_EQ(ini.ErrNumber(), clsCtrlIniFile::kErrNotFound);
    EXPECT_EQ(ini.GetSectionValue(QStringLiteral("GRAPH"), QStringLiteral("top")), QString());
}

TEST_F(IniClasses, CtrlIniFileLoadFailures)
{
    struct Case {
        const char* name;
        QByteArray content;
        int result;
        std::vector<std::vector<const char*>> keys;   // keys kept per section
    };
    // In each case LoadFile returns 0 and sets an error. A line without '=' is kept as a key and
    // ends its section, but later sections still load. An empty section stops the load, so [C] is
    // lost too. Keys before any section, or an empty file, give no sections.
    const Case cases[] = {
        {"a line without = ends its section", "[A]\r\nx=1\r\nbroken\r\ny=2\r\n[B]\r\nz=3\r\n", 0,
         {{"x", "broken"}, {"z"}}},
        {"an empty section stops the load", "[A]\r\nx=1\r\n[B]\r\n[C]\r\nz=3\r\n", 0, {{"x"}}},
        {"no section", "x=1\r\n", 0, {}},
        {"empty file", "", 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeRaw(c.content);
        clsCtrlIniFile ini;
        ini.setFileName(path());
        EXPECT_EQ(ini.LoadFile(), c.result);
        EXPECT_NE(ini.ErrNumber(), 0);
        EXPECT_FALSE(ini.ErrDescription().isEmpty());
        ASSERT_EQ(ini.sections().size(), c.keys.size());
        for (size_t s = 0; s < c.keys.size(); ++s) {
            ASSERT_EQ(ini.sections()[s].keys.size(), c.keys[s].size());
            for (size_t k = 0; k < c.keys[s].size(); ++k)
                EXPECT_EQ(ini.sections()[s].keys[k].key, QString::fromLatin1(c.keys[s][k]));
        }
    }
    clsCtrlIniFile missing;
    missing.setFileName(path(QStringLiteral("none.ini")));
    // A file that does not exist also returns 0 with an error set.
    EXPECT_EQ(missing.LoadFile(), 0);
    EXPECT_NE(missing.ErrNumber(), 0);
}

TEST_F(IniClasses, CtrlIniFileWrites)
{
    writeRaw("[A]\r\nx=1\r\n");
    clsCtrlIniFile ini;
    ini.setFileName(path());
    ASSERT_EQ(ini.LoadFile(), -1);
    // WriteValue changes the file only; the loaded copy in memory still holds 1.
    EXPECT_EQ(ini.WriteValue(QStringLiteral("A"), QStringLiteral("x"), QStringLiteral("2")), -1);
    ini.SelectSection(QStringLiteral("A"));
    int found = 0;
    EXPECT_EQ(ini.GetValue(QStringLiteral("x"), found, QString()), QStringLiteral("1"));   // memory unchanged
    EXPECT_EQ(readRaw(), QByteArray("[A]\r\nx=2\r\n"));

    EXPECT_EQ(ini.WriteSection(path(), QStringLiteral("B"), {QStringLiteral("p"), QStringLiteral("q")},
                               {QStringLiteral("1"), QStringLiteral("2")}),
              -1);
    // WriteSection appends a blank line and then the new section after the existing text.
    EXPECT_EQ(readRaw(), QByteArray("[A]\r\nx=2\r\n\r\n[B]\r\np=1\r\nq=2\r\n"));
    // One key with no values makes the counts differ, so the call returns 0 with kErrNotFound.
    EXPECT_EQ(ini.WriteSection(path(), QStringLiteral("B"), {QStringLiteral("p")}, {}), 0);
    EXPECT_EQ(ini.ErrNumber(), clsCtrlIniFile::kErrNotFound);

    ini.setFileName(path(QStringLiteral("nofolder/x.ini")));
    // A folder that does not exist makes WriteValue return 0.
    EXPECT_EQ(ini.WriteValue(QStringLiteral("A"), QStringLiteral("x"), QStringLiteral("2")), 0);
}

// ---------------------------------------------------------------------------------
// clsFilein, clsStringList, clsArrayData

TEST_F(IniClasses, FileinReadsLinesUntilEofData)
{
    struct Case {
        const char* name;
        QByteArray content;
        QStringList lines;
    };
    // EofData is false right after opening, even for an empty file, which gives one empty line. A
    // final line end adds no extra line, and LF, CR and CR LF each end a line.
    const Case cases[] = {
        {"empty file gives one empty line", "", {QString()}},
        {"final CR LF gives no extra line", "a\r\nb\r\n", {QStringLiteral("a"), QStringLiteral("b")}},
        {"no final line end", "a\r\nb", {QStringLiteral("a"), QStringLiteral("b")}},
        {"LF and CR line ends", "a\nb\rc\r\n\r\nd", {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QString(), QStringLiteral("d")}},
        {"CP932 text", "\x93\xfa\x96\x7b,1\r\n", {QStringLiteral("日本,1")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeRaw(c.content, QStringLiteral("f.txt"));
        clsFilein in;
        // The spaces around the name are trimmed off before the file is opened.
        in.setFileName(QStringLiteral("  ") + path(QStringLiteral("f.txt")) + QStringLiteral(" "));
        in.OpenFile();
        EXPECT_FALSE(in.EofData());
        QStringList lines;
        while (!in.EofData())
            lines.append(in.ReadData());
        EXPECT_EQ(lines, c.lines);
        // Reading past the end returns an empty string and throws nothing.
        EXPECT_EQ(in.ReadData(), QString());   // past the end: no error
        in.CloseFile();
    }
}

TEST_F(IniClasses, FileinLineEndsAcrossReadChunks)
{
    // A CR LF pair split over the reader's 64 KiB chunks still counts as one line end.
    QByteArray content(65535, 'a');
    // The CR is byte 65536, the last of the first 65536-byte chunk, and the LF is the first byte
    // of the next chunk. They must still end a single line, so no empty line appears between the
    // a's and "b".
    content += "\r\nb\r\n";
    writeRaw(content, QStringLiteral("big.txt"));
    clsFilein in;
    in.setFileName(path(QStringLiteral("big.txt")));
    in.OpenFile();
    EXPECT_EQ(in.ReadData().size(), 65535);
    EXPECT_EQ(in.ReadData(), QStringLiteral("b"));
    EXPECT_TRUE(in.EofData());
    in.CloseFile();
}

// A bounded reader ends with a read error at a line or a file beyond its bound and says
// which; lines and files within the bounds read as before, across the read chunks too.
TEST_F(IniClasses, FileinBoundsTheLineAndTheFile)
{
    struct Case {
        const char* name;
        QByteArray content;
        qsizetype maxLine;
        qint64 maxFile;
        clsFilein::Bound bound;   // None: every line is read
    };
    const QByteArray chunkAndMore = QByteArray(70000, 'a') + "\r\nb";
    // A limit of 0 sets no bound. A line of exactly maxLine bytes passes, and one byte more meets
    // the Line bound. With the 70000-byte line, a bound of 65536 is met across a read chunk, while
    // 70000 lets both lines through. A file of exactly 8 bytes passes, and 9 bytes meets the File
    // bound.
    const Case cases[] = {
        {"lines at the bound", "1234\r\n5678\r\n", 4, 0, clsFilein::Bound::None},
        {"a line one byte longer", "1234\r\n56789\r\n", 4, 0, clsFilein::Bound::Line},
        {"a last line without an end", "1234\r\n56789", 4, 0, clsFilein::Bound::Line},
        {"a line beyond a read chunk", chunkAndMore, 65536, 0, clsFilein::Bound::Line},
        {"a line across a read chunk within the bound", chunkAndMore, 70000, 0, clsFilein::Bound::None},
        {"a file at the bound", "12\r\n34\r\n", 0, 8, clsFilein::Bound::None},
        {"a file one byte larger", "12\r\n34\r\n5", 0, 8, clsFilein::Bound::File},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeRaw(c.content, QStringLiteral("f.txt"));
        clsFilein in;
        in.setFileName(path(QStringLiteral("f.txt")));
        in.setLimits(c.maxLine, c.maxFile);
        in.OpenFile();
        int lines = 0;
        // The read error thrown at a bound ends the loop, and errorCode turns it into kErrRead;
        // with no bound the loop runs to EofData.
        const int code = errorCode([&] {
            while (!in.EofData()) {
                in.ReadData();
                ++lines;
            }
        });
        EXPECT_EQ(in.boundMet(), c.bound);
        EXPECT_EQ(code, c.bound == clsFilein::Bound::None ? 0 : clsFilein::kErrRead);
        // The line count is checked only when no bound is met, because a thrown read error stops
        // the counting partway.
        if (c.bound == clsFilein::Bound::None) {
            EXPECT_EQ(lines, 2);
        }
        in.CloseFile();
    }
}

TEST_F(IniClasses, FileinErrors)
{
    clsFilein in;
    // OpenFile with no name set gives kErrNoFileName; a path into a missing folder gives kErrOpen,
    // and a later ReadData gives kErrRead.
    EXPECT_EQ(errorCode([&] { in.OpenFile(); }), clsFilein::kErrNoFileName);
    in.setFileName(path(QStringLiteral("nofolder/x.txt")));
    EXPECT_EQ(errorCode([&] { in.OpenFile(); }), clsFilein::kErrOpen);
    EXPECT_EQ(errorCode([&] { in.ReadData(); }), clsFilein::kErrRead);
}

TEST_F(IniClasses, StringListLinesAndLookups)
{
    writeRaw("AB,1\r\nA,2\r\n10,x\r\n1,y\r\n", QStringLiteral("l.txt"));
    clsStringList list;
    // The separator is "," until changed.
    EXPECT_EQ(list.Seprater(), QStringLiteral(","));
    list.LoadFromFile(path(QStringLiteral("l.txt")));
    EXPECT_EQ(list.ItemCount(), 4);
    EXPECT_EQ(list.FileName(), path(QStringLiteral("l.txt")));
    EXPECT_EQ(list.Items(1), QStringLiteral("A,2"));
    // IndexOfValue returns the first item that starts with the text, case-sensitive. Value returns
    // what follows that prefix, separator included.
    EXPECT_EQ(list.IndexOfValue(QStringLiteral("A")), 0);   // prefix match, no separator check
    EXPECT_EQ(list.Value(QStringLiteral("A")), QStringLiteral(",1"));
    // "10,x" comes before "1,y", so "1" finds index 2 and its Value is ",x".
    EXPECT_EQ(list.IndexOfValue(QStringLiteral("1")), 2);   // "1" matches "10,x"
    EXPECT_EQ(list.Value(QStringLiteral("1")), QStringLiteral(",x"));
    EXPECT_EQ(list.IndexOfValue(QStringLiteral("a")), -1);
    EXPECT_EQ(list.Value(QStringLiteral("Z")), QString());

    // GetArrayValue splits item 2, "10,x", at the list's separator into 2 fields.
    EXPECT_EQ(list.GetArrayValue(2), 2);
    EXPECT_EQ(list.ArrayData().Items(1), QStringLiteral("x"));
    list.setSeprater(QStringLiteral(";"));
    EXPECT_EQ(list.ArrayData().Seprater(), QStringLiteral(";"));
    // After setSeprater(";"), the array data uses ";" as well, so "10,x" stays a single field.
    EXPECT_EQ(list.GetArrayValue(2), 1);

    // Indexes outside 0 to ItemCount-1 give kErrItem, and a file that does not exist gives
    // kErrFileNotFound.
    EXPECT_EQ(errorCode([&] { list.Items(4); }), clsStringList::kErrItem);
    EXPECT_EQ(errorCode([&] { list.Items(-1); }), clsStringList::kErrItem);
    EXPECT_EQ(errorCode([&] { list.GetArrayValue(9); }), clsStringList::kErrItem);
    EXPECT_EQ(errorCode([&] { list.LoadFromFile(path(QStringLiteral("none.txt"))); }),
              clsStringList::kErrFileNotFound);

    list.Clear();
    // Clear empties the items but leaves ItemCount at 4, so Items(0) now fails.
    EXPECT_EQ(list.ItemCount(), 4);   // the count stays as it was
    EXPECT_EQ(errorCode([&] { list.Items(0); }), clsStringList::kErrItem);

    writeRaw("", QStringLiteral("empty.txt"));
    list.LoadFromFile(path(QStringLiteral("empty.txt")));
    // An empty file loads as one empty item.
    EXPECT_EQ(list.ItemCount(), 1);
    EXPECT_EQ(list.Items(0), QString());
}

TEST_F(IniClasses, ArrayDataSplitsAtEverySeparator)
{
    struct Case {
        const char* separator;
        const char* text;
        QStringList fields;
    };
    // Every separator splits, so empty text gives one empty field and a trailing separator gives
    // an empty last field.
    const Case cases[] = {
        {",", "1,,3", {QStringLiteral("1"), QString(), QStringLiteral("3")}},
        {",", "", {QString()}},
        {",", "a,", {QStringLiteral("a"), QString()}},
        {",", "abc", {QStringLiteral("abc")}},
        // The rest of a longer separator begins the next field.
        {"::", "a::b", {QStringLiteral("a"), QStringLiteral(":b")}},
        {"\t", "x\ty", {QStringLiteral("x"), QStringLiteral("y")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.separator) + " / " + c.text);
        clsArrayData data;
        data.setSeprater(QString::fromLatin1(c.separator));
        EXPECT_EQ(data.SetArrayValue(QString::fromLatin1(c.text)), c.fields.size());
        EXPECT_EQ(data.ItemCount(), c.fields.size());
        for (int i = 0; i < c.fields.size(); ++i)
            EXPECT_EQ(data.Items(i), c.fields[i]);
        // Asking for the field just past the last one gives kErrItem.
        EXPECT_EQ(errorCode([&] { data.Items(c.fields.size()); }), clsArrayData::kErrItem);
    }
    clsArrayData data;
    data.SetArrayValue(QStringLiteral("1,,3"));
    // CheckValue returns the index of the first equal field: the empty middle field of "1,,3" is
    // 1, "3" is 2, and a value not found gives -1.
    EXPECT_EQ(data.CheckValue(QString()), 1);
    EXPECT_EQ(data.CheckValue(QStringLiteral("3")), 2);
    EXPECT_EQ(data.CheckValue(QStringLiteral("4")), -1);
}
