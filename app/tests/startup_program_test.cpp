// The start-up with the program's own steps on a fresh program folder: the language by
// the user's locale, a port that does not answer, the dialog's Exit; and a second
// instance refused before any port is opened.
#include "frame/core/language_rule.h"
#include "app/screen_wiring.h"
#include "app/program_hooks.h"
#include "frame/config/setting_ini.h"
#include "frame/startup/startup_dialog.h"
#include "frame/core/startup_globals.h"
#include "app/program_startup_steps.h"
#include "frame/startup/instance_check.h"
#include "frame/startup/program_language.h"
#include "frame/startup/startup_window.h"
#include "frame/core/messages.h"
#include "frame/core/own_strings.h"
#include "lang/message_ids.h"
#include "frame/core/program_end.h"
#include "test_support/focus_moves.h"
#include "test_support/startup_test_support.h"
#include "frame/shell/screen_registry.h"
#include "link/amplifier.h"
#include "monitoring/shared/monitoring_services.h"
#include "link/link_hooks.h"
#include "link/system_image.h"
#include "link/serial_link.h"
#include "platform/process.h"
#include "platform/serial_port.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <functional>
#include <optional>
#include <vector>
#include "test_support/program_graph_model.h"

using namespace startup_test;

namespace {

class StartupProgramTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        // A fresh program folder: the delivered files and libraries, no Setting.INI.
        const QDir delivered(buildProgramDir());
        for (const QString& name : delivered.entryList(QDir::Files)) {
            if (name.endsWith(QLatin1String(".ini"), Qt::CaseInsensitive) || name.endsWith(QLatin1String(".so"))
                || name.endsWith(QLatin1String(".so.sum"))) {
                ASSERT_TRUE(QFile::link(delivered.filePath(name), programDir.filePath(name)));
            }
        }
        ASSERT_FALSE(QFile::exists(programDir.filePath(QStringLiteral("Setting.INI"))));
        program = std::make_unique<ScopedEnv>("QEL_PROGRAM_DIR", programDir.path());
        documents = std::make_unique<ScopedEnv>("QEL_DOCUMENTS_DIR", documentsDir.path());
        runtime = std::make_unique<ScopedEnv>("QEL_RUNTIME_DIR", runtimeDir.path());
        port = std::make_unique<ScopedEnv>("QEL_COM1", programDir.filePath(QStringLiteral("no-such-port")));
        userLanguage.emplace(GetParam());
        link.emplace(linkPort, lnk::servicesOf(linkServices));
        // No lock of an earlier start-up in this process: this start is the first.
        startup::releaseInstanceLock();
    }
    void TearDown() override
    {
        ++testNumber();
        userLanguage.reset();
        if (link)
            subClosePort(*link);
        // The registrations made with the test's amplifier go with it.
        shell::screenRegistry().clear();
        link.reset();
        startup::releaseInstanceLock();
    }
    // Presses a button of the start-up dialog once the load shows it (while the test
    // that asked runs: a later test's dialog is not pressed); `look` sees the dialog
    // first.
    static void pressWhenShown(QPushButton* FrmStartUpDialog::*button, int* shown,
                               std::function<void(FrmStartUpDialog&)> look = {})
    {
        QTimer::singleShot(5, [button, shown, look, test = testNumber()] {
            if (test != testNumber())
                return;
            FrmStartUp* w = startup::startUpWindow();
            if (w && w->startupDialog()->isVisible()) {
                ++*shown;
                if (look)
                    look(*w->startupDialog());
                (w->startupDialog()->*button)->click();
            } else {
                pressWhenShown(button, shown, look);
            }
        });
    }
    static int& testNumber()
    {
        static int number = 0;
        return number;
    }

    QTemporaryDir programDir;
    QTemporaryDir documentsDir;
    QTemporaryDir runtimeDir;
    std::unique_ptr<ScopedEnv> program, documents, runtime, port;
    std::optional<ScopedUserLanguage> userLanguage;
    ScriptedBoxes boxes;
    EndObserver end;
    startup::ProgramLinkServices linkServices;
    mon::MonitoringServices monitoring;   // the channel header's, as the program's steps show the channel
    plat::SerialPort linkPort;
    std::optional<lnk::Amplifier> link;
};

