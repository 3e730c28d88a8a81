#pragma once
// Command button: onClick for the user's click (mouse, Space) and for click() from code.
// Default: Enter on its form presses it; Cancel: Escape presses it (see Form). A press
// whose focus change a Validate refused does not click.
#include "platform/controls/event.h"
#include "platform/controls/focus_hooks.h"
#include "platform/controls/vb_color.h"

#include <QPushButton>

namespace ctl {

class CommandButton : public FocusHooks<QPushButton> {
    Q_OBJECT

public:
    CommandButton(const QString& name, const QString& caption, QWidget* parent);

    QString caption() const { return text(); }
    void setCaption(const QString& caption);
    // The same as setCaption: a text shown is the accessible name too.
    void setText(const QString& text) { setCaption(text); }
    // Value = True from code: runs Click.
    void setValue(bool value);
    bool isDefaultButton() const;
    void setDefaultButton(bool on);
    bool isCancelButton() const;
    void setCancelButton(bool on);
    VbColor backColor() const { return backColor_; }
    void setBackColor(VbColor color);

    Event<void()> onClick;   // onGotFocus, onLostFocus: FocusHooks
    Event<void(int& keyCode, int shift)> onKeyDown;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    VbColor backColor_ = 0x8000000Fu;
};

// Presses the Default (Enter) or Cancel (Escape) button among the visible, enabled
// buttons of the window; true when one was pressed.
bool pressDefaultButton(QWidget* window);
bool pressCancelButton(QWidget* window);

} // namespace ctl
