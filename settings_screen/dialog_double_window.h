#pragma once
// frmDialogDouble: the fixed dialog for the upper and lower target of one judge row,
// bound to the DialogDouble state. The screen arrangement loads it hidden with the side
// panels; nothing in the program opens it.
#include "platform/controls/form.h"
#include "settings_screen/dialog_double.h"

#include <array>
#include <functional>

namespace cfgscr {
class SettingsScreenOutside;
}

namespace lnk {
class SlotAccess;
}

namespace ctl {
class CommandButton;
class Label;
class MdiMainForm;
class TextBox;
}

class FrmDialogDouble : public ctl::Form {
public:
    // amp: the amplifier's settings role OK writes the targets to (online); outside:
    // re-applies the graph settings after OK stored new targets (nullptr: nothing to
    // refresh). Both outlive the dialog.
    explicit FrmDialogDouble(lnk::SlotAccess& amp, ctl::MdiMainForm* mainWindow = nullptr,
                             cfgscr::SettingsScreenOutside* outside = nullptr);

    // Fills the dialog for judge row r (lblOut, both values, the range labels).
    void showRow(int row);
    cfgscr::DialogDouble& state() { return dialog_; }

    ctl::Label* Label1 = nullptr;
    ctl::Label* Label2 = nullptr;
    ctl::Label* Label4 = nullptr;
    ctl::Label* Label6 = nullptr;
    ctl::Label* lblMin = nullptr;
    ctl::Label* lblMax = nullptr;
    ctl::Label* lblOut = nullptr;
    std::array<ctl::Label*, 2> lblTarget{};
    std::array<ctl::TextBox*, 2> txtValue{};
    ctl::CommandButton* cmbOk = nullptr;
    ctl::CommandButton* cmbClose = nullptr;
    ctl::CommandButton* cmdTeach = nullptr;

private:
    void leaveField(int field);
    void okClicked();
    void showMarks();

    cfgscr::DialogDouble dialog_;
    cfgscr::SettingsScreenOutside* outside_ = nullptr;
    lnk::SlotAccess& amp_;
};
