// A shell file that takes a window from the shell's test equipment: the layer check
// must refuse it.
#include "frame/shell/tests/fallback.h"
