// The text registry: reading and writing the REGEDIT4 syntax, keys and values.
#include "platform/com/registry_file.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using qcom::RegistryFile;

TEST(RegistryFile, ParsesKeysValuesAndQuotingAndWritesThemBack)
{
    RegistryFile reg;
    // The input mixes LF and CRLF endings, has a comment line, a key with no values, and a hex
    // value continued onto a second line by a trailing backslash.
    ASSERT_TRUE(reg.parse("REGEDIT4\n\n"
                         "[HKEY_CLASSES_ROOT\\A]\n@=\"default\"\n\"Path\"=\"C:\\\\dir\\\\\\\"q\\\"\"\n\n"
                         "[HKEY_CLASSES_ROOT\\A\\Empty]\n\n"
                         "; a comment\n"
                         "[HKEY_CLASSES_ROOT\\B]\r\n\"Bin\"=hex:01,02,\\\r\n  03\r\n"));
    EXPECT_EQ(reg.value("HKEY_CLASSES_ROOT\\A").value_or("?"), "default");
    // Key paths and value names match without regard to case; the doubled backslashes and escaped
    // quotes of the file come back as single characters.
    EXPECT_EQ(reg.value("hkey_classes_root\\a", "path").value_or("?"), "C:\\dir\\\"q\"");
    EXPECT_TRUE(reg.keyExists("HKEY_CLASSES_ROOT\\A\\Empty"));
    // A hex value is kept only as raw data, so the text lookup finds nothing.
    EXPECT_FALSE(reg.value("HKEY_CLASSES_ROOT\\B", "Bin").has_value());   // not a text value
    // Written back, every line ends in CRLF, a blank line follows each key, the comment is gone,
    // and the continued hex keeps its own line break and indent.
    EXPECT_EQ(reg.toText(),
              "REGEDIT4\r\n\r\n"
              "[HKEY_CLASSES_ROOT\\A]\r\n@=\"default\"\r\n\"Path\"=\"C:\\\\dir\\\\\\\"q\\\"\"\r\n\r\n"
              "[HKEY_CLASSES_ROOT\\A\\Empty]\r\n\r\n"
              "[HKEY_CLASSES_ROOT\\B]\r\n\"Bin\"=hex:01,02,\\\r\n  03\r\n\r\n");
}

