/*
 * Builds and runs the modal Graph Option dialog over a graph model and a system image. The
 * constructor lays out the frames, option arrays, output combo and check grid and wires their
 * clicks, and the load handler builds the grid and fills the controls from the model. Every change
 * of pattern, target, combo or grid re-runs offerParticleSize. Set and Close both end in
 * closeDialog, which validates the choice, asks before discarding on Close, stores the choice
 * through the options model and calls the window callback before unloading.
 */
#include "monitoring/graph/graph_option_dialog.h"

#include "monitoring/shared/offered_outputs.h"

#include "frame/config/app_config.h"
#include "frame/core/messages.h"
#include "frame/core/interface_state.h"
#include "frame/config/view_file_globals.h"
#include "link/system_image.h"
#include "monitoring/shared/graph/graph_state.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/command_button.h"
#include "platform/controls/frame.h"
#include "platform/controls/label.h"
#include "platform/controls/sheet.h"
#include "platform/controls/vb_color.h"
#include "platform/vb_number.h"
#include "texts/form_texts.h"

#include <algorithm>
#include <exception>

FrmGrpOption::FrmGrpOption(mon::GraphModel& model, const lnk::SystemImage& image, std::function<void()> applyToWindows)
    : ctl::Form(QStringLiteral("frmGrpOption")), model_(model), image_(image), applyToWindows_(std::move(applyToWindows))
{
    setCaption(QStringLiteral("Graph Option"));
    setBorderStyle(ctl::kVbFixedDialog);
    // The width and height are the pixel sizes times 15, so the dialog is 520 by 360 pixels in the
    // units move takes.
    move(0, 0, 520 * 15.0, 360 * 15.0);
    frmDrawPattern = new ctl::Frame(QStringLiteral("frmDrawPattern"), QStringLiteral("Draw Pattern"), this);
    frmDrawPattern->setGeometry(8, 8, 250, 70);
    optDrawPattern.add(0, QStringLiteral("Single Window Multi Out"), frmDrawPattern)->setGeometry(10, 20, 230, 20);
    optDrawPattern.add(1, QStringLiteral("Sigle Window Multi Out"), frmDrawPattern)->setGeometry(10, 44, 230, 20);
    fraParticleType = new ctl::Frame(QStringLiteral("fraParticleType"), QStringLiteral("Particle Size"), this);
    fraParticleType->setGeometry(266, 8, 246, 70);
    optParticleType.add(0, QStringLiteral("0.3um"), fraParticleType)->setGeometry(10, 30, 70, 20);
    optParticleType.add(1, QStringLiteral("0.5um"), fraParticleType)->setGeometry(86, 30, 70, 20);
    optParticleType.add(2, QStringLiteral("1.0um"), fraParticleType)->setGeometry(162, 30, 70, 20);
    fraGraphType = new ctl::Frame(QStringLiteral("fraGraphType"), QStringLiteral("Graph Type"), this);
    fraGraphType->setGeometry(8, 84, 504, 50);
    optGraphType.add(0, QStringLiteral("Hi-Lo Graph"), fraGraphType)->setGeometry(10, 22, 200, 20);
    optGraphType.add(1, QStringLiteral("Color Graph"), fraGraphType)->setGeometry(220, 22, 200, 20);
    frmWaveDrawTarget = new ctl::Frame(QStringLiteral("frmWaveDrawTarget"), QStringLiteral("Outputs to Draw"), this);
    frmWaveDrawTarget->setGeometry(8, 140, 504, 170);
    optDrawTarget.add(0, QStringLiteral("Single Display"), frmWaveDrawTarget)->setGeometry(10, 22, 160, 20);
    optDrawTarget.add(1, QStringLiteral("Multi Display"), frmWaveDrawTarget)->setGeometry(180, 22, 160, 20);
    lblOutNo = new ctl::Label(QStringLiteral("lblOutNo"), QStringLiteral("OUT No"), frmWaveDrawTarget);
    lblOutNo->setGeometry(10, 52, 80, 20);
    cmbOutNo = new ctl::ComboBox(QStringLiteral("cmbOutNo"), ctl::ComboBox::DropdownList, frmWaveDrawTarget);
    cmbOutNo->setGeometry(96, 50, 120, 24);
    // This borderless frame covers the same area as the OUT No label and combo, so the grid and
    // the combo share that space and the handlers show only one of them.
    frmSaveWaveSelect = new ctl::Frame(QStringLiteral("frmSaveWaveSelect"), QString(), frmWaveDrawTarget);
    frmSaveWaveSelect->setBorderStyle(0);
    frmSaveWaveSelect->setGeometry(6, 48, 492, 116);
    spdOutSelect = new ctl::Sheet(QStringLiteral("spdOutSelect"), frmSaveWaveSelect);
    spdOutSelect->setGeometry(0, 0, 492, 116);
    cmdSet = new ctl::CommandButton(QStringLiteral("cmdSet"), QStringLiteral("Set"), this);
    cmdSet->setDefaultButton(true);
    cmdSet->setGeometry(256, 320, 80, 28);
    cmdReset = new ctl::CommandButton(QStringLiteral("cmdReset"), QStringLiteral("Reset"), this);
    cmdReset->setGeometry(344, 320, 80, 28);
    cmdClose = new ctl::CommandButton(QStringLiteral("cmdClose"), QStringLiteral("Close"), this);
    cmdClose->setCancelButton(true);   // Esc closes, Enter sets
    cmdClose->setGeometry(432, 320, 80, 28);

    // Pattern 1 allows only multi display, so it hides target option 0, forces option 1 and shows
    // the grid. Pattern 0 brings option 0 back and shows the grid or the combo according to the
    // target selected.
    optDrawPattern.onClick = [this](int index) {
        if (index == 1) {
            optDrawTarget(0)->setVisible(false);
            optDrawTarget.select(1);
            cmbOutNo->setVisible(false);
            lblOutNo->setVisible(false);
            frmSaveWaveSelect->setVisible(true);
        } else {
            optDrawTarget(0)->setVisible(true);
            lblOutNo->setVisible(true);
            const bool grid = optDrawTarget.firstSelected() == 1;
            frmSaveWaveSelect->setVisible(grid);
            cmbOutNo->setVisible(!grid);
            lblOutNo->setVisible(!grid);
        }
        offerParticleSize();
    };
    optDrawTarget.onClick = [this](int index) {
        cmbOutNo->setVisible(index == 0);
        lblOutNo->setVisible(index == 0);
        frmSaveWaveSelect->setVisible(index == 1);
        offerParticleSize();
    };
    cmbOutNo->onClick = [this] { offerParticleSize(); };
    spdOutSelect->onButtonClicked = [this](int, int, int) { offerParticleSize(); };
    // Any chart kind change falls back to pattern 0, and pattern 1 stays choosable only for chart
    // kind 0.
    optGraphType.onClick = [this](int index) {
        optDrawPattern.select(0);
        optDrawPattern(1)->setEnabled(index == 0);
    };
    // The order matters: takeCurrentSettings needs the output count, the column count and the
    // locked cells that buildGrid sets. A failure is reported instead of leaving the handler.
    onLoad = [this] {
        try {
            centerOnScreen();
            subSetFormTexts(name());
            buildGrid();
            takeCurrentSettings();
        } catch (const std::exception& error) {
            subReportError(error);
        }
    };
    cmdReset->onClick = [this] { takeCurrentSettings(); };
    // Clearing the live-settings flag to 0 keeps restoreLiveSettings, which acts only on -1, from
    // overwriting the choice being set.
    cmdSet->onClick = [this] {
        if (!mon::optionChoiceValid(choice())) {
            fnkMessageBox(410, vbOKOnly);
            return;
        }
        model_.run.gIntLiveSettingsSaved = 0;
        closeDialog(true);
    };
    cmdClose->onClick = [this] { closeDialog(false); };
}

