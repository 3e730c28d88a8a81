// What the shell hands the screens in place of a search of the application's windows:
// the locks of the other screens (the shown ones, or the settings screens made) and the
// main window as it handed itself over.
#include "frame/shell/main_window_reach.h"
#include "frame/shell/screen_locks.h"
#include "test_support/main_window_test_support.h"

#include <vector>

using namespace mainwin_test;

namespace {

class ScreenLocksTest : public MainWindowFixture {
protected:
    ctl::Form* shown(const char* name)
    {
        ctl::Form* form = screen(name);
        form->show();
        return form;
    }
    static bool enabled(ctl::Form* form) { return form->isEnabled(); }
};

// The teaching panel's lock: every listed screen that is shown, graph windows included,
// is disabled and enabled again; a hidden one, and a panel that is not listed, keep their
// state. A screen the lock disabled is enabled again with the others also when it was
// hidden in between (a switch to another screen hides the settings screen's side
// windows): shown again later, it can be used.
TEST_F(ScreenLocksTest, ShownScreensAreLockedAndHiddenOnesKeepTheirState)
{
    std::vector<ctl::Form*> locked;
    for (const char* name : {"frmCfg", "frmCfgSub", "frmLog", "frmIFUSetting", "frmDigMain", "frmGrp_A#0", "frmGrp_A#3"})
        locked.push_back(shown(name));
    std::vector<ctl::Form*> kept = {shown("frmCfgSensor"), shown("frmCfgBank"), screen("frmGrp_A#1")};
    kept.back()->hide();
    // Showing a screen may put the side windows of another away: all shown once more.
    for (ctl::Form* form : locked)
        form->show();
    for (ctl::Form* form : locked)
        ASSERT_TRUE(form->isVisible()) << form->name().toStdString();
    shell::ScreenLocks locks;
    locks.enableShownScreens(false);
    for (ctl::Form* form : locked)
        EXPECT_FALSE(enabled(form)) << form->name().toStdString();
    for (ctl::Form* form : kept)
        EXPECT_TRUE(enabled(form)) << form->name().toStdString();

    ctl::Form* hiddenSub = screen("frmCfgSub");
    hiddenSub->hide();
    locks.enableShownScreens(true);
    for (ctl::Form* form : locked)
        EXPECT_TRUE(enabled(form)) << form->name().toStdString();
    hiddenSub->show();
    EXPECT_TRUE(enabled(hiddenSub));

    // A hidden screen the lock did not disable keeps its state through a lock and an
    // unlock.
    ctl::Form* other = screen("frmGrp_A#1");
    other->setEnabled(false);
    locks.enableShownScreens(false);
    locks.enableShownScreens(true);
    EXPECT_FALSE(enabled(other));
}

// The graph's lock: the settings window, the interface-unit window and the logging
// screen, shown or not, and nothing else; a window not made yet is not made for it.
TEST_F(ScreenLocksTest, ScreensBesideTheGraphAreLockedShownOrNot)
{
    ctl::Form* settings = screen("frmCfg");   // made, never shown
    ctl::Form* log = shown("frmLog");
    ctl::Form* digital = shown("frmDigMain");
    shell::ScreenLocks locks;
    locks.enableScreensBesideGraph(false);
    EXPECT_FALSE(enabled(settings));
    EXPECT_FALSE(enabled(log));
    EXPECT_TRUE(enabled(digital));
    EXPECT_EQ(shell::screenIfCreated(QStringLiteral("frmIFUSetting")), nullptr);
    locks.enableScreensBesideGraph(true);
    EXPECT_TRUE(enabled(settings));
    EXPECT_TRUE(enabled(log));
}

// The reach gives the main window while it lives, and none once it went.
TEST_F(ScreenLocksTest, TheReachGivesTheMainWindowWhileItLives)
{
    shell::MainWindowReach reach;
    EXPECT_EQ(reach.mainWindow(), static_cast<shell::MainWindowAccess*>(main));
    shell::destroyMainWindow();
    EXPECT_EQ(reach.mainWindow(), nullptr);
}

} // namespace
