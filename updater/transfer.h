#pragma once
// The transfer state machine of the main window: the write of the loaded image (with the
// operation commands around its XMODEM send), the read-back into a file, the verification
// after a write, and the cancel of a read-back. The window side (progress window, step
// timer, pointer, labels, boxes) is reached through TransferUi, which the window hands to
// each handler (the window itself; tests hand in a fake), so the machine runs and is
// tested without widgets.
#include <QString>

namespace lnk {
class FirmwareTransfer;
} // namespace lnk

namespace plat { class SerialPort; }

// Transfer states (gLngState).
enum enmTransferState : long {
    StDone = 0,
    StReadBegin = 1,
    StReadData = 2,
    StReadSpare = 3,
    StReadEot = 4,
    StReadEnd = 5,
    StWriteDone = 6,
    StWriteBegin = 7,
    StWriteData = 8,
    StWriteEnd = 12,
    StVerify = 13,
    StIdle = 14,
};

namespace upd {

class TransferUi {
public:
    virtual ~TransferUi() = default;
    // The main window.
    virtual void setMainEnabled(bool enabled) = 0;
    virtual void setMousePointer(int pointer) = 0;   // 0 default, 1 arrow, 11 hourglass
    virtual int targetRow() = 0;                     // 0 amplifier, 1 interface unit
    virtual QString titleCaption(int row) = 0;
    virtual QString versionCaption(int row) = 0;
    virtual void setVersionCaption(int row, const QString& text) = 0;
    virtual bool verifyTicked() = 0;
    virtual bool writeProtectVisible() = 0;
    virtual void startStepTimer() = 0;               // 100 ms
    virtual void stopStepTimer() = 0;
    // The progress window (frmWait).
    virtual void showProgress() = 0;                 // loads (message built) and shows
    virtual void hideProgress() = 0;
    virtual void unloadProgress() = 0;
    virtual void setProgressMessage(const QString& text) = 0;
    virtual void setProgressValue(long value) = 0;   // Min 0, Max 245,760
    virtual void setCancelEnabled(bool enabled) = 0;
    // Waits.
    virtual void processEvents() = 0;
    virtual void waitMs(int ms) = 0;
    // The save dialog of a read-back; false when cancelled.
    virtual bool askSaveFile(QString& path) = 0;
};

// True while a write, read-back or verification is under way (the window refuses to
// close then).
bool transferRunning();

// The XMODEM send of a write: gBytImage over the open port, sent from a thread of its
// own while this thread runs the window events and sets the progress bar on each
// acknowledgement. The sender's result (enmXmResult, or the failure number of a port
// write).
long sendLoadedImage(lnk::FirmwareTransfer& amp, TransferUi& ui);

// Whether the last read-back got the whole image (and, saving to a file, wrote it).
bool lastReadBackComplete();

// Puts the machine back to its start (test fixtures; the begin commands' attempt counter
// is the amplifier's).
void resetTransfer();

} // namespace upd

// The window's handlers; ui is the main window's side of the transfer.
void cmdUpgrade_Click(lnk::FirmwareTransfer& amp, upd::TransferUi& ui);
void cmdPresent_Click(lnk::FirmwareTransfer& amp, upd::TransferUi& ui);
void CommTimer_Timer(lnk::FirmwareTransfer& amp, upd::TransferUi& ui);
void frmWait_cmdCancel_Click(lnk::FirmwareTransfer& amp, upd::TransferUi& ui);

// The steps.
long fnkCommCheck(lnk::FirmwareTransfer& amp);
QString fnkTransferBegin(lnk::FirmwareTransfer& amp, upd::TransferUi& ui, const QString& operationCode);
QString fnkTransferEnd(lnk::FirmwareTransfer& amp, upd::TransferUi& ui);
long fnkWriteStep(lnk::FirmwareTransfer& amp, upd::TransferUi& ui, long state);
long fnkReadBackStep(lnk::FirmwareTransfer& amp, upd::TransferUi& ui, long state);
// Writes a text (one byte a character) after emptying the receive buffer; 7 when written.
long fnkSendText(lnk::FirmwareTransfer& amp, const QByteArray& bytes);
