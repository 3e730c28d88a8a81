#include "platform/controls/up_down_button.h"

#include "platform/clock.h"
#include "platform/controls/control_util.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace ctl {

namespace {

// The button as screen readers see it: a spin button named by the control it is spoken
// by (its field or the field's label), else by a name its code gave it.
class UpDownAccessible : public QAccessibleWidget {
public:
    explicit UpDownAccessible(UpDownButton* button) : QAccessibleWidget(button, QAccessible::SpinBox) {}

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        auto* button = static_cast<UpDownButton*>(widget());
        if (QWidget* source = button->spokenBy()) {
            if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(source))
                return iface->text(QAccessible::Name);
        }
        return button->accessibleName() == button->objectName() ? QString() : button->accessibleName();
    }
};

QAccessibleInterface* upDownAccessible(const QString& key, QObject* object)
{
    if (key != QLatin1String(UpDownButton::staticMetaObject.className()))
        return nullptr;
    auto* button = qobject_cast<UpDownButton*>(object);
    return button ? new UpDownAccessible(button) : nullptr;
}

} // namespace

UpDownButton::UpDownButton(const QString& name, Orientation orientation, QWidget* parent)
    : QWidget(parent), orientation_(orientation), repeat_(name + QStringLiteral("_repeat"), kSpinRepeatIntervalMs, false)
{
    static const bool installed = [] {
        QAccessible::installFactory(&upDownAccessible);
        return true;
    }();
    (void)installed;
    setControlName(this, name);
    setFocusPolicy(Qt::NoFocus);
    repeat_.onTimer = [this] { repeatTick(); };
}

SpinDirection UpDownButton::directionAt(int pos, int extent, Orientation orientation)
{
    const int twice = 2 * pos;
    if (twice == extent)
        return kSpinNone;
    if (orientation == Vertical)
        return twice < extent ? kSpinUp : kSpinDown;
    return twice > extent ? kSpinUp : kSpinDown;
}

QSize UpDownButton::sizeHint() const
{
    return orientation_ == Vertical ? QSize(17, 25) : QSize(25, 17);
}

void UpDownButton::step()
{
    if (direction_ == kSpinNone)
        return;
    onStep(direction_);
    onChange();
}

void UpDownButton::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    onMouseDown(vbMouseButton(event->button()), vbShiftState(event->modifiers()),
                twipsFromPixels(p.x()), twipsFromPixels(p.y()));
    if (event->button() != Qt::LeftButton)
        return;
    pressed_ = true;
    pressTime_ = plat::tickMs();
    direction_ = orientation_ == Vertical ? directionAt(p.y(), height(), orientation_)
                                          : directionAt(p.x(), width(), orientation_);
    repeat_.setEnabled(true);
    update();
    step();
}

void UpDownButton::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    if (event->button() == Qt::LeftButton)
        release();
    onMouseUp(vbMouseButton(event->button()), vbShiftState(event->modifiers()),
              twipsFromPixels(p.x()), twipsFromPixels(p.y()));
}

void UpDownButton::release()
{
    pressed_ = false;
    repeat_.setEnabled(false);
    update();
}

void UpDownButton::repeatTick()
{
    if (!pressed_)
        return;
    if (plat::tickMs() <= pressTime_ + kSpinRepeatDelayMs)
        return;
    step();
}

void UpDownButton::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (pressed_)
        release();
}

void UpDownButton::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange && !isEnabled() && pressed_)
        release();
}

void UpDownButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QStyleOption opt;
    opt.initFrom(this);
    const bool vertical = orientation_ == Vertical;
    const QRect first = vertical ? QRect(0, 0, width(), height() / 2) : QRect(0, 0, width() / 2, height());
    const QRect second = vertical ? QRect(0, height() / 2, width(), height() - height() / 2)
                                  : QRect(width() / 2, 0, width() - width() / 2, height());
    const struct { QRect r; QStyle::PrimitiveElement arrow; SpinDirection dir; } halves[] = {
        {first, vertical ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowLeft, vertical ? kSpinUp : kSpinDown},
        {second, vertical ? QStyle::PE_IndicatorArrowDown : QStyle::PE_IndicatorArrowRight, vertical ? kSpinDown : kSpinUp},
    };
    for (const auto& h : halves) {
        QStyleOptionButton b;
        b.initFrom(this);
        b.rect = h.r;
        if (pressed_ && direction_ == h.dir)
            b.state |= QStyle::State_Sunken;
        else
            b.state |= QStyle::State_Raised;
        style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &b, &p, this);
        QStyleOption a = opt;
        a.rect = h.r.adjusted(2, 2, -2, -2);
        style()->drawPrimitive(h.arrow, &a, &p, this);
    }
    if (hasFocus()) {   // reached by Tab (focus_order.h): the arrow keys step it
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(1, 1, -1, -1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
    }
}

} // namespace ctl
