#include "updater/transfer.h"

#include "link/firmware_transfer.h"
#include "link/system_image.h"
#include "platform/clock.h"
#include "platform/serial_port.h"
#include "platform/vb_number.h"
#include "updater/commands.h"
#include "updater/firmware_image.h"
#include "updater/link_services.h"
#include "updater/messages.h"
#include "updater/read_back.h"
#include "updater/string_table.h"
#include "updater/send_thread.h"
#include "updater/unit_table.h"
#include "updater/updater_globals.h"
#include "updater/xmodem.h"

namespace {

bool gReadBackComplete = false;   // the last read-back got every byte (and wrote its file)
bool gReadBackCancelled = false;

constexpr int kBeginAttempts = 3;
constexpr int kCancelBytes = 10;
constexpr int kVerifyPollMs = 100;
constexpr int kVerifySettleMs = 2000;
constexpr int kReadBackStepBudgetMs = 80;

const QString kOk = QStringLiteral("0000");

// The port of the updater's amplifier while it is open; null while closed.
plat::SerialPort* lineInUse(lnk::FirmwareTransfer& amp)
{
    return amp.portInUse();
}

bool english()
{
    return gLngLangIndex != 0;
}

// Clears the step guard on every way out of a step.
struct StepGuard {
    StepGuard() { gBlnStepBusy = true; }
    ~StepGuard() { gBlnStepBusy = false; }
    StepGuard(const StepGuard&) = delete;
    StepGuard& operator=(const StepGuard&) = delete;
};

// The title of the read-back and verification boxes: the program's name in the language.
QString localTitle()
{
    return english() ? upd::kProgramTitle : QStringLiteral("ソンドレル");
}

void showFailed()
{
    upd::showBox(upd::kProgramTitle, english() ? QStringLiteral("Failed") : QStringLiteral("異常終了"),
                 upd::vbInformation);
}

// The port's own description of a write on a closed port, as the send raises it.
const QString kPortNotOpen = QStringLiteral("Operation valid only when the port is open");

// The box of a port write that failed: the port's description in the run's language.
void showPortError(const QString& description)
{
    upd::showBox(QStringLiteral("エラー"), description == kPortNotOpen ? fnkLoadAppString(3036) : description,
                 upd::vbCritical);
}

// The port for the next transfer: opened again when a verification (or anything else)
// left it closed.
void ensurePortOpen(lnk::FirmwareTransfer& amp)
{
    if (lineInUse(amp) && lineInUse(amp)->isOpen())
        return;
    auto* messages = dynamic_cast<upd::UpdaterMessages*>(&amp.linkMessages());
    if (messages)
        messages->setReopeningFromMain(true);
    const struct Reset {
        upd::UpdaterMessages* messages;
        ~Reset()
        {
            if (messages)
                messages->setReopeningFromMain(false);
        }
    } reset{messages};
    amp.openPort(gIntPortNo, gStrBaud + QStringLiteral(",n,8,1"));
}

// Ten times: empty the receive buffer and send CAN.
void sendCancelSequence(lnk::FirmwareTransfer& amp)
{
    for (int i = 0; i < kCancelBytes; ++i)
        fnkSendText(amp, QByteArray(1, static_cast<char>(upd::xm::CAN)));
}

// The end of a read-back when its result is shown (not during a verification).
void showReadBackResult()
{
    if (gReadBackComplete)
        upd::showBox(localTitle(), english() ? QStringLiteral("Succeed") : QStringLiteral("正常終了"),
                     upd::vbInformation);
    else
        upd::showBox(localTitle(), english() ? QStringLiteral("Failed") : QStringLiteral("異常終了"),
                     upd::vbCritical);
}

void runVerification(lnk::FirmwareTransfer& amp, upd::TransferUi& u)
{
    u.setProgressMessage(english() ? QStringLiteral("Verification...") : QStringLiteral("ベリファイ中..."));
    gLngState = StReadBegin;
    do {
        u.waitMs(kVerifyPollMs);
        u.processEvents();
        gLngState = fnkReadBackStep(amp, u, gLngState);
    } while (gLngState != StDone && !upd::endRequested(amp.image()));
    u.stopStepTimer();
    fnkOperationCommand(amp, enmOperationCode::OpTransferEnd, gIntTargetUnit);
    fnkOperationCommand(amp, enmOperationCode::OpUpdateFinish, gIntTargetUnit);
    amp.closePort();
    u.waitMs(kVerifySettleMs);
    const bool equal = gReadBackComplete && fnkImageCompare() == 0;
    u.hideProgress();
    if (equal)
        upd::showBox(localTitle(), english() ? QStringLiteral("Succeed") : QStringLiteral("正常終了"),
                     upd::vbInformation);
    else
        upd::showBox(localTitle(), english() ? QStringLiteral("Failed") : QStringLiteral("ベリファイ失敗"),
                     upd::vbCritical);
    u.unloadProgress();
    u.stopStepTimer();
    gLngState = StIdle;
    u.setMainEnabled(true);
    u.setMousePointer(0);
}


// One look at the line during a read-back in state 2 or 4, and the answer to what came;
// more tells whether bytes came that the same step may follow up.
long readBackPoll(lnk::FirmwareTransfer& amp, long state, upd::TransferUi& u, bool& more)
{
    more = false;
    if (!lineInUse(amp))
        return StReadEnd;
    const enmRxPoll poll = fnkReceivePoll(amp, *lineInUse(amp));
    switch (poll) {
    case RxPacket:
        more = true;
        if (state == StReadEot)
            return state;
        subStorePacket();
        u.setProgressValue(gLngReadPos);
        fnkSendText(amp, QByteArray(1, static_cast<char>(upd::xm::ACK)));
        return state;
    case RxDuplicate:
        more = true;
        fnkSendText(amp, QByteArray(1, static_cast<char>(upd::xm::ACK)));
        return state;
    case RxBadPacket:
        more = true;
        fnkSendText(amp, QByteArray(1, static_cast<char>(upd::xm::NAK)));
        return state;
    case RxPartial:
        more = true;
        return state;
    case RxOutOfStep:
        sendCancelSequence(amp);
        return StReadEnd;
    case RxEot:
        if (state == StReadData) {
            // The first EOT is refused; the second one ends the transfer.
            more = true;
            fnkSendText(amp, QByteArray(1, static_cast<char>(upd::xm::NAK)));
            return StReadEot;
        }
        fnkSendText(amp, QByteArray(1, static_cast<char>(upd::xm::ACK)));
        gReadBackComplete = gLngReadPos == upd::units::kImageSize && !gReadBackCancelled;
        if (gReadBackComplete && !u.verifyTicked())
            gReadBackComplete = fnkImageFile(amp, gStrSaveFile, gBytReadBack, 1) == upd::units::kImageSize;
        return StReadEnd;
    case RxTimeout:
        return StReadEnd;
    default:
        return state;
    }
}

} // namespace

