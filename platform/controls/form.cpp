#include "platform/controls/form.h"
#include "platform/controls/title_bar_room.h"

#include "platform/controls/command_button.h"
#include "platform/controls/control_util.h"
#include "platform/controls/focus_hold.h"
#include "platform/controls/focus_kept.h"
#include "platform/controls/focus_order.h"
#include "platform/controls/focus_validation.h"
#include "platform/controls/maximized_room.h"
#include "platform/controls/mdi_main_form.h"
#include "platform/vb_error.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QWindowStateChangeEvent>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace ctl {

namespace {

// What a screen reader meets of the frame around an MDI child: named by the form's
// title, as Qt names it, and where the form has none (a docked panel without a title
// bar) by the name its code gave the form, never by its control name.
class FormSubWindowAccessible : public QAccessibleWidget {
public:
    explicit FormSubWindowAccessible(QMdiSubWindow* sub) : QAccessibleWidget(sub, QAccessible::Window) {}

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        auto* sub = static_cast<QMdiSubWindow*>(widget());
        QString title = sub->windowTitle();
        title.remove(QLatin1String("[*]"));
        if (!title.isEmpty())
            return title;
        const QWidget* form = sub->widget();
        if (!form || form->accessibleName() == form->objectName())
            return {};
        return form->accessibleName();
    }
};

} // namespace

// The sub-window of an MDI child. When the area deletes it (the main window closing
// down), it first lets go of its form, which it is about to delete as its child.
class FormSubWindow : public QMdiSubWindow {
public:
    explicit FormSubWindow(Form* form) : form_(form) {}
    ~FormSubWindow() override
    {
        if (form_)
            form_->sub_ = nullptr;
    }
    void release() { form_ = nullptr; }
    bool keptInFront() const { return form_ && form_->keptInFront(); }
    // Every shown child kept in front that stands below another shown child is raised,
    // in the order they stand.
    static void raiseKeptInFront(QMdiArea& area)
    {
        const QList<QMdiSubWindow*> stack = area.subWindowList(QMdiArea::StackingOrder);
        qsizetype topOther = -1;
        for (qsizetype i = 0; i < stack.size(); ++i) {
            auto* sub = dynamic_cast<FormSubWindow*>(stack[i]);
            if (stack[i]->isVisible() && !(sub && sub->keptInFront()))
                topOther = i;
        }
        for (qsizetype i = 0; i < topOther; ++i) {
            auto* sub = dynamic_cast<FormSubWindow*>(stack[i]);
            if (sub && sub->keptInFront() && sub->isVisible())
                sub->raise();
        }
    }
    // The place it goes back to from the minimised or maximised state: the normal place it
    // had when it left the normal state (the area's own passage through other sizes on
    // the way does not count); invalid before it had one.
    void leavingNormalState()
    {
        if (!(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)))
            placeBeforeState_ = isVisible() ? geometry() : normalPlace_;
    }
    QRect restorePlace() const { return placeBeforeState_.isValid() ? placeBeforeState_ : normalPlace_; }

    // Maximised into the main window's room (see maximized_room.h).
    bool inRoom() const { return inRoom_; }
    std::optional<QRect> room() const
    {
        if (!form_ || !form_->mdiParent())
            return std::nullopt;
        return maximizedRoom(*form_->mdiParent());
    }
    void maximizeIntoRoom()
    {
        if (windowState() != Qt::WindowNoState) {
            fitting_ = true;
            setWindowState(Qt::WindowNoState);
            fitting_ = false;
        }
        inRoom_ = true;
        fitIntoRoom();
    }
    void fitIntoRoom()
    {
        const std::optional<QRect> area = room();
        if (!inRoom_ || !area)
            return;
        fitting_ = true;
        if (form_->fixedBorder())
            move(area->topLeft());   // a fixed border keeps its size
        else
            setGeometry(*area);
        fitting_ = false;
    }
    void leaveRoom()
    {
        inRoom_ = false;
        if (!normalPlace_.isValid())
            return;
        fitting_ = true;
        if (form_ && form_->fixedBorder())
            move(normalPlace_.topLeft());
        else
            setGeometry(normalPlace_);
        fitting_ = false;
    }

