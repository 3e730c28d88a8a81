// The interface-unit window and the bank panel as windows (offscreen, offline): what the
// load shows, the greyed controls, the fold button and the hidden controls as delivered.
#include "frame/config/app_config.h"
#include "frame/core/interface_state.h"
#include "frame/core/own_strings.h"
#include "frame/shell/main_window.h"
#include "frame/shell/progress_window.h"
#include "frame/shell/screen_registry.h"
#include "frame/shell/screen_switching.h"
#include "frame/shell/shell_reset.h"
#include "link/bank_transfer.h"
#include "test_support/app_config_fixture.h"
#include "link/system_image.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/command_button.h"
#include "platform/controls/control_util.h"
#include "platform/controls/frame.h"
#include "platform/controls/screen_guards.h"
#include "platform/controls/tab_strip.h"
#include "platform/controls/sheet.h"
#include "platform/controls/text_box.h"
#include "settings_screen/bank_name_dialog.h"
#include "settings_screen/bank_panel_window.h"
#include "settings_screen/bank_routines.h"
#include "settings_screen/bank_screens.h"
#include "settings_screen/bank_transfer_windows.h"
#include "settings_screen/ifu_window.h"
#include "settings_test_support.h"

#include "platform/controls/file_dialogs.h"
#include "settings_screen/ifu_editor.h"
#include "test_support/plain_link.h"

#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <QLabel>
#include <QProgressBar>
#include <QMenu>
#include <QToolBar>

namespace {

// Each test starts with the English strings loaded, message boxes scripted so that every box shown
// is recorded instead of opened, an offline amplifier image, the small configuration model, and
// the configuration sets copied after the model is built so that the copies hold the model's
// values.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The assertion ends the test at once if the strings fail to load, because captions and
        // box texts are later compared with message texts.
        ASSERT_TRUE(settingstest::loadEnglish());
        plat::setMessageBoxService(&boxes);
        plainLink.amp().image() = lnk::SystemImage{};   // offline, one channel
        cfgtest::buildSmallModel();
        // The copy has to follow the model and the fresh image; run before them, it would copy the
        // previous test's values.
        fnkCopyBankConfigSets(plainLink.amp().image(), -1);
    }
    void TearDown() override
    {
        // Removing the box service and resetting the language library keeps the scripted boxes and
        // the loaded strings from reaching the next test, since boxes is destroyed right after
        // TearDown.
        plat::setMessageBoxService(nullptr);
        core::resetLanguageLibrary();
    }
    plat::ScriptedMessageBoxes boxes;
    testsupport::PlainLink plainLink;   // the windows' amplifier: offline, no line open
};

// The load fills the lists and fields from the defaults, greys Initialize, and shows no box.
TEST_F(WindowTest, TheInterfaceUnitWindowOpensOfflineWithTheDefaults)
{
    FrmIFUSetting w(plainLink.amp(), nullptr);
    w.load();
    EXPECT_EQ(w.caption(), settingstest::messageText(2106));
    // The area list holds nine entries. List index 0 corresponds to the editor's current area 1,
    // and index 8 is "Area 9".
    EXPECT_EQ(w.cmbArea->listCount(), 9);
    EXPECT_EQ(w.cmbArea->list(8), QStringLiteral("Area 9"));
    EXPECT_EQ(w.cmbTargetClass->list(2), QStringLiteral("Class 10000"));
    EXPECT_EQ(w.cmbArea->listIndex(), 0);
    EXPECT_EQ(w.cmbHPWind->listIndex(), 4);
    EXPECT_EQ(w.cmbLPWind->listIndex(), 0);
    EXPECT_EQ(w.txtFBCycle->text(), QStringLiteral("1"));
    EXPECT_EQ(w.txtHPTime->text(), QStringLiteral("60"));
    EXPECT_FALSE(w.cmdInitialize->isEnabled());
    EXPECT_EQ(w.editor().m_intCurArea, 1);
    // The saved and edited copies match after the load, so the Cancel button below has something
    // to restore.
    EXPECT_EQ(w.editor().m_typIfuSaved, w.editor().m_typIfuEdit);
    EXPECT_TRUE(boxes.shown().isEmpty());

    // Feedback type 1 greys the high-power controls and marks the list as changed.
    w.cmbFBType->setListIndex(1);
    EXPECT_FALSE(w.txtHPTime->isEnabled());
    EXPECT_FALSE(w.cmbHPWind->isEnabled());
    EXPECT_EQ(w.cmbFBType->backColor(), 0xFFFFu);
    // Cancel puts the saved copy back.
    w.cmdCancel->click();
    // Restoring the saved copy also redoes the greying: with the feedback type back at index 0,
    // the high-power time is enabled again.
    EXPECT_EQ(w.cmbFBType->listIndex(), 0);
    EXPECT_TRUE(w.txtHPTime->isEnabled());
}

