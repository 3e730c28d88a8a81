#include "platform/controls/focus_order.h"

#include "platform/controls/form.h"
#include "platform/controls/mdi_main_form.h"
#include "platform/controls/option_array.h"
#include "platform/controls/picture_box.h"
#include "platform/controls/tab_strip.h"
#include "platform/controls/up_down_button.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRect>
#include <QTextEdit>
#include <QWidget>
#include <algorithm>
#include <map>
#include <numeric>

namespace ctl {

namespace {

bool isOwnWindow(const QWidget* w)
{
    return w->isWindow() || w->windowType() == Qt::SubWindow;
}

void collect(QWidget* container, const QWidget* skip, const QWidget* keep, QList<QWidget*>& out)
{
    QList<QWidget*> children;
    QList<QRect> rects;
    for (QObject* o : container->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w == skip || isOwnWindow(w) || w->isHidden())
            continue;
        children.append(w);
        rects.append(w->geometry());
    }
    for (int i : readingOrder(rects)) {
        QWidget* w = children[i];
        if (w == keep || isTabStop(w)) {
            out.append(w);
            continue;   // a control's own parts are no stops of their own
        }
        if (w->isEnabled() || (keep && w->isAncestorOf(keep)))
            collect(w, skip, keep, out);
    }
}

bool plainKey(const QKeyEvent* key)
{
    return (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

Form* formOf(QWidget* w)
{
    for (QWidget* p = w; p; p = p->parentWidget()) {
        if (auto* form = qobject_cast<Form*>(p))
            return form;
        if (auto* sub = qobject_cast<QMdiSubWindow*>(p))
            return qobject_cast<Form*>(sub->widget());
        if (p->isWindow())
            break;
    }
    return nullptr;
}

// The main window's own controls that Tab reaches: outside its area and its menus.
QList<QWidget*> ownStops(MdiMainForm* main, const QWidget* focus)
{
    const bool own = focus && main->isAncestorOf(focus) && !main->area()->isAncestorOf(focus);
    QList<QWidget*> stops = tabStops(main, main->area(), own ? focus : nullptr);
    if (QWidget* menus = main->menuWidget())
        stops.removeIf([menus](QWidget* w) { return w == menus || menus->isAncestorOf(w); });
    return stops;
}

bool moveTab(QWidget* focus, QWidget* window, bool next)
{
    QList<QWidget*> ring;
    if (Form* form = formOf(focus ? focus : window)) {
        ring = tabStops(form, nullptr, form->isAncestorOf(focus) ? focus : nullptr);
        if (form->isMdiChild() && form->mdiParent())
            ring += ownStops(form->mdiParent(), focus);
    } else if (auto* main = qobject_cast<MdiMainForm*>(window)) {
        // From the main window's own controls the round goes on into the active form.
        ring = ownStops(main, focus);
        Form* active = main->activeForm();
        if (active && active->visible())
            ring += tabStops(active);
    } else {
        return false;   // not a window of these controls: the toolkit's own order
    }
    QWidget* target = neighbourStop(ring, focus, next);
    if (!target)
        return false;
    if (target != focus)
        target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void moveToPane(MdiMainForm* main, QWidget* focus, bool next)
{
    const QList<QMdiSubWindow*> panes = paneOrder(main->area());
    if (panes.isEmpty())
        return;
    QMdiSubWindow* current = nullptr;
    for (QMdiSubWindow* sub : panes)
        if (focus && (sub == focus || sub->isAncestorOf(focus)))
            current = sub;
    QMdiSubWindow* target = nullptr;
    if (current) {
        const qsizetype at = panes.indexOf(current);
        target = panes[(at + (next ? 1 : panes.size() - 1)) % panes.size()];
    } else {
        QMdiSubWindow* active = main->area()->activeSubWindow();
        target = panes.contains(active) ? active : panes.first();
    }
    // The keyboard goes straight to the window's control used last (its first control
    // when that one cannot be used now), which makes the window the active one: activating
    // the window first would hand the focus to the control it remembers (a hidden one
    // too) and back, each heard by a screen reader.
    QWidget* remembered = target->widget() ? target->widget()->focusWidget() : nullptr;
    if (remembered && target->isAncestorOf(remembered) && isTabStop(remembered)) {
        remembered->setFocus(Qt::OtherFocusReason);
        return;
    }
    const QList<QWidget*> stops = tabStops(target->widget());
    if (!stops.isEmpty()) {
        stops.first()->setFocus(Qt::OtherFocusReason);
        return;
    }
    main->area()->setActiveSubWindow(target);
    target->setFocus(Qt::OtherFocusReason);
}

// The arrow keys in a group of option buttons: the next (Down, Right) or previous (Up,
// Left) usable button of the array, going round, takes the focus and is selected.
void moveInGroup(OptionButton* button, bool next)
{
    QWidget* top = button->window();
    QList<QWidget*> group;
    QList<QRect> places;
    for (int i : button->array()->indexes()) {
        OptionButton* b = button->array()->item(i);
        if ((b != button && !isTabStop(b)) || b->window() != top)
            continue;
        group.append(b);
        places.append(QRect(b->mapTo(top, QPoint(0, 0)), b->size()));
    }
    QList<QWidget*> ordered;
    for (int i : readingOrder(places))
        ordered.append(group[i]);
    auto* target = static_cast<OptionButton*>(neighbourStop(ordered, button, next));
    if (!target || target == button)
        return;
    target->setFocus(Qt::TabFocusReason);
    if (top->focusWidget() == target)   // not when a Validate kept the focus where it was
        target->click();
}

// An arrow key on an up/down button: a short press in the middle of the half it names.
void stepSpin(UpDownButton* spin, bool up)
{
    const int w = spin->width();
    const int h = spin->height();
    const QPoint at = spin->orientation() == UpDownButton::Vertical ? QPoint(w / 2, up ? h / 4 : h * 3 / 4)
                                                                     : QPoint(up ? w * 3 / 4 : w / 4, h / 2);
    const QPointF global = spin->mapToGlobal(QPointF(at));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(spin, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(spin, &release);
}

// Ctrl+Tab and Ctrl+Shift+Tab in a form with a tab strip: the next (previous) usable
// page, going round, chosen as a click on its tab would choose it. A control of the page
// left keeps the focus no longer; the strip takes it, and Tab goes on into the page.
bool choosePage(QWidget* focus, bool next)
{
    Form* form = formOf(focus);
    if (!form)
        return false;
    TabStrip* strip = nullptr;
    for (TabStrip* candidate : form->findChildren<TabStrip*>()) {
        if (isTabStop(candidate) && candidate->tabCount() > 1) {
            strip = candidate;
            break;
        }
    }
    if (!strip)
        return false;
    const int count = strip->tabCount();
    int index = strip->selectedIndex();
    for (int step = 0; step < count; ++step) {
        index = next ? index % count + 1 : (index + count - 2) % count + 1;
        if (strip->isTabEnabled(index - 1) && strip->isTabVisible(index - 1))
            break;
    }
    if (index == strip->selectedIndex())
        return true;
    const QPointer<QWidget> before = focus;
    const QPointer<TabStrip> kept = strip;
    strip->setSelectedIndex(index);
    if (kept && (!before || !isTabStop(before)))
        kept->setFocus(Qt::TabFocusReason);
    else if (before && QApplication::focusWidget() != before)
        before->setFocus(Qt::TabFocusReason);
    return true;
}

bool wantsTab(const QWidget* w)
{
    if (const auto* edit = qobject_cast<const QPlainTextEdit*>(w))
        return !edit->tabChangesFocus();
    if (const auto* edit = qobject_cast<const QTextEdit*>(w))
        return !edit->tabChangesFocus();
    return false;
}

class KeyboardNavigation : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::Show) {
            // A window opens with the focus on its first stop in reading order, unless
            // its Load gave the focus to a control of its choice.
            auto* form = qobject_cast<Form*>(watched);
            if (form && form->isWindow() && !form->focusWidget()) {
                const QList<QWidget*> stops = tabStops(form);
                if (!stops.isEmpty())
                    stops.first()->setFocus(Qt::OtherFocusReason);
            }
            return false;
        }
        if (type == QEvent::FocusIn || type == QEvent::FocusOut) {
            // The pictures and spin buttons draw their focus themselves.
            if (auto* image = qobject_cast<ImageBox*>(watched))
                image->setFrameShape(type == QEvent::FocusIn ? QFrame::Box : QFrame::NoFrame);
            else if (auto* spin = qobject_cast<UpDownButton*>(watched))
                spin->update();
            return false;
        }
        if (type != QEvent::KeyPress || QApplication::activePopupWidget())
            return false;
        auto* target = qobject_cast<QWidget*>(watched);
        QWidget* focus = QApplication::focusWidget();
        // Only the first delivery: to the control with the focus, or to the window
        // when nothing has it.
        if (!target || (focus ? target != focus : !target->isWindow()))
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        const int code = key->key();
        const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
        if ((code == Qt::Key_Tab || code == Qt::Key_Backtab) && (mods & Qt::ControlModifier) && !(mods & Qt::AltModifier))
            return choosePage(focus, code == Qt::Key_Tab && !(mods & Qt::ShiftModifier));
        if ((code == Qt::Key_Tab || code == Qt::Key_Backtab) && !(mods & (Qt::ControlModifier | Qt::AltModifier))) {
            if (wantsTab(target))
                return false;
            const bool next = code == Qt::Key_Tab && !(mods & Qt::ShiftModifier);
            return moveTab(focus, target->window(), next);
        }
        if (code == Qt::Key_F6 && (mods == Qt::NoModifier || mods == Qt::ShiftModifier)) {
            auto* main = qobject_cast<MdiMainForm*>(target->window());
            if (!main)
                return false;
            moveToPane(main, focus, mods == Qt::NoModifier);
            return true;
        }
        const bool arrow = code == Qt::Key_Up || code == Qt::Key_Down || code == Qt::Key_Left || code == Qt::Key_Right;
        if (arrow && plainKey(key)) {
            const bool forward = code == Qt::Key_Down || code == Qt::Key_Right;
            if (auto* option = qobject_cast<OptionButton*>(target); option && option->array()) {
                moveInGroup(option, forward);
                return true;
            }
            if (auto* spin = qobject_cast<UpDownButton*>(target)) {
                stepSpin(spin, code == Qt::Key_Up || code == Qt::Key_Right);
                return true;
            }
        }
        const bool press = code == Qt::Key_Space || code == Qt::Key_Return || code == Qt::Key_Enter;
        if (press && plainKey(key)) {
            if (auto* image = qobject_cast<ImageBox*>(target); image && image->onClick) {
                image->onClick();   // the click may delete the picture: the event keeps its handler alive
                return true;
            }
            if (auto* picture = qobject_cast<PictureBox*>(target); picture && picture->onClick) {
                picture->onClick();
                return true;
            }
        }
        return false;
    }
};

} // namespace

void installKeyboardNavigation()
{
    static QPointer<KeyboardNavigation> installed;
    if (!qApp)
        return;
    if (!installed)
        installed = new KeyboardNavigation(qApp);
    // In front of the filters installed since (a document area's own Ctrl+Tab, which
    // would switch the windows instead of the pages).
    qApp->removeEventFilter(installed);
    qApp->installEventFilter(installed);
}

bool focusFirstStop(QWidget* container)
{
    const QList<QWidget*> stops = tabStops(container);
    if (stops.isEmpty())
        return false;
    stops.first()->setFocus(Qt::OtherFocusReason);
    return true;
}

bool isTabStop(const QWidget* w)
{
    if (!w || !w->isVisible() || !w->isEnabled() || w->focusProxy())
        return false;
    if (const auto* image = qobject_cast<const ImageBox*>(w))
        return static_cast<bool>(image->onClick);
    if (const auto* picture = qobject_cast<const PictureBox*>(w))
        return static_cast<bool>(picture->onClick);
    if (qobject_cast<const UpDownButton*>(w))
        return true;
    return (w->focusPolicy() & Qt::TabFocus) != 0;
}

QList<int> readingOrder(const QList<QRect>& rects)
{
    QList<int> byTop(rects.size());
    std::iota(byTop.begin(), byTop.end(), 0);
    std::stable_sort(byTop.begin(), byTop.end(), [&](int a, int b) {
        return rects[a].top() != rects[b].top() ? rects[a].top() < rects[b].top() : rects[a].left() < rects[b].left();
    });
    QList<int> out;
    for (qsizetype start = 0; start < byTop.size();) {
        const QRect& first = rects[byTop[start]];
        const int rowMiddle = first.top() + first.height() / 2;
        qsizetype end = start + 1;
        while (end < byTop.size() && rects[byTop[end]].top() < rowMiddle)
            ++end;
        QList<int> row(byTop.begin() + start, byTop.begin() + end);
        std::stable_sort(row.begin(), row.end(), [&](int a, int b) { return rects[a].left() < rects[b].left(); });
        out.append(row);
        start = end;
    }
    return out;
}

QList<QWidget*> tabStops(QWidget* container, const QWidget* skip, const QWidget* keep)
{
    QList<QWidget*> all;
    if (!container)
        return all;
    collect(container, skip, keep, all);
    // One stop per group of option buttons: the one with the focus, else the selected
    // one, else the first in reading order.
    std::map<const OptionArray*, QWidget*> chosen;
    for (QWidget* w : all) {
        auto* option = qobject_cast<OptionButton*>(w);
        if (!option || !option->array())
            continue;
        QWidget*& pick = chosen[option->array()];
        if (!pick || w == keep || (option->isChecked() && pick != keep && !static_cast<OptionButton*>(pick)->isChecked()))
            pick = w;
    }
    QList<QWidget*> out;
    for (QWidget* w : all) {
        auto* option = qobject_cast<OptionButton*>(w);
        if (option && option->array() && chosen[option->array()] != w)
            continue;
        out.append(w);
    }
    return out;
}

QWidget* neighbourStop(const QList<QWidget*>& ring, const QWidget* current, bool next)
{
    if (ring.isEmpty())
        return nullptr;
    const qsizetype at = ring.indexOf(const_cast<QWidget*>(current));
    if (at < 0)
        return next ? ring.first() : ring.last();
    const qsizetype n = ring.size();
    return ring[(at + (next ? 1 : n - 1)) % n];
}

QList<QMdiSubWindow*> paneOrder(const QMdiArea* area)
{
    QList<QMdiSubWindow*> shown;
    QList<QRect> places;
    const auto* main = qobject_cast<const MdiMainForm*>(area->window());
    for (QMdiSubWindow* sub : area->subWindowList()) {
        if (!sub->isVisible() || sub->isMinimized() || !sub->widget() || sub->widget()->isHidden())
            continue;
        const auto* form = qobject_cast<const Form*>(sub->widget());
        if (main && form && !main->isPane(*form))
            continue;
        shown.append(sub);
        places.append(sub->geometry());
    }
    QList<QMdiSubWindow*> ordered;
    for (int i : readingOrder(places))
        ordered.append(shown[i]);
    return ordered;
}

} // namespace ctl