protected:
    // Tab and Shift+Tab are taken by the keyboard navigation (focus_order.h) before they
    // get here; what reaches this point (a key sent past it) still leaves the sub-window
    // after its last (first) control for the main window's own controls (the toolbar's
    // buttons) instead of cycling inside it. The other sub-windows are reached by F6.
    bool focusNextPrevChild(bool next) override
    {
        // A window hidden while the focus is held keeps the focus where it is (on the
        // hidden control) until the code that holds it chooses the next control.
        if (FocusHold::active())
            return true;
        QWidget* start = QApplication::focusWidget();
        if (!start || !isAncestorOf(start))
            return QMdiSubWindow::focusNextPrevChild(next);
        QWidget* top = window();
        QWidget* w = start;
        for (int guard = 0; guard < 10000; ++guard) {
            w = next ? w->nextInFocusChain() : w->previousInFocusChain();
            if (!w || w == start)
                break;
            if (w == this || w->window() != top || !(w->focusPolicy() & Qt::TabFocus) || !w->isVisible() ||
                !w->isEnabled() || w->focusProxy())
                continue;
            bool inOtherSubWindow = false;
            for (QWidget* p = w; p && p != top; p = p->parentWidget()) {
                if (p->windowType() == Qt::SubWindow && p != this) {
                    inOtherSubWindow = true;
                    break;
                }
            }
            if (inOtherSubWindow)
                continue;
            w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
        return QMdiSubWindow::focusNextPrevChild(next);
    }

    // The title bar's maximise button (or the system menu): the room instead of the
    // whole area, and a second press back to the normal place (the button stays a
    // maximise button, as the window stays a normal one).
    void changeEvent(QEvent* event) override
    {
        QMdiSubWindow::changeEvent(event);
        if (event->type() != QEvent::WindowStateChange || fitting_ || !form_ || !room())
            return;
        const Qt::WindowStates old = static_cast<QWindowStateChangeEvent*>(event)->oldState();
        if (!(windowState() & Qt::WindowMaximized) || (old & Qt::WindowMaximized))
            return;
        const bool wasInRoom = inRoom_;
        fitting_ = true;
        setWindowState(Qt::WindowNoState);
        fitting_ = false;
        if (wasInRoom)
            leaveRoom();
        else
            maximizeIntoRoom();
    }
    void moveEvent(QMoveEvent* event) override
    {
        QMdiSubWindow::moveEvent(event);
        placeChanged();
    }
    void resizeEvent(QResizeEvent* event) override
    {
        QMdiSubWindow::resizeEvent(event);
        placeChanged();
    }
    // Another child raised (activated, clicked, shown): the panels kept in front go back
    // over it once the area has done its stacking.
    bool event(QEvent* event) override
    {
        const bool handled = QMdiSubWindow::event(event);
        if (event->type() == QEvent::ZOrderChange && form_ && !form_->keptInFront() && mdiArea())
            QTimer::singleShot(0, mdiArea(), [area = mdiArea()] { raiseKeptInFront(*area); });
        return handled;
    }

private:
    // Keeps the normal place; a maximised window the user moves or sizes is normal again.
    void placeChanged()
    {
        if (fitting_)
            return;
        if (inRoom_) {
            if (room() && geometry() == *room())
                return;
            inRoom_ = false;
        }
        if (windowState() == Qt::WindowNoState)
            normalPlace_ = geometry();
    }

    Form* form_;
    bool inRoom_ = false;
    bool fitting_ = false;     // the window is being placed by this class
    QRect normalPlace_;        // its place in the normal state
    QRect placeBeforeState_;   // its normal place when it was last minimised or maximised
};

namespace {

// The room of a main window, kept by an object of the main window that also watches the
// area's size.
class MaximizedRoomKeeper : public QObject {
public:
    MaximizedRoomKeeper(MdiMainForm& main, std::function<QRect()> room)
        : QObject(&main), main_(main), room_(std::move(room))
    {
        setObjectName(QStringLiteral("maximizedRoomKeeper"));
        main.area()->viewport()->installEventFilter(this);
    }
    QRect room() const { return room_ ? room_() : QRect(); }
    void setRoom(std::function<QRect()> room) { room_ = std::move(room); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            fitMaximizedChildren(main_);
        return QObject::eventFilter(watched, event);
    }

private:
    MdiMainForm& main_;
    std::function<QRect()> room_;
};

MaximizedRoomKeeper* roomKeeper(const MdiMainForm& main)
{
    return main.findChild<MaximizedRoomKeeper*>(QStringLiteral("maximizedRoomKeeper"), Qt::FindDirectChildrenOnly);
}

} // namespace

