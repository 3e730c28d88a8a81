#pragma once
// The upper limit of the hysteresis field and the decimal code it is typed in, shared by
// the field's check and its spin button.
#include <cstdint>

struct typParamImage;

namespace cfgscr {

// Decimal code (0..4) of the hysteresis field for the amplifier type; the image itself
// is never changed by asking.
int32_t hysteresisDecimalCode(int ampType, const typParamImage& image);

// The high-low threshold span rounded to the field's decimals (the first dropped digit
// 5 or more rounds away from zero), capped by the type's maximum. The spin button stops
// at this same limit, so a value it steps to is never one the field's check refuses.
double hysteresisLimit(int ampType, const typParamImage& image);

} // namespace cfgscr
