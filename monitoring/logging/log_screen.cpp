/*
 * Shows the logging settings screen and starts runs from it. build lays out the controls and
 * bindEvents wires their handlers; at load the lists are filled and subDispSetting copies the
 * stored global settings into them, and closing copies them back with subSetLoggingSetting. The
 * output selection, graph channel and value type go straight to the single run window from
 * logRunWindow. Start checks the outputs and the temp folder, locks the screen, hands texts and
 * switches to the run window, stops graph acquisition and digital polling, shows the run modally,
 * then offers a copy of the working file and unlocks. Save offers the same copy later.
 */
#include "monitoring/logging/log_screen.h"

#include "frame/config/app_config.h"
#include "frame/core/globals_text.h"
#include "frame/config/label_ini.h"
#include "frame/shell/main_window.h"
#include "frame/shell/main_window_globals.h"
#include "frame/core/messages.h"
#include "frame/core/program_end.h"
#include "frame/shell/screen_switching.h"
#include "frame/config/setting_ini.h"
#include "frame/core/startup_globals.h"
#include "frame/config/view_file_globals.h"
#include "monitoring/shared/graph/graph_model.h"
#include "monitoring/shared/monitoring_services.h"
#include "monitoring/logging/log_view_globals.h"
#include "frame/shell/window_layout.h"
#include "link/live_reads.h"
#include "link/system_image.h"
#include "monitoring/shared/graph/graph_scale.h"
#include "monitoring/logging/log_files.h"
#include "monitoring/logging/log_globals.h"
#include "monitoring/logging/log_hooks.h"
#include "monitoring/logging/log_run_window.h"
#include "monitoring/logging/log_screen_model.h"
#include "monitoring/logging/log_stop_time.h"
#include "monitoring/logging/log_time_dialog.h"
#include "monitoring/logging/log_values.h"
#include "monitoring/shared/offered_outputs.h"
#include "monitoring/shared/type_columns.h"
#include "platform/clock.h"
#include "platform/controls/check_box.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/command_button.h"
#include "platform/controls/control_util.h"
#include "platform/controls/focus_hold.h"
#include "platform/controls/frame.h"
#include "platform/controls/label.h"
#include "platform/controls/mdi_main_form.h"
#include "platform/controls/spoken_label.h"
#include "platform/controls/up_down_button.h"
#include "platform/paths.h"
#include "platform/vb_error.h"

#include <optional>
#include "platform/vb_number.h"
#include "lang/message_ids.h"

#include <QFile>
#include <QMenu>
#include <QToolBar>

#include <algorithm>
#include <utility>

namespace {

ctl::Label* label(const char* name, const char* caption, QWidget* parent, int x, int y, int w)
{
    // Every caption label is 20 pixels high; only position and width vary.
    auto* l = new ctl::Label(QString::fromLatin1(name), QString::fromLatin1(caption), parent);
    l->setGeometry(x, y, w, 20);
    return l;
}

ctl::ComboBox* combo(const char* name, QWidget* parent, int x, int y, int w)
{
    // A drop-down list only, 24 pixels high.
    auto* c = new ctl::ComboBox(QString::fromLatin1(name), ctl::ComboBox::DropdownList, parent);
    c->setGeometry(x, y, w, 24);
    return c;
}

} // namespace

FrmLog::FrmLog(ctl::MdiMainForm* mainWindow, lnk::LoggingReads& reads, LogRunNeighbours& runNeighbours,
               LogScreenNeighbours& screenNeighbours)
    : ctl::Form(QStringLiteral("frmLog"), mainWindow),
      reads_(reads),
      runNeighbours_(runNeighbours),
      screenNeighbours_(screenNeighbours)
{
    setCaption(QStringLiteral("Logging"));
    // Keeps the current position and sets the screen's size before the controls are built.
    move(left(), top(), 468 * 15.0, 502 * 15.0);
    // build comes first: the handlers bound next refer to its controls.
    build();
    bindEvents();
}

