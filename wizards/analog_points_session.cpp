/*
 * Drives the monitor-focus window's Set, Close and Cancel against the amplifier through `access_`.
 * The AnalogPoints state is loaded from the parameter image of the current channel, checked,
 * written parameter by parameter, confirmed with an operation and read back. Set and Close run
 * their write with the window disabled, and a complete write ends by reading the page back and
 * reloading the fields.
 */
#include "wizards/analog_points_session.h"
#include "wizards/wizard_link.h"

#include "frame/core/messages.h"
#include "link/link_codes.h"
#include "link/system_image.h"
#include "link/link_types.h"
#include "link/param_record.h"
#include "link/settings_access.h"
#include "lang/message_ids.h"

namespace wiz {

namespace {

const QString kOk = QStringLiteral("0000");

bool yes(long messageId)
{
    return fnkMessageBox(messageId, vbYesNo + vbQuestion + vbDefaultButton2) == vbYes;
}

// The window disabled for the guard's life, enabled again on every way out.
class DisabledWindow {
public:
    explicit DisabledWindow(PointsWindow& window) : window_(window) { window_.enableWindow(false); }
    ~DisabledWindow() { window_.enableWindow(true); }
    DisabledWindow(const DisabledWindow&) = delete;
    DisabledWindow& operator=(const DisabledWindow&) = delete;

private:
    PointsWindow& window_;
};

} // namespace

PointsWindow& AnalogPointsSession::shown()
{
    // With no window attached, a static default window takes the calls, so callers need no null
    // test.
    static PointsWindow none;
    return window ? *window : none;
}

void AnalogPointsSession::reloadFromImage()
{
    points.source = pointsSourceFromImage(access_.image().gTypParamImage, access_.image().ampTypeOf(access_.image().gIntCurCh));
    points.loadFields();
}

void AnalogPointsSession::open()
{
    reloadFromImage();
}

bool AnalogPointsSession::checkInputs()
{
    const std::optional<PointsFailure> failure = points.check();
    if (!failure)
        return true;
    fnkMessageBox(failure->messageId, vbOKOnly + vbExclamation, failure->insert1, failure->insert2);
    shown().focusField(failure->field);
    return false;
}

bool AnalogPointsSession::write()
{
    bool wroteSome = false;
    bool completed = true;
    for (const PointWrite& w : points.writes()) {
        // The first write that does not answer "0000" stops the rest, in the order `writes` gives.
        if (access_.writeParam(w.code, access_.image().gIntCurCh, w.value, 0) != kOk) {
            completed = false;
            break;
        }
        wroteSome = true;
    }
    if (completed && access_.sendOperation(enmOperationCode::OpMonitorFocus, access_.image().gIntCurCh, kOk, 0) != kOk)
        completed = false;
    if (completed) {
        // A failed read-back counts as a failed write even when every parameter and the operation
        // went through.
        if (!access_.readGroup(kMonitorFocusPage, 0))
            return false;
        reloadFromImage();
        return true;
    }
    // The steps that answered stay written: the image follows the amplifier, the
    // fields keep the entries.
    if (wroteSome && access_.readGroup(kMonitorFocusPage, 0))
        points.source = pointsSourceFromImage(access_.image().gTypParamImage, access_.image().ampTypeOf(access_.image().gIntCurCh));
    return false;
}

void AnalogPointsSession::confirmWrite(bool ask, bool keepEdits)
{
    // Set gives up quietly when nothing differs, and this return skips the refresh too.
    if (ask && points.unchanged())
        return;
    if (!ask) {
        if (!write())
            tellFailure(msg::kMonitorFocusNotWritten, vbOKOnly + vbExclamation);
        return;
    }
    if (yes(msg::kMonitorFocusChangedWrite)) {
        if (!write())
            tellFailure(msg::kMonitorFocusNotWritten, vbOKOnly + vbExclamation);
    } else if (!keepEdits) {
        reloadFromImage();
    }
    shown().refresh();
}

void AnalogPointsSession::set()
{
    if (!checkInputs())
        return;
    // The guard re-enables the window on every return from confirmWrite.
    const DisabledWindow disabled(shown());
    confirmWrite(true, true);
}

bool AnalogPointsSession::close()
{
    // A return of true lets the window close; only a failed check keeps it open, so the focus can
    // go to the refused field.
    if (!points.changedForClose())
        return true;
    if (!yes(msg::kSettingsChangedWrite))
        return true;
    if (!checkInputs())
        return false;
    const DisabledWindow disabled(shown());
    // The user has already agreed, so confirmWrite writes without asking again.
    confirmWrite(false, false);
    return true;
}

void AnalogPointsSession::cancel()
{
    reloadFromImage();
    shown().refresh();
}

} // namespace wiz
