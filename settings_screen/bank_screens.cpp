#include "settings_screen/bank_screens.h"

#include "frame/shell/main_window_access.h"
#include "frame/core/language_library.h"
#include "frame/shell/progress_window.h"
#include "frame/shell/mode_screen.h"
#include "frame/shell/screen_registry.h"
#include "frame/shell/screen_switching.h"
#include "settings_screen/bank_panel_window.h"
#include "settings_screen/bank_routines.h"
#include "settings_screen/ifu_window.h"
#include "link/bank_transfer.h"
#include "platform/controls/screen_guards.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>

namespace {

constexpr unsigned char kModeIfu = 7;

// The bank panel's share of every screen switch.
class BankPanelPart : public shell::ScreenPart {
public:
    // Every switch lays the panel out by its fold button: 605 twips folded, else 1640.
    void switchStarting() override
    {
        if (FrmCfgBank* panel = bank::bankPanelIfCreated())
            panel->applyFoldHeight();
    }
    void settingsRead() override { subListBankOutputs(); }
};

// The bank transfers show the progress window and the hourglass.
class TransferWindows final : public lnk::BankTransferHooks {
public:
    void showProgress(long caption, const QString& content) override
    {
        FrmLoging& progress = frmLoging();
        progress.lblParsent->setText(QStringLiteral("1"));
        gLngProgress = 0;
        progress.pgsBar->setValue(1);
        progress.setWindowTitle(fncFenwickLoadResString(caption));
        progress.lblNaiyou->setText(content);
        gLngProgressFast = 0;
        progress.show();
        QCoreApplication::processEvents();
    }
    void stepProgress() override { fnkStepProgress(gLngProgress); }
    void completeProgress() override
    {
        gLngProgress += 100;
        fnkStepProgress(gLngProgress);
        fnkStepProgress(gLngProgress);
    }
    void closeProgress() override { shell::unloadProgressWindow(); }
    void hourglass(bool busy) override
    {
        if (busy) {
            kept_ = ctl::screenMousePointer();
            ctl::setScreenMousePointer(ctl::kVbHourglass);
        } else {
            ctl::setScreenMousePointer(kept_);
        }
    }
    void refreshPanel() override
    {
        if (FrmCfgBank* panel = bank::bankPanelIfCreated())
            panel->UpdateData();
    }

private:
    int kept_ = ctl::kVbDefault;
};

void installTransferWindows()
{
    static TransferWindows windows;
    lnk::setBankTransferHooks(&windows);
}

// An offline switch copies configuration set 0 into sets 1 and 2.
class CopyOfSetZero final : public shell::SwitchSteps {
public:
    bool copyBankConfigSets() override { return fnkCopyBankConfigSets(-1); }
};

// Mode 7 has no state of its own beyond its window.
class IfuModeScreen : public shell::ModeScreen {};

} // namespace

void bank::registerScreens(shell::ScreenRegistry& registry, GraphRefresh& graph)
{
    static BankPanelPart part;
    registry.addPart(&part);
    registry.registerWindow(QStringLiteral("frmCfgBank"), [&graph](shell::MainWindowAccess& main, int) {
        return bank::createBankPanel(&main.mainForm(), graph);
    });
    static CopyOfSetZero copyOfSetZero;
    registry.setSwitchSteps(&copyOfSetZero);
    installTransferWindows();
}

void ifu::registerScreens(shell::ScreenRegistry& registry)
{
    static IfuModeScreen screen;
    registry.setModeScreen(kModeIfu, &screen);
    registry.registerWindow(QStringLiteral("frmIFUSetting"), [](shell::MainWindowAccess& main, int) {
        return ifu::createIfuWindow(&main.mainForm());
    });
}
