// The settings pages' per-type columns against the pages' tables: which groups each
// amplifier type shows, writes and stores, and which Current Settings rows the clicks
// repaint.
#include "settings_screen/amp_type_facts.h"
#include "settings_screen/type_columns.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace cfgscr;

// "V" where the column holds for the type, "-" where not, types 0 to 6.
template <typename Holds>
std::string shownBy(Holds holds)
{
    // Builds one character per catalogue row, in the order ampTypeRows yields them, so each
    // expected pattern reads left to right as types 0 to 6. A catalogue with a different row count
    // changes the string's length, and every flag case then fails.
    std::string s;
    for (const lnk::AmpTypeRow& row : lnk::ampTypeRows())
        s += holds(row) ? 'V' : '-';
    return s;
}

// Lets a plain per-type flag column be passed as it is, indexed by each row's type. For example,
// kTimerOnPage {true, true, true, false, true, true, false} becomes "VVV-VV-".
std::string shownBy(const TypeFlag& column)
{
    return shownBy([&](const lnk::AmpTypeRow& row) { return column[row.type]; });
}

// The numeric counterpart of shownBy: it collects the column's values in row order so they compare
// directly with a seven-int brace list. Entries of -1, meaning no refusing hold, pass through
// unchanged.
std::vector<int> valuesOf(const TypeNumber& column)
{
    std::vector<int> v;
    for (const lnk::AmpTypeRow& row : lnk::ampTypeRows())
        v.push_back(column[row.type]);
    return v;
}

// A number of each type's row of a page, types 0 to 6.
template <class Row>
std::vector<int> valuesOf(const lnk::AmpTypeColumn<Row>& rows, int Row::*field)
{
    // Reads one int member of each type's page row through the pointer-to-member. For example,
    // &MeasurePageRow::averageRow over kMeasurePage gives {1, 0, 1, 1, 0, 0, 1}.
    std::vector<int> v;
    for (const lnk::AmpTypeRow& row : lnk::ampTypeRows())
        v.push_back(rows[row.type].*field);
    return v;
}

// One visibility, write or store check. The what text names the form group and is streamed into
// the failure message, so a mismatch points at the group involved.
struct FlagCase {
    const char* what;
    std::string actual;
    const char* expected;   // types 0..6
};