void setMaximizedRoom(MdiMainForm& main, std::function<QRect()> room)
{
    if (MaximizedRoomKeeper* keeper = roomKeeper(main))
        keeper->setRoom(std::move(room));
    else
        new MaximizedRoomKeeper(main, std::move(room));
    fitMaximizedChildren(main);
}

std::optional<QRect> maximizedRoom(const MdiMainForm& main)
{
    const MaximizedRoomKeeper* keeper = roomKeeper(main);
    if (!keeper)
        return std::nullopt;
    const QRect whole = main.area()->viewport()->rect();
    const QRect room = keeper->room().intersected(whole);
    return room.isEmpty() ? whole : room;
}

void fitMaximizedChildren(MdiMainForm& main)
{
    for (Form* child : main.childForms())
        if (auto* sub = dynamic_cast<FormSubWindow*>(child->subWindow()))
            sub->fitIntoRoom();
}

Form::Form(const QString& name, MdiMainForm* mdiParent)
    : FormWindow<QWidget>(name), mdiParent_(mdiParent)
{
    installKeyboardNavigation();
    if (mdiParent_) {
        static const bool accessibleInstalled = [] {
            QAccessible::installFactory([](const QString& key, QObject* object) -> QAccessibleInterface* {
                if (key != QLatin1String("QMdiSubWindow"))
                    return nullptr;
                auto* sub = dynamic_cast<FormSubWindow*>(object);
                return sub ? new FormSubWindowAccessible(sub) : nullptr;
            });
            return true;
        }();
        (void)accessibleInstalled;
        sub_ = new FormSubWindow(this);
        sub_->setAttribute(Qt::WA_DeleteOnClose, false);
        sub_->setWidget(this);
        // The frame around the form: named by the form's title (as Qt does), described
        // by the form's name.
        sub_->setAccessibleDescription(name);
        mdiParent_->area()->addSubWindow(sub_);
        sub_->hide();
        mdiParent_->registerChild(this);
    } else {
        setWindowFlag(Qt::Window);
    }
}

Form::~Form()
{
    setKeyPreview(false);
    if (mdiParent_)
        mdiParent_->forgetChild(this);
    if (sub_) {
        // Deleted by its owner: the empty sub-window goes with it.
        auto* s = static_cast<FormSubWindow*>(sub_.data());
        sub_ = nullptr;
        s->release();
        s->setWidget(nullptr);
        delete s;
    }
}

void Form::setCaption(const QString& caption)
{
    setWindowTitle(caption);
    if (sub_)
        sub_->setWindowTitle(caption);
}

void Form::widenForTitle()
{
    if (sub_ || borderStyle_ == kVbBSNone || windowTitle().isEmpty() || isMaximized() || isMinimized())
        return;
    const int extra = frameGeometry().width() - QWidget::width();
    const int needed = desktopTitleBarWidth(windowTitle()) - extra;
    const int delta = needed - QWidget::width();
    if (delta <= 0)
        return;
    const QPoint at = pos();
    sizeFrame(this, needed, QWidget::height());
    QWidget::move(at.x() - delta / 2, at.y());
}

void Form::show()
{
    load();
    if (!loaded_)
        return;   // Load unloaded the form again
    if (sub_) {
        const bool wasHidden = !visible();
        QWidget::show();
        sub_->show();
        sub_->raise();
        if (wasHidden)
            activatedWhileHeld();
    } else {
        widenForTitle();
        QWidget::show();
    }
}

