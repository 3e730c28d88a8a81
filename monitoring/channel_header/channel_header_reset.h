#pragma once
// Every global of the channel header back to its value at program start, in one call
// (tests).
namespace mon {
void resetChannelHeaderLibrary();
} // namespace mon
