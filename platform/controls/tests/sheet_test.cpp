#include "platform/controls/sheet.h"

#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace ctl;

namespace {

// One column of check-box cells, rows 1..3 unlocked (connected channels), the rest
// locked and grey, as the output selection sheets build it.
struct SheetFixture : ::testing::Test {
    Sheet spd{QStringLiteral("spdOutSelect"), nullptr};
    QList<QPair<int, int>> clicked;

    void SetUp() override
    {
        spd.setMaxCols(1);
        spd.setMaxRows(6);
        spd.setHeaderText(1, 0, QStringLiteral("CH"));
        for (int r = 1; r <= 6; ++r) {
            spd.setCheckCell(1, r, QStringLiteral("CH%1").arg(r));
            spd.setRowLocked(r, r > 3);
            spd.setRowBackColor(r, r > 3 ? 0x8000000Fu : 0x80000005u);
        }
        spd.onButtonClicked = [this](int c, int r, int down) {
            clicked.append({c * 10 + r, down});
        };
        spd.resize(200, 300);
        spd.show();
    }

    void clickCell(int col, int row)
    {
        QTest::mouseClick(spd.viewport(), Qt::LeftButton, {},
                          spd.visualItemRect(spd.item(row - 1, col - 1)).center());
    }
};

} // namespace

TEST_F(SheetFixture, UserClickTogglesUnlockedCheckCellsAndReportsColumnAndRow)
{
    clickCell(1, 2);
    EXPECT_TRUE(spd.checked(1, 2));
    EXPECT_EQ(spd.value(1, 2), QStringLiteral("1"));
    clickCell(1, 2);
    EXPECT_FALSE(spd.checked(1, 2));
    clickCell(1, 5);   // locked: nothing
    EXPECT_FALSE(spd.checked(1, 5));
    EXPECT_EQ(clicked, (QList<QPair<int, int>>{{12, 1}, {12, 0}}));
}

TEST_F(SheetFixture, CodeChangesLockedCellsWithoutEvents)
{
    spd.setValue(1, 5, QStringLiteral("1"));
    spd.setChecked(1, 1, true);
    EXPECT_TRUE(spd.checked(1, 5));
    EXPECT_TRUE(spd.locked(1, 5));
    EXPECT_EQ(spd.backColor(1, 5), 0x8000000Fu);
    EXPECT_EQ(spd.text(1, 5), QStringLiteral("CH5"));
    EXPECT_EQ(spd.headerText(1, 0), QStringLiteral("CH"));
    EXPECT_TRUE(clicked.isEmpty());
}

// A check cell that cannot be ticked is drawn as disabled; unlocked again, it is not.
TEST_F(SheetFixture, LockedCheckCellsLookDisabled)
{
    for (int r = 1; r <= 6; ++r)
        EXPECT_EQ(spd.item(r - 1, 0)->flags().testFlag(Qt::ItemIsEnabled), r <= 3) << r;
    spd.setLocked(1, 5, false);
    EXPECT_TRUE(spd.item(4, 0)->flags().testFlag(Qt::ItemIsEnabled));
    clickCell(1, 5);
    EXPECT_TRUE(spd.checked(1, 5));
}

TEST_F(SheetFixture, SpaceTogglesTheCurrentCheckCell)
{
    spd.setActiveCell(1, 3);
    spd.setFocus();
    QTest::keyClick(&spd, Qt::Key_Space);
    EXPECT_TRUE(spd.checked(1, 3));
    EXPECT_EQ(clicked.size(), 1);
}