void FrmLog::build()
{
    fraDetail = new ctl::Frame(QStringLiteral("fraDetail"), QStringLiteral("Logging Settings"), this);
    fraDetail->setGeometry(8, 4, 452, 176);
    Label2 = label("Label2", "Sampling Interval", fraDetail, 12, 24, 134);
    cmbBufferDiff = combo("cmbBufferDiff", fraDetail, 150, 20, 100);
    cmdSelectOut = new ctl::CommandButton(QStringLiteral("cmdSelectOut"), QStringLiteral("Select OutNo"), fraDetail);
    cmdSelectOut->setGeometry(270, 18, 170, 28);
    fraMeas = new ctl::Frame(QStringLiteral("fraMeas"), QStringLiteral("Measure"), fraDetail);
    fraMeas->setGeometry(12, 52, 200, 88);
    // Three measure boxes, all checked at first; subDispSetting then sets them from the stored
    // selection.
    const char* measures[3] = {"Data1", "Data2", "Data3"};
    for (int i = 0; i < 3; ++i) {
        auto* box = chkMeas.add(i, new ctl::CheckBox(QStringLiteral("chkMeas"), QString::fromLatin1(measures[i]), fraMeas));
        box->setGeometry(12, 20 + 22 * i, 180, 20);
        box->setValue(1);
    }
    fraSelTimeMode = new ctl::Frame(QStringLiteral("fraSelTimeMode"), QStringLiteral("Time"), fraDetail);
    fraSelTimeMode->setGeometry(222, 52, 218, 88);
    optSelTimeMode.add(0, QStringLiteral("Elapsed Time"), fraSelTimeMode)->setGeometry(12, 22, 200, 22);
    optSelTimeMode.add(1, QStringLiteral("Time of Day"), fraSelTimeMode)->setGeometry(12, 48, 200, 22);
    chkAutoSave = new ctl::CheckBox(QStringLiteral("chkAutoSave"), QStringLiteral("Daily File Output"), fraDetail);
    chkAutoSave->setGeometry(12, 146, 300, 20);
    chkWind = new ctl::CheckBox(QStringLiteral("chkWind"), QStringLiteral("Wind"), fraDetail);
    chkWind->setGeometry(260, 146, 80, 20);
    // The wind boxes stay hidden, but Start still passes their values to the run window.
    chkWind->setVisible(false);
    chkWindACU = new ctl::CheckBox(QStringLiteral("chkWindACU"), QStringLiteral("ACU"), fraDetail);
    chkWindACU->setGeometry(350, 146, 80, 20);
    chkWindACU->setVisible(false);

    fraLimit = new ctl::Frame(QStringLiteral("fraLimit"), QStringLiteral("End Conditions"), this);
    fraLimit->setGeometry(8, 184, 452, 78);
    optLimit.add(0, QStringLiteral("Time Designation : None"), fraLimit)->setGeometry(12, 22, 300, 22);
    optLimit.add(1, QStringLiteral("Time Designation"), fraLimit)->setGeometry(12, 48, 160, 22);
    // Only index 1 of lblLimit and cmdInput exists, matching the option "Time Designation" at
    // index 1, so optLimit_Click addresses both by that index.
    auto* limitLabel = lblLimit.add(1, new ctl::Label(QStringLiteral("lblLimit"), QStringLiteral("99 h 99 m 99 s"), fraLimit));
    limitLabel->setGeometry(176, 50, 150, 20);
    auto* input = cmdInput.add(1, new ctl::CommandButton(QStringLiteral("cmdInput"), QStringLiteral("INPUT"), fraLimit));
    input->setGeometry(340, 44, 100, 28);
    ctl::nameByLabel(input, input, optLimit.item(1));   // "INPUT (Time Designation)"

    fraLogDisp = new ctl::Frame(QStringLiteral("fraLogDisp"), QStringLiteral("Graph Display"), this);
    fraLogDisp->setGeometry(8, 266, 452, 176);
    lblGrpCH = label("lblGrpCH", "Graph Disp", fraLogDisp, 12, 24, 134);
    cmbGrpCH = combo("cmbGrpCH", fraLogDisp, 150, 20, 100);
    lblParticleType = label("lblParticleType", "Value", fraLogDisp, 262, 24, 74);
    cmbParticleType = combo("cmbParticleType", fraLogDisp, 340, 20, 100);
    // The vertical scale's height and centre rows, with their step buttons and INPUT, are placed
    // from these rectangles inside the graph frame.
    mon::VerticalScaleLayout scale;
    scale.heightCaption = {12, 54, 134, 20};
    scale.height = {150, 54, 100, 20};
    scale.heightButton = {254, 50, 18, 28};
    scale.centreCaption = {12, 86, 134, 20};
    scale.centre = {150, 86, 100, 20};
    scale.centreButton = {254, 82, 18, 28};
    scale.input = {280, 82, 100, 28};
    scale.inputCaption = QStringLiteral("INPUT");
    mon::makeVerticalScaleControls(*this, fraLogDisp, scale);
    lblUnit = label("lblUnit", "Unit", fraLogDisp, 12, 118, 134);
    CmbUnit = combo("CmbUnit", fraLogDisp, 150, 114, 100);
    // Hidden: it holds the chosen unit's text, which Start hands to the run window as unitText.
    lblOffsetmm = label("lblOffsetmm", "", fraLogDisp, 262, 118, 80);
    lblOffsetmm->setVisible(false);
    lblScaleXT = label("lblScaleXT", "Horizontal-Scale", fraLogDisp, 12, 148, 134);
    cmbScaleX = combo("cmbScaleX", fraLogDisp, 150, 144, 100);
    lblScaleXDiv = label("lblScaleXDiv", "/ div", fraLogDisp, 256, 148, 60);

    // Each list is spoken by the label left of it.
    for (const auto& [caption, list] : {std::pair<QWidget*, QWidget*>{Label2, cmbBufferDiff}, {lblGrpCH, cmbGrpCH},
                                        {lblParticleType, cmbParticleType}, {lblUnit, CmbUnit}, {lblScaleXT, cmbScaleX}})
        ctl::nameByLabel(list, caption);

    cmdRun = new ctl::CommandButton(QStringLiteral("cmdRun"), QStringLiteral("Start"), this);
    cmdRun->setGeometry(250, 446, 100, 28);
    cmdSave = new ctl::CommandButton(QStringLiteral("cmdSave"), QStringLiteral("Save"), this);
    cmdSave->setGeometry(360, 446, 100, 28);
    // Save stays off until a run has recorded rows; subSetLogingKeyEnable turns it on when the row
    // count is 0 or more.
    cmdSave->setEnabled(false);
    // The save dialog asks before replacing a file, and a cancel raises an error that Output_Log
    // takes as a quiet end.
    cdlLog.flags = ctl::kCdlOverwritePrompt;
    cdlLog.cancelError = true;
}

