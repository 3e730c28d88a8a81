/*
 * Counts the outputs a channel list offers: the configured count floored at zero, capped by the
 * connected channels while online. Also gives the output selection's rows for the current trigger
 * mode.
 */
#include "monitoring/shared/offered_outputs.h"

#include "frame/config/app_config.h"
#include "link/system_image.h"

#include <algorithm>

int mon::offeredOutputCount(int configuredOutputs, bool online, double connectedChannels)
{
    const int configured = std::max(0, configuredOutputs);
    if (!online)
        return configured;
    // The channel count is truncated before the cap. For example, 8 configured with 3.9 connected
    // gives 3, and a negative channel count gives 0.
    return std::min(configured, std::max(0, static_cast<int>(connectedChannels)));
}

int mon::offeredOutputCount(int configuredOutputs, const lnk::SystemImage& image)
{
    return offeredOutputCount(configuredOutputs, image.gLngOnline != 0, image.gDblChCount);
}

int mon::outSelectRowCount()
{
    const int32_t mode = fnkCurrentTrigger2();
    // A trigger mode outside 0 to 2 gives no rows.
    if (mode < 0 || mode > 2)
        return 0;
    return gTypAppConfig.rowsInMode(CatJudge, mode);
}
