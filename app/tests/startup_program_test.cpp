// The start-up with the program's own steps on a fresh program folder: the language by
// the user's locale, a port that does not answer, the dialog's Exit; and a second
// instance refused before any port is opened.
#include "app/entry.h"
#include "frame/core/language_rule.h"
#include "app/program_hooks.h"
#include "frame/config/setting_ini.h"
#include "app/startup_dialog.h"
#include "frame/core/startup_globals.h"
#include "app/program_startup_steps.h"
#include "app/startup_steps.h"
#include "app/startup_window.h"
#include "test_support/startup_test_support.h"
#include "link/link_hooks.h"
#include "link/link_state.h"
#include "link/serial_link.h"
#include "platform/process.h"
#include "platform/serial_port.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTimer>

using namespace startup_test;

namespace {

class StartupProgramTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        // A fresh program folder: the delivered files and libraries, no Setting.INI.
        const QDir delivered(buildProgramDir());
        for (const QString& name : delivered.entryList(QDir::Files)) {
            if (name.endsWith(QLatin1String(".ini"), Qt::CaseInsensitive) || name.endsWith(QLatin1String(".so"))) {
                ASSERT_TRUE(QFile::link(delivered.filePath(name), programDir.filePath(name)));
            }
        }
        ASSERT_FALSE(QFile::exists(programDir.filePath(QStringLiteral("Setting.INI"))));
        program = std::make_unique<ScopedEnv>("QEL_PROGRAM_DIR", programDir.path());
        documents = std::make_unique<ScopedEnv>("QEL_DOCUMENTS_DIR", documentsDir.path());
        runtime = std::make_unique<ScopedEnv>("QEL_RUNTIME_DIR", runtimeDir.path());
        port = std::make_unique<ScopedEnv>("QEL_COM1", programDir.filePath(QStringLiteral("no-such-port")));
        const int langId = GetParam();
        setUserDefaultLangIdSource([langId] { return langId; });
        setStartupSteps(nullptr);
        startup::installLinkHooks();
    }
    void TearDown() override
    {
        setUserDefaultLangIdSource(nullptr);
        lnk::setLinkHooks(nullptr);
        subClosePort();
        startup::releaseInstanceLock();
    }
    // Presses a button of the start-up dialog once the load shows it.
    static void pressWhenShown(QPushButton* FrmStartUpDialog::*button, int* shown)
    {
        QTimer::singleShot(5, [button, shown] {
            FrmStartUp* w = startup::startUpWindow();
            if (w && w->startupDialog()->isVisible()) {
                ++*shown;
                (w->startupDialog()->*button)->click();
            } else {
                pressWhenShown(button, shown);
            }
        });
    }

    QTemporaryDir programDir;
    QTemporaryDir documentsDir;
    QTemporaryDir runtimeDir;
    std::unique_ptr<ScopedEnv> program, documents, runtime, port;
    ScriptedBoxes boxes;
    EndObserver end;
};

TEST_P(StartupProgramTest, FreshFolderWithoutAnAnsweringPortOffersTheDialogAndEndsByExit)
{
    const bool english = GetParam() != kLangIdJapanese;
    int shown = 0;
    pressWhenShown(&FrmStartUpDialog::cmdExit, &shown);
    fnkInitMain();
    FrmStartUp window(QStringList{});
    window.load();

    EXPECT_EQ(shown, 1);
    EXPECT_EQ(end.ends, 1);
    EXPECT_EQ(gLngEnglish, english ? LangEnglish : LangJapanese);
    EXPECT_EQ(window.startupDialog()->cmdExit->text(), english ? QStringLiteral("Exit") : QStringLiteral("終了"));
    // The port that does not exist was reported by the link's own message.
    ASSERT_FALSE(boxes.shown().isEmpty());
    EXPECT_TRUE(boxes.shown().first().text.contains(QStringLiteral("1")));
    EXPECT_FALSE(lnk::linkSerialPort().isOpen());
    EXPECT_TRUE(QFileInfo(documentsDir.filePath(QStringLiteral("Tavik/QelMonitor/Log_Data"))).isDir());
    EXPECT_EQ(gStrBaudRate, QStringLiteral("38400"));
}

TEST_P(StartupProgramTest, SecondInstanceIsRefusedWithoutOpeningThePort)
{
    plat::SingleInstanceLock first(QStringLiteral("QelMonitor"));
    ASSERT_TRUE(first.tryLock());
    int shown = 0;
    pressWhenShown(&FrmStartUpDialog::cmdExit, &shown);   // only if the check failed
    fnkInitMain();
    FrmStartUp window(QStringList{});
    window.load();
    EXPECT_EQ(end.ends, 1);
    EXPECT_EQ(shown, 0);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown().first().icon, plat::MbIcon::Error);
    EXPECT_TRUE(boxes.shown().first().text.startsWith(QStringLiteral("Brisvane")));
    EXPECT_FALSE(lnk::linkSerialPort().isOpen());
    EXPECT_FALSE(window.isVisible());
}

INSTANTIATE_TEST_SUITE_P(UserLanguage, StartupProgramTest, ::testing::Values(kLangIdJapanese, 1033),
                         [](const auto& info) { return info.param == kLangIdJapanese ? "Japanese" : "English"; });

} // namespace
