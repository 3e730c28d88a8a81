#pragma once
// The program's side of a channel change started from the online channel header: the
// screen switch that re-reads everything. The header, the settings window, the digital
// display, the graph and the amplifier take part in the change as themselves
// (channel_change.h).
#include "monitoring/channel_header/channel_change.h"

namespace mon {

class HeaderChangeServices final : public channelheader::ChangeServices {
public:
    void switchScreen(int mode) override;
};

} // namespace mon
