// A core file that calls up into the shell: the layer check must refuse it.
#include "frame/shell/high.h"
