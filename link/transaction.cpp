#include "link/transaction.h"
#include "link/transport.h"
#include "link/amplifier.h"

#include "link/amp_catalogue.h"
#include "link/comm_log.h"
#include "link/link_config.h"
#include "link/link_close.h"
#include "link/link_hooks.h"
#include "link/system_image.h"
#include "link/serial_link.h"
#include "lang/message_ids.h"

namespace {

// Updater texts.
constexpr long kUpdTextOther = 2011;
constexpr long kUpdMsgError = 2003;

constexpr long kLinkWaitMs = 5000;
constexpr int kMaxAttempts = 3;

bool isRefusal(const QString& r)
{
    return r == enmResponseCode::SettingError || r == enmResponseCode::WrongMode
           || r == enmResponseCode::IllegalCommand;
}

// Whether code is the text of `constant`. Compared here character by character: asked for
// every frame, it calls nothing in between the reply and the next request.
[[gnu::hot]]
bool isCode(const QString& code, const QString& constant)
{
    const qsizetype size = code.size();
    if (size != constant.size())
        return false;
    const QChar* a = code.constData();
    const QChar* b = constant.constData();
    for (qsizetype i = 0; i < size; ++i) {
        if (a[i] != b[i])
            return false;
    }
    return true;
}

// The line is put together only when the log is on.
[[gnu::hot]]
void logLine(lnk::Amplifier& amp, QLatin1String tag, const QString& text)
{
    if (amp.image().gLngCommLog == 1 && amp.linkConfig().logExchanges)
        subCommLog(amp, tag, text);
}

// The updater's transaction: one exchange, no repeats, and a message only for "1234"
// once its begin commands have been tried three times.
QString updaterTransact(lnk::Amplifier& amp, const QString& command, int rawMode, lnk::ByteArray& reply, long timeoutMs,
                        int noDialog)
{
    subWaitLinkFree(amp, kLinkWaitMs);
    // A line lost under the program is opened again first; while it cannot be, the
    // unit is silent (the user has been told once).
    if (!lnk::restoreLostLine(amp)) {
        lnk::transportOf(amp).reply.clear();
        reply.clear();
        return enmResponseCode::NoReply;
    }
    QString endCode;
    const QString r = fnkSendReceive(amp, command, rawMode, timeoutMs, endCode);
    reply = lnk::transportOf(amp).reply;
    if (noDialog == 0 && r == QLatin1String("1234") && amp.image().gIntCmdRetry >= 3)
        fnkResponseDialog(amp, command, endCode, r, 0);
    return r;
}

} // namespace

long lnk::updaterResponseText(const QString& r)
{
    if (r == enmResponseCode::NoReply)
        return 2002;
    if (r == enmResponseCode::HeadNotConnected)
        return 2005;
    if (r == enmResponseCode::SettingError)
        return 2009;
    if (r == enmResponseCode::WrongMode)
        return 2006;
    if (r == enmResponseCode::IllegalCommand)
        return 2010;
    return kUpdTextOther;
}

namespace {

// The link no longer exchanges: the program ends, or waits for the answer to its quit
// question.
bool exchangesStopped(const lnk::Amplifier& amp)
{
    return amp.image().endRequested || amp.image().closePending;
}

} // namespace

