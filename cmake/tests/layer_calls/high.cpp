// The planted floor above: its call down is allowed.
int plantedLowHelper();

int gPlantedHighFlag = 3;

int plantedHighOnly() { return 2; }

int plantedHighCallsDown() { return plantedLowHelper(); }
