// A shell test that takes the link tests' equipment: the layer check must refuse it
// (shared equipment lives in test_support/).
#include "link/tests/helper.h"