namespace upd {

bool transferRunning()
{
    return gBlnStepBusy || (gLngState >= StReadBegin && gLngState <= StReadEnd)
           || (gLngState >= StWriteBegin && gLngState <= StVerify);
}

namespace {

// The transfer window's events and bar during a send.
class WindowXmodemEvents final : public XmodemEvents {
public:
    WindowXmodemEvents(lnk::FirmwareTransfer& amp, TransferUi& ui) : amp_(amp), ui_(ui) {}
    void idle() const override { ui_.processEvents(); }
    void progress(long bytes) const override { ui_.setProgressValue(bytes); }
    // A line that went away is told by the next command (which tries to open it
    // again), not as a port error of its own.
    void writeFailed(const QString& description) const override
    {
        if (!(lineInUse(amp_) && lineInUse(amp_)->lineLost()))
            showPortError(description);
    }

private:
    lnk::FirmwareTransfer& amp_;
    TransferUi& ui_;
};

} // namespace

long sendLoadedImage(lnk::FirmwareTransfer& amp, TransferUi& u)
{
    if (!lineInUse(amp))
        return kErrPortWrite;
    return sendOnOwnThread(*lineInUse(amp), gBytImage, WindowXmodemEvents(amp, u));
}

bool lastReadBackComplete()
{
    return gReadBackComplete;
}

void resetTransfer()
{
    gReadBackComplete = false;
    gReadBackCancelled = false;
    readBackReceiver().restart(plat::tickMs());
}

} // namespace upd

long fnkSendText(lnk::FirmwareTransfer& amp, const QByteArray& bytes)
{
    if (!lineInUse(amp) || !lineInUse(amp)->isOpen()) {
        showPortError(kPortNotOpen);
        return upd::kErrPortWrite;
    }
    lineInUse(amp)->clearInput();
    if (!lineInUse(amp)->write(bytes)) {
        showPortError(kPortNotOpen);
        return upd::kErrPortWrite;
    }
    return 7;
}

long fnkCommCheck(lnk::FirmwareTransfer& amp)
{
    lnk::ByteArray reply;
    const QString r = fnkSendCommand(amp, QStringLiteral("0101D40001000001"), reply);
    if (r == kOk)
        return 0;
    if (!plat::vbIsNumeric(r))
        return 8;
    return static_cast<long>(plat::vbVal(r));
}

