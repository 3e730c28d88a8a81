#pragma once
// frmOutSelect: the modal dialog in which the user ticks the outputs a logging run
// records. Its result is the output list it was opened with (changed on OK) and
// cmdBtnIdx, 1 once OK chose a selection.
#include "monitoring/digital/digital_out_select.h"
#include "platform/controls/form.h"

#include <memory>

namespace lnk {
struct SystemImage;
}
namespace ctl {
class CommandButton;
class Sheet;
}

class FrmOutSelect : public ctl::Form {
public:
    // selectOutList: the logging run's output list, read at load and written on close;
    // the outputs beyond the channels connected by image are locked. Both outlive the
    // dialog.
    FrmOutSelect(QString& selectOutList, const lnk::SystemImage& image);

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
    const lnk::SystemImage& image_;
    std::unique_ptr<digital::OutSelection> selection_;
};

namespace mon {
// Opens the dialog modally on the list (the channels connected by image); returns its
// cmdBtnIdx.
int showOutSelect(QString& selectOutList, const lnk::SystemImage& image);
} // namespace mon
