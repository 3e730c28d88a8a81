// The windows offscreen: the start-up against the emulator in both languages, the port
// panel, the main window's rows, target choice and close refusal, the language window.
#include "link/amplifier.h"
#include "link/serial_link.h"
#include "platform/controls/file_dialogs.h"
#include "platform/controls/toolkit_language.h"
#include "platform/testsupport/scoped_env.h"
#include "test_support/tab_round.h"
#include "tools/ampsim/ampsim.h"
#include "updater/frm_language.h"
#include "updater/frm_main.h"
#include "updater/frm_startup.h"
#include "updater/frm_wait.h"
#include "updater/tests/updater_test_support.h"
#include "updater/transfer.h"
#include "updater/updater_globals.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <map>
#include <QTest>
#include <QPushButton>
#include <QWindow>

namespace upd::testing {
namespace {

// The controls of a window a user works (buttons, lists, fields), as it shows them: the
// ones spoken by no name, and every two spoken alike in the same role.
QStringList spokenAlike(QWidget* window)
{
    QStringList found;
    std::map<std::pair<int, QString>, QString> heard;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        const bool works = qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w)
                           || qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractItemView*>(w);
        if (!works || !w->isVisible() || w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
        const QString name = iface ? iface->text(QAccessible::Name) : QString();
        if (name.trimmed().isEmpty()) {
            found << w->accessibleDescription() + QStringLiteral(": no name");
            continue;
        }
        const auto [it, fresh] = heard.emplace(std::pair{static_cast<int>(iface->role()), name}, w->accessibleDescription());
        if (!fresh)
            found << w->accessibleDescription() + QStringLiteral(" and ") + it->second + QStringLiteral(": \"") + name
                         + QLatin1Char('"');
    }
    return found;
}

class Windows : public UpdaterTest {
protected:
    void SetUp() override
    {
        UpdaterTest::SetUp();
        runtime_ = std::make_unique<plat::testsupport::ScopedEnv>("QEL_RUNTIME_DIR", dir_.path().toLocal8Bit());
    }
    void startEmulator()
    {
        const std::string path = sim_.start();
        ASSERT_FALSE(path.empty());
        com_ = std::make_unique<plat::testsupport::ScopedEnv>("QEL_COM1", QByteArray::fromStdString(path));
    }

