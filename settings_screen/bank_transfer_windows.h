#pragma once
// The windows of a bank transfer: the progress window, the hourglass and the bank panel.
// The program hands them to its amplifier when it makes it.
#include "link/bank_transfer.h"
#include "platform/controls/screen_guards.h"

namespace bank {

class TransferWindows final : public lnk::BankTransferHooks {
public:
    void showProgress(long caption, const QString& content) override;
    void stepProgress() override;
    void completeProgress() override;
    void closeProgress() override;
    void hourglass(bool busy) override;
    void refreshPanel() override;

private:
    // The pointer before the hourglass.
    int kept_ = ctl::kVbDefault;
};

} // namespace bank
