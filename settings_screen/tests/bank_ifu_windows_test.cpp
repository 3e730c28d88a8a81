// The interface-unit window and the bank panel as windows (offscreen, offline): what the
// load shows, the greyed controls, the fold button and the hidden controls as delivered.
#include "frame/config/app_config.h"
#include "frame/core/own_strings.h"
#include "frame/config/tests/app_config_fixture.h"
#include "link/link_state.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/command_button.h"
#include "platform/controls/control_util.h"
#include "platform/controls/frame.h"
#include "platform/controls/sheet.h"
#include "platform/controls/text_box.h"
#include "settings_screen/bank_panel_window.h"
#include "settings_screen/bank_routines.h"
#include "settings_screen/ifu_window.h"
#include "settings_test_support.h"

namespace {

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(settingstest::loadEnglish());
        plat::setMessageBoxService(&boxes);
        lnk::resetLinkState();
        gLngOnline = 0;
        cfgtest::buildSmallModel();
        fnkCopyBankConfigSets(-1);
    }
    void TearDown() override
    {
        plat::setMessageBoxService(nullptr);
        core::resetLanguageLibrary();
    }
    plat::ScriptedMessageBoxes boxes;
};

TEST_F(WindowTest, TheInterfaceUnitWindowOpensOfflineWithTheDefaults)
{
    FrmIFUSetting w(nullptr);
    w.load();
    EXPECT_EQ(w.caption(), settingstest::messageText(2106));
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
    EXPECT_EQ(w.editor().m_typIfuSaved, w.editor().m_typIfuEdit);
    EXPECT_TRUE(boxes.shown().isEmpty());

    // Feedback type 1 greys the high-power controls and marks the list as changed.
    w.cmbFBType->setListIndex(1);
    EXPECT_FALSE(w.txtHPTime->isEnabled());
    EXPECT_FALSE(w.cmbHPWind->isEnabled());
    EXPECT_EQ(w.cmbFBType->backColor(), 0xFFFFu);
    // Cancel puts the saved copy back.
    w.cmdCancel->click();
    EXPECT_EQ(w.cmbFBType->listIndex(), 0);
    EXPECT_TRUE(w.txtHPTime->isEnabled());
}

TEST_F(WindowTest, AnAreaChangeWithABadTimeKeepsTheOldArea)
{
    FrmIFUSetting w(nullptr);
    w.load();
    w.txtHPTime->setText(QStringLiteral("1000"));
    w.cmbArea->setListIndex(3);
    EXPECT_EQ(w.cmbArea->listIndex(), 0);
    EXPECT_EQ(w.editor().m_intCurArea, 1);
    EXPECT_EQ(boxes.shown().size(), 1);
}

TEST_F(WindowTest, TheBankPanelShowsOnlyItsFoldButtonAndFoldsBetweenTwoHeights)
{
    FrmCfgBank panel(nullptr);
    panel.load();
    EXPECT_TRUE(ctl::ownVisible(panel.Command1));
    EXPECT_FALSE(ctl::ownVisible(panel.cboBank));
    EXPECT_FALSE(panel.cmdImport->isEnabled());
    EXPECT_EQ(panel.cboBank->listCount(), 2);
    EXPECT_EQ(panel.cboBank->listIndex(), 0);
    EXPECT_EQ(panel.Frame1->height(), ctl::pixelsFromTwips(1640));
    EXPECT_EQ(FrmCfgBank::frameHeightFor(fnkLoadAppString(4)), 605);
    EXPECT_EQ(FrmCfgBank::frameHeightFor(QStringLiteral("--")), 1640);
    panel.Command1->click();
    EXPECT_EQ(panel.Command1->caption(), fnkLoadAppString(3));
    EXPECT_EQ(panel.Frame1->height(), ctl::pixelsFromTwips(1640));
    panel.Command1->click();
    EXPECT_EQ(panel.Command1->caption(), fnkLoadAppString(4));
    EXPECT_EQ(panel.Frame1->height(), ctl::pixelsFromTwips(605));
    panel.Command1->click();
    EXPECT_EQ(panel.Frame1->height(), ctl::pixelsFromTwips(1640));
    subEnableBankPanel(0);
    EXPECT_FALSE(panel.Frame1->isEnabled());
    subEnableBankPanel(1);
    EXPECT_TRUE(panel.Frame1->isEnabled());
}

} // namespace
