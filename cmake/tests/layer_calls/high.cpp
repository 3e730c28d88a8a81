// The planted floor above: its call down is allowed.
int plantedLowHelper();

int gPlantedHighFlag = 3;

int plantedHighOnly() { return 2; }

__attribute__((weak)) int plantedHighWeak() { return 6; }

int plantedHighCallsDown() { return plantedLowHelper(); }
