#pragma once
// frmFolder: the Data Folder dialog, which chooses the logging, settings, graph and
// interface-unit data folders. The folders apply at once and are written at the end.
#include "platform/controls/control_array.h"
#include "platform/controls/form.h"

#include <QString>

namespace ctl {
class CommandButton;
class Frame;
class TextBox;
}

class FrmFolder : public ctl::Form {
public:
    FrmFolder();

    ctl::Frame* fraLogging = nullptr;
    ctl::Frame* fraSetting = nullptr;
    ctl::Frame* fraGraph = nullptr;
    ctl::Frame* fraIFUSetting = nullptr;
    ctl::ControlArray<ctl::TextBox> txtFolderName;
    ctl::ControlArray<ctl::CommandButton> cmdSansyou;
    ctl::CommandButton* cmdOK = nullptr;
    ctl::CommandButton* cmbCancel = nullptr;

    // Fills the four text boxes from the folder globals.
    void fillFromGlobals();
    void cmdSansyou_Click(int index);
    void cmdOK_Click();
    void cmbCancel_Click();
};

// The folder picker: the chosen folder, "" when cancelled.
QString fnkChooseDir(QWidget* owner, const QString& title, const QString& initialFolder, int flags,
                     const QString& caption);
// A folder text names an existing folder; else message 481 and false.
bool fnkValidFolder(const QString& folder);

// The Data Folder menu: fills and shows the dialog modally.
namespace shell {
void showFolderDialog();
} // namespace shell
