#include "monitoring/graph/graph.h"
#include "monitoring/shared/shared.h"
