// The Setting List rows: values and the marks of the marking mode against a settings
// screen that shows the image's values, then one edit at a time.
#include "settings_files/list_rows.h"

#include "frame/core/settings_controls.h"
#include "settings_files/tests/settings_files_fixture.h"

#include <map>
#include <set>

namespace {

using namespace sfile;

using sftest::T;

// A settings screen: selected option elements, text boxes, enabled boxes, yellow rows.
class FakeScreen : public SettingsScreenView {
public:
    // An array counts as present for indexes 0 to its highest index and as selected only at its
    // stored index. An unknown array reports that it does not exist and is not selected.
    bool optionSelected(const QString& array, int index, bool& exists) const override
    {
        const auto it = options.find(array);
        exists = it != options.end() && index >= 0 && index <= it->second.second;
        return exists && it->second.first == index;
    }
    // An unknown box reads as an empty text.
    QString text(const QString& box) const override
    {
        const auto it = texts.find(box);
        return it == texts.end() ? QString() : it->second;
    }
    bool enabled(const QString& box) const override { return enabledBoxes.count(box) > 0; }
    QString comboText() const override { return combo; }
    int measureFromScreen() const override { return measure; }
    // Rows 0 to 9 exist; a row is yellow only when it is in yellowRows.
    bool currentRowYellow(int row, bool& exists) const override
    {
        exists = row >= 0 && row < 10;
        return yellowRows.count(row) > 0;
    }
    // array -> (selected index, highest index)
    std::map<QString, std::pair<int, int>> options;
    std::map<QString, QString> texts;
    std::set<QString> enabledBoxes;
    std::set<int> yellowRows;
    QString combo;
    int measure = 0;
};

// The settings window's controls behind the parameters, as the fake screen names them.
QString screenControlOf(lnk::ParamId id)
{
    // Maps each parameter to the control name the fake screen uses. Both hysteresis parameters
    // share txtHisu, and an unmapped parameter gives an empty name.
    static const std::map<lnk::ParamId, const char*> controls = {
        {lnk::ParamId::lngCalculationFunction, "optEnzan"},
        {lnk::ParamId::lngTimerFunction, "optTimersel"},
        {lnk::ParamId::dblTimerData, "txtTime"},
        {lnk::ParamId::dblHysteresis, "txtHisu"},
        {lnk::ParamId::dblIntensityHysteresis, "txtHisu"},
        {lnk::ParamId::lngResetFunction, "optHisokutei"},
        {lnk::ParamId::lngClampLevel, "txtSetNum"},
        {lnk::ParamId::lngHold, "optHold"},
        {lnk::ParamId::lngDelayHold, "optDhirei"},
        {lnk::ParamId::lngReverseFunction, "optRever"},
        {lnk::ParamId::lngDisplayFiguresLimit, "optKeta"},
        {lnk::ParamId::lngEconomicalFunction, "optEco"},
        {lnk::ParamId::lngDisplayLockFunction, "optLock"},
        {lnk::ParamId::lngZeroResetFunction, "optZeroset"},
        {lnk::ParamId::lngKeyLockFunction, "optKeyLock"},
        {lnk::ParamId::dblZeroResetOffset, "txtZerori"},
        {lnk::ParamId::lngForfend, "optForfend"},
    };
    const auto it = controls.find(id);
    return it == controls.end() ? QString() : QString::fromLatin1(it->second);
}

class ListRows : public sftest::SettingsFilesTest {
protected:
    void SetUp() override
    {
        SettingsFilesTest::SetUp();
        // The lookup is registered for each test. TearDown clears it with nullptr before the base
        // teardown, so no later test sees this mapping.
        core::registerSettingsControls(&screenControlOf);
    }
    void TearDown() override
    {
        core::registerSettingsControls(nullptr);
        SettingsFilesTest::TearDown();
    }

