#pragma once
// frmLoging: the progress window of the long operations (start-up, program end, bank
// transfers, initialisation): caption, one line of text, a percent figure and a bar.
// It has no close box; the caller shows it, advances it and unloads it.
#include "frame/config/bank_config_file.h"

#include <QDialog>

class QLabel;
class QProgressBar;

class FrmLoging : public QDialog, public cfg::BankFileProgress {
    Q_OBJECT
public:
    explicit FrmLoging(QWidget* parent = nullptr);
    ~FrmLoging() override;

    QLabel* lblNaiyou = nullptr;    // description line
    QLabel* lblParsent = nullptr;   // percent figure
    QLabel* Label2 = nullptr;       // the "%" after the figure
    QProgressBar* pgsBar = nullptr; // 0..100

    // Bar value and percent label together.
    void setProgress(long percent);
    // While a bank file is written the window advances once per unit slot (up to 100).
    void slotWritten() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

// The window, loaded on first use (its load applies its texts, centres it and raises
// the open-dialog counter).
FrmLoging& frmLoging();
// The window when it is loaded, else nullptr.
namespace shell {
FrmLoging* progressWindowIfLoaded();
// Unloads the window (lowers the open-dialog counter); nothing when not loaded.
void unloadProgressWindow();
} // namespace shell

// One step of the progress window frmLoging (nothing while it is hidden): +0.6 below
// 90, +1.5 from 90, a further +0.6 in the fast mode, each rounded half to even, at
// most 100. The result goes to percent, gLngProgress, the bar and the percent label.
void fnkStepProgress(long& percent);
// Four progress steps (wait cursor, from 0).
void subStepProgressFour();

extern long gLngProgress;          // percent of the progress window
extern long gLngProgressFast;      // 1 = fast steps

namespace shell {
// Every global of this file back to its value at program start (tests).
void resetProgressGlobals();
} // namespace shell
