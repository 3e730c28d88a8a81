#pragma once
// Checked element access for the configuration model: an index outside an array raises
// the runtime's "Subscript out of range" error, which the operations catch and report.
#include "platform/vb_error.h"

#include <QString>
#include <cstdint>

namespace cfgidx {

[[noreturn]] inline void subscriptError()
{
    throw plat::VbError(plat::kErrSubscriptOutOfRange, QStringLiteral("Subscript out of range"));
}

template <typename Container>
auto& at(Container& c, int64_t index)
{
    if (index < 0 || index >= static_cast<int64_t>(c.size()))
        subscriptError();
    return c[static_cast<size_t>(index)];
}

} // namespace cfgidx
