#pragma once
// Every global of the link back to its value at program start, in one call (tests).
namespace lnk {
void resetLinkLibrary();
} // namespace lnk