TEST_P(StartupProgramTest, FreshFolderWithoutAnAnsweringPortOffersTheDialogAndEndsByExit)
{
    const bool english = GetParam() != kLangIdJapanese;
    int shown = 0;
    // What the dialog's sentence shows and what a screen reader hears of it.
    QString text, spoken;
    pressWhenShown(&FrmStartUpDialog::cmdExit, &shown, [&](FrmStartUpDialog& dialog) {
        text = dialog.Label1->text();
        if (QAccessibleInterface* label = QAccessible::queryAccessibleInterface(dialog.Label1))
            spoken = label->text(QAccessible::Name);
    });
    fnkInitMain();
    ProgramStartupSteps programSteps(*link, monitoring);
    FrmStartUp window(*link, programSteps, QStringList{});
    window.load();

    EXPECT_EQ(shown, 1);
    EXPECT_EQ(end.ends, 1);
    EXPECT_EQ(gLngEnglish, english ? LangEnglish : LangJapanese);
    EXPECT_EQ(window.startupDialog()->cmdExit->text(), english ? QStringLiteral("Exit") : QStringLiteral("終了"));
    // The sentence names the port tried and the ways on, and a screen reader hears all of
    // it.
    EXPECT_TRUE(text.startsWith(fncFenwickLoadResString(503))) << text.toStdString();
    EXPECT_TRUE(text.contains(fncFenwickLoadResString(msg::kPortTried) + QStringLiteral(" COM1 (")
                              + programDir.filePath(QStringLiteral("no-such-port")) + QLatin1Char(')')))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith(fncFenwickLoadResString(msg::kConnectionWayOn))) << text.toStdString();
    EXPECT_EQ(spoken.toStdString(), text.trimmed().toStdString());
    // The port that does not exist was reported by the link's own message.
    ASSERT_FALSE(boxes.shown().isEmpty());
    EXPECT_TRUE(boxes.shown().first().text.contains(QStringLiteral("1")));
    EXPECT_FALSE(linkPort.isOpen());
    EXPECT_TRUE(QFileInfo(documentsDir.filePath(QStringLiteral("Tavik/QelMonitor/Log_Data"))).isDir());
    EXPECT_EQ(gStrBaudRate, QStringLiteral("38400"));
}

// A start that cannot go on tells a launcher why in the exit status; an end the user
// chose is a normal one.
TEST_P(StartupProgramTest, ARefusedStartEndsWithTheExitStatusOfItsReason)
{
    const QString library = GetParam() != kLangIdJapanese ? QStringLiteral("libFWRESENG.so") : QStringLiteral("libFWRESJPN.so");
    const struct {
        const char* what;
        QString removed;
        int status;
    } cases[] = {
        {"the language library missing", library, 2},
        {"a configuration file missing", GetParam() != kLangIdJapanese ? QStringLiteral("AppConfigENG.ini")
                                                                       : QStringLiteral("AppConfigJPN.ini"), 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString target = QFile::symLinkTarget(programDir.filePath(c.removed));
        ASSERT_TRUE(QFile::remove(programDir.filePath(c.removed)));
        end.again();
        boxes.clear();
        fnkInitMain();
        ProgramStartupSteps programSteps(*link, monitoring);
        FrmStartUp window(*link, programSteps, QStringList{});
        window.load();
        EXPECT_EQ(end.ends, 1);
        EXPECT_EQ(core::exitStatus(), c.status);
        EXPECT_FALSE(boxes.shown().isEmpty());
        startup::releaseInstanceLock();
        ASSERT_TRUE(QFile::link(target, programDir.filePath(c.removed)));
    }
    // Exit in the start-up dialog is the user's own end.
    end.again();
    int shown = 0;
    pressWhenShown(&FrmStartUpDialog::cmdExit, &shown);
    fnkInitMain();
    ProgramStartupSteps programSteps(*link, monitoring);
    FrmStartUp window(*link, programSteps, QStringList{});
    window.load();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(core::exitStatus(), 0);
}

TEST_P(StartupProgramTest, SecondInstanceIsRefusedWithoutOpeningThePort)
{
    plat::SingleInstanceLock first(QStringLiteral("QelMonitor"));
    ASSERT_TRUE(first.tryLock());
    int shown = 0;
    pressWhenShown(&FrmStartUpDialog::cmdExit, &shown);   // only if the check failed
    fnkInitMain();
    ProgramStartupSteps programSteps(*link, monitoring);
    FrmStartUp window(*link, programSteps, QStringList{});
    window.load();
    EXPECT_EQ(end.ends, 1);
    EXPECT_EQ(shown, 0);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown().first().icon, plat::MbIcon::Error);
    EXPECT_TRUE(boxes.shown().first().text.startsWith(QStringLiteral("Brisvane")));
    EXPECT_FALSE(linkPort.isOpen());
    EXPECT_FALSE(window.isVisible());
}

