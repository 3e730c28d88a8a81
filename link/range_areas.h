#pragma once
// One element of an area of a channel's display range, read for a graph window whose
// output is on another channel than the current one: the decimal code "D3", the upper end
// "D1" or the lower end "D2" (fnkReadArea).
#include "link/link_types.h"
#include "link/system_role.h"

#include <QString>

namespace lnk {

class RangeAreas : public virtual SystemRole {
public:
    virtual Answer readRangeArea(const QString& area, int channel) = 0;

protected:
    ~RangeAreas() = default;
};

} // namespace lnk
