// The Current Settings rows of pages 3 to 9 without widgets: the rows of each amplifier
// type and page with their names, values and marks, and the row numbers the pages'
// Click handlers mark agreeing with them.
#include "settings_screen/tests/other_pages_fixture.h"

#include <QRegularExpression>

namespace {

using namespace cfgtest;

// A row as "name=value", with " *" when it is marked changed.
QStringList shown(const std::vector<ListRow>& rows)
{
    // Builds one string per row in order, so comparing the list checks the row count, the order
    // and each mark at once; a row with an empty name shows as "=value", as the forfend count row
    // "=3" does.
    QStringList out;
    for (const ListRow& r : rows)
        out << r.name + QLatin1Char('=') + r.value + (r.unchanged ? QString() : QStringLiteral(" *"));
    return out;
}

// Fills the page-5 fields with values that each select a button, e.g. lngDisplayLockFunction 4
// shows as optLock(4); the expected rows below repeat these numbers, so a change here must be made
// in displayRows too.
void display(typParamImage& im)
{
    im.lngSubdisplayFunction = 1;
    im.lngReverseFunction = 1;
    im.intSensitivity = 1;
    im.lngDisplayLockFunction = 4;
    im.lngDisplayFiguresLimit = 2;
    im.lngEconomicalFunction = 0;
}
// Sets the page-6 fields. The offset 1.5 appears in the t687 rows, lngForfendAmplifier 3 in the
// unnamed "=3" row and dblWarningLevel 12.5 in the t918 row of type 4; a field that a type does
// not lay out gives no row.
void special(typParamImage& im)
{
    im.lngIntensityMode = 0;
    im.lngZeroResetFunction = 1;
    im.lngKeyLockFunction = 0;
    im.lngGainSelect = 2;
    im.dblZeroResetOffset = 1.5;
    im.lngForfend = 1;
    im.lngForfendAmplifier = 3;
    im.lngSensorForm = 2;
    im.dblWarningLevel = 12.5;
}
// With lngDistanceMeasurement 0 the distance 12.34 shows in t925, and with lngArea 1 the area size
// 50 shows in t929; the DistanceFixed cases set these to 2 and 0 to blank both values.
void distance(typParamImage& im)
{
    im.lngMeasurementMode = 1;
    im.lngDistanceMeasurement = 0;
    im.dblSensorDistance = 12.34;
    im.lngArea = 1;
    im.dblAreaSize = 50;
    im.lngReferenceCh = 1;
    im.lngOutputType = 0;
}
// Page-8 wind fields of type 6; intHighPowerTime 30 reaches the t989 row, followed by its label.
void wind(typParamImage& im)
{
    im.intWindControl = 1;
    im.intFbType = 0;
    im.intTargetClass = 2;
    im.intLowPowerWind = 3;
    im.intHighPowerWind = 4;
    im.intHighPowerTime = 30;
}

// setup fills the image before the layout, edit (which may be empty) changes the model after it,
// and rows is the expected output of shown for that page.
struct RowsCase {
    const char* name;
    int type;
    int page;
    ImageSetup setup;
    Edit edit;   // what the user does after the layout
    QStringList rows;
};

TEST_F(OtherPagesFixture, RowsOfEachTypeAndPage)
{
    // Runs two setups in order, so the second overrides what the first set, e.g. display followed
    // by lngSubdisplayFunction = 3.
    auto then = [](ImageSetup a, ImageSetup b) {
        return [a, b](typParamImage& im) {
            a(im);
            b(im);
        };
    };
    // The page-5 rows after the sub-display row for types 0 to 5; the bare "=" stands where type 6
    // has its sensitivity row t995.
    const QStringList displayRows = {"t611=optRever(1)", "=", "t614=optLock(4)", "t612=optKeta(2)", "t613=optEco(0)"};
    // Prepends the sub-display row, whose option group name depends on the type, so the cases for
    // types 0 to 5 differ only in t610.
    auto displayOf = [&](const char* group) { return QStringList{QStringLiteral("t610=%1(1)").arg(group)} + displayRows; };
    const RowsCase cases[] = {
        // Page 3: the scaling switch on the types that scale through the wizard.
        {"ScalingOn", 0, 3, [](typParamImage& im) { im.intScalingFlag = 1; }, {}, {"t602=t574"}},
        {"ScalingOff", 5, 3, [](typParamImage& im) { im.intScalingFlag = 0; }, {}, {"t602=t573"}},
        {"ScalingOfType1", 1, 3, [](typParamImage& im) { im.intScalingFlag = 1; }, {}, {"t602=t574"}},
        {"ScalingOfType2", 2, 3, [](typParamImage& im) { im.intScalingFlag = 0; }, {}, {"t602=t573"}},
        // Page 5: the sub-display group of the type; the sensitivity only on type 6.
        {"DisplayType0", 0, 5, display, {}, displayOf("optSubDig")},
        {"DisplayType1", 1, 5, display, {}, displayOf("optSubDigE")},
        {"DisplayType2", 2, 5, display, {}, displayOf("optSubDig2")},
        {"DisplayType3", 3, 5, display, {}, displayOf("optSubDig3")},
        {"DisplayType4", 4, 5, display, {}, displayOf("optSubDig4")},
        {"DisplayType5", 5, 5, display, {}, displayOf("optSubDig5")},
        {"DisplayType6", 6, 5, display, {},
         {"t610=optSubDig6(1)", "t611=optRever(1)", "t995=optSensitivity(1)", "t614=optLock(4)", "t612=optKeta(2)",
          "t613=optEco(0)"}},
        {"DisplayPicked", 6, 5, display,
         [](CfgModel& m) {
             // Picking button 0 marks each row changed while the row still shows the image's 1:
             // the value comes from the image and the mark comes from the selection.
             pick(m, "optRever", 0);
             pick(m, "optSensitivity", 0);
         },
         {"t610=optSubDig6(1)", "t611=optRever(1) *", "t995=optSensitivity(1) *", "t614=optLock(4)", "t612=optKeta(2)",
          "t613=optEco(0)"}},
        // A value without a button shows as it stands, changed only once a button is chosen.
        {"SubDisplayWithoutButton", 4, 5, then(display, [](typParamImage& im) { im.lngSubdisplayFunction = 3; }), {},
         QStringList{"t610=3"} + displayRows},
        {"SubDisplayWithoutButtonPicked", 4, 5, then(display, [](typParamImage& im) { im.lngSubdisplayFunction = 3; }),
         [](CfgModel& m) { pick(m, "optSubDig4", 0); }, QStringList{"t610=3 *"} + displayRows},
        // Intensity mode 1 has no incident value: the layout shows the threshold instead.
        {"IncidentValueInIntensityMode", 0, 5,
         then(display,
              [](typParamImage& im) {
                  // With intensity mode 1 and sub-display 3 the row reads optSubDig(3) and carries
                  // the changed mark with no edit at all.
                  im.lngIntensityMode = 1;
                  im.lngSubdisplayFunction = 3;
              }),
         {}, QStringList{"t610=optSubDig(3) *"} + displayRows},
        // Page 6.
        {"SpecialType0", 0, 6, special, {}, {"t615=optZeroset(1)", "t616=optKeyLock(0)", "t617=optGein(2)"}},
        {"SpecialType1", 1, 6, special, {},
         {"t615=optZeroset(1)", "t616=optKeyLock(0)", "t687=1.5lblZerori", "t700=optForfend(1)", "=3"}},
        {"SpecialType2", 2, 6, special, {},
         {"t615=optZeroset(1)", "t616=optKeyLock(0)", "t687=1.5mm", "t617=optGein(2)"}},
        {"SpecialType3", 3, 6, special, {}, {"t615=optZeroset(1)", "t616=optKeyLock(0)", "t687=1.5lblZerori"}},
        {"SpecialType4", 4, 6, special, {}, {"t615=optZeroset(1)", "t616=optKeyLock(0)", "t918=12.5lblWamingLv"}},
        {"SpecialType5", 5, 6, special, {},
         {"t615=optZeroset(1)", "t616=optKeyLock(0)", "t687=1.5lblZerori", "t950=optSenfor(2)"}},
        {"SpecialType6", 6, 6, special, {}, {"t616=optKeyLock(0)"}},
        {"OffsetTyped", 3, 6, special, [](CfgModel& m) { put(m, "txtZerori", "1.25"); },
         {"t615=optZeroset(1)", "t616=optKeyLock(0)", "t687=1.5lblZerori *"}},
        {"OffsetInAnotherForm", 3, 6, special, [](CfgModel& m) { put(m, "txtZerori", "1.50"); },
         {"t615=optZeroset(1)", "t616=optKeyLock(0)", "t687=1.5lblZerori"}},
        // A text that is no number marks its row, and the rows after it still come.
        {"OffsetNoNumber", 5, 6, special, [](CfgModel& m) { put(m, "txtZerori", "abc"); },
         {"t615=optZeroset(1)", "t616=optKeyLock(0)", "t687=1.5lblZerori *", "t950=optSenfor(2)"}},
        {"WarningNoNumber", 4, 6, special, [](CfgModel& m) { put(m, "txtWamingLv", ""); },
         {"t615=optZeroset(1)", "t616=optKeyLock(0)", "t918=12.5lblWamingLv *"}},
        {"ForfendOffIsBlank", 1, 6, then(special, [](typParamImage& im) { im.lngForfend = 0; }), {},
         {"t615=optZeroset(1)", "t616=optKeyLock(0)", "t687=1.5lblZerori", "t700=optForfend(0)", "="}},
        {"ForfendCountTyped", 1, 6, special, [](CfgModel& m) { put(m, "txtAmplifer", "4"); },
         {"t615=optZeroset(1)", "t616=optKeyLock(0)", "t687=1.5lblZerori", "t700=optForfend(1)", "=3 *"}},
        // Page 8.
        {"DistanceGroup", 4, 8, distance, {},
         {"t919=optMeaMode(1)", "t922=optDisMea(0)", "t925=12.34t200", "t926=optComDetAreaSize(1)", "t929=50",
          "t930=optRefCH(1)", "t933=optOutType(0)"}},
        {"DistanceFixedAndAreaOff", 4, 8,
         then(distance,
              [](typParamImage& im) {
                  // Fixed distance (2) and area off (0) blank the values of t925 and t929, while
                  // their option rows still show.
                  im.lngDistanceMeasurement = 2;
                  im.lngArea = 0;
              }),
         {},
         {"t919=optMeaMode(1)", "t922=optDisMea(2)", "t925=", "t926=optComDetAreaSize(0)", "t929=", "t930=optRefCH(1)",
          "t933=optOutType(0)"}},
        // Switching the fixed distance off shows the image's distance in its box: only
        // the choice differs.
        {"DistanceFixedSwitchedOff", 4, 8, then(distance, [](typParamImage& im) { im.lngDistanceMeasurement = 2; }),
         [](CfgModel& m) { pick(m, "optDisMea", 1); },
         {"t919=optMeaMode(1)", "t922=optDisMea(2) *", "t925=", "t926=optComDetAreaSize(1)", "t929=50",
          "t930=optRefCH(1)", "t933=optOutType(0)"}},
        {"DistanceFixedByTheUser", 4, 8, distance,
         [](CfgModel& m) {
             // A typed distance while the fixed choice is picked leaves t925 unmarked, the picked
             // button marks t922, and the text that is no number marks t929.
             put(m, "txtSensorDis", "99");
             pick(m, "optDisMea", 2);
             put(m, "txtAreaSize", "abc");
         },
         {"t919=optMeaMode(1)", "t922=optDisMea(0) *", "t925=12.34t200", "t926=optComDetAreaSize(1)", "t929=50 *",
          "t930=optRefCH(1)", "t933=optOutType(0)"}},
        {"AreaSwitchedOffByTheUser", 4, 8, distance,
         [](CfgModel& m) {
             // 12.3 differs from the image's 12.34, so t925 is marked; switching the area off
             // marks t926, yet t929 keeps 50 unmarked.
             put(m, "txtSensorDis", "12.3");
             pick(m, "optComDetAreaSize", 0);
         },
         {"t919=optMeaMode(1)", "t922=optDisMea(0)", "t925=12.34t200 *", "t926=optComDetAreaSize(1) *", "t929=50",
          "t930=optRefCH(1)", "t933=optOutType(0)"}},
        {"WindGroup", 6, 8, wind, {},
         {"t972=optWindControl(1)", "t975=optFBType(0)", "t978=optTargetClass(2)", "t982=optLPowerWind(3)",
          "t983=optHPowerWind(4)", "t989=30lblHPowerTime"}},
        {"WindTimeNoNumber", 6, 8, wind, [](CfgModel& m) { put(m, "txtHPowerTime", "x"); },
         {"t972=optWindControl(1)", "t975=optFBType(0)", "t978=optTargetClass(2)", "t982=optLPowerWind(3)",
          "t983=optHPowerWind(4)", "t989=30lblHPowerTime *"}},
    };
    // For each case the image setup runs before the layout and the edit after it; the case name
    // tags any failure.
    for (const RowsCase& c : cases) {
        // Channel 1 of two, sub-type 1: the forfend and wind groups are reachable.
        open(c.type, c.setup, 2, 1, 1);
        if (c.edit)
            c.edit(*model);
        EXPECT_EQ(shown(model->page(c.page).rows()), c.rows) << c.name;
    }
}

// The hasRows formula states which pages have rows: pages 5 and 6 for every type, page 3 for types
// 0, 1, 2 and 5, and page 8 for types 4 and 6. For example, type 4 has no rows on page 3 but does
// on page 8.
TEST_F(OtherPagesFixture, PagesWithoutRows)
{
    for (int type = 0; type <= 6; ++type) {
        open(type, {}, 2, 1, 1);
        for (int page = 3; page <= 9; ++page) {
            const bool hasRows = page == 5 || page == 6 || (page == 3 && type != 3 && type != 4 && type != 6)
                                 || (page == 8 && (type == 4 || type == 6));
            EXPECT_EQ(model->page(page).rows().empty(), !hasRows) << "type " << type << " page " << page;
        }
    }
}

// Every option row of a page is the row its group's Click handler marks: picking another
// button marks that very row changed.
TEST_F(OtherPagesFixture, ClickHandlersMarkTheRowsOfTheirGroups)
{
    // Matches values like "optLock(4)", capturing the group "optLock" and the shown index 4; rows
    // whose value is a number or a label fail the match and are skipped.
    const QRegularExpression optionValue(QStringLiteral(R"(^(opt\w+)\((\d+)\)$)"));
    for (int type = 0; type <= 6; ++type) {
        for (int page : {5, 6, 8}) {
            open(type, {}, 2, 1, 1);
            const std::vector<ListRow> built = model->page(page).rows();
            for (size_t r = 0; r < built.size(); ++r) {
                const auto m = optionValue.match(built[r].value);
                if (!m.hasMatch())
                    continue;
                const QString group = m.captured(1);
                const int shownIndex = m.captured(2).toInt();
                // For each option row one other button of its group is tried, the first index that
                // differs from the shown one.
                OptionGroup& g = model->o(group);
                for (int i : g.indexes()) {
                    if (i == shownIndex)
                        continue;
                    // rows is cleared before the select so that only the marks from this one Click
                    // handler count; row r must be present there and set true.
                    rows.clear();
                    g.select(i);
                    EXPECT_TRUE(rows.count(static_cast<int>(r)) && rows.at(static_cast<int>(r)))
                        << "type " << type << " page " << page << " " << group.toStdString() << "(" << i << ") row " << r;
                    // Rebuilding the rows must also mark row r, which ties the handler's row
                    // numbers to the order the rows are built in.
                    EXPECT_FALSE(model->page(page).rows()[r].unchanged) << group.toStdString();
                    // Selecting the shown index again restores the group before the next row is
                    // checked, and the break limits each group to one other button.
                    g.select(shownIndex);
                    break;
                }
            }
        }
    }
}

} // namespace
