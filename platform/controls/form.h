#pragma once
// Forms: top-level windows or children of the main window's multiple-document area.
// Events: Load (once, before the first show, or by load()), Activate and Deactivate
// (the form becomes / stops being the active form of the program), Resize,
// QueryUnload(cancel, unloadMode) and Unload(cancel) (either can keep the form),
// Paint. Geometry is in twips (15 per pixel): Left/Top/Width/Height are the outer
// frame, ScaleWidth/ScaleHeight the client area. WindowState 0 normal, 1 minimised,
// 2 maximised. A modal show runs a local event loop until the form is unloaded or
// hidden. The caption is the window title. Enter and Escape that no control used
// press the form's Default and Cancel command buttons.
#include "platform/controls/control_util.h"
#include "platform/controls/event.h"
#include "platform/controls/form_window.h"

#include <QMdiSubWindow>
#include <QPointer>
#include <QWidget>

class QEventLoop;
class QMdiArea;


namespace ctl {

class MdiMainForm;

enum UnloadMode : int {
    kVbFormControlMenu = 0,   // the user closed the window
    kVbFormCode = 1,          // unload() from code
    kVbAppWindows = 2,        // the session ends
    kVbAppTaskManager = 3,
    kVbFormMDIForm = 4,       // the main window is closing
};

enum WindowState : int { kVbNormal = 0, kVbMinimized = 1, kVbMaximized = 2 };

enum FormBorderStyle : int {
    kVbBSNone = 0,
    kVbFixedSingle = 1,
    kVbSizable = 2,            // the default
    kVbFixedDialog = 3,
    kVbFixedToolWindow = 4,
    kVbSizableToolWindow = 5,
};

class Form : public FormWindow<QWidget> {
    Q_OBJECT

public:
    // mdiParent: the main window whose area holds the form (nullptr: top-level window).
    // An MDI child belongs to the main window (its Qt parent): keep plain or QPointer
    // pointers to it, or delete it before the main window.
    explicit Form(const QString& name, MdiMainForm* mdiParent = nullptr);
    ~Form() override;

    void setCaption(const QString& caption);

    void show();                        // load, then show (MDI children in the area)
    void showModal();                   // load, show modally, return when it closes;
                                        // error 400 when the form is already shown
    void hide();
    // Unload: QueryUnload then Unload; false when either cancelled. The form is hidden
    // and counts as not loaded; a later load() runs Load again.
    bool unload(int unloadMode = kVbFormCode);
    bool visible() const;
    void setVisibleFlag(bool visible) { visible ? show() : hide(); }
    bool isModalShown() const { return modalLoop_ != nullptr; }

    bool isMdiChild() const { return mdiParent_ != nullptr; }
    MdiMainForm* mdiParent() const { return mdiParent_; }
    QMdiSubWindow* subWindow() const { return sub_; }

    int left() const;
    int top() const;
    int width() const;
    int height() const;
    void setLeft(double twips);
    void setTop(double twips);
    void setWidth(double twips);
    void setHeight(double twips);
    void move(double left, double top, double width, double height);
    // Client area in the form's scale unit (twips unless set to pixels).
    int scaleWidth() const;
    int scaleHeight() const;
    ScaleUnit scaleUnit() const { return scaleUnit_; }
    void setScaleUnit(ScaleUnit unit) { scaleUnit_ = unit; }
    int windowState() const;
    void setWindowState(int state);

    // Border and title bar: BorderStyle (fixed styles keep the size the code gives),
    // ControlBox (system menu and close button), MinButton and MaxButton (single and
    // sizable borders only).
    int borderStyle() const { return borderStyle_; }
    void setBorderStyle(int style);
    // A docked panel of the main window: it stays in front of the other children, so
    // that a window moved over it never covers its buttons.
    bool keptInFront() const { return keptInFront_; }
    void setKeptInFront(bool kept);
    bool controlBox() const { return controlBox_; }
    void setControlBox(bool on);
    // A window without a control box has no close of its own, but a window manager still
    // offers one (its title bar, Alt+F4). Such a close ends the window as Esc does, by
    // pressing its Cancel button, and is refused while there is none it can press: what
    // the window began ends as its own way out ends it. A window whose unload steps are
    // what every end of it runs, whatever caused it, lets that close run them instead.
    bool desktopCloseUnloads() const { return desktopCloseUnloads_; }
    void setDesktopCloseUnloads(bool on) { desktopCloseUnloads_ = on; }
    bool minButton() const { return minButton_; }
    void setMinButton(bool on);
    bool maxButton() const { return maxButton_; }
    void setMaxButton(bool on);

    // Whether the focus now given is the first the window gives since it was shown (see
    // givenByOpeningWindow in focus_validation.h); true once per opening.
    bool takeOpeningFocus();

    // Makes the form the active window (and its child area's active child).
    void activate();
    bool isActiveForm() const;
    // Places the form in the middle of the screen (MDI children: of the area).
    void centerOnScreen();
    // KeyPreview: the form's KeyDown/KeyPress/KeyUp see the keys of its controls first;
    // a cleared key code or character keeps the key from the control.
    bool keyPreview() const { return keyPreview_; }
    void setKeyPreview(bool on);

    // name(), caption(), loaded(), load() and the Load, Activate, Deactivate, Resize,
    // QueryUnload and Unload hooks: see FormWindow.
    Event<void(int& keyCode, int shift)> onKeyDown;
    Event<void(int& keyAscii)> onKeyPress;
    Event<void(int& keyCode, int shift)> onKeyUp;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

private:
    friend class MdiMainForm;
    friend class FormSubWindow;
    bool unloadOnUserClose() override;
    QWidget* frameWidget() const;   // the window that carries the outer frame
    void ensureSubWindow();
    void fireActivate(bool active);
    void activatedWhileHeld();
    void applyWindowFlags();
    bool fixedBorder() const;
    void sizeFrame(QWidget* w, int width, int height);
    // A window of its own is at least as wide as a desktop's title bar needs to show its
    // title whole (a short text under a long title would otherwise cut it); it widens
    // about its middle.
    void widenForTitle();

    MdiMainForm* mdiParent_;   // cleared when the main window goes first
    QPointer<QMdiSubWindow> sub_;
    bool active_ = false;
    bool keyPreview_ = false;
    int borderStyle_ = kVbSizable;
    bool keptInFront_ = false;
    ScaleUnit scaleUnit_ = ScaleUnit::Twips;
    bool controlBox_ = true;
    bool desktopCloseUnloads_ = false;
    bool awaitingFirstActivation_ = false;   // shown, not yet active since
    bool givingOpeningFocus_ = false;        // its first activation is placing the focus
    bool minButton_ = true;
    bool maxButton_ = true;
    QEventLoop* modalLoop_ = nullptr;
};

// The active form of the program: the active child of the main window when that is
// the active window, else the active top-level form; nullptr when none.
Form* screenActiveForm();

} // namespace ctl
