// The value texts of coded settings.
#include "settings_files/value_texts.h"
#include "settings_files/tests/settings_files_fixture.h"
#include "test_support/option_meanings.h"
#include "test_support/startup_test_support.h"

namespace {

using namespace sfile;

using sftest::T;

// Adds nothing to the shared fixture, so every case runs with the English library loaded,
// gLngEnglish at 1 and channel 1 of type 0, and each T(id) below is an English text.
class ValueTexts : public sftest::SettingsFilesTest {};

// Each row pairs what a routine returns for a code with the text expected for it: some codes give
// a text of the library, such as fnkOnOffText(7) reading T(573), and others give the empty text,
// such as fnkPeakHoldText(2) or fnkMeasureModeText(8).
TEST_F(ValueTexts, DefaultsAndEmptyTextsForUnlistedCodes)
{
    // Both members are computed when the table is built, so every routine runs before the first
    // comparison, all under the library the fixture loaded.
    struct Case {
        QString text;
        QString expected;
    };
    const Case cases[] = {
        {fnkOnOffText(7), T(573)},
        {fnkOnOffTextInt(7), T(574)},
        {fnkPeakHoldText(2), QString()},
        {fnkSubdisplayTextType5(3), QString()},
        {fnkSubdisplayTextType4(8), T(916)},
        {fnkMeasureModeText(8), QString()},
        {fnkMeasureModeText(5), T(753) + QStringLiteral(" ") + T(756)},
        {fnkMeasureModeText(0), T(752) + QStringLiteral(" ") + T(754)},
        {fnkDisplayFiguresText(0), T(587)},
        {fnkDisplayFiguresText(5), T(582)},
        {fnkDifferentialText(2), T(573)},
        {fnkForfendText(1), QStringLiteral("ON")},
        {fnkForfendText(3), QStringLiteral("OFF")},
        {fnkCalcFunctionText(3), T(639)},
        {fnkGainSelectText(9), T(594)},
        {fnkTriggerDirectionText(3), QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.text, c.expected);
}

// holdText and triggerText take the code first and the amplifier type second. Code 3 reads T(557)
// on types 0 and 4 but T(558) on type 1, and code 5 reads T(559) on type 3 but T(677) on type 1,
// as the table of the next test gives them.
TEST_F(ValueTexts, HoldTriggerAndDisplayLockDependOnTypeAndLanguage)
{
    EXPECT_EQ(holdText(3, 0), T(557));
    EXPECT_EQ(holdText(3, 4), T(557));
    EXPECT_EQ(holdText(3, 1), T(558));
    EXPECT_EQ(holdText(4, 2), T(557));
    EXPECT_EQ(holdText(5, 3), T(559));
    EXPECT_EQ(holdText(5, 1), T(677));
    EXPECT_EQ(holdText(7, 4), T(901));
    EXPECT_EQ(holdText(7, 1), T(554));
    // Trigger code 2 reads T(681) on type 2, while on type 4 it is empty and code 1 there reads
    // T(902).
    EXPECT_EQ(triggerText(2, 2), T(681));
    EXPECT_EQ(triggerText(2, 4), QString());
    EXPECT_EQ(triggerText(1, 4), T(902));
    // The flag chooses between ids 569 and 204, which the English library gives texts of their
    // own, so a swap of the two would fail here.
    EXPECT_EQ(displayLockText(1, true), T(569));
    EXPECT_EQ(displayLockText(1, false), T(204));
    // fnkHoldText reads the type from the image's current channel, so channel 1 is made type 4
    // first; code 6 then reads T(900), as hold[4][6] below.
    useType(4, 1);
    EXPECT_EQ(fnkHoldText(amp().image(), 6), T(900));
}

// Every hold and trigger code on every type, as the value-text table gives them (0: the
// empty text).
TEST_F(ValueTexts, HoldAndTriggerTextsOfEveryType)
{
    // Rows are the types 0 to 6 and columns the codes 0 to 8. Codes 7 and 8 read 554 on every type
    // except type 4, where code 7 is 901 and code 6 is 900.
    const long hold[7][9] = {
        {554, 555, 556, 557, 558, 559, 560, 554, 554}, {554, 555, 556, 558, 557, 677, 560, 554, 554},
        {554, 555, 556, 558, 557, 677, 560, 554, 554}, {554, 555, 556, 558, 557, 559, 560, 554, 554},
        {554, 555, 556, 557, 558, 677, 900, 901, 554}, {554, 555, 556, 558, 557, 677, 560, 554, 554},
        {554, 555, 556, 558, 557, 677, 560, 554, 554},
    };
    // Only type 4 differs from the other rows: its code 1 is 902 and its codes 2 and 3 are empty.
    const long trigger[7][4] = {{679, 680, 681, 0}, {679, 680, 681, 0}, {679, 680, 681, 0}, {679, 680, 681, 0},
                                {679, 902, 0, 0},   {679, 680, 681, 0}, {679, 680, 681, 0}};
    // Mapping 0 to the empty text keeps T from being asked for id 0, which would add a failure of
    // its own.
    const auto textOf = [](long id) { return id ? T(id) : QString(); };
    for (int type = 0; type < 7; ++type) {
        for (int code = 0; code < 9; ++code)
            EXPECT_EQ(holdText(code, type), textOf(hold[type][code])) << "hold " << code << " type " << type;
        for (int code = 0; code < 4; ++code)
            EXPECT_EQ(triggerText(code, type), textOf(trigger[type][code])) << "trigger " << code << " type " << type;
    }
}

TEST_F(ValueTexts, MonitorFocusAndLinearAdjustVerdicts)
{
    // Inputs at the range ends times the point factor.
    EXPECT_EQ(monitorFocusText(500000, -500000, 20, 4, 100, 5000, -5000), T(630));
    // Each of the next three calls changes the first call in one place: 109 and 101 give T(631); 5
    // in place of 4, or 1 in place of 500000, gives T(632).
    EXPECT_EQ(monitorFocusText(500000, -500000, 109, 101, 100, 5000, -5000), T(631));
    EXPECT_EQ(monitorFocusText(500000, -500000, 20, 5, 100, 5000, -5000), T(632));
    EXPECT_EQ(monitorFocusText(1, -500000, 20, 4, 100, 5000, -5000), T(632));

    // With first argument -1 and third 20 the result is 56987 less the second argument, here 100.
    // A third argument of 2 gives 0, as do first argument 0 with 105 or 111; with second argument
    // 0 the results are the fixed numbers 8548, 59836 and 62686.
    EXPECT_EQ(fnkLinearAdjustDeviation(-1, 100, 20), 56987 - 100);
    EXPECT_EQ(fnkLinearAdjustDeviation(0, 34192, 105), 0);
    EXPECT_EQ(fnkLinearAdjustDeviation(-1, 100, 2), 0);
    EXPECT_EQ(fnkLinearAdjustDeviation(0, 100, 111), 0);
    EXPECT_EQ(fnkLinearAdjustDeviation(-1, 0, 3), 8548);
    EXPECT_EQ(fnkLinearAdjustDeviation(-1, 0, 21), 59836);
    EXPECT_EQ(fnkLinearAdjustDeviation(0, 0, 110), 62686);

    // 56987 is the last first value read as T(2513) for these arguments: one more, 56988, reads
    // T(632). With last argument 105, 109 and 101 keep T(2513) where 20 and 4 give T(632).
    EXPECT_EQ(linearAdjustText(56987, 11397, 20, 4, 20), T(2513));
    EXPECT_EQ(linearAdjustText(56988, 11397, 20, 4, 20), T(632));
    EXPECT_EQ(linearAdjustText(56987, 11397, 109, 101, 105), T(2513));
    EXPECT_EQ(linearAdjustText(56987, 11397, 20, 4, 105), T(632));
}

// The value texts in the language of the run name a setting with the words of its option
// button's meaning (the Setting List, the comparison and the Current Settings list show
// them): a text that names another setting of the group fails.
class ValueTextMeanings : public sftest::SettingsFilesTest, public ::testing::WithParamInterface<bool> {
protected:
    // The base SetUp has loaded English; the library of the parameter replaces it, and gLngEnglish
    // is set to match so routines that read the global choose the same language as the loaded
    // texts.
    void SetUp() override
    {
        SettingsFilesTest::SetUp();
        ASSERT_TRUE(startup_test::loadLanguage(GetParam()));
        gLngEnglish = GetParam() ? 1 : 0;
    }
};

// Sub-display meanings are read through subdisplayText by their type and index, and every other
// meaning through codeText with its routine and index, and each text must hold all the words of
// the meaning in the run's language.
TEST_P(ValueTextMeanings, EveryCodeOfAnOptionGroupIsNamedByItsMeaning)
{
    using meanings::ValueText;
    for (const meanings::OptionMeaning& m : meanings::optionMeanings()) {
        // A None meaning has no value text to check.
        if (m.value == ValueText::None)
            continue;
        // The hold and trigger meanings are those of a type-0 channel.
        const QString text = m.value == ValueText::Subdisplay ? subdisplayText(m.type, m.index)
                                                               : codeText(m.routine, m.index, 0);
        EXPECT_TRUE(meanings::holdsAll(text, GetParam() ? m.english : m.japanese))
            << m.group << " code " << m.index << " (" << m.meaning << ") reads \"" << text.toStdString() << "\"";
    }
}

// Two choices of one group never read alike in the lists (the sub display of each type).
TEST_P(ValueTextMeanings, NoTwoSubDisplayChoicesOfATypeReadAlike)
{
    // Only sub-display rows are gathered, then every pair of them is compared once, a before b,
    // skipping pairs of different types.
    std::vector<meanings::OptionMeaning> rows;
    for (const meanings::OptionMeaning& m : meanings::optionMeanings())
        if (m.value == meanings::ValueText::Subdisplay)
            rows.push_back(m);
    for (size_t a = 0; a < rows.size(); ++a)
        for (size_t b = a + 1; b < rows.size(); ++b) {
            if (rows[a].type != rows[b].type)
                continue;
            const QString first = subdisplayText(rows[a].type, rows[a].index);
            EXPECT_NE(first, subdisplayText(rows[b].type, rows[b].index))
                << "type " << rows[a].type << ": codes " << rows[a].index << " and " << rows[b].index
                << " both read \"" << first.toStdString() << "\"";
        }
}

// false runs the Japanese library and true the English one, and the test names carry the language.
INSTANTIATE_TEST_SUITE_P(Languages, ValueTextMeanings, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "English" : "Japanese"; });

} // namespace
