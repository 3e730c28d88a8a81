#include "platform/com/ole_color.h"

namespace qcom {

namespace {

// The desktop's standard colours, by system colour index.
constexpr uint32_t kSystemColors[] = {
    rgbColor(200, 200, 200),   // 0 scroll bar
    rgbColor(0, 0, 0),         // 1 desktop
    rgbColor(153, 180, 209),   // 2 active caption
    rgbColor(191, 205, 219),   // 3 inactive caption
    rgbColor(240, 240, 240),   // 4 menu
    rgbColor(255, 255, 255),   // 5 window
    rgbColor(100, 100, 100),   // 6 window frame
    rgbColor(0, 0, 0),         // 7 menu text
    rgbColor(0, 0, 0),         // 8 window text
    rgbColor(0, 0, 0),         // 9 caption text
    rgbColor(180, 180, 180),   // 10 active border
    rgbColor(244, 247, 252),   // 11 inactive border
    rgbColor(171, 171, 171),   // 12 application workspace
    rgbColor(51, 153, 255),    // 13 highlight
    rgbColor(255, 255, 255),   // 14 highlight text
    rgbColor(240, 240, 240),   // 15 button face
    rgbColor(160, 160, 160),   // 16 button shadow
    rgbColor(109, 109, 109),   // 17 grey text
    rgbColor(0, 0, 0),         // 18 button text
    rgbColor(0, 0, 0),         // 19 inactive caption text
    rgbColor(255, 255, 255),   // 20 button highlight
    rgbColor(105, 105, 105),   // 21 3-D dark shadow
    rgbColor(227, 227, 227),   // 22 3-D light
    rgbColor(0, 0, 0),         // 23 tooltip text
    rgbColor(255, 255, 225),   // 24 tooltip background
    rgbColor(181, 181, 181),   // 25 (no name)
    rgbColor(0, 102, 204),     // 26 hot-tracked item
    rgbColor(185, 209, 234),   // 27 active caption gradient
    rgbColor(215, 228, 242),   // 28 inactive caption gradient
    rgbColor(51, 153, 255),    // 29 menu highlight
    rgbColor(240, 240, 240),   // 30 menu bar
};

} // namespace

HResult translateOleColor(uint32_t oleColor, uint32_t* rgb)
{
    if (!rgb) return E_POINTER;
    const uint32_t kind = oleColor >> 24;
    if (kind == 0x00 || kind == 0x02) {
        *rgb = oleColor & 0x00FFFFFFu;
        return S_OK;
    }
    if (kind == 0x80) {
        const uint32_t index = oleColor & 0x00FFFFFFu;
        if (index < sizeof kSystemColors / sizeof kSystemColors[0]) {
            *rgb = kSystemColors[index];
            return S_OK;
        }
    }
    return E_INVALIDARG;
}

} // namespace qcom
