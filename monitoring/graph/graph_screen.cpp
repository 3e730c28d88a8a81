/*
 * Ties the graph windows and the two side panels to the graph model. GraphScreen makes the panels
 * and windows through their factories and binds each event to one of its handlers; the handlers
 * update the model, the panels' texts and the windows. It owns the acquisition, which draws
 * through WindowsInUse, and the view-field table built from the access image. Most handlers run
 * inside core::guarded and find the active window through shell::activeGraphNumber;
 * refreshCursorLabels moves that number for a while and then puts it back. GraphScreenHost
 * supplies the shell's hooks, and its versions here do nothing, return null, hide a window or
 * report the channel count.
 */
#include "monitoring/graph/graph_screen.h"

#include "frame/core/user_numbers.h"
#include "frame/core/interface_state.h"
#include "frame/core/language_library.h"
#include "frame/core/messages.h"
#include "frame/shell/main_window_globals.h"
#include "frame/shell/window_layout.h"
#include "link/graph_reads.h"
#include "link/range_areas.h"
#include "link/system_image.h"
#include "monitoring/graph/graph_acquisition.h"
#include "monitoring/graph/graph_blocks.h"
#include "monitoring/graph/graph_display.h"
#include "monitoring/graph/graph_info_panels.h"
#include "monitoring/graph/graph_markers.h"
#include "monitoring/graph/graph_option_dialog.h"
#include "monitoring/graph/graph_options_model.h"
#include "monitoring/graph/graph_panels.h"
#include "monitoring/graph/graph_redraw.h"
#include "monitoring/graph/graph_trace_slots.h"
#include "monitoring/graph/graph_view_fields.h"
#include "monitoring/graph/graph_window.h"
#include "monitoring/graph/graph_window_placing.h"
#include "monitoring/graph/graph_window_scales.h"
#include "monitoring/graph/wave_load_windows.h"
#include "monitoring/shared/graph/graph_buffers.h"
#include "monitoring/shared/graph/graph_dialogs.h"
#include "monitoring/shared/graph/graph_panel_model.h"
#include "monitoring/shared/graph/graph_scale.h"
#include "monitoring/shared/graph/graph_model.h"
#include "monitoring/shared/graph/graph_state.h"
#include "platform/com/igraph.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/command_button.h"
#include "platform/controls/focus_hold.h"
#include "platform/controls/focus_kept.h"
#include "platform/controls/focus_order.h"
#include "platform/controls/frame.h"
#include "platform/controls/label.h"
#include "platform/controls/mdi_main_form.h"
#include "platform/controls/scroll_bar.h"
#include "platform/controls/tab_strip.h"
#include "platform/controls/up_down_button.h"
#include "platform/vb_number.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScopeGuard>
#include <algorithm>
#include <functional>
#include <optional>

