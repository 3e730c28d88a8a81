/*
 * Forwards each amplifier call of the page engine to the link's routines on the program's
 * amplifier. Parameter writes and channel probes go to the channel in gIntCurCh.
 */
#include "settings_screen/cfg_link.h"

#include "link/amplifier.h"
#include "link/command_builders.h"
#include "link/group_readers.h"
#include "link/link_state.h"
#include "link/read_all.h"
#include "settings_screen/settings_page.h"

namespace cfgscr {

QString CfgLink::writeParam(const QString& code, double value, int byteFlag)
{
    return fnkWriteParam(lnk::programAmplifier(), code, gIntCurCh, value, byteFlag);
}

bool CfgLink::probeChannel()
{
    return fnkProbeChannel(lnk::programAmplifier(), gIntCurCh);
}

bool CfgLink::readTypeBlock(int type)
{
    return lnk::readBlockOfType(lnk::programAmplifier(), type, 0);
}

// The page number is not used: the page's own load does the read and gives the result.
bool CfgLink::readGroup(SettingsPage& page, int /*number*/)
{
    return page.load();
}

bool CfgLink::readAllSettings()
{
    return fnkReadAllSettings(lnk::programAmplifier());
}

void CfgLink::sendAfterChange()
{
    fnkSendAfterChange(lnk::programAmplifier(), true);
}

} // namespace cfgscr
