#include "settings_screen/bank_screens.h"

#include "frame/shell/main_window_access.h"
#include "frame/shell/mode_screen.h"
#include "frame/shell/screen_registry.h"
#include "frame/shell/screen_switching.h"
#include "link/bank_steps.h"
#include "settings_screen/bank_panel_window.h"
#include "settings_screen/bank_routines.h"
#include "settings_screen/ifu_window.h"

#include <optional>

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

// An offline switch copies configuration set 0 into sets 1 and 2.
class CopyOfSetZero final : public shell::SwitchSteps {
public:
    explicit CopyOfSetZero(lnk::BankSteps& amp) : amp_(amp) {}
    bool copyBankConfigSets() override { return fnkCopyBankConfigSets(amp_.image(), -1); }

private:
    lnk::BankSteps& amp_;
};

// Mode 7 has no state of its own beyond its window.
class IfuModeScreen : public shell::ModeScreen {};

} // namespace

void bank::registerScreens(shell::ScreenRegistry& registry, lnk::BankSteps& amp, GraphRefresh& graph)
{
    static BankPanelPart part;
    registry.addPart(&part);
    registry.registerWindow(QStringLiteral("frmCfgBank"), [&amp, &graph](shell::MainWindowAccess& main, int) {
        return bank::createBankPanel(amp, &main.mainForm(), graph);
    });
    static std::optional<CopyOfSetZero> copyOfSetZero;
    copyOfSetZero.emplace(amp);
    registry.setSwitchSteps(&*copyOfSetZero);
}

void ifu::registerScreens(shell::ScreenRegistry& registry, lnk::SlotAccess& amp)
{
    static IfuModeScreen screen;
    registry.setModeScreen(kModeIfu, &screen);
    registry.registerWindow(QStringLiteral("frmIFUSetting"), [&amp](shell::MainWindowAccess& main, int) {
        return ifu::createIfuWindow(amp, &main.mainForm());
    });
}
