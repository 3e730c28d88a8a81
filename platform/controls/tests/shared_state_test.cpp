// The reset routines of the window-control layer's shared state.
#include "platform/controls/file_dialogs.h"
#include "platform/controls/focus_validation.h"
#include "platform/controls/screen_guards.h"

#include <QApplication>
#include <QLineEdit>
#include <gtest/gtest.h>

using namespace ctl;

TEST(SharedStateReset, FocusGuardForgetsRefusedPendingAndRestoring)
{
    QLineEdit target;
    // All three focus-guard states are set first, so the reset is shown to clear each of them: the
    // refused mark, the pending GotFocus and the restoring flag.
    focusguard::markRefused(&target);
    focusguard::setPendingGotFocus(&target);
    focusguard::setRestoring(true);
    focusguard::reset();
    EXPECT_FALSE(focusguard::takeRefused(&target));
    EXPECT_FALSE(focusguard::takePendingGotFocus(&target));
    EXPECT_FALSE(focusguard::restoring());
}

TEST(SharedStateReset, MousePointerBackToDefaultWithoutAWaitCursor)
{
    // The hourglass installs an application override cursor, so the reset must remove that cursor
    // as well as set the recorded pointer back to default.
    setScreenMousePointer(kVbHourglass);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    resetScreenMousePointer();
    EXPECT_EQ(screenMousePointer(), kVbDefault);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(SharedStateReset, FileDialogsAreTheRealOnesAgain)
{
    ScriptedFileDialogs dialogs;
    setFileDialogService(&dialogs);
    resetFileDialogService();
    // After the reset the service is no longer the scripted one but a QtFileDialogService.
    EXPECT_NE(&fileDialogService(), static_cast<FileDialogService*>(&dialogs));
    EXPECT_NE(dynamic_cast<QtFileDialogService*>(&fileDialogService()), nullptr);
}
