#include "monitoring/digital_registration.h"

#include "frame/mode_screen_standins.h"
#include "frame/screen_switching.h"
#include "link/group_readers.h"
#include "monitoring/channel_header_offline.h"
#include "monitoring/digital_config_window.h"
#include "monitoring/digital_display.h"

namespace {

FrmDigMain* createdDisplay()
{
    return dynamic_cast<FrmDigMain*>(fnkScreenIfCreated(QStringLiteral("frmDigMain")));
}

} // namespace

void subRegisterDigitalDisplay()
{
    subRegisterScreenFactory(QStringLiteral("frmDigMain"), &fnkCreateDigitalDisplay);
    subRegisterScreenFactory(QStringLiteral("frmDigEditSub"), &fnkCreateDigEditSub);
    subRegisterScreenFactory(QStringLiteral("frmCommonOffline"), &fnkCreateChannelHeaderOffline);

    ScreenServices& s = fnkScreenServices();
    s.digMainInit = [] {
        if (FrmDigMain* display = fnkDigitalDisplay())
            display->DigMainInit();
    };
    s.resumeMonitoring = [] { subResumeMonitoring(); };
    // Leaving the display clears its poll state; it goes on polling behind the
    // other screens.
    s.leaveDigitalDisplay = [] {
        if (FrmDigMain* display = createdDisplay())
            display->resetPollGuard();
    };
    s.clearLiveTimerGuard = [] {
        if (FrmDigMain* display = createdDisplay())
            display->resetPollGuard();
    };
    s.digTimerInterval = [] {
        FrmDigMain* display = createdDisplay();
        return display ? display->pollInterval() : 0;
    };
    s.setDigTimerInterval = [](int interval) {
        if (FrmDigMain* display = createdDisplay())
            display->setPollInterval(interval);
    };
    // After a settings write (and when the display is shown online) the link restarts
    // the polling of the visible display, at once.
    lnk::resumeDigitalDisplay = [] {
        if (FrmDigMain* display = createdDisplay(); display && display->visible())
            display->setPollInterval(1);
    };
}
