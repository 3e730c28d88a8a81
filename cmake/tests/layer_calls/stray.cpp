// A library of the planted folder that no floor places: the check must name it.
int plantedStray() { return 4; }
