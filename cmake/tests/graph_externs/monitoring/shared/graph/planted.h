#pragma once
// Three declarations of graph state in globals, one in a comment that does not count.
#include <array>

extern int gIntPlantedOne;
  extern std::array<int, 5> gAryPlantedTwo;
extern double gDblPlantedThree;   // a trailing comment
// extern int gIntNotCounted;
int notExtern = 0;
