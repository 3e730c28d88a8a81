#pragma once
// The up/down press surface beside a numeric field. A press in the upper half means
// up, in the lower half down, exactly on the middle line neither (the left/right variant:
// right half up, left half down). The raw MouseDown/MouseUp events carry twips.
// Stepping: the press steps once at once (onStep) unless it was on the middle line;
// while the button stays pressed, the repeat timer (125 ms) steps again on every tick
// that comes more than 1000 ms after the press, measured on the program's clock
// (plat::tickMs, a FakeClock in tests). The release, hiding or disabling ends it.
// Change runs after every step, as the control's own value would change.
// Screen readers meet it as a spin button that takes the keyboard, named by the control
// it is spoken by and valued by the control that shows what it sets.
#include "platform/controls/event.h"
#include "platform/controls/vb_timer.h"

#include <QPointer>
#include <QWidget>
#include <cstdint>

namespace ctl {

enum SpinDirection : int { kSpinNone = -1, kSpinUp = 0, kSpinDown = 1 };

constexpr int kSpinRepeatDelayMs = 1000;
constexpr int kSpinRepeatIntervalMs = 125;

class UpDownButton : public QWidget {
    Q_OBJECT

public:
    enum Orientation { Vertical, Horizontal };

    UpDownButton(const QString& name, Orientation orientation, QWidget* parent);

    Orientation orientation() const { return orientation_; }
    // Direction of a press at pos (pixels from the top, or from the left) on a button
    // extent pixels high (or wide).
    static SpinDirection directionAt(int pos, int extent, Orientation orientation);

    bool pressed() const { return pressed_; }
    SpinDirection pressDirection() const { return direction_; }
    int64_t pressTimeMs() const { return pressTime_; }
    Timer& repeatTimer() { return repeat_; }
    QSize sizeHint() const override;

    // The control whose name the button is spoken by (the field it steps, or the label
    // of that field): a screen reader hears "Time Base", never the button's control
    // name. It follows that control's name as it changes.
    void setSpokenBy(QWidget* source);
    QWidget* spokenBy() const { return spokenBy_; }

    // The control that shows the value the button sets: the label beside it (a time base,
    // a scale) or the field it steps. A screen reader hears that text as the button's
    // value, and hears it again whenever it changes. Without one, a button spoken by a
    // field has the field's text as its value.
    void setValueShownBy(QWidget* source);
    QWidget* valueShownBy() const;
    // The value as the button speaks it: what its value control shows now.
    QString valueText() const;

    // Raw events (button 1 left, 2 right, 4 middle; x, y in twips).
    Event<void(int button, int shift, int x, int y)> onMouseDown;
    Event<void(int button, int shift, int x, int y)> onMouseUp;
    // One step in a direction (kSpinUp or kSpinDown).
    Event<void(SpinDirection direction)> onStep;
    Event<void()> onChange;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    friend void followShownValue(QWidget* changed);
    void step();
    void watchValueSource();
    // Tells screen readers the value when it differs from the one they heard last.
    void announceValue();
    void release();
    void repeatTick();

    Orientation orientation_;
    Timer repeat_;
    bool pressed_ = false;
    SpinDirection direction_ = kSpinNone;
    int64_t pressTime_ = 0;
    QPointer<QWidget> spokenBy_;
    QPointer<QWidget> valueShownBy_;
    QString announced_;
};

// The text `changed` shows is new: every up/down button whose value it shows says its
// value again. Called by the control layer wherever a caption is set.
void followShownValue(QWidget* changed);

} // namespace ctl
