/*
 * Converts with rounding to nearest at 96 pixels per inch: 2540 HIMETRIC give 96 pixels, and one
 * pixel gives 26 HIMETRIC.
 */
#include "platform/com/control_window.h"

namespace qcom {

int himetricToPixels(uint32_t himetric)
{
    return static_cast<int>((static_cast<uint64_t>(himetric) * 96 + 1270) / 2540);
}

uint32_t pixelsToHimetric(int pixels)
{
    if (pixels <= 0) return 0;
    return static_cast<uint32_t>((static_cast<uint64_t>(pixels) * 2540 + 48) / 96);
}

} // namespace qcom
