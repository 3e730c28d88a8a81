#include "link/link_hooks.h"

#include "link/link_close.h"

#include "platform/message_box.h"
#include "platform/vb_number.h"

#include <QCoreApplication>

namespace lnk {
LinkHooks linkHooks;
bool endRequested = false;
bool closePending = false;

namespace {
bool failureTold = false;
} // namespace

void closeDeclined()
{
    closePending = false;
    endRequested = false;
}

bool failureAlreadyTold()
{
    return failureTold;
}

bool takeFailureAlreadyTold()
{
    const bool told = failureTold;
    failureTold = false;
    return told;
}

void markFailureTold()
{
    failureTold = true;
}

void clearFailureTold()
{
    failureTold = false;
}

void resetLinkHooks()
{
    linkHooks = LinkHooks{};
    endRequested = false;
    closePending = false;
    failureTold = false;
}
} // namespace lnk

namespace {

// Without an installed hook a message still reaches the user through the platform's
// message box service, naming its id and inserts.
long defaultMessageBox(long id, long style, const QString& i1, const QString& i2, const QString& i3)
{
    plat::MessageBoxRequest request;
    request.title = QCoreApplication::applicationName();
    QString text = QStringLiteral("Message %1").arg(plat::vbStr(static_cast<int64_t>(id)));
    for (const QString* insert : {&i1, &i2, &i3}) {
        if (!insert->isEmpty())
            text += QLatin1Char('\n') + *insert;
    }
    request.text = text;
    const long buttons = style & 7;
    request.buttons = buttons == LinkMsg::OkCancel      ? plat::MbButtons::OkCancel
                      : buttons == LinkMsg::RetryCancel ? plat::MbButtons::RetryCancel
                                                        : plat::MbButtons::Ok;
    request.icon = (style & LinkMsg::Critical) ? plat::MbIcon::Error
                   : (style & LinkMsg::Information) ? plat::MbIcon::Information
                                                    : plat::MbIcon::None;
    return plat::messageBoxService().show(request);
}

} // namespace

long linkMessageBox(long id, long style, const QString& insert1, const QString& insert2,
                    const QString& insert3)
{
    if (lnk::linkHooks.messageBox)
        return lnk::linkHooks.messageBox(id, style, insert1, insert2, insert3);
    return defaultMessageBox(id, style, insert1, insert2, insert3);
}

QString linkResString(long id)
{
    if (lnk::linkHooks.resString)
        return lnk::linkHooks.resString(id);
    return {};
}

void linkReportError(const QString& description)
{
    if (description.isEmpty()) {
        linkMessageBox(401, LinkMsg::Critical);
        return;
    }
    if (lnk::linkHooks.reportError)
        lnk::linkHooks.reportError(description);
    else
        linkMessageBox(432, LinkMsg::Critical, description);
}

void linkAppEnd()
{
    lnk::endRequested = true;
    if (lnk::linkHooks.appEnd)
        lnk::linkHooks.appEnd();
    else
        QCoreApplication::exit(0);
}

void linkEndAtOnce()
{
    lnk::endRequested = true;
    if (lnk::linkHooks.endAtOnce)
        lnk::linkHooks.endAtOnce();
    else if (lnk::linkHooks.appEnd)
        lnk::linkHooks.appEnd();
    else
        QCoreApplication::exit(0);
}

void linkCloseProgram()
{
    // One quit question for one fault: a close already asked for is not asked again.
    if (lnk::closePending || lnk::endRequested)
        return;
    // Work under way stops as at an end (the routines that loop over exchanges look at
    // endRequested); a program kept running at the quit question goes on (closeDeclined).
    lnk::closePending = true;
    lnk::endRequested = true;
    if (lnk::linkHooks.closeProgram)
        lnk::linkHooks.closeProgram();
    else
        linkAppEnd();
}

void linkProcessEvents()
{
    if (lnk::linkHooks.processEvents)
        lnk::linkHooks.processEvents();
    else
        QCoreApplication::processEvents();
}

void linkProgress(int percent)
{
    if (lnk::linkHooks.progress)
        lnk::linkHooks.progress(percent);
}

long linkCurrentBank(long configSet)
{
    if (lnk::linkHooks.currentBank)
        return lnk::linkHooks.currentBank(configSet);
    return 0;
}
