/*
 * Builds the digital display's settings sheet as a modal dialog, and the one-button side panel
 * that opens it. The sheet loads the layout settings into option groups and a five-column grid,
 * then keeps what it showed in loaded_. On closing it compares the grid's current state with that
 * snapshot to close, store, ask or refuse. Storing also needs every comment to fit the view file.
 * After the dialog closes, showDigConfig rebuilds the display and returns the focus to the control
 * that opened it.
 */
#include "monitoring/digital/digital_config_window.h"

#include "frame/core/ansi_text_check.h"
#include "frame/config/app_config.h"
#include "frame/config/label_ini.h"
#include "frame/core/control_text.h"
#include "frame/core/language_library.h"
#include "frame/core/messages.h"
#include "frame/shell/screen_registry.h"
#include "frame/core/startup_globals.h"
#include "frame/config/view_file_globals.h"
#include "monitoring/digital/digital_display.h"
#include "platform/controls/command_button.h"
#include "platform/controls/focus_hold.h"
#include "platform/controls/focus_kept.h"
#include "platform/controls/focus_order.h"
#include "platform/controls/frame.h"
#include "platform/controls/mdi_main_form.h"
#include "platform/controls/sheet.h"
#include "platform/vb_number.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QPointer>
#include <algorithm>
#include <exception>
#include <optional>

namespace {

// Grid columns are 1-based; column 0 and row 0 hold the headers.
enum Column { ColCheck = 1, ColOut = 2, ColContents = 3, ColMethod = 4, ColLabel = 5 };

// The outputs a cell can show: the rows of the judge category in the current bank's
// trigger mode, the outputs a logging run can record. An output beyond the connected
// channels gets its cell, which stays without texts until such a channel answers.
int judgeOutputCount()
{
    // A trigger mode outside 0..2 offers no outputs, leaving only the empty entry in each channel
    // list.
    const int32_t mode = fnkCurrentTrigger(gTypAppConfig, gTypBank);
    if (mode < 0 || mode > 2)
        return 0;
    return std::max(0, static_cast<int>(gTypAppConfig.rowsInMode(CatJudge, mode)));
}

QString tabJoined(std::initializer_list<long> ids)
{
    // Resource texts joined by tabs form one combo list, one entry per id in the given order.
    QStringList texts;
    for (long id : ids)
        texts << fncFenwickLoadResString(id);
    return texts.join(QLatin1Char('\t'));
}

} // namespace

