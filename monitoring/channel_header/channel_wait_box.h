#pragma once
// frmConfirmation2: the please-wait box of a channel change. Shown without modality
// (it does not count as an open dialog), centred, repainted at once.
#include "platform/controls/form.h"

namespace ctl {
class Label;
}

class FrmConfirmation2 : public ctl::Form {
public:
    FrmConfirmation2();
    ctl::Label* lblMsg = nullptr;
};

namespace mon {
// Shows the box (created on the first call) and paints it before returning.
void showChannelWaitBox();
// Unloads it.
void hideChannelWaitBox();
// The box while it is shown; nullptr otherwise.
FrmConfirmation2* channelWaitBox();
} // namespace mon
