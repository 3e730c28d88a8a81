/*
 * Runs a change of the current channel as one sequence over the parts it is handed. It first
 * settles the open settings page, then stops the front screen's polling. It shows the new
 * channel's model, disables the toolbar and shows the wait box. It writes the channel into the
 * system image, reads the intensity mode where the channel type needs it, and switches the screen
 * again. A local finish step closes the wait box and returns the toolbar and mouse pointer on
 * every exit. After a failed read or an exception it also restores the previous channel, model
 * selection and polling.
 */
#include "monitoring/channel_header/channel_change.h"

#include "frame/config/setting_ini.h"
#include "frame/core/interface_state.h"
#include "frame/core/messages.h"
#include "frame/core/startup_globals.h"
#include "frame/shell/mode_screen.h"
#include "link/link_types.h"
#include "link/settings_access.h"
#include "link/system_image.h"
#include "monitoring/channel_header/channel_header_hooks.h"
#include "monitoring/shared/monitoring_services.h"
#include "monitoring/shared/type_columns.h"
#include "platform/controls/screen_guards.h"

#include <exception>

namespace channelheader {

int adjustedSubDigital(int counter, long imageMode, long readMode)
{
    return cfg::subDigitalAfterModeChange(counter, imageMode, readMode);
}

ChangeResult changeChannel(int channel, const ChangeParts& parts)
{
    ChangeHeader& header = parts.header;
    const int mode = gBytScreenMode;
    lnk::SystemImage& image = parts.amplifier.image();
    // The previous channel and model selection are kept so that a failed change can put them back.
    const int previousChannel = image.gIntCurCh;
    const int previousModel = header.modelIndex();

    // The edits of the open settings page are settled first.
    if (mode == 3) {
        // Settings tabs count from 1 and pages from 0, so tab 2 is page 1; a page is settled only
        // when its check reports pending edits.
        const int page = parts.settings.settingsSelectedTab() - 1;
        if (parts.checks.cfg_Koushin_Chk(page))
            parts.checks.cfg_Koushin_Se(page, 0);
    }

    // The polling of the screen in front stops while the channel changes.
    int stoppedInterval = 0;
    bool stoppedGraph = false;
    // Mode 1 polling is stopped by setting its interval to 0, and mode 2 only while the graph
    // runs; a stopped interval of 0 is never restored.
    if (mode == 1) {
        stoppedInterval = parts.display.pollInterval();
        parts.display.setPollInterval(0);
    } else if (mode == 2 && parts.graph.running()) {
        parts.graph.stopRun();
        stoppedGraph = true;
    }

    const int pointer = ctl::screenMousePointer();
    bool waitShown = false;
    // Every way out closes the wait box and gives the toolbar back; a failed change
    // also restores the previous channel and its polling.
    auto finish = [&](bool failed) {
        if (waitShown)
            header.showWaitBox(false);
        header.enableToolbarAndMenus(true);
        ctl::setScreenMousePointer(pointer);
        if (!failed)
            return;
        image.gIntCurCh = static_cast<int16_t>(previousChannel);
        header.selectChannelQuietly(previousChannel);
        header.setModelIndex(previousModel);
        if (stoppedInterval != 0)
            parts.display.setPollInterval(stoppedInterval);
        if (stoppedGraph)
            parts.graph.restartTimer();
    };

    try {
        // The model box is updated before the image's current channel changes.
        header.subDispChannel(channel);
        ctl::setScreenMousePointer(ctl::kVbHourglass);
        header.enableToolbarAndMenus(false);
        header.showWaitBox(true);
        waitShown = true;
        if (parts.settings.settingsVisible())
            parts.settings.unloadSettings();
        // The channel is written before the read and the switch, so both address the new channel.
        image.gIntCurCh = static_cast<int16_t>(channel);
        if (mon::kSubDisplayFollowsIntensity.of(image.ampTypeOf(channel))) {
            double value = 0;
            // "8004" is read as one byte; any code other than "0000" ends the change with a
            // restore and ReadFailed.
            if (parts.amplifier.readParam(QStringLiteral("8004"), channel, value, FormatByte)
                != QLatin1String("0000")) {
                finish(true);
                return ChangeResult::ReadFailed;
            }
            // The parameter image still holds the previous channel's mode.
            gIntSubDigitalIndex = adjustedSubDigital(gIntSubDigitalIndex,
                                                     static_cast<long>(image.gTypParamImage.lngIntensityMode),
                                                     static_cast<long>(value));
        }
        core::clearOpenDialogs();
        parts.program.switchScreen(mode);
        finish(false);
        return ChangeResult::Changed;
    } catch (const std::exception& error) {
        // An exception restores the previous state first and then reports its text, converted from
        // the local 8-bit encoding.
        finish(true);
        subReportError(QString::fromLocal8Bit(error.what()));
        return ChangeResult::Error;
    }
}

} // namespace channelheader