void Form::showModal()
{
    if (visible())
        throw plat::VbError(400, QStringLiteral("Form already displayed; can't show modally"), name_);
    load();
    if (!loaded_)
        return;
    const Qt::WindowModality before = windowModality();
    if (!sub_)
        setWindowModality(Qt::ApplicationModal);
    // The control that opened the window takes the focus back when it closes.
    const QPointer<QWidget> opener = QApplication::focusWidget();
    show();
    QEventLoop loop;
    modalLoop_ = &loop;
    if (visible())
        loop.exec(QEventLoop::DialogExec);
    modalLoop_ = nullptr;
    if (!sub_)
        setWindowModality(before);
    // The opener's code may bring other windows to the front once the window is closed
    // (the side panels): the focus stays with the opener unless that code put it on a
    // control of the opener's own window.
    if (opener && opener->window() != this && !isAncestorOf(opener))
        returnFocusTo(opener);
}

void Form::hide()
{
    if (sub_)
        sub_->hide();
    else
        QWidget::hide();
    if (modalLoop_)
        modalLoop_->quit();
}

bool Form::unload(int unloadMode)
{
    if (!loaded_) {
        hide();
        return true;
    }
    if (!queryUnloadAgrees(unloadMode) || !unloadAgrees())
        return false;
    unloading_ = true;
    hide();
    unloading_ = false;
    fireActivate(false);
    return true;
}

bool Form::visible() const
{
    if (sub_)
        return ownVisible(sub_) && !isHidden();
    return isVisible();
}

QWidget* Form::frameWidget() const
{
    return sub_ ? static_cast<QWidget*>(sub_.data()) : const_cast<Form*>(this);
}

int Form::left() const
{
    return sub_ ? twipsFromPixels(sub_->x()) : twipsFromPixels(frameGeometry().x());
}

int Form::top() const
{
    return sub_ ? twipsFromPixels(sub_->y()) : twipsFromPixels(frameGeometry().y());
}

int Form::width() const
{
    return sub_ ? twipsFromPixels(sub_->width()) : twipsFromPixels(frameGeometry().width());
}

int Form::height() const
{
    return sub_ ? twipsFromPixels(sub_->height()) : twipsFromPixels(frameGeometry().height());
}

void Form::setLeft(double twips)
{
    QWidget* f = frameWidget();
    f->move(pixelsFromTwips(twips), sub_ ? f->y() : frameGeometry().y());
}

void Form::setTop(double twips)
{
    QWidget* f = frameWidget();
    f->move(sub_ ? f->x() : frameGeometry().x(), pixelsFromTwips(twips));
}

void Form::sizeFrame(QWidget* w, int width, int height)
{
    if (fixedBorder())
        w->setFixedSize(width, height);
    else
        w->resize(width, height);
}

void Form::setKeptInFront(bool kept)
{
    keptInFront_ = kept;
    if (kept && sub_ && sub_->mdiArea())
        FormSubWindow::raiseKeptInFront(*sub_->mdiArea());
}

bool Form::fixedBorder() const
{
    return borderStyle_ != kVbSizable && borderStyle_ != kVbSizableToolWindow;
}

void Form::setBorderStyle(int style)
{
    borderStyle_ = std::clamp(style, 0, 5);
    applyWindowFlags();
}

void Form::setControlBox(bool on)
{
    controlBox_ = on;
    applyWindowFlags();
}

void Form::setMinButton(bool on)
{
    minButton_ = on;
    applyWindowFlags();
}

void Form::setMaxButton(bool on)
{
    maxButton_ = on;
    applyWindowFlags();
}