FrmDigConfig::FrmDigConfig()
    : ctl::Form(QStringLiteral("frmDigConfig"))
{
    setCaption(QStringLiteral("Main Setting"));
    setBorderStyle(ctl::kVbFixedDialog);
    fraSelStatus = new ctl::Frame(QStringLiteral("fraSelStatus"), QStringLiteral("Display"), this);
    fraSelStatus->setGeometry(10, 8, 300, 52);
    optShowStatus.add(0, QStringLiteral("Normal"), fraSelStatus)->setGeometry(12, 22, 130, 22);
    optShowStatus.add(1, QStringLiteral("Multi-item"), fraSelStatus)->setGeometry(150, 22, 140, 22);
    fraArrange = new ctl::Frame(QStringLiteral("fraArrange"), QStringLiteral("Arrangement"), this);
    fraArrange->setGeometry(320, 8, 330, 52);
    optArrange.add(0, QStringLiteral("Rows and columns"), fraArrange)->setGeometry(10, 22, 130, 22);
    optArrange.add(1, QStringLiteral("Column"), fraArrange)->setGeometry(145, 22, 85, 22);
    optArrange.add(2, QStringLiteral("Row"), fraArrange)->setGeometry(235, 22, 85, 22);
    fraDigConfig = new ctl::Frame(QStringLiteral("fraDigConfig"), QString(), this);
    fraDigConfig->setGeometry(10, 66, 640, 300);
    spdDigConfig = new ctl::Sheet(QStringLiteral("spdDigConfig"), fraDigConfig);
    spdDigConfig->setGeometry(8, 10, 624, 282);
    cmdOk = new ctl::CommandButton(QStringLiteral("cmdOk"), QStringLiteral("OK"), this);
    cmdOk->setGeometry(330, 376, 100, 28);
    CmdCancel = new ctl::CommandButton(QStringLiteral("CmdCancel"), QStringLiteral("Cancel"), this);
    CmdCancel->setGeometry(440, 376, 100, 28);
    cmdClose = new ctl::CommandButton(QStringLiteral("cmdClose"), QStringLiteral("Close"), this);
    cmdClose->setGeometry(550, 376, 100, 28);
    cmdClose->setDefaultButton(true);
    // Esc closes the sheet as its close box does (asking before changes are dropped).
    cmdClose->setCancelButton(true);
    move(0, 0, 668 * 15.0, 440 * 15.0);

    // The choices live in fields that sheetState reads, not in the option groups.
    optShowStatus.onClick = [this](int index) { modeChoice_ = index; };
    optArrange.onClick = [this](int index) { arrangeChoice_ = index; };
    cmdOk->onClick = [this] { cmdOk_Click(); };
    CmdCancel->onClick = [this] { CmdCancel_Click(); };
    cmdClose->onClick = [this] { cmdClose_Click(); };
    // Commas cannot stay in a comment: the comments are kept as one comma list.
    spdDigConfig->onChange = [this](int col, int row) {
        if (col != ColLabel)
            return;
        const QString text = spdDigConfig->text(col, row);
        const QString clean = digital::cleanComment(text);
        if (clean != text)
            spdDigConfig->setText(col, row, clean);
    };

    onLoad = [this] {
        try {
            // The grid is set up before the values are loaded, because loading selects combo
            // entries that setUpGrid creates. raiseOpenDialogs runs even when loading fails.
            subApplyLabelIni(this);
            setUpGrid();
            loadValues();
            centerOnScreen();
        } catch (const std::exception& error) {
            subReportError(error);
        }
        core::raiseOpenDialogs();
    };
    // Closing the window is the Close button.
    onQueryUnload = [this](int& cancel, int unloadMode) {
        // Only a close from the window's control menu goes through the Close button's checks.
        // closing_ skips them for the unload that cmdClose_Click starts itself, and a false result
        // cancels the close.
        if (unloadMode == ctl::kVbFormControlMenu && !closing_ && !cmdClose_Click())
            cancel = 1;
    };
    onUnload = [](int&) { core::lowerOpenDialogs(); };
}

void FrmDigConfig::setUpGrid()
{
    ctl::Sheet* s = spdDigConfig;
    core::setControlFont(s, gStrFontName, gIntFontSize);
    s->setMaxCols(5);
    s->setMaxRows(digital::kSheetRows);
    const long headers[] = {11597, 11551, 11552, 11598, 11553};
    for (int col = 1; col <= 5; ++col)
        s->setHeaderText(col, 0, fncFenwickLoadResString(headers[col - 1]));
    const int outputs = judgeOutputCount();
    const QString ch = fnkLoadAppString(2);
    for (int row = 1; row <= digital::kSheetRows; ++row) {
        s->setHeaderText(0, row, plat::vbStr(static_cast<int64_t>(row)));
        s->setCheckCell(ColCheck, row, QString());
        s->setComboCell(ColOut, row, {});
        // An empty first entry stands for "no output".
        QString list;
        // With three outputs the list is an empty entry followed by the prefix with 1, 2 and 3,
        // each after a tab. So entry j is output j and entry 0 is no output.
        for (int j = 1; j <= outputs; ++j)
            list += QLatin1Char('\t') + ch + plat::vbStr(static_cast<int64_t>(j));
        s->setComboListText(ColOut, row, list);
        s->setComboCell(ColContents, row, {});
        // The three value entries match SheetRow.contents 0..2, and the two method entries match
        // its method 0 and 1.
        s->setComboListText(ColContents, row, tabJoined({713, 714, 715}));
        s->setComboCell(ColMethod, row, {});
        s->setComboListText(ColMethod, row, tabJoined({11599, 11600}));
        // Typing is limited to the same length that cleanComment cuts to.
        s->setEditCell(ColLabel, row, digital::kCommentMaxLength);
    }
    for (int row = 0; row <= digital::kSheetRows; ++row)
        s->setRowHeightTwips(row, 360);
    s->setColWidthTwips(0, 450);
    s->setColWidthTwips(ColCheck, 900);
    s->setColWidthTwips(ColOut, 1500);
    s->setColWidthTwips(ColContents, 1900);
    s->setColWidthTwips(ColMethod, 1500);
    s->setColWidthTwips(ColLabel, 2500);
}

