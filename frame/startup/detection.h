#pragma once
// Amplifier detection at start-up (each routine talks to the amplifier it is handed): how many channels the communication unit reports,
// which amplifier type sits on each (through the [AMP_TYPE] table of TYPE.INI) and which
// firmware it runs; the versions of the firmware image files beside the programs; the
// firmware check that offers the hand-off to the updater.
#include <QString>
#include <cstdint>
#include <vector>

namespace lnk {
class Amplifier;
struct SystemImage;
}

// Size of a firmware image file, and where its firmware number lies (16 bits, low byte
// first, in thousandths of a version).
constexpr long kFirmImageSize = 245760;
constexpr long kFirmNumberOffset = 245509;

// The per-channel arrays the detection fills (gAryAmpBaseVersion, gAryFirmFileName,
// gAryFirmFileVersion) belong to the amplifier system's state (link/system_image.h).
extern QString gStrIfuFileVersion;                 // version of the interface unit's image
namespace startup {
// The last image file read (one byte more than an image, to tell a longer file apart).
extern std::vector<uint8_t> firmBuffer;

// The amplifier count of the three configuration sets becomes the channel count the
// unit reported (gLngStatusChCount of the state).
void applyConnectedChannelCount(const lnk::SystemImage& image);

// Every global of the detection back to its value at program start (tests).
void resetDetectionGlobals();
} // namespace startup

// "0000" when every channel was identified; the first failing response code of a read;
// "" when the unit reports no channel. A channel whose model the table does not
// identify shows message 420 and ends the program at once.
QString fnkDetectAmps(lnk::Amplifier& amp);

// Online only: checks the channel count against the configuration's maximum (message
// 30000/30002 and the end when it is not allowed), then compares the amplifiers' firmware and the interface unit's with the image
// files and offers the updater (message 505). May end the program.
void subCheckFirmware(lnk::Amplifier& amp);

// After the COM-port panel road: the channel count and the current channel's firmware
// version. True (also offline); a failed read ends the program.
bool fnkAmpRead(lnk::Amplifier& amp);

// Reads an image file of the program folder into the buffer (sized to one byte more
// than an image). Returns the number of bytes the file gave: the file's length up to
// the buffer's size, 10000 when its first 10001 bytes are all zero, 0 when it cannot be
// opened.
long fnkReadFirmFile(const QString& fileName, std::vector<uint8_t>& buffer);

// The version of an image file of the program folder as a plain number text ("1.4" for
// 1400); "" unless the file is a whole image.
namespace startup {
QString firmFileVersion(const QString& fileName);
} // namespace startup

// Closes the port and starts the updater from the program folder, without waiting. The
// caller ends the program right after.
void subStartUpdater(lnk::Amplifier& amp);
