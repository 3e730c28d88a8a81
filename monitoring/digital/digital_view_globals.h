#pragma once
// The digital display's cells as the view file keeps them (section EDIT), at their
// program-start values until the file is read.
#include <QString>

#include <array>

constexpr int kDigCellCount = 10;   // cells of the digital display

extern int gIntDigMode;
extern int gIntDigArrange;
extern std::array<int, kDigCellCount> gAryDigCheck;
extern std::array<int, kDigCellCount> gAryDigOut;
extern std::array<int, kDigCellCount> gAryDigContents;
extern std::array<int, kDigCellCount> gAryDigMethod;
extern std::array<QString, kDigCellCount> gAryDigLabel;

namespace mon {
// Every global of this file back to its value at program start (tests).
void resetDigitalViewGlobals();
} // namespace mon
