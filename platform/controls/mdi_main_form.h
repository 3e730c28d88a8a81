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

    QMdiArea* area_;
    QList<QPointer<Form>> children_;
    QPointer<Form> activeChild_;
};

} // namespace ctl