void FrmLog::bindEvents()
{
    onLoad = [this] {
        try {
            subApplyLabelIni(this);
            fillUnits();
            cmbParticleType->clear();
            // Three value types from the language texts; the first is chosen until subDispSetting
            // applies the stored one.
            for (long id : {1970L, 1971L, 1972L})
                cmbParticleType->addItem(fncFenwickLoadResString(id));
            cmbParticleType->setListIndex(0);
            // Offline, Start is off from the beginning.
            if (reads_.image().gLngOnline == 0)
                cmdRun->setEnabled(false);
            // The working file lives in the temp folder under the program directory, and the run
            // window writes to the same name.
            tempFolder = logfiles::tempFolder(plat::programDir());
            sLogFileName = logfiles::mainFileName(tempFolder);
            mon::logRunWindow()->mainFile = sLogFileName;
            // Order matters: the graph list is built from the output selection, the scale list
            // from the sampling entry, and subDispSetting selects only indices the filled lists
            // have.
            SetDefaultSelectedOut();
            cmbBufferDiff_AddItem();
            cmbGrpCH_AddItem();
            cmbScaleX_AddItem();
            subDispSetting();
            // Until the graph windows have chosen their scale, the trend takes the default.
            mon::GraphService& graph = screenNeighbours_.graph();
            const int index = graph.model().settings.gAryScaleY[mon::activeGraphWindow()];
            // A stored index outside 0..kScaleYIndexMax means no scale was chosen yet: the default
            // is set and the graph windows show it.
            if (index < 0 || index > kScaleYIndexMax) {
                graph.setDefaultScaleY(reads_.image());
                screenNeighbours_.showGraphScaleY();
            }
            showScaleY();
            // Marks the screen as loaded; closing clears the mark.
            pblnFrmLog = true;
        } catch (const std::exception& error) {
            subReportError(error);
        }
    };
    onActivate = [this] {
        try {
            // The message and the screen switch run only while the mode is not yet 4, that is, on
            // the activation that enters this screen.
            if (isActiveForm() && gBytScreenMode != 4) {
                if (screenNeighbours_.configurationPending())
                    fnkMessageBox(20507, vbInformation);
                gBytScreenMode = 4;
                if (windowState() == ctl::kVbNormal)
                    subActivateScreen(4);
            }
            // Selecting outputs needs the link online, checked at every activation.
            cmdSelectOut->setEnabled(reads_.image().gLngOnline != 0);
        } catch (const std::exception& error) {
            subReportError(error);
        }
    };
    onResize = [this] {
        // Only the normal, visible window's position and size are stored, so a minimized or
        // maximized window keeps the last normal values.
        if (visible() && windowState() == ctl::kVbNormal) {
            gLngLogTop = top();
            gLngLogLeft = left();
            gLngLogWidth = width();
            gLngLogHeight = height();
        }
        subArrangeOnResize(this, 4);
    };
    onDeactivate = [this] {
        // A window dragged above the top is put back at 0 when it loses focus.
        if (windowState() == ctl::kVbNormal && top() < 0)
            setTop(0);
    };
    onQueryUnload = [this](int&, int) {
        // The settings go back to the globals before the screen closes, and the loaded mark is
        // cleared.
        subSetLoggingSetting();
        pblnFrmLog = false;
    };
    onUnload = [](int&) { fnkSaveScreenPos(4, 0); };

    // The scale entries depend on the sampling interval, so a new interval refills them.
    cmbBufferDiff->onClick = [this] { cmbScaleX_AddItem(); };
    // The chosen scale is stored at once; cmbScaleX_AddItem selects by this value when the list is
    // refilled.
    cmbScaleX->onClick = [this] { gLngLogScaleX = logvalues::secondsOfText(cmbScaleX->text()); };
    cmbGrpCH->onClick = [this] {
        const int output = logscreen::outputOfGraphEntry(cmbGrpCH->text(), fnkLoadAppString(2));
        // An entry that names no output leaves GrpOUT as it was; the unit still follows the entry.
        if (output >= 0)
            mon::logRunWindow()->GrpOUT = plat::vbStr(int64_t{output});
        unitOfTrendChannel();
    };
    cmbParticleType->onClick = [this] { mon::logRunWindow()->ParticleType = cmbParticleType->listIndex(); };
    CmbUnit->onClick = [this] {
        const QString text = CmbUnit->text();
        // The none entry leaves the unit text empty, so the run window shows no unit.
        lblOffsetmm->setText(text == fncFenwickLoadResString(msg::kNone) ? QString() : text);
    };
    optLimit.onClick = [this](int index) { optLimit_Click(index); };
    cmdInput.item(1)->onClick = [this] {
        try {
            FrmDialogTime dialog;
            dialog.lngDataMax = 50000;
            dialog.showModal();
            // The dialog may change the stop time: the option's state and the label are refreshed,
            // with option 0 when none is selected.
            optLimit_Click(optLimit.firstSelected() < 0 ? 0 : optLimit.firstSelected());
        } catch (const std::exception& error) {
            subReportError(error);
        }
    };
    cmd_Offset->onClick = [this] {
        try {
            // The scale is redrawn only when a centre value was entered.
            if (screenNeighbours_.enterCentreValue(reads_.image()))
                showScaleY();
        } catch (const std::exception& error) {
            subReportError(error);
        }
    };
    updHeight->onStep = [this](ctl::SpinDirection direction) {
        // Up steps with 0 and down with 1, for both the height and the centre.
        screenNeighbours_.stepScaleY(direction == ctl::kSpinUp ? 0 : 1);
        showScaleY();
    };
    updOffset->onStep = [this](ctl::SpinDirection direction) {
        screenNeighbours_.stepCentre(direction == ctl::kSpinUp ? 0 : 1);
        showScaleY();
    };
    cmdSelectOut->onClick = [this] {
        try {
            // The graph list is rebuilt only when the selection changed.
            if (screenNeighbours_.selectOutputs())
                cmbGrpCH_AddItem();
        } catch (const std::exception& error) {
            subReportError(error);
        }
    };
    cmdRun->onClick = [this] { cmdRun_Click(); };
    cmdSave->onClick = [this] { cmdSave_Click(); };
}

