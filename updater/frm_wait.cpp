/*
 * Builds the progress window shown during a transfer: a wrapping message, a bar running from 0 to
 * the image size, and a Cancel button, hidden at first, wired to the transfer's cancel routine.
 * FrmMain makes it on first use, owns it and drives its message, bar and Cancel state through its
 * TransferUi calls; its load applies the language texts and places it over its owner.
 */
#include "updater/frm_wait.h"

#include "updater/form_texts.h"
#include "updater/string_table.h"
#include "updater/transfer.h"
#include "updater/unit_table.h"
#include "updater/updater_globals.h"
#include "updater/window_support.h"

namespace upd {

FrmWait::FrmWait(QWidget* owner, lnk::FirmwareTransfer& amp, TransferUi& transfer)
    : ctl::Form(QStringLiteral("frmWait")), owner_(owner), amp_(amp), transfer_(transfer)
{
    if (owner)
        setParent(owner, Qt::Dialog);   // stays over its owner and out of the taskbar
    setBorderStyle(ctl::kVbFixedDialog);
    setControlBox(false);
    setClientSize(this, 5220, 1755);
    lblMsg = new ctl::Label(QStringLiteral("lblMsg"), QString(), this);
    ctl::setGeometryTwips(lblMsg, 240, 180, 4740, 600);
    lblMsg->setWordWrap(true);
    prbComm = new ctl::ProgressBar(QStringLiteral("prbComm"), this);
    ctl::setGeometryTwips(prbComm, 240, 900, 4740, 375);
    prbComm->setMin(0);
    prbComm->setMax(units::kImageSize);
    cmdCancel = new ctl::CommandButton(QStringLiteral("cmdCancel"), QStringLiteral("Cancel"), this);
    ctl::setGeometryTwips(cmdCancel, 3720, 1260, 1260, 375);
    cmdCancel->setVisible(false);
    cmdCancel->onClick = [this] { frmWait_cmdCancel_Click(amp_, transfer_); };
    describeControls(this);

    // It has no close button; the transfer closes it, never the user.
    onQueryUnload = [](int& cancel, int unloadMode) {
        // Only a close from the control menu is refused; other unload modes go through.
        if (unloadMode == ctl::kVbFormControlMenu)
            cancel = 1;
    };
    onLoad = [this] {
        subLoadFormCaptions(amp_, [this] { subCaptionsWait(); });
        // Centred on the owner's frame, so it covers the main window; without an owner, centred on
        // the screen.
        if (owner_) {
            const QRect o = owner_->frameGeometry();
            QWidget::move(o.center() - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
        } else {
            centerOnScreen();
        }
    };
}

FrmWait::~FrmWait()
{
}

void FrmWait::subCaptionsWait()
{
    setTitle(*this, fnkLoadAppString(1201));
    // The message is composed from the transfer's state, so a caller that wants its own text sets
    // it after the load.
    lblMsg->setCaption(waitMessage(transfer_));
    cmdCancel->setCaption(fnkLoadAppString(1204));
    setFontName(lblMsg, gStrFontFace);
    setFontName(cmdCancel, gStrFontFace);
}

} // namespace upd
