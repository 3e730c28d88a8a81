/*
 * Locates loaded windows and their controls by object name, and sets captions, item captions and
 * fonts on them. windowControls gathers a window's descendants depth first, and findControl runs
 * indexMatches over that list to resolve plain names and control-array members. Callers find a
 * control first and then pass it to setControlCaption, setItemCaption or setControlFont.
 * setControlCaption also refreshes the accessible name through the ctl helpers after it changes
 * the text.
 */
#include "frame/core/control_text.h"

#include "platform/controls/control_util.h"
#include "platform/controls/spoken_label.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolBar>
#include <QWidget>

namespace {

void collect(QObject* parent, QList<QObject*>& out)
{
    // Recurses into every child, whether kept or not, so controls nested in plain containers are
    // still found. Each parent comes before its children.
    for (QObject* child : parent->children()) {
        // Widgets, actions, and named plain objects (common dialogs without a window).
        const bool named = !child->objectName().isEmpty() && !child->objectName().startsWith(QLatin1String("qt_"));
        if (child->isWidgetType() || qobject_cast<QAction*>(child) || named)
            out.append(child);
        collect(child, out);
    }
}

bool indexMatches(const QObject* control, const QString& name, int index, Qt::CaseSensitivity cs)
{
    const QString objectName = control->objectName();
    // Form one is the exact name, with the index taken from the Index property. Index -1 accepts
    // the control with or without that property.
    if (objectName.compare(name, cs) == 0) {
        if (index < 0)
            return true;
        const QVariant prop = control->property("Index");
        return prop.isValid() && prop.toInt() == index;
    }
    // Form two is "name(index)". Example name "cmd" and objectName "cmd(2)": withIndex "cmd(" has
    // 4 characters, mid(4, 1) is "2", so index 2 matches.
    const QString withIndex = name + QLatin1Char('(');
    if (objectName.startsWith(withIndex, cs) && objectName.endsWith(QLatin1Char(')'))) {
        if (index < 0)
            return true;
        bool ok = false;
        const int own = objectName.mid(withIndex.size(), objectName.size() - withIndex.size() - 1).toInt(&ok);
        // A part inside the brackets that is not an integer does not match.
        return ok && own == index;
    }
    return false;
}

} // namespace

QWidget* core::findLoadedWindow(const QString& name)
{
    // Top-level windows are searched first, in exact case.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == name)
            return w;
    }
    // MDI children are not top-level widgets; a control that happens to carry a
    // window's name (a frame inside another window) comes last.
    QWidget* control = nullptr;
    for (QWidget* w : QApplication::allWidgets()) {
        if (w->objectName() != name)
            continue;
        // A window, or a widget housed in an MDI subwindow, is returned at once. Otherwise the
        // first control with the same name is kept as the fallback.
        if (w->isWindow() || qobject_cast<QMdiSubWindow*>(w->parentWidget()))
            return w;
        if (!control)
            control = w;
    }
    return control;
}

QWidget* core::findLoadedWindow(const QString& name, int number)
{
    for (QWidget* w : QApplication::allWidgets()) {
        if (w->objectName() != name)
            continue;
        // Widgets without a Form_No property never match, and the first match in allWidgets order
        // is returned.
        const QVariant own = w->property("Form_No");
        if (own.isValid() && own.toInt() == number)
            return w;
    }
    return nullptr;
}

QList<QObject*> core::windowControls(QWidget* window)
{
    QList<QObject*> out;
    if (window)
        collect(window, out);
    return out;
}

QObject* core::findControl(QWidget* window, const QString& name, int index, bool ignoreCase)
{
    const Qt::CaseSensitivity cs = ignoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive;
    // The first match in depth-first order wins, so two controls sharing a name resolve to the
    // earlier one. With index -1, any array member matches.
    for (QObject* control : core::windowControls(window)) {
        if (indexMatches(control, name, index, cs))
            return control;
    }
    return nullptr;
}

bool core::setControlCaption(QObject* control, const QString& caption)
{
    if (!control)
        return false;
    // Actions are handled before the widget cast because a QAction is not a widget.
    if (auto* action = qobject_cast<QAction*>(control)) {
        // A separator's caption only marks it as one ("-"): it shows no text.
        if (!action->isSeparator())
            action->setText(caption);
        return true;
    }
    auto* widget = qobject_cast<QWidget*>(control);
    if (!widget)
        return false;
    // List controls keep their entries: a combo box, and a list box (any item view).
    if (qobject_cast<QComboBox*>(widget) || qobject_cast<QAbstractItemView*>(widget))
        return false;
    // A text box shows its value, not a caption: its accessible name stays its control name.
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        edit->setText(caption);
        return true;
    }
    if (auto* text = qobject_cast<QTextEdit*>(widget)) {
        text->setPlainText(caption);
        return true;
    }
    if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) {
        plain->setPlainText(caption);
        return true;
    }
    // The order of these checks matters: buttons, labels, frames and menus use their own setters
    // before the generic window-title and "text" property fallbacks.
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        button->setText(caption);
    else if (auto* label = qobject_cast<QLabel*>(widget))
        label->setText(caption);
    else if (auto* frame = qobject_cast<QGroupBox*>(widget))
        frame->setTitle(caption);
    else if (auto* menu = qobject_cast<QMenu*>(widget))
        menu->setTitle(caption);
    else if (widget->isWindow() || widget->windowFlags().testFlag(Qt::SubWindow))
        widget->setWindowTitle(caption);
    else if (widget->metaObject()->indexOfProperty("text") >= 0)
        widget->setProperty("text", caption);
    else
        widget->setWindowTitle(caption);
    // A window is named by its title; a control by its caption, or its control name
    // where the caption is empty.
    if (widget->isWindow() || widget->windowFlags().testFlag(Qt::SubWindow))
        widget->setAccessibleName(ctl::windowAccessibleName(widget->windowTitle(), widget->objectName()));
    else
        ctl::setCaptionAccessibleName(widget, caption);
    ctl::followLabel(widget);   // an untitled window its message names
    return true;
}

bool core::setItemCaption(QObject* control, int position, const QString& caption)
{
    if (position < 1)
        return false;
    // Toolbar positions count only actions that are not separators, so position 2 is the second
    // real button whatever separators lie between.
    if (auto* bar = qobject_cast<QToolBar*>(control)) {
        int n = 0;
        for (QAction* action : bar->actions()) {
            if (action->isSeparator())
                continue;
            if (++n == position) {
                action->setText(caption);
                return true;
            }
        }
        return false;
    }
    if (auto* tabs = qobject_cast<QTabWidget*>(control)) {
        // Positions are 1-based here and are shifted to Qt's 0-based tab index.
        if (position > tabs->count())
            return false;
        tabs->setTabText(position - 1, caption);
        return true;
    }
    if (auto* tabBar = qobject_cast<QTabBar*>(control)) {
        if (position > tabBar->count())
            return false;
        tabBar->setTabText(position - 1, caption);
        return true;
    }
    return false;
}

void core::setControlFont(QObject* control, const QString& family, int pointSize)
{
    auto* widget = qobject_cast<QWidget*>(control);
    // Non-widgets, which include actions, and toolbars are left unchanged.
    if (!widget || qobject_cast<QToolBar*>(widget))
        return;
    QFont font = widget->font();
    // An empty family or a size of 0 or less keeps that part of the current font.
    if (!family.isEmpty())
        font.setFamily(family);
    if (pointSize > 0)
        font.setPointSize(pointSize);
    widget->setFont(font);
}
