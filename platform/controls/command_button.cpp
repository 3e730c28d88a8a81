/*
 * Wraps a push button so that clicks, Value = True and key presses reach the form's handlers, and
 * keeps the Default and Cancel roles as dynamic properties that pressDefaultButton and
 * pressCancelButton look up through findChildren. The mouse, Space, click() from code and both
 * press functions all end in onClick through QPushButton::clicked.
 */
#include "platform/controls/command_button.h"

#include "platform/controls/control_util.h"

#include <QKeyEvent>
#include <QVariant>

namespace ctl {

namespace {
const char* const kDefaultProp = "ctlDefaultButton";
const char* const kCancelProp = "ctlCancelButton";

// Clicks the first flagged button among the window's descendants that is visible, enabled and in
// the same top-level window, so a button inside a nested window is skipped; false for a null
// window or no match.
bool pressFlagged(QWidget* window, const char* prop)
{
    if (!window)
        return false;
    const auto buttons = window->findChildren<QPushButton*>();
    for (QPushButton* b : buttons) {
        if (b->property(prop).toBool() && b->isVisible() && b->isEnabled() && b->window() == window->window()) {
            b->click();
            return true;
        }
    }
    return false;
}
} // namespace

CommandButton::CommandButton(const QString& name, const QString& caption, QWidget* parent)
    : FocusHooks<QPushButton>(caption, parent)
{
    // Keeps Qt from treating a focused button as a default; Enter reaches only the button flagged
    // Default.
    setAutoDefault(false);
    setControlName(this, name);
    setCaptionAccessibleName(this, caption);
    connect(this, &QPushButton::clicked, this, [this] {
        onClick();
    });
}

void CommandButton::setCaption(const QString& caption)
{
    QPushButton::setText(caption);
    setCaptionAccessibleName(this, caption);
}

void CommandButton::setValue(bool value)
{
    if (value)
        onClick();
}

bool CommandButton::isDefaultButton() const { return property(kDefaultProp).toBool(); }

void CommandButton::setDefaultButton(bool on)
{
    setProperty(kDefaultProp, on);
    setDefault(on);
}

bool CommandButton::isCancelButton() const { return property(kCancelProp).toBool(); }
void CommandButton::setCancelButton(bool on) { setProperty(kCancelProp, on); }

void CommandButton::setBackColor(VbColor color)
{
    backColor_ = color;
    applyBackColor(this, color);
}

void CommandButton::keyPressEvent(QKeyEvent* event)
{
    // Tab and Backtab never reach KeyDown, so focus moves as usual; a handler that sets the code
    // to 0 swallows the key.
    if (onKeyDown && event->key() != Qt::Key_Tab && event->key() != Qt::Key_Backtab) {
        int code = vbKeyCode(event);
        if (code != 0) {
            onKeyDown(code, vbShiftState(event->modifiers()));
            if (code == 0) {
                event->accept();
                return;
            }
        }
    }
    QPushButton::keyPressEvent(event);
}

bool pressDefaultButton(QWidget* window) { return pressFlagged(window, kDefaultProp); }
bool pressCancelButton(QWidget* window) { return pressFlagged(window, kCancelProp); }

} // namespace ctl
