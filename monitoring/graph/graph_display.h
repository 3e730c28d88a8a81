#pragma once
// The time base the amplifier system samples the graph with, and its label on the
// acquisition panel.
#include <QString>
#include <cstdint>
#include <functional>

#include "monitoring/shared/graph/graph_model.h"

namespace lnk {
class GraphReads;
}
namespace mon {
// The time-base label's text for an index (4..8); "" outside.
QString timeBaseLabelText(int32_t scaleX);
} // namespace mon

// Time base: an index below 4 takes the live index; the label (the model's timeBaseLabel,
// language text 850..854 for index 4..8) follows the index; then
// operation "80" with the value 35. "1103", "2204" and "9999" end the program; other
// answers are ignored. Returns the operation's answer.
QString subSendTimeBase(mon::GraphModel& model, lnk::GraphReads& reads);
