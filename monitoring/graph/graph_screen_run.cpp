/*
 * Starts and stops a graph run and paces its reads. A Start click checks that there is an output
 * to read, restores live settings held aside, shows the windows and hands over to subGrpStart.
 * subGrpStart toggles: its start branch prepares the model, sends the start commands and arms with
 * tmrgrpData_TimerOnOff(0), and its stop branch clears the run flags and disarms with
 * tmrgrpData_TimerOnOff(1). While armed, each timer tick reads once, unless a dialog is open, and
 * then sets the next interval. model_.run.sensorPanel.running is set true only when arming, and
 * every tick and the toggle consult it.
 */
#include "monitoring/graph/graph_screen.h"

#include "frame/config/app_config.h"
#include "frame/config/view_file_globals.h"
#include "frame/core/common_helpers.h"
#include "frame/core/interface_state.h"
#include "frame/core/language_library.h"
#include "frame/core/messages.h"
#include "lang/message_ids.h"
#include "link/graph_reads.h"
#include "link/system_image.h"
#include "monitoring/graph/graph_acquisition.h"
#include "monitoring/graph/graph_display.h"
#include "monitoring/graph/graph_options_model.h"
#include "monitoring/graph/graph_panels.h"
#include "monitoring/graph/graph_redraw.h"
#include "monitoring/graph/graph_window.h"
#include "monitoring/graph/graph_window_scales.h"
#include "monitoring/shared/graph/graph_panel_model.h"
#include "monitoring/shared/graph/graph_model.h"
#include "monitoring/shared/graph/graph_state.h"
#include "platform/com/igraph.h"
#include "platform/controls/picture_box.h"
#include "platform/controls/command_button.h"
#include "platform/controls/label.h"
#include "platform/controls/scroll_bar.h"
#include "platform/controls/up_down_button.h"
#include "platform/vb_number.h"

#include <algorithm>

// The graph screen's run: Start and Stop, the acquisition timer and its reads, the
// locking of the other screens while a run goes on, the trigger mode and the sampling
// position.