[[gnu::cold]]
long fnkCommErrorBox(lnk::Amplifier& amp, long textId, const QString& command, const QString& endCode,
                     const QString& responseCode)
{
    Q_UNUSED(command);
    Q_UNUSED(endCode);
    if (amp.linkConfig().updaterMessages) {
        // The updater's box: OK goes on (nothing is sent again), Cancel ends at once.
        const long answer = lnk::linkMessageBox(amp, kUpdMsgError, lnk::LinkMsg::OkCancel | lnk::LinkMsg::Critical,
                                           lnk::linkResString(amp, textId));
        if (answer == lnk::LinkMsg::Cancel)
            lnk::linkEndAtOnce(amp);
        return answer;
    }
    if (responseCode == enmResponseCode::WrongController) {
        lnk::linkMessageBox(amp, msg::kUnsupportedController, lnk::LinkMsg::OkOnly);
        lnk::linkEndAtOnce(amp);
        return lnk::LinkMsg::Ok;
    }
    // The "setting error" text is never shown in the box; the caller sees answer 0.
    if (textId == msg::kEnteredValuesInvalid)
        return 0;
    long answer = lnk::linkMessageBox(amp, msg::kSendAgainOrEnd, lnk::LinkMsg::OkCancel, lnk::linkResString(amp, textId));
    if (answer == lnk::LinkMsg::Ok && amp.image().gIntApplyRunning != 1)
        answer = lnk::LinkMsg::Retry;
    if (answer == lnk::LinkMsg::Cancel)
        lnk::closeFromResponseBox(amp);
    return answer;
}

[[gnu::cold]]
int fnkResponseDialog(lnk::Amplifier& amp, const QString& command, const QString& endCode, const QString& r,
                      int retryFlag)
{
    using namespace enmResponseCode;
    if (amp.linkConfig().updaterMessages) {
        // "0000" with reply bytes shows nothing; no retry in any case.
        if (r == Normal && !lnk::transportOf(amp).reply.empty())
            return 1;
        fnkCommErrorBox(amp, lnk::updaterResponseText(r), command, endCode, r);
        return 1;
    }
    if (r == Normal || r == AcceptedSilently)
        return 1;
    if (r == NoReply) {
        if (amp.image().gIntSilentRetry != 0)
            return 1;
        return static_cast<int>(fnkCommErrorBox(amp, msg::kNoReplyFromAmplifier, command, endCode, r));
    }
    if (r == HeadNotConnected)
        return static_cast<int>(fnkCommErrorBox(amp, msg::kSensorHeadNotConnected, command, endCode, r));
    if (r == SettingError) {
        fnkCommErrorBox(amp, msg::kEnteredValuesInvalid, command, endCode, r);
        return 0;
    }
    if (r == WrongMode) {
        long answer = fnkCommErrorBox(amp, msg::kWrongOperatingMode, command, endCode, r);
        if (retryFlag == -1 && answer == lnk::LinkMsg::Ok)
            answer = lnk::LinkMsg::Retry;
        return static_cast<int>(answer);
    }
    if (r == IllegalCommand)
        return static_cast<int>(fnkCommErrorBox(amp, msg::kIllegalCommand, command, endCode, r));
    if (r == UnitError6 || r == UnitError7) {
        amp.image().gIntUnitError = -1;
        return static_cast<int>(lnk::linkMessageBox(amp, r == UnitError6 ? msg::kUnitError2206 : msg::kUnitError2207,
                                               lnk::LinkMsg::Critical | lnk::LinkMsg::OkOnly));
    }
    return static_cast<int>(fnkCommErrorBox(amp, msg::kUnexpectedResponse, command, endCode, r));
}