TEST_F(WindowTest, TheInterfaceUnitSaveGivesATypedNameTheSettingsFileExtension)
{
    QTemporaryDir dir;
    ctl::ScriptedFileDialogs dialogs;
    // The scripted dialogs hand out the queued answers in order, one to each open or save request.
    ctl::setFileDialogService(&dialogs);
    FrmIFUSetting w(plainLink.amp(), nullptr);
    w.load();
    // Typed without an extension: saved as .txt, and the open dialog takes it back.
    dialogs.answerFile(dir.filePath(QStringLiteral("line 4")));
    w.cmdSave->click();
    // Only the extended name is written; no file is left under the name as it was typed.
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("line 4.txt"))));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("line 4"))));
    dialogs.answerFile(dir.filePath(QStringLiteral("line 4.txt")));
    EXPECT_EQ(ifu::askOpenPath(), dir.filePath(QStringLiteral("line 4.txt")));

    // Filter index 1 appends ".txt" when the part after the last slash has no extension. "/a.d/b"
    // shows that a dot in a directory does not count. An existing extension is kept in any case
    // and of any kind ("b.TXT", "b.csv"). Filter index 2 never appends anything.
    struct Case { const char* typed; int filterIndex; const char* saved; };
    for (const Case& c : {Case{"/a/b", 1, "/a/b.txt"}, Case{"/a/b.TXT", 1, "/a/b.TXT"}, Case{"/a.d/b", 1, "/a.d/b.txt"},
                          Case{"/a/b.csv", 1, "/a/b.csv"}, Case{"/a/b", 2, "/a/b"}}) {
        EXPECT_EQ(ifu::savePathWithExtension(QString::fromLatin1(c.typed), c.filterIndex), QString::fromLatin1(c.saved))
            << c.typed;
    }
    // A name whose .txt file exists is proposed again, so that the overwrite question
    // is asked about the file that is written.
    const int asked = static_cast<int>(dialogs.requests().size());
    dialogs.answerFile(dir.filePath(QStringLiteral("line 4")));
    dialogs.answerFile(dir.filePath(QStringLiteral("line 4.txt")));
    EXPECT_EQ(ifu::askSavePath(), dir.filePath(QStringLiteral("line 4.txt")));
    ASSERT_EQ(dialogs.requests().size(), asked + 2);
    EXPECT_EQ(dialogs.requests().last().fileName, dir.filePath(QStringLiteral("line 4.txt")));
    ctl::setFileDialogService(nullptr);
}

// A high-power time of 1000 is refused when the area changes. The list snaps back to index 0, the
// editor stays on area 1, and exactly one box is shown.
TEST_F(WindowTest, AnAreaChangeWithABadTimeKeepsTheOldArea)
{
    FrmIFUSetting w(plainLink.amp(), nullptr);
    w.load();
    w.txtHPTime->setText(QStringLiteral("1000"));
    w.cmbArea->setListIndex(3);
    EXPECT_EQ(w.cmbArea->listIndex(), 0);
    EXPECT_EQ(w.editor().m_intCurArea, 1);
    EXPECT_EQ(boxes.shown().size(), 1);
}

