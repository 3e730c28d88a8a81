#include "monitoring/channel_header/channel_header_registration.h"

#include "frame/shell/main_window_access.h"
#include "frame/shell/screen_registry.h"
#include "monitoring/channel_header/channel_header.h"
#include "monitoring/channel_header/channel_header_hooks.h"
#include "monitoring/channel_header/channel_header_offline.h"
#include "monitoring/shared/monitoring_services.h"
#include "platform/controls/combo_box.h"

namespace {

// The channel header hears when the main window shows the channel count.
class ChannelHeaderPart : public shell::ScreenPart {
public:
    void channelCountChanged() override
    {
        if (FrmCommon* header = mon::channelHeader())
            header->subShowChannelCount();
    }
};

class HeaderService : public mon::ChannelHeaderService {
public:
    QString modelText() override
    {
        if (FrmCommon* header = mon::channelHeader())
            return header->cmbAmp->text();
        return {};
    }
};

} // namespace

void mon::registerChannelHeader(shell::ScreenRegistry& registry, ChannelHeaderSettings& settings,
                                MonitoringServices& services)
{
    static ChannelHeaderPart part;
    static HeaderService service;
    registry.addPart(&part);
    registry.registerWindow(QStringLiteral("frmCommon"), [&settings, &services](shell::MainWindowAccess& main, int) {
        return mon::createChannelHeader(&main.mainForm(), settings, settings, services.graph());
    });
    registry.registerWindow(QStringLiteral("frmCommonOffline"),
                            [&settings, &services](shell::MainWindowAccess& main, int) {
                                return mon::createChannelHeaderOffline(&main.mainForm(), settings, settings,
                                                                       services.graph());
                            });
    services.provide(service);
}
