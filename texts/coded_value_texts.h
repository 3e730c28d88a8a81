#pragma once
// Texts of coded setting values that both the settings screen and the settings files
// show: ON/OFF and the measure mode.
#include <QString>
#include <cstdint>
#include <functional>

namespace texts {

// Language id of an ON/OFF code: 1 ON, 0 OFF; any other code counts as ON when
// unlistedOn, else as OFF.
long onOffTextId(int32_t code, bool unlistedOn = false);

// A measure code 0..7: the measure (even / odd code), a blank, then the measuring range
// (codes 0-1, 2-3, 4-5, 6-7); empty outside 0..7. text gives a language text by id.
QString measureModeText(int32_t code, const std::function<QString(long)>& text);

} // namespace texts
