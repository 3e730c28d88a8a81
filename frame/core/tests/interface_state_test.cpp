// The open-dialog counter and the side-window flag through their helpers.
#include "frame/core/interface_state.h"

#include <gtest/gtest.h>

namespace {

class InterfaceState : public ::testing::Test {
protected:
    void TearDown() override { core::resetInterfaceState(); }
};

TEST_F(InterfaceState, OpenDialogCountNeverGoesBelowZero)
{
    core::raiseOpenDialogs();
    core::raiseOpenDialogs();
    core::lowerOpenDialogs();
    EXPECT_EQ(gIntOpenDialogs, 1);
    core::clearOpenDialogs();
    // A dialog closing after an error path cleared the count leaves it at 0, so the
    // timers that wait for no open dialog run again.
    core::lowerOpenDialogs();
    EXPECT_EQ(gIntOpenDialogs, 0);
}

TEST_F(InterfaceState, AHoldCountsWhileItLives)
{
    {
        const core::OpenDialogHold outer;
        EXPECT_EQ(gIntOpenDialogs, 1);
        {
            const core::OpenDialogHold inner;
            EXPECT_EQ(gIntOpenDialogs, 2);
        }
        EXPECT_EQ(gIntOpenDialogs, 1);
    }
    EXPECT_EQ(gIntOpenDialogs, 0);
}

TEST_F(InterfaceState, SideWindowsAreRaisedOnceUntilLowered)
{
    EXPECT_TRUE(core::claimSideWindowsRaise());
    EXPECT_EQ(gIntSideWindowsRaised, 1);
    EXPECT_FALSE(core::claimSideWindowsRaise());
    core::lowerSideWindowsRaised();
    EXPECT_EQ(gIntSideWindowsRaised, 0);
    EXPECT_TRUE(core::claimSideWindowsRaise());
}

} // namespace
