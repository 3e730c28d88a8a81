#pragma once
// The analogue output two-point window's procedures without widgets: opening from the
// parameter image, the checks with their messages, Set, Close and Cancel, and the write
// of the four parameters followed by the take-over operation and a fresh read of the
// group. The window binds its controls to the fields and redraws after each call.
#include "wizards/analog_points.h"

namespace lnk {
class SettingsAccess;
} // namespace lnk

namespace wiz {

// What the session asks of its window; the defaults do nothing.
class PointsWindow {
public:
    virtual ~PointsWindow() = default;
    // A refused field gets the focus with its whole text selected (field as in
    // PointsFailure).
    virtual void focusField(int) {}
    // The fields and the grid are to be shown again.
    virtual void refresh() {}
    // The window is disabled while a write runs, so that no second write can start.
    virtual void enableWindow(bool) {}
};

class AnalogPointsSession {
public:
    // The settings access of the amplifier the procedures talk to (not owned).
    explicit AnalogPointsSession(lnk::SettingsAccess& access) : access_(access) {}

    AnalogPoints points;
    // The window (nullptr: none); not owned.
    PointsWindow* window = nullptr;

    // The fields from the image of the current channel.
    void open();
    // fnkCheckMonitorInputs: false after the first refused field's message.
    bool checkInputs();
    // cmdSettei: check, then ask (message 307) and write.
    void set();
    // cmdTojiru: true when the window is to close (a refused field keeps it open).
    bool close();
    // cmdCancel: the fields back to the amplifier's values.
    void cancel();

    // fnkWriteMonitorFocus: C017, C019, C01B, C01D, operation "43", a fresh read of the
    // group; true when every step answered "0000". After a write that stopped part way
    // the group is read again, so that the image holds what the amplifier took.
    bool write();

private:
    void confirmWrite(bool ask, bool keepEdits);   // subConfirmMonitorWrite
    void reloadFromImage();
    PointsWindow& shown();

    lnk::SettingsAccess& access_;
};

} // namespace wiz
