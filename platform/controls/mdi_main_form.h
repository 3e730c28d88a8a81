#pragma once
// The program's main window with its multiple-document area. Forms created with this
// window as their MDI parent live in the area. Closing the main window runs its own
// QueryUnload, then the QueryUnload of every loaded child (mode kVbFormMDIForm); any
// cancel keeps everything open. Then the children unload, then the main window.
#include "platform/controls/form.h"

#include <QMainWindow>
#include <functional>

class QMdiArea;

namespace ctl {

class MdiMainForm : public FormWindow<QMainWindow> {
    Q_OBJECT

public:
    explicit MdiMainForm(const QString& name);
    ~MdiMainForm() override;

    void setCaption(const QString& caption) { setWindowTitle(caption); }
    QMdiArea* area() const { return area_; }

    void show();
    bool unload(int unloadMode = kVbFormCode);

    // The active child form (nullptr when none).
    Form* activeForm() const;
    QList<Form*> childForms() const;

    int left() const;
    int top() const;
    int width() const;
    int height() const;
    void move(double left, double top, double width, double height);
    int scaleWidth() const;    // client area of the document area, in twips
    int scaleHeight() const;
    int windowState() const;
    void setWindowState(int state);

    // The windows of the area that F6 and Shift+F6 visit: those the rule takes (the
    // screen in use and its panels); every window shown while no rule is set.
    void setPaneRule(std::function<bool(const Form&)> rule) { paneRule_ = std::move(rule); }
    bool isPane(const Form& form) const { return !paneRule_ || paneRule_(form); }
    // The window Ctrl+F10 (maximise or restore) and Ctrl+F5 (restore) act on: the
    // active window when it has a maximise button, else the last used one that has.
    Form* sizableForm() const;

    // name(), caption(), loaded(), load() and the Load, Activate, Deactivate, Resize,
    // QueryUnload and Unload hooks: see FormWindow.

protected:
    bool event(QEvent* event) override;

private:
    friend class Form;
    void registerChild(Form* form);
    void forgetChild(Form* form);
    bool runUnload(int unloadMode);
    bool unloadOnUserClose() override;
    // The window put in that state, with the keyboard kept in it.
    void resizeKeepingFocus(Form& form, int state);

    QMdiArea* area_;
    QList<QPointer<Form>> children_;
    QPointer<Form> activeChild_;
    std::function<bool(const Form&)> paneRule_;
};

} // namespace ctl