    ampsim::Emulator sim_;
    std::unique_ptr<plat::testsupport::ScopedEnv> runtime_;
    std::unique_ptr<plat::testsupport::ScopedEnv> com_;
};

TEST_F(Windows, StartUpShowsTheIdentifiedUnitsInBothLanguages)
{
    startEmulator();
    const struct {
        const char* language;
        const char* present;
        const char* upgrade;
    } cases[] = {{"ENGLISH", "The present firmware", "Start upgrade"}, {"JAPANESE", "現ソフト", "書込開始"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        subClosePort(amp());
        writeProgramFile(QStringLiteral("Setting.INI"),
                         QStringLiteral("[OPERATION]\nLanguage=%1\n[IFU]\nCOM=1\n").arg(QString::fromLatin1(c.language)));
        FrmStartUp startUp(amp(), noLanguageWindow_);
        startUp.load();
        ASSERT_EQ(ends_, 0) << boxTexts().join(QLatin1Char('|')).toStdString();
        FrmMain* main = startUp.mainWindow();
        ASSERT_NE(main, nullptr);
        EXPECT_TRUE(main->visible());
        EXPECT_FALSE(startUp.visible());
        EXPECT_EQ(main->caption(), QStringLiteral("Sondrel ver1.004"));
        EXPECT_EQ(main->accessibleName(), main->caption());
        EXPECT_EQ(main->lblTitle(0)->caption(), QStringLiteral("KS-MV6"));
        EXPECT_EQ(main->lblVersion(0)->caption(), QStringLiteral("1.500"));
        EXPECT_EQ(main->lblTitle(1)->caption(), QStringLiteral("KS-CU"));
        EXPECT_EQ(main->lblTitle(2)->caption(), QString());
        EXPECT_EQ(main->lblPresent->caption(), QString::fromUtf8(c.present));
        EXPECT_EQ(main->cmdUpgrade->caption(), QString::fromUtf8(c.upgrade));
        EXPECT_FALSE(main->cmdUpgrade->isEnabled());
        EXPECT_FALSE(ctl::ownVisible(main->cmdPresent));
        EXPECT_FALSE(ctl::ownVisible(main->chkVerify));
        EXPECT_EQ(main->lblTitle(1)->accessibleDescription(), QStringLiteral("lblTitle(1)"));
        EXPECT_EQ(main->optPresent(1)->accessibleDescription(), QStringLiteral("optPresent(1)"));
        // A screen reader hears what each control shows or the unit its row names, never
        // a control name; the empty row says nothing.
        const auto spoken = [](QWidget* w) {
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
            return iface ? iface->text(QAccessible::Name) : QString();
        };
        EXPECT_EQ(spoken(main->optPresent(0)), QStringLiteral("KS-MV6"));
        EXPECT_EQ(spoken(main->optPresent(1)), QStringLiteral("KS-CU"));
        EXPECT_EQ(spoken(main->lblTitle(2)), QString());
        EXPECT_EQ(spoken(main->lblVersion(2)), QString());
        for (QWidget* w : main->findChildren<QWidget*>()) {
            const QString name = spoken(w);
            if (!w->objectName().isEmpty() && !name.isEmpty()) {
                EXPECT_TRUE(name != w->objectName() && name != w->accessibleDescription())
                    << w->accessibleDescription().toStdString();
            }
        }
        EXPECT_EQ(spokenAlike(main), QStringList{});
        EXPECT_TRUE(boxes_.shown().empty());
        // The toolkit's own texts (the image dialogs, the box buttons) in the same language.
        QMessageBox box;
        box.setStandardButtons(QMessageBox::Cancel);
        EXPECT_EQ(box.button(QMessageBox::Cancel)->text().remove(QLatin1Char('&')) == QLatin1String("Cancel"),
                  QLatin1String(c.language) == QLatin1String("ENGLISH"));
        main->hide();
    }
    ctl::installToolkitTranslation(false);
}

TEST_F(Windows, SilentUnitShowsThePortPanel)
{
    sim_.addFault(ampsim::FaultRule("0501", ampsim::FaultKind::NoReply));
    startEmulator();
    writeProgramFile(QStringLiteral("Setting.INI"), QStringLiteral("[OPERATION]\nLanguage=ENGLISH\n[IFU]\nCOM=1\n"));
    FrmStartUp startUp(amp(), noLanguageWindow_);
    startUp.load();
    EXPECT_EQ(ends_, 0);
    EXPECT_TRUE(startUp.panelShown());
    EXPECT_FALSE(ctl::ownVisible(startUp.cmbBps));
    EXPECT_EQ(startUp.cmbCom->listCount(), 16);
    EXPECT_EQ(startUp.cmdEnd->caption(), QStringLiteral("Cancel"));
    EXPECT_EQ(boxTexts(), QStringList{QStringLiteral("An error is in a setup of a COM port.Please check.")});
    // Each port's device shows whole, in the list and in the box, and the row fits the
    // window.
    const QString device = QString::fromLocal8Bit(qgetenv("QEL_COM1"));
    EXPECT_EQ(startUp.cmbCom->itemText(0), QStringLiteral("COM1 \u2014 ") + device);
    EXPECT_GE(startUp.cmbCom->width(), startUp.cmbCom->fontMetrics().horizontalAdvance(startUp.cmbCom->itemText(0)) + 30);
    EXPECT_LE(startUp.cmbCom->x() + startUp.cmbCom->width(), startUp.cmdTest->x());
    EXPECT_LE(startUp.cmdEnd->x() + startUp.cmdEnd->width(), startUp.width());
}

// A port without a device at the start: one box names the port with its device and
// says how to go on from the port panel that follows (the panel's own buttons), in
// either language; no failed send and no general port message come after it.
TEST_F(Windows, AMissingPortIsOneBoxNamingThePortAndTheWayOn)
{
    plat::testsupport::ScopedEnv missing("QEL_COM1", "/dev/no-such-port");
    const struct {
        const char* language;
        const char* portText;
        const char* set;
        const char* cancel;
    } cases[] = {{"ENGLISH", "COM1: /dev/no-such-port)is not effective.", "Set", "Cancel"},
                 {"JAPANESE", "COM1: /dev/no-such-port)は有効ではありません", "設定", "終了"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        subClosePort(amp());
        boxes_.clear();
        writeProgramFile(QStringLiteral("Setting.INI"),
                         QStringLiteral("[OPERATION]\nLanguage=%1\n[IFU]\nCOM=1\n").arg(QString::fromLatin1(c.language)));
        FrmStartUp startUp(amp(), noLanguageWindow_);
        startUp.load();
        EXPECT_EQ(ends_, 0);
        EXPECT_TRUE(startUp.panelShown());
        ASSERT_EQ(boxTexts().size(), 1) << boxTexts().join(QLatin1Char('|')).toStdString();
        const QString text = boxTexts().first();
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.portText))) << text.toStdString();
        EXPECT_EQ(startUp.cmdTest->caption(), QString::fromUtf8(c.set));
        EXPECT_EQ(startUp.cmdEnd->caption(), QString::fromUtf8(c.cancel));
        const QString wayOn = text.mid(text.indexOf(QLatin1Char('\n')) + 1);
        EXPECT_TRUE(wayOn.contains(startUp.cmdTest->caption())) << text.toStdString();
        EXPECT_TRUE(wayOn.contains(startUp.cmdEnd->caption())) << text.toStdString();
        EXPECT_EQ(spokenAlike(&startUp), QStringList{});
        startUp.hide();
    }
    ctl::installToolkitTranslation(false);
}