void FrmLog::unitOfTrendChannel()
{
    // The unit follows the type of the trend's output, as the graph windows' unit does
    // (mm, %, pcs); the user may choose another one afterwards.
    const int output = logscreen::outputOfGraphEntry(cmbGrpCH->text(), fnkLoadAppString(2));
    if (output < 0)
        return;
    // Outputs are counted from 0 in the list and from 1 by ampTypeOf; an entry beyond the unit
    // list leaves the unit as it is, and an equal one is not set again.
    const int entry = mon::kUnitEntry.of(reads_.image().ampTypeOf(output + 1));
    if (entry < CmbUnit->listCount() && CmbUnit->listIndex() != entry)
        CmbUnit->setListIndex(entry);
}

void FrmLog::fillUnits()
{
    // The unit list is the configured units in order; with more than two, the third is the
    // default, and with two or fewer nothing is selected here.
    CmbUnit->clear();
    for (const QString& unit : gTypAppConfig.strUnit)
        CmbUnit->addItem(unit);
    if (CmbUnit->listCount() > 2)
        CmbUnit->setListIndex(2);
}

void FrmLog::showScaleY()
{
    // Both texts come from the active graph window's settings, so this screen and that window show
    // the same scale.
    const size_t w = mon::activeGraphWindow();
    const mon::GraphSettings& graph = screenNeighbours_.graph().model().settings;
    lblHeight->setText(fnkScaleYText(graph.gAryScaleY[w]));
    lbl_Offset->setText(fnkScaleLabelText(graph.gAryOffSet[w]));
}