// Only lines of hex bytes continue a binary value: a value ending in a backslash never
// swallows a key header, another value or a blank line, and what is written reads back
// to the same keys and values.
TEST(RegistryFile, AValueEndingInABackslashKeepsTheNextLineApart)
{
    struct Case {
        const char* text;
        const char* key;
        const char* name;
        const char* data;   // raw data of the value
        const char* nextKey;
    };
    // In turn: a plain text ending in a backslash before a key header, hex data ending in one
    // before a key header and before a blank line, dword data ending in one before another value,
    // and a real hex continuation, whose two lines are joined with CRLF into one raw value.
    const Case cases[] = {
        {"REGEDIT4\n[A]\n\"P\"=C:\\\n[B]\n\"Q\"=\"1\"\n", "A", "P", "C:\\", "B"},
        {"REGEDIT4\n[A]\n\"P\"=hex:01,\\\n[B]\n@=\"x\"\n", "A", "P", "hex:01,\\", "B"},
        {"REGEDIT4\n[A]\n\"P\"=hex:01,\\\n\n[B]\n", "A", "P", "hex:01,\\", "B"},
        {"REGEDIT4\n[A]\n\"P\"=dword:1\\\n\"Q\"=\"2\"\n[B]\n", "A", "P", "dword:1\\", "B"},
        {"REGEDIT4\n[A]\n\"P\"=hex(7):41,\\\n  00,42\n[B]\n", "A", "P", "hex(7):41,\\\r\n  00,42", "B"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        RegistryFile reg;
        ASSERT_TRUE(reg.parse(QString::fromLatin1(c.text)));
        EXPECT_TRUE(reg.keyExists(QString::fromLatin1(c.nextKey)));
        EXPECT_EQ(reg.rawValue(QString::fromLatin1(c.key), QString::fromLatin1(c.name)).value_or("?"),
                  QString::fromLatin1(c.data));
        RegistryFile back;
        // Reading the written text again must give the same text and keys, so the file round-trips
        // unchanged.
        ASSERT_TRUE(back.parse(reg.toText()));
        EXPECT_EQ(back.toText(), reg.toText());
        EXPECT_EQ(back.keyPaths(), reg.keyPaths());
    }
}

TEST(RegistryFile, KeysAreCreatedWithTheirParentsAndRemovedWithTheirSubkeys)
{
    RegistryFile reg;
    reg.setValue("HKEY_CLASSES_ROOT\\CLSID\\{X}\\InprocServer32", {}, "lib");
    // Setting a value creates every missing parent key; the hive itself is not listed as a key.
    EXPECT_EQ(reg.keyPaths(), (QStringList{"HKEY_CLASSES_ROOT\\CLSID", "HKEY_CLASSES_ROOT\\CLSID\\{X}",
                                           "HKEY_CLASSES_ROOT\\CLSID\\{X}\\InprocServer32"}));
    // {X}10 starts with the text {X}, so it checks that removing {X} takes only the keys below {X}
    // and a backslash.
    reg.setValue("HKEY_CLASSES_ROOT\\CLSID\\{X}10", {}, "a sibling with a longer name");
    EXPECT_TRUE(reg.removeKeyTree("HKEY_CLASSES_ROOT\\clsid\\{x}"));
    EXPECT_EQ(reg.keyPaths(), (QStringList{"HKEY_CLASSES_ROOT\\CLSID", "HKEY_CLASSES_ROOT\\CLSID\\{X}10"}));
    // Removing a key that is gone fails, and CLSID still holds {X}10 so it is not empty.
    EXPECT_FALSE(reg.removeKeyTree("HKEY_CLASSES_ROOT\\CLSID\\{X}"));
    EXPECT_FALSE(reg.removeKeyIfEmpty("HKEY_CLASSES_ROOT\\CLSID"));
    // Setting a value twice keeps one value.
    reg.setValue("HKEY_CLASSES_ROOT\\K", "Name", "1");
    // The second set matches the first name without regard to case, replaces its data and keeps
    // the name as first written.
    reg.setValue("HKEY_CLASSES_ROOT\\K", "NAME", "2");
    EXPECT_EQ(reg.valueNames("HKEY_CLASSES_ROOT\\K"), QStringList{"Name"});
    EXPECT_EQ(reg.value("HKEY_CLASSES_ROOT\\K", "name").value_or("?"), "2");
}

TEST(RegistryFile, FilesAreCp932WithCrLfAndForeignFilesAreRefused)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("sub/registry.reg");
    RegistryFile reg;
    // A missing file loads as an empty registry, and saving creates the missing sub folder.
    ASSERT_TRUE(reg.load(path));   // missing: an empty registry
    reg.setValue("HKEY_CLASSES_ROOT\\T", {}, QStringLiteral("タイプ"));
    ASSERT_TRUE(reg.save(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The expected bytes are the header, CRLF endings and the text in CP932.
    EXPECT_EQ(bytes, QByteArray("REGEDIT4\r\n\r\n[HKEY_CLASSES_ROOT\\T]\r\n@=\"\x83\x5E\x83\x43\x83\x76\"\r\n\r\n"));
    RegistryFile back;
    ASSERT_TRUE(back.load(path));
    EXPECT_EQ(back.value("HKEY_CLASSES_ROOT\\T").value_or("?"), QStringLiteral("タイプ"));

    const QString foreign = dir.filePath("foreign.reg");
    QFile f(foreign);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // A file without the REGEDIT4 header is refused with the single reason NotRegistryFile.
    f.write("[HKEY_CLASSES_ROOT\\X]\n");
    f.close();
    plat::FailureReason error;
    EXPECT_FALSE(back.load(foreign, &error));
    ASSERT_EQ(error.parts.size(), 1);
    EXPECT_EQ(error.parts[0].id, plat::ReasonId::NotRegistryFile);
}

// A library path with a character CP932 cannot give back (a program folder named with
// "é" or "¥") comes back from the file as it was; a file of CP932 characters stays CP932.
TEST(RegistryFile, APathTheCodePageCannotHoldComesBackAsItWas)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("registry.reg");
    const struct {
        const char* folder;
        bool cp932;
    } cases[] = {{"/opt/Qel\u00e9", false}, {"/opt/Qel\u00a5", false}, {"/opt/\u8a08\u6e2c", true}, {"/opt/Qel", true}};
    for (const auto& c : cases) {
        const QString library = QString::fromUtf8(c.folder) + QStringLiteral("/libQuillet.so");
        SCOPED_TRACE(library.toStdString());
        RegistryFile reg;
        reg.setValue("HKEY_CLASSES_ROOT\\CLSID\\{X}\\InprocServer32", {}, library);
        ASSERT_TRUE(reg.save(path));
        RegistryFile back;
        ASSERT_TRUE(back.load(path));
        EXPECT_EQ(back.value("HKEY_CLASSES_ROOT\\CLSID\\{X}\\InprocServer32").value_or("?"), library);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // Only a file saved in CP932 starts with the bytes REGEDIT4; the other form still loads
        // back to the same path.
        EXPECT_EQ(file.read(8) == QByteArray("REGEDIT4"), c.cp932);
    }
}

TEST(RegistryFile, DefaultPathComesFromTheEnvironment)
{
    const QByteArray before = qgetenv("QEL_REGISTRY");
    qputenv("QEL_REGISTRY", "/tmp/some/registry.reg");
    EXPECT_EQ(RegistryFile::defaultPath(), "/tmp/some/registry.reg");
    qunsetenv("QEL_REGISTRY");
    EXPECT_TRUE(RegistryFile::defaultPath().endsWith("/QelTools/registry.reg"));
    qputenv("QEL_REGISTRY", before);
}
