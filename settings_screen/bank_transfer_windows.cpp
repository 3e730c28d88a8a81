/*
 * Implements the amplifier's transfer hooks using the shared progress window, the global progress
 * counters, the screen pointer and the bank panel. hourglass(true) saves the pointer in one field
 * and hourglass(false) restores it, so the calls must come in unnested pairs.
 */
#include "settings_screen/bank_transfer_windows.h"

#include "frame/core/language_library.h"
#include "frame/shell/progress_window.h"
#include "settings_screen/bank_panel_window.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>

void bank::TransferWindows::showProgress(long caption, const QString& content)
{
    FrmLoging& progress = frmLoging();
    progress.lblParsent->setText(QStringLiteral("1"));
    gLngProgress = 0;
    progress.pgsBar->setValue(1);
    progress.setWindowTitle(fncFenwickLoadResString(caption));
    progress.lblNaiyou->setText(content);
    gLngProgressFast = 0;
    progress.show();
    // Lets the window paint before the transfer keeps the event loop busy.
    QCoreApplication::processEvents();
}

void bank::TransferWindows::stepProgress()
{
    fnkStepProgress(gLngProgress);
}

void bank::TransferWindows::completeProgress()
{
    // Adds 100 to the counter before stepping.
    gLngProgress += 100;
    fnkStepProgress(gLngProgress);
    fnkStepProgress(gLngProgress);
}

void bank::TransferWindows::closeProgress()
{
    shell::unloadProgressWindow();
}

void bank::TransferWindows::hourglass(bool busy)
{
    if (busy) {
        kept_ = ctl::screenMousePointer();
        ctl::setScreenMousePointer(ctl::kVbHourglass);
    } else {
        ctl::setScreenMousePointer(kept_);
    }
}

void bank::TransferWindows::refreshPanel()
{
    // Shows the panel's new state only if the panel exists.
    if (FrmCfgBank* panel = bank::bankPanelIfCreated())
        panel->UpdateData();
}
