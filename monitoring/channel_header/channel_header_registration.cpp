/*
 * Registers both channel header windows with the screen registry and publishes the online header
 * through OnlineHeader, a single static part holding the registered window handle. Each of its
 * calls reaches the FrmCommon window through that handle. The window factories capture settings,
 * services, amp and defaults by reference, so these must outlive every window the registry
 * creates.
 */
#include "monitoring/channel_header/channel_header_registration.h"

#include "frame/shell/main_window_access.h"
#include "frame/shell/screen_registry.h"
#include "monitoring/channel_header/channel_header.h"
#include "monitoring/channel_header/channel_header_hooks.h"
#include "monitoring/channel_header/channel_header_offline.h"
#include "monitoring/shared/monitoring_services.h"
#include "platform/controls/combo_box.h"

namespace {

// The online header as the other parts of the program reach it: it hears when the main
// window shows the channel count, and gives the model it shows and the channel to show.
class OnlineHeader : public shell::ScreenPart, public mon::ChannelHeaderService {
public:
    // Set by registerChannelHeader; each call below asks it for the window as FrmCommon and does
    // nothing when it gives nullptr.
    shell::WindowHandle window;

    void channelCountChanged() override
    {
        if (FrmCommon* header = window.windowAs<FrmCommon>())
            header->subShowChannelCount();
    }
    QString modelText() override
    {
        if (FrmCommon* header = window.windowAs<FrmCommon>())
            return header->cmbAmp->text();
        return {};
    }
    void showChannel(int channel) override
    {
        if (FrmCommon* header = window.windowAs<FrmCommon>())
            header->subDispChannel(channel);
    }
    // Unlike showChannel, it uses ifCreatedAs and also requires the header to be visible before
    // showing the channel.
    void showChannelWhileShown(int channel) override
    {
        if (auto* header = window.ifCreatedAs<FrmCommon>(); header && header->visible())
            header->subDispChannel(channel);
    }
};

} // namespace

void mon::registerChannelHeader(shell::ScreenRegistry& registry, ChannelHeaderSettings& settings,
                                MonitoringServices& services, lnk::ChannelIdentity& amp,
                                lnk::ImageDefaults& defaults)
{
    // A single static instance: calling registerChannelHeader again adds the same part and
    // overwrites its window handle.
    static OnlineHeader online;
    registry.addPart(&online);
    online.window = registry.registerWindow(
        QStringLiteral("frmCommon"), [&settings, &services, &amp](shell::MainWindowAccess& main, int) {
            // settings fills two parameters because one ChannelHeaderSettings implements all three
            // settings parts.
            return mon::createChannelHeader(&main.mainForm(), settings, settings, services.graph(), services.digital(),
                                            amp);
        });
    registry.registerWindow(QStringLiteral("frmCommonOffline"),
                            [&settings, &services, &defaults](shell::MainWindowAccess& main, int) {
                                return mon::createChannelHeaderOffline(&main.mainForm(), settings, settings,
                                                                       services.graph(), defaults);
                            });
    // Provided last, after the window handle is set, so service calls find the registered window.
    services.provide(online);
}
