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

class MdiMainForm : public QMainWindow {
    Q_OBJECT

public:
    explicit MdiMainForm(const QString& name);
    ~MdiMainForm() override;

    const QString& name() const { return name_; }
    QString caption() const { return windowTitle(); }
    void setCaption(const QString& caption) { setWindowTitle(caption); }
    QMdiArea* area() const { return area_; }

    bool loaded() const { return loaded_; }
    void load();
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

    std::function<void()> onLoad;
    std::function<void()> onActivate;
    std::function<void()> onDeactivate;
    std::function<void()> onResize;
    std::function<void(int& cancel, int unloadMode)> onQueryUnload;
    std::function<void(int& cancel)> onUnload;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    friend class Form;
    void registerChild(Form* form);
    void forgetChild(Form* form);
    bool runUnload(int unloadMode);

    QString name_;
    QMdiArea* area_;
    QList<QPointer<Form>> children_;
    QPointer<Form> activeChild_;
    bool loaded_ = false;
    bool unloading_ = false;
};

} // namespace ctl
