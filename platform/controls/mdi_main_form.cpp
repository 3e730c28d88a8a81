#include "platform/controls/mdi_main_form.h"

#include "platform/controls/control_util.h"
#include "platform/controls/focus_hold.h"
#include "platform/controls/focus_order.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeySequence>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

namespace ctl {

MdiMainForm::MdiMainForm(const QString& name) : FormWindow<QMainWindow>(name), area_(new QMdiArea(this))
{
    area_->setObjectName(name + QStringLiteral("_area"));
    setCentralWidget(area_);
    installKeyboardNavigation();   // Tab round the toolbar and the active form, F6 between forms
    connect(area_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* sub) {
        Form* next = nullptr;
        if (sub) {
            for (const auto& c : children_)
                if (c && c->subWindow() == sub)
                    next = c;
        }
        if (next == activeChild_)
            return;
        QPointer<Form> previous = activeChild_;
        activeChild_ = next;
        if (previous)
            previous->fireActivate(false);
        if (next && next->loaded())
            next->fireActivate(true);
    });
    // The desktop's keys for the windows of the area: Ctrl+F10 maximises the window in
    // use or restores it when it is maximised, Ctrl+F5 restores it.
    auto* maximise = new QAction(this);
    maximise->setObjectName(QStringLiteral("actMaximize"));
    maximise->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F10));
    connect(maximise, &QAction::triggered, this, [this] {
        if (Form* form = sizableForm())
            resizeKeepingFocus(*form, form->windowState() == kVbMaximized ? kVbNormal : kVbMaximized);
    });
    auto* restore = new QAction(this);
    restore->setObjectName(QStringLiteral("actRestore"));
    restore->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F5));
    connect(restore, &QAction::triggered, this, [this] {
        if (Form* form = sizableForm(); form && form->windowState() != kVbNormal)
            resizeKeepingFocus(*form, kVbNormal);
    });
    addActions({maximise, restore});
}

void MdiMainForm::resizeKeepingFocus(Form& form, int state)
{
    // A window of another size lays the panels beside it out again, and each panel shown
    // again takes the focus, as does the window's own control used last: the keyboard
    // stays on the control it was on, in the window or in a panel beside it (the window's
    // first control when no control had it).
    const QPointer<QWidget> was = QApplication::focusWidget();
    {
        // The panels hidden and shown on the way leave the keyboard where it is.
        FocusHold hold(area_, {form.subWindow()});
        form.setWindowState(state);
    }
    const auto back = [target = QPointer<Form>(&form), was] {
        if (!target || !target->visible())
            return;
        QWidget* now = QApplication::focusWidget();
        if (was && isTabStop(was)) {
            if (now != was)
                was->setFocus(Qt::OtherFocusReason);
        } else if (!now || !target->isAncestorOf(now)) {
            focusFirstStop(target);
        }
    };
    back();
    // The layout may go on once the events it posted are handled.
    QMetaObject::invokeMethod(&form, back, Qt::QueuedConnection);
}

Form* MdiMainForm::sizableForm() const
{
    // The active window when it can be maximised, else the one used last of those that
    // can (a docked panel cannot).
    const auto sizable = [this](const Form* form) {
        return form && form->visible() && form->subWindow()
               && (form->subWindow()->windowFlags() & Qt::WindowMaximizeButtonHint) && isPane(*form);
    };
    if (sizable(activeChild_))
        return activeChild_;
    const QList<QMdiSubWindow*> used = area_->subWindowList(QMdiArea::ActivationHistoryOrder);
    for (auto it = used.rbegin(); it != used.rend(); ++it) {
        auto* form = qobject_cast<Form*>((*it)->widget());
        if (sizable(form))
            return form;
    }
    return nullptr;
}

MdiMainForm::~MdiMainForm()
{
    // The children are deleted with the area after this object's members are gone.
    QObject::disconnect(area_, nullptr, this, nullptr);
    for (const auto& c : children_)
        if (c)
            c->mdiParent_ = nullptr;
}

void MdiMainForm::registerChild(Form* form) { children_.append(form); }

void MdiMainForm::forgetChild(Form* form)
{
    children_.removeAll(QPointer<Form>(form));
    children_.removeAll(QPointer<Form>());
    if (activeChild_ == form)
        activeChild_ = nullptr;
}

void MdiMainForm::show()
{
    load();
    if (loaded_)
        QMainWindow::show();
}

Form* MdiMainForm::activeForm() const { return activeChild_; }

QList<Form*> MdiMainForm::childForms() const
{
    QList<Form*> out;
    for (const auto& c : children_)
        if (c)
            out.append(c);
    return out;
}

bool MdiMainForm::runUnload(int unloadMode)
{
    if (!queryUnloadAgrees(unloadMode))
        return false;
    int cancel = 0;
    const QList<Form*> kids = childForms();
    for (Form* f : kids) {
        if (f->loaded() && f->onQueryUnload) {
            f->onQueryUnload(cancel, kVbFormMDIForm);
            if (cancel != 0)
                return false;
        }
    }
    for (Form* f : kids) {
        if (!f->loaded())
            continue;
        // Their QueryUnload has run; only Unload is left.
        auto query = std::move(f->onQueryUnload);
        f->onQueryUnload = nullptr;
        const bool done = f->unload(kVbFormMDIForm);
        f->onQueryUnload = std::move(query);
        if (!done)
            return false;
    }
    return unloadAgrees();
}

bool MdiMainForm::unload(int unloadMode)
{
    if (!loaded_) {
        hide();
        return true;
    }
    if (!runUnload(unloadMode))
        return false;
    unloading_ = true;
    close();
    unloading_ = false;
    return true;
}

bool MdiMainForm::unloadOnUserClose()
{
    return runUnload(kVbFormControlMenu);
}

bool MdiMainForm::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        onActivate();
    else if (event->type() == QEvent::WindowDeactivate)
        onDeactivate();
    return QMainWindow::event(event);
}

int MdiMainForm::left() const { return twipsFromPixels(frameGeometry().x()); }
int MdiMainForm::top() const { return twipsFromPixels(frameGeometry().y()); }
int MdiMainForm::width() const { return twipsFromPixels(frameGeometry().width()); }
int MdiMainForm::height() const { return twipsFromPixels(frameGeometry().height()); }

void MdiMainForm::move(double left, double top, double width, double height)
{
    QMainWindow::move(pixelsFromTwips(left), pixelsFromTwips(top));
    const int extraW = frameGeometry().width() - QMainWindow::width();
    const int extraH = frameGeometry().height() - QMainWindow::height();
    resize(std::max(0, pixelsFromTwips(width) - extraW), std::max(0, pixelsFromTwips(height) - extraH));
}

int MdiMainForm::scaleWidth() const { return twipsFromPixels(area_->viewport()->width()); }
int MdiMainForm::scaleHeight() const { return twipsFromPixels(area_->viewport()->height()); }

int MdiMainForm::windowState() const
{
    return vbWindowState(QMainWindow::windowState());
}

void MdiMainForm::setWindowState(int state)
{
    QMainWindow::setWindowState(qtWindowState(state));
}

} // namespace ctl
