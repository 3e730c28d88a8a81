/*
 * Tests drive an OptionArray whose radio buttons sit at indices 0, 1, 3 and 5 on a shown form,
 * with each Click index recorded in a list. The queries return -1 when nothing is selected.
 * Selecting from code fires Click only on a change, and clearing from code fires nothing. A user
 * click or an accessibility press never unselects a button. Focus, names and accessibility actions
 * are all reported by index, and a button that outlives its array still selects.
 */
#include "platform/controls/option_array.h"
#include "platform/vb_error.h"

#include <QAccessible>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

using namespace ctl;

namespace {

struct OptionFixture : ::testing::Test {
    QWidget form;
    OptionArray opt{QStringLiteral("optHold")};
    QList<int> clicks;

    void SetUp() override
    {
        // Index gap at 2, as arrays of the forms have.
        for (int i : {0, 1, 3, 5})
            opt.add(i, QStringLiteral("Hold %1").arg(i), &form)->move(0, i * 30);
        // Every test compares this list of Click indices, so a Click that fires twice or not at
        // all shows up as a wrong list.
        opt.onClick = [this](int i) { clicks.append(i); };
        form.resize(200, 200);
        // The form must be shown for QTest mouse clicks and for focus to reach the buttons.
        form.show();
    }
};

} // namespace

TEST_F(OptionFixture, StartsWithoutSelectionAndHasGaps)
{
    // -1 from both queries means that no button is selected.
    EXPECT_EQ(opt.firstSelected(), -1);
    EXPECT_EQ(opt.highestSelected(), -1);
    EXPECT_TRUE(opt.hasIndex(3));
    EXPECT_FALSE(opt.hasIndex(2));
    // Count is the number of members (4), while lbound and ubound are the lowest and highest index
    // present, so ubound is 5, not count - 1.
    EXPECT_EQ(opt.count(), 4);
    EXPECT_EQ(opt.lbound(), 0);
    EXPECT_EQ(opt.ubound(), 5);
    // Asking for an index in the gap throws VbError rather than returning null.
    EXPECT_THROW(opt.item(2), plat::VbError);
}

TEST_F(OptionFixture, SelectingFromCodeClicksOnlyWhenNotAlreadySelected)
{
    opt.setValue(3, true);
    // Selecting the button that is already selected adds no second Click, so the list holds a
    // single 3.
    opt.setValue(3, true);
    EXPECT_EQ(clicks, QList<int>{3});
    opt.select(1);
    EXPECT_EQ(clicks, (QList<int>{3, 1}));
    EXPECT_FALSE(opt.value(3));   // the others are cleared
    EXPECT_EQ(opt.firstSelected(), 1);
}

TEST_F(OptionFixture, ClearingFromCodeRunsNothingAndMayLeaveNoSelection)
{
    opt.select(5);
    clicks.clear();
    // Clearing the selected button from code fires no Click, and no other button is selected in
    // its place.
    opt.setValue(5, false);
    EXPECT_EQ(opt.firstSelected(), -1);
    opt.select(0);
    opt.clear();
    EXPECT_EQ(opt.firstSelected(), -1);
    // Only select(0) is recorded after the list was emptied, because clear() fires nothing.
    EXPECT_EQ(clicks, QList<int>{0});
}

TEST_F(OptionFixture, UserClickSelectsAndNeverClearsTheSelectedButton)
{
    QTest::mouseClick(opt.item(3), Qt::LeftButton);
    EXPECT_TRUE(opt.value(3));
    QTest::mouseClick(opt.item(3), Qt::LeftButton);   // clicking it again keeps it
    EXPECT_TRUE(opt.value(3));
    EXPECT_EQ(clicks, QList<int>{3});
    QTest::mouseClick(opt.item(0), Qt::LeftButton);
    EXPECT_EQ(opt.firstSelected(), 0);
    EXPECT_EQ(opt.highestSelected(), 0);
}

TEST_F(OptionFixture, HighestSelectedSeesButtonsSetOutsideTheArray)
{
    // Buttons checked directly through Qt (not through the array) can leave two
    // selected; the helpers still answer.
    opt.item(1)->setChecked(true);
    opt.item(5)->setChecked(true);
    // Both 1 and 5 are checked here: firstSelected gives the lowest such index (1) and
    // highestSelected gives the highest (5).
    EXPECT_EQ(opt.firstSelected(), 1);
    EXPECT_EQ(opt.highestSelected(), 5);
}

TEST_F(OptionFixture, GotFocusReportsTheIndexAndCaptionIsTheAccessibleName)
{
    int focused = -1;
    opt.onGotFocus = [&](int i) { focused = i; };
    form.activateWindow();
    // Qt delivers focus-in only to a widget in the active window, so setFocus would not raise
    // GotFocus without this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    opt.item(3)->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(focused, 3);
    EXPECT_EQ(opt.item(3)->accessibleName(), QStringLiteral("Hold 3"));
    // The object name is the array's name followed by the index in parentheses.
    EXPECT_EQ(opt.item(3)->objectName(), QStringLiteral("optHold(3)"));
}

TEST_F(OptionFixture, AutomationSeesRadioButtonsWhosePressOrToggleIsAClick)
{
    opt.select(0);
    clicks.clear();
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(opt(3));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->role(), QAccessible::RadioButton);
    EXPECT_EQ(button->text(QAccessible::Name), QStringLiteral("Hold 3"));
    ASSERT_NE(button->actionInterface(), nullptr);
    // Each pass first reselects 0, so the action is a real change and must produce exactly one
    // Click for index 3.
    for (const QString& action : {QAccessibleActionInterface::toggleAction(), QAccessibleActionInterface::pressAction()}) {
        opt.select(0);
        clicks.clear();
        button->actionInterface()->doAction(action);
        EXPECT_EQ(opt.firstSelected(), 3) << action.toStdString();
        EXPECT_FALSE(opt.value(0)) << action.toStdString();
        EXPECT_EQ(clicks, QList<int>{3}) << action.toStdString();
        EXPECT_TRUE(button->state().checked);
        // Toggling the selected button does not clear it, as a click does not.
        button->actionInterface()->doAction(action);
        EXPECT_EQ(opt.firstSelected(), 3) << action.toStdString();
    }
    // A disabled button ignores the press action, so the selection stays at 3.
    opt(5)->setEnabled(false);
    QAccessible::queryAccessibleInterface(opt(5))->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(opt.firstSelected(), 3);
}

TEST(OptionArray, ButtonsOutliveTheArraySafely)
{
    QWidget form;
    auto* opt = new OptionArray(QStringLiteral("opt"));
    OptionButton* b = opt->add(0, QStringLiteral("A"), &form);
    delete opt;
    // The button is parented to the form, so it survives deleting the array and still selects on
    // its own.
    b->setValue(true);   // no array any more: just selects
    EXPECT_TRUE(b->value());
}
