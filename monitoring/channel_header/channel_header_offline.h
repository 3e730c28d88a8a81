#pragma once
// frmCommonOffline: the channel header offline. Its model box is a choice: with no
// amplifier to ask, the user says which model the settings screen edits; a new model
// loads that type's defaults and lays the settings window out again.
#include "platform/controls/form.h"

namespace ctl {
class ComboBox;
class Label;
class MdiMainForm;
}

class FrmCommonOffline : public ctl::Form {
public:
    explicit FrmCommonOffline(ctl::MdiMainForm* mainWindow);

    ctl::Label* Label4 = nullptr;
    ctl::ComboBox* cmbAmp = nullptr;

    void cmbAmp_Click();
};

namespace mon {
ctl::Form* createChannelHeaderOffline(ctl::MdiMainForm* mainWindow);
} // namespace mon
