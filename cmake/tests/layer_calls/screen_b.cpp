// The sibling screen: calls the island, which no floor may call, and defines a function
// of the lowest floor a second time.
int plantedIslandOnly();

int plantedScreenBOnly() { return plantedIslandOnly(); }

int plantedLowHelper() { return 5; }
