/*
 * Shows the output selection as a one-column check grid in a fixed modal dialog, and edits the
 * logging run's list through it. Loading builds a digital::OutSelection from the list and the
 * connected channel count, then lays out the grid and the button stack. showSelection and
 * syncFromGrid keep the grid and that model in step. OK writes the chosen list and sets cmdBtnIdx
 * to 1, while Cancel only turns an empty list into "0"; both end by unloading, and showOutSelect
 * returns cmdBtnIdx.
 */
#include "monitoring/digital/digital_out_select_window.h"
#include "monitoring/shared/offered_outputs.h"

#include "frame/config/app_config.h"
#include "frame/core/globals_text.h"
#include "frame/config/label_ini.h"
#include "frame/core/messages.h"
#include "link/system_image.h"
#include "platform/controls/command_button.h"
#include "platform/controls/sheet.h"
#include "platform/vb_number.h"

#include <algorithm>
#include <exception>

FrmOutSelect::FrmOutSelect(QString& selectOutList, const lnk::SystemImage& image)
    : ctl::Form(QStringLiteral("frmOutSelect")), list_(selectOutList), image_(image)
{
    setCaption(QStringLiteral("OutSelect"));
    setBorderStyle(ctl::kVbFixedDialog);
    spdOutSelect = new ctl::Sheet(QStringLiteral("spdOutSelect"), this);
    spdOutSelect->move(16, 16);
    cmdAllChk = new ctl::CommandButton(QStringLiteral("cmdAllChk"), QStringLiteral("All"), this);
    cmdAllChkNon = new ctl::CommandButton(QStringLiteral("cmdAllChkNon"), QStringLiteral("Clear"), this);
    cmdOK = new ctl::CommandButton(QStringLiteral("cmdOK"), QStringLiteral("OK"), this);
    cmdOK->setDefaultButton(true);   // Enter is OK, as Esc is Cancel
    cmdCancel = new ctl::CommandButton(QStringLiteral("cmdCancel"), QStringLiteral("Cancel"), this);
    cmdCancel->setCancelButton(true);
    for (ctl::CommandButton* button : {cmdAllChk, cmdAllChkNon, cmdOK, cmdCancel})
        button->resize(100, 28);
    cmdOK->onClick = [this] { cmdOK_Click(); };
    cmdCancel->onClick = [this] { cmdCancel_Click(); };
    cmdAllChk->onClick = [this] { cmdAllChk_Click(); };
    cmdAllChkNon->onClick = [this] { cmdAllChkNon_Click(); };
    // Grid rows are 1-based and model rows 0-based; selection_ is null until the dialog has
    // loaded.
    spdOutSelect->onButtonClicked = [this](int, int row, int) {
        if (selection_)
            selection_->setTicked(row - 1, spdOutSelect->checked(1, row));
    };

    onLoad = [this] {
        try {
            subApplyLabelIni(this);
            setUpGrid();
            // Reset at each load, so a dialog closed without OK reports 0.
            cmdBtnIdx = 0;
            centerOnScreen();
        } catch (const std::exception& error) {
            subReportError(error);
        }
    };
}

