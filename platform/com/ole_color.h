#pragma once
// Translation of an automation colour into the RGB value that drawing uses.
#include "platform/com/com_base.h"
#include <cstdint>

namespace qcom {

// Colours are 00BBGGRR. A value with the high byte 0x80 names a system colour by its
// index (0..30), translated through the fixed table of this layer; 0x00 and 0x02 carry
// an RGB value. Anything else cannot be translated: E_INVALIDARG and *rgb is left as it
// was.
HResult translateOleColor(uint32_t oleColor, uint32_t* rgb);

// Builds 00BBGGRR from its parts.
constexpr uint32_t rgbColor(int r, int g, int b)
{
    return static_cast<uint32_t>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}

} // namespace qcom
