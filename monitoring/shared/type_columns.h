#pragma once
// What the monitoring screens do differently per amplifier type: columns of the link's
// catalogue, one value per type in type order (0 .. 6).
#include "link/amp_catalogue.h"

namespace mon {

//                                                         0      1      2      3      4      5      6
// The hold code under which the graph's hold group stays closed (no stable peak).
inline constexpr lnk::AmpTypeColumn<int> kHoldWithoutPeak{4, 3, 3, 3, 3, 3, 3};
// The mutual-interference prevention closes the graph's hold group.
inline constexpr lnk::AmpTypeColumn<bool> kForfendClosesHold{false, true, true, true, true, true, true};
// The sub-display choice follows the intensity mode, read again on a channel change.
inline constexpr lnk::AmpTypeColumn<bool> kSubDisplayFollowsIntensity{true,  false, false, false,
                                                                      false, false, false};
// The value is a position on -10 .. 10 (the graph's stripe colour runs from red through
// white to blue) rather than an amount on a log scale.
inline constexpr lnk::AmpTypeColumn<bool> kPositionValue{false, false, false, false,
                                                         true,  false, false};
// The entry of the configuration's unit list the values are in (mm, %, pcs).
inline constexpr lnk::AmpTypeColumn<int> kUnitEntry{0, 0, 0, 0, 1, 0, 2};
// The values are particle counts of three sizes (0.3, 0.5, 1.0 um), chosen by the
// graph's particle size; the other types have no particle size to choose.
inline constexpr lnk::AmpTypeColumn<bool> kParticleSizes{false, false, false, false,
                                                         false, false, true};

} // namespace mon
