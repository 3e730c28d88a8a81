#pragma once
// What the adjustment windows share of the link: a command's answer that ends a
// procedure ("1103" no head, "9999" no reply), the error report of such an answer, and
// the rule that a procedure can always be left: the second refused attempt to end it
// closes the window all the same.
#include <QString>

namespace wiz {

// The settings pages whose groups of settings (lnk::SettingsAccess::readGroup) a wizard
// reads again after its writes: the measurement group and the monitor-focus group.
constexpr int kMeasurePage = 0;
constexpr int kMonitorFocusPage = 4;

// "1103" or "9999": the command failed. Any other answer lets a procedure go on (the
// transaction has shown its own message for it).
bool commandFailed(const QString& response);
// The report of a failed command (message 432 without a description).
void reportFailedCommand();
// A procedure's own message on a failed step (message id, style), unless the link has
// told the user of that failure already (a lost line, the close asked for from a
// response box): one box per fault.
void tellFailure(long messageId, long style);

// The end of an amplifier procedure ("46", "61"): true when the window may close, that
// is when the end was accepted, or when it failed for the second time (each failure is
// reported).
class ProcedureEnd {
public:
    bool endAccepted(const QString& response);
    int failures() const { return failures_; }

private:
    int failures_ = 0;
};

} // namespace wiz