// The port panel by keys pressed where the focus is: it opens with the port list
// focused; Enter is Set (the silent unit keeps the panel, with the port's message) and
// Esc is Cancel, which ends the program.
TEST_F(Windows, PortPanelAnswersEnterAndEscAtTheFocus)
{
    sim_.addFault(ampsim::FaultRule("0501", ampsim::FaultKind::NoReply));
    startEmulator();
    writeProgramFile(QStringLiteral("Setting.INI"), QStringLiteral("[OPERATION]\nLanguage=ENGLISH\n[IFU]\nCOM=1\n"));
    FrmStartUp startUp(amp(), noLanguageWindow_);
    startUp.load();
    ASSERT_TRUE(startUp.panelShown());
    startUp.activateWindow();
    QApplication::setActiveWindow(&startUp);
    ASSERT_EQ(QApplication::focusWidget(), startUp.cmbCom);
    const qsizetype before = boxes_.shown().size();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(ends_, 0);
    EXPECT_TRUE(startUp.panelShown());
    ASSERT_EQ(boxes_.shown().size(), before + 1);
    EXPECT_TRUE(boxTexts().last().contains(QStringLiteral("COM1"))) << boxTexts().last().toStdString();
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, Qt::Key_Escape);
    EXPECT_EQ(ends_, 1);
}

TEST_F(Windows, UnitInTheWrongModeEndsTheStartUpWithItsReason)
{
    sim_.addFault(ampsim::FaultRule("0501", ampsim::FaultKind::Response, "2204"));
    startEmulator();
    writeProgramFile(QStringLiteral("Setting.INI"), QStringLiteral("[OPERATION]\nLanguage=ENGLISH\n"));
    FrmStartUp startUp(amp(), noLanguageWindow_);
    startUp.load();
    EXPECT_EQ(ends_, 1);
    EXPECT_FALSE(startUp.panelShown());
    EXPECT_EQ(boxTexts(), QStringList{QStringLiteral("Please check mode of operation.")});
}

TEST_F(Windows, MissingTypeIniEndsAtTheMainWindowsLoad)
{
    QFile::remove(programPath(QStringLiteral("TYPE.INI")));
    writeProgramFile(QStringLiteral("Setting.INI"), QStringLiteral("[OPERATION]\nLanguage=ENGLISH\n"));
    FrmStartUp startUp(amp(), noLanguageWindow_);
    startUp.load();
    EXPECT_EQ(ends_, 1);
    EXPECT_EQ(boxTexts(), QStringList{QStringLiteral("INI file does not exist.")});
}