void FrmLog::SetDefaultSelectedOut()
{
    FrmLogGrp* run = mon::logRunWindow();
    // Only an empty selection gets the default from the channel count and the online state; the
    // run window keeps a selection across openings of this screen.
    if (run->SelectOutList.isEmpty())
        run->SelectOutList = logscreen::defaultSelectedOut(reads_.image().gDblChCount, reads_.image().gLngOnline != 0, gStrDelimit);
}

void FrmLog::cmbBufferDiff_AddItem()
{
    cmbBufferDiff->clear();
    for (const QString& entry : logscreen::samplingEntries())
        cmbBufferDiff->addItem(entry);
    // The stored sampling index is held within the list. When that index is already selected, the
    // scale list is refilled here; otherwise only the index is set.
    const int index = std::clamp(gIntLogSampling, 0, cmbBufferDiff->listCount() - 1);
    if (cmbBufferDiff->listIndex() != index)
        cmbBufferDiff->setListIndex(index);
    else
        cmbScaleX_AddItem();
}

void FrmLog::cmbScaleX_AddItem()
{
    // Entries depend on the sampling seconds; the stored scale picks the selection, and an empty
    // list selects nothing.
    const long sampling = logvalues::secondsOfText(cmbBufferDiff->text());
    const QStringList entries = logscreen::scaleEntries(sampling);
    cmbScaleX->clear();
    for (const QString& entry : entries)
        cmbScaleX->addItem(entry);
    if (!entries.isEmpty())
        cmbScaleX->setListIndex(logscreen::scaleIndexFor(entries, gLngLogScaleX));
}