// The loaded panel shows only its fold button, greys Import, lists two banks with the first
// selected, and starts at the 1640-twip height.
TEST_F(WindowTest, TheBankPanelShowsOnlyItsFoldButtonAndFoldsBetweenTwoHeights)
{
    FrmCfgBank panel(plainLink.amp(), nullptr);
    panel.load();
    EXPECT_TRUE(ctl::ownVisible(panel.Command1));
    EXPECT_FALSE(ctl::ownVisible(panel.cboBank));
    EXPECT_FALSE(panel.cmdImport->isEnabled());
    EXPECT_EQ(panel.cboBank->listCount(), 2);
    EXPECT_EQ(panel.cboBank->listIndex(), 0);
    EXPECT_EQ(panel.Frame1->height(), ctl::pixelsFromTwips(1640));
    // frameHeightFor turns the fold button's caption into the frame height in twips. App string 4
    // gives 605; any other text, such as "--", gives 1640.
    EXPECT_EQ(FrmCfgBank::frameHeightFor(fnkLoadAppString(4)), 605);
    EXPECT_EQ(FrmCfgBank::frameHeightFor(QStringLiteral("--")), 1640);
    // The clicks alternate the caption between strings 3 and 4, and the height follows the
    // caption: 1640, then 605, then 1640 again.
    panel.Command1->click();
    EXPECT_EQ(panel.Command1->caption(), fnkLoadAppString(3));
    EXPECT_EQ(panel.Frame1->height(), ctl::pixelsFromTwips(1640));
    panel.Command1->click();
    EXPECT_EQ(panel.Command1->caption(), fnkLoadAppString(4));
    EXPECT_EQ(panel.Frame1->height(), ctl::pixelsFromTwips(605));
    panel.Command1->click();
    EXPECT_EQ(panel.Frame1->height(), ctl::pixelsFromTwips(1640));
    // subEnableBankPanel reaches the loaded panel without a handle. A flag of 0 greys its frame
    // and 1 enables it again.
    subEnableBankPanel(0);
    EXPECT_FALSE(panel.Frame1->isEnabled());
    subEnableBankPanel(1);
    EXPECT_TRUE(panel.Frame1->isEnabled());
}

} // namespace

