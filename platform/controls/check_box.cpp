/*
 * Maps the Qt check states to Value 0, 1 and 2; setValue alone changes the state and raises Click,
 * and a user's click goes through it too.
 */
#include "platform/controls/check_box.h"

#include "platform/controls/control_util.h"

namespace ctl {

CheckBox::CheckBox(const QString& name, const QString& caption, QWidget* parent)
    : FocusHooks<QCheckBox>(caption, parent)
{
    setTristate(false);
    setControlName(this, name);
    setCaptionAccessibleName(this, caption);
}

int CheckBox::value() const
{
    switch (checkState()) {
    case Qt::Checked: return 1;
    case Qt::PartiallyChecked: return 2;
    default: return 0;
    }
}

void CheckBox::setValue(int value)
{
    // Any value other than 1 or 2 counts as 0; an unchanged value raises no Click.
    const int v = value == 1 ? 1 : value == 2 ? 2 : 0;
    if (v == this->value())
        return;
    setCheckState(v == 1 ? Qt::Checked : v == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
    onClick();
}

void CheckBox::setCaption(const QString& caption)
{
    QCheckBox::setText(caption);
    setCaptionAccessibleName(this, caption);
}

void CheckBox::setBackColor(VbColor color)
{
    backColor_ = color;
    applyBackColor(this, color);
}

void CheckBox::nextCheckState()
{
    // A click from grey goes to checked.
    setValue(value() == 1 ? 0 : 1);
}

} // namespace ctl
