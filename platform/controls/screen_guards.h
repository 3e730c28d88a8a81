#pragma once
// The screen's mouse pointer and the repaint suspension.
// - screenMousePointer()/setScreenMousePointer(): 0 default, 11 hourglass (others are
//   shown as the default arrow). HourglassScope keeps the pointer, shows the hourglass
//   and puts the kept pointer back when it ends, so nested scopes restore correctly.
// - RepaintSuspender stops a window's repainting until it ends (also on an exception),
//   then restores the earlier state and repaints.
#include <QPointer>
#include <QWidget>

namespace ctl {

enum MousePointer : int { kVbDefault = 0, kVbArrow = 1, kVbHourglass = 11 };

int screenMousePointer();
void setScreenMousePointer(int pointer);
// The default pointer again, without a wait cursor left over.
void resetScreenMousePointer();

class HourglassScope {
public:
    HourglassScope();
    ~HourglassScope();
    HourglassScope(const HourglassScope&) = delete;
    HourglassScope& operator=(const HourglassScope&) = delete;

private:
    int kept_;
};

class RepaintSuspender {
public:
    explicit RepaintSuspender(QWidget* window);
    ~RepaintSuspender();
    RepaintSuspender(const RepaintSuspender&) = delete;
    RepaintSuspender& operator=(const RepaintSuspender&) = delete;

private:
    QPointer<QWidget> window_;
    bool wasEnabled_;
};

} // namespace ctl