// A table cut short would give the unit a name cut in two: it is named with what shows
// the cut, and the updater ends as without the file.
TEST_F(Windows, ACutTypeIniIsNamedAndEndsAtTheMainWindowsLoad)
{
    QFile delivered(programPath(QStringLiteral("TYPE.INI")));
    ASSERT_TRUE(delivered.open(QIODevice::ReadOnly));
    const QByteArray whole = delivered.readAll();
    delivered.close();
    const struct {
        const char* what;
        QByteArray bytes;
        QString reason;
    } cases[] = {
        {"inside its last line", whole.left(whole.size() - 3), QStringLiteral("It ends inside a line: CU=KS-C")},
        {"before its last section", whole.left(whole.indexOf("[IFU_DEFINE]")),
         QStringLiteral("It lacks the section: [IFU_DEFINE]")},
    };
    writeProgramFile(QStringLiteral("Setting.INI"), QStringLiteral("[OPERATION]\nLanguage=ENGLISH\n"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile f(programPath(QStringLiteral("TYPE.INI")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.bytes);
        f.close();
        // Each case is a run of its own.
        ends_ = 0;
        boxes_.clear();
        resetMessages(amp().image());
        FrmStartUp startUp(amp(), noLanguageWindow_);
        startUp.load();
        EXPECT_EQ(ends_, 1);
        ASSERT_EQ(boxTexts().size(), 1);
        EXPECT_EQ(boxTexts()[0], QStringLiteral("TYPE.INI is damaged and was not used. Install the program again to mend it:\n")
                                     + QDir::toNativeSeparators(programPath(QStringLiteral("TYPE.INI"))) + QLatin1Char('\n')
                                     + c.reason);
    }
}

TEST_F(Windows, TargetChoiceGreysTheOtherRowAndCloseWaitsForTheTransfer)
{
    gLngLangIndex = 1;
    FrmMain main(amp());
    main.load();
    main.optPresent.select(1);
    EXPECT_EQ(gIntTargetUnit, 0);
    EXPECT_EQ(main.lblTitle(0)->foreColor(), 0x80000011u);
    EXPECT_EQ(main.lblTitle(1)->foreColor(), 0x80000008u);
    EXPECT_EQ(main.lblVersion(2)->foreColor(), 0x80000008u);
    EXPECT_EQ(main.targetRow(), 1);

    gLngState = StWriteEnd;
    EXPECT_FALSE(main.unload());
    EXPECT_EQ(ends_, 0);
    gLngState = StWriteDone;
    main.cmdEnd->click();
    EXPECT_EQ(ends_, 1);
}

TEST_F(Windows, LoadButtonNamesTheImageAndEnablesUpgrade)
{
    gLngLangIndex = 1;
    ctl::ScriptedFileDialogs dialogs;
    ctl::setFileDialogService(&dialogs);
    FrmMain main(amp());
    main.load();
    writeImage(QStringLiteral("ifu.bin"), makeImage(1064, "KRIF10"));
    auto shortImage = makeImage(1500, "KSMV6");
    shortImage.pop_back();
    writeImage(QStringLiteral("short.bin"), shortImage);

    dialogs.answerFile(programPath(QStringLiteral("ifu.bin")));
    main.cmdLoading->click();
    EXPECT_EQ(main.lblTitle(2)->caption(), QStringLiteral("KS-CU"));
    EXPECT_EQ(main.lblVersion(2)->caption(), QStringLiteral("1.064"));
    EXPECT_TRUE(main.cmdUpgrade->isEnabled());
    EXPECT_TRUE(main.isEnabled());
    ASSERT_EQ(dialogs.requests().size(), 1);
    EXPECT_EQ(dialogs.requests()[0].initDir, dir_.path());
    EXPECT_EQ(dialogs.requests()[0].filter, QStringLiteral("Bin File (*.bin)|*.bin||"));

    // A file of the wrong size, then a cancel: the image and its row stay.
    dialogs.answerFile(programPath(QStringLiteral("short.bin")));
    main.cmdLoading->click();
    dialogs.answerCancel();
    main.cmdLoading->click();
    EXPECT_EQ(main.lblTitle(2)->caption(), QStringLiteral("KS-CU"));
    EXPECT_TRUE(main.cmdUpgrade->isEnabled());
    EXPECT_EQ(gStrLoadFile, programPath(QStringLiteral("short.bin")));
    EXPECT_TRUE(boxes_.shown().empty());
    ctl::setFileDialogService(nullptr);
}

// Loading an image and a transfer disable the window for their length; the keyboard's
// focus comes back to the control it was on, or, when that one cannot take it now, to
// the next control Tab would reach.
TEST_F(Windows, TheFocusComesBackAfterALoadAndATransfer)
{
    gLngLangIndex = 1;
    ctl::ScriptedFileDialogs dialogs;
    ctl::setFileDialogService(&dialogs);
    FrmMain main(amp());
    main.load();
    main.show();
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    writeImage(QStringLiteral("ifu.bin"), makeImage(1064, "KRIF10"));

    main.cmdLoading->setFocus();
    dialogs.answerFile(programPath(QStringLiteral("ifu.bin")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    ASSERT_EQ(main.lblVersion(2)->caption(), QStringLiteral("1.064"));
    EXPECT_EQ(QApplication::focusWidget(), main.cmdLoading);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), main.cmdUpgrade);
    main.setMainEnabled(false);
    EXPECT_NE(QApplication::focusWidget(), main.cmdUpgrade);
    main.setMainEnabled(true);
    EXPECT_EQ(QApplication::focusWidget(), main.cmdUpgrade);

    main.setMainEnabled(false);
    main.cmdUpgrade->setEnabled(false);
    main.setMainEnabled(true);
    EXPECT_EQ(QApplication::focusWidget(), main.cmdEnd);
    ctl::setFileDialogService(nullptr);
}

// Every window of the program shown as it shows it, in each language: Tab and Shift+Tab
// from the control that has the focus as it opens go round the window's own controls,
// each one a user sees and can use, and come back to it.
TEST_F(Windows, EveryWindowsTabRoundStaysInItAndCloses)
{
    sim_.addFault(ampsim::FaultRule("0501", ampsim::FaultKind::NoReply));
    startEmulator();
    for (const int language : {0, 1}) {
        SCOPED_TRACE(language);
        gLngLangIndex = language;
        writeProgramFile(QStringLiteral("Setting.INI"),
                         QStringLiteral("[OPERATION]\nLanguage=%1\n[IFU]\nCOM=1\n")
                             .arg(language ? QStringLiteral("ENGLISH") : QStringLiteral("JAPANESE")));
        FrmStartUp startUp(amp(), noLanguageWindow_);
        startUp.load();   // the silent unit: the port panel stays
        ASSERT_TRUE(startUp.panelShown());
        FrmMain main(amp());
        main.load();
        FrmLanguage choice(amp());
        choice.load();
        const std::vector<std::pair<const char*, ctl::Form*>> windows = {
            {"the port panel", &startUp}, {"the main window", &main}, {"the language window", &choice}};
        for (const auto& [what, window] : windows) {
            window->show();
            window->activateWindow();
            QApplication::setActiveWindow(window);
            ASSERT_TRUE(QTest::qWaitForWindowActive(window)) << what;
            for (const bool back : {false, true}) {
                const QString problem = testsupport::tabRoundProblem(window, back);
                EXPECT_TRUE(problem.isEmpty()) << what << (back ? " Shift+Tab: " : " Tab: ") << problem.toStdString();
            }
            window->hide();
        }
        main.lblTitle(2)->setCaption(QStringLiteral("KS-CU"));
        main.lblVersion(2)->setCaption(QStringLiteral("1.064"));
        main.showProgress();
        ctl::Form* progress = main.waitWindow();
        ASSERT_NE(progress, nullptr);
        progress->activateWindow();
        QApplication::setActiveWindow(progress);
        if (QApplication::focusWidget() && QApplication::focusWidget()->window() == progress) {
            const QString problem = testsupport::tabRoundProblem(progress, false);
            EXPECT_TRUE(problem.isEmpty()) << "the progress window: " << problem.toStdString();
        }
        main.unloadProgress();
    }
    ctl::installToolkitTranslation(false);
}

// Every way out of each window: the desktop's close (a window manager's title bar,
// Alt+F4) and Esc end a window as its own button does, or change nothing where the
// window has no way out of its own; a transfer under way is never cut off.
TEST_F(Windows, EveryWayOutOfAWindowEndsItAsItsOwnWayOutDoes)
{
    sim_.addFault(ampsim::FaultRule("0501", ampsim::FaultKind::NoReply));
    startEmulator();
    writeProgramFile(QStringLiteral("Setting.INI"), QStringLiteral("[OPERATION]\nLanguage=ENGLISH\n[IFU]\nCOM=1\n"));
    enum class Way { Own, Escape, Desktop };
    const auto perform = [](Way way, ctl::Form& window, QPushButton* own) {
        window.show();
        window.activateWindow();
        QApplication::setActiveWindow(&window);
        if (way == Way::Own)
            own->click();
        else if (way == Way::Escape)
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &window, Qt::Key_Escape);
        else
            window.windowHandle()->close();
        QCoreApplication::processEvents();
    };
    const char* const names[] = {"its own button", "Esc", "the desktop's close"};
    for (const Way way : {Way::Own, Way::Escape, Way::Desktop}) {
        SCOPED_TRACE(names[static_cast<int>(way)]);
        // The port panel: Cancel ends the program.
        ends_ = 0;
        {
            FrmStartUp startUp(amp(), noLanguageWindow_);
            startUp.load();
            ASSERT_TRUE(startUp.panelShown());
            perform(way, startUp, startUp.cmdEnd);
            EXPECT_EQ(ends_, 1) << "the port panel";
        }
        // The main window: End ends the program, but never while an image is written.
        if (way != Way::Escape) {
            for (const bool transferring : {true, false}) {
                ends_ = 0;
                gLngState = transferring ? StWriteEnd : StWriteDone;
                FrmMain main(amp());
                main.load();
                perform(way, main, main.cmdEnd);
                EXPECT_EQ(ends_, transferring ? 0 : 1) << "the main window, transferring " << transferring;
                if (transferring) {
                    EXPECT_TRUE(main.isVisible()) << "the main window";
                }
                gLngState = StWriteDone;
            }
        }
        // The language window: OK takes the choice; every other way keeps the preliminary
        // one and closes it too.
        {
            gLngLangIndex = 0;
            FrmLanguage choice(amp());
            choice.load();
            choice.optLanguage(1)->click();
            perform(way, choice, choice.cmdOK);
            EXPECT_EQ(gLngLangIndex, way == Way::Own ? 1 : 0) << "the language window";
            EXPECT_FALSE(choice.isVisible()) << "the language window";
        }
        // The progress window has no way out: only the transfer unloads it.
        if (way != Way::Own) {
            FrmMain main(amp());
            main.load();
            main.showProgress();
            ctl::Form* progress = main.waitWindow();
            ASSERT_NE(progress, nullptr);
            perform(way, *progress, nullptr);
            EXPECT_TRUE(progress->isVisible()) << "the progress window";
            EXPECT_EQ(main.waitWindow(), progress);
            main.unloadProgress();
        }
    }
}

TEST_F(Windows, ProgressWindowNamesTheImage)
{
    gLngLangIndex = 1;
    FrmMain main(amp());
    main.load();
    main.lblTitle(2)->setCaption(QStringLiteral("KS-CU"));
    main.lblVersion(2)->setCaption(QStringLiteral("1.064"));
    main.showProgress();
    ASSERT_NE(main.waitWindow(), nullptr);
    EXPECT_EQ(main.waitWindow()->lblMsg->caption(), QStringLiteral("KS-CU is under updating to ver1.064."));
    EXPECT_EQ(main.waitWindow()->caption(), QStringLiteral("Sondrel"));
    main.setProgressValue(128);
    EXPECT_EQ(main.waitWindow()->prbComm->value(), 128);
    main.unloadProgress();
    EXPECT_EQ(main.waitWindow(), nullptr);

    // The verification's message stays when the read-back then shows the window.
    main.setProgressMessage(QStringLiteral("Verification..."));
    main.showProgress();
    EXPECT_EQ(main.waitWindow()->lblMsg->caption(), QStringLiteral("Verification..."));
    main.unloadProgress();
}

TEST_F(Windows, LanguageWindowTakesTheChoice)
{
    gLngLangIndex = 0;
    FrmLanguage window(amp());
    window.load();
    EXPECT_EQ(window.caption(), QStringLiteral("Sondrel"));
    EXPECT_EQ(window.optLanguage(0)->caption(), QStringLiteral("日本語"));
    EXPECT_TRUE(window.optLanguage(0)->value());
    EXPECT_FALSE(ctl::ownVisible(window.cmdCancel));
    window.show();
    EXPECT_EQ(spokenAlike(&window), QStringList{});
    window.optLanguage(1)->click();
    window.cmdOK_Click();
    EXPECT_EQ(gLngLangIndex, 1);
}

} // namespace
} // namespace upd::testing
