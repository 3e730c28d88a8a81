#pragma once
// The progress window of a transfer: what is being updated and a bar from 0 to 245,760.
#include "platform/controls/command_button.h"
#include "platform/controls/form.h"
#include "platform/controls/label.h"
#include "platform/controls/progress_bar.h"
#include "updater/transfer.h"

namespace lnk {
class FirmwareTransfer;
} // namespace lnk

namespace upd {

class FrmWait : public ctl::Form {
    Q_OBJECT

public:
    // owner: the window it stays over (none: centred on the screen); amp: the amplifier of
    // the transfer; transfer: the main window's side of the transfer its Cancel button and
    // message go to.
    FrmWait(QWidget* owner, lnk::FirmwareTransfer& amp, TransferUi& transfer);
    ~FrmWait() override;

    void subCaptionsWait();

    ctl::Label* lblMsg;
    ctl::ProgressBar* prbComm;
    ctl::CommandButton* cmdCancel;

private:
    QWidget* owner_;
    lnk::FirmwareTransfer& amp_;
    TransferUi& transfer_;
};

} // namespace upd
