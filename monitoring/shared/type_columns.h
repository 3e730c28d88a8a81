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

} // namespace mon
