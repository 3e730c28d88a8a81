#pragma once
// frmDialogTime: the stop time of a logging run as hours, minutes and seconds, stored
// in seconds into gLngLogEndTime when OK accepts it.
#include "platform/controls/form.h"

namespace ctl {
class CommandButton;
class Label;
class TextBox;
}

class FrmDialogTime : public ctl::Form {
public:
    FrmDialogTime();

    long lngDataMax = 0;   // set by the caller, not read

    ctl::TextBox* txtHour = nullptr;
    ctl::TextBox* txtMin = nullptr;
    ctl::TextBox* txtSec = nullptr;
    ctl::Label* Label1 = nullptr;
    ctl::Label* Label2 = nullptr;
    ctl::Label* Label3 = nullptr;
    ctl::Label* lblTitle = nullptr;
    ctl::Label* lblHani = nullptr;
    ctl::CommandButton* cmdOK = nullptr;
    ctl::CommandButton* cmdCancel = nullptr;

    void cmdOK_Click();
};
