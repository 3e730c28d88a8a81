#include "monitoring/channel_header/channel_change.h"

#include "frame/config/setting_ini.h"
#include "frame/core/startup_globals.h"
#include "link/link_state.h"
#include "monitoring/shared/type_columns.h"

#include <exception>

namespace channelheader {

int adjustedSubDigital(int counter, long imageMode, long readMode)
{
    return cfg::subDigitalAfterModeChange(counter, imageMode, readMode);
}

ChangeResult changeChannel(int channel, ChangeServices& s)
{
    const int mode = s.screenMode();
    const int previousChannel = gIntCurCh;
    const int previousModel = s.modelIndex();

    // The edits of the open settings page are settled first.
    if (mode == 3) {
        const int page = s.settingsOpenPage();
        if (s.settingsCheck(page))
            s.settingsApply(page, 0);
    }

    // The polling of the screen in front stops while the channel changes.
    int stoppedInterval = 0;
    bool stoppedGraph = false;
    if (mode == 1) {
        stoppedInterval = s.digTimerInterval();
        s.setDigTimerInterval(0);
    } else if (mode == 2 && s.graphRunning()) {
        s.stopGraph();
        stoppedGraph = true;
    }

    const int pointer = s.mousePointer();
    bool waitShown = false;
    // Every way out closes the wait box and gives the toolbar back; a failed change
    // also restores the previous channel and its polling.
    auto finish = [&](bool failed) {
        if (waitShown)
            s.showWaitBox(false);
        s.enableToolbar(true);
        s.setMousePointer(pointer);
        if (!failed)
            return;
        gIntCurCh = static_cast<int16_t>(previousChannel);
        s.selectChannelQuietly(previousChannel);
        s.setModelIndex(previousModel);
        if (stoppedInterval != 0)
            s.setDigTimerInterval(stoppedInterval);
        if (stoppedGraph)
            s.restartGraph();
    };

    try {
        s.dispChannel(channel);
        s.setMousePointer(11);
        s.enableToolbar(false);
        s.showWaitBox(true);
        waitShown = true;
        if (s.settingsVisible())
            s.unloadSettings();
        gIntCurCh = static_cast<int16_t>(channel);
        if (mon::kSubDisplayFollowsIntensity.of(lnk::ampTypeOf(channel))) {
            double value = 0;
            if (s.readIntensityMode(channel, value) != QLatin1String("0000")) {
                finish(true);
                return ChangeResult::ReadFailed;
            }
            gIntSubDigitalIndex = adjustedSubDigital(gIntSubDigitalIndex, s.imageIntensityMode(),
                                                     static_cast<long>(value));
        }
        core::clearOpenDialogs();
        s.switchScreen(mode);
        finish(false);
        return ChangeResult::Changed;
    } catch (const std::exception& error) {
        finish(true);
        s.reportError(QString::fromLocal8Bit(error.what()));
        return ChangeResult::Error;
    }
}

} // namespace channelheader
