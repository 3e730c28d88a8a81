// The two-value dialog: field checks, the order of the values, writes of changed values.
#include "frame/config/app_config.h"
#include "frame/core/globals_text.h"
#include "link/system_image.h"
#include "platform/vb_error.h"
#include "settings_screen/dialog_double.h"
#include "test_support/plain_link.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using namespace cfgscr;

// Builds a dialog whose limits are divisor 10, upper 99.9 and lower -99.9, and whose stored values
// are kept multiplied by the divisor. Each test sets the "." decimal character first, because the
// shown texts and the checks read it.
DialogDouble dialog()
{
    gStrDecimal = QStringLiteral(".");
    DialogDouble d;
    d.limits = {10, 99.9, -99.9};
    d.stored = {500, 100};   // 50.0 and 10.0 shown
    d.text = {QStringLiteral("50"), QStringLiteral("10")};
    return d;
}

TEST(DialogDouble, FieldChecks)
{
    // A message of 0 stands for a field that passes. "100" and "-100" fall outside ±99.9 and give
    // 439. With divisor 10 a field takes one decimal, so "1.25" gives 437.
    struct Case { const char* text; long message; };
    // Decimals count on the number's own text: "1.50" has one.
    for (const Case& c : std::vector<Case>{{"", 435}, {"x", 436}, {"100", 439}, {"-100", 439}, {"1.25", 437},
                                           {"1.5", 0}, {"1.50", 0}}) {
        DialogDouble d = dialog();
        d.text[1] = QString::fromLatin1(c.text);
        const auto failure = d.checkField(1);
        // No failure is compared as 0, so one table can hold both the passing and the failing
        // cases.
        EXPECT_EQ(failure ? failure->messageId : 0, c.message) << c.text;
    }
}

TEST(DialogDouble, UpperBelowLowerKeepsTheDialogOpenWith410)
{
    DialogDouble d = dialog();
    // Field 0 is the upper target and field 1 the lower one. Upper 5 below lower 6 is refused
    // before any value is written, and the failure points at field 0.
    d.text = {QStringLiteral("5"), QStringLiteral("6")};
    int writes = 0;
    // The callback counts its calls and always accepts, so any write would show up in the count.
    const auto failure = d.ok([&](int, double) { return ++writes > 0; });
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->messageId, 410);
    EXPECT_EQ(failure->field, 0);
    EXPECT_EQ(writes, 0);
}

TEST(DialogDouble, WritesOnlyChangedValuesAndStoresAccepted)
{
    DialogDouble d = dialog();
    // "60" times divisor 10 gives 600, which differs from the stored 500. "10" gives 100, which
    // equals the stored value, so only pair 1 is sent. Pairs are numbered from 1: field 0 is pair
    // 1.
    d.text = {QStringLiteral("60"), QStringLiteral("10")};
    std::vector<std::pair<int, double>> sent;
    EXPECT_FALSE(d.ok([&](int pair, double value) {
        sent.emplace_back(pair, value);
        return true;
    }));
    EXPECT_EQ(sent, (std::vector<std::pair<int, double>>{{1, 600}}));
    EXPECT_DOUBLE_EQ(d.stored[0], 600);
    // A refused write leaves the value unstored and goes on with the next.
    d.text = {QStringLiteral("70"), QStringLiteral("20")};
    sent.clear();
    // Pair 1 (700) is refused and pair 2 (200) is accepted. The refused value keeps the earlier
    // 600 in stored[0].
    d.ok([&](int pair, double value) {
        sent.emplace_back(pair, value);
        return pair == 2;
    });
    EXPECT_EQ(sent.size(), 2u);
    EXPECT_DOUBLE_EQ(d.stored[0], 600);
    EXPECT_DOUBLE_EQ(d.stored[1], 200);
}

TEST(DialogDouble, LeavingAFieldMarksItsLabel)
{
    DialogDouble d = dialog();
    // An emptied field is filled with "0" when it is left. It is marked because 0 differs from the
    // stored 50.
    d.text[0] = QString();
    d.leaveField(0);
    EXPECT_EQ(d.text[0], QStringLiteral("0"));
    EXPECT_TRUE(d.marked[0]);
    // "10" equals the stored 100 over the divisor, so the label stays unmarked.
    d.text[1] = QStringLiteral("10");
    d.leaveField(1);
    EXPECT_FALSE(d.marked[1]);
}

// Judge row 3 of set 0 and set 1 with targets 500 and 100; item 98 with divisor 10 and
// bounds 99.9 and -99.9; the judge category from slot 32 on.
void fillJudgeRow3()
{
    gStrDecimal = QStringLiteral(".");
    cfg::sizeConfigModel();
    typCategoryTable& judge = gTypCfgTable[0].typCategory[CatJudge];
    judge.lngItemCount = 2;
    // The dialog finds its bounds through item 98 at index 1. The defaults 999 and -999 over
    // divisor 10 give the bounds 99.9 and -99.9.
    judge.typItem[1].lngId = 98;
    judge.typItem[1].typKey[1].lngDivisor = 10;
    judge.typItem[1].typKey[1].lngDef9 = 999;
    judge.typItem[1].typKey[2].lngDef8 = -999;
    // Row 3 gets the same targets in both table sets, so the tests that store values can check
    // each set against its own starting value.
    for (CfgTables* tables : {&gTypCfgTable, &gTypCfgTableCopy}) {
        typBankUnit& row = (*tables)[0].typCategory[CatJudge].typRow[3];
        row.lngPair[1] = {1, 500};
        row.lngPair[2] = {2, 100};
    }
    // Judge rows are laid out from slot 32, which gives the parameter number a write carries.
    gTypAppConfigCopy.lngUnitLayout[4 * CatJudge] = 32;
}

