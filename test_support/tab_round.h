#pragma once
// The Tab round of a window on its own (a dialog, a wizard's step, a program's window),
// walked by keys sent where the focus is, as a user's keys are.
#include <QApplication>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>

namespace testsupport {

// Whether a user sees the control: shown, of some size, and not cut away whole by the
// containers it stands in (a control placed outside its frame is shown and unseen).
inline bool seenOnScreen(const QWidget* w)
{
    if (!w->isVisible() || w->width() <= 0 || w->height() <= 0)
        return false;
    QRect seen = w->rect();
    for (const QWidget* p = w; p && !p->isWindow(); p = p->parentWidget()) {
        seen.translate(p->pos());
        seen &= p->parentWidget()->rect();
        if (seen.isEmpty())
            return false;
    }
    return true;
}

// Tab (Shift+Tab with `back`) from the control that has the focus until the focus is on
// it again: every stop is a control of `window` that a user sees and can use. Empty when
// the round is sound, else what went wrong, with the stops passed (by their controls'
// descriptions).
inline QString tabRoundProblem(QWidget* window, bool back, int most = 150)
{
    QWidget* start = QApplication::focusWidget();
    if (!start || start->window() != window)
        return QStringLiteral("the window's controls do not have the focus");
    QStringList stops;
    for (int i = 0; i < most; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
        QWidget* w = QApplication::focusWidget();
        if (!w)
            return QStringLiteral("no control after %1").arg(stops.join(QLatin1Char(' ')));
        stops << w->accessibleDescription();
        if (w->window() != window)
            return QStringLiteral("left the window for %1: %2").arg(w->window()->objectName(), stops.join(QLatin1Char(' ')));
        if (!seenOnScreen(w) || !w->isEnabled())
            return QStringLiteral("%1 cannot be seen or used: %2").arg(w->accessibleDescription(), stops.join(QLatin1Char(' ')));
        if (w == start)
            return {};
    }
    return QStringLiteral("the round does not close: %1").arg(stops.join(QLatin1Char(' ')));
}

} // namespace testsupport