void FrmLog::cmbGrpCH_AddItem()
{
    cmbGrpCH->clear();
    // The trend can show only an output that a run logs: one of a connected channel.
    const QString offered = logscreen::keepConnectedOutputs(
        mon::logRunWindow()->SelectOutList, mon::offeredOutputCount(mon::outSelectRowCount(), reads_.image()), gStrDelimit);
    // Entries come from the offered outputs; with none, the list stays empty and GrpOUT keeps its
    // value.
    for (const QString& entry : logscreen::graphChannelEntries(offered, gStrDelimit, fnkLoadAppString(2)))
        cmbGrpCH->addItem(entry);
    if (cmbGrpCH->listCount() == 0)
        return;
    // A stored index outside the list falls back to the first entry; when it is already selected,
    // the click handler runs directly so GrpOUT and the unit still follow.
    const int index = gIntLogGraphCH >= 0 && gIntLogGraphCH < cmbGrpCH->listCount() ? gIntLogGraphCH : 0;
    if (cmbGrpCH->listIndex() != index)
        cmbGrpCH->setListIndex(index);
    else
        cmbGrpCH->onClick();
}

void FrmLog::optLimit_Click(int index)
{
    // Only option 1, a set stop time, enables its label and INPUT; the label's text is refreshed
    // in both cases from gLngLogEndTime.
    const bool on = index == 1;
    lblLimit.item(1)->setEnabled(on);
    cmdInput.item(1)->setEnabled(on);
    lblLimit.item(1)->setText(logstoptime::labelText(gLngLogEndTime));
}

void FrmLog::subDispSetting()
{
    // Each stored index is applied only when it lies in its list; otherwise the control keeps its
    // current choice.
    if (gIntLogSampling >= 0 && gIntLogSampling < cmbBufferDiff->listCount())
        cmbBufferDiff->setListIndex(gIntLogSampling);
    for (int i = 0; i < 3; ++i)
        chkMeas.item(i)->setValue(gAryLogSelect[static_cast<size_t>(i)] != 0 ? 1 : 0);
    // Only 1 means a set stop time; any other stored value selects option 0, and the time mode
    // follows the same rule.
    const int limit = gIntLogEndCond == 1 ? 1 : 0;
    optLimit.select(limit);
    optLimit_Click(limit);
    optSelTimeMode.select(gIntLogTimeCond == 1 ? 1 : 0);
    if (cmbGrpCH->listCount() > 0)
        cmbGrpCH->setListIndex(gIntLogGraphCH >= 0 && gIntLogGraphCH < cmbGrpCH->listCount() ? gIntLogGraphCH : 0);
    if (gIntLogParticle >= 0 && gIntLogParticle < cmbParticleType->listCount())
        cmbParticleType->setListIndex(gIntLogParticle);
    if (gIntLogUnit >= 0 && gIntLogUnit < CmbUnit->listCount())
        CmbUnit->setListIndex(gIntLogUnit);
    // Runs after the stored unit is applied, so the trend output's unit type replaces it when the
    // two differ.
    unitOfTrendChannel();
    chkAutoSave->setValue(gIntLogDailyFileOut != 0 ? 1 : 0);
}

void FrmLog::subSetLoggingSetting()
{
    // Each index is stored as 0 or more; a list with nothing selected stores 0.
    gIntLogSampling = std::max(0, cmbBufferDiff->listIndex());
    for (int i = 0; i < 3; ++i)
        gAryLogSelect[static_cast<size_t>(i)] = chkMeas.item(i)->value() == 1 ? 1 : 0;
    gIntLogEndCond = std::max(0, optLimit.firstSelected());
    gIntLogTimeCond = std::max(0, optSelTimeMode.firstSelected());
    gIntLogGraphCH = std::max(0, cmbGrpCH->listIndex());
    gIntLogParticle = std::max(0, cmbParticleType->listIndex());
    gIntLogUnit = std::max(0, CmbUnit->listIndex());
    gIntLogDailyFileOut = chkAutoSave->value() == 1 ? 1 : 0;
    // The scale is stored as seconds read from its text, not as a list index.
    gLngLogScaleX = logvalues::secondsOfText(cmbScaleX->text());
}

