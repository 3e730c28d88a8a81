#pragma once
// Default sets of the parameter image per amplifier type, used when no amplifier can be
// read (the offline start, another type picked offline, before an offline import of a
// settings file), and the rescaling of the image's levels on a decimal-code change. The
// values of each set are data in the type's row of the catalogue (amp_catalogue.h).
#include <cstdint>

namespace lnk { class Amplifier; }

namespace lnk {

// What a default set changes on the graph screens, handed to the program's amplifier
// (amplifier.h). Without it a default set changes nothing on a graph.
class GraphDefaultsHooks {
public:
    virtual ~GraphDefaultsHooks() = default;
    // The graph's wave count and window count to 1.
    virtual void singleWave() = 0;
    // The wave factors of the ten waves 0..9 to 10000.
    virtual void resetWaveFactors() = 0;
};
} // namespace lnk

// Loads the default set of the amplifier type, as its catalogue row names it (any value
// outside 0..6: type 0).
void fnkLoadDefaults(lnk::Amplifier& amp, int16_t ampType);

// The sets one by one. Type 0 also sets the channel count to 0.
void fnkDefaultsType0(lnk::Amplifier& amp);
void fnkDefaultsType1(lnk::Amplifier& amp);
void fnkDefaultsType2(lnk::Amplifier& amp);
void fnkDefaultsType3(lnk::Amplifier& amp);
void fnkDefaultsType4(lnk::Amplifier& amp);
void fnkDefaultsType5(lnk::Amplifier& amp);
void fnkDefaultsType6(lnk::Amplifier& amp);
// The type-0 values without the channel count and the wave factors.
void subDefaultsType0Values(lnk::Amplifier& amp);
// A second type-0 set (another head), offered beside the others; not used by
// fnkLoadDefaults.
void subDefaultsType0B(lnk::Amplifier& amp);

// Re-expresses the levels of the image in the new decimal code: the amplifier's
// integers stay, only the decimal point moves. A code outside 0..4 (old or new) changes
// nothing and is reported (message 432).
void subRescaleOnPointChange(lnk::Amplifier& amp, int16_t ampType, int32_t oldCode, int32_t newCode);
