#pragma once
// The toolbar's mode buttons for the keyboard and for screen readers: Tab stops on each
// button, and each tells its shortcut in its tool tip and as the key binding of its
// press action, named by the caption it shows, in either language.
#include <QToolButton>
#include <QWidgetAction>

namespace shell {

// One mode of the toolbar: the action carries the caption (the window texts set it) and
// the shortcut; the toolbar shows it as a ModeButton.
class ModeAction : public QWidgetAction {
    Q_OBJECT

public:
    ModeAction(const QString& caption, QObject* parent);

protected:
    QWidget* createWidget(QWidget* parent) override;
};

// The button the toolbar shows for a ModeAction: its tool tip is the caption and the
// shortcut, kept as either changes.
class ModeButton : public QToolButton {
    Q_OBJECT

public:
    ModeButton(ModeAction* action, QWidget* parent);
    ModeAction* modeAction() const { return action_; }

protected:
    // Arrows move the focus along the toolbar's buttons and choose nothing; Space, Enter
    // and Return choose the button's mode.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void followAction();
    void focusNeighbour(bool forward);
    ModeAction* action_;
};

} // namespace shell
