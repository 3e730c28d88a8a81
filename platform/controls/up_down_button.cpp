/*
 * Draws and drives a two-half step button. A left press picks a direction from the half it hit,
 * steps once and arms the repeat timer, which steps again after the delay until release, hiding or
 * disabling clears pressed_. For screen readers, a factory installed once wraps each button in a
 * spin-box interface named through spokenBy() and valued by valueText(). Buttons with a value
 * source sit in a process-wide list. A line edit's textChanged or followShownValue makes them
 * compare the shown text with announced_, and they send events only when it differs.
 */
#include "platform/controls/up_down_button.h"

#include "platform/clock.h"
#include "platform/controls/control_util.h"
#include "platform/controls/read_only_text.h"
#include "platform/controls/spoken_label.h"
#include "platform/vb_number.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLineEdit>
#include <QRegularExpression>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace ctl {

namespace {

// The buttons whose value a control shows (their value is spoken again when it changes).
QList<QPointer<UpDownButton>>& valuedButtons()
{
    // Weak pointers, so a destroyed button turns null instead of dangling; followShownValue drops
    // those nulls before walking the list.
    static QList<QPointer<UpDownButton>> buttons;
    return buttons;
}

// The number a value text begins with ("10sec" 10, "-0.5" -0.5); none for a text that
// begins with no number.
QVariant leadingNumber(const QString& text)
{
    // An optional sign, then digits with an optional point and fraction, or a point and digits:
    // "10sec" and "-0.5" match, "abc" and "." do not.
    static const QRegularExpression number(QStringLiteral("^\\s*[-+]?(\\d+\\.?\\d*|\\.\\d+)"));
    return number.match(text).hasMatch() ? QVariant(plat::vbVal(text)) : QVariant();
}

// The button as screen readers see it: a spin button named by the control it is spoken
// by (its field or the field's label), else by a name its code gave it; its value is what
// its value control shows, as text and, where that begins with a number, as a number.
// The text cannot be edited here: the button only steps it.
class UpDownAccessible : public QAccessibleWidget, public QAccessibleValueInterface, public ReadOnlyAccessibleText {
public:
    explicit UpDownAccessible(UpDownButton* button) : QAccessibleWidget(button, QAccessible::SpinBox) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return value();
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        // The name is read from the source's interface on each query, so a label renamed later is
        // heard with its new name.
        if (QWidget* source = button()->spokenBy()) {
            if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(source))
                return iface->text(QAccessible::Name);
        }
        // An accessible name that merely repeats the object name is not spoken; an empty name is
        // returned instead.
        return button()->accessibleName() == button()->objectName() ? QString() : button()->accessibleName();
    }

    // Value.
    QVariant currentValue() const override { return leadingNumber(value()); }
    // Writes are ignored: the button changes its value only by stepping.
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return {}; }
    QVariant minimumValue() const override { return {}; }
    QVariant minimumStepSize() const override { return {}; }

private:
    UpDownButton* button() const { return static_cast<UpDownButton*>(widget()); }
    QString value() const { return button()->valueText(); }
    QString readText() const override { return value(); }
};

// Qt asks this factory for each object needing an interface; it answers only for this exact class
// name and leaves every other object to other factories.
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
    // A function-local static runs the lambda once, so the factory is installed by the first
    // button made and never again.
    static const bool installed = [] {
        QAccessible::installFactory(&upDownAccessible);
        return true;
    }();
    (void)installed;
    setControlName(this, name);
    // Tab reaches it (the arrow keys step it) and screen readers know it takes the
    // keyboard; a click steps it without taking the focus.
    setFocusPolicy(Qt::TabFocus);
    repeat_.onTimer = [this] { repeatTick(); };
}

void UpDownButton::setSpokenBy(QWidget* source)
{
    spokenBy_ = source;
    watchValueSource();
}

void UpDownButton::setValueShownBy(QWidget* source)
{
    valueShownBy_ = source;
    watchValueSource();
}

QWidget* UpDownButton::valueShownBy() const
{
    if (valueShownBy_)
        return valueShownBy_;
    // The spoken-by control gives the value only when it is a QLineEdit; a label gives none.
    return qobject_cast<QLineEdit*>(spokenBy_.data());
}

QString UpDownButton::valueText() const
{
    const QWidget* source = valueShownBy();
    if (!source)
        return {};
    if (const auto* field = qobject_cast<const QLineEdit*>(source))
        return field->text();
    return shownCaption(source);
}

void UpDownButton::watchValueSource()
{
    QWidget* source = valueShownBy();
    if (!source)
        return;
    // Records the current text as already heard, so attaching a source sends no change event for
    // the text it already shows.
    announced_ = valueText();
    if (!valuedButtons().contains(this))
        valuedButtons().append(this);
    // The dynamic property marks a field already connected, so repeated calls add no second
    // connection.
    if (auto* field = qobject_cast<QLineEdit*>(source); field && !field->property("ctlValueWatched").toBool()) {
        field->setProperty("ctlValueWatched", true);
        connect(field, &QLineEdit::textChanged, this, [this, field] {
            if (valueShownBy() == field)
                announceValue();
        });
    }
}

void UpDownButton::announceValue()
{
    const QString now = valueText();
    if (now == announced_)
        return;
    const QString before = announced_;
    announced_ = now;
    if (!QAccessible::isActive())
        return;
    // The value event carries the leading number, or a null variant for text such as "slow"; the
    // text event replaces the whole old text, starting at position 0.
    QAccessibleValueChangeEvent value(this, leadingNumber(now));
    QAccessible::updateAccessibility(&value);
    QAccessibleTextUpdateEvent text(this, 0, before, now);
    QAccessible::updateAccessibility(&text);
}

void followShownValue(QWidget* changed)
{
    QList<QPointer<UpDownButton>>& buttons = valuedButtons();
    buttons.removeAll(nullptr);
    // Iterates a copy, so the loop is not disturbed if the list changes while a button announces.
    for (const QPointer<UpDownButton>& button : QList<QPointer<UpDownButton>>(buttons))
        if (button && button->valueShownBy() == changed)
            button->announceValue();
}

SpinDirection UpDownButton::directionAt(int pos, int extent, Orientation orientation)
{
    // Comparing 2*pos with extent avoids rounding extent/2. On a 25-pixel vertical button, pos 12
    // (24<25) is up and pos 13 (26>25) is down, so no pixel hits the middle; on a 24-pixel one,
    // pos 12 gives kSpinNone.
    const int twice = 2 * pos;
    if (twice == extent)
        return kSpinNone;
    if (orientation == Vertical)
        return twice < extent ? kSpinUp : kSpinDown;
    // Horizontal reverses the test: the right half, with the larger pos, is up.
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
    // The immediate step comes after the state is set, so onStep handlers already read the new
    // pressed() and pressDirection().
    step();
}

void UpDownButton::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    // release runs before onMouseUp, so a MouseUp handler already sees pressed() false and no more
    // repeats.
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
    // With a press at t=0, ticks at 125 through 1000 ms do nothing; the first to step comes at
    // about 1125 ms, and then every 125 ms.
    if (plat::tickMs() <= pressTime_ + kSpinRepeatDelayMs)
        return;
    step();
}

void UpDownButton::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Hiding ends a press whose release may never arrive, so the timer stops stepping an unseen
    // button.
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
    // The second half takes the extra pixel of an odd size: at 25 pixels high the halves are 12
    // and 13.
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
        // Only the half matching the held direction is drawn sunken; a press on the middle line
        // (kSpinNone) sinks neither.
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