void FrmLog::subSetLogingKeyEnable(int bEnable)
{
    // Callers pass 0 to lock and -1 to unlock; any non-zero value unlocks.
    const bool enable = bEnable != 0;
    // Locking the screen leaves the keyboard on the control pressed (Start) instead of
    // passing it on over every control and window: it moves once, into the run's window,
    // and Start takes it back when the screen is free again.
    std::optional<ctl::FocusHold> hold;
    if (!enable && mdiParent())
        hold.emplace(mdiParent()->area());
    // While locked, the chosen end condition stays enabled and the other is disabled; hidden
    // options are left alone.
    const int chosen = optLimit.firstSelected();
    for (int index : {0, 1}) {
        ctl::OptionButton* option = optLimit.item(index);
        if (!ctl::ownVisible(option))
            continue;
        option->setEnabled(enable || index == chosen);
    }
    // Start also needs the link online; Save also needs a recorded row count of 0 or more.
    cmdRun->setEnabled(enable && reads_.image().gLngOnline != 0);
    cmdSave->setEnabled(gLngLogRowCount >= 0 && enable);
    fraDetail->setEnabled(enable);
    fraLimit->setEnabled(enable);
    cmdInput.item(1)->setEnabled(chosen == 1);
    // On the main window, the toolbar and the File, Option and Help menus follow the lock as well.
    if (auto* main = dynamic_cast<FrmMAIN*>(mdiParent())) {
        main->barToolbar->setEnabled(enable);
        for (QMenu* menu : {main->M_FILE, main->M_OPTION, main->M_HELP})
            menu->menuAction()->setEnabled(enable);
    }
}

void FrmLog::cmdRun_Click()
{
    FrmLogGrp* run = mon::logRunWindow();
    try {
        // Message 525 when no output is selected, before anything is prepared.
        if (run->SelectOutList.isEmpty()) {
            fnkMessageBox(525, vbInformation);
            return;
        }
        const int limit = std::max(0, optLimit.firstSelected());
        const int timeMode = std::max(0, optSelTimeMode.firstSelected());
        // Checked measures become -1 and unchecked ones 0, the same values the wind and daily
        // switches get below.
        std::array<int, 3> measures{};
        for (int i = 0; i < 3; ++i)
            measures[static_cast<size_t>(i)] = chkMeas.item(i)->value() == 1 ? -1 : 0;
        // The working folder: files an earlier run left there are kept, not deleted.
        const QString logFolder = logfiles::logFolderOrProgramDir(gStrLogFolder, plat::programDir());
        // The notices about the temp folder are joined into one text under the leftovers heading.
        const std::vector<logfiles::FileNotice> notices = logfiles::prepareTempFolder(tempFolder, logFolder);
        QString moved = logscreen::fileNoticeText(notices, mon::logNoticeTexts(logscreen::kTextLeftovers));
        // A folder under the run's file name: one message, and no run that would fail on it.
        if (logfiles::blocksRun(notices)) {
            fnkMessageBoxText(moved, vbExclamation);
            return;
        }
        if (!moved.isEmpty())
            fnkMessageBoxText(moved, vbInformation);
        // Outputs of channels beyond the channel count are dropped before the run; if none remain,
        // message 9904 and no run.
        run->SelectOutList = logscreen::keepConnectedOutputs(run->SelectOutList, reads_.image().gDblChCount, gStrDelimit);
        if (run->SelectOutList.isEmpty()) {
            QString text = fnkLoadAppString(9904);
            fnkMessageBoxText(text, vbInformation);
            return;
        }
        // The screen is locked before the run window is prepared; both the normal path and the
        // error handler unlock it again.
        subSetLogingKeyEnable(0);
        // These texts must be set before LogGrpInitSet, which shows unitText and limitText on the
        // run window.
        run->unitText = lblOffsetmm->text();
        run->unitIndex = CmbUnit->listIndex();
        run->limitText = optLimit.item(1)->text() + QStringLiteral("  ") + lblLimit.item(1)->text();
        run->heightScaleText = lblHeight->text();
        run->mainFile = sLogFileName;
        run->LogGrpInitSet(limit, timeMode, cmbBufferDiff->text(), cmbScaleX->text(), reads_, screenNeighbours_.graph());
        // The active graph window's control follows the scale the run computed.
        screenNeighbours_.showGraphScaleY();
        if (runNeighbours_.graphAcquisitionRunning())
            runNeighbours_.stopGraphAcquisition();
        runNeighbours_.setDigitalPolling(false);
        runNeighbours_.raiseDigitalDisplay();
        run->setIsWind(chkWind->value() == 1 ? -1 : 0);
        run->setIsWindACU(chkWindACU->value() == 1 ? -1 : 0);
        run->setIsMeas(measures);
        run->setIsDailyOut(chkAutoSave->value() == 1 ? -1 : 0);
        // Blocks until the run window unloads at the end of the run.
        run->showModal();
        // A row count of -1 or an ending program skips the copy dialog.
        if (gLngLogRowCount != -1 && !core::programEnding())
            Output_Log();
        subSetLogingKeyEnable(-1);
        runNeighbours_.setDigitalPolling(true);
        // The run's window and the dialog of the copy were windows of their own, and the
        // last one to close may leave no window active: the screen's window takes the
        // keyboard back, so that Start has it and the keyboard can go on.
        if (!cmdRun->window()->isActiveWindow() && !core::programEnding())
            activate();
        cmdRun->setFocus();
    } catch (const std::exception& error) {
        // After an error the polling, the open dialogs and the screen lock are restored before the
        // report.
        runNeighbours_.setDigitalPolling(true);
        core::clearOpenDialogs();
        subSetLogingKeyEnable(-1);
        subReportError(error);
    }
}

