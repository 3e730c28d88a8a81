#pragma once
// Three declarations of the link's state in globals; a comment and a C block do not count.
#include <QString>

extern int gIntPlantedOne;
  extern QString& gStrPlantedTwo;
extern double gDblPlantedThree;   // a trailing comment
// extern int gIntNotCounted;
extern "C" int plantedEntry();
int notExtern = 0;