// The start-up dialog and the COM-port panel by keys alone, each key pressed where the
// focus is: Esc in the dialog asks the end question (Cancel keeps the dialog), Enter
// presses the focused button (CommSetting shows the panel with its port list focused);
// on the panel Enter is Set (a port that does not open keeps the panel) and Esc its
// Cancel, which brings the dialog back with the focus on CommSetting; Esc answered OK is
// Exit.
TEST_P(StartupProgramTest, DialogAndPortPanelAnswerEnterAndEscAtTheFocus)
{
    QStringList steps;
    const auto key = [](Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QWidget* focus = QApplication::focusWidget();
        QWidget* target = focus ? focus : QApplication::activeModalWidget();
        if (!target)
            target = QApplication::activeWindow();
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, k, mods);
    };
    const auto focusName = [] {
        QWidget* w = QApplication::focusWidget();
        return w ? w->objectName() : QStringLiteral("<none>");
    };
    // Each step waits until its window shows, then presses its keys.
    struct Step {
        std::function<bool(FrmStartUp&)> ready;
        std::function<void(FrmStartUp&)> act;
    };
    const auto dialogShown = [](FrmStartUp& w) { return w.startupDialog()->isVisible(); };
    const auto panelShown = [](FrmStartUp& w) { return w.cmdTest->isVisible() && !w.startupDialog()->isVisible(); };
    // What a screen reader heard from the Esc on the panel to the dialog asking again.
    std::optional<testsupport::FocusMoves> heardBack;
    QStringList movesBack;
    const auto toCommSetting = [&](FrmStartUp& w) {
        if (heardBack) {
            movesBack = heardBack->moves();
            heardBack.reset();
        }
        QApplication::setActiveWindow(w.startupDialog());
        w.startupDialog()->activateWindow();
        steps << focusName();
        for (int tab = 0; tab < 3 && focusName() != QLatin1String("cmdCommSet"); ++tab)
            key(Qt::Key_Tab);
        steps << focusName();
        key(Qt::Key_Return);
    };
    std::vector<Step> script = {
        {dialogShown, [&](FrmStartUp& w) {
             QApplication::setActiveWindow(w.startupDialog());
             boxes.answer(plat::MbCancel);
             key(Qt::Key_Escape);
             steps << (w.startupDialog()->isVisible() ? QStringLiteral("kept") : QStringLiteral("gone"));
         }},
        {dialogShown, toCommSetting},
        {panelShown, [&](FrmStartUp& w) {
             QApplication::setActiveWindow(&w);
             steps << focusName();
             heardBack.emplace();
             key(Qt::Key_Escape);
         }},
        {dialogShown, toCommSetting},
        {panelShown, [&](FrmStartUp& w) {
             QApplication::setActiveWindow(&w);
             key(Qt::Key_Return);   // Set: the port does not open, the panel stays
             steps << (w.cmdTest->isVisible() ? QStringLiteral("panel kept") : QStringLiteral("panel gone"));
             key(Qt::Key_Escape);
         }},
        {dialogShown, [&](FrmStartUp& w) {
             QApplication::setActiveWindow(w.startupDialog());
             boxes.answer(plat::MbOk);
             key(Qt::Key_Escape);
         }},
    };
    size_t next = 0;
    bool acting = false;   // a box lets events run: no step starts inside another
    QObject pollOwner;     // the poll ends with the test
    std::function<void()> poll = [&] {
        FrmStartUp* w = startup::startUpWindow();
        if (next >= script.size())
            return;
        if (w && !acting && script[next].ready(*w)) {
            const Step step = script[next++];
            acting = true;
            step.act(*w);
            acting = false;
        }
        QTimer::singleShot(5, &pollOwner, poll);
    };
    QTimer::singleShot(5, &pollOwner, poll);
    fnkInitMain();
    ProgramStartupSteps programSteps(*link, monitoring);
    FrmStartUp window(*link, programSteps, QStringList{});
    window.load();

    QStringList texts;
    for (const plat::MessageBoxRequest& box : boxes.shown())
        texts << box.text;
    EXPECT_EQ(next, script.size()) << texts.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(end.ends, 1);
    // Back from the COM-port panel the keyboard is on CommSetting, which opened it.
    EXPECT_EQ(steps, (QStringList{"kept", "cmdRetry", "cmdCommSet", "cmbCom", "cmdCommSet", "cmdCommSet", "panel kept"}));
    // It moved there once, not over the panel's controls put away on the way.
    ASSERT_EQ(movesBack.size(), 1) << movesBack.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(movesBack.first().endsWith(QLatin1String(".cmdCommSet"))) << movesBack.first().toStdString();
    QStringList questions;
    for (const plat::MessageBoxRequest& box : boxes.shown())
        if (box.text == fnkLoadAppString(9903))
            questions << box.text;
    EXPECT_EQ(questions.size(), 2);   // the Esc answered Cancel and the Esc answered OK
    EXPECT_FALSE(linkPort.isOpen());
}

INSTANTIATE_TEST_SUITE_P(UserLanguage, StartupProgramTest, ::testing::Values(kLangIdJapanese, 1033),
                         [](const auto& info) { return info.param == kLangIdJapanese ? "Japanese" : "English"; });

} // namespace