void FrmLog::Output_Log()
{
    const QString initial = logfiles::logFolderOrProgramDir(gStrLogFolder, plat::programDir());
    // A copy that cannot be written offers the dialog once more; a second failure is
    // reported without asking again. Either way the message gives the system's reason.
    bool retried = false;
    for (;;) {
        try {
            // Each pass proposes a new name from the local time and starts the dialog at the log
            // folder.
            cdlLog.fileName = logscreen::proposedSaveName(plat::clock().localNow());
            cdlLog.filter = fncFenwickLoadResString(625);
            cdlLog.initDir = initial;
            cdlLog.showSave();
            core::clearOpenDialogs();
            const logscreen::SaveName name = logscreen::checkSaveName(cdlLog.fileName);
            // A name that is only an extension, or one with another extension than the allowed
            // one, gives a message and opens the dialog again.
            if (name.kind == logscreen::SaveName::BareExtension) {
                fnkMessageBox(481, vbExclamation);
                continue;
            }
            if (name.kind == logscreen::SaveName::OtherExtension) {
                QString text = fncFenwickLoadResString(logscreen::kTextCsvOnly);
                fnkMessageBoxText(text, vbExclamation);
                continue;
            }
            // The dialog asked before an existing file is replaced; the copy replaces it
            // only once it is whole.
            const logfiles::CopyResult copy = logfiles::copyLogFile(sLogFileName, name.path);
            // A finished copy ends the loop; copying onto the working file itself is refused with
            // a message and another dialog.
            if (copy.outcome == logfiles::CopyResult::Copied)
                return;
            if (copy.outcome == logfiles::CopyResult::SameFile) {
                QString text = fncFenwickLoadResString(logscreen::kTextCopyIsWorkingFile);
                fnkMessageBoxText(text, vbExclamation);
                continue;
            }
            QString text = logscreen::copyFailedText(
                {fncFenwickLoadResString(logscreen::kTextCopyFailed), fncFenwickLoadResString(logscreen::kTextFile),
                 fncFenwickLoadResString(logscreen::kTextReason)},
                name.path, copy.reason);
            if (retried) {
                fnkMessageBoxText(text, vbCritical);
                return;
            }
            // Message 321 is added to ask for another try; No is the default button and ends
            // without the copy.
            retried = true;
            text += QStringLiteral("\n") + fncFenwickLoadResString(321);
            if (fnkMessageBoxText(text, vbYesNo + vbQuestion + vbDefaultButton2) == vbYes)
                continue;
            return;
        } catch (const plat::VbError& error) {
            core::clearOpenDialogs();
            // Cancelling the dialog ends silently; other dialog errors are reported once.
            if (error.number() == plat::kErrCancel)
                return;
            subReportError(error);
            return;
        } catch (const std::exception& error) {
            subReportError(error);
            return;
        }
    }
}

void FrmLog::cmdSave_Click()
{
    // Without the working file there is nothing to copy: an error names the missing file.
    if (QFile::exists(sLogFileName))
        Output_Log();
    else
        subReportError(fncFenwickLoadResString(msg::kFileNotFoundNamed).arg(sLogFileName));
}
