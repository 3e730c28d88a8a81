#pragma once
// Check box: Value 0 unchecked, 1 checked, 2 grey. Setting a different Value from code
// runs Click as a user's click does; a click of the user toggles between 0 and 1.
#include "platform/controls/event.h"
#include "platform/controls/focus_hooks.h"
#include "platform/controls/vb_color.h"

#include <QCheckBox>

namespace ctl {

class CheckBox : public FocusHooks<QCheckBox> {
    Q_OBJECT

public:
    CheckBox(const QString& name, const QString& caption, QWidget* parent);

    int value() const;
    void setValue(int value);
    QString caption() const { return text(); }
    void setCaption(const QString& caption);
    // The same as setCaption: a text shown is the accessible name too.
    void setText(const QString& text) { setCaption(text); }
    VbColor backColor() const { return backColor_; }
    void setBackColor(VbColor color);

    Event<void()> onClick;   // onGotFocus, onLostFocus: FocusHooks

protected:
    void nextCheckState() override;

private:
    VbColor backColor_ = 0x8000000Fu;
};

} // namespace ctl
