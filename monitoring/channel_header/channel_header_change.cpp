#include "monitoring/channel_header/channel_header_change.h"

#include "frame/shell/screen_switching.h"
#include "link/amplifier.h"
#include "link/command_builders.h"

using mon::HeaderChangeServices;

QString HeaderChangeServices::readIntensityMode(int channel, double& value)
{
    return fnkReadParam(lnk::programAmplifier(), QStringLiteral("8004"), channel, value, FormatByte);
}

void HeaderChangeServices::switchScreen(int mode)
{
    subSwitchScreen(static_cast<unsigned char>(mode), -1);
}
