#pragma once
// How a container gives a control its window: the control makes a child widget of the
// container's widget, created hidden, and keeps its extent in HIMETRIC units
// (0.01 mm; 2540 per inch at 96 pixels per inch).
#include "platform/com/com_base.h"

class QWidget;

namespace qcom {

class IControlWindow : public IUnknown {
public:
    // Makes the control's window as a hidden child of parent (once; a second call gives
    // the same window). The window belongs to its parent from then on.
    virtual HResult CreateControlWindow(QWidget* parent, QWidget** window) = 0;
    // The window, or nullptr when none has been made or it has been destroyed.
    virtual HResult GetControlWindow(QWidget** window) = 0;
    virtual HResult GetExtent(uint32_t* cx, uint32_t* cy) = 0;
    // Sets the extent and resizes the window to match.
    virtual HResult SetExtent(uint32_t cx, uint32_t cy) = 0;

protected:
    ~IControlWindow() = default;
};

// Conversions between pixels and HIMETRIC at 96 pixels per inch, rounding to nearest.
int himetricToPixels(uint32_t himetric);
uint32_t pixelsToHimetric(int pixels);

} // namespace qcom
