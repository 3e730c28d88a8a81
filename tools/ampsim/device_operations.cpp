// Operation commands ("3005") of the device model and the identification writes that
// the interface unit receives with a header of their own.
#include <algorithm>
#include <cmath>

#include "platform/vb_number.h"
#include "tools/ampsim/device.h"

namespace ampsim {

namespace {

Reply reply(uint8_t mrc, uint8_t src, uint16_t response)
{
    Reply r;
    r.mrc = mrc;
    r.src = src;
    r.response = response;
    return r;
}

constexpr int kIfuFirstSlot = 16;   // area i lies in slot i + 15
constexpr int kIfuAreas = 9;
constexpr int kFirmwareInfoOffset = 0x3BF05;

} // namespace

Reply Device::operation(const std::string& cmd, int64_t nowMs)
{
    if (cmd.size() != 12)
        return reply(0x30, 0x05, kRespIllegal);
    const std::string op = cmd.substr(4, 2);
    const auto ch = parseHex(cmd.substr(6, 2));
    const auto info = parseHex(cmd.substr(8, 4));
    if (!ch || !info || !parseHex(op))
        return reply(0x30, 0x05, kRespIllegal);
    const int channel = static_cast<int>(*ch);
    if (operations_.size() >= kOperationsKept)
        operations_.erase(operations_.begin(), operations_.begin() + kOperationsKept / 2);
    operations_.push_back({op, channel, cmd.substr(8, 4)});

    // Channel operations need a channel that is there; unit operations go to 0.
    static const char* const unitOps[] = {"97", "85", "86", "80", "83", "89", "55", "50", "51", "52", "53", "54", "69"};
    const bool unitOp = std::any_of(std::begin(unitOps), std::end(unitOps), [&](const char* u) { return op == u; });
    if (!unitOp && channel != 0 && !channelAt(channel))
        return reply(0x30, 0x05, kRespIllegal);
    // A write begins only after the unit has been prepared for it.
    if (op == "51" && !transferPrepared_)
        return reply(0x30, 0x05, kRespNotInMode);
    applyOperation(op, channel, *info, nowMs);
    return reply(0x30, 0x05, kRespOk);
}

void Device::resetChannel(int ch)
{
    ChannelConfig* c = channelAt(ch);
    if (!c)
        return;
    c->params = defaultParams(c->ampType);
    applyTypeShape(*c);
    scalingWrites_.erase(ch);
    scalingModes_.erase(ch);
}

void Device::resetInterfaceUnit()
{
    system_[6] = 1;  // wind control manual
    BankState& b = banks_[currentBank_];
    for (int area = 0; area < kIfuAreas; ++area) {
        const int slot = kIfuFirstSlot + area;
        const int64_t values[] = {0, 0, 0, 0, 1, 0, 0, 4, 60};
        for (int n = 0; n < 9; ++n)
            b.slotParams[{slot, n}] = values[n];
    }
}

// Teaching: "30"/"34" take the present value as HIGH/LOW; "31"/"35" the middle of the
// first and the present value; "32"/"36" start an automatic teaching and "33"/"37" end
// it with the threshold a quarter of the swing inside the extremes seen meanwhile.
void Device::teachStep(int ch, const std::string& op, int64_t nowMs)
{
    ChannelConfig* c = channelAt(ch);
    if (!c)
        return;
    const bool low = op == "34" || op == "35" || op == "36" || op == "37";
    const uint16_t code = low ? 0xC004 : 0xC000;
    const int64_t now = liveValue(ch, nowMs);
    Teach& t = teach_[{ch, code}];
    int64_t threshold;
    if (op == "30" || op == "34") {
        t.first = now;
        threshold = now;
    } else if (op == "31" || op == "35") {
        threshold = (t.first + now) / 2;
    } else if (op == "32" || op == "36") {
        t.startMs = nowMs;
        return;
    } else {
        int64_t lo = now, hi = now;
        const LiveSource src = liveSourceOf(ch);
        for (int64_t at = std::min(t.startMs, nowMs); at <= nowMs; at += 50) {
            const int64_t v = LiveValues::valueAt(src, live_.timeFor(at));
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
        threshold = low ? lo + (hi - lo) / 4 : hi - (hi - lo) / 4;
    }
    c->params[code] = threshold;
}

void Device::applyOperation(const std::string& op, int ch, uint32_t info, int64_t nowMs)
{
    ChannelConfig* c = channelAt(ch);
    if (op >= "30" && op <= "37") {
        teachStep(ch, op, nowMs);
    } else if (op == "3A" || op == "56") {
        resetChannel(ch);
    } else if (op == "3B" && c) {
        // Automatic hysteresis: one hundredth of the threshold band, at least 1.
        const int64_t band = std::llabs(c->params[0xC000] - c->params[0xC004]);
        const int64_t h = std::max<int64_t>(band / 100, 1);
        if (c->ampType == 0) {
            c->params[0xC008] = h;
            c->params[0xC00A] = std::max<int64_t>(h / 4, 1);
        } else {
            c->params[0xC009] = h;
        }
    } else if (op == "41" && c) {
        c->params[0x8010] = 1;   // scaling on with the points written before
        scalingModes_[ch] = scalingModeOfWrites(scalingWrites_[ch], c->ampType);
        scalingWrites_.erase(ch);
        monitorFocusToRange(ch);
    } else if (op == "45") {
        outputCounts_[ch] = info;
    } else if (op == "44" && c) {
        // The adjusted counts become the amplifier's: nothing more to keep here.
    } else if ((op == "64" || op == "65" || op == "66") && c) {
        // Reading at distance 0, 50 or 100 for the material chosen in 8015: the third,
        // second or first taught flag of that material.
        const int material = static_cast<int>(std::clamp<int64_t>(c->params[0x8015], 0, 2));
        const uint16_t base = static_cast<uint16_t>(0xC031 + 4 * material);
        const uint16_t flag = static_cast<uint16_t>(base + (op == "64" ? 2 : op == "65" ? 1 : 0));
        c->params[flag] = 1;
    } else if (op == "4F" || op == "4D") {
        channelAppeal_[ch] = true;
    } else if (op == "4E") {
        channelAppeal_[ch] = false;
    } else if (op == "55") {
        resetInterfaceUnit();
    } else if (op == "80") {
        graphTimeBase_ = info;
    } else if (op == "83") {
        samplingPosition_ = info;
    } else if (op == "50") {
        transferPrepared_ = true;
        transferUnit_ = ch;
    } else if (op == "51") {
        transferUnit_ = ch;
        after_ = AfterReply::StartXmodemReceive;
    } else if (op == "52") {
        transferUnit_ = ch;
        after_ = AfterReply::StartXmodemSend;
    } else if (op == "54") {
        transferPrepared_ = false;
    } else if (op == "53") {
        applyReceivedFirmware(ch);
    }
}

// After an update the unit runs the image it received: its firmware number (info block,
// little-endian) becomes what "D4" reports for the amplifier, or the version that
// "0501" reports for the interface unit.
void Device::applyReceivedFirmware(int unit)
{
    auto it = images_.find(unit);
    if (it == images_.end() || it->second.size() != kImageSize)
        return;
    const std::vector<uint8_t>& image = it->second;
    const int number = image[kFirmwareInfoOffset] | (image[kFirmwareInfoOffset + 1] << 8);
    if (unit >= 1) {
        if (!channels_.empty())
            channels_[0].firmware = number;
        return;
    }
    const std::string text = plat::vbFormat(number / 1000.0, QStringLiteral("0.000")).toStdString();
    const std::string v = config_.version;
    const size_t start = v.find('V');
    if (start == std::string::npos) {
        config_.version = std::string("V") + text;
        return;
    }
    const size_t end = v.find(' ', start);
    config_.version = v.substr(0, start + 1) + text + (end == std::string::npos ? std::string() : v.substr(end));
}

// Identification signal of the ACU units: a write of D001 whose channel field is E101
// (off) or E100 (on), addressed by the header "00" + sub-address (40h + unit) + "0", or
// "00FF0" for every unit.
Reply Device::unitAppeal(const std::string& header, const std::string& cmd)
{
    Reply r = reply(0x02, 0x02, kRespOk);
    r.header = header.substr(0, 4);
    if (cmd.size() >= 4) {
        r.mrc = static_cast<uint8_t>(parseHex(cmd.substr(0, 2)).value_or(0));
        r.src = static_cast<uint8_t>(parseHex(cmd.substr(2, 2)).value_or(0));
    }
    if (cmd.size() < 16 || cmd.substr(0, 8) != "0202D001" || cmd.substr(12, 4) != "8001") {
        r.response = kRespIllegal;
        return r;
    }
    const auto address = parseHex(header.substr(2, 2));
    const std::string mode = cmd.substr(8, 4);
    if (!address || (mode != "E100" && mode != "E101")) {
        r.response = kRespIllegal;
        return r;
    }
    const int unit = *address == 0xFF ? 255 : static_cast<int>(*address) - 0x40;
    unitAppeal_[unit] = mode == "E100";
    return r;
}

} // namespace ampsim
