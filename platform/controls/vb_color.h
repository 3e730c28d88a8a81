#pragma once
// Colours in the form the logic keeps them: a Long 0x00BBGGRR, or a system colour
// 0x80000000 + index. Controls store the value they were given, so a colour read back
// compares equal to the constant it was set from; only painting turns it into a QColor.
#include <QColor>
#include <cstdint>

namespace ctl {

using VbColor = uint32_t;

// System colours (0x80000000 + index of the system colour table).
enum VbSystemColor : VbColor {
    kVbScrollBars = 0x80000000u,
    kVbDesktop = 0x80000001u,
    kVbActiveTitleBar = 0x80000002u,
    kVbInactiveTitleBar = 0x80000003u,
    kVbMenuBar = 0x80000004u,
    kVbWindowBackground = 0x80000005u,
    kVbWindowFrame = 0x80000006u,
    kVbMenuText = 0x80000007u,
    kVbWindowText = 0x80000008u,
    kVbTitleBarText = 0x80000009u,
    kVbActiveBorder = 0x8000000Au,
    kVbInactiveBorder = 0x8000000Bu,
    kVbApplicationWorkspace = 0x8000000Cu,
    kVbHighlight = 0x8000000Du,
    kVbHighlightText = 0x8000000Eu,
    kVbButtonFace = 0x8000000Fu,
    kVbButtonShadow = 0x80000010u,
    kVbGrayText = 0x80000011u,
    kVbButtonText = 0x80000012u,
    kVbInactiveCaptionText = 0x80000013u,
    kVb3DHighlight = 0x80000014u,
    kVb3DDKShadow = 0x80000015u,
    kVb3DLight = 0x80000016u,
    kVbInfoText = 0x80000017u,
    kVbInfoBackground = 0x80000018u,
};

// A few plain colours the logic names.
constexpr VbColor kVbBlack = 0x000000u;
constexpr VbColor kVbWhite = 0xFFFFFFu;
constexpr VbColor kVbRed = 0x0000FFu;
constexpr VbColor kVbGreen = 0x00FF00u;
constexpr VbColor kVbBlue = 0xFF0000u;
constexpr VbColor kVbYellow = 0x00FFFFu;

constexpr VbColor vbRGB(int r, int g, int b)
{
    return VbColor(r & 0xFF) | (VbColor(g & 0xFF) << 8) | (VbColor(b & 0xFF) << 16);
}

constexpr bool isSystemColor(VbColor c) { return (c & 0xFF000000u) == 0x80000000u; }

// The QColor to paint with. System colours come from the application's palette; an
// unknown system index or a value with other high bits gives black.
QColor toQColor(VbColor color);

// The Long value of a plain colour (alpha dropped).
VbColor fromQColor(const QColor& color);

} // namespace ctl
