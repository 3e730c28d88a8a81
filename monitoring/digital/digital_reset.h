#pragma once
// Every global of the digital display back to its value at program start, in one call
// (tests).
namespace mon {
void resetDigitalLibrary();
} // namespace mon