QString fnkTransferBegin(lnk::FirmwareTransfer& amp, upd::TransferUi& u, const QString& operationCode)
{
    if (lineInUse(amp)) {
        lineInUse(amp)->clearInput();
        lineInUse(amp)->clearOutput();
    }
    gBytReadBack.assign(upd::units::kImageSize, 0);
    gLngReadPos = 0;
    gReadBackComplete = false;
    gReadBackCancelled = false;

    // Each begin command is tried at most three times; the amplifier's gIntCmdRetry holds
    // the attempt (4 after a third refusal).
    lnk::SystemImage& image = amp.image();
    auto attempt = [&amp, &image](const QString& code) {
        QString r;
        for (int n = 1; n <= kBeginAttempts; ++n) {
            if (n > 1)
                image.gIntCmdRetry = static_cast<int16_t>(n);
            r = fnkOperationCommand(amp, code, gIntTargetUnit);
            if (r == kOk || upd::endRequested(amp.image()))
                return r;
        }
        image.gIntCmdRetry = kBeginAttempts + 1;
        return r;
    };

    if (operationCode == enmOperationCode::OpWriteBegin) {
        const QString r = attempt(enmOperationCode::OpWritePrepare);
        if (r != kOk)
            return r;
        image.gIntCmdRetry = 0;
    }
    if (attempt(operationCode) != kOk) {
        subUnexpectedError(amp, QString());
        return {};
    }

    if (operationCode == enmOperationCode::OpReadBegin) {
        upd::readBackReceiver().restart(plat::tickMs());
        fnkSendText(amp, QByteArray(1, static_cast<char>(upd::xm::NAK)));
    }
    u.setProgressValue(0);
    u.showProgress();
    u.startStepTimer();
    return kOk;
}

QString fnkTransferEnd(lnk::FirmwareTransfer& amp, upd::TransferUi& u)
{
    const bool verify = u.verifyTicked();
    if (!verify)
        u.stopStepTimer();
    QString r = fnkOperationCommand(amp, enmOperationCode::OpTransferEnd, gIntTargetUnit);
    u.processEvents();
    if (!verify) {
        r = fnkOperationCommand(amp, enmOperationCode::OpUpdateFinish, gIntTargetUnit);
        u.processEvents();
    }
    u.unloadProgress();
    u.setMainEnabled(true);
    return r;
}

long fnkWriteStep(lnk::FirmwareTransfer& amp, upd::TransferUi& u, long state)
{
    if (gBlnStepBusy)
        return state;
    StepGuard guard;
    try {
        if (state == StWriteBegin) {
            if (fnkTransferBegin(amp, u, enmOperationCode::OpWriteBegin) != kOk) {
                fnkTransferEnd(amp, u);
                showFailed();
                u.setMousePointer(0);
                return StWriteDone;
            }
            const long result = upd::sendLoadedImage(amp, u);
            if (result == XmOk)
                return StWriteEnd;
            // The send failed: end the transfer and give the window back. A line that
            // went away under the send is one fault, told once: the transfer end's first
            // command looks for the line, and when it cannot be opened again its box
            // says so and what to do; no result number or time-out is shown beside it.
            const bool lineGone = lineInUse(amp) && lineInUse(amp)->isOpen() && lineInUse(amp)->lineLost();
            if (lineGone)
                amp.noteLineLostOutsideExchange();
            else
                fncMsgBox(2004, upd::vbCritical, plat::vbStr(static_cast<int64_t>(result)));
            u.stopStepTimer();
            fnkOperationCommand(amp, enmOperationCode::OpTransferEnd, gIntTargetUnit);
            fnkOperationCommand(amp, enmOperationCode::OpUpdateFinish, gIntTargetUnit);
            u.unloadProgress();
            u.setMainEnabled(true);
            if (!(lineGone && amp.lostLineTold()))
                showFailed();
            u.setMousePointer(0);
            return StWriteDone;
        }
        if (state == StWriteEnd) {
            fnkTransferEnd(amp, u);
            if (u.verifyTicked())
                return StVerify;
            // A notice with OK alone in both languages: a written image has nothing left
            // to cancel.
            upd::showBox(upd::kProgramTitle, english() ? QStringLiteral("Succeed") : QStringLiteral("正常終了"),
                         upd::vbInformation);
            u.setMousePointer(0);
            const int row = u.targetRow();
            u.setVersionCaption(row, u.versionCaption(2));
            return StWriteDone;
        }
        return state;
    } catch (const std::exception& error) {
        subUnexpectedError(amp, error);
        u.stopStepTimer();
        u.unloadProgress();
        u.setMainEnabled(true);
        u.setMousePointer(0);
        return StWriteDone;
    }
}

