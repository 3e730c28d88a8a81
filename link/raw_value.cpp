/*
 * Turns a raw entry into its signed value: 4294967293 becomes -1.
 */
#include "link/raw_value.h"

namespace lnk {

double signedRawValue(double raw)
{
    return raw > 2147483647.0 ? raw - 4294967294.0 : raw;
}

} // namespace lnk
