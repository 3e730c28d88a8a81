#include "link/link_config.h"

namespace lnk {
LinkConfig linkConfig = LinkConfig::mainProgram();

void resetLinkConfig()
{
    linkConfig = LinkConfig::mainProgram();
}
} // namespace lnk
