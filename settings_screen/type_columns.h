#pragma once
// Which groups and rows of the settings pages each amplifier type has: columns of the
// link's catalogue, one value per type in type order (0 .. 6). The facts every floor
// shares (air-particle, intensity mode, thickness calculation) are members of the
// catalogue's row instead (lnk::ampTypeRow).
#include "link/amp_catalogue.h"

namespace cfgscr {

using TypeFlag = lnk::AmpTypeColumn<bool>;
using TypeNumber = lnk::AmpTypeColumn<int>;

// --- Page 0: measure ---------------------------------------------------------------------
// The measure groups a type shows beside the average: one form per type.
enum class MeasureGroups {
    DifferentiationOnOff,          // optBibun with its count; the sensing mode goes out before it
    ComparisonChoice,              // optComparison with the cutters
    DifferentiationOrComparison,   // optBibun2 with optHikaku, beside the sensing mode
    ScaleAndSpan,                  // scale turn over and span
    DifferentiationChoice,         // optBibun2 without optHikaku
    AverageOnly,                   // only the average (and the particle timing)
};
struct MeasurePageRow {
    MeasureGroups groups;
    bool writesCalculation;        // the calculation choice and thickness are written and stored
    // Current Settings rows marked by the page's clicks.
    int calculationRow;
    int averageRow;
    int differentiationChoiceRow;
};
inline constexpr lnk::AmpTypeColumn<MeasurePageRow> kMeasurePage{
    //             groups                                      calc   rows: calc avg diff
    MeasurePageRow{MeasureGroups::DifferentiationOnOff,        false, 2, 1, 2},
    MeasurePageRow{MeasureGroups::ComparisonChoice,            false, 1, 0, 2},
    MeasurePageRow{MeasureGroups::DifferentiationOrComparison, true,  2, 1, 2},
    MeasurePageRow{MeasureGroups::ScaleAndSpan,                false, 2, 1, 2},
    MeasurePageRow{MeasureGroups::DifferentiationChoice,       false, 0, 0, 1},
    MeasurePageRow{MeasureGroups::AverageOnly,                 true,  1, 0, 2},
    MeasurePageRow{MeasureGroups::AverageOnly,                 false, 0, 1, 2},
};
inline MeasureGroups measureGroups(int type)
{
    return kMeasurePage.of(type).groups;
}

// --- Page 1: timer, hysteresis, non-measurement --------------------------------------------
//                                                    0      1      2      3      4      5      6
// The timer group is on the page (the air-particle page has a layout of its own).
inline constexpr TypeFlag kTimerOnPage{true, true, true, false, true, true, false};
// While the intensity mode is on, the hysteresis row shows the intensity hysteresis.
inline constexpr TypeFlag kIntensityHysteresisRow{true, false, true, false, true, true, false};

// --- Page 2: hold and trigger --------------------------------------------------------------
// The trigger a type's hold page offers: one form per type.
enum class TriggerForm {
    OwnSelfLevel,     // a self-trigger level of its own (txtSelftrg) while the hold is 5 or 6
    Choice,           // the trigger choice (optTriga) with its levels
    HoldCodeChoice,   // the choice, its levels applying to the hold codes 5 and 6 (sent one higher)
    Directional,      // the trigger with a direction and high / low levels (optTriga2, optDirTriga)
};
struct HoldPageRow {
    TriggerForm trigger;
    bool delayBesideChoice;   // the delay hold beside the trigger choice
    bool writesTrigger;       // the trigger and delay are written while a hold is set
    int delayRow;             // first Current Settings row of the delay hold
    constexpr bool triggerChoice() const { return trigger == TriggerForm::Choice || trigger == TriggerForm::HoldCodeChoice; }
};
inline constexpr lnk::AmpTypeColumn<HoldPageRow> kHoldPage{
    //          trigger                      delay  writes row
    HoldPageRow{TriggerForm::OwnSelfLevel,   false, false, 4},
    HoldPageRow{TriggerForm::Choice,         true,  true,  4},
    HoldPageRow{TriggerForm::Choice,         true,  true,  4},
    HoldPageRow{TriggerForm::HoldCodeChoice, false, false, 4},
    HoldPageRow{TriggerForm::Directional,    false, true,  5},
    HoldPageRow{TriggerForm::Choice,         true,  true,  4},
    HoldPageRow{TriggerForm::Choice,         false, true,  4},
};
inline TriggerForm triggerForm(int type)
{
    return kHoldPage.of(type).trigger;
}

// --- Teaching panel ------------------------------------------------------------------------
//                                                    0      1      2      3      4      5      6
// The hold code that refuses automatic teaching (no stable peak to teach on); -1: none.
inline constexpr TypeNumber kAutomaticRefusedHold{4, 3, 3, 3, 3, 3, -1};
// Automatic teaching sets both thresholds; otherwise the low one has operations of its own.
inline constexpr TypeFlag kAutomaticTeachesBoth{false, true, true, true, true, true, false};
// Two-point teaching is offered.
inline constexpr TypeFlag kTwoPointTeaching{true, false, false, false, false, false, true};
// Automatic teaching is offered even while no hold refuses it.
inline constexpr TypeFlag kAutomaticTeaching{true, true, true, false, true, true, true};

// --- Page 6: zero reset, gain, offset, warning, sensor form, forfend ------------------------
// The groups of the page per type. The forfend choice is kept on two types but shown
// on one; the gain group moves down where the zero-reset offset sits above it.
struct SpecialFrames {
    bool zeroMemory, gain, zeroOffset, warning, sensorForm, forfend;
    bool forfendKept;
    bool offsetUnitFollowsMode;   // "mm" beside the offset outside intensity mode
    int gainTop;                  // twips; 0: where the form puts it
};

inline constexpr lnk::AmpTypeColumn<SpecialFrames> kSpecialFrames{
    //            zero   gain   offset warn   senfor forfend kept   unit   gainTop
    SpecialFrames{true,  true,  false, false, false, false,  false, false, 0},
    SpecialFrames{true,  false, true,  false, false, true,   true,  false, 0},
    SpecialFrames{true,  true,  true,  false, false, false,  true,  true,  3720},
    SpecialFrames{true,  false, true,  false, false, false,  false, false, 0},
    SpecialFrames{true,  false, false, true,  false, false,  false, false, 0},
    SpecialFrames{true,  false, true,  false, true,  false,  false, false, 0},
    SpecialFrames{false, false, false, false, false, false,  false, false, 0},
};

// --- Frames arranged by type when the settings are read back ------------------------------
// What the read-back shows of the measure, judge, hold and display pages (the
// displacement amplifier has an arrangement of its own).
struct FrameArrangement {
    bool comparison;            // frmComparison
    bool hidesDifferentiation;  // Frame20 goes out
    bool thickness;             // optEnzan(3), txtEnzanThick and its unit
    bool clampLevel;            // frmSetNum
    int resetFrameHeight;       // Frame13, twips
    bool outputLinear;          // frmOutRinia
    bool holdChoice6;           // optHold(6)
    bool trigger;               // frmTriga (types without the directional trigger)
    bool delay;                 // frmDhirei (types whose trigger is no hold code)
    bool subDisplayIndex;       // Frame7 (else frmSubDigE)
    bool zeroOffset;            // frmZerori (types without the warning level)
};
// Height of the reset-function frame on a type-0 amplifier (twips): its two choices whole.
inline constexpr int kResetFrameHeightType0 = 810;
inline constexpr FrameArrangement kOwnArrangement{false, true, false, false, kResetFrameHeightType0, false, true, false, false, true, false};
inline constexpr FrameArrangement kStandardArrangement{true, false, true, true, 1215, true, false, true, true, false, true};
inline constexpr lnk::AmpTypeColumn<FrameArrangement> kFrameArrangement{
    kOwnArrangement,      kStandardArrangement, kStandardArrangement, kStandardArrangement,
    kStandardArrangement, kStandardArrangement, kStandardArrangement,
};

// --- Current Settings rows repainted by the spin buttons ------------------------------------
//                                                    0      1      2      3      4      5      6
inline constexpr TypeNumber kHysteresisRow{2, 2, 2, 0, 2, 2, 1};
inline constexpr TypeNumber kThicknessRow{2, 2, 3, 2, 2, 2, 2};
inline constexpr TypeNumber kClampRow{4, 4, 4, 2, 4, 4, 4};

// --- Page 3: scaling -------------------------------------------------------------------------
//                                                    0      1      2      3      4      5      6
// The scaling wizard can be opened (the air-particle page scales on the page itself).
inline constexpr TypeFlag kScalingWizard{true, true, true, false, true, true, false};

// --- Page 8: distance measurement and wind ---------------------------------------------------
// The group page 8 shows for a type: the distance group of the distance amplifier, the
// wind group of the air-particle amplifier, or none.
enum class DistancePageGroup { None, Distance, Wind };
inline constexpr lnk::AmpTypeColumn<DistancePageGroup> kDistancePage{
    DistancePageGroup::None, DistancePageGroup::None,     DistancePageGroup::None, DistancePageGroup::None,
    DistancePageGroup::Distance, DistancePageGroup::None, DistancePageGroup::Wind,
};

} // namespace cfgscr
