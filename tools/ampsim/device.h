#pragma once
// The device model: what the communication unit and its amplifier channels hold, and
// the reply to each command text. Knows nothing of bytes on the line (frame.h) or of
// time other than the millisecond count handed in.
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tools/ampsim/display_scaling.h"
#include "tools/ampsim/frame.h"
#include "tools/ampsim/param_defaults.h"
#include "tools/ampsim/live_values.h"
#include "tools/ampsim/system_config.h"

namespace ampsim {

// Response codes of the emulated amplifier system's replies.
inline constexpr uint16_t kRespOk = 0x0000;
inline constexpr uint16_t kRespSettingError = 0x2203;
inline constexpr uint16_t kRespNotInMode = 0x2204;
inline constexpr uint16_t kRespIllegal = 0x2205;

// Slot range of a bank and what an empty slot reports.
constexpr int kSlotCount = 83;
constexpr int kEmptySlotItem = 255;
constexpr int kFixedSlot = 5;          // always unit 5, an object without parameters
constexpr int kFixedSlotItem = 100;
constexpr int kAcuSlot = 44;           // parameters 32..41: values of ACU units 1..10
constexpr int kAcuFirstParam = 32;

struct BankState {
    std::vector<int> items = std::vector<int>(kSlotCount, kEmptySlotItem);
    std::map<std::pair<int, int>, int64_t> slotParams;  // (slot, number) -> value
};

// Firmware images: their size and where their info block lies.
constexpr size_t kImageSize = 245760;
constexpr size_t kImageInfoOffset = 0x3BF00;

// What a reply asks of the line after it has been sent.
enum class AfterReply { None, StartXmodemReceive, StartXmodemSend };

class Device {
public:
    explicit Device(SystemConfig config);

    // The reply to one command text (upper or lower case) with the frame's header.
    Reply handle(const std::string& header, const std::string& command, int64_t nowMs);
    AfterReply takeAfterReply();

    // State, for the owner and for assertions.
    int channelCount() const { return static_cast<int>(channels_.size()); }
    const ChannelConfig& channel(int ch) const { return channels_.at(ch - 1); }
    int64_t param(int ch, uint16_t code) const;
    void setParam(int ch, uint16_t code, int64_t value);
    int64_t systemParam(int number) const;
    void setSystemParam(int number, int64_t value);
    int currentBank() const { return currentBank_; }
    const BankState& bank(int number) const { return banks_.at(number); }
    BankState& bank(int number) { return banks_.at(number); }
    int bankCount() const { return static_cast<int>(banks_.size()); }
    std::string unitStatus() const { return config_.unitStatus; }
    void setUnitStatus(const std::string& s) { config_.unitStatus = s; }

    // Operations received ("3005" codes with channel and information), oldest first.
    struct Operation {
        std::string code;
        int channel = 0;
        std::string info;
    };
    // At most kOperationsKept are kept: the oldest half goes when the list is full.
    const std::vector<Operation>& operations() const { return operations_; }
    static constexpr size_t kOperationsKept = 10000;

    LiveValues& live() { return live_; }

    // Identification signal state: channels (operations "4F"/"4D" on, "4E" off) and
    // ACU units addressed through the frame header (255 = all units).
    const std::map<int, bool>& channelAppeal() const { return channelAppeal_; }
    const std::map<int, bool>& unitAppeal() const { return unitAppeal_; }
    // Last value of operation "45" (output count driven) per channel, "80"/"83" values.
    const std::map<int, uint32_t>& outputCounts() const { return outputCounts_; }
    uint32_t graphTimeBase() const { return graphTimeBase_; }
    // The value texts of the last "A010" (wave and output) and "A011" (wave count) writes.
    const std::map<std::string, std::string>& graphWrites() const { return graphWrites_; }
    uint32_t samplingPosition() const { return samplingPosition_; }
    // Firmware transfer state: prepared by "50", closed by "54".
    bool transferPrepared() const { return transferPrepared_; }
    const std::string& controllerVersion() const { return config_.version; }

    // The firmware image per unit number (0 interface unit, 1 amplifier), kept after an
    // XMODEM receive, and what a read-back sends.
    std::vector<uint8_t>& image(int unit) { return images_[unit]; }
    int transferUnit() const { return transferUnit_; }
    void finishReceive(const std::vector<uint8_t>& data);
    // What a read-back sends: the image last written to the unit, else one made up
    // around the unit's present firmware number.
    std::vector<uint8_t> readBackImage() const;

private:
    Reply paramRead(const std::string& cmd, int64_t nowMs);
    int64_t acuValue(int unit, int64_t nowMs) const;
    Reply paramWrite(const std::string& cmd);
    Reply areaRead(const std::string& cmd, int64_t nowMs);
    Reply operation(const std::string& cmd, int64_t nowMs);
    Reply unitAppeal(const std::string& header, const std::string& cmd);
    Reply statusRead();
    Reply attributeRead();
    std::vector<uint8_t> valueBytes(uint16_t code, int index, int64_t value) const;
    void applyOperation(const std::string& op, int ch, uint32_t info, int64_t nowMs);
    ChannelConfig* channelAt(int ch);
    int64_t liveValue(int ch, int64_t nowMs) const;

    SystemConfig config_;
    std::vector<ChannelConfig> channels_;
    std::map<int, int64_t> system_;      // "A" numbers
    std::map<uint16_t, int64_t> unitParams_;  // other unit-level codes (index 0)
    std::vector<BankState> banks_;
    int currentBank_ = 0;
    std::vector<Operation> operations_;
    std::map<std::string, std::string> graphWrites_;  // A010/A011 writes, by code
    LiveValues live_;
    std::map<int, std::vector<uint8_t>> images_;
    int transferUnit_ = 1;
    AfterReply after_ = AfterReply::None;
    bool transferPrepared_ = false;
    std::map<int, bool> channelAppeal_;
    std::map<int, bool> unitAppeal_;
    std::map<int, uint32_t> outputCounts_;
    uint32_t graphTimeBase_ = 0;
    uint32_t samplingPosition_ = 0;
    // Teaching in progress per channel and threshold code: first reading, or the
    // extremes seen since an automatic teaching started.
    struct Teach {
        int64_t first = 0;
        int64_t startMs = 0;
    };
    std::map<std::pair<int, uint16_t>, Teach> teach_;
    // Scaling points written per channel since its last execution, and the mode each
    // channel's last execution took.
    std::map<int, std::set<uint16_t>> scalingWrites_;
    std::map<int, ScalingMode> scalingModes_;
    DisplayShape displayShapeOf(int ch) const;
    // The line a channel shows its values through: its last executed scaling's, else
    // none. The live values of the channel pass through it.
    ScalingLine lineOf(int ch) const;
    LiveSource liveSourceOf(int ch) const;
    void monitorFocusToRange(int ch);
    void teachStep(int ch, const std::string& op, int64_t nowMs);
    void resetChannel(int ch);
    void resetInterfaceUnit();
    void applyReceivedFirmware(int unit);
};

} // namespace ampsim