TEST(Sheet, ListAndEditCellsKeepIndexAndLimitedText)
{
    Sheet spd(QStringLiteral("spdDigConfig"), nullptr);
    spd.setMaxCols(5);
    spd.setMaxRows(2);
    spd.setComboCell(2, 1, {QString(), QStringLiteral("CH1"), QStringLiteral("CH2")});
    spd.setEditCell(5, 1, 10);
    int sel = 0;
    int changes = 0;
    spd.onComboSelChange = [&](int, int) { ++sel; };
    spd.onChange = [&](int c, int r) {
        EXPECT_EQ(c, 5);
        EXPECT_EQ(r, 1);
        ++changes;
    };
    EXPECT_EQ(spd.comboIndex(2, 1), -1);
    spd.setValue(2, 1, QStringLiteral("2"));
    EXPECT_EQ(spd.value(2, 1), QStringLiteral("2"));
    EXPECT_EQ(sel, 0);   // code: no event
    spd.setComboIndex(2, 1, 7);   // no such entry: none
    EXPECT_EQ(spd.comboIndex(2, 1), -1);
    auto* edit = qobject_cast<QLineEdit*>(spd.cellWidget(0, 4));
    ASSERT_NE(edit, nullptr);
    spd.show();
    QTest::keyClicks(edit, QStringLiteral("comment text too long"));
    EXPECT_EQ(spd.text(5, 1), QStringLiteral("comment te"));
    EXPECT_EQ(changes, 10);
    spd.setLocked(2, 1, true);
    EXPECT_FALSE(spd.cellWidget(0, 1)->isEnabled());

    // The channel list built the original way: empty list text, then "\tCH" + n appended.
    spd.setComboCell(2, 2, {});
    spd.setComboListText(2, 2, QString());
    for (int n = 1; n <= 2; ++n)
        spd.setComboListText(2, 2, spd.comboListText(2, 2) + QStringLiteral("\tCH%1").arg(n));
    EXPECT_EQ(spd.comboEntries(2, 2), (QStringList{QString(), QStringLiteral("CH1"), QStringLiteral("CH2")}));
}

namespace {

// The data cell (col, row) as screen readers reach it: through the sheet's table.
QAccessibleInterface* accessibleCell(Sheet& spd, int col, int row)
{
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&spd);
    return table && table->tableInterface() ? table->tableInterface()->cellAt(row - 1, col - 1) : nullptr;
}

// A locked check cell refuses the user and is announced as disabled; an unlocked one is
// enabled, checkable, and its toggle is the user's click (ButtonClicked follows).
TEST_F(SheetFixture, LockedCellsAreAnnouncedDisabledAndRefuseTheToggleAction)
{
    spd.setChecked(1, 2, true);
    for (int r = 1; r <= 6; ++r) {
        QAccessibleInterface* cell = accessibleCell(spd, 1, r);
        ASSERT_TRUE(cell) << r;
        EXPECT_EQ(cell->role(), QAccessible::Cell);
        EXPECT_EQ(cell->text(QAccessible::Name), QStringLiteral("CH%1").arg(r));
        EXPECT_EQ(cell->state().disabled, r > 3) << r;
        EXPECT_TRUE(cell->state().checkable) << r;
        EXPECT_EQ(cell->state().checked, r == 2) << r;
        QAccessibleActionInterface* actions = cell->actionInterface();
        ASSERT_TRUE(actions);
        EXPECT_EQ(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()), r <= 3) << r;
        actions->doAction(QAccessibleActionInterface::toggleAction());
        EXPECT_EQ(spd.checked(1, r), r <= 3 ? r != 2 : false) << r;
    }
    EXPECT_EQ(clicked, (QList<QPair<int, int>>{{11, 1}, {12, 0}, {13, 1}}));
    // Unlocked again, the cell is enabled again.
    spd.setLocked(1, 5, false);
    EXPECT_FALSE(accessibleCell(spd, 1, 5)->state().disabled);
}

// The table keeps the view's order of children (corner, column head, then per row its
// head and its cells), so the view's focus events name the cell the user is on.
TEST_F(SheetFixture, TheTableNamesItsCellsInTheViewsOrder)
{
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&spd);
    ASSERT_TRUE(table);
    ASSERT_EQ(table->childCount(), 2 * 7);
    EXPECT_EQ(table->child(1)->role(), QAccessible::ColumnHeader);
    EXPECT_EQ(table->child(1)->text(QAccessible::Name), QStringLiteral("CH"));
    EXPECT_EQ(table->child(2)->role(), QAccessible::RowHeader);
    EXPECT_EQ(table->child(3)->text(QAccessible::Name), QStringLiteral("CH1"));
    EXPECT_EQ(table->child(13)->text(QAccessible::Name), QStringLiteral("CH6"));
    EXPECT_EQ(table->indexOfChild(table->child(11)), 11);
    EXPECT_EQ(table->child(11), accessibleCell(spd, 1, 5));
}

} // namespace
