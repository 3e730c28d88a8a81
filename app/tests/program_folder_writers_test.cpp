// Where the program's writers put their bytes when a file's name is a symbolic link or
// a special file: the files of the program folder (view file, last bank configuration,
// SpecialCharacter.ini, Setting.INI) and the bank files a user exports with their view
// file. Nothing the link leads to is ever written when it is one of the program's own
// files or not a regular file.
#include "frame/config/app_config_files.h"
#include "frame/config/bank_config_file.h"
#include "frame/config/setting_ini.h"
#include "link/system_image.h"
#include "test_support/app_config_fixture.h"
#include "frame/config/view_file.h"
#include "app/view_file_wiring.h"
#include "test_support/program_graph_model.h"

#include <QFileInfo>
#include <functional>
#include <sys/stat.h>

using namespace cfgtest;

namespace {

bool isPlainFile(const QString& path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

class ProgramFolderWriters : public ProgramDirTest {
protected:
    void SetUp() override
    {
        ProgramDirTest::SetUp();
        startup::registerViewFileFields(testsupport::programGraphViewFields());
        ASSERT_TRUE(dir.copyDelivered({QStringLiteral("TYPE.INI")}));
        // The executable and the graph library are larger than any file the program reads.
        executable = QByteArray("\x7f" "ELF") + QByteArray(1200 * 1024, 'x');
        library = QByteArray("\x7f" "ELF") + QByteArray(1200 * 1024, 'l');
        writeBytes(path("QelMonitor"), executable);
        writeBytes(path("libQuillet.so"), library);
        typeIni = readBytes("TYPE.INI");
        ASSERT_FALSE(typeIni.isEmpty());
        outside = elsewhere.filePath(QStringLiteral("mine.ini"));
        pipe = elsewhere.filePath(QStringLiteral("pipe"));
        ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    }

    // Every file a link may lead to still holds what it held.
    void expectTargetsUntouched() const
    {
        EXPECT_EQ(readBytes("QelMonitor"), executable);
        EXPECT_EQ(readBytes("libQuillet.so"), library);
        EXPECT_EQ(readBytes("TYPE.INI"), typeIni);
        EXPECT_EQ(bytesOf(outside), QByteArray("mine"));
        struct stat st {};
        EXPECT_TRUE(::lstat(QFile::encodeName(pipe).constData(), &st) == 0 && S_ISFIFO(st.st_mode));
    }

    QTemporaryDir elsewhere;
    QByteArray executable, library, typeIni;
    QString outside, pipe;
};

} // namespace

TEST_F(ProgramFolderWriters, ALinkInTheProgramFolderIsReplacedAndWhatItLeadsToIsLeftAlone)
{
    const struct {
        const char* writer;
        QString name;
        const char* marker;                  // the first line the writer writes
        std::function<void()> write;
        bool leftWhenTheGuardRefuses;        // Setting.INI is then neither read nor written
    } writers[] = {
        {"view file", QStringLiteral("ObjectInfoLast.ini"), "[EDIT]",
         [this] { fnkWriteViewFile(path("ObjectInfoLast.ini")); }, false},
        {"last bank configuration", QStringLiteral("LastBankConfigJPN.ini"), "[SYSTEM]",
         [] {
             QString name = QStringLiteral("LastBankConfigJPN.ini");
             EXPECT_EQ(fnkWriteBankConfig(name, true), -1);
         },
         false},
        {"special characters", kSpecialCharFileName, "[REPLACE]",
         [] {
             QString name = kSpecialCharFileName;
             EXPECT_EQ(fnkWriteSpecialChar(name, true), -1);
         },
         false},
        {"Setting.INI", QStringLiteral("Setting.INI"), "[IFU]", [] { fnkWriteSettingIni(lnk::SystemImage()); }, true},
    };
    const struct {
        const char* what;
        QString target;   // empty: a plain name
        bool guardRefuses;
    } links[] = {
        {"plain name", {}, false},
        {"link to the executable", path("QelMonitor"), true},
        {"link to a delivered ini", path("TYPE.INI"), false},
        {"link to a library", path("libQuillet.so"), true},
        {"link to a file outside the folder", outside, false},
        {"link to a device", QStringLiteral("/dev/zero"), true},
        {"link to a pipe", pipe, true},
    };
    for (const auto& w : writers) {
        for (const auto& l : links) {
            SCOPED_TRACE(std::string(w.writer) + ", " + l.what);
            writeBytes(outside, "mine");
            const QString file = path(w.name);
            QFile::remove(file);
            if (!l.target.isEmpty()) {
                ASSERT_TRUE(QFile::link(l.target, file));
            }
            clearReports();
            w.write();
            expectTargetsUntouched();
            if (w.leftWhenTheGuardRefuses && l.guardRefuses) {
                EXPECT_TRUE(QFileInfo(file).isSymLink());
                continue;
            }
            EXPECT_TRUE(isPlainFile(file));
            EXPECT_TRUE(readBytes(w.name).contains(w.marker));
            EXPECT_EQ(reports(), 0) << reportTexts().join('|').toStdString();
        }
    }
}

// A bank file the user exports, and the view file beside it, follow a link in the user's
// folder to a file of their own; a link to one of the program's files or to a device is
// refused and said.
TEST_F(ProgramFolderWriters, AnExportThroughALinkReachesOnlyTheUsersOwnFiles)
{
    QTemporaryDir user;
    const struct {
        const char* what;
        QString target;
        bool written;
    } links[] = {
        {"link to the executable", path("QelMonitor"), false},
        {"link to a delivered ini", path("TYPE.INI"), false},
        {"link to a library", path("libQuillet.so"), false},
        {"link to a file outside the program folder", outside, true},
        {"link to a device", QStringLiteral("/dev/null"), false},
        {"link to a pipe", pipe, false},
    };
    for (const auto& l : links) {
        SCOPED_TRACE(l.what);
        writeBytes(outside, "mine");
        const QString bank = user.filePath(QStringLiteral("Line1.ini"));
        const QString view = user.filePath(QStringLiteral("Line1.pos"));
        QFile::remove(bank);
        QFile::remove(view);
        ASSERT_TRUE(QFile::link(l.target, bank));
        ASSERT_TRUE(QFile::link(l.target, view));
        clearReports();
        QString name = bank;
        EXPECT_EQ(fnkWriteBankConfig(name, false), l.written ? -1 : 0);
        if (l.written) {
            EXPECT_TRUE(bytesOf(outside).startsWith("[SYSTEM]"));
            writeBytes(outside, "mine");
        }
        fnkWriteViewFile(view);
        EXPECT_EQ(reports(), l.written ? 0 : 1);
        if (l.written) {
            EXPECT_TRUE(bytesOf(outside).startsWith("[EDIT]"));
            writeBytes(outside, "mine");
        }
        expectTargetsUntouched();
        EXPECT_TRUE(QFileInfo(bank).isSymLink());
        EXPECT_TRUE(QFileInfo(view).isSymLink());
    }
}
