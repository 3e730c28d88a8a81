// The lowest planted floor: one call up a floor (a function and a global of the floor
// above) that the check must refuse.
extern int gPlantedHighFlag;
int plantedHighOnly();

int plantedLowHelper() { return 1; }

int plantedLowCallsUp() { return plantedHighOnly() + gPlantedHighFlag; }
