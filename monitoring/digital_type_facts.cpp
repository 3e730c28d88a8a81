/*
 * Looks up a fixed record of facts for an amplifier type in a seven-entry table indexed by type
 * number, so types 0 to 6 each get their entry.
 */
#include "monitoring/digital_type_facts.h"

#include <array>

namespace digital {

namespace {

constexpr TypeFacts kMeasuring{false, 0, false};
constexpr TypeFacts kDisplacement{false, 1, true};
constexpr TypeFacts kParticle{true, 2, false};

// One entry per amplifier type, in type order.
constexpr std::array<TypeFacts, 7> kFacts{kMeasuring, kMeasuring, kMeasuring, kMeasuring,
                                          kDisplacement, kMeasuring, kParticle};

} // namespace

const TypeFacts& typeFacts(int ampType)
{
    // Any type outside 0..6, such as -1 or 9, falls back to the facts of type 0.
    return ampType >= 0 && ampType < static_cast<int>(kFacts.size()) ? kFacts[ampType] : kFacts[0];
}

} // namespace digital