void Form::applyWindowFlags()
{
    Qt::WindowFlags flags;
    if (sub_)
        flags = Qt::SubWindow;
    else if (borderStyle_ == kVbFixedDialog)
        flags = Qt::Dialog;
    else if (borderStyle_ == kVbFixedToolWindow || borderStyle_ == kVbSizableToolWindow)
        flags = Qt::Tool;
    else
        flags = Qt::Window;
    if (borderStyle_ == kVbBSNone) {
        flags |= Qt::FramelessWindowHint;
    } else {
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (controlBox_) {
            flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
            const bool plain = borderStyle_ == kVbFixedSingle || borderStyle_ == kVbSizable;
            if (plain && minButton_)
                flags |= Qt::WindowMinimizeButtonHint;
            if (plain && maxButton_)
                flags |= Qt::WindowMaximizeButtonHint;
        }
    }
    QWidget* frame = frameWidget();
    const bool wasShown = visible();
    frame->setWindowFlags(flags);
    if (fixedBorder()) {
        frame->setFixedSize(frame->size());
    } else {
        frame->setMinimumSize(0, 0);
        frame->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    if (wasShown)
        frame->show();
}

void Form::setWidth(double twips)
{
    const int outer = std::max(0, pixelsFromTwips(twips));
    if (sub_) {
        sizeFrame(sub_, outer, sub_->height());
    } else {
        const int extra = frameGeometry().width() - QWidget::width();
        sizeFrame(this, std::max(0, outer - extra), QWidget::height());
    }
}

void Form::setHeight(double twips)
{
    const int outer = std::max(0, pixelsFromTwips(twips));
    if (sub_) {
        sizeFrame(sub_, sub_->width(), outer);
    } else {
        const int extra = frameGeometry().height() - QWidget::height();
        sizeFrame(this, QWidget::width(), std::max(0, outer - extra));
    }
}

void Form::move(double left, double top, double width, double height)
{
    setLeft(left);
    setTop(top);
    setWidth(width);
    setHeight(height);
}

int Form::scaleWidth() const { return scaleFromPixels(scaleUnit_, QWidget::width()); }
int Form::scaleHeight() const { return scaleFromPixels(scaleUnit_, QWidget::height()); }

int Form::windowState() const
{
    if (auto* sub = dynamic_cast<FormSubWindow*>(sub_.data()); sub && sub->inRoom())
        return kVbMaximized;
    return vbWindowState(sub_ ? sub_->windowState() : QWidget::windowState());
}

void Form::setWindowState(int state)
{
    const Qt::WindowState s = qtWindowState(state);
    if (sub_) {
        // In a main window that keeps a room for them, maximised children fill the room.
        auto* sub = dynamic_cast<FormSubWindow*>(sub_.data());
        if (sub && s == Qt::WindowMaximized && sub->room()) {
            sub->maximizeIntoRoom();
            return;
        }
        if (sub && sub->inRoom())
            sub->leaveRoom();
        if (s == Qt::WindowMaximized || s == Qt::WindowMinimized) {
            if (sub)
                sub->leavingNormalState();
            if (s == Qt::WindowMaximized)
                sub_->showMaximized();
            else
                sub_->showMinimized();
        } else {
            // A window already in the normal state keeps its place and size: the area's
            // restore would give it the normal geometry it kept, which a window placed
            // while hidden never got (it shrank to its title bar). One that leaves the
            // minimised or maximised state goes back to the normal place it had.
            constexpr Qt::WindowStates kNotNormal = Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;
            if (!(sub_->windowState() & kNotNormal))
                return;
            const QRect normal = sub ? sub->restorePlace() : QRect();
            if (sub_->isVisible())
                sub_->showNormal();
            else
                sub_->setWindowState(sub_->windowState() & ~kNotNormal);
            if (normal.isValid() && sub_->geometry() != normal)
                sub_->setGeometry(normal);
        }
    } else {
        QWidget::setWindowState(s);
    }
}

void Form::activate()
{
    if (sub_ && mdiParent_ && FocusHold::active()) {
        // It comes to the front; the control given the focus when the hold ends makes
        // its own window the active one.
        sub_->raise();
        activatedWhileHeld();
        return;
    }
    if (sub_ && mdiParent_) {
        mdiParent_->area()->setActiveSubWindow(sub_);
        mdiParent_->activateWindow();
    } else {
        activateWindow();
        raise();
    }
}

// Shown or activated while a screen change holds the keyboard: the window's Activate
// work runs as its activation would have run it, the active window staying as it was.
void Form::activatedWhileHeld()
{
    if (!sub_ || !mdiParent_ || !loaded_ || !visible() || !FocusHold::takesActivation(this))
        return;
    onActivate();
}

bool Form::isActiveForm() const { return active_; }

void Form::centerOnScreen()
{
    QRect area;
    if (sub_ && mdiParent_)
        area = mdiParent_->area()->viewport()->rect();
    else if (QScreen* s = screen())
        area = s->availableGeometry();
    else
        return;
    const QWidget* f = frameWidget();
    const QSize outer = sub_ ? f->size() : frameGeometry().size();
    frameWidget()->move(area.x() + (area.width() - outer.width()) / 2, area.y() + (area.height() - outer.height()) / 2);
}

Form* screenActiveForm()
{
    QWidget* w = QApplication::activeWindow();
    if (!w)
        return nullptr;
    if (auto* main = dynamic_cast<MdiMainForm*>(w))
        return main->activeForm();
    return dynamic_cast<Form*>(w);
}

void Form::fireActivate(bool active)
{
    if (active == active_)
        return;
    active_ = active;
    if (active)
        onActivate();
    else
        onDeactivate();
}

bool Form::unloadOnUserClose()
{
    if (controlBox_ || desktopCloseUnloads_)
        return unload(kVbFormControlMenu);
    // Without a control box the close is the window's Esc (see setDesktopCloseUnloads).
    const QPointer<Form> self(this);
    pressCancelButton(this);
    return self && !loaded_;
}

void Form::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && loaded_ && windowState() == kVbMinimized)
        onResize();
}

