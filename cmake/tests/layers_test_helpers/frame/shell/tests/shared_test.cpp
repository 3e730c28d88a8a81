// A shell test that takes the shared equipment: allowed.
#include "test_support/helper.h"
