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
    caption_ = caption;
    setTitle(borderStyle_ == 0 ? QString() : caption);
    setCaptionAccessibleName(this, caption);
}

void Frame::setBorderStyle(int style)
{
    borderStyle_ = style;
    setFlat(style == 0);
    setStyleSheet(style == 0 ? QStringLiteral("QGroupBox { border: none; margin: 0; }") : QString());
    setTitle(style == 0 ? QString() : caption_);
}

void Frame::setBackColor(VbColor color)
{
    backColor_ = color;
    applyBackColor(this, color);
}

} // namespace ctl
