/*
 * Gives the toolbar's mode buttons keyboard and screen-reader behaviour. A ModeAction makes a
 * ModeButton whenever the toolbar asks for its widget, and the button follows the action's changed
 * signal to keep its tool tip and object name in step. The first button made installs an
 * accessibility factory that gives each ModeButton an interface with its caption as name, its
 * shortcut as key binding and a press action that clicks it.
 */
#include "frame/shell/mode_buttons.h"

#include "platform/controls/control_util.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QKeySequence>

#include <algorithm>

namespace {

QString captionOf(const QAction* action)
{
    return ctl::stripAccessKey(action->text()).trimmed();
}

// Empty when the action has no shortcut; followAction and keyBindingsForAction test for that.
QString shortcutText(const QAction* action)
{
    return action->shortcut().toString(QKeySequence::NativeText);
}

// A mode button as screen readers and automation see it: a push button named by its
// caption, whose press runs the mode's action and whose key binding is the shortcut.
class ModeButtonAccessible : public QAccessibleWidget {
public:
    explicit ModeButtonAccessible(shell::ModeButton* button) : QAccessibleWidget(button, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name: return ctl::shownTextAccessibleName(widget(), captionOf(action()));
        case QAccessible::Accelerator: return shortcutText(action());
        case QAccessible::Help: return widget()->toolTip();
        default: return QAccessibleWidget::text(t);
        }
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.pressed = button()->isDown();
        // Checked state is reported only for checkable buttons, so a plain button never claims to
        // be checkable.
        if (button()->isCheckable()) {
            s.checkable = true;
            s.checked = button()->isChecked();
        }
        return s;
    }
    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }
    void doAction(const QString& name) override
    {
        if (name == pressAction()) {
            if (button()->isEnabled())
                button()->click();
            return;
        }
        QAccessibleWidget::doAction(name);
    }
    QStringList keyBindingsForAction(const QString& name) const override
    {
        if (name == pressAction() && !action()->shortcut().isEmpty())
            return {shortcutText(action())};
        return QAccessibleWidget::keyBindingsForAction(name);
    }

private:
    // The static_cast holds because the factory makes this interface only for objects that
    // qobject_cast to ModeButton.
    shell::ModeButton* button() const { return static_cast<shell::ModeButton*>(widget()); }
    QAction* action() const { return button()->modeAction(); }
};

QAccessibleInterface* modeButtonAccessible(const QString& key, QObject* object)
{
    if (key != QLatin1String(shell::ModeButton::staticMetaObject.className()))
        return nullptr;
    auto* button = qobject_cast<shell::ModeButton*>(object);
    return button ? new ModeButtonAccessible(button) : nullptr;
}

} // namespace

namespace shell {

ModeAction::ModeAction(const QString& caption, QObject* parent) : QWidgetAction(parent)
{
    setText(caption);
}

QWidget* ModeAction::createWidget(QWidget* parent)
{
    return new ModeButton(this, parent);
}

ModeButton::ModeButton(ModeAction* action, QWidget* parent) : QToolButton(parent), action_(action)
{
    // Installed once, by the first button made; the function-local static runs the lambda a single
    // time.
    static const bool installed = [] {
        QAccessible::installFactory(&modeButtonAccessible);
        return true;
    }();
    (void)installed;
    setDefaultAction(action);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    setAutoRaise(true);
    setFocusPolicy(Qt::TabFocus);
    setObjectName(action->objectName());
    setAccessibleDescription(action->objectName());
    followAction();
    connect(action, &QAction::changed, this, &ModeButton::followAction);
}

void ModeButton::followAction()
{
    const QString caption = captionOf(action_);
    const QString keys = shortcutText(action_);
    // Caption Graph with shortcut F2 gives "Graph (F2)"; without a shortcut the tip is the caption
    // alone.
    const QString tip = keys.isEmpty() ? caption : caption + QStringLiteral(" (") + keys + QLatin1Char(')');
    // Setting the action's tip emits changed and so calls followAction again; there both tips
    // already match and nothing more is set.
    if (action_->toolTip() != tip)
        action_->setToolTip(tip);   // the button takes its tool tip from the action
    if (toolTip() != tip)
        setToolTip(tip);
    if (objectName() != action_->objectName()) {
        setObjectName(action_->objectName());
        setAccessibleDescription(action_->objectName());
    }
}

void ModeButton::keyPressEvent(QKeyEvent* event)
{
    // The keypad modifier is dropped, so keypad arrows and keypad Enter count as unmodified keys.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::NoModifier) {
        switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Up:
            focusNeighbour(false);
            return;
        case Qt::Key_Right:
        case Qt::Key_Down:
            focusNeighbour(true);
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (isEnabled())
                click();
            return;
        default:
            break;
        }
    }
    // Space, modified keys and all other keys go to QToolButton's own handling.
    QToolButton::keyPressEvent(event);
}

// The next (or previous) button of the row that the keyboard can reach, round the row's
// ends; the mode shown stays as it is.
void ModeButton::focusNeighbour(bool forward)
{
    QWidget* row = parentWidget();
    if (!row)
        return;
    QList<ModeButton*> buttons;
    for (ModeButton* button : row->findChildren<ModeButton*>(Qt::FindDirectChildrenOnly)) {
        // This button stays in the list even when hidden or disabled, so its own index can be
        // found.
        if (button == this || (button->isVisible() && button->isEnabled()))
            buttons.append(button);
    }
    // Sorted by x so the order follows the buttons' places on screen, not their creation order.
    std::sort(buttons.begin(), buttons.end(), [](const ModeButton* a, const ModeButton* b) { return a->x() < b->x(); });
    const qsizetype at = buttons.indexOf(this);
    if (at < 0 || buttons.size() < 2)
        return;
    const qsizetype count = buttons.size();
    // With four buttons, forward from index 3 gives (3+1)%4 = 0, the first; backward from 0 gives
    // (0+3)%4 = 3, the last. Adding count-1 instead of subtracting 1 keeps the index from going
    // negative.
    buttons.at((at + (forward ? 1 : count - 1)) % count)->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

} // namespace shell
