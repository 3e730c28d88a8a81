// One declaration of a global in a source of the graph screen.
#include "monitoring/graph/planted_screen.h"

extern int gIntPlantedInSource;
QString mon::plantedLabel;