namespace mon {

void GraphScreenHost::enableBankPanel(int) {}

// By default the bank's outputs are the connected channel count, truncated to int.
int GraphScreenHost::bankOutputCount(const lnk::SystemImage& image)
{
    return static_cast<int>(image.gDblChCount);
}

void GraphScreenHost::lockOtherScreens(bool) {}
void GraphScreenHost::enableMainMenus(bool) {}
void GraphScreenHost::clearCaptionAndComment() {}

// The window is hidden rather than destroyed, so a window closed by the user keeps its state.
void GraphScreenHost::hideGraphWindow(ctl::Form* window)
{
    if (window)
        window->hide();
}

void GraphScreenHost::setGrpModeMenu(const lnk::SystemImage&) {}
void GraphScreenHost::logScaleLabels(const QString&, const QString&) {}
void GraphScreenHost::raiseSidePanels() {}

ctl::Form* GraphScreenHost::bankPanel()
{
    return nullptr;
}

ctl::Form* GraphScreenHost::wavePanel()
{
    return nullptr;
}

namespace {

// An up step maps to 0 and every other direction to 1, the direction codes the step handlers take.
int spinStep(ctl::SpinDirection direction)
{
    return direction == ctl::kSpinUp ? 0 : 1;
}

} // namespace

// The acquisition drawn in the graph windows in use.
class GraphScreen::WindowsInUse final : public AcquisitionView {
public:
    explicit WindowsInUse(GraphModel& model) : model_(model) {}
    void redrawWindows(int point) override { redrawWindowsInUse(model_, point); }
    void refreshTimeAxes() override
    {
        forGrpWindowsInUse([](FrmGrpA& w) { w.subDispTimeAxis(); });
    }
    // The factor reaches only the active window's first graph control; with no active window, or
    // no control, it is dropped.
    void setWaveFactor(double factor) override
    {
        if (FrmGrpA* w = mon::activeGrpWindow(); w && w->actGrp1())
            w->actGrp1()->put_pdblKeisu(factor);
    }

private:
    GraphModel& model_;
};

// The acquisition is handed *windowsInUse_, so windowsInUse_ has to be initialised before
// acquisition_.
GraphScreen::GraphScreen(GraphModel& model, GraphScreenHost& host, MonitoringServices& services, lnk::RangeAreas& access,
                         lnk::GraphReads& reads)
    : GraphModelService(model),
      host_(host),
      services_(services),
      access_(access),
      reads_(reads),
      windowsInUse_(std::make_unique<WindowsInUse>(model)),
      acquisition_(std::make_unique<GraphAcquisition>(model, reads, *windowsInUse_)),
      viewFields_(std::make_unique<GraphViewFields>(model, access.image()))
{
}

const cfg::ViewFieldTable& GraphScreen::viewFields() const
{
    return viewFields_->table();
}

GraphScreen::~GraphScreen()
{
    // Placing was given this screen and a callback that captures this; forgetting the screen here
    // keeps that registration from outliving it.
    forgetWindowPlacing(this);
}

void GraphScreen::placeWindowsSideBySide()
{
    // The panels go in the order bank, sensor, setting, wave, and any that is absent is null. The
    // callback lets the placing code run the whole arrangement again.
    placeWindowsBeside(model_, {host_.bankPanel(), grpSensor(), grpSetting(), host_.wavePanel()}, this,
                       [this] { placeWindowsSideBySide(); });
}

AcquisitionView& GraphScreen::windowsInUse()
{
    return *windowsInUse_;
}

GraphAcquisition& GraphScreen::acquisition()
{
    return *acquisition_;
}

FrmGrpA* GraphScreen::window(int n, ctl::MdiMainForm* mainWindow, shell::GraphControlFailureReport* graphFailures)
{
    // Each call binds the window again, so repeated calls for the same window reassign its
    // handlers rather than add new ones.
    FrmGrpA* w = createGrpWindow(model_, reads_.image(), n, mainWindow, graphFailures);
    if (w)
        bind(*w);
    return w;
}

FrmGrpSensor* GraphScreen::sensorPanel(ctl::MdiMainForm* mainWindow)
{
    // The factory can return the existing panel; binding it again then reassigns the same
    // handlers.
    FrmGrpSensor* panel = createGrpSensor(model_, reads_.image(), mainWindow);
    bind(*panel);
    return panel;
}

FrmGrpSetting* GraphScreen::settingPanel(ctl::MdiMainForm* mainWindow)
{
    FrmGrpSetting* panel = createGrpSetting(model_, mainWindow);
    bind(*panel);
    return panel;
}

void GraphScreen::bind(FrmGrpA& window)
{
    window.onMadeActive = [this] { activeWindowChanged(); };
    window.onClosedByUser = [this, &window] { host_.hideGraphWindow(&window); };
    window.onWavesCleared = [this] { host_.clearCaptionAndComment(); };
    window.onUnitChanged = [this](const QString& unit) { unitTextChanged(unit); };
}

void GraphScreen::bind(FrmGrpSensor& panel)
{
    panel.onStartStop = [this] { startStopClicked(); };
    panel.onActivate = [this] { raiseSidePanels(); };
    panel.cmdGraphOption->onClick = [this] { graphOptionClicked(); };
    panel.updWidth->onStep = [this](ctl::SpinDirection direction) { timeBaseStep(spinStep(direction)); };
    panel.UpdSamplePos->onStep = [this](ctl::SpinDirection direction) { samplingPositionStep(spinStep(direction)); };
    panel.tmrgrpDataCWF.onTimer = [this] { acquisitionTimerTick(); };
}

void GraphScreen::bind(FrmGrpSetting& panel)
{
    panel.onActivate = [this] { raiseSidePanels(); };
    panel.onPageChosen = [this](int page) { settingPageChosen(page); };
    panel.updHeight->onStep = [this](ctl::SpinDirection direction) { stepScaleY(spinStep(direction)); };
    panel.updOffset->onStep = [this](ctl::SpinDirection direction) { stepCentre(spinStep(direction)); };
    panel.cmd_Offset->onClick = [this] { centreInputClicked(); };
    panel.cmdMesureScale->onClick = [this] { measureScaleClicked(); };
    panel.cmbWave->onClick = [this, &panel] { waveChosen(panel.cmbWave->listIndex()); };
}

// The cursor-time labels of every window, walking the active window over them.
void GraphScreen::refreshCursorLabels()
{
    // Each window's Form_No is made active in turn while the labels are written, and then the
    // caller's number comes back. The panel's two labels therefore end up with the last window's
    // cursor values.
    const int active = shell::activeGraphNumber;
    forEachGrpWindow([this](FrmGrpA& w) {
        shell::activeGraphNumber = w.Form_No;
        if (FrmGrpSetting* panel = mon::grpSetting()) {
            panel->lblValue(3)->setCaption(core::shownNumber(model_.axes.gAryCursor1[static_cast<size_t>(w.Form_No)]));
            panel->lblValue(4)->setCaption(core::shownNumber(model_.axes.gAryCursor2[static_cast<size_t>(w.Form_No)]));
        }
    });
    shell::activeGraphNumber = active;
}

void GraphScreen::setPanelScaleTexts()
{
    FrmGrpSetting* panel = mon::grpSetting();
    // The active number is clamped to 0..kGrpWindowCount-1, so -1 reads window 0's scale.
    const size_t w = static_cast<size_t>(std::clamp(shell::activeGraphNumber, 0, kGrpWindowCount - 1));
    subDispScaleYLabel(model_);
    const QString perDivision = fnkScaleYText(model_.settings.gAryScaleY[w]);
    const QString offset = core::shownNumber(model_.settings.gAryOffSet[w]);
    if (panel) {
        panel->lblHeight->setCaption(perDivision);
        panel->lbl_Offset->setCaption(offset);
    }
    // The host gets the texts even when no scale panel exists.
    host_.logScaleLabels(offset, perDivision);
}

void GraphScreen::activeWindowChanged()
{
    setPanelScaleTexts();
    Set_TabNo();
    if (FrmGrpA* w = mon::activeGrpWindow())
        w->subSetGrpUnit();
}

void GraphScreen::unitTextChanged(const QString& unit)
{
    if (FrmGrpSetting* panel = mon::grpSetting())
        panel->lblOffsetmm(0)->setCaption(unit);
    // The one-shot viewer shows the unit as well; writing it loads the viewer, hidden.
    services_.oneShot().showUnit(unit);
    mon::setWaveGrid(model_);
}

void GraphScreen::graphOptionClicked()
{
    // The keyboard goes back to the button once the dialog is closed and the windows are
    // shown and placed again (a window resized on the way would take it for its history
    // bar, and each move would be heard).
    const QPointer<QWidget> opener = QApplication::focusWidget();
    // The hold is emplaced only when the run panel sits in an MDI area. The guard resets it before
    // giving the focus back, even if the dialog or the redraw throws.
    std::optional<ctl::FocusHold> hold;
    const auto giveBack = qScopeGuard([&hold, &opener] {
        hold.reset();
        // The opener gets the focus back only if it still exists and is a tab stop.
        if (opener && ctl::isTabStop(opener))
            ctl::returnFocusTo(opener);
    });
    core::guarded([this, &hold] {
        // Live settings held aside by a loaded wave come back before the dialog opens.
        restoreLiveSettings(model_);
        // SetOptionData is passed to the dialog as its callback.
        mon::showGraphOption(model_, reads_.image(), [this] { SetOptionData(); });
        if (FrmGrpSensor* panel = mon::grpSensor(); panel && panel->mdiParent()) {
            QList<QMdiSubWindow*> shown;
            for (int j = 0; j < kGrpWindowCount; ++j)
                if (FrmGrpA* w = mon::grpWindow(j); w && w->subWindow())
                    shown << w->subWindow();
            // The hold covers the MDI sub-windows of every graph window that exists, while they
            // are shown and placed.
            hold.emplace(panel->mdiParent()->area(), shown);
        }
        for (int j = 0; j < gIntGrpWindowCount; ++j) {
            FrmGrpA* w = mon::grpWindow(j);
            if (!w)
                continue;
            // Each window up to gIntGrpWindowCount is restored to normal, shown and given the
            // chart kind of gIntGrpType: 1 gives colour, anything else Hi-Lo. The scale labels
            // show only for type 0.
            w->setWindowState(ctl::kVbNormal);
            w->show();
            w->gClsGraph.setPrpChartKind(gIntGrpType == 1 ? ChartColor : ChartHiLo);
            for (int i = 0; i < 5; ++i)
                w->lblScaleY(i)->setVisible(gIntGrpType == 0);
            if (gIntGrpType == 0)
                w->showScaleLabels();
        }
        // The row labels number on across windows: each window returns the counter the next one
        // starts from.
        int counter = 0;
        for (int j = 0; j < gIntGrpWindowCount; ++j)
            if (FrmGrpA* w = mon::grpWindow(j))
                counter = w->setRowLabels(counter);
        // Only the active window is redrawn, and point -1 clears or rebuilds its chart first.
        if (FrmGrpA* active = mon::activeGrpWindow())
            redrawWindow(model_, *active, -1);
        refreshCursorLabels();
        forEachGrpWindow([](FrmGrpA& w) { w.subDispTimeAxis(); });
        placeWindowsSideBySide();
    });
}

void GraphScreen::timeBaseStep(int direction)
{
    core::guarded([this, direction] {
        refreshCursorLabels();
        // The time-base label changes only when stepTimeBase reports a step; the cursor grid is
        // set either way.
        if (stepTimeBase(model_, reads_, direction, windowsInUse())) {
            if (FrmGrpSensor* panel = mon::grpSensor())
                panel->lblWidth->setCaption(model_.axes.timeBaseLabel);
        }
        mon::setCursorGrid(model_, reads_.image());
    });
}

void GraphScreen::raiseSidePanels()
{
    // Raising happens only in screen mode 2 and only when claimSideWindowsRaise grants it;
    // raiseSidePanelsNow skips both checks.
    if (gBytScreenMode != 2 || !core::claimSideWindowsRaise())
        return;
    host_.raiseSidePanels();
}

void GraphScreen::raiseSidePanelsNow()
{
    host_.raiseSidePanels();
}

void GraphScreen::settingPageChosen(int page)
{
    const size_t w = static_cast<size_t>(std::clamp(shell::activeGraphNumber, 0, kGrpWindowCount - 1));
    // The page is kept per window, and Set_TabNo reads it back when the window becomes active.
    model_.axes.gAryGrpSettingTab[w] = page;
    if (FrmGrpA* window = mon::activeGrpWindow()) {
        for (int k = 3; k <= 4; ++k)
            window->lblDragLength(k)->setVisible(false);
        for (qcom::IGraph* act : {window->actGrp1(), window->actGrp2()}) {
            if (!act)
                continue;
            // Both Y lines of both controls are switched off, and actGrp1's three colours are set
            // again from the global colours.
            act->SetYLineOnOff(0, qcom::VARIANT_FALSE);
            act->SetYLineOnOff(1, qcom::VARIANT_FALSE);
        }
        if (qcom::IGraph* act = window->actGrp1()) {
            act->put_H_Color(static_cast<qcom::OleColor>(gLngColorA0));
            act->put_P_Color(static_cast<qcom::OleColor>(gLngColorA1));
            act->put_L_Color(static_cast<qcom::OleColor>(gLngColorA2));
        }
    }
}

void GraphScreen::stepScaleY(int direction)
{
    core::guarded([this, direction] {
        // When heightStep makes no change, nothing is refreshed or redrawn.
        if (!heightStep(model_, shell::activeGraphNumber, direction))
            return;
        setPanelScaleTexts();
        grpYscaleSet();
        copyStartScale(model_, shell::activeGraphNumber);
    });
}

void GraphScreen::stepCentre(int direction)
{
    core::guarded([this, direction] {
        offsetStep(model_, reads_.image(), shell::activeGraphNumber, direction);
        grpYscaleSet();
        copyStartScale(model_, shell::activeGraphNumber);
    });
}

void GraphScreen::centreInputClicked()
{
    // What the centre input stores reaches the graph and the logging screen.
    core::guarded([this] { mon::showCentreInput(services_.graph(), services_.logging(), reads_.image()); });
}

void GraphScreen::measureScaleClicked()
{
    core::guarded([this] {
        const int w = shell::activeGraphNumber;
        // The start scale index is saved before measureScale and copyStartScale and written back
        // after them, so a measure changes the shown scale but leaves the stored start index as it
        // was.
        const int32_t index = model_.run.gAryStartScaleY[static_cast<size_t>(std::clamp(w, 0, kGrpWindowCount - 1))];
        measureScale(model_, w);
        grpYscaleSet();
        setPanelScaleTexts();
        copyStartScale(model_, w);
        model_.run.gAryStartScaleY[static_cast<size_t>(std::clamp(w, 0, kGrpWindowCount - 1))] = index;
    });
}

void GraphScreen::waveChosen(int index)
{
    core::guarded([this, index] {
        // An index outside the wave slots, such as -1 from an empty list, is ignored.
        if (index < 0 || index >= kGrpWaveSlots)
            return;
        model_.run.sensorPanel.iCurentWave = index;
        FrmGrpA* window = mon::activeGrpWindow();
        const size_t i = static_cast<size_t>(index);
        // The thresholds of the chosen wave's target output come back as text and pass through
        // vbVal; argument 1 fills the high array and 2 the low one.
        model_.axes.gAryThresholdH[i] = plat::vbVal(fnkThrFromApp(model_.run.gLngGrpChNo, model_.settings.gAryTargetOut[i], 1));
        model_.axes.gAryThresholdL[i] = plat::vbVal(fnkThrFromApp(model_.run.gLngGrpChNo, model_.settings.gAryTargetOut[i], 2));
        // Marker slots 0 and 2 carry the high and low thresholds to the window.
        model_.axes.gAryMarkerValue[0] = model_.axes.gAryThresholdH[i];
        model_.axes.gAryMarkerValue[2] = model_.axes.gAryThresholdL[i];
        if (window) {
            window->placeMarker(0, model_.axes.gAryMarkerValue[0]);
            window->placeMarker(2, model_.axes.gAryMarkerValue[2]);
        }
    });
}

void GraphScreen::subReSetGrpDisplay(int flag)
{
    core::guarded([this, flag] {
        if (gBytScreenMode == 5) {
            // The one-shot viewer keeps its own scroll position and time axis.
            subDispScaleYLabel(model_);
            subSendTimeBase(model_, reads_);
            return;
        }
        // reapplyDisplay runs inside its own guard as well, so a failure there still lets the
        // start-time check below run.
        reapplyDisplay();
        // The start time dates the recorded samples: while the rings hold a run (stopped
        // or loaded) it stays, so that a wave saved afterwards keeps its times.
        if (flag == -1 && model_.buffers().gLngWaveCount <= 0)
            model_.run.gTypGrpStart = GraphStartTime{};
    });
}

// The active window's scale labels, the time base sent, its history position and time
// axis, and the markers and cursors of every window in use.
void GraphScreen::reapplyDisplay()
{
    core::guarded([this] {
        FrmGrpA* activeWindow = mon::activeGrpWindow();
        if (activeWindow) {
            setPanelScaleTexts();
            grpYscaleSet();
        }
        subSendTimeBase(model_, reads_);
        if (activeWindow) {
            // The stored scroll value is clamped to 1..16 before it moves the scroll bar.
            activeWindow->scrollGrp->setValue(
                std::clamp(model_.axes.scrollValues[static_cast<size_t>(activeWindow->Form_No)], 1, 16));
            activeWindow->subDispTimeAxis();
        }
        const int active = shell::activeGraphNumber;
        // The loop covers gIntDisplayNumber windows, capped at kGrpWindowCount. Threshold markers
        // are hidden first and come back only for a window with a target output (not -1) while
        // online.
        for (int i = 0; i < std::min(model_.settings.gIntDisplayNumber, kGrpWindowCount); ++i) {
            FrmGrpA* w = mon::grpWindow(i);
            if (!w)
                continue;
            for (int k : {0, 2})
                w->lblDragPoint(k)->setVisible(false);
            qcom::IGraph* act = w->actGrp1();
            if (act) {
                act->put_H_OnOff(qcom::VARIANT_FALSE);
                act->put_L_OnOff(qcom::VARIANT_FALSE);
            }
            const size_t n = static_cast<size_t>(i);
            if (model_.settings.gAryTargetOut[n] != -1 && reads_.image().gLngOnline != 0) {
                if (act) {
                    act->put_L_OnOff(qcom::VARIANT_TRUE);
                    act->put_H_OnOff(qcom::VARIANT_TRUE);
                }
                model_.axes.gAryThresholdH[n] = plat::vbVal(fnkThrFromApp(model_.run.gLngGrpChNo, model_.settings.gAryTargetOut[n], 1));
                model_.axes.gAryThresholdL[n] = plat::vbVal(fnkThrFromApp(model_.run.gLngGrpChNo, model_.settings.gAryTargetOut[n], 2));
                model_.axes.gAryMarkerValue[0] = model_.axes.gAryThresholdH[n];
                model_.axes.gAryMarkerValue[2] = model_.axes.gAryThresholdL[n];
                w->placeMarker(0, model_.axes.gAryMarkerValue[0]);
                w->placeMarker(2, model_.axes.gAryMarkerValue[2]);
            }
            // Cursor slots 3 and 4 are overwritten for each window, so after the loop they hold
            // the last window's cursors.
            model_.axes.gAryMarkerValue[3] = model_.axes.gAryCursor1[static_cast<size_t>(std::min(i, kGrpWindowCount - 1))];
            model_.axes.gAryMarkerValue[4] = model_.axes.gAryCursor2[static_cast<size_t>(std::min(i, kGrpWindowCount - 1))];
        }
        shell::activeGraphNumber = active;
        refreshCursorLabels();
        const typParamImage& params = reads_.image().gTypParamImage;
        // The trigger-level and delay markers come from the system image's parameters and are the
        // same for every window.
        model_.axes.gAryMarkerValue[1] = params.dblSelfTriggerLevel;
        model_.axes.gAryMarkerValue[5] = params.lngDelayTime;
        model_.axes.gAryMarkerValue[6] = params.lngDelaySampleTime;
    });
}

void GraphScreen::subGrpAfter()
{
    core::guarded([this] {
        // Measure Scale becomes usable once a run has ended.
        if (FrmGrpSetting* setting = mon::grpSetting())
            setting->cmdMesureScale->setEnabled(true);
        // The marker values are filled again only when clampCursorTimes reports a change.
        if (clampCursorTimes(model_, shell::activeGraphNumber))
            subDispWaveSetting();
        if (FrmGrpSetting* setting = mon::grpSetting())
            setting->subSetWaveCnt();
        if (FrmGrpSetting* setting = mon::grpSetting())
            setting->lblWaveoffset->setCaption(
                core::shownNumber(model_.run.gAryWaveOffset[static_cast<size_t>(std::clamp(shell::activeGraphNumber, 0, kGrpWaveSlots - 1))]));
        mon::setCursorGrid(model_, reads_.image());
        mon::setWaveGrid(model_);
        refreshCursorLabels();
    });
}

void GraphScreen::grpYscaleSet()
{
    core::guarded([this] {
        FrmGrpA* w = mon::activeGrpWindow();
        // With an active window, its labels apply the scale; without one, the scale goes straight
        // into the model.
        if (w)
            w->showScaleLabels();
        else
            applyYScale(model_, shell::activeGraphNumber);
        setPanelScaleTexts();
        subDispWaveSetting();
        if (w)
            redrawWindow(model_, *w, -1);
    });
}

void GraphScreen::subDispWaveSetting()
{
    core::guarded([this] {
        FrmGrpA* window = mon::activeGrpWindow();
        const int n = std::clamp(shell::activeGraphNumber, 0, kGrpWindowCount - 1);
        const int wave = markerWave(model_.settings.gIntDrawMode, n, model_.run.sensorPanel.iCurentWave);
        fillMarkerValues(model_, reads_.image(), wave, n);
        FrmGrpSetting* setting = mon::grpSetting();
        if (setting) {
            setting->lblValue(3)->setCaption(core::shownNumber(model_.axes.gAryMarkerValue[3]));
            setting->lblValue(4)->setCaption(core::shownNumber(model_.axes.gAryMarkerValue[4]));
        }
        // The threshold markers and the wave offset are shown only for a window that has a target
        // output.
        if (window && model_.settings.gAryTargetOut[static_cast<size_t>(n)] != -1) {
            window->placeMarker(0, model_.axes.gAryMarkerValue[0]);
            window->placeMarker(2, model_.axes.gAryMarkerValue[2]);
            if (setting)
                setting->lblWaveoffset->setCaption(core::shownNumber(model_.run.gAryWaveOffset[static_cast<size_t>(n)]));
        }
    });
}

void GraphScreen::Set_TabNo()
{
    FrmGrpSetting* setting = mon::grpSetting();
    if (!setting)
        return;
    const size_t w = static_cast<size_t>(std::clamp(shell::activeGraphNumber, 0, kGrpWindowCount - 1));
    setting->pageIndex = model_.axes.gAryGrpSettingTab[w];
    // Tab pageIndex + 1 is selected only if the strip has that many tabs. With only the Scale tab
    // left, a stored page of 0 selects it, and 1 or more leaves the selection as it was.
    if (setting->tabSensor->tabCount() >= setting->pageIndex + 1)
        setting->tabSensor->setSelectedIndex(setting->pageIndex + 1);
    setting->fraSensor(0)->setEnabled(true);
    if (FrmGrpA* window = mon::activeGrpWindow())
        for (int k = 3; k <= 4; ++k)
            window->lblDragLength(k)->setVisible(false);
}

void GraphScreen::SetOptionData()
{
    core::guarded([this] {
        // Every window is hidden and scrolled to its newest position before the new option takes
        // effect.
        forEachGrpWindow([](FrmGrpA& w) {
            w.hide();
            w.scrollGrp->setValue(w.scrollGrp->max());
        });
        // Block 0, the index that means no block, is filled with kNoValue values and kResetHead
        // heads.
        for (int p = 0; p < kBlockPoints; ++p) {
            model_.buffers().gAryDrawBlock1[0].dblDrawMax.value[static_cast<size_t>(p)] = kNoValue;
            model_.buffers().gAryDrawBlock1[0].dblDrawMax.head[static_cast<size_t>(p)] = kResetHead;
        }
        // The window count follows the display number before the outputs and trace slots are
        // rebuilt for it.
        gIntGrpWindowCount = model_.settings.gIntDisplayNumber;
        mon::followWindowOutputs(model_, access_);
        subSetTraceSlots(model_, reads_.image());
        // With -1, subReSetGrpDisplay clears the start time when the rings hold no waves.
        subReSetGrpDisplay(-1);
        // piDrawFlag is cleared before the wave list is refilled, so the list fills only in draw
        // mode 1.
        model_.run.sensorPanel.piDrawFlag = 0;
        if (FrmGrpSetting* setting = mon::grpSetting())
            setting->subSetWaveCnt();
        mon::setCursorGrid(model_, reads_.image());
        mon::setWaveGrid(model_);
    });
}

void GraphScreen::subGrapInit()
{
    // The buffers and both update counters go back to zero, and the loaded-wave flag is cleared.
    mon::resetGraphBuffers(model_);
    model_.run.sensorPanel.lUpDataCnt = 0;
    model_.run.sensorPanel.piDrawFlag = 0;
    if (FrmGrpA* w = mon::activeGrpWindow())
        w->lUpDataCnt = 0;
}

void GraphScreen::clearData()
{
    subGrapInit();
}

void GraphScreen::showScaleY(std::size_t window)
{
    mon::showWindowScaleY(model_, window);
}

void GraphScreen::centreEntered(std::size_t window, double centre)
{
    if (FrmGrpSetting* panel = mon::grpSetting())
        panel->lbl_Offset->setCaption(core::shownNumber(centre));
    // window indexes gAryStartOffSet directly, so it has to be a valid window number.
    model_.run.gAryStartOffSet[window] = centre;
    grpYscaleSet();
}

void GraphScreen::showWaveSetting()
{
    subDispWaveSetting();
}

void GraphScreen::afterRun()
{
    subGrpAfter();
}

QString GraphScreen::activeUnitText()
{
    FrmGrpA* active = mon::activeGrpWindow();
    // The text is empty when no window is active or the active one has no unit label.
    return active && active->lblTani ? active->lblTani->caption() : QString();
}

void GraphScreen::setActiveWaveOffset(int wave, double offset)
{
    if (FrmGrpA* active = mon::activeGrpWindow(); active && active->actGrp1())
        active->actGrp1()->SetGraphOffset(static_cast<int32_t>(wave), offset);
}

void GraphScreen::showLoadedLayout(const wave::LoadedLayout& layout)
{
    wave::showLoadedLayout(model_, layout);
}

// The side panels arranged around the wave panel, every wave's draw blocks rebuilt and
// every window redrawn, the stored display settings applied again and the time axis of
// each window in use renewed.
void GraphScreen::finishWaveLoad()
{
    // The wave panel, when the host has one, is arranged first, and then the side panels.
    if (ctl::Form* panel = host_.wavePanel())
        subArrangeOnResize(panel, 2);
    placeWindowsSideBySide();
    // A load shows the newest part of the loaded data, whatever history position the
    // windows were left at.
    const int active = shell::activeGraphNumber;
    for (int n = 0; n < kGrpWindowCount; ++n) {
        model_.axes.scrollValues[static_cast<size_t>(n)] = 16;
        if (FrmGrpA* w = mon::grpWindow(n); w && w->scrollGrp->value() != w->scrollGrp->max()) {
            // onChange is taken off while the scroll bar moves to its maximum and put back after,
            // so the move does not run the window's scroll handler; the model's scroll values were
            // already set to 16.
            std::function<void()> change = std::move(w->scrollGrp->onChange);
            w->scrollGrp->setValue(w->scrollGrp->max());
            w->scrollGrp->onChange = std::move(change);
        }
    }
    shell::activeGraphNumber = active;
    // The draw blocks are rebuilt from the loaded rings, and flag 0 then keeps the start time of
    // the loaded run.
    subReSetGrpDrawCall(model_, windowsInUse());
    subReSetGrpDisplay(0);
    forGrpWindowsInUse([](FrmGrpA& w) { w.subDispTimeAxis(); });
}

} // namespace mon
