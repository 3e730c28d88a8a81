#pragma once
// The channel change of the online channel header wired to the program: the settings
// screen through its hooks, the graph's acquisition through its service, the digital display's polling, the wait box,
// the main window's toolbar and menus, and the link.
#include "monitoring/channel_header/channel_change.h"
#include "monitoring/channel_header/channel_header_hooks.h"

class FrmCommon;
namespace mon {
class GraphService;
}

namespace mon {

// The services of a change started from this header.
class HeaderChangeServices final : public channelheader::ChangeServices {
public:
    HeaderChangeServices(FrmCommon& header, SettingsWindowState& settings, SettingsPageChecks& checks,
                         GraphService& graph)
        : header_(header), settings_(settings), checks_(checks), graph_(graph)
    {
    }

    int screenMode() override;
    int settingsOpenPage() override;
    bool settingsCheck(int page) override;
    void settingsApply(int page, int keep) override;
    bool settingsVisible() override;
    void unloadSettings() override;
    int digTimerInterval() override;
    void setDigTimerInterval(int interval) override;
    bool graphRunning() override;
    void stopGraph() override;
    void restartGraph() override;
    void dispChannel(int channel) override;
    int modelIndex() override;
    void setModelIndex(int index) override;
    void selectChannelQuietly(int channel) override;
    void showWaitBox(bool shown) override;
    void enableToolbar(bool enabled) override;
    int mousePointer() override;
    void setMousePointer(int pointer) override;
    QString readIntensityMode(int channel, double& value) override;
    long imageIntensityMode() override;
    void switchScreen(int mode) override;
    void reportError(const QString& description) override;

private:
    FrmCommon& header_;
    SettingsWindowState& settings_;
    SettingsPageChecks& checks_;
    GraphService& graph_;
};

} // namespace mon
