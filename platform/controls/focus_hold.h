#pragma once
// Keeps the keyboard still while a main window changes the windows of its area.
#include <QList>
#include <QObject>
#include <QPointer>

class QMdiArea;
class QMdiSubWindow;

namespace ctl {

// While it lives, the windows of the area neither take the keyboard when they are shown
// or activated nor pass it on when the window that has it is hidden: code that shows,
// hides and activates several windows in turn (a change of the screen) leaves the focus
// where it was, and gives it once, to the control it chooses, after the hold has ended.
// A window asked to be activated during the hold is not; the control given the focus
// afterwards activates its own window. The hold moves no focus itself.
//
// The work a window does when it is activated still runs in the order of the code: a
// hidden window shown, or a window asked to be activated, during the hold runs its
// Activate handler then, as it would have been activated, unless it is the window that
// was so activated last (at first: the window active when the hold began). The active
// window stays the one it was; no Deactivate runs.
class FocusHold : public QObject {
public:
    // `resizing`: the windows of the area whose size or state the code changes meanwhile;
    // they are not held themselves (a held window would not keep its places through the
    // change), only the others are.
    explicit FocusHold(QMdiArea* area, const QList<QMdiSubWindow*>& resizing = {});
    ~FocusHold() override;
    FocusHold(const FocusHold&) = delete;
    FocusHold& operator=(const FocusHold&) = delete;

    // Whether a hold is on.
    static bool active();
    // Whether a window of the held area, shown or asked to be activated now, runs its
    // Activate handler (it becomes the window activated last). False without a hold.
    static bool takesActivation(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void hold(QMdiSubWindow* window);

    QPointer<QMdiArea> area_;
    QList<QPointer<QMdiSubWindow>> held_;
    QPointer<QWidget> activatedLast_;
    QList<QPointer<QMdiSubWindow>> resizing_;
    FocusHold* outer_ = nullptr;
};

} // namespace ctl
