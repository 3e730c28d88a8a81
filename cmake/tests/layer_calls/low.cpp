// The lowest planted floor: calls up a floor (a function, a weak function and a global of
// the floor above) that the check must refuse.
extern int gPlantedHighFlag;
int plantedHighOnly();
int plantedHighWeak();

int plantedLowHelper() { return 1; }

int plantedLowCallsUp() { return plantedHighOnly() + plantedHighWeak() + gPlantedHighFlag; }
