#pragma once
// How many outputs the channel lists of the monitoring screens offer (the graph option,
// the output selection, the logging screen's trend channel, the digital display's
// Edit sheet): the outputs the configuration lays out for the current trigger mode, no
// more than the channels connected. Offline no unit tells its channel count, and the
// lists offer every output the configuration lays out.

namespace lnk {
struct SystemImage;
}

namespace mon {
// Outputs offered: configuredOutputs held within the connected channels while online.
int offeredOutputCount(int configuredOutputs, bool online, double connectedChannels);
// The same for the connection image holds (image.gLngOnline, image.gDblChCount).
int offeredOutputCount(int configuredOutputs, const lnk::SystemImage& image);
// Rows of the output selection: the judge category's rows in the trigger mode of
// configuration set 2.
int outSelectRowCount();
} // namespace mon
