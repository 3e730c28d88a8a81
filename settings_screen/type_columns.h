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
//                                                    0      1      2      3      4      5      6
// Differentiation on/off with its count (optBibun); the sensing mode goes out before it.
inline constexpr TypeFlag kDifferentiationOnOff{true, false, false, false, false, false, false};
// Comparison on/off with the cutters (optComparison).
inline constexpr TypeFlag kComparisonChoice{false, true, false, false, false, false, false};
// Differentiation or comparison (optBibun2 with optHikaku) beside the sensing mode.
inline constexpr TypeFlag kDifferentiationOrComparison{false, false, true, false, false, false, false};
// Scale turn over and span.
inline constexpr TypeFlag kScaleAndSpan{false, false, false, true, false, false, false};
// Differentiation choice alone (optBibun2 without optHikaku).
inline constexpr TypeFlag kDifferentiationChoice{false, false, false, false, true, false, false};
// Only the average (and the particle timing) stay on the page.
inline constexpr TypeFlag kOnlyAverageGroups{false, false, false, false, false, true, true};
// The calculation choice and thickness are written and stored from the page.
inline constexpr TypeFlag kWritesCalculation{false, false, true, false, false, true, false};
// Current Settings rows marked by the page's clicks.
inline constexpr TypeNumber kCalculationRow{2, 1, 2, 2, 0, 1, 0};
inline constexpr TypeNumber kAverageRow{1, 0, 1, 1, 0, 0, 1};
inline constexpr TypeNumber kDifferentiationChoiceRow{2, 2, 2, 2, 1, 2, 2};

// --- Page 2: hold and trigger --------------------------------------------------------------
//                                                    0      1      2      3      4      5      6
// A self-trigger level of its own (txtSelftrg) while the hold is 5 or 6.
inline constexpr TypeFlag kOwnSelfTriggerLevel{true, false, false, false, false, false, false};
// The trigger choice (optTriga) with its levels.
inline constexpr TypeFlag kTriggerChoice{false, true, true, true, false, true, true};
// The trigger choice with the delay hold beside it.
inline constexpr TypeFlag kTriggerWithDelay{false, true, true, false, false, true, false};
// The trigger levels apply to the hold codes 5 and 6, which go out one higher.
inline constexpr TypeFlag kTriggerOnHoldCode{false, false, false, true, false, false, false};
// The trigger with a direction and high / low levels (optTriga2, optDirTriga).
inline constexpr TypeFlag kDirectionalTrigger{false, false, false, false, true, false, false};
// The trigger and delay are written while a hold is set.
inline constexpr TypeFlag kWritesTrigger{false, true, true, false, true, true, true};
// First Current Settings row of the delay hold.
inline constexpr TypeNumber kDelayRow{4, 4, 4, 4, 5, 4, 4};

// --- Page 1: timer, hysteresis, non-measurement --------------------------------------------
//                                                    0      1      2      3      4      5      6
// The timer group is on the page (the air-particle page has a layout of its own).
inline constexpr TypeFlag kTimerOnPage{true, true, true, false, true, true, false};
// While the intensity mode is on, the hysteresis row shows the intensity hysteresis.
inline constexpr TypeFlag kIntensityHysteresisRow{true, false, true, false, true, true, false};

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
//                                                    0      1      2      3      4      5      6
// The displacement amplifier's own arrangement of the measure, judge, hold and display pages.
inline constexpr TypeFlag kDisplacementPages{true, false, false, false, false, false, false};

// --- Current Settings rows repainted by the spin buttons ------------------------------------
//                                                    0      1      2      3      4      5      6
inline constexpr TypeNumber kHysteresisRow{2, 2, 2, 0, 2, 2, 1};
inline constexpr TypeNumber kThicknessRow{2, 2, 3, 2, 2, 2, 2};
inline constexpr TypeNumber kClampRow{4, 4, 4, 2, 4, 4, 4};

// --- Page 3: scaling -------------------------------------------------------------------------
//                                                    0      1      2      3      4      5      6
// The scaling wizard can be opened (the air-particle page scales on the page itself).
inline constexpr TypeFlag kScalingWizard{true, true, true, false, true, true, false};

// --- Page 8: distance measurement (the air-particle amplifier's wind group shares it) -------
//                                                    0      1      2      3      4      5      6
inline constexpr TypeFlag kDistanceGroup{false, false, false, false, true, false, false};

// --- The automatic hysteresis -------------------------------------------------------------
//                                                    0      1      2      3      4      5      6
// The intensity hysteresis is read back as well ("C00A").
inline constexpr TypeFlag kAutoHysteresisReadsIntensity{true, false, false, false, false, false, false};

} // namespace cfgscr
