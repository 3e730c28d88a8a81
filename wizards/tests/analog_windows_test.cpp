// The three adjustment windows over the emulator (offscreen): what their load shows in
// both languages, the marks of the two-point grid, the kind option, the buttons that
// the procedures enable, and the open-dialog count from load to unload.
#include "frame/core/interface_state.h"
#include "link/amplifier.h"
#include "link/read_all.h"
#include "platform/controls/command_button.h"
#include "platform/controls/frame.h"
#include "platform/controls/grid.h"
#include "platform/controls/label.h"
#include "platform/controls/text_box.h"
#include "wizards/analog_points_window.h"
#include "wizards/analog_trim_window.h"
#include "wizards/linearity_window.h"
#include "wizards/tests/wizard_test_support.h"

#include <gtest/gtest.h>

namespace {

using wiztest::text;

// A VB colour with red and green both at 0xFF, which is yellow, the mark of a changed cell.
constexpr ctl::VbColor kYellow = 0xFFFFu;
// With the high bit set, the value is a system colour index, here 0x0F for the button face that
// unmarked cells keep.
constexpr ctl::VbColor kButtonFace = 0x8000000Fu;

class AnalogWindows : public wiztest::WizardFixture {
protected:
    void TearDown() override
    {
        // Zeroed after each test, so a window that a failing test left open does not shift the
        // next test's dialog count.
        gIntOpenDialogs = 0;
        WizardFixture::TearDown();
    }
    void useLanguage(bool english)
    {
        // The language library is reset first, so each pass starts from only the language it asks
        // for.
        core::resetLanguageLibrary();
        ASSERT_TRUE(wiztest::loadLanguage(english));
    }
};

TEST_F(AnalogWindows, TheTwoPointWindowShowsTheAmplifiersPointsAndMarksChangedRows)
{
    // Each window test runs once per language and compares against text(), which reads the
    // language just loaded.
    for (bool english : {true, false}) {
        SCOPED_TRACE(english);
        useLanguage(english);
        // Type 5 gives the voltage kind; the focus group and block 5 are read first so that the
        // window's load finds the amplifier's values.
        auto c = startCase(5, 1, 1);
        ASSERT_TRUE(fnkReadMonitorFocusGroup(amp(), 0));
        ASSERT_TRUE(lnk::readBlockOfType(amp(), 5, 0));
        FrmMonitor w(amp());
        w.load();
        EXPECT_EQ(gIntOpenDialogs, 1);
        EXPECT_EQ(w.caption(), text(2150));
        EXPECT_EQ(w.cmdSettei->caption(), text(2152));
        EXPECT_EQ(w.lblHyoujimm[1]->caption(), text(200));
        // Option 1 is voltage: the fields show 4 and -4 V and the voltage preset button is
        // enabled.
        EXPECT_TRUE(w.optSyutsuryoku.value(1));
        EXPECT_EQ(w.txtSyutsuryoku[0]->text(), QStringLiteral("4"));
        EXPECT_EQ(w.txtSyutsuryoku[1]->text(), QStringLiteral("-4"));
        EXPECT_EQ(w.lbl[0]->caption(), QStringLiteral("V"));
        EXPECT_TRUE(w.cmdSetVolt->isEnabled());
        // This type has five rows; row 4 holds point 2's output with its unit, and no row is
        // marked right after the load.
        ASSERT_EQ(w.grdSettei->rows(), 5);
        EXPECT_EQ(w.grdSettei->textMatrix(4, 0), text(2163) + text(207));
        EXPECT_EQ(w.grdSettei->textMatrix(4, 1), QStringLiteral("-4V"));
        for (int row = 1; row < 5; ++row)
            EXPECT_EQ(w.grdSettei->cellBackColorAt(row, 1), kButtonFace) << row;

        // The current option converts the fields and marks every point row.
        w.optSyutsuryoku.select(0);
        EXPECT_EQ(w.txtSyutsuryoku[0]->text(), QStringLiteral("20"));
        EXPECT_EQ(w.lbl[1]->caption(), QStringLiteral("mA"));
        // The voltage preset buttons are disabled for the current kind, and the input range label
        // ends with the current bound 21mA.
        EXPECT_FALSE(w.cmdSetVolt0->isEnabled());
        for (int row = 1; row < 5; ++row)
            EXPECT_EQ(w.grdSettei->cellBackColorAt(row, 0), kYellow) << row;
        EXPECT_TRUE(w.lblNyuuryoku->caption().endsWith(QStringLiteral("21mA")));

        // Cancel brings the amplifier's values back.
        w.cmdCancel->click();
        EXPECT_TRUE(w.optSyutsuryoku.value(1));
        EXPECT_EQ(w.grdSettei->cellBackColorAt(2, 0), kButtonFace);
        EXPECT_TRUE(boxes.shown().isEmpty());
        // Tojiru unloads the window and brings the dialog count back to 0.
        w.cmdTojiru->click();
        EXPECT_FALSE(w.loaded());
        EXPECT_EQ(gIntOpenDialogs, 0);
    }
}

TEST_F(AnalogWindows, TheFineAdjustmentWindowShowsBothPointsAndClosesThroughTheEnd)
{
    for (bool english : {true, false}) {
        SCOPED_TRACE(english);
        useLanguage(english);
        auto c = startCase(5, 1, 1);
        // On a type 5 amplifier the fine adjustment window shows standard 4 with unit V and a
        // change of 0.
        FrmRiniaMode w(amp());
        w.load();
        EXPECT_EQ(w.caption(), text(686));
        EXPECT_EQ(w.lblDisp[2]->caption(), text(674));
        EXPECT_EQ(w.lblDisp[3]->caption(), text(674));
        EXPECT_EQ(w.cmdOut[1]->caption(), text(1002));
        EXPECT_EQ(w.txtStanderd[0]->text(), QStringLiteral("4"));
        EXPECT_EQ(w.lblTan[0]->caption(), QStringLiteral("V"));
        EXPECT_EQ(w.txtChange[0]->text(), QStringLiteral("0"));
        w.txtChange[0]->setText(QStringLiteral("5"));
        // Cancel after typing a change sends only operation 46 and leaves C02A at 56987, so the
        // typed change is not written.
        w.cmdCancel->click();
        EXPECT_FALSE(w.loaded());
        EXPECT_EQ(operations(), QStringList{"46"});
        EXPECT_EQ(param(0xC02A), 56987);
        EXPECT_EQ(gIntOpenDialogs, 0);
    }
}

TEST_F(AnalogWindows, TheLinearityWindowShowsMarksAndOffersOkByTheRule)
{
    for (bool english : {true, false}) {
        SCOPED_TRACE(english);
        useLanguage(english);
        auto c = startCase(1, 1, 1);
        // C033 is set to 1 before the load; the distance buttons then read 0, 50 and 100 with unit
        // text 662.
        setParam(1, 0xC033, 1);
        FrmRiniaProof w(amp());
        w.load();
        EXPECT_EQ(w.caption(), text(659));
        for (int i = 0; i < 3; ++i) {
            const char* numbers[] = {"0", "50", "100"};
            EXPECT_EQ(w.cmdDistance[static_cast<size_t>(i)]->caption(), QString::fromLatin1(numbers[i]) + text(662));
        }
        EXPECT_EQ(w.lblDistance[0]->caption(), text(201));
        EXPECT_EQ(w.lblDistance[1]->caption(), text(668));
        // OK stays disabled until distance buttons 1 and 2 are pressed. OK then sends operations
        // 60, 65, 66, 63 and 61 in that order and closes.
        EXPECT_FALSE(w.cmdOK->isEnabled());
        w.cmdDistance[1]->click();
        w.cmdDistance[2]->click();
        EXPECT_TRUE(w.cmdOK->isEnabled());
        w.cmdOK->click();
        EXPECT_FALSE(w.loaded());
        EXPECT_EQ(operations(), (QStringList{"60", "65", "66", "63", "61"}));
        EXPECT_EQ(gIntOpenDialogs, 0);
        // Boxes are cleared so the second language's pass starts with none.
        boxes.clear();
    }
}

TEST_F(AnalogWindows, TheLinearityWindowAfterAFailedStartOffersOnlyCancel)
{
    auto c = startCase(1, 1, 1);
    // Operation 60, the first that the OK path above sends, is answered with 1103, so the start
    // fails and only Cancel stays enabled.
    sim->addFault(ampsim::FaultRule("300560", ampsim::FaultKind::Response, "1103"));
    FrmRiniaProof w(amp());
    w.load();
    EXPECT_FALSE(w.cmdOK->isEnabled());
    EXPECT_FALSE(w.cmdDistance[0]->isEnabled());
    EXPECT_FALSE(w.optMaterial.item(1)->isEnabled());
    EXPECT_TRUE(w.cmdCancel->isEnabled());
    // The failed start ended the program: the end fails too, and the second Cancel
    // lets the window go.
    w.cmdCancel->click();
    EXPECT_TRUE(w.loaded());
    w.cmdCancel->click();
    EXPECT_FALSE(w.loaded());
}

} // namespace
