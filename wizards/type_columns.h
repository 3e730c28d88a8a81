#pragma once
// What the wizards do differently per amplifier type: columns of the link's catalogue,
// one value per type in type order (0 .. 6). Facts other floors share are members of the
// catalogue's row (lnk::ampTypeRow).
#include "link/amp_catalogue.h"

namespace wiz {

//                                                           0       1       2       3       4       5       6
// Levels are shown in kilovolts (else in millimetres outside the intensity mode).
inline constexpr lnk::AmpTypeColumn<bool> kKilovoltUnit{false, false, false, false, true, false, false};
// The grids start with the sensing (intensity) mode row.
inline constexpr lnk::AmpTypeColumn<bool> kSensingModeRow{true, false, false, false, false, false, false};
// The scaling block re-read is the type's own; else that of type 1.
inline constexpr lnk::AmpTypeColumn<bool> kOwnScalingBlock{true, false, true, false, true, true, false};
// The raw display range has an inverse the entry can take at once.
inline constexpr lnk::AmpTypeColumn<bool> kQuickInverse{true, true, true, true, false, true, true};
// Where the display value of an inverse first point goes.
inline constexpr lnk::AmpTypeColumn<const char*> kInverseDisplayCode{"C044", "C02E", "C02E", "C02E",
                                                                    "C02E", "C02E", "C02E"};

} // namespace wiz
