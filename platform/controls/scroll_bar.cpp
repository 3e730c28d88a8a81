/*
 * Wraps QScrollBar so that one valueChanged signal feeds two events: Scroll while the thumb is
 * held, Change otherwise. The value at thumb press is remembered so that release raises one Change
 * only when the drag moved the value. setValue range-checks before the native setter runs.
 */
#include "platform/controls/scroll_bar.h"

#include "platform/controls/control_util.h"
#include "platform/vb_error.h"

namespace ctl {

ScrollBar::ScrollBar(const QString& name, Qt::Orientation orientation, QWidget* parent)
    : FocusHooks<QScrollBar>(orientation, parent)
{
    setControlName(this, name);
    nameByContainer(this);
    // The default range is 0..32767.
    setRange(0, 32767);
    setTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QScrollBar::valueChanged, this, [this](int) {
        // Arrow, track and code changes arrive with the slider up and raise Change.
        if (isSliderDown()) {
            onScroll();
        } else {
            onChange();
        }
    });
    connect(this, &QScrollBar::sliderPressed, this, [this] { dragStart_ = QScrollBar::value(); });
    connect(this, &QScrollBar::sliderReleased, this, [this] {
        // A drag that ends where it began raises no Change, though Scroll may have run during it.
        if (QScrollBar::value() != dragStart_)
            onChange();
    });
}

void ScrollBar::setValue(int v)
{
    if (v < minimum() || v > maximum())
        throw plat::VbError(plat::kErrInvalidPropertyValue, QStringLiteral("Invalid property value"), objectName());
    QScrollBar::setValue(v);
}

} // namespace ctl
