#include "monitoring/graph/graph_screen.h"

#include "frame/config/app_config.h"
#include "frame/core/common_helpers.h"
#include "frame/shell/main_window_globals.h"
#include "frame/core/language_library.h"
#include "frame/core/messages.h"
#include "frame/core/interface_state.h"
#include "frame/config/view_file_globals.h"
#include "monitoring/shared/graph/graph_settings.h"
#include "link/amplifier.h"
#include "link/command_builders.h"
#include "link/hex_text.h"
#include "link/link_codes.h"
#include "link/link_state.h"
#include "link/param_image.h"
#include "monitoring/graph/graph_acquisition.h"
#include "monitoring/graph/graph_blocks.h"
#include "monitoring/shared/graph/graph_dialogs.h"
#include "monitoring/graph/graph_info_panels.h"
#include "monitoring/graph/graph_option_dialog.h"
#include "monitoring/graph/graph_display.h"
#include "monitoring/graph/graph_display_windows.h"
#include "monitoring/graph/graph_markers.h"
#include "monitoring/graph/graph_options_model.h"
#include "monitoring/shared/graph/graph_panel_model.h"
#include "monitoring/graph/graph_panels.h"
#include "monitoring/graph/graph_redraw.h"
#include "monitoring/shared/graph/graph_scale.h"
#include "monitoring/shared/graph/graph_state.h"
#include "monitoring/graph/graph_trace_slots.h"
#include "monitoring/graph/graph_window.h"
#include "monitoring/graph/graph_mode_screen.h"
#include "monitoring/graph/graph_window_scales.h"
#include "monitoring/shared/monitoring_services.h"
#include "monitoring/shared/type_columns.h"
#include "platform/com/igraph.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/command_button.h"
#include "platform/controls/frame.h"
#include "platform/controls/label.h"
#include "platform/controls/picture_box.h"
#include "platform/controls/scroll_bar.h"
#include "platform/controls/tab_strip.h"
#include "platform/controls/up_down_button.h"
#include "platform/vb_number.h"
#include "texts/form_texts.h"
#include "lang/message_ids.h"

#include <algorithm>
#include <exception>