    // Mode 1, the default, is the marking mode; mode 0 builds the values without marks. The
    // channel type is always the list's own type.
    ListTable build(int type, int mode = 1)
    {
        ListContext c;
        c.channelType = type;   // the list of the current channel's type
        c.clampUnitOutput1 = output1;
        c.subType = subType;
        return buildSettingList(type, mode, p, &screen, c);
    }
    // A screen that shows every option at the image's code and every text box empty.
    void screenMatchesType1()
    {
        // Every option array is selected at index 0 with 9 as its highest index, which matches the
        // zeroed image p{}. The combo shows 4 to match the lngAverage the tests set.
        for (const char* a : {"optComparison", "optTimersel", "optHisokutei", "optHold", "optTriga", "optDhirei",
                              "optSubDigE", "optRever", "optKeta", "optEco", "optLock", "optZeroset", "optKeyLock",
                              "optForfend", "optEnzan", "optSetNum"})
            screen.options[QLatin1String(a)] = {0, 9};
        screen.combo = QStringLiteral("4");
        screen.texts[QStringLiteral("txtHisu")] = QStringLiteral("0");
        screen.texts[QStringLiteral("txtZerori")] = QStringLiteral("0");
    }
    typParamImage p{};
    FakeScreen screen;
    double output1 = 0;
    int subType = 0;
};

TEST_F(ListRows, AScreenEqualToTheImageMarksNoRow)
{
    p.lngAverage = 4;
    screenMatchesType1();
    const ListTable t = build(1);
    // The type 1 list has 33 rows. The loop starts at row 1, so row 0 is not checked.
    ASSERT_EQ(t.rows.size(), 33u);
    for (size_t r = 1; r < t.rows.size(); ++r)
        EXPECT_FALSE(t.rows[r].marked) << "row " << r;
    EXPECT_FALSE(t.rows[31].written);
    EXPECT_TRUE(t.rows[32].written);
    // The average row shows the number followed by the text of item 1036.
    EXPECT_EQ(t.rows[1].value, QStringLiteral("4") + T(1036));
}

TEST_F(ListRows, EditsOnTheScreenMarkTheirRows)
{
    p.lngAverage = 4;
    screenMatchesType1();
    screen.combo = QStringLiteral("8");
    screen.options[QStringLiteral("optRever")] = {1, 1};
    screen.texts[QStringLiteral("txtHisu")] = QStringLiteral("abc");
    // Reset off: the clamp row is marked exactly when its box is enabled.
    screen.enabledBoxes.insert(QStringLiteral("txtSetNum"));
    const ListTable t = build(1);
    // The combo shows 8 against an average of 4 (row 1), the reverse option is at 1 against 0 (row
    // 20), the hysteresis text is not a number (row 7), and the clamp box is enabled (row 9). Row
    // 9's value stays empty because the reset function is 0.
    EXPECT_TRUE(t.rows[1].marked);
    EXPECT_TRUE(t.rows[20].marked);
    EXPECT_TRUE(t.rows[7].marked);
    EXPECT_TRUE(t.rows[9].marked);
    EXPECT_EQ(t.rows[9].value, QString());
    // Mode 0 marks nothing.
    EXPECT_FALSE(build(1, 0).rows[1].marked);
}

TEST_F(ListRows, AnUnreadableScreenValueMarksAndEveryRowIsStillFilled)
{
    screenMatchesType1();
    p.lngSubdisplayFunction = 42;                         // no option element for this code
    screen.combo = QStringLiteral("x");                   // no number
    const ListTable t = build(1);
    // The subdisplay code 42 has no option element, which marks row 19, and the non-numeric combo
    // marks row 1. Row 30 is still written.
    EXPECT_TRUE(t.rows[19].marked);
    EXPECT_TRUE(t.rows[1].marked);
    EXPECT_TRUE(t.rows[30].written);
}

TEST_F(ListRows, ClampUnitFromTheOutputBeforeTheReRead)
{
    p.lngResetFunction = 1;
    p.lngClampLevel = 20;
    // With reset on, the clamp row's unit follows output1: 100 gives V and 111 gives mA. A clamp
    // level of 55555 shows the text of item 673 instead of a number.
    output1 = 100;
    EXPECT_EQ(build(1, 0).rows[9].value, QStringLiteral("20V"));
    output1 = 111;
    EXPECT_EQ(build(1, 0).rows[9].value, QStringLiteral("20mA"));
    p.lngClampLevel = 55555;
    EXPECT_EQ(build(1, 0).rows[9].value, T(673));
}

TEST_F(ListRows, GridRulesNeedAYellowCurrentSettingsRow)
{
    p.lngTimerFunction = 1;
    p.dblTimerData = 5;
    screen.texts[QStringLiteral("txtTime")] = QStringLiteral("7");
    // For types 2 and 3 a timer text of 7 against 5 marks row 9 only once row 1 of the
    // current-settings grid is yellow. A non-numeric text then leaves the row unmarked, unlike
    // type 1, where an unreadable value marks its row.
    EXPECT_FALSE(build(2).rows[9].marked);
    EXPECT_FALSE(build(3).rows[9].marked || false);
    screen.yellowRows.insert(1);
    EXPECT_TRUE(build(2).rows[9].marked);
    EXPECT_TRUE(build(3).rows[9].marked);
    screen.texts[QStringLiteral("txtTime")] = QStringLiteral("letters");
    EXPECT_FALSE(build(2).rows[9].marked);
}

TEST_F(ListRows, TypeFourSelfTriggerLevelsByDirection)
{
    // A trigger direction of 2 fills both self-trigger rows, 13 and 14, while direction 1 fills
    // only row 13. A distance measurement of 2 empties row 30.
    p.lngTrigger = 1;
    p.lngTriggerDirection = 2;
    ListTable t = build(4, 0);
    EXPECT_FALSE(t.rows[13].value.isEmpty());
    EXPECT_FALSE(t.rows[14].value.isEmpty());
    p.lngTriggerDirection = 1;
    t = build(4, 0);
    EXPECT_FALSE(t.rows[13].value.isEmpty());
    EXPECT_TRUE(t.rows[14].value.isEmpty());
    p.lngDistanceMeasurement = 2;
    EXPECT_TRUE(build(4, 0).rows[30].value.isEmpty());
}

TEST_F(ListRows, TypeZeroRowsAndTypeSixColours)
{
    // In type 0, intensity mode 2 turns row 1 into item 751 with the texts of items 753 and 756. A
    // measure of 5 against the screen's 4 marks it. Intensity mode 0 turns row 1 into item 599.
    p.lngIntensityMode = 2;
    p.lngMeasure = 5;
    screen.measure = 4;
    ListTable t = build(0);
    EXPECT_EQ(t.rows[1].itemId, 751);
    EXPECT_EQ(t.rows[1].value, T(753) + QStringLiteral(" ") + T(756));
    EXPECT_TRUE(t.rows[1].marked);
    p.lngIntensityMode = 0;
    EXPECT_EQ(build(0, 0).rows[1].itemId, 599);
    // For type 6 with subtype 0, row 4 is white, row 18 has the Unreadable colour and row 10 is
    // not written.
    subType = 0;
    t = build(6, 0);
    EXPECT_EQ(t.rows[4].valueColor, CellColor::White);
    EXPECT_EQ(t.rows[18].valueColor, CellColor::Unreadable);
    EXPECT_FALSE(t.rows[10].written);
}

} // namespace
