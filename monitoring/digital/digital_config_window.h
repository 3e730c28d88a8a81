#pragma once
// frmDigConfig: the modal settings sheet of the digital display (cell size,
// arrangement, and per cell: shown, channel, value, number or bar, comment), and
// frmDigEditSub, the small side panel whose Edit button opens it.
#include "frame/shell/screen_registry.h"
#include "monitoring/digital/digital_config_sheet.h"
#include "platform/controls/form.h"
#include "platform/controls/option_array.h"

namespace ctl {
class CommandButton;
class Frame;
class MdiMainForm;
class Sheet;
}

class FrmDigConfig : public ctl::Form {
public:
    FrmDigConfig();

    ctl::Frame* fraSelStatus = nullptr;
    ctl::OptionArray optShowStatus{QStringLiteral("optShowStatus")};
    ctl::Frame* fraArrange = nullptr;
    ctl::OptionArray optArrange{QStringLiteral("optArrange")};
    ctl::Frame* fraDigConfig = nullptr;
    ctl::Sheet* spdDigConfig = nullptr;
    ctl::CommandButton* cmdOk = nullptr;
    ctl::CommandButton* CmdCancel = nullptr;
    ctl::CommandButton* cmdClose = nullptr;

    void cmdOk_Click();
    void CmdCancel_Click();
    // Closes the sheet unless it is invalid; true when it closed.
    bool cmdClose_Click();
    // Whether the view file can keep every label; otherwise the message, and the first
    // label it cannot keep becomes the active cell.
    bool labelsFit(const digital::SheetState& sheet);

    // The sheet as it stands.
    digital::SheetState sheetState() const;

private:
    void setUpGrid();
    void loadValues();
    digital::SheetState loaded_;   // the sheet as loaded (selections the lists can show)
    int modeChoice_ = 0;
    int arrangeChoice_ = 0;
    bool okFlag_ = false;
    bool closing_ = false;
};

namespace mon {
// Opens the sheet modally and rebuilds the display (made if it was not) when it closes.
void showDigConfig(const shell::WindowHandle& display);
} // namespace mon

class FrmDigEditSub : public ctl::Form {
public:
    // display: the digital display as the registry makes it.
    FrmDigEditSub(ctl::MdiMainForm* mainWindow, const shell::WindowHandle& display);
    ctl::Frame* Frame1 = nullptr;
    ctl::CommandButton* cmdEdit = nullptr;

private:
    shell::WindowHandle display_;
};

namespace mon {
ctl::Form* createDigEditSub(ctl::MdiMainForm* mainWindow, const shell::WindowHandle& display);
} // namespace mon
