#include "wizards/wizard_link.h"

#include "frame/core/messages.h"
#include "link/link_close.h"
#include "link/link_types.h"

namespace wiz {

namespace {
// A window whose end of procedure failed twice closes anyway, so that an amplifier that
// no longer answers never locks the user in a window without a control box.
constexpr int kEndAttempts = 2;
} // namespace

bool commandFailed(const QString& response)
{
    return response == enmResponseCode::HeadNotConnected || response == enmResponseCode::NoReply;
}

void reportFailedCommand()
{
    subReportError(QString());
}

void tellFailure(long messageId, long style)
{
    if (lnk::takeFailureAlreadyTold())
        return;
    fnkMessageBox(messageId, style);
}

bool ProcedureEnd::endAccepted(const QString& response)
{
    if (!commandFailed(response))
        return true;
    reportFailedCommand();
    ++failures_;
    return failures_ >= kEndAttempts;
}

} // namespace wiz
