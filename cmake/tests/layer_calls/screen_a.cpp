// A planted screen: its call down is allowed, its call into the sibling screen is not.
int plantedHighOnly();
int plantedScreenBOnly();

int plantedScreenACalls() { return plantedHighOnly() + plantedScreenBOnly(); }