long fnkReadBackStep(lnk::FirmwareTransfer& amp, upd::TransferUi& u, long state)
{
    if (gBlnStepBusy)
        return state;
    StepGuard guard;
    try {
        switch (state) {
        case StReadBegin:
            return fnkTransferBegin(amp, u, enmOperationCode::OpReadBegin) == kOk ? StReadData : StReadEnd;
        case StReadData:
        case StReadEot: {
            // A step answers everything that comes within its time budget, so the
            // read-back runs near the line's speed although steps come every 100 ms.
            const int64_t until = plat::tickMs() + kReadBackStepBudgetMs;
            long next = state;
            for (;;) {
                bool more = false;
                next = readBackPoll(amp, next, u, more);
                if (!more)
                    return next;
                const int64_t left = until - plat::tickMs();
                if (left <= 0 || !lineInUse(amp) || !lineInUse(amp)->waitReadable(static_cast<int>(left)))
                    return next;
            }
        }
        case StReadEnd:
            fnkTransferEnd(amp, u);
            if (!u.verifyTicked()) {
                showReadBackResult();
                u.setMousePointer(0);
            }
            return StDone;
        default:
            return state;
        }
    } catch (const std::exception& error) {
        subUnexpectedError(amp, error);
        return StReadEnd;
    }
}

void cmdUpgrade_Click(lnk::FirmwareTransfer& amp, upd::TransferUi& u)
{
    try {
        const int row = u.targetRow();
        const QString target = u.titleCaption(row);
        const QString image = u.titleCaption(2);
        // The names must match exactly. A unit left unidentified (its row empty) takes
        // an image that no table names: the way to bring such a unit back.
        if (target != image) {
            fncMsgBox(2013, upd::vbOKOnly);
            return;
        }
        u.setMainEnabled(false);
        u.setMousePointer(11);
        ensurePortOpen(amp);
        if (fnkCommCheck(amp) != 0) {
            if (fncMsgBox(2014, upd::vbOKCancel) != upd::vbOK) {
                u.setMainEnabled(true);
                u.setMousePointer(1);
                return;
            }
        }
        if (u.writeProtectVisible()) {
            upd::showBox(upd::kProgramTitle, QStringLiteral("形式認識テストです　書込み処理はスキップします。"),
                         upd::vbOKOnly);
            u.setMainEnabled(true);
            u.setMousePointer(1);
            return;
        }
        u.setCancelEnabled(false);
        gLngState = fnkWriteStep(amp, u, StWriteBegin);
    } catch (const std::exception& error) {
        subUnexpectedError(amp, error);
        u.setMainEnabled(true);
        u.setMousePointer(0);
    }
}

void cmdPresent_Click(lnk::FirmwareTransfer& amp, upd::TransferUi& u)
{
    try {
        QString path = gStrSaveFile;
        if (!u.askSaveFile(path))
            return;
        gStrSaveFile = path;
        u.setMainEnabled(false);
        ensurePortOpen(amp);
        gLngState = fnkReadBackStep(amp, u, StReadBegin);
        // A refused begin started no step timer: its end step runs now.
        if (gLngState == StReadEnd)
            gLngState = fnkReadBackStep(amp, u, StReadEnd);
    } catch (const std::exception& error) {
        subUnexpectedError(amp, error);
        u.setMainEnabled(true);
    }
}

void CommTimer_Timer(lnk::FirmwareTransfer& amp, upd::TransferUi& u)
{
    if (gBlnStepBusy)
        return;
    if (gLngState >= StReadData && gLngState <= StReadEnd)
        gLngState = fnkReadBackStep(amp, u, gLngState);
    if (gLngState >= StWriteData && gLngState <= StWriteEnd)
        gLngState = fnkWriteStep(amp, u, gLngState);
    if (gLngState == StVerify && u.verifyTicked())
        runVerification(amp, u);
}

void frmWait_cmdCancel_Click(lnk::FirmwareTransfer& amp, upd::TransferUi& u)
{
    if (gLngState >= StReadData && gLngState <= StReadEot) {
        gReadBackCancelled = true;
        sendCancelSequence(amp);
        gLngState = StReadEnd;
    } else if (gLngState >= StWriteData && gLngState <= 11) {
        fnkSendText(amp, QByteArray(1, static_cast<char>(upd::xm::CAN)));
        gLngState = StWriteEnd;
    }
    u.hideProgress();
}
