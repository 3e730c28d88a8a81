#pragma once
// The configuration of an emulated amplifier system: the controller, its channels and
// the state they start in. Filled from defaults, from a configuration file
// (see parseConfigText) or by a test directly.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tools/ampsim/fault.h"

namespace ampsim {

// One amplifier channel.
struct ChannelConfig {
    int ampType = 6;            // 0..6, selects the parameter family and the live values
    int typeCode = 0x0A;        // what area "D5" reports
    int firmware = 1500;        // what area "D4" reports (thousandths)
    int decimalCode = 2;        // area "D3" (decimal code of the measured value)
    int directCode = 2;         // area "C7" (decimal code of direct threshold input)
    int scalingCode = 2;        // areas "D6"/"D8"
    int64_t rangeMax = 99999;   // area "D1" (device units)
    int64_t rangeMin = -99999;  // area "D2"
    std::map<uint16_t, int64_t> params;  // parameter code -> device value (overrides defaults)
    std::map<int, uint32_t> pins;        // live entry kind -> raw value it keeps
};

// Start contents of one bank of the communication unit.
struct BankPreset {
    std::map<int, int> items;                       // slot -> item id
    std::map<std::pair<int, int>, int64_t> params;  // (slot, parameter number) -> value
};

struct SystemConfig {
    std::string model = "KS-CU02";                     // 7 characters; suffix 2 = interface unit
    std::string version = "V1.500 B1.000 A1.000";     // version text of "0501"
    std::string unitStatus = "00";                     // status characters of "0601"
    bool interfaceUnit = true;
    std::vector<ChannelConfig> channels;
    int bankBits = 2;                                  // A000: 2^bankBits banks
    int currentBank = 0;
    std::map<uint16_t, int64_t> systemParams;          // "A" family numbers (A000..)
    std::map<int, BankPreset> banks;                   // by bank number
    std::vector<FaultRule> faults;
    bool xmodemCrc = true;                             // receiver asks for CRC-16 ("C"), else checksum (NAK)
};

// Type code and firmware number reported for an amplifier type; taken from the
// program folder's TYPE.INI when one is given, else from the built-in table.
struct TypeIdentity {
    int typeCode = 0;
    int firmware = 0;
};
TypeIdentity identityForType(int ampType, const std::string& typeIniPath = {});

// Model text of the controller with or without the interface unit.
std::string controllerModel(bool interfaceUnit);

// A channel of the given type at that type's defaults.
ChannelConfig defaultChannel(int ampType, const std::string& typeIniPath = {});

// Puts the channel's thresholds inside its display range, HIGH at 60 % and LOW at 40 %
// of it, so that its live value (see swingOf) crosses both. The types' own defaults lie
// at or beyond the ends of their ranges, where no value inside the range reaches them.
void thresholdsInsideRange(ChannelConfig& channel);

// One channel of the air-particle type at its defaults.
SystemConfig defaultConfig(const std::string& typeIniPath = {});

// The default system of a program folder: TYPE.INI for the identities, and the
// delivered default bank configuration (DefaultBankConfigENG.ini, else ...JPN.ini, with
// the measuring-cycle number from Parameter*.ini) for the banks and system settings;
// its channel's thresholds inside its display range. An empty folder gives
// defaultConfig().
SystemConfig programFolderConfig(const std::string& dir);

// What the command emulates without a configuration file: the program folder's system
// with one measuring amplifier of type 1 (display range 0 to 1) set up for a part in
// production, its thresholds at 0.4000 and 0.6000 and its value swinging slowly across
// both, between 0.35 and 0.65: in the middle of the vertical scale a fresh graph window
// takes from that range, so the first Start of the graph shows a moving trace.
SystemConfig commandDefaultConfig(const std::string& dir);

// Lays a bank-configuration text ([SYSTEM], [COMMON] Current, [Bnn] TriggerMode,
// [Bnn-Umm] Item/ParamNumber/ParamValue) over the configuration. cycleNumber is the "A"
// number of the measuring cycle (-1: not kept).
bool applyBankConfigText(const std::string& text, int cycleNumber, SystemConfig& config, std::string& error);
// The "A" number of the measuring cycle named in a parameter-definition text; -1 if none.
int measureCycleNumber(const std::string& parameterText);

// Reads a configuration file laid over the configuration given (CP932 or ASCII,
// ini-style; see the README in this folder). A channel section that gives neither
// threshold (C000, C004) gets them inside its display range (thresholdsInsideRange).
// Returns false, leaving the configuration unchanged, and fills error on a line it
// cannot understand.
bool parseConfigText(const std::string& text, SystemConfig& config, std::string& error,
                     const std::string& typeIniPath = {});
bool loadConfigFile(const std::string& path, SystemConfig& config, std::string& error,
                    const std::string& typeIniPath = {});

} // namespace ampsim
