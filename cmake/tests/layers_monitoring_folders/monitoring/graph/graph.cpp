#include "monitoring/graph/graph.h"
#include "monitoring/shared/shared.h"
#include "monitoring/wave/wave.h"
