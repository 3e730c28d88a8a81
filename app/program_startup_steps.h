#pragma once
// The program's start-up steps: each step the call of the part it belongs to
// (configuration, view file, link, detection, main window and screens). The entry makes
// them and hands them to the start-up window; making them connects the read of all
// settings to the program (app/read_all_wiring.h).
#include "frame/startup/startup_steps.h"

namespace lnk { class Amplifier; }
namespace mon { class MonitoringServices; }

class ProgramStartupSteps final : public StartupSteps {
public:
    // The steps talk to the amplifier the program made and reach the graph and the channel
    // header through the monitoring screens' services (all of which outlive them); the
    // main window comes up over the screens the program registered before the start.
    ProgramStartupSteps(lnk::Amplifier& amp, mon::MonitoringServices& monitoring);

    bool isAnotherInstanceRunning() override;
    bool isForeignProgramRunning() override;

    int loadAppConfig() override;
    QString positionModeFileName() override;
    int loadViewFile(const QString& path) override;
    void resetMonitoringGlobals() override;

    int applyStatusChannelCount() override;

    void showMainWindow() override;
    bool copyBankConfigSets() override;
    void showBankPanel() override;
    void showChannelInHeader(int channel) override;
    void reopenScreens() override;
    long lastMode() override;
    void activateScreen(long mode) override;

    void showStartupDialog(FrmStartUpDialog& dialog) override;

private:
    lnk::Amplifier& amp_;
    mon::MonitoringServices& monitoring_;
};
