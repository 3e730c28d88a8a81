/*
 * Keeps the group box title and the accessible name in step through setCaption, and stores the
 * border style and back colour, repainting or reapplying the colour on each change; paintEvent
 * skips the group box drawing entirely for style 0.
 */
#include "platform/controls/frame.h"

#include "platform/controls/control_util.h"

namespace ctl {

Frame::Frame(const QString& name, const QString& caption, QWidget* parent) : QGroupBox(parent)
{
    setControlName(this, name);
    setCaption(caption);
}

void Frame::setCaption(const QString& caption)
{
    QGroupBox::setTitle(caption);
    setCaptionAccessibleName(this, caption);
}

void Frame::setBorderStyle(int style)
{
    borderStyle_ = style;
    update();
}

void Frame::paintEvent(QPaintEvent* event)
{
    if (borderStyle_ == 0)
        return;   // the background is filled by the widget itself when set
    QGroupBox::paintEvent(event);
}

void Frame::setBackColor(VbColor color)
{
    backColor_ = color;
    applyBackColor(this, color);
}

} // namespace ctl
