#include "link/link_hooks.h"

#include "link/link_close.h"

#include "platform/message_box.h"
#include "platform/vb_number.h"

#include <QCoreApplication>

namespace lnk {
bool endRequested = false;
bool closePending = false;

namespace {
bool failureTold = false;
LinkHooks* installedHooks = nullptr;
} // namespace

LinkHooks& linkHooks()
{
    static LinkHooks defaults;
    return installedHooks ? *installedHooks : defaults;
}

void setLinkHooks(LinkHooks* hooks)
{
    installedHooks = hooks;
}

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

[[gnu::hot]]
void clearFailureTold()
{
    failureTold = false;
}

void resetLinkHooks()
{
    installedHooks = nullptr;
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
    request.buttons = buttons == lnk::LinkMsg::OkCancel      ? plat::MbButtons::OkCancel
                      : buttons == lnk::LinkMsg::RetryCancel ? plat::MbButtons::RetryCancel
                                                        : plat::MbButtons::Ok;
    request.icon = (style & lnk::LinkMsg::Critical) ? plat::MbIcon::Error
                   : (style & lnk::LinkMsg::Information) ? plat::MbIcon::Information
                                                    : plat::MbIcon::None;
    return plat::messageBoxService().show(request);
}

} // namespace

long lnk::LinkHooks::messageBox(long id, long style, const QString& insert1, const QString& insert2,
                                const QString& insert3)
{
    return defaultMessageBox(id, style, insert1, insert2, insert3);
}

QString lnk::LinkHooks::resString(long /*id*/)
{
    return {};
}

void lnk::LinkHooks::reportError(const QString& description)
{
    lnk::linkMessageBox(432, lnk::LinkMsg::Critical, description);
}

void lnk::LinkHooks::appEnd()
{
    QCoreApplication::exit(0);
}

void lnk::LinkHooks::endAtOnce()
{
    appEnd();
}

void lnk::LinkHooks::closeProgram()
{
    lnk::linkAppEnd();
}

void lnk::LinkHooks::closeProgramTold()
{
    closeProgram();
}

void lnk::LinkHooks::processEvents()
{
    QCoreApplication::processEvents();
}

void lnk::LinkHooks::progress(int /*percent*/) {}

long lnk::LinkHooks::currentBank(long /*configSet*/)
{
    return 0;
}

long lnk::linkMessageBox(long id, long style, const QString& insert1, const QString& insert2,
                    const QString& insert3)
{
    return lnk::linkHooks().messageBox(id, style, insert1, insert2, insert3);
}

QString lnk::linkResString(long id)
{
    return lnk::linkHooks().resString(id);
}

void lnk::linkReportError(const QString& description)
{
    if (description.isEmpty()) {
        lnk::linkMessageBox(401, lnk::LinkMsg::Critical);
        return;
    }
    lnk::linkHooks().reportError(description);
}

void lnk::linkAppEnd()
{
    lnk::endRequested = true;
    lnk::linkHooks().appEnd();
}

void lnk::linkEndAtOnce()
{
    lnk::endRequested = true;
    lnk::linkHooks().endAtOnce();
}

void lnk::linkCloseProgram(bool askFirst)
{
    // One quit question for one fault: a close already asked for is not asked again.
    if (lnk::closePending || lnk::endRequested)
        return;
    // Work under way stops as at an end (the routines that loop over exchanges look at
    // endRequested); a program kept running at the quit question goes on (closeDeclined).
    lnk::closePending = true;
    lnk::endRequested = true;
    if (askFirst)
        lnk::linkHooks().closeProgram();
    else
        lnk::linkHooks().closeProgramTold();
}

void lnk::linkProcessEvents()
{
    lnk::linkHooks().processEvents();
}

void lnk::linkProgress(int percent)
{
    lnk::linkHooks().progress(percent);
}

long lnk::linkCurrentBank(long configSet)
{
    return lnk::linkHooks().currentBank(configSet);
}
