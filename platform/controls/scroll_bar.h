#pragma once
// Scroll bar (horizontal or vertical) with Min, Max, Value, SmallChange and
// LargeChange. Change runs when Value changes from code, by the arrows or the track,
// and once when a dragged thumb is released; Scroll runs while the thumb is dragged.
// A Value outside Min..Max raises error 380.
#include "platform/controls/event.h"
#include "platform/controls/focus_hooks.h"

#include <QScrollBar>

namespace ctl {

class ScrollBar : public FocusHooks<QScrollBar> {
    Q_OBJECT

public:
    ScrollBar(const QString& name, Qt::Orientation orientation, QWidget* parent);

    int min() const { return minimum(); }
    int max() const { return maximum(); }
    void setMin(int v) { setMinimum(v); }
    void setMax(int v) { setMaximum(v); }
    int value() const { return QScrollBar::value(); }
    void setValue(int v);
    int smallChange() const { return singleStep(); }
    void setSmallChange(int v) { setSingleStep(v); }
    int largeChange() const { return pageStep(); }
    void setLargeChange(int v) { setPageStep(v); }

    Event<void()> onChange;
    Event<void()> onScroll;   // onGotFocus, onLostFocus: FocusHooks

private:
    int dragStart_ = 0;
};

} // namespace ctl
