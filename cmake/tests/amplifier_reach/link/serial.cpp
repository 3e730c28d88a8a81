// The link's own transport files include their fields: not counted.
#include "link/transport.h"