// The trigger mode is forced into 0..2. The output count comes from the backup configuration, or
// from the live configuration when the backup gives 0, and negatives become 0. With 7 outputs
// there are 4 columns, and outputs 1-4 fill row 1 while outputs 5-7 fill row 2.
void FrmGrpOption::buildGrid()
{
    int mode = fnkCurrentTrigger2();
    if (mode < 0 || mode > 2)
        mode = 0;
    int configured = std::max(0, gTypAppConfigBackup.rowsInMode(CatJudge, mode));
    if (configured == 0)
        configured = std::max(0, gTypAppConfig.rowsInMode(CatJudge, mode));
    outputCount_ = configured;
    columns_ = mon::optionGridColumns(outputCount_);
    spdOutSelect->setMaxRows(2);
    spdOutSelect->setMaxCols(columns_);
    const QString ch = fnkLoadAppString(2);
    // Every cell starts static, so with an odd count the spare cell at the end of row 2 offers no
    // tick box.
    for (int r = 1; r <= 2; ++r) {
        spdOutSelect->setHeaderText(0, r, ch);
        for (int c = 1; c <= columns_; ++c)
            spdOutSelect->setStaticCell(c, r);
    }
    for (int i = 0; i < outputCount_; ++i) {
        int row = 0, column = 0;
        mon::optionGridCell(i, columns_, row, column);
        spdOutSelect->setCheckCell(column, row, ch + plat::vbStr(static_cast<int64_t>(i + 1)));
        // Outputs beyond the connected channels stay in the grid, grey and locked.
        const bool usable = i < static_cast<int>(image_.gDblChCount);
        spdOutSelect->setLocked(column, row, !usable);
        spdOutSelect->setBackColor(column, row, usable ? ctl::kVbWindowBackground : ctl::kVbButtonFace);
    }
    // The combo lists the lesser of the outputs laid out and the connected channels. For example,
    // 8 outputs and 5 channels give 5 items.
    cmbOutNo->clear();
    // The outputs of the connected channels, never beyond those laid out.
    const int listed = std::min(outputCount_, static_cast<int>(image_.gDblChCount));
    for (int i = 1; i <= listed; ++i)
        cmbOutNo->addItem(ch + plat::vbStr(static_cast<int64_t>(i)));
}

