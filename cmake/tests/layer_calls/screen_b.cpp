// The sibling screen: calls the island, which no floor may call.
int plantedIslandOnly();

int plantedScreenBOnly() { return plantedIslandOnly(); }
