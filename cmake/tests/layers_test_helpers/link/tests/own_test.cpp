// A link test that takes its own folder's equipment: allowed.
#include "link/tests/helper.h"