void Form::setKeyPreview(bool on)
{
    if (on == keyPreview_)
        return;
    keyPreview_ = on;
    if (on)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

bool Form::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (!keyPreview_ || (type != QEvent::KeyPress && type != QEvent::KeyRelease))
        return QWidget::eventFilter(watched, event);
    // Only the first delivery, to the control with the focus, and only on this form.
    auto* target = qobject_cast<QWidget*>(watched);
    if (!target || target != QApplication::focusWidget() || (target != this && !isAncestorOf(target)))
        return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
        return false;
    int code = vbKeyCode(key);
    const int shift = vbShiftState(key->modifiers());
    if (type == QEvent::KeyRelease) {
        if (!onKeyUp || code == 0)
            return false;
        onKeyUp(code, shift);
        return code == 0;
    }
    if (onKeyDown && code != 0) {
        onKeyDown(code, shift);
        if (code == 0)
            return true;
    }
    if (onKeyPress) {
        int ascii = vbKeyAscii(key);
        if (ascii != 0) {
            const int typed = ascii;
            onKeyPress(ascii);
            if (ascii == 0)
                return true;
            if (ascii != typed) {
                // Deliver the changed character instead.
                QKeyEvent changed(QEvent::KeyPress, 0, key->modifiers(), QString(QChar(ascii)));
                setKeyPreview(false);
                QApplication::sendEvent(target, &changed);
                setKeyPreview(true);
                return true;
            }
        }
    }
    return false;
}

void Form::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        // Enter on a button that has the focus presses that button, as in every dialog
        // of the desktop; elsewhere it presses the default button.
        if (enter) {
            auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget());
            if (focused && isAncestorOf(focused) && focused->isEnabled() && focused->isVisible()) {
                focused->click();
                return;
            }
            if (pressDefaultButton(this))
                return;
        }
        if (event->key() == Qt::Key_Escape && pressCancelButton(this))
            return;
    }
    QWidget::keyPressEvent(event);
}

bool Form::takeOpeningFocus()
{
    const bool opening = givingOpeningFocus_;
    givingOpeningFocus_ = false;
    return opening;
}

bool givenByOpeningWindow(const QWidget* self, const QFocusEvent* event)
{
    if (event->reason() != Qt::ActiveWindowFocusReason)
        return false;
    auto* form = qobject_cast<Form*>(self->window());
    return form && form->takeOpeningFocus();
}

bool Form::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show:
        if (!sub_ && !event->spontaneous())
            awaitingFirstActivation_ = true;
        break;
    case QEvent::WindowActivate:
        if (!sub_) {
            // The toolkit places the focus right after this event, within the same
            // activation: that focus is the opening one.
            if (awaitingFirstActivation_) {
                awaitingFirstActivation_ = false;
                givingOpeningFocus_ = true;
                QTimer::singleShot(0, this, [this] { givingOpeningFocus_ = false; });
            }
            fireActivate(true);
        }
        break;
    case QEvent::WindowDeactivate:
        if (!sub_)
            fireActivate(false);
        break;
    case QEvent::Hide:
        if (modalLoop_ && !sub_)
            modalLoop_->quit();
        break;
    case QEvent::WindowTitleChange:
        widenForTitle();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

} // namespace ctl
