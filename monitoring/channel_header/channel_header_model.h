#pragma once
// Model identification of a channel from its TYPE.INI entry and its firmware number.
#include "link/link_types.h"

#include <QString>
#include <cstdint>

namespace mon {
// The model label of a channel: fields of the [AMP_TYPE] entry are base A, label A,
// model A, base B, label B, model B. Label A when 0 < firmware - base A < 9999, else
// label B when base B is given and 0 < firmware - base B < 9999; "" when neither.
QString modelLabelFor(const QString& typeIniEntry, int64_t firmwareNumber);

// The firmware number of a "D4" reply: the bytes from index 6 to the end, big-endian.
int64_t firmwareNumberOf(const lnk::ByteArray& reply);

// The channel-count text of the header ("4CH").
QString channelCountText(double channelCount);
} // namespace mon