TEST(SettingsTypeColumns, GroupsFollowThePagesTables)
{
    // Every case's actual string is computed while the array is built, before any comparison. The
    // loop then reports each mismatch on its own, rather than stopping at the first.
    const FlagCase cases[] = {
        // Measure page: visibility by type.
        {"Frame12 sensing mode", shownBy([](const lnk::AmpTypeRow& r) { return settingsFacts(r.type).sensingMode; }),
         "V-V----"},
        {"Frame11 optBibun", shownBy([](const lnk::AmpTypeRow& r) { return measureGroups(r.type) == MeasureGroups::DifferentiationOnOff; }), "V------"},
        {"Frame20 optBibun2", shownBy([](const lnk::AmpTypeRow& r) {
             // Frame20 belongs to both measure forms that use optBibun2, with or without
             // optHikaku. That is why types 2 and 4 both show it.
             return measureGroups(r.type) == MeasureGroups::DifferentiationOrComparison || measureGroups(r.type) == MeasureGroups::DifferentiationChoice;
         }),
         "--V-V--"},
        {"Frame27 optHikaku", shownBy([](const lnk::AmpTypeRow& r) { return measureGroups(r.type) == MeasureGroups::DifferentiationOrComparison; }), "--V----"},
        {"frmComparison optComparison", shownBy([](const lnk::AmpTypeRow& r) { return measureGroups(r.type) == MeasureGroups::ComparisonChoice; }), "-V-----"},
        {"Frame23 scale turn over", shownBy([](const lnk::AmpTypeRow& r) { return measureGroups(r.type) == MeasureGroups::ScaleAndSpan; }), "---V---"},
        {"fraMeasTime, fraStandard", shownBy([](const lnk::AmpTypeRow& r) { return r.airParticle; }), "------V"},
        {"Frame5 filled", shownBy([](const lnk::AmpTypeRow& r) { return r.measureThickness; }), "-VV--V-"},
        // Measure page: 8002 and C005 among the codes a type sends.
        {"writes 8002", shownBy([](const lnk::AmpTypeRow& r) { return kMeasurePage[r.type].writesCalculation; }), "--V--V-"},
        // Hold page.
        {"txtSelftrg", shownBy([](const lnk::AmpTypeRow& r) { return triggerForm(r.type) == TriggerForm::OwnSelfLevel; }), "V------"},
        {"frmTriga2, frmDirTriga", shownBy([](const lnk::AmpTypeRow& r) { return triggerForm(r.type) == TriggerForm::Directional; }), "----V--"},
        {"frmDhirei", shownBy([](const lnk::AmpTypeRow& r) {
             // frmDhirei shows beside the trigger choice on types 1, 2 and 5, and with the
             // directional trigger on type 4. The union gives "-VV-VV-".
             return kHoldPage[r.type].delayBesideChoice || triggerForm(r.type) == TriggerForm::Directional;
         }),
         "-VV-VV-"},
        {"Self-Peak sent one higher", shownBy([](const lnk::AmpTypeRow& r) { return triggerForm(r.type) == TriggerForm::HoldCodeChoice; }), "---V---"},
        {"8012 written", shownBy([](const lnk::AmpTypeRow& r) { return kHoldPage[r.type].writesTrigger; }), "-VV-VVV"},
        {"optTriga stored", shownBy([](const lnk::AmpTypeRow& r) {
             // triggerChoice() is true for the hold-code form too, so type 3 has to be excluded
             // here explicitly. Type 4 drops out because its directional trigger is no choice at
             // all, which leaves "-VV--VV".
             return kHoldPage[r.type].triggerChoice() && triggerForm(r.type) != TriggerForm::HoldCodeChoice;
         }),
         "-VV--VV"},
        // Judgement page.
        {"Frame3 timer", shownBy(kTimerOnPage), "VVV-VV-"},
        {"clamp level", shownBy([](const lnk::AmpTypeRow& r) { return settingsFacts(r.type).clampLevel; }), "-VVVVVV"},
        // Special page.
        {"Frame14", shownBy([](const lnk::AmpTypeRow& r) { return kSpecialFrames[r.type].zeroMemory; }), "VVVVVV-"},
        {"Frame17", shownBy([](const lnk::AmpTypeRow& r) { return kSpecialFrames[r.type].gain; }), "V-V----"},
        {"frmZerori", shownBy([](const lnk::AmpTypeRow& r) { return kSpecialFrames[r.type].zeroOffset; }), "-VVV-V-"},
        {"frmWamingLv", shownBy([](const lnk::AmpTypeRow& r) { return kSpecialFrames[r.type].warning; }), "----V--"},
        {"frmSenfor", shownBy([](const lnk::AmpTypeRow& r) { return kSpecialFrames[r.type].sensorForm; }), "-----V-"},
        {"Frame19", shownBy([](const lnk::AmpTypeRow& r) { return kSpecialFrames[r.type].forfend; }), "-V-----"},
        // Scaling, display, distance and bank pages.
        {"scaling wizard", shownBy(kScalingWizard), "VVV-VV-"},
        {"fraSensitivity", shownBy([](const lnk::AmpTypeRow& r) { return r.readsSensitivity; }), "------V"},
        {"distance group enabled", shownBy([](const lnk::AmpTypeRow& r) { return kDistancePage[r.type] == DistancePageGroup::Distance; }), "----V--"},
        {"bank choice enabled", shownBy([](const lnk::AmpTypeRow& r) { return r.hasBankNumber; }), "----V--"},
        // Teaching: automatic teaching sets both thresholds, else the low one has its own operations.
        {"automatic teaches both", shownBy(kAutomaticTeachesBoth), "-VVVVV-"},
    };
    // EXPECT_EQ rather than ASSERT_EQ lets the loop continue, so a single run lists every group
    // that disagrees with its table.
    for (const FlagCase& c : cases)
        EXPECT_EQ(c.actual, c.expected) << c.what;
}

TEST(SettingsTypeColumns, ClickRowsFollowThePagesTables)
{
    // Like FlagCase, but the actual and expected values are Current Settings row numbers (or hold
    // codes), one per type.
    struct NumberCase {
        const char* what;
        std::vector<int> actual;
        std::vector<int> expected;   // types 0..6
    };
    const NumberCase cases[] = {
        {"optEnzan row", valuesOf(kMeasurePage, &MeasurePageRow::calculationRow), {2, 1, 2, 2, 0, 1, 0}},
        {"cmbResponce row", valuesOf(kMeasurePage, &MeasurePageRow::averageRow), {1, 0, 1, 1, 0, 0, 1}},
        {"optBibun2 first row", valuesOf(kMeasurePage, &MeasurePageRow::differentiationChoiceRow), {2, 2, 2, 2, 1, 2, 2}},
        {"optDhirei row", valuesOf(kHoldPage, &HoldPageRow::delayRow), {4, 4, 4, 4, 5, 4, 4}},
        {"hold that refuses automatic teaching", valuesOf(kAutomaticRefusedHold), {4, 3, 3, 3, 3, 3, -1}},
    };
    for (const NumberCase& c : cases)
        EXPECT_EQ(c.actual, c.expected) << c.what;
    // kSpecialFrames has only one nonzero gainTop entry. The flag cases cannot see a twips value,
    // so this pins that position directly.
    EXPECT_EQ(kSpecialFrames[KQ_MV1_R].gainTop, 3720);
}

} // namespace
