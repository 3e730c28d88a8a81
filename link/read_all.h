#pragma once
// The read-all of the current channel and the seven type blocks. The read-all reads the
// controller's channel count and model, the type block of the channel's amplifier type,
// then every group in a fixed order; any failure ends the program.
#include <QString>
#include <cstdint>

namespace lnk { class Amplifier; }

namespace lnk {

// The levels a type block reads beside its own fields and hands to the program.
enum class ReadAllLevel { Hysteresis, ZeroResetOffset };

// What the read-all needs of the program around the link, handed to the program's amplifier
// (amplifier.h). Without it: platform 0 (no pauses) and no channel header.
class ReadAllHooks {
public:
    virtual ~ReadAllHooks() = default;
    // Platform code of the start-up: 1 makes the read-all pause 1000 ms between blocks.
    virtual long platform() = 0;
    // Shows the channel in the channel header strip when the strip is visible.
    virtual void showChannel(int channel) = 0;
};

// Where the levels a type block read (types with levelsAfterRange: the hysteresis, then
// the zero-reset offset) are shown, in the image's units: the settings window shows each
// where it belongs. Handed to the program's amplifier; without it a level is shown nowhere.
class ReadAllLevels {
public:
    virtual ~ReadAllLevels() = default;
    virtual void levelRead(ReadAllLevel level, double value) = 0;
};
// The block of an amplifier type (any value outside 0..6: type 0).
bool readBlockOfType(lnk::Amplifier& amp, int type, int16_t endFlag);
} // namespace lnk

// True when every step succeeded, and at once offline. A failed read ends the program
// (and gives False); a run-time fault of its own steps shows message 432 and gives False.
bool fnkReadAllSettings(lnk::Amplifier& amp);

// The type blocks. End flag -1: a failed read ends the program; any other value: the
// block gives False with the fields read so far left in the image.
bool fnkReadBlockType0(lnk::Amplifier& amp, int16_t endFlag);
bool fnkReadBlockType1(lnk::Amplifier& amp, int16_t endFlag);
bool fnkReadBlockType2(lnk::Amplifier& amp, int16_t endFlag);
bool fnkReadBlockType3(lnk::Amplifier& amp, int16_t endFlag);
bool fnkReadBlockType4(lnk::Amplifier& amp, int16_t endFlag);
bool fnkReadBlockType5(lnk::Amplifier& amp, int16_t endFlag);
bool fnkReadBlockType6(lnk::Amplifier& amp, int16_t endFlag);

// Captions of the channel list; nothing to build here, always True.
bool fnkBuildChannelCaptions();