namespace mon {

void GraphScreen::startStopClicked()
{
    core::guarded([this] {
        // Offline there is nothing to read: the grey picture starts no run.
        if (reads_.image().gLngOnline == 0 && !model_.run.sensorPanel.running)
            return;
        // The first target output comes from the settings held aside while a loaded wave file
        // holds the windows (gIntLiveSettingsSaved -1), otherwise from the live settings. If it is
        // -1 or there is no bank output, the run would read nothing, so message 11806 ends the
        // click.
        const int first = model_.run.gIntLiveSettingsSaved == -1 ? model_.run.gArySavedTargetOut[0] : model_.settings.gAryTargetOut[0];
        if (host_.bankOutputCount(reads_.image()) <= 0 || first == -1) {
            fnkMessageBox(11806, vbOKOnly);
            return;
        }
        // The held-aside live settings go back before the run, so the run uses the live layout and
        // not the loaded file's; SetOptionData then refreshes the options from them.
        if (model_.run.gIntLiveSettingsSaved == -1) {
            restoreLiveSettings(model_);
            SetOptionData();
        }
        // Only a start checks the chosen outputs against those connected. None connected ends the
        // click with the same message; a changed choice refreshes the options first.
        if (!model_.run.sensorPanel.running) {
            switch (mon::holdChoiceToConnected(model_, reads_.image())) {
            case mon::HeldChoice::NoneConnected: fnkMessageBox(11806, vbOKOnly); return;
            case mon::HeldChoice::Held: SetOptionData(); break;
            case mon::HeldChoice::Unchanged: break;
            }
        }
        for (int n = 0; n < gIntGrpWindowCount; ++n)
            if (FrmGrpA* w = mon::grpWindow(n))
                w->show();
        placeWindowsSideBySide();
        // The live settings count as in force again. A wave number of 0, or one left from an
        // overlaid wave file (piDrawFlag 1), becomes a single wave, and the overlay flag is
        // cleared.
        model_.run.gIntLiveSettingsSaved = 0;
        if (gIntWaveNumber == 0 || model_.run.sensorPanel.piDrawFlag == 1)
            gIntWaveNumber = 1;
        model_.run.sensorPanel.piDrawFlag = 0;
        // subGrpStart toggles, so the same click stops a run already going.
        subGrpStart();
    });
}

void GraphScreen::samplingPositionStep(int direction)
{
    // Direction 0 steps the position up and any other value steps it down, held within 0..5.
    // Nothing is sent (false); for example, a step up at 5 leaves 5 and the label shows 100.
    if (direction == 0 && model_.run.gIntSamplingIchi < 5)
        ++model_.run.gIntSamplingIchi;
    else if (direction != 0 && model_.run.gIntSamplingIchi > 0)
        --model_.run.gIntSamplingIchi;
    subGrpSetSamplingIchi(false);
}

void GraphScreen::acquisitionTimerTick()
{
    // A tick already queued when the run stopped reads nothing.
    if (!model_.run.sensorPanel.running)
        return;
    // A read is skipped while any dialog is open, but the next one is still scheduled, so reads
    // resume once the dialogs close.
    if (gIntOpenDialogs == 0)
        acquisition_->tick();
    scheduleNextRead();
}

void GraphScreen::scheduleNextRead()
{
    // The timer wakes the program when the next read is due instead of every
    // millisecond; a read held back by an open dialog is looked for again shortly.
    constexpr int64_t kHeldBackRetryMs = 10;
    FrmGrpSensor* sensor = mon::grpSensor();
    // Nothing is set once the timer is disabled or its interval is 0, as a stop leaves it, so this
    // does not put an interval on a stopped timer.
    if (!sensor || !model_.run.sensorPanel.running || !sensor->tmrgrpDataCWF.enabled()
        || sensor->tmrgrpDataCWF.interval() <= 0)
        return;
    int64_t wait = msUntilNextRead(model_);
    // A read already due gets the shortest wait: 1 ms, or 10 ms while a dialog holds reads back.
    // Waits are capped at 1000 ms; for example, 2500 ms until the next read sets 1000, so the
    // timer checks again within a second.
    if (wait <= 0)
        wait = gIntOpenDialogs != 0 ? kHeldBackRetryMs : 1;
    sensor->tmrgrpDataCWF.setInterval(static_cast<int>(std::min<int64_t>(wait, 1000)));
}

void GraphScreen::subTriggerMode()
{
    core::guarded([this] {
        model_.run.gIntTriggerMode = fnkCurrentTrigger(gTypAppConfig, gTypBank);
        FrmGrpSensor* sensor = mon::grpSensor();
        // Trigger mode 2 halves the sampling-position maximum (286.875 against 573.75), puts the
        // position back to 0 and disables its up-down control and label. Other modes only restore
        // the maximum and leave those controls as they were.
        if (model_.run.gIntTriggerMode == 2) {
            model_.run.gDblSamplePosMax = 286.875;
            model_.run.gIntSamplingIchi = 0;
            if (sensor) {
                sensor->UpdSamplePos->setEnabled(false);
                sensor->lblSamplePos->setEnabled(false);
            }
        } else {
            model_.run.gDblSamplePosMax = 573.75;
        }
        subSendTimeBase(model_, reads_);
        // The label shows the stored scale X held within 4..8, the range a run uses.
        if (sensor)
            sensor->lblWidth->setCaption(mon::timeBaseLabelText(std::clamp(model_.settings.gLngScaleX, 4, 8)));
        subGrpSetSamplingIchi(false);
    });
}

void GraphScreen::subGrpSetSamplingIchi(bool booCommSend)
{
    core::guarded([this, booCommSend] {
        if (FrmGrpSensor* panel = mon::grpSensor())
            panel->lblSamplePos->setCaption(plat::vbStr(static_cast<int64_t>(model_.run.gIntSamplingIchi) * 20));
        if (!booCommSend)
            return;
        // The device is sent 4096 less 400 per step: position 3 sends 2896, position 0 sends 4096.
        // Any reply code other than 0000 is reported with the prefix 83.
        const QString result = reads_.sendSamplingPosition(plat::vbStr(static_cast<int64_t>(4096 - 400 * model_.run.gIntSamplingIchi))).code;
        if (result != QLatin1String("0000"))
            subReportError(QStringLiteral("83: %1").arg(result));
    });
}

void GraphScreen::subGrpStart()
{
    core::guarded([this] {
        FrmGrpSensor* panel = mon::grpSensor();
        model_.run.sensorPanel.lngYobiDatStart = 0;
        model_.run.sensorPanel.lngYobiDatEnd = 0;
        host_.setGrpModeMenu(reads_.image());
        // With a run going this call stops it. running goes false and the timer interval goes to 0
        // before subGrpAfter and the disarm, so a tick already queued reads nothing.
        if (model_.run.sensorPanel.running) {
            model_.run.sensorPanel.Now_Getting_Data = 0;
            --model_.buffers().gLngPlotBlockCount;
            reads_.image().gIntGrpCommState = 0;
            model_.run.sensorPanel.running = false;
            // runsEnded counts every stop, here and in stopRun.
            ++model_.run.sensorPanel.runsEnded;
            if (panel)
                panel->tmrgrpDataCWF.setInterval(0);
            subGrpAfter();
            tmrgrpData_TimerOnOff(1);
            // The history bar of the first graph window takes the keyboard straight from the
            // Stop picture; then the Start picture takes that one's place.
            for (int n = 0; n < kGrpWindowCount; ++n) {
                if (FrmGrpA* w = mon::grpWindow(n); w && w->visible()) {
                    w->scrollGrp->setFocus();
                    break;
                }
            }
            if (panel)
                panel->showRunState(false);
            padOnStop(model_, windowsInUse());
            host_.enableMainMenus(true);
            return;
        }

        // Now_Getting_Data -1 marks acquisition under way; while it is set, a graph window refuses
        // to close when it is the last one visible.
        model_.run.sensorPanel.Now_Getting_Data = -1;
        reads_.image().gIntGrpCommState = 1;
        model_.run.sensorPanel.piFileVersion = 2;
        resetForStart(model_);
        if (panel)
            panel->showRunPicture(true);
        model_.buffers().gLngPlotBlockCount = 0;
        // When the windows follow new outputs, their scale labels and the panel's scale texts are
        // redone before each window's start scale is copied.
        if (mon::followWindowOutputs(model_, access_)) {
            forGrpWindowsInUse([](FrmGrpA& w) { w.showScaleLabels(); });
            setPanelScaleTexts();
        }
        for (int w = 0; w < kGrpWindowCount; ++w)
            copyStartScale(model_, w);
        model_.settings.gLngScaleXLive = model_.settings.gLngScaleX;
        const SYSTEMTIME now = fnkLocalTime();
        model_.run.gTypGrpStart = GraphStartTime{now.wYear, now.wMonth, now.wDayOfWeek, now.wDay,
                                      now.wHour, now.wMinute, now.wSecond, now.wMilliseconds};
        model_.run.sensorPanel.dblMax = 0;
        model_.run.sensorPanel.dblMin = 0;
        model_.run.sensorPanel.bIniCnt = 0;
        // If the start commands fail, acquisition is marked off and nothing is armed: running
        // stays false and the other screens stay unlocked.
        if (!sendStartCommands(model_, reads_)) {
            model_.run.sensorPanel.Now_Getting_Data = 0;
            return;
        }
        // The timer is armed and the screens locked only after the commands went out. Each window
        // then has both Y lines of both controls and drag-length labels 3 and 4 hidden, and is
        // redrawn.
        tmrgrpData_TimerOnOff(0);
        host_.clearCaptionAndComment();
        host_.enableMainMenus(false);
        forEachGrpWindow([this](FrmGrpA& w) {
            for (qcom::IGraph* act : {w.actGrp1(), w.actGrp2()}) {
                if (!act)
                    continue;
                act->SetYLineOnOff(0, qcom::VARIANT_FALSE);
                act->SetYLineOnOff(1, qcom::VARIANT_FALSE);
            }
            for (int k = 3; k <= 4; ++k)
                w.lblDragLength(k)->setVisible(false);
            redrawWindow(model_, w, -1);
        });
    });
}

void GraphScreen::tmrgrpData_TimerOnOff(int iFlg)
{
    core::guarded([this, iFlg] {
        FrmGrpSensor* sensor = mon::grpSensor();
        FrmGrpSetting* setting = mon::grpSetting();
        // Flag 0 arms and any other value disarms. Disarming leaves running as it is, so callers
        // clear running first (see subGrpStart's stop branch and stopRun).
        const bool arm = iFlg == 0;
        host_.enableBankPanel(arm ? 0 : 1);
        if (arm) {
            model_.run.sensorPanel.running = true;
            if (sensor)
                sensor->showRunState(true);
            model_.run.gIntHoldGraphFlag = gIntGraphOption == 1 ? 1 : 0;
            // A time base outside the live range would leave a running display that
            // reads nothing: it is held within 4..8, and the user is told which one the
            // run takes instead of the stored one.
            const int32_t stored = model_.settings.gLngScaleX;
            // For example, a stored 2 becomes 4 and the message names 4's label; a stored 6 is
            // kept and no message appears.
            model_.settings.gLngScaleX = std::clamp(model_.settings.gLngScaleX, 4, 8);
            model_.settings.gLngScaleXLive = model_.settings.gLngScaleX;
            if (sensor)
                sensor->lblWidth->setCaption(mon::timeBaseLabelText(model_.settings.gLngScaleX));
            if (model_.settings.gLngScaleX != stored) {
                QString text = fncFenwickLoadResString(msg::kStoredTimeBaseNotForLive) + mon::timeBaseLabelText(model_.settings.gLngScaleX);
                fnkMessageBoxText(text, vbInformation);
            }
        }
        forEachGrpWindow([arm](FrmGrpA& w) { w.setRunLocked(arm); });
        if (sensor) {
            sensor->lblWidth->setEnabled(!arm);
            sensor->updWidth->setEnabled(!arm);
            // Graph options open only while disarmed and online.
            sensor->cmdGraphOption->setEnabled(!arm && reads_.image().gLngOnline != 0);
            sensor->tmrgrpDataCWF.setEnabled(arm);
            // An interval of 1 brings the first tick at once; each tick then sets the real wait
            // through scheduleNextRead.
            if (arm)
                sensor->tmrgrpDataCWF.setInterval(1);
        }
        if (setting)
            setting->setEnabled(!arm);
        host_.lockOtherScreens(arm);
        if (arm)
            model_.buffers().gLngPlotBlockCount = 0;
    });
}

bool GraphScreen::running()
{
    return model_.run.sensorPanel.running;
}

bool GraphScreen::timerRunning()
{
    FrmGrpSensor* sensor = mon::grpSensor();
    // A stop sets the interval to 0, so this reads false after a stop even if the timer is still
    // enabled.
    return sensor && sensor->tmrgrpDataCWF.enabled() && sensor->tmrgrpDataCWF.interval() > 0;
}

// Ends a run from outside. Unlike subGrpStart's stop branch, it runs no subGrpAfter and leaves the
// comm state, plot block count, focus and main menus as they are before disarming.
void GraphScreen::stopRun()
{
    model_.run.sensorPanel.running = false;
    ++model_.run.sensorPanel.runsEnded;
    model_.run.sensorPanel.Now_Getting_Data = 0;
    if (FrmGrpSensor* sensor = mon::grpSensor()) {
        sensor->showRunState(false);
        sensor->tmrgrpDataCWF.setInterval(0);
    }
    tmrgrpData_TimerOnOff(1);
}

void GraphScreen::restartTimer()
{
    // Re-arms without sending start commands: running goes true, the time base is clamped again
    // and the plot block count is reset.
    tmrgrpData_TimerOnOff(0);
}

void GraphScreen::startStop()
{
    // Goes straight to the toggle, without startStopClicked's output checks and live-settings
    // restore.
    subGrpStart();
}

} // namespace mon
