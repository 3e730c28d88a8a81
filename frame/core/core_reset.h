#pragma once
// Every global of the program services back to its value at program start, in one call
// (tests). The language library is freed, so a test loads it after this.
namespace core {
void resetCoreLibrary();
} // namespace core