void FrmDigConfig::loadValues()
{
    const digital::SheetState stored = digital::sheetFromSettings();
    // The fields take the stored choices even when no option matches. Mode 5 clears the option
    // group but keeps 5, so an untouched sheet still equals loaded_.
    modeChoice_ = stored.mode;
    arrangeChoice_ = stored.arrange;
    if (optShowStatus.hasIndex(stored.mode))
        optShowStatus.select(stored.mode);
    else
        optShowStatus.clear();
    if (optArrange.hasIndex(stored.arrange))
        optArrange.select(stored.arrange);
    else
        optArrange.clear();
    ctl::Sheet* s = spdDigConfig;
    auto select = [s](int col, int row, int index) {
        const int count = static_cast<int>(s->comboEntries(col, row).size());
        // An index outside the combo's entries shows as -1, nothing selected. A stored output 7
        // with four outputs listed (entries 0..4) is shown blank.
        s->setComboIndex(col, row, index >= 0 && index < count ? index : -1);
    };
    for (int r = 0; r < digital::kSheetRows; ++r) {
        const digital::SheetRow& row = stored.rows[r];
        s->setChecked(ColCheck, r + 1, row.check != 0);
        select(ColOut, r + 1, row.out);
        select(ColContents, r + 1, row.contents);
        select(ColMethod, r + 1, row.method);
        s->setText(ColLabel, r + 1, row.label);
    }
    // The snapshot is read back from the controls, not taken from the settings, so a stored value
    // the grid could not show does not count as an edit.
    loaded_ = sheetState();
}

digital::SheetState FrmDigConfig::sheetState() const
{
    digital::SheetState state;
    state.mode = modeChoice_;
    state.arrange = arrangeChoice_;
    for (int r = 0; r < digital::kSheetRows; ++r) {
        digital::SheetRow& row = state.rows[r];
        row.check = spdDigConfig->checked(ColCheck, r + 1) ? 1 : 0;
        row.out = spdDigConfig->comboIndex(ColOut, r + 1);
        row.contents = spdDigConfig->comboIndex(ColContents, r + 1);
        row.method = spdDigConfig->comboIndex(ColMethod, r + 1);
        row.label = spdDigConfig->text(ColLabel, r + 1);
    }
    return state;
}

bool FrmDigConfig::labelsFit(const digital::SheetState& sheet)
{
    // The labels are kept in the view file, a CP932 file: a label it cannot hold is
    // refused at its cell.
    for (int r = 0; r < digital::kSheetRows; ++r) {
        // The first label that does not fit gets the active cell and the focus, and the false
        // result keeps the sheet open.
        if (!core::fitsAnsiFile(sheet.rows[r].label, gStrObjectInfoLastFile)) {
            spdDigConfig->setActiveCell(ColLabel, r + 1);
            spdDigConfig->setFocus();
            return false;
        }
    }
    return true;
}

void FrmDigConfig::cmdOk_Click()
{
    // okFlag_ is set only for this call, so closeAction stores without asking. A later close from
    // the close box or Esc asks again.
    okFlag_ = true;
    cmdClose_Click();
    okFlag_ = false;
}

void FrmDigConfig::CmdCancel_Click()
{
    try {
        // Cancel drops the edits by reloading from the settings, which also resets loaded_. The
        // sheet stays open.
        loadValues();
    } catch (const std::exception& error) {
        subReportError(error);
    }
}

