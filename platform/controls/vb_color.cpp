#include "platform/controls/vb_color.h"

#include <QApplication>
#include <QPalette>

namespace ctl {

namespace {

QColor systemColor(unsigned index)
{
    const QPalette pal = QApplication::palette();
    auto role = [&](QPalette::ColorRole r) { return pal.color(QPalette::Active, r); };
    switch (index) {
    case 0x00: return role(QPalette::Button);             // scroll bars
    case 0x01: return role(QPalette::Dark);               // desktop
    case 0x02: return role(QPalette::Highlight);          // active title bar
    case 0x03: return role(QPalette::Mid);                // inactive title bar
    case 0x04: return role(QPalette::Window);             // menu bar
    case 0x05: return role(QPalette::Base);               // window background
    case 0x06: return role(QPalette::Shadow);             // window frame
    case 0x07: return role(QPalette::WindowText);         // menu text
    case 0x08: return role(QPalette::Text);               // window text
    case 0x09: return role(QPalette::HighlightedText);    // title bar text
    case 0x0A: return role(QPalette::Button);             // active border
    case 0x0B: return role(QPalette::Button);             // inactive border
    case 0x0C: return role(QPalette::Mid);                // application workspace
    case 0x0D: return role(QPalette::Highlight);
    case 0x0E: return role(QPalette::HighlightedText);
    case 0x0F: return role(QPalette::Button);             // button face
    case 0x10: return role(QPalette::Mid);                // button shadow
    case 0x11: return pal.color(QPalette::Disabled, QPalette::Text);   // grey text
    case 0x12: return role(QPalette::ButtonText);
    case 0x13: return pal.color(QPalette::Disabled, QPalette::WindowText);
    case 0x14: return role(QPalette::Light);              // 3D highlight
    case 0x15: return role(QPalette::Shadow);             // 3D dark shadow
    case 0x16: return role(QPalette::Midlight);           // 3D light
    case 0x17: return role(QPalette::ToolTipText);        // info text
    case 0x18: return role(QPalette::ToolTipBase);        // info background
    default: return QColor(Qt::black);
    }
}

} // namespace

QColor toQColor(VbColor color)
{
    if (isSystemColor(color))
        return systemColor(color & 0xFFu);
    if (color & 0xFF000000u)
        return QColor(Qt::black);
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

VbColor fromQColor(const QColor& color)
{
    return vbRGB(color.red(), color.green(), color.blue());
}

} // namespace ctl
