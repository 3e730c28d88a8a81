#pragma once
// frmOutSelect: the modal dialog in which the user ticks the outputs a logging run
// records. Its result is the output list it was opened with (changed on OK) and
// cmdBtnIdx, 1 once OK chose a selection.
#include "monitoring/digital/digital_out_select.h"
#include "platform/controls/form.h"

#include <memory>

namespace ctl {
class CommandButton;
class Sheet;
}

class FrmOutSelect : public ctl::Form {
public:
    // selectOutList: the logging run's output list, read at load and written on close.
    explicit FrmOutSelect(QString& selectOutList);

    ctl::Sheet* spdOutSelect = nullptr;
    ctl::CommandButton* cmdOK = nullptr;
    ctl::CommandButton* cmdCancel = nullptr;
    ctl::CommandButton* cmdAllChk = nullptr;
    ctl::CommandButton* cmdAllChkNon = nullptr;
    int cmdBtnIdx = 0;

    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdAllChk_Click();
    void cmdAllChkNon_Click();

private:
    void setUpGrid();
    void syncFromGrid();
    void showSelection();
    QString& list_;
    std::unique_ptr<digital::OutSelection> selection_;
};

namespace mon {
// Rows of the dialog: the judge category's rows in the trigger mode of configuration
// set 2.
int outSelectRowCount();

// Opens the dialog modally on the list; returns its cmdBtnIdx.
int showOutSelect(QString& selectOutList);
} // namespace mon