// Returns true when the sheet unloaded and false when it stays open; onQueryUnload turns false
// into a cancelled close.
bool FrmDigConfig::cmdClose_Click()
{
    try {
        const digital::SheetState sheet = sheetState();
        switch (digital::closeAction(sheet, loaded_, okFlag_)) {
        case digital::CloseAction::Invalid:
            fnkMessageBox(410, vbOKOnly);
            return false;
        case digital::CloseAction::Store:
            if (!labelsFit(sheet))
                return false;
            digital::storeSheet(sheet);
            break;
        case digital::CloseAction::AskToStore:
            // The second button is the default. Answering No closes without storing.
            if (fnkMessageBox(324, vbYesNo | vbQuestion | vbDefaultButton2) == vbYes) {
                if (!labelsFit(sheet))
                    return false;
                digital::storeSheet(sheet);
            }
            break;
        case digital::CloseAction::Close:
            break;
        }
        // closing_ marks this unload as already decided, so onQueryUnload does not run these
        // checks again.
        closing_ = true;
        unload();
        closing_ = false;
        return true;
    } catch (const std::exception& error) {
        // On an error the sheet stays open, and closing_ is cleared for the next try.
        closing_ = false;
        subReportError(error);
        return false;
    }
}

void mon::showDigConfig(const shell::WindowHandle& display)
{
    // The focus is taken before the modal sheet opens; QPointer turns null if that widget is
    // destroyed in the meantime.
    const QPointer<QWidget> opener = QApplication::focusWidget();
    {
        // The sheet lives in this block, so it is destroyed before the display is rebuilt.
        FrmDigConfig sheet;
        sheet.showModal();
    }
    // The display is rebuilt whether or not anything was stored. Its panels, laid out
    // again beside it, leave the keyboard where it is; it goes back to the button once.
    if (auto* shown = display.windowAs<FrmDigMain>()) {
        std::optional<ctl::FocusHold> hold;
        // The hold is taken only when the display sits in a main window's area, and it lasts
        // through DigMainInit.
        if (shown->mdiParent())
            hold.emplace(shown->mdiParent()->area(), QList<QMdiSubWindow*>{shown->subWindow()});
        shown->DigMainInit();
    }
    // The focus goes back only to an opener that still exists and is a tab stop.
    if (opener && ctl::isTabStop(opener))
        ctl::returnFocusTo(opener);
}

// The display is reached through display_, so the panel opens the sheet for whichever display that
// handle names.
FrmDigEditSub::FrmDigEditSub(ctl::MdiMainForm* mainWindow, const shell::WindowHandle& display)
    : ctl::Form(QStringLiteral("frmDigEditSub"), mainWindow), display_(display)
{
    setCaption(QStringLiteral("Edit"));
    setBorderStyle(ctl::kVbFixedToolWindow);
    move(0, 0, 175 * 15.0, 60 * 15.0);
    Frame1 = new ctl::Frame(QStringLiteral("Frame1"), QString(), this);
    Frame1->setBorderStyle(0);
    Frame1->setGeometry(0, 0, 170, 36);
    cmdEdit = new ctl::CommandButton(QStringLiteral("cmdEdit"), QStringLiteral("Edit"), Frame1);
    cmdEdit->setGeometry(6, 4, 158, 28);
    cmdEdit->onClick = [this] { mon::showDigConfig(display_); };
    onLoad = [this] {
        try {
            // The panel is named by what its button does, in the language of the run.
            setCaption(fncFenwickLoadResString(11596));
            cmdEdit->setCaption(fncFenwickLoadResString(11596));
            core::setControlFont(cmdEdit, gStrFontName, gIntFontSize);
        } catch (const std::exception& error) {
            subReportError(error);
        }
    };
    // The first side panel activated after the display brings the bank panel and
    // itself to the front, unless the display fills the area.
    onActivate = [this] {
        if (!core::claimSideWindowsRaise())
            return;
        // ifCreated leaves an uncreated display alone; a maximized display keeps the panels behind
        // it.
        if (ctl::Form* display = display_.ifCreated(); display && display->windowState() == ctl::kVbMaximized)
            return;
        const QString bank = QStringLiteral("frmCfgBank");
        // The bank panel is raised only when it is visible, and then this panel goes on top.
        if (shell::formVisible(bank))
            shell::raiseWindows({bank});
        shell::raiseWindows({name()}, this);
    };
}

// The new panel is built with mainWindow as its parent form and handed to the caller.
ctl::Form* mon::createDigEditSub(ctl::MdiMainForm* mainWindow, const shell::WindowHandle& display)
{
    return new FrmDigEditSub(mainWindow, display);
}
