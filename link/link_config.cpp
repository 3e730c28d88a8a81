/*
 * Holds the link's single configuration, which starts as the main program's build.
 */
#include "link/link_config.h"

namespace lnk {
lnk::LinkConfig linkConfig = lnk::LinkConfig::mainProgram();

void resetLinkConfig()
{
    linkConfig = lnk::LinkConfig::mainProgram();
}
} // namespace lnk
