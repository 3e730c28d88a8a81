#include "monitoring/channel_header/channel_header_reset.h"

// The headers keep their state in their windows and receive their services when they
// are made: there is no global of this library to put back.
void mon::resetChannelHeaderLibrary() {}