class JudgeRowFixture : public ::testing::Test {
protected:
    void SetUp() override { fillJudgeRow3(); }
    void TearDown() override { cfg::resetConfigModel(); }

    // Built without a link, so it only serves to read the tables for unit 0.
    lnk::SystemImage image;   // unit number 0
};

TEST_F(JudgeRowFixture, ShowsTheRowsTargetsWithinTheItemsBounds)
{
    const DialogDouble d = DialogDouble::ofJudgeRow(image, 3);
    EXPECT_EQ(d.row, 3);
    EXPECT_DOUBLE_EQ(d.limits.divisor, 10);
    EXPECT_DOUBLE_EQ(d.limits.upper, 99.9);
    EXPECT_DOUBLE_EQ(d.limits.lower, -99.9);
    EXPECT_EQ(d.text[0], QStringLiteral("50"));
    EXPECT_EQ(d.text[1], QStringLiteral("10"));
    // Without the item there is nothing to bound the values by.
    gTypCfgTable[0].typCategory[CatJudge].typItem[1].lngId = 97;
    EXPECT_THROW(DialogDouble::ofJudgeRow(image, 3), plat::VbError);
}

TEST_F(JudgeRowFixture, OfflineOkStoresChangedTargetsInBothSets)
{
    testsupport::PlainLink link;   // offline: nothing reaches it
    // With the amplifier offline, the write stores 60.5 × 10 = 605 in both sets without sending
    // anything. The untouched lower target keeps 100.
    link.amp().image().gLngOnline = 0;
    DialogDouble d = DialogDouble::ofJudgeRow(link.amp().image(), 3);
    d.text = {QStringLiteral("60.5"), QStringLiteral("10")};
    EXPECT_FALSE(d.ok([&](int pair, double value) { return DialogDouble::writeJudgeValue(link.amp(), d.row, pair, value); }));
    for (const CfgTables* tables : {&gTypCfgTable, &gTypCfgTableCopy}) {
        const typBankUnit& row = (*tables)[0].typCategory[CatJudge].typRow[3];
        EXPECT_EQ(row.lngPair[1][1], 605);
        EXPECT_EQ(row.lngPair[2][1], 100);
    }
}

// The row's targets with decimals, once with "." and once with "," as the decimal
// character chosen in Configuration: the fields and the bounds of message 439 show it,
// OK on the untouched fields writes nothing, and a typed value with decimals is taken.
TEST_F(JudgeRowFixture, TargetsShowAndTakeTheChosenDecimalCharacter)
{
    // Only the first set changes: 505 and -5 over divisor 10 are shown as 50.5 and -0.5.
    gTypCfgTable[0].typCategory[CatJudge].typRow[3].lngPair[1] = {1, 505};
    gTypCfgTable[0].typCategory[CatJudge].typRow[3].lngPair[2] = {2, -5};
    for (const char* decimal : {".", ","}) {
        SCOPED_TRACE(decimal);
        gStrDecimal = QString::fromLatin1(decimal);
        // Builds the expected text by swapping the point in a point-written number for the chosen
        // character.
        const auto shown = [&](QString pointText) { return pointText.replace(QLatin1Char('.'), gStrDecimal); };
        DialogDouble d = DialogDouble::ofJudgeRow(image, 3);
        EXPECT_EQ(d.text[0], shown("50.5"));
        EXPECT_EQ(d.text[1], shown("-0.5"));
        std::vector<std::pair<int, double>> sent;
        const auto record = [&](int pair, double value) {
            sent.emplace_back(pair, value);
            return true;
        };
        // Fields left as loaded count as unchanged, so OK succeeds without a write.
        EXPECT_FALSE(d.ok(record));
        EXPECT_TRUE(sent.empty());

        // 120.5 is above 99.9. Both bounds in the message use the chosen character.
        d.text[0] = shown("120.5");
        const auto failure = d.ok(record);
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->messageId, 439);
        EXPECT_EQ(failure->insert1, shown("-99.9"));
        EXPECT_EQ(failure->insert2, shown("99.9"));

        // 60.5 is taken with either character and sent as 605. The earlier failed OK sent nothing,
        // so this is the only entry.
        d.text[0] = shown("60.5");
        EXPECT_FALSE(d.ok(record));
        EXPECT_EQ(sent, (std::vector<std::pair<int, double>>{{1, 605}}));
    }
    // Puts the point back so the "," pass does not carry into later tests.
    gStrDecimal = QStringLiteral(".");
}

} // namespace

