#pragma once
// The other screens as a screen locks them while it works: the teaching panel while it
// teaches, the graph while a run goes on. The shell finds the screens' windows; the
// composition root makes one of these and hands it to the screens it registers.
#include <QList>
#include <QPointer>
#include <QWidget>

namespace shell {

class ScreenLocks {
public:
    virtual ~ScreenLocks() = default;
    // The settings window and its side window, the logging screen, the interface-unit
    // window, the digital display and the graph windows: each window of those names that
    // is shown is enabled or disabled; a hidden or never made one keeps its state. Every
    // window the lock disabled is enabled again with the shown ones, also when it was
    // hidden in between (a screen switch hides the settings screen's side windows and
    // shows them again only after the screen has been entered).
    virtual void enableShownScreens(bool enabled);
    // The screens a graph run locks: the settings window, the interface-unit window and
    // the logging screen (its Start would end the graph's recording), shown or not, once
    // made.
    virtual void enableScreensBesideGraph(bool enabled);

private:
    QList<QPointer<QWidget>> locked_;
};

} // namespace shell
