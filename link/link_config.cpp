#include "link/link_config.h"

LinkConfig gLinkConfig = LinkConfig::mainProgram();
