// The settings sheet of the digital display: loading, the unchanged test, validity, the
// close decision, storing and the comment cell.
#include "monitoring/digital/digital_config_sheet.h"

#include "frame/config/view_file_globals.h"
#include "monitoring/digital/digital_reset.h"
#include "monitoring/digital/digital_view_globals.h"

#include <gtest/gtest.h>

using namespace digital;

namespace {

// SetUp puts known settings in place before each test, and both setup and teardown reset the
// view-file globals and the digital library so no test sees another's values.
class ConfigSheetTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        cfg::resetViewFileGlobals();
        mon::resetDigitalLibrary();
    }
    void SetUp() override
    {
        cfg::resetViewFileGlobals();
        mon::resetDigitalLibrary();
        gIntDigMode = 0;
        gIntDigArrange = 1;
        for (int k = 0; k < kDigCellCount; ++k) {
            // Only cells 0 and 1 are ticked. Cell 0 gets output 0 and cell 1 gets output 1 with
            // method 1, because method alternates with k % 2.
            gAryDigCheck[k] = k < 2 ? 1 : 0;
            gAryDigOut[k] = k;
            gAryDigContents[k] = 0;
            gAryDigMethod[k] = k % 2;
            gAryDigLabel[k] = QStringLiteral("Out%1").arg(k);
        }
    }
};

} // namespace

TEST_F(ConfigSheetTest, LoadedSheetIsUnchanged)
{
    const SheetState stored = sheetFromSettings();
    EXPECT_EQ(stored.arrange, 1);
    EXPECT_EQ(stored.rows[1].method, 1);
    // An unchanged sheet closes whatever the third argument is.
    EXPECT_EQ(closeAction(stored, stored, false), CloseAction::Close);
    EXPECT_EQ(closeAction(stored, stored, true), CloseAction::Close);
}

TEST_F(ConfigSheetTest, CloseDecisions)
{
    const SheetState stored = sheetFromSettings();
    SheetState edited = stored;
    edited.rows[0].label = QStringLiteral("new");
    // With false, a change asks before storing; with true, it is stored at once.
    EXPECT_EQ(closeAction(edited, stored, false), CloseAction::AskToStore);
    EXPECT_EQ(closeAction(edited, stored, true), CloseAction::Store);

    SheetState noneTicked = stored;
    for (SheetRow& row : noneTicked.rows)
        row.check = 0;
    // A sheet with no ticked row is invalid even though it differs from the stored one.
    EXPECT_EQ(closeAction(noneTicked, stored, true), CloseAction::Invalid);

    SheetState missingChoice = stored;
    // A contents choice of -1 on a ticked row counts as a missing choice.
    missingChoice.rows[1].contents = -1;
    EXPECT_EQ(closeAction(missingChoice, stored, true), CloseAction::Invalid);
    // An unticked row needs no choices.
    missingChoice.rows[1].check = 0;
    EXPECT_EQ(closeAction(missingChoice, stored, true), CloseAction::Store);

    // A ticked row with no output (entry 0) is an empty cell: valid.
    SheetState emptyCell = stored;
    emptyCell.rows[1].out = 0;
    EXPECT_TRUE(sheetValid(emptyCell));

    SheetState otherSize = stored;
    otherSize.mode = 1;
    // A change to the mode alone also counts as an edit.
    EXPECT_EQ(closeAction(otherSize, stored, false), CloseAction::AskToStore);
}

TEST_F(ConfigSheetTest, StoreWritesEverySettingAndCleansComments)
{
    SheetState sheet = sheetFromSettings();
    sheet.mode = 1;
    sheet.arrange = 2;
    // The fields are in the order check, out, contents, method, label, as the asserts below read
    // them back. Row 9 was unticked before.
    sheet.rows[9] = SheetRow{1, 3, 2, 1, QStringLiteral("a,b")};
    storeSheet(sheet);
    EXPECT_EQ(gIntDigMode, 1);
    EXPECT_EQ(gIntDigArrange, 2);
    EXPECT_EQ(gAryDigCheck[9], 1);
    EXPECT_EQ(gAryDigOut[9], 3);
    EXPECT_EQ(gAryDigContents[9], 2);
    EXPECT_EQ(gAryDigMethod[9], 1);
    // storeSheet passes the label through the comment cleaning, so the comma is dropped. Rows that
    // were not edited keep their labels.
    EXPECT_EQ(gAryDigLabel[9], QStringLiteral("ab"));
    EXPECT_EQ(gAryDigLabel[0], QStringLiteral("Out0"));
}

TEST(CleanComment, DropsCommasAndCutsToTen)
{
    // Commas are removed and the text is cut to ten characters. A comment made only of commas
    // comes back empty.
    EXPECT_EQ(cleanComment(QStringLiteral("a,b,c")), QStringLiteral("abc"));
    EXPECT_EQ(cleanComment(QStringLiteral("0123456789AB")), QStringLiteral("0123456789"));
    EXPECT_EQ(cleanComment(QStringLiteral(",,,")), QString());
    EXPECT_EQ(cleanComment(QStringLiteral("出力,一")), QStringLiteral("出力一"));
}
