#include "monitoring/digital/digital_type_facts.h"

#include "link/amp_catalogue.h"

namespace digital {

namespace {

constexpr TypeFacts kMeasuring{false, 0, false};
constexpr TypeFacts kDisplacement{false, 1, true};
constexpr TypeFacts kParticle{true, 2, false};

// One entry per amplifier type, in type order.
const lnk::AmpTypeColumn<TypeFacts> kFacts{kMeasuring, kMeasuring, kMeasuring, kMeasuring,
                                           kDisplacement, kMeasuring, kParticle};

} // namespace

const TypeFacts& typeFacts(int ampType)
{
    return kFacts.of(ampType);
}

} // namespace digital
