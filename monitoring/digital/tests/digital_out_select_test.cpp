// The output selection: locked rows, tick all / clear all, the selection text, OK and
// Cancel.
#include "monitoring/digital/digital_out_select.h"

#include <gtest/gtest.h>

using namespace digital;

TEST(OutSelection, LockedRowsBeyondTheConnectedChannels)
{
    // Ten rows with three connected, so rows 3 and up are locked. tickAll ticks only rows 0–2, and
    // setTicked on a locked row has no effect.
    OutSelection s(10, 3, QString(), QStringLiteral(","));
    EXPECT_FALSE(s.locked(2));
    EXPECT_TRUE(s.locked(3));
    s.tickAll();
    EXPECT_EQ(s.selectionText(), QStringLiteral("0,1,2"));
    s.setTicked(5, true);
    EXPECT_FALSE(s.ticked(5));
    s.clearAll();
    EXPECT_EQ(s.selectionText(), QString());
}

TEST(OutSelection, LoadsTheListWithItsDelimiter)
{
    // The list is split on its own delimiter. The locked entry 7 is dropped, so the text rebuilds
    // as "0;2".
    const OutSelection s(10, 4, QStringLiteral("0;2;7"), QStringLiteral(";"));
    EXPECT_TRUE(s.ticked(0));
    EXPECT_FALSE(s.ticked(1));
    EXPECT_TRUE(s.ticked(2));
    EXPECT_FALSE(s.ticked(7));   // a locked row is shown unticked
    EXPECT_EQ(s.selectionText(), QStringLiteral("0;2"));
}

TEST(OutSelection, OkWithNothingTickedKeepsThePreviousSelection)
{
    OutSelection s(4, 4, QStringLiteral("1,3"), QStringLiteral(","));
    s.clearAll();
    // OK with nothing ticked keeps the dialog open, returns the previous list and leaves the
    // button index at 0. With a selection it closes, returns the new list and sets the index to 1.
    const OkResult none = okPressed(s, QStringLiteral("1,3"), 0);
    EXPECT_FALSE(none.close);
    EXPECT_EQ(none.selectOutList, QStringLiteral("1,3"));
    EXPECT_EQ(none.cmdBtnIdx, 0);
    // Cancel after it keeps the list as well.
    EXPECT_EQ(cancelledList(none.selectOutList), QStringLiteral("1,3"));

    s.setTicked(0, true);
    s.setTicked(2, true);
    const OkResult some = okPressed(s, QStringLiteral("1,3"), 0);
    EXPECT_TRUE(some.close);
    EXPECT_EQ(some.selectOutList, QStringLiteral("0,2"));
    EXPECT_EQ(some.cmdBtnIdx, 1);
}

TEST(OutSelection, CancelOfAnEmptyListTakesTheFirstOutput)
{
    // Cancel keeps a non-empty list as it is; an empty list becomes output "0".
    EXPECT_EQ(cancelledList(QString()), QStringLiteral("0"));
    EXPECT_EQ(cancelledList(QStringLiteral("2")), QStringLiteral("2"));
}
