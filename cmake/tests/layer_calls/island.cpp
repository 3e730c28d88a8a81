// A planted island that may use the lowest floor only: its call into the floor above
// is refused.
int plantedLowHelper();
int plantedHighOnly();

int plantedIslandOnly() { return plantedLowHelper(); }

int plantedIslandCallsFloor() { return plantedHighOnly(); }
