#pragma once
// The channel change of the online channel header wired to the program: the settings
// and graph screens through their hooks, the digital display's polling, the wait box,
// the main window's toolbar and menus, and the link.
#include "monitoring/channel_header/channel_change.h"

class FrmCommon;

namespace mon {
// The services of a channel change started from this header.
channelheader::ChangeServices channelChangeServices(FrmCommon& header);
} // namespace mon
