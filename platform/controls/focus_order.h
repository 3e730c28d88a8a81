#pragma once
// Keyboard navigation of the forms and of the main window.
//
// Tab and Shift+Tab go round the controls of the form that has the focus in reading
// order: the controls of a container come together, rows from the top, each row from
// the left. A stop is a control a user can use now: shown, enabled, taking the focus by
// Tab, or a picture that answers a click. A group of option buttons is one stop (its
// selected button, else its first); the arrow keys move within the group and select, as
// on the desktop. A form in the main window's area shares its round with the main
// window's own controls (the toolbar), and Tab from those goes on into the active form.
// F6 and Shift+F6 move to the next and previous window shown in the area (reading order
// of their places; only the windows the main window's pane rule takes) and into its
// controls. A picture that answers a click is clicked by
// Space or Enter; an up/down button is stepped by the arrow keys (a short press in the
// half the arrow names). Ctrl+Tab and Ctrl+Shift+Tab choose the next and previous page
// of the form's tab strip from anywhere in the form. A window opens with the focus on
// its first stop, unless its Load chose another control. Controls of another window never count.
#include <QList>

class QMdiArea;
class QMdiSubWindow;
class QRect;
class QWidget;

namespace ctl {

// Installs the keyboard navigation on the application (once; the forms and the main
// window call it when they are made).
void installKeyboardNavigation();

// The stops of a container in reading order. A widget under `skip` (and `skip` itself)
// is left out; `keep` stays in the list even when it is no stop (the control that has
// the focus, so that the next one can be found from it).
QList<QWidget*> tabStops(QWidget* container, const QWidget* skip = nullptr, const QWidget* keep = nullptr);

// Gives the focus to the first stop of the container in reading order; false when it
// has none.
bool focusFirstStop(QWidget* container);

// Whether the keyboard can use the widget now (a stop by itself).
bool isTabStop(const QWidget* w);

// The stop after (or before) `current` in `ring`, going round; nullptr for an empty ring.
// When `current` is not in the ring, the first (last) stop.
QWidget* neighbourStop(const QList<QWidget*>& ring, const QWidget* current, bool next);

// Orders rectangles (in one coordinate system) by reading order: rows from the top (a
// rectangle whose top lies above the middle of a row's first one joins that row), each
// row from the left. Returns the indexes in that order.
QList<int> readingOrder(const QList<QRect>& rects);

// The windows shown in an area that its main window's pane rule takes, in the order F6
// visits them.
QList<QMdiSubWindow*> paneOrder(const QMdiArea* area);

} // namespace ctl
