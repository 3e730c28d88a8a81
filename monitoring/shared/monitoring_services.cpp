/*
 * Gives the monitoring code one accessor per screen service. Each accessor asks shell::service for
 * a registered provider and returns it, or else a function-local static instance of that service
 * type.
 */
#include "monitoring/shared/monitoring_services.h"

#include "frame/shell/screen_services.h"

namespace {

// The registered provider of Service, else one that does nothing.
template <class Service>
Service& providerOf()
{
    // Built on the first call of each instantiation, whether or not a provider exists, and kept
    // for the life of the program.
    static Service none;
    Service* provided = shell::service<Service>();
    return provided ? *provided : none;
}

} // namespace

mon::GraphService& mon::graphService()
{
    return providerOf<GraphService>();
}

mon::DigitalService& mon::digitalService()
{
    return providerOf<DigitalService>();
}

mon::ChannelHeaderService& mon::channelHeaderService()
{
    return providerOf<ChannelHeaderService>();
}

mon::LoggingService& mon::loggingService()
{
    return providerOf<LoggingService>();
}

mon::OneShotService& mon::oneShotService()
{
    return providerOf<OneShotService>();
}

mon::WavePanelService& mon::wavePanelService()
{
    return providerOf<WavePanelService>();
}
