/*
 * Checks the Grid control's cell model through its public calls. Row and col choose the current
 * cell, and setText and the cell colour calls act on that cell. textMatrix reaches any cell,
 * headers included, and sizes are given in twips. Indexes out of range throw plat::VbError with a
 * number, and a mouse press moves the current cell only when it lands on a data cell.
 */
#include "platform/controls/grid.h"
#include "platform/vb_error.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace ctl;

TEST(Grid, StartsLikeTheOriginalAndTextMatrixReachesHeaders)
{
    Grid grd(QStringLiteral("grdSettei"), nullptr);
    EXPECT_EQ(grd.rows(), 2);
    EXPECT_EQ(grd.cols(), 2);
    EXPECT_EQ(grd.fixedRows(), 1);
    EXPECT_EQ(grd.fixedCols(), 1);
    EXPECT_EQ(grd.row(), 1);
    EXPECT_EQ(grd.col(), 1);
    grd.setTextMatrix(0, 1, QStringLiteral("Value"));
    grd.setText(QStringLiteral("12"));
    EXPECT_EQ(grd.textMatrix(0, 1), QStringLiteral("Value"));
    EXPECT_EQ(grd.textMatrix(1, 1), QStringLiteral("12"));
    EXPECT_EQ(grd.textMatrix(1, 0), QString());
    EXPECT_EQ(grd.accessibleName(), QString());   // named by its frame when shown
    // The name passed to the constructor is kept as the accessible description.
    EXPECT_EQ(grd.accessibleDescription(), QStringLiteral("grdSettei"));
}

TEST(Grid, CurrentCellColoursAreKeptAsLongValues)
{
    // The settings list paints rows yellow or button face and reads the current
    // cell's colour back to decide how to blink.
    Grid grd(QStringLiteral("grdSettei"), nullptr);
    grd.setFixedRows(0);
    grd.setFixedCols(0);
    grd.setRows(3);
    EXPECT_EQ(grd.cellBackColor(), 0u);   // never painted
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 2; ++c) {
            // The colour setters act on the current cell, so each cell is painted by first moving
            // row and col onto it.
            grd.setRow(r);
            grd.setCol(c);
            grd.setCellBackColor(r == 1 ? 0xFFFFu : 0x8000000Fu);
        }
    grd.setRow(1);
    grd.setCol(1);
    EXPECT_EQ(grd.cellBackColor(), 0xFFFFu);
    EXPECT_EQ(grd.cellBackColorAt(2, 0), 0x8000000Fu);
    // Long colours keep red in the low byte, so 0xFFFF gives red 255, green 255 and blue 0, and
    // the item background shows yellow.
    EXPECT_EQ(grd.item(1, 1)->background().color(), QColor(255, 255, 0));
    grd.setCellForeColor(kVbRed);
    EXPECT_EQ(grd.cellForeColor(), kVbRed);
}

TEST(Grid, RowHeightsAndWidthsInTwipsAndRowCountChanges)
{
    Grid grd(QStringLiteral("grdCursor"), nullptr);
    grd.setRows(10);
    grd.setRowHeightTwips(3, 480);
    EXPECT_EQ(grd.rowHeightTwips(3), 480);
    grd.setColWidthTwips(1, 1500);
    EXPECT_EQ(grd.colWidthTwips(1), 1500);
    grd.setTextMatrix(9, 1, QStringLiteral("last"));
    grd.setRow(9);
    grd.setRows(4);   // shrinking moves the current row inside
    EXPECT_EQ(grd.row(), 3);
    grd.setRows(10);
    // Rows dropped by shrinking lose their text, so growing again gives empty cells.
    EXPECT_EQ(grd.textMatrix(9, 1), QString());
}

TEST(Grid, OutOfRangeCellsRaiseErrors)
{
    Grid grd(QStringLiteral("grd"), nullptr);
    struct Case { std::function<void()> call; int number; };
    // With the default 2 by 2 grid, row 2 and col -1 are past the ends, and each gets its own
    // error number. Cell access by textMatrix, setTextMatrix and setRowHeightTwips shares one
    // number.
    const Case cases[] = {
        {[&] { grd.setRow(2); }, 30009},
        {[&] { grd.setCol(-1); }, 30010},
        {[&] { grd.textMatrix(5, 0); }, 381},
        {[&] { grd.setTextMatrix(0, 2, QStringLiteral("x")); }, 381},
        {[&] { grd.setRowHeightTwips(7, 240); }, 381},
    };
    for (const auto& c : cases) {
        try {
            c.call();
            // Reached only when the call returned without throwing.
            ADD_FAILURE() << "no error for " << c.number;
        } catch (const plat::VbError& e) {
            EXPECT_EQ(e.number(), c.number);
        }
    }
}

TEST(Grid, UserPressOnADataCellMovesTheCurrentCellButNotOnAHeader)
{
    Grid grd(QStringLiteral("grd"), nullptr);
    grd.setRows(4);
    grd.setCols(3);
    grd.resize(300, 200);
    int clicks = 0;
    grd.onClick = [&] { ++clicks; };
    grd.show();
    const auto centre = [&](int r, int c) { return grd.visualItemRect(grd.item(r, c)).center(); };
    grd.setTextMatrix(2, 2, QStringLiteral("x"));
    grd.setTextMatrix(0, 1, QStringLiteral("h"));
    // Presses land at cell centres taken from visualItemRect, so the test does not depend on row
    // heights or header sizes.
    QTest::mouseClick(grd.viewport(), Qt::LeftButton, {}, centre(2, 2));
    EXPECT_EQ(grd.row(), 2);
    EXPECT_EQ(grd.col(), 2);
    QTest::mouseClick(grd.viewport(), Qt::LeftButton, {}, centre(0, 1));
    // The press on header cell (0,1) leaves the current cell at (2,2), yet onClick ran for both
    // presses.
    EXPECT_EQ(grd.row(), 2);
    EXPECT_EQ(clicks, 2);
}
