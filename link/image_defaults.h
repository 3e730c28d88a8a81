#pragma once
// What an offline channel, a loaded settings file and a loaded wave do to the parameter
// image without a word on the line: the default set of an amplifier type (fnkLoadDefaults),
// and the image's levels moved to another decimal code (subRescaleOnPointChange).
#include "link/system_role.h"

#include <cstdint>

namespace lnk {

class ImageDefaults : public virtual SystemRole {
public:
    virtual void loadDefaults(int16_t ampType) = 0;
    virtual void rescaleOnPointChange(int16_t ampType, int32_t oldCode, int32_t newCode) = 0;

protected:
    ~ImageDefaults() = default;
};

} // namespace lnk
