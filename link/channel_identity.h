#pragma once
// The settings access of the channel header: beside the reads and writes of
// settings_access.h, the type code ("D5") and the firmware number ("D4") of a channel, one
// element each, the link's response messages shown.
#include "link/link_types.h"
#include "link/settings_access.h"

namespace lnk {

class ChannelIdentity : public virtual SettingsAccess {
public:
    virtual Answer readTypeCode(int channel) = 0;
    virtual Answer readFirmware(int channel) = 0;

protected:
    ~ChannelIdentity() = default;
};

} // namespace lnk