namespace mon {

void GraphScreenHost::enableBankPanel(int) {}

int GraphScreenHost::bankOutputCount()
{
    return static_cast<int>(gDblChCount);
}

void GraphScreenHost::lockOtherScreens(bool) {}
void GraphScreenHost::enableMainMenus(bool) {}
void GraphScreenHost::clearCaptionAndComment() {}

void GraphScreenHost::hideGraphWindow(ctl::Form* window)
{
    if (window)
        window->hide();
}

void GraphScreenHost::setGrpModeMenu() {}
void GraphScreenHost::logScaleLabels(const QString&, const QString&) {}
void GraphScreenHost::raiseSidePanels() {}

namespace {


template <typename F>
void forEachWindow(F&& f)
{
    for (int n = 0; n < kGrpWindowCount; ++n)
        if (FrmGrpA* w = mon::grpWindow(n))
            f(*w);
}

template <typename F>
void forWindowsInUse(F&& f)
{
    for (int n = 0; n < std::min(gIntGrpWindowCount, kGrpWindowCount); ++n)
        if (FrmGrpA* w = mon::grpWindow(n))
            f(*w);
}

// The cursor-time labels of every window, walking the active window over them.
void refreshCursorLabels()
{
    const int active = shell::activeGraphNumber;
    forEachWindow([](FrmGrpA& w) {
        shell::activeGraphNumber = w.Form_No;
        if (FrmGrpSetting* panel = mon::grpSetting()) {
            panel->lblValue(3)->setCaption(plat::vbStr(gAryCursor1[static_cast<size_t>(w.Form_No)]));
            panel->lblValue(4)->setCaption(plat::vbStr(gAryCursor2[static_cast<size_t>(w.Form_No)]));
        }
    });
    shell::activeGraphNumber = active;
}

void placeMarker(int k, double value, FrmGrpA& window)
{
    if (gLngOnline == 0)
        return;
    if (qcom::IGraph* act = window.actGrp1()) {
        act->put_pdblKeisu(gAryWaveFactor[0]);
        if (k == 0) {
            act->put_H_line(value * gAryWaveFactor[0]);
            act->put_H_HisWidth(0);
        } else {
            act->put_L_line(value * gAryWaveFactor[0]);
            act->put_L_HisWidth(0);
        }
    }
    redrawWindow(window, 255);
    window.lblDragPoint(k)->setToolTip(fncFenwickLoadResString(k == 0 ? 1713 : 1715) + QStringLiteral(": ") + plat::vbStr(value));
}

void setPanelScaleTexts(GraphScreenHost& host)
{
    FrmGrpSetting* panel = mon::grpSetting();
    const size_t w = static_cast<size_t>(std::clamp(shell::activeGraphNumber, 0, kGrpWindowCount - 1));
    const long textId = subDispScaleYLabel();
    const QString perDivision = fncFenwickLoadResString(textId);
    const QString offset = plat::vbStr(gAryOffSet[w]);
    if (panel) {
        panel->lblHeight->setCaption(perDivision);
        panel->lbl_Offset->setCaption(offset);
    }
    host.logScaleLabels(offset, perDivision);
}

} // namespace

namespace {

// The acquisition drawn in the graph windows in use.
class WindowsAcquisitionView final : public AcquisitionView {
public:
    void redrawWindows(int point) override { redrawWindowsInUse(point); }
    void refreshTimeAxes() override
    {
        forWindowsInUse([](FrmGrpA& w) { w.subDispTimeAxis(); });
    }
    void setWaveFactor(double factor) override
    {
        if (FrmGrpA* w = mon::activeGrpWindow(); w && w->actGrp1())
            w->actGrp1()->put_pdblKeisu(factor);
    }
};

} // namespace

AcquisitionView& windowsInUse()
{
    static WindowsAcquisitionView view;
    return view;
}

void runGraphWindowTexts(int n)
{
    subSetFormTexts(QStringLiteral("frmGrp_A"), static_cast<int16_t>(n));
    FrmGrpA* w = mon::grpWindow(n);
    if (!w || gLngOnline != 0)
        return;
    // Offline the markers and the run button are hidden and the thresholds not drawn.
    for (int i = 0; i < 3; ++i)
        w->lblDragPoint(i)->setVisible(false);
    w->cmdStart->setEnabled(false);
    w->cmdStart->setVisible(false);
    if (qcom::IGraph* act = w->actGrp1()) {
        act->put_H_OnOff(qcom::VARIANT_FALSE);
        act->put_L_OnOff(qcom::VARIANT_FALSE);
        act->put_P_OnOff(qcom::VARIANT_FALSE);
    }
    w->cmbWaveSelect->clear();
    w->cmbWaveSelect->addItem(QStringLiteral("All Waves"));
    w->cmbWaveSelect->addItem(QStringLiteral("Wave0"));
    w->cmbWaveSelect->setListIndex(1);
    w->cmbWaveSelect->setVisible(false);
    w->cmdWaveClr->setVisible(false);
}

void showSettingPanelPage(bool hiLo)
{
    if (FrmGrpSetting* panel = mon::grpSetting()) {
        panel->tabSensor->setVisible(hiLo);
        panel->fraSensor(0)->setVisible(hiLo);
    }
}

void activeWindowChanged(GraphScreenHost& host)
{
    setPanelScaleTexts(host);
    Set_TabNo();
    if (FrmGrpA* w = mon::activeGrpWindow())
        w->subSetGrpUnit();
}

void hideGraphWindow(GraphScreenHost& host, ctl::Form* window)
{
    host.hideGraphWindow(window);
}

void unitTextChanged(const QString& unit, OneShotService& oneShot)
{
    if (FrmGrpSetting* panel = mon::grpSetting())
        panel->lblOffsetmm(0)->setCaption(unit);
    // The one-shot viewer shows the unit as well; writing it loads the viewer, hidden.
    oneShot.showUnit(unit);
    mon::setWaveGrid();
}

void clearMainCaptionAndComment(GraphScreenHost& host)
{
    host.clearCaptionAndComment();
}

void refreshCursorGrid()
{
    mon::setCursorGrid();
}

QString outputRowText(int output)
{
    // The language library names the first outputs; later ones are composed alike.
    constexpr long kOutputRowTextFirst = 11556;
    constexpr int kOutputRowTextCount = 20;
    if (output >= 0 && output < kOutputRowTextCount)
        return fncFenwickLoadResString(kOutputRowTextFirst + output);
    return fnkLoadAppString(2) + plat::vbStr(static_cast<int64_t>(output) + 1);
}

void startStopClicked(GraphScreenHost& host)
{
    try {
        // Offline there is nothing to read: the grey picture starts no run.
        if (gLngOnline == 0 && !mon::sensorPanel.running)
            return;
        const int first = gIntLiveSettingsSaved == -1 ? gArySavedTargetOut[0] : gAryTargetOut[0];
        if (host.bankOutputCount() <= 0 || first == -1) {
            fnkMessageBox(11806, vbOKOnly);
            return;
        }
        if (gIntLiveSettingsSaved == -1) {
            restoreLiveSettings();
            SetOptionData(host);
        }
        if (!mon::sensorPanel.running) {
            switch (mon::holdChoiceToConnected(static_cast<int>(gDblChCount))) {
            case mon::HeldChoice::NoneConnected: fnkMessageBox(11806, vbOKOnly); return;
            case mon::HeldChoice::Held: SetOptionData(host); break;
            case mon::HeldChoice::Unchanged: break;
            }
        }
        for (int n = 0; n < gIntGrpWindowCount; ++n)
            if (FrmGrpA* w = mon::grpWindow(n))
                w->show();
        mon::placeWindowsSideBySide();
        gIntLiveSettingsSaved = 0;
        if (gIntWaveNumber == 0 || mon::sensorPanel.piDrawFlag == 1)
            gIntWaveNumber = 1;
        mon::sensorPanel.piDrawFlag = 0;
        subGrpStart(host);
    } catch (const std::exception& error) {
        subReportError(error);
    }
}

void graphOptionClicked(GraphScreenHost& host)
{
    try {
        restoreLiveSettings();
        mon::showGraphOption(host);
        for (int j = 0; j < gIntGrpWindowCount; ++j) {
            FrmGrpA* w = mon::grpWindow(j);
            if (!w)
                continue;
            w->setWindowState(ctl::kVbNormal);
            w->show();
            w->gClsGraph.setPrpChartKind(gIntGrpType == 1 ? ChartColor : ChartHiLo);
            for (int i = 0; i < 5; ++i)
                w->lblScaleY(i)->setVisible(gIntGrpType == 0);
            if (gIntGrpType == 0)
                w->showScaleLabels();
        }
        int counter = 0;
        for (int j = 0; j < gIntGrpWindowCount; ++j)
            if (FrmGrpA* w = mon::grpWindow(j))
                counter = w->setRowLabels(counter);
        if (FrmGrpA* active = mon::activeGrpWindow())
            redrawWindow(*active, -1);
        refreshCursorLabels();
        forEachWindow([](FrmGrpA& w) { w.subDispTimeAxis(); });
        mon::placeWindowsSideBySide();
    } catch (const std::exception& error) {
        subReportError(error);
    }
}

void timeBaseStep(int direction)
{
    try {
        refreshCursorLabels();
        if (stepTimeBase(direction, windowsInUse())) {
            if (FrmGrpSensor* panel = mon::grpSensor())
                panel->lblWidth->setCaption(mon::timeBaseLabel);
        }
        mon::setCursorGrid();
    } catch (const std::exception& error) {
        subReportError(error);
    }
}

void samplingPositionStep(int direction)
{
    if (direction == 0 && gIntSamplingIchi < 5)
        ++gIntSamplingIchi;
    else if (direction != 0 && gIntSamplingIchi > 0)
        --gIntSamplingIchi;
    subGrpSetSamplingIchi(false);
}

void acquisitionTimerTick(GraphAcquisition& acquisition)
{
    // A tick already queued when the run stopped reads nothing.
    if (!mon::sensorPanel.running)
        return;
    if (gIntOpenDialogs == 0)
        acquisition.tick();
    scheduleNextRead();
}

void scheduleNextRead()
{
    // The timer wakes the program when the next read is due instead of every
    // millisecond; a read held back by an open dialog is looked for again shortly.
    constexpr int64_t kHeldBackRetryMs = 10;
    FrmGrpSensor* sensor = mon::grpSensor();
    if (!sensor || !mon::sensorPanel.running || !sensor->tmrgrpDataCWF.enabled()
        || sensor->tmrgrpDataCWF.interval() <= 0)
        return;
    int64_t wait = msUntilNextRead();
    if (wait <= 0)
        wait = gIntOpenDialogs != 0 ? kHeldBackRetryMs : 1;
    sensor->tmrgrpDataCWF.setInterval(static_cast<int>(std::min<int64_t>(wait, 1000)));
}

void applySensorOfflineLook()
{
    FrmGrpSensor* panel = mon::grpSensor();
    if (!panel)
        return;
    panel->showRunState(mon::sensorPanel.running);
    if (gLngOnline != 0) {
        panel->imgStart(2)->setVisible(false);
        return;
    }
    panel->cmdStart->setEnabled(false);
    for (int i = 0; i < 2; ++i) {
        panel->imgStart(i)->setEnabled(false);
        panel->imgStart(i)->setVisible(false);
    }
    panel->cmdStart->setVisible(false);
    panel->imgStart(2)->setVisible(true);
    panel->imgStart(2)->setEnabled(false);
    panel->cmdGraphOption->setEnabled(false);
}

void raiseSidePanels(GraphScreenHost& host)
{
    if (gBytScreenMode != 2 || !core::claimSideWindowsRaise())
        return;
    host.raiseSidePanels();
}

void showGraphSidePanels()
{
    for (ctl::Form* panel : {static_cast<ctl::Form*>(mon::grpSensor()), static_cast<ctl::Form*>(mon::grpSetting())})
        if (panel && !panel->visible())
            panel->show();
}

void fillWaveList()
{
    subSetWaveCnt();
}

void settingPageChosen(int page)
{
    const size_t w = static_cast<size_t>(std::clamp(shell::activeGraphNumber, 0, kGrpWindowCount - 1));
    gAryGrpSettingTab[w] = page;
    if (FrmGrpA* window = mon::activeGrpWindow()) {
        for (int k = 3; k <= 4; ++k)
            window->lblDragLength(k)->setVisible(false);
        for (qcom::IGraph* act : {window->actGrp1(), window->actGrp2()}) {
            if (!act)
                continue;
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

void scaleStep(GraphScreenHost& host, int direction)
{
    try {
        if (!heightStep(shell::activeGraphNumber, direction))
            return;
        setPanelScaleTexts(host);
        grpYscaleSet(host);
        copyStartScale(shell::activeGraphNumber);
    } catch (const std::exception& error) {
        subReportError(error);
    }
}

void centreStep(GraphScreenHost& host, int direction)
{
    try {
        offsetStep(shell::activeGraphNumber, direction);
        grpYscaleSet(host);
        copyStartScale(shell::activeGraphNumber);
    } catch (const std::exception& error) {
        subReportError(error);
    }
}

void centreInputClicked(GraphService& graph, LoggingService& logging)
{
    try {
        mon::showCentreInput(graph, logging);
    } catch (const std::exception& error) {
        subReportError(error);
    }
}

void measureScaleClicked(GraphScreenHost& host)
{
    try {
        const int w = shell::activeGraphNumber;
        const int32_t index = gAryStartScaleY[static_cast<size_t>(std::clamp(w, 0, kGrpWindowCount - 1))];
        measureScale(w);
        grpYscaleSet(host);
        setPanelScaleTexts(host);
        copyStartScale(w);
        gAryStartScaleY[static_cast<size_t>(std::clamp(w, 0, kGrpWindowCount - 1))] = index;
    } catch (const std::exception& error) {
        subReportError(error);
    }
}

void waveChosen(int index)
{
    try {
        if (index < 0 || index >= kGrpWaveSlots)
            return;
        mon::sensorPanel.iCurentWave = index;
        FrmGrpA* window = mon::activeGrpWindow();
        const size_t i = static_cast<size_t>(index);
        gAryThresholdH[i] = plat::vbVal(fnkThrFromApp(gLngGrpChNo, gAryTargetOut[i], 1));
        gAryThresholdL[i] = plat::vbVal(fnkThrFromApp(gLngGrpChNo, gAryTargetOut[i], 2));
        gAryMarkerValue[0] = gAryThresholdH[i];
        gAryMarkerValue[2] = gAryThresholdL[i];
        if (window) {
            placeMarker(0, gAryMarkerValue[0], *window);
            placeMarker(2, gAryMarkerValue[2], *window);
        }
    } catch (const std::exception& error) {
        subReportError(error);
    }
}

void reapplyDisplay(GraphScreenHost& host)
{
    try {
        FrmGrpA* activeWindow = mon::activeGrpWindow();
        if (activeWindow) {
            setPanelScaleTexts(host);
            grpYscaleSet(host);
        }
        subSendTimeBase();
        if (activeWindow) {
            activeWindow->scrollGrp->setValue(
                std::clamp(mon::scrollValues[static_cast<size_t>(activeWindow->Form_No)], 1, 16));
            activeWindow->subDispTimeAxis();
        }
        const int active = shell::activeGraphNumber;
        for (int i = 0; i < std::min(gIntDisplayNumber, kGrpWindowCount); ++i) {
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
            if (gAryTargetOut[n] != -1 && gLngOnline != 0) {
                if (act) {
                    act->put_L_OnOff(qcom::VARIANT_TRUE);
                    act->put_H_OnOff(qcom::VARIANT_TRUE);
                }
                gAryThresholdH[n] = plat::vbVal(fnkThrFromApp(gLngGrpChNo, gAryTargetOut[n], 1));
                gAryThresholdL[n] = plat::vbVal(fnkThrFromApp(gLngGrpChNo, gAryTargetOut[n], 2));
                gAryMarkerValue[0] = gAryThresholdH[n];
                gAryMarkerValue[2] = gAryThresholdL[n];
                placeMarker(0, gAryMarkerValue[0], *w);
                placeMarker(2, gAryMarkerValue[2], *w);
            }
            gAryMarkerValue[3] = gAryCursor1[static_cast<size_t>(std::min(i, kGrpWindowCount - 1))];
            gAryMarkerValue[4] = gAryCursor2[static_cast<size_t>(std::min(i, kGrpWindowCount - 1))];
        }
        shell::activeGraphNumber = active;
        refreshCursorLabels();
        gAryMarkerValue[1] = gTypParamImage.dblSelfTriggerLevel;
        gAryMarkerValue[5] = gTypParamImage.lngDelayTime;
        gAryMarkerValue[6] = gTypParamImage.lngDelaySampleTime;
    } catch (const std::exception& error) {
        subReportError(error);
    }
}

void subTriggerMode()
{
    try {
        gIntTriggerMode = fnkCurrentTrigger(gTypAppConfig, gTypBank);
        FrmGrpSensor* sensor = mon::grpSensor();
        if (gIntTriggerMode == 2) {
            gDblSamplePosMax = 286.875;
            gIntSamplingIchi = 0;
            if (sensor) {
                sensor->UpdSamplePos->setEnabled(false);
                sensor->lblSamplePos->setEnabled(false);
            }
        } else {
            gDblSamplePosMax = 573.75;
        }
        subSendTimeBase();
        if (sensor)
            sensor->lblWidth->setCaption(mon::timeBaseLabelText(std::clamp(gLngScaleX, 4, 8)));
        subGrpSetSamplingIchi(false);
    } catch (const std::exception& error) {
        subReportError(error);
    }
}

bool fnkHoldGrpEnabled()
{
    const size_t ch = static_cast<size_t>(std::max<int>(gIntCurCh, 0));
    const int type = ch < gAryAmpType.size() ? gAryAmpType[ch] : 0;
    const int32_t hold = gTypParamImage.lngHold;
    return hold != 0 && hold != kHoldWithoutPeak.of(type)
           && !(kForfendClosesHold.of(type) && gTypParamImage.lngForfend != 0);
}

} // namespace mon

using namespace mon;

void subGrpSetSamplingIchi(bool booCommSend)
{
    try {
        if (FrmGrpSensor* panel = mon::grpSensor())
            panel->lblSamplePos->setCaption(plat::vbStr(static_cast<int64_t>(gIntSamplingIchi) * 20));
        if (!booCommSend)
            return;
        const QString result =
            fnkSendUnitOperation(lnk::programAmplifier(), enmOperationCode::OpSamplingPosition, plat::vbStr(static_cast<int64_t>(4096 - 400 * gIntSamplingIchi))).code;
        if (result != QLatin1String("0000"))
            subReportError(QStringLiteral("83: %1").arg(result));
    } catch (const std::exception& error) {
        subReportError(error);
    }
}

void subGrpStart(GraphScreenHost& host)
{
    try {
        FrmGrpSensor* panel = mon::grpSensor();
        mon::sensorPanel.lngYobiDatStart = 0;
        mon::sensorPanel.lngYobiDatEnd = 0;
        host.setGrpModeMenu();
        if (mon::sensorPanel.running) {
            mon::sensorPanel.Now_Getting_Data = 0;
            --gLngPlotBlockCount;
            gIntGrpCommState = 0;
            mon::sensorPanel.running = false;
            ++mon::sensorPanel.runsEnded;
            if (panel) {
                panel->showRunState(false);
                panel->tmrgrpDataCWF.setInterval(0);
            }
            subGrpAfter();
            tmrgrpData_TimerOnOff(host, 1);
            for (int n = 0; n < kGrpWindowCount; ++n) {
                if (FrmGrpA* w = mon::grpWindow(n); w && w->visible()) {
                    w->scrollGrp->setFocus();
                    break;
                }
            }
            padOnStop(windowsInUse());
            host.enableMainMenus(true);
            return;
        }

        mon::sensorPanel.Now_Getting_Data = -1;
        gIntGrpCommState = 1;
        mon::sensorPanel.piFileVersion = 2;
        resetForStart();
        if (panel) {
            panel->imgStart(0)->setVisible(false);
            panel->imgStart(1)->setVisible(true);
        }
        gLngPlotBlockCount = 0;
        if (mon::followWindowOutputs()) {
            forWindowsInUse([](FrmGrpA& w) { w.showScaleLabels(); });
            setPanelScaleTexts(host);
        }
        for (int w = 0; w < kGrpWindowCount; ++w)
            copyStartScale(w);
        gLngScaleXLive = gLngScaleX;
        const SYSTEMTIME now = fnkLocalTime();
        gTypGrpStart = GraphStartTime{now.wYear, now.wMonth, now.wDayOfWeek, now.wDay,
                                      now.wHour, now.wMinute, now.wSecond, now.wMilliseconds};
        mon::sensorPanel.dblMax = 0;
        mon::sensorPanel.dblMin = 0;
        mon::sensorPanel.bIniCnt = 0;
        if (!sendStartCommands()) {
            mon::sensorPanel.Now_Getting_Data = 0;
            return;
        }
        tmrgrpData_TimerOnOff(host, 0);
        host.clearCaptionAndComment();
        host.enableMainMenus(false);
        forEachWindow([](FrmGrpA& w) {
            for (qcom::IGraph* act : {w.actGrp1(), w.actGrp2()}) {
                if (!act)
                    continue;
                act->SetYLineOnOff(0, qcom::VARIANT_FALSE);
                act->SetYLineOnOff(1, qcom::VARIANT_FALSE);
            }
            for (int k = 3; k <= 4; ++k)
                w.lblDragLength(k)->setVisible(false);
            redrawWindow(w, -1);
        });
    } catch (const std::exception& error) {
        subReportError(error);
    }
}

void tmrgrpData_TimerOnOff(GraphScreenHost& host, int iFlg)
{
    try {
        FrmGrpSensor* sensor = mon::grpSensor();
        FrmGrpSetting* setting = mon::grpSetting();
        const bool arm = iFlg == 0;
        host.enableBankPanel(arm ? 0 : 1);
        if (arm) {
            mon::sensorPanel.running = true;
            if (sensor)
                sensor->showRunState(true);
            gIntHoldGraphFlag = gIntGraphOption == 1 ? 1 : 0;
            // A time base outside the live range would leave a running display that
            // reads nothing: it is held within 4..8, and the user is told which one the
            // run takes instead of the stored one.
            const int32_t stored = gLngScaleX;
            gLngScaleX = std::clamp(gLngScaleX, 4, 8);
            gLngScaleXLive = gLngScaleX;
            if (sensor)
                sensor->lblWidth->setCaption(mon::timeBaseLabelText(gLngScaleX));
            if (gLngScaleX != stored) {
                QString text = fncFenwickLoadResString(msg::kStoredTimeBaseNotForLive) + mon::timeBaseLabelText(gLngScaleX);
                fnkMessageBoxText(text, vbInformation);
            }
        }
        forEachWindow([arm](FrmGrpA& w) { w.setRunLocked(arm); });
        if (sensor) {
            sensor->lblWidth->setEnabled(!arm);
            sensor->updWidth->setEnabled(!arm);
            sensor->cmdGraphOption->setEnabled(!arm && gLngOnline != 0);
            sensor->tmrgrpDataCWF.setEnabled(arm);
            if (arm)
                sensor->tmrgrpDataCWF.setInterval(1);
        }
        if (setting)
            setting->setEnabled(!arm);
        host.lockOtherScreens(arm);
        if (arm)
            gLngPlotBlockCount = 0;
    } catch (const std::exception& error) {
        subReportError(error);
    }
}

void subGrpAfter()
{
    try {
        if (FrmGrpSetting* setting = mon::grpSetting())
            setting->cmdMesureScale->setEnabled(true);
        if (clampCursorTimes(shell::activeGraphNumber))
            subDispWaveSetting();
        subSetWaveCnt();
        if (FrmGrpSetting* setting = mon::grpSetting())
            setting->lblWaveoffset->setCaption(
                plat::vbStr(gAryWaveOffset[static_cast<size_t>(std::clamp(shell::activeGraphNumber, 0, kGrpWaveSlots - 1))]));
        mon::setCursorGrid();
        mon::setWaveGrid();
        refreshCursorLabels();
    } catch (const std::exception& error) {
        subReportError(error);
    }
}

void grpYscaleSet(GraphScreenHost& host)
{
    try {
        FrmGrpA* w = mon::activeGrpWindow();
        if (w)
            w->showScaleLabels();
        else
            applyYScale(shell::activeGraphNumber);
        setPanelScaleTexts(host);
        subDispWaveSetting();
        if (w)
            redrawWindow(*w, -1);
    } catch (const std::exception& error) {
        subReportError(error);
    }
}

void subDispWaveSetting()
{
    try {
        FrmGrpA* window = mon::activeGrpWindow();
        const int n = std::clamp(shell::activeGraphNumber, 0, kGrpWindowCount - 1);
        const int wave = markerWave(gIntDrawMode, n, mon::sensorPanel.iCurentWave);
        fillMarkerValues(wave, n);
        FrmGrpSetting* setting = mon::grpSetting();
        if (setting) {
            setting->lblValue(3)->setCaption(plat::vbStr(gAryMarkerValue[3]));
            setting->lblValue(4)->setCaption(plat::vbStr(gAryMarkerValue[4]));
        }
        if (window && gAryTargetOut[static_cast<size_t>(n)] != -1) {
            placeMarker(0, gAryMarkerValue[0], *window);
            placeMarker(2, gAryMarkerValue[2], *window);
            if (setting)
                setting->lblWaveoffset->setCaption(plat::vbStr(gAryWaveOffset[static_cast<size_t>(n)]));
        }
    } catch (const std::exception& error) {
        subReportError(error);
    }
}

void subSetWaveCnt()
{
    FrmGrpSetting* setting = mon::grpSetting();
    if (!setting)
        return;
    setting->cmbWave->clear();
    if (gIntDrawMode == 1 || mon::sensorPanel.piDrawFlag == 1) {
        for (int i = 0; i < gIntWaveNumber; ++i)
            setting->cmbWave->addItem(QStringLiteral("Wave") + plat::vbStr(static_cast<int64_t>(i)));
        if (setting->cmbWave->listCount() > 0)
            setting->cmbWave->setListIndex(0);
    }
}

void Set_TabNo()
{
    FrmGrpSetting* setting = mon::grpSetting();
    if (!setting)
        return;
    const size_t w = static_cast<size_t>(std::clamp(shell::activeGraphNumber, 0, kGrpWindowCount - 1));
    setting->pageIndex = gAryGrpSettingTab[w];
    if (setting->tabSensor->tabCount() >= setting->pageIndex + 1)
        setting->tabSensor->setSelectedIndex(setting->pageIndex + 1);
    setting->fraSensor(0)->setEnabled(true);
    if (FrmGrpA* window = mon::activeGrpWindow())
        for (int k = 3; k <= 4; ++k)
            window->lblDragLength(k)->setVisible(false);
}

void SetOptionData(GraphScreenHost& host)
{
    try {
        forEachWindow([](FrmGrpA& w) {
            w.hide();
            w.scrollGrp->setValue(w.scrollGrp->max());
        });
        for (int p = 0; p < kBlockPoints; ++p) {
            gAryDrawBlock1[0].dblDrawMax.value[static_cast<size_t>(p)] = kNoValue;
            gAryDrawBlock1[0].dblDrawMax.head[static_cast<size_t>(p)] = kResetHead;
        }
        gIntGrpWindowCount = gIntDisplayNumber;
        mon::followWindowOutputs();
        subSetTraceSlots();
        subReSetGrpDisplay(host, -1);
        mon::sensorPanel.piDrawFlag = 0;
        subSetWaveCnt();
        mon::setCursorGrid();
        mon::setWaveGrid();
    } catch (const std::exception& error) {
        subReportError(error);
    }
}

void subSetTraceSlots()
{
    for (int i = 0; i < std::min(gIntDisplayNumber, kGrpWindowCount); ++i)
        for (int slot = 0; slot < kGrpWaveSlots; ++slot)
            mon::switchTraceSlot(i, mon::TracePlot, slot, false);
    // The plot follows the wave's own output, the judgement strip the first wave's.
    auto assign = [](int window, int slot, int output) {
        mon::assignTraceSlot(window, mon::TracePlot, slot, fnkJudgeUnitOfOutput(output), gIntUnitNo);
        mon::assignTraceSlot(window, mon::TraceStrip, slot, fnkJudgeUnitOfOutput(gAryTargetOut[0]), gIntUnitNo);
        mon::switchTraceSlot(window, mon::TracePlot, slot, true);
        mon::switchTraceSlot(window, mon::TraceStrip, slot, true);
    };
    if (gIntDrawMode == 0 || gIntDrawMode == 1) {
        for (int i = 0; i < std::min(gIntWaveNumber, kGrpWaveSlots); ++i)
            assign(0, i, gAryTargetOut[static_cast<size_t>(i)]);
    } else if (gIntDrawMode == 2) {
        for (int i = 0; i < std::min(gIntDisplayNumber, kGrpWindowCount); ++i)
            assign(i, i, gAryTargetOut[static_cast<size_t>(i)]);
    }
}

void subGrapInit()
{
    mon::resetGraphBuffers();
    mon::sensorPanel.lUpDataCnt = 0;
    mon::sensorPanel.piDrawFlag = 0;
    if (FrmGrpA* w = mon::activeGrpWindow())
        w->lUpDataCnt = 0;
}

bool mon::graphRunning()
{
    return mon::sensorPanel.running;
}

bool mon::graphTimerRunning()
{
    FrmGrpSensor* sensor = mon::grpSensor();
    return sensor && sensor->tmrgrpDataCWF.enabled() && sensor->tmrgrpDataCWF.interval() > 0;
}

void mon::stopGraphRun(GraphScreenHost& host)
{
    mon::sensorPanel.running = false;
    ++mon::sensorPanel.runsEnded;
    mon::sensorPanel.Now_Getting_Data = 0;
    if (FrmGrpSensor* sensor = mon::grpSensor()) {
        sensor->showRunState(false);
        sensor->tmrgrpDataCWF.setInterval(0);
    }
    tmrgrpData_TimerOnOff(host, 1);
}