namespace {

// What the transaction does after an answer other than a plain normal one.
enum class AfterAnswer { Return, Again };

// The boxes, questions and repeats an answer other than a plain normal one asks for.
// attempts counts the sends of the command so far and starts over after a Retry.
[[gnu::cold]]
AfterAnswer settleAnswer(lnk::Amplifier& amp, const QString& command, const QString& endCode, const QString& r,
                         int noDialog, int retryFlag, int& attempts)
{
    if (noDialog == 0 && (amp.image().gIntStartupConnecting == 0 || r == enmResponseCode::WrongMode)) {
        if (r == enmResponseCode::SettingError && command.mid(4, 4) == QLatin1String("C00C")
            && lnk::ampTypeRowOf(amp.image(), amp.image().gIntCurCh).refusesSelfTriggerLevel)
            return AfterAnswer::Return;
        if (amp.image().gIntSilentRetry == -1 && r != enmResponseCode::Normal && ++attempts < kMaxAttempts)
            return AfterAnswer::Again;
        if (fnkResponseDialog(amp, command, endCode, r, retryFlag) == lnk::LinkMsg::Retry) {
            if (exchangesStopped(amp))
                return AfterAnswer::Return;
            if (amp.image().gIntGrpCommState == 1)
                amp.image().gIntGrpCommState = 2;
            attempts = 0;
            return AfterAnswer::Again;
        }
        if (exchangesStopped(amp))
            return AfterAnswer::Return;
    }

    if (command.startsWith(QLatin1String("3005")) || !isRefusal(r))
        return AfterAnswer::Return;
    const long answer = lnk::linkMessageBox(amp, msg::kWrongOperatingMode,
                                            lnk::LinkMsg::RetryCancel | lnk::LinkMsg::Information);
    if (answer == lnk::LinkMsg::Cancel) {
        lnk::closeFromResponseBox(amp);
        return AfterAnswer::Return;
    }
    return answer == lnk::LinkMsg::Retry && !exchangesStopped(amp) ? AfterAnswer::Again : AfterAnswer::Return;
}

// The transaction; reply receives a copy of the reply bytes right after every exchange.
[[gnu::hot]]
QString transact(lnk::Amplifier& amp, const QString& command, int rawMode, lnk::ByteArray& reply, long timeoutMs, int noDialog,
                 int retryFlag, const QString& header)
{
    lnk::transportOf(amp).lastCommand.clear();
    lnk::clearFailureTold();
    const lnk::LinkConfig& cfg = amp.linkConfig();
    if (cfg.offlineShortcut && amp.image().gLngOnline == 0)
        return {};
    if (exchangesStopped(amp)) {
        lnk::markFailureTold();
        return enmResponseCode::NoReply;
    }
    if (!cfg.repeatAndRetry)
        return updaterTransact(amp, command, rawMode, reply, timeoutMs, noDialog);

    logLine(amp, QLatin1String("[Snd] "), command);
    // A free link, the usual case, asks for no wait.
    if (lnk::transportOf(amp).linkBusy != 0)
        subWaitLinkFree(amp, kLinkWaitMs);

    int attempts = 0;
    bool lineReopened = false;
    for (;;) {
        // Shared by a copy (a plain assignment would call into the library for the same).
        lnk::transportOf(amp).lastCommand = QString(command);
        // A line lost under the program is opened again before anything is sent; when
        // it cannot be, the user has been told and nothing is sent.
        if (!lnk::restoreLostLine(amp)) {
            lnk::transportOf(amp).reply.clear();
            reply.clear();
            lnk::markFailureTold();
            return {};
        }
        QString endCode;
        const QString r = fnkSendReceive(amp, command, rawMode, timeoutMs, endCode, header);
        // The line went away under the command: open it again and send the command once
        // more, or, when it cannot be opened, the user has been told once.
        if (lnk::takeLineLostInExchange(amp) && !lineReopened) {
            lineReopened = true;
            continue;
        }
        logLine(amp, QLatin1String("[Rcv] "), lnk::transportOf(amp).replyText);

        if (isCode(endCode, enmEndCode::SendAgain) && ++attempts < kMaxAttempts)
            continue;

        reply = lnk::transportOf(amp).reply;
        // A normal answer asks for no box, repeat or question.
        if (isCode(r, enmResponseCode::Normal) && !cfg.updaterMessages)
            return r;

        if (settleAnswer(amp, command, endCode, r, noDialog, retryFlag, attempts) == AfterAnswer::Again)
            continue;
        return r;
    }
}

} // namespace

[[gnu::hot]]
lnk::Answer fnkTransact(lnk::Amplifier& amp, const QString& command, int rawMode, long timeoutMs, int noDialog, int retryFlag,
                        const QString& header)
{
    lnk::Answer answer = lnk::Answer::onLeftStorage();
    answer.code = transact(amp, command, rawMode, answer.reply, timeoutMs, noDialog, retryFlag, header);
    lnk::LinkTransport& transport = lnk::transportOf(amp);
    transport.lastAnsweredCommand = command;
    transport.lastAnswerCode = answer.code;
    return answer;
}