#if __has_include("tools/ampsim/ampsim.h")

#include "frame/core/startup_globals.h"
#include "test_support/startup_test_support.h"
#include "platform/controls/command_button.h"
#include "platform/controls/label.h"
#include "platform/controls/text_box.h"
#include "settings_screen/dialog_double_window.h"
#include "settings_screen/tests/settings_test_support.h"
#include "settings_screen/settings_screen_outside.h"
#include "texts/form_texts.h"

namespace {

// The fixture also acts as the dialog's owner, so it can count the graph refreshes that a
// successful OK asks for.
class DialogDoubleWindow : public settingstest::UnitFixture, public cfgscr::SettingsScreenOutside {
protected:
    void SetUp() override
    {
        UnitFixture::SetUp();
        start(0, 1, 1);
        fillJudgeRow3();
    }
    void refreshGraphSettings() override { ++graphRefreshes; }
    void TearDown() override
    {
        cfg::resetConfigModel();
        UnitFixture::TearDown();
    }
    int graphRefreshes = 0;
};

TEST_F(DialogDoubleWindow, LoadsItsLabelsThenTheLanguageTexts)
{
    startup_test::ScopedEnv dir("QEL_PROGRAM_DIR", startup_test::buildProgramDir());
    gStrLabelFile = QStringLiteral("LabelENG.ini");
    FrmDialogDouble dialog(amp(), nullptr, this);
    // Captions come from the label file first; subSetFormTexts then swaps them for the language
    // message texts.
    dialog.load();
    EXPECT_EQ(dialog.cmbClose->caption(), QStringLiteral("Cancel"));   // the label ini section
    subSetFormTexts(QStringLiteral("frmDialogDouble"));
    EXPECT_EQ(dialog.Label1->caption(), settingstest::messageText(1401));
    EXPECT_EQ(dialog.lblTarget[1]->caption(), settingstest::messageText(1413));
    EXPECT_EQ(dialog.cmbClose->caption(), settingstest::messageText(202));
    EXPECT_FALSE(dialog.cmdTeach->isVisible());
    EXPECT_TRUE(boxes.shown().isEmpty());
    // Sets the label file global again so the ENG choice does not carry into later tests.
    gStrLabelFile = QStringLiteral("LabelJPN.ini");
}

TEST_F(DialogDoubleWindow, OkKeepsTheDialogForReversedTargetsThenWritesTheChangedOne)
{
    FrmDialogDouble dialog(amp(), nullptr, this);
    dialog.load();
    dialog.showRow(3);
    EXPECT_EQ(dialog.txtValue[0]->text(), QStringLiteral("50"));
    EXPECT_EQ(dialog.lblMax->caption(), QStringLiteral("99.9"));
    // Clearing the log leaves sent() with only the commands the dialog sends.
    sim->clearLog();
    dialog.txtValue[0]->setText(QStringLiteral("5"));
    dialog.txtValue[1]->setText(QStringLiteral("6"));
    dialog.cmbOk->click();
    // Reversed targets give box 410 and keep the dialog loaded, with nothing sent.
    ASSERT_TRUE(boxIs(0, 410));
    EXPECT_TRUE(dialog.loaded());
    EXPECT_TRUE(sent().isEmpty());

    dialog.txtValue[0]->setText(QStringLiteral("60.5"));
    dialog.txtValue[1]->setText(QStringLiteral("10"));
    dialog.cmbOk->click();
    // Only the upper target changed: parameter 1 of slot 32 + 3, eight hex digits.
    ASSERT_EQ(sent().size(), 1);
    EXPECT_TRUE(sent().first().startsWith(QStringLiteral("0202C00123"))) << sent().first().toStdString();
    // The command ends with 605 (0x25D) in eight hex digits.
    EXPECT_TRUE(sent().first().endsWith(QStringLiteral("0000025D"))) << sent().first().toStdString();
    EXPECT_EQ(gTypCfgTable[0].typCategory[CatJudge].typRow[3].lngPair[1][1], 605);
    EXPECT_EQ(gTypCfgTableCopy[0].typCategory[CatJudge].typRow[3].lngPair[1][1], 605);
    // One refresh and the dialog unloading show that OK finished after the write was accepted.
    EXPECT_EQ(graphRefreshes, 1);
    EXPECT_FALSE(dialog.loaded());
}

TEST_F(DialogDoubleWindow, RefusedWriteStoresNothing)
{
    FrmDialogDouble dialog(amp(), nullptr, this);
    dialog.load();
    dialog.showRow(3);
    // Commands starting "0202C001" receive a "2203" response, so the write of 700 is refused and
    // both sets keep 500.
    sim->addFault(ampsim::FaultRule("0202C001", ampsim::FaultKind::Response, "2203"));
    dialog.txtValue[0]->setText(QStringLiteral("70"));
    dialog.cmbOk->click();
    EXPECT_EQ(gTypCfgTable[0].typCategory[CatJudge].typRow[3].lngPair[1][1], 500);
    EXPECT_EQ(gTypCfgTableCopy[0].typCategory[CatJudge].typRow[3].lngPair[1][1], 500);
}

} // namespace

#endif