void FrmOutSelect::setUpGrid()
{
    // Every laid-out output has a row; those beyond the connected channels are locked.
    const int rows = mon::outSelectRowCount();
    // The channel count is truncated to a whole number.
    const int connected = static_cast<int>(image_.gDblChCount);
    selection_ = std::make_unique<digital::OutSelection>(rows, connected, list_, gStrDelimit);
    ctl::Sheet* s = spdOutSelect;
    const QString ch = fnkLoadAppString(2);
    s->setMaxCols(1);
    s->setMaxRows(rows);
    s->setHeaderText(1, 0, ch);
    for (int row = 1; row <= rows; ++row) {
        s->setHeaderText(0, row, plat::vbStr(static_cast<int64_t>(row)));
        s->setCheckCell(1, row, ch + plat::vbStr(static_cast<int64_t>(row)));
        const bool locked = selection_->locked(row - 1);
        s->setRowLocked(row, locked);
        s->setRowBackColor(row, locked ? ctl::kVbButtonFace : ctl::kVbWindowBackground);
    }
    s->setColWidthTwips(0, 450);
    s->setColWidthTwips(1, 1400);
    showSelection();

    // The grid fits its header and every row; the buttons stand to its right, stacked
    // upwards from its bottom edge.
    int height = s->rowHeightTwips(0) + 60;
    // Each row after the first adds a 15-twip gap; for example, a 300-twip header and three
    // 300-twip rows give 300 + 60 + 300 + 315 + 315 = 1290.
    for (int row = 1; row <= rows; ++row)
        height += s->rowHeightTwips(row) + (row > 1 ? 15 : 0);
    const int width = s->colWidthTwips(0) + s->colWidthTwips(1) + 60;
    ctl::setGeometryTwips(s, 240, 240, width, height);
    const int gridBottom = 240 + height;
    const int buttonLeft = 240 + width + 240;
    // A short grid still leaves room for the four buttons.
    const int buttonHeight = ctl::heightTwips(cmdCancel);
    // With buttons 420 twips high, the minimum is 240 + 1680 + 600 = 2520, which puts the top
    // button level with the grid's top edge at 240.
    const int stackBottom = std::max(gridBottom, 240 + 4 * buttonHeight + 3 * 200);
    int buttonTop = stackBottom - buttonHeight;
    // Placed from the bottom up, 200 twips apart: Cancel lowest and All at the top.
    for (ctl::CommandButton* button : {cmdCancel, cmdOK, cmdAllChkNon, cmdAllChk}) {
        ctl::moveTwips(button, buttonLeft, buttonTop);
        buttonTop -= ctl::heightTwips(button) + 200;
    }
    // The form keeps its position and adds 300 twips to the right of the buttons and 700 below the
    // stack.
    move(left(), top(), buttonLeft + ctl::widthTwips(cmdCancel) + 300, stackBottom + 700);
}

void FrmOutSelect::showSelection()
{
    for (int row = 1; row <= selection_->rowCount(); ++row)
        spdOutSelect->setChecked(1, row, selection_->ticked(row - 1));
}

void FrmOutSelect::syncFromGrid()
{
    for (int row = 1; row <= selection_->rowCount(); ++row)
        selection_->setTicked(row - 1, spdOutSelect->checked(1, row));
}

void FrmOutSelect::cmdAllChk_Click()
{
    selection_->tickAll();
    showSelection();
}

void FrmOutSelect::cmdAllChkNon_Click()
{
    selection_->clearAll();
    showSelection();
}

void FrmOutSelect::cmdOK_Click()
{
    try {
        // Reads every check again before deciding; locked rows stay clear.
        syncFromGrid();
        const digital::OkResult result = digital::okPressed(*selection_, list_, cmdBtnIdx);
        if (!result.close) {
            // Nothing ticked: the previous selection stays and so does the dialog.
            QString text = fnkLoadAppString(9904);
            fnkMessageBoxText(text, vbInformation);
            return;
        }
        list_ = result.selectOutList;
        cmdBtnIdx = result.cmdBtnIdx;
        // Closes through Cancel, whose empty-list rule leaves the non-empty chosen list as it is.
        cmdCancel_Click();
    } catch (const std::exception& error) {
        subReportError(error);
    }
}

void FrmOutSelect::cmdCancel_Click()
{
    list_ = digital::cancelledList(list_);
    unload();
}

int mon::showOutSelect(QString& selectOutList, const lnk::SystemImage& image)
{
    // The dialog lives on this stack for the length of the modal loop.
    FrmOutSelect dialog(selectOutList, image);
    dialog.showModal();
    return dialog.cmdBtnIdx;
}