// An option array with nothing selected reads as 0, while the combo index is passed on raw and can
// be -1.
mon::OptionChoice FrmGrpOption::choice() const
{
    mon::OptionChoice c;
    c.pattern = std::max(0, optDrawPattern.firstSelected());
    c.particleType = std::max(0, optParticleType.firstSelected());
    c.chartKind = std::max(0, optGraphType.firstSelected());
    c.drawTarget = std::max(0, optDrawTarget.firstSelected());
    c.comboIndex = cmbOutNo->listIndex();
    c.ticked.assign(static_cast<size_t>(outputCount_), false);
    for (int i = 0; i < outputCount_; ++i) {
        int row = 0, column = 0;
        mon::optionGridCell(i, columns_, row, column);
        c.ticked[static_cast<size_t>(i)] = spdOutSelect->checked(column, row);
    }
    return c;
}

// A tick from the model is shown only on an unlocked cell, so outputs beyond the connected
// channels come up unticked even if the model names them.
void FrmGrpOption::takeCurrentSettings()
{
    atLoad_ = mon::currentOptionChoice(model_, outputCount_);
    for (int i = 0; i < outputCount_; ++i) {
        int row = 0, column = 0;
        mon::optionGridCell(i, columns_, row, column);
        const bool on = atLoad_.ticked[static_cast<size_t>(i)] && !spdOutSelect->locked(column, row);
        spdOutSelect->setChecked(column, row, on);
    }
    // The chart kind first: its Click selects the single-window pattern, which the
    // pattern in force then replaces.
    optGraphType.select(std::clamp(atLoad_.chartKind, 0, 1));
    optDrawPattern.select(std::clamp(atLoad_.pattern, 0, 1));
    optParticleType.select(std::clamp(atLoad_.particleType, 0, 2));
    optDrawTarget.select(std::clamp(atLoad_.drawTarget, 0, 1));
    // Visibility is set by calling the Click handlers by hand with the current selection. The
    // target handler runs only for pattern 0, because pattern 1's handler has already forced multi
    // display.
    if (optDrawPattern.onClick)
        optDrawPattern.onClick(optDrawPattern.firstSelected());
    if (optDrawTarget.onClick && optDrawPattern.firstSelected() == 0)
        optDrawTarget.onClick(optDrawTarget.firstSelected());
    // The model's output is kept only if the combo lists it. For example, output index 5 with 5
    // items listed becomes -1, no selection.
    cmbOutNo->setListIndex(atLoad_.comboIndex < cmbOutNo->listCount() ? atLoad_.comboIndex : -1);
    offerParticleSize();
}

void FrmGrpOption::offerParticleSize()
{
    const bool offered = mon::particleSizeOffered(choice(), image_);
    fraParticleType->setEnabled(offered);
    for (int i = 0; i < 3; ++i)
        optParticleType(i)->setEnabled(offered);
}

// An unchanged choice skips both prompts. A changed but invalid one shows the message and leaves
// the dialog open. On Close, a No answer unloads without storing and without the callback. An
// invalid choice is never stored, but the callback still runs when it is unchanged.
void FrmGrpOption::closeDialog(bool fromSet)
{
    const mon::OptionChoice c = choice();
    if (mon::optionChoiceChanged(model_, c)) {
        if (!mon::optionChoiceValid(c)) {
            fnkMessageBox(410, vbOKOnly);
            return;
        }
        if (!fromSet && fnkMessageBox(324, vbYesNo | vbQuestion | vbDefaultButton2) == vbNo) {
            unload();
            return;
        }
    }
    if (mon::optionChoiceValid(c))
        mon::applyOptionChoice(model_, c, image_);
    if (applyToWindows_)
        applyToWindows_();
    unload();
}

void mon::showGraphOption(mon::GraphModel& model, const lnk::SystemImage& image, std::function<void()> applyToWindows)
{
    FrmGrpOption dialog(model, image, std::move(applyToWindows));
    // Counts as an open dialog while it is shown, whichever way it closes.
    const core::OpenDialogHold open;
    dialog.showModal();
}