namespace {

// sideWindowsToRaise returns the side windows to raise for the screen mode and sets the counter
// gIntSideWindowsRaised.
TEST(BankPanelActivation, RaisesTheSideWindowsOnceAfterAMainScreenBecameActive)
{
    struct Case {
        const char* name;
        unsigned char mode;
        int16_t raisedBefore;
        bool displayMaximised;
        QStringList raised;
        int16_t raisedAfter;
    };
    const QStringList graphSide = {"frmGrpSetting", "frmGrpSensor", "frmGrpSub", "frmCfgBank"};
    // Trace: the digital display with the counter at 0 raises its edit window and the bank panel
    // and sets the counter to 1. A maximised display raises nothing but still sets it to 1. The
    // graph raises its four windows, or none once the counter is already 1. The settings and
    // interface-unit modes raise nothing and leave the counter at 0.
    const Case cases[] = {
        {"digital display", ScreenMain, 0, false, {"frmDigEditSub", "frmCfgBank"}, 1},
        {"maximised display raises nothing but counts", ScreenMain, 0, true, {}, 1},
        {"graph", ScreenGraph, 0, false, graphSide, 1},
        {"graph, already raised", ScreenGraph, 1, false, {}, 1},
        {"settings screen", ScreenSettings, 0, false, {}, 0},
        {"interface unit", ScreenIfu, 0, false, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case resets the interface state so that no counter or mode is left over from the
        // case before, and the state is reset once more after the loop.
        core::resetInterfaceState();
        gIntSideWindowsRaised = c.raisedBefore;
        EXPECT_EQ(bank::sideWindowsToRaise(c.mode, c.displayMaximised), c.raised);
        EXPECT_EQ(gIntSideWindowsRaised, c.raisedAfter);
    }
    core::resetInterfaceState();
}

TEST_F(WindowTest, ATabChangeLocksTheToolbarMenusAndWindowWhileTheAreaIsShownAgain)
{
    FrmMAIN& main = frmMAIN(plainLink.amp());
    auto* w = new FrmIFUSetting(plainLink.amp(), &main);
    w->load();
    w->tabIFU->addTab(QStringLiteral("second"));
    struct Seen {
        bool toolbar, file, option, help, window;
    };
    std::vector<Seen> seen;
    // The original handler is kept and wrapped. The wrapper records the toolbar, the three menus
    // and the window at the moment the text changes, then fills the text as before.
    auto fill = w->txtFBCycle->onChange;
    w->txtFBCycle->onChange = [&] {
        seen.push_back({main.barToolbar->isEnabled(), main.M_FILE->menuAction()->isEnabled(),
                        main.M_OPTION->menuAction()->isEnabled(), main.M_HELP->menuAction()->isEnabled(),
                        w->isEnabled()});
        fill();
    };
    // The changed cycle makes the new layout rewrite the cycle's text. This is what makes the
    // wrapper run during the tab change.
    w->editor().area().intFbCycle = 9;   // the layout then changes the cycle's text
    w->tabIFU->setSelectedIndex(2);
    ASSERT_EQ(seen.size(), 1u);
    // While the area is being laid out, the toolbar, all three menus and the window are disabled.
    // Afterwards they are all enabled again and the mouse pointer is back to the default.
    EXPECT_FALSE(seen[0].toolbar || seen[0].file || seen[0].option || seen[0].help || seen[0].window);
    EXPECT_EQ(w->txtFBCycle->text(), QStringLiteral("9"));
    EXPECT_EQ(w->editor().m_lngCurTab, 2);
    EXPECT_TRUE(main.barToolbar->isEnabled());
    EXPECT_TRUE(main.M_FILE->menuAction()->isEnabled() && main.M_OPTION->menuAction()->isEnabled()
                && main.M_HELP->menuAction()->isEnabled());
    EXPECT_TRUE(w->isEnabled());
    EXPECT_EQ(ctl::screenMousePointer(), ctl::kVbDefault);

    // The tab shown last: nothing happens.
    seen.clear();
    // The cycle is changed again, but since the same tab is selected, no layout runs and the text
    // stays untouched.
    w->editor().area().intFbCycle = 8;
    w->tabIFU->setSelectedIndex(2);
    EXPECT_TRUE(seen.empty());
    // This tears down the main window that frmMAIN built, so the next test starts without one.
    shell::destroyMainWindow();
}

} // namespace

namespace {

TEST_F(WindowTest, BankTransfersShowTheProgressWindowAndTheHourglass)
{
    bank::TransferWindows windows;
    // The hooks are driven through the link's interface, the way the bank transfer calls them.
    lnk::BankTransferHooks& hooks = windows;

    hooks.hourglass(true);
    EXPECT_EQ(ctl::screenMousePointer(), ctl::kVbHourglass);
    // The progress window is loaded with message 2007's text as its title and the given line as
    // its content, and it is counted as an open dialog.
    hooks.showProgress(2007, QStringLiteral("Now Setting..."));
    FrmLoging* progress = shell::progressWindowIfLoaded();
    ASSERT_NE(progress, nullptr);
    EXPECT_TRUE(progress->isVisible());
    EXPECT_EQ(progress->windowTitle(), settingstest::messageText(2007));
    EXPECT_EQ(progress->lblNaiyou->text(), QStringLiteral("Now Setting..."));
    EXPECT_EQ(gIntOpenDialogs, 1);
    // A step raises gLngProgress, completion fills the bar to 100, and closing unloads the window
    // and brings the open-dialog count back to 0.
    hooks.stepProgress();
    EXPECT_GT(gLngProgress, 0);
    hooks.completeProgress();
    EXPECT_EQ(progress->pgsBar->value(), 100);
    hooks.closeProgress();
    EXPECT_EQ(shell::progressWindowIfLoaded(), nullptr);
    EXPECT_EQ(gIntOpenDialogs, 0);
    hooks.hourglass(false);
    EXPECT_EQ(ctl::screenMousePointer(), ctl::kVbDefault);

    // The shell state is reset so that the progress window's globals do not reach later tests.
    shell::resetShellLibrary();
}

} // namespace

TEST_F(WindowTest, TheNameDialogKeepsABlankGroupNameOpen)
{
    struct Case {
        long mode;
        const char* typed;
        bool taken;
    };
    // In mode 0 (the group name), empty or blank text leaves the dialog open with m_fRet false and
    // the old name kept. Any other text is taken. Mode 1 takes even empty text.
    const Case cases[] = {{0, "", false}, {0, "  ", false}, {0, "Line 2", true}, {1, "", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + " \"" + c.typed + "\"");
        FrmBankNameChange dialog;
        dialog.m_lMode = c.mode;
        dialog.m_stName = QStringLiteral("Group");
        dialog.show();
        dialog.txtBankName->setText(QString::fromLatin1(c.typed));
        // The handler is called directly, so the dialog's own logic decides whether it hides.
        dialog.cmdOK->onClick();
        EXPECT_EQ(dialog.m_fRet, c.taken);
        EXPECT_EQ(dialog.isVisible(), !c.taken);
        EXPECT_EQ(dialog.m_stName, c.taken ? QString::fromLatin1(c.typed) : QStringLiteral("Group"));
        // Each case unloads its dialog so that the next case starts from a fresh one.
        dialog.unload();
    }
}
