/*
 * Builds the emulated unit's state from a SystemConfig and answers each command text with a Reply.
 * handle upper-cases the text and routes it by header and leading characters to the status,
 * attribute, parameter read/write, area read or operation handlers. The handlers share per-channel
 * parameters, the "A" system numbers, the banks with currentBank_, and unitParams_, so a
 * paramWrite changes what later paramRead and areaRead calls report. Live values pass through
 * liveSourceOf, whose scaling line depends on scalingModes_ that operations set. Firmware images
 * are kept in images_ by transferUnit_ for read-back and receive.
 */
#include "tools/ampsim/device.h"

#include <algorithm>
#include <cctype>

#include "tools/ampsim/param_defaults.h"

namespace ampsim {

namespace {

std::string upper(std::string s)
{
    // The unsigned char parameter keeps std::toupper defined for bytes above 7Fh.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

// errorReply starts from this and only overrides the response code.
Reply okReply(uint8_t mrc, uint8_t src)
{
    Reply r;
    r.mrc = mrc;
    r.src = src;
    r.response = kRespOk;
    return r;
}

Reply errorReply(uint8_t mrc, uint8_t src, uint16_t response)
{
    Reply r = okReply(mrc, src);
    r.response = response;
    return r;
}

// Appends the low `bytes` bytes of value, most significant first, and drops higher bits; e.g.
// 0x1234 with 2 bytes gives 12h 34h.
void pushBigEndian(std::vector<uint8_t>& out, uint64_t value, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i)
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// Sign-and-magnitude value: sign byte (1 = negative), 00h, then the magnitude, 16 bits
// as a rule and 32 bits when it does not fit.
void pushSigned(std::vector<uint8_t>& out, int64_t value)
{
    // E.g. -5 gives 01h 00h 00h 05h; -70000 (11170h) exceeds 0xFFFF and gives 01h 00h 00h 01h 11h
    // 70h.
    const uint64_t mag = static_cast<uint64_t>(value < 0 ? -value : value);
    out.push_back(value < 0 ? 1 : 0);
    out.push_back(0);
    pushBigEndian(out, mag, mag > 0xFFFF ? 4 : 2);
}

} // namespace

Device::Device(SystemConfig config)
    : config_(std::move(config))
{
    channels_ = config_.channels;
    for (size_t i = 0; i < channels_.size(); ++i) {
        ChannelConfig& ch = channels_[i];
        // Merge order is defaults, then range-derived focus points, then configured params, so
        // configured values win over both.
        std::map<uint16_t, int64_t> merged = defaultParams(ch.ampType);
        // The monitor-focus points lie at the ends of the display range the channel was
        // configured with, unless they were configured themselves.
        if (ch.ampType != 6) {
            merged[0xC017] = ch.rangeMax;
            merged[0xC01B] = ch.rangeMin;
        }
        for (const auto& [code, value] : ch.params)
            merged[code] = value;
        ch.params = std::move(merged);
    }
    // A000 bank bits, A001..A005 the system settings, A006 the interface unit's wind
    // control (manual, as a fresh unit).
    system_ = {{0, config_.bankBits}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 1}};
    // Configured system numbers override the initial ones, A000 included, before the bank count is
    // derived from it.
    for (const auto& [number, value] : config_.systemParams)
        system_[number] = value;
    // A000 is clamped to 0..3, giving 1, 2, 4 or 8 banks; e.g. bank bits 5 give 8 banks and a
    // negative value gives 1.
    const int bankCount = 1 << std::clamp(static_cast<int>(system_[0]), 0, 3);
    banks_.assign(bankCount, BankState{});
    currentBank_ = std::clamp(config_.currentBank, 0, bankCount - 1);
    // The fixed slot is filled before presets, so a configured preset may still overwrite it.
    for (BankState& b : banks_)
        b.items[kFixedSlot] = kFixedSlotItem;
    // A fresh interface unit holds its areas as its initialization leaves them.
    if (config_.interfaceUnit) {
        // resetInterfaceUnit writes only banks_[currentBank_], so currentBank_ is stepped through
        // every bank and restored afterwards.
        const int current = currentBank_;
        for (currentBank_ = 0; currentBank_ < bankCount; ++currentBank_)
            resetInterfaceUnit();
        currentBank_ = current;
    }
    // Presets for bank numbers outside the bank count are skipped; they are applied after the
    // interface-unit reset, so preset values win over reset ones.
    for (const auto& [number, preset] : config_.banks) {
        if (number < 0 || number >= bankCount)
            continue;
        for (const auto& [slot, item] : preset.items)
            banks_[number].items[slot] = item;
        for (const auto& [key, value] : preset.params)
            banks_[number].slotParams[key] = value;
    }
    // Pins are registered with 1-based channel numbers.
    for (size_t i = 0; i < channels_.size(); ++i)
        for (const auto& [kind, raw] : channels_[i].pins)
            live_.pin(static_cast<int>(i) + 1, kind, raw);
    // Empty images count as absent: readBackImage and applyReceivedFirmware accept only an image
    // of exactly kImageSize.
    images_[0] = {};
    images_[1] = {};
}

// Returns the pending action once and clears it, so each "51"/"52" starts only one XMODEM
// transfer.
AfterReply Device::takeAfterReply()
{
    AfterReply a = after_;
    after_ = AfterReply::None;
    return a;
}

// Channels are 1-based; 0 or anything past the count yields nullptr.
ChannelConfig* Device::channelAt(int ch)
{
    if (ch < 1 || ch > static_cast<int>(channels_.size()))
        return nullptr;
    return &channels_[ch - 1];
}

int64_t Device::param(int ch, uint16_t code) const
{
    // An unknown channel or unset code both read as 0.
    if (ch < 1 || ch > static_cast<int>(channels_.size()))
        return 0;
    const auto& p = channels_[ch - 1].params;
    auto it = p.find(code);
    return it == p.end() ? 0 : it->second;
}

void Device::setParam(int ch, uint16_t code, int64_t value)
{
    // A channel outside 1..count is ignored without error.
    if (ChannelConfig* c = channelAt(ch))
        c->params[code] = value;
}

int64_t Device::systemParam(int number) const
{
    auto it = system_.find(number);
    return it == system_.end() ? 0 : it->second;
}

void Device::setSystemParam(int number, int64_t value)
{
    // Any number is accepted; unlike a line write of A000, this does not resize the banks.
    system_[number] = value;
}

Reply Device::handle(const std::string& header, const std::string& rawCommand, int64_t nowMs)
{
    const std::string cmd = upper(rawCommand);
    // Any header other than empty or "00000" goes to unitAppeal before the command is parsed
    // further.
    if (!header.empty() && header != "00000")
        return unitAppeal(header, cmd);
    if (cmd == "0601")
        return statusRead();
    if (cmd == "0501")
        return attributeRead();
    // Too short to carry mrc and src, so the error reports 00h/00h.
    if (cmd.size() < 4)
        return errorReply(0, 0, kRespIllegal);
    const auto mrc = parseHex(cmd.substr(0, 2));
    const auto src = parseHex(cmd.substr(2, 2));
    if (!mrc || !src)
        return errorReply(0, 0, kRespIllegal);
    const std::string shape = cmd.substr(0, 4);
    if (shape == "0201")
        return paramRead(cmd, nowMs);
    if (shape == "0202")
        return paramWrite(cmd);
    if (shape == "0101")
        return areaRead(cmd, nowMs);
    if (shape == "3005")
        return operation(cmd, nowMs);
    // Unknown command shapes echo their own mrc/src with end code "0F".
    Reply r = errorReply(static_cast<uint8_t>(*mrc), static_cast<uint8_t>(*src), kRespIllegal);
    r.endCode = "0F";
    return r;
}

Reply Device::statusRead()
{
    Reply r = okReply(0x06, 0x01);
    r.raw = true;
    // Status is padded with '0' and cut to two characters; e.g. status "1" with 3 channels sends
    // "1003".
    const std::string status = (config_.unitStatus + "00").substr(0, 2);
    static const char digits[] = "0123456789ABCDEF";
    // Only the low 8 bits of the count are sent: 300 channels (12Ch) report "2C".
    const int n = static_cast<int>(channels_.size()) & 0xFF;
    r.data = {static_cast<uint8_t>(status[0]), static_cast<uint8_t>(status[1]),
              static_cast<uint8_t>(digits[n >> 4]), static_cast<uint8_t>(digits[n & 0x0F])};
    return r;
}

Reply Device::attributeRead()
{
    // Model field of 16 characters, four blanks, then the version text.
    Reply r = okReply(0x05, 0x01);
    r.raw = true;
    std::string text = config_.model;
    // resize also truncates a model longer than 16 characters.
    text.resize(16, ' ');
    text += "    ";
    text += config_.version;
    r.data.assign(text.begin(), text.end());
    return r;
}

// Value bytes of a parameter reply: codes 8xxx and the "A" family one byte (followed by
// 00h, as they are written); "C" codes of a bank slot 32 bits; every other code sign and
// magnitude.
std::vector<uint8_t> Device::valueBytes(uint16_t code, int index, int64_t value) const
{
    std::vector<uint8_t> out;
    // The family is the top hex digit; e.g. 0xC017 gives 0xC.
    const int family = code >> 12;
    if (family == 0x8 || family == 0xA) {
        // Only the low 8 bits survive: 300 is sent as 2Ch 00h.
        out.push_back(static_cast<uint8_t>(value));
        out.push_back(0);
    } else if (family == 0xC && (index == 0 || index >= 0x100)) {
        // Unit-level "C" values are two's complement, so -1 becomes FFh FFh FFh FFh; channel-level
        // "C" codes fall through to sign and magnitude.
        pushBigEndian(out, static_cast<uint32_t>(static_cast<int32_t>(value)), 4);
    } else {
        pushSigned(out, value);
    }
    return out;
}

int64_t Device::liveValue(int ch, int64_t nowMs) const
{
    if (ch < 1 || ch > static_cast<int>(channels_.size()))
        return 0;
    // The value passes through the channel's scaling line via liveSourceOf.
    return LiveValues::valueAt(liveSourceOf(ch), live_.timeFor(nowMs));
}

int64_t Device::acuValue(int unit, int64_t nowMs) const
{
    // ACU units exist only with the interface unit; the others report no data.
    if (!config_.interfaceUnit || unit > 9)
        return kValueNoData;
    // Seconds of live time; the value runs 100 + 10*unit up through 19 more and wraps, e.g. unit 1
    // at t = 5 gives 110 + 8 = 118. Unit 10 (parameter 41) reports kValueNoData.
    const int64_t t = live_.timeFor(nowMs) / 1000;
    return 100 + 10 * unit + (t + 3 * unit) % 20;
}

Reply Device::paramRead(const std::string& cmd, int64_t nowMs)
{
    // Layout: "0201", code (4 hex), index (4 hex), "8001", exactly 16 characters.
    if (cmd.size() != 16 || cmd.substr(12, 4) != "8001")
        return errorReply(0x02, 0x01, kRespIllegal);
    const auto code = parseHex(cmd.substr(4, 4));
    const auto index = parseHex(cmd.substr(8, 4));
    if (!code || !index)
        return errorReply(0x02, 0x01, kRespIllegal);
    const uint16_t c = static_cast<uint16_t>(*code);
    const int idx = static_cast<int>(*index);
    int64_t value = 0;
    // "A" codes read system_ whatever the index; index 0 or from 100h is unit level with the slot
    // in the high byte; 1..FFh names a channel.
    if ((c >> 12) == 0xA) {
        value = systemParam(c & 0x0FFF);
    } else if (idx == 0 || idx >= 0x100) {
        // Unit level: bank selection, slot items and slot parameters of the current bank.
        const int slot = idx >> 8;
        const BankState& b = banks_[currentBank_];
        // 8000h means the bank only at index exactly 0; at a slot index it falls through to
        // unitParams_.
        if (c == 0x8000 && idx == 0) {
            value = currentBank_;
        } else if (c == 0x8001) {
            if (slot >= kSlotCount)
                return errorReply(0x02, 0x01, kRespSettingError);
            value = b.items[slot];
        } else if ((c >> 12) == 0xC) {
            if (slot >= kSlotCount)
                return errorReply(0x02, 0x01, kRespSettingError);
            const int number = c & 0x0FFF;
            // These ten numbers are computed live, so values written to them in slotParams are not
            // reported.
            if (slot == kAcuSlot && number >= kAcuFirstParam && number < kAcuFirstParam + 10) {
                value = acuValue(number - kAcuFirstParam + 1, nowMs);
            } else {
                auto it = b.slotParams.find({slot, number});
                value = it == b.slotParams.end() ? 0 : it->second;
            }
        } else {
            // Other unit-level codes read 0 until written.
            auto it = unitParams_.find(c);
            value = it == unitParams_.end() ? 0 : it->second;
        }
    } else {
        ChannelConfig* ch = channelAt(idx);
        if (!ch)
            return errorReply(0x02, 0x01, kRespIllegal);
        // A channel that exists still refuses codes its amp type does not know.
        if (!parameterKnown(ch->ampType, c))
            return errorReply(0x02, 0x01, kRespSettingError);
        value = param(idx, c);
    }
    Reply r = okReply(0x02, 0x01);
    // The reply echoes code, index and 80h 01h before the value bytes.
    pushBigEndian(r.data, c, 2);
    pushBigEndian(r.data, static_cast<uint32_t>(idx), 2);
    r.data.push_back(0x80);
    r.data.push_back(0x01);
    const auto v = valueBytes(c, idx, value);
    r.data.insert(r.data.end(), v.begin(), v.end());
    return r;
}

Reply Device::paramWrite(const std::string& cmd)
{
    // Value text starts at character 16; at least one character must follow "8001".
    if (cmd.size() < 17 || cmd.substr(12, 4) != "8001")
        return errorReply(0x02, 0x02, kRespIllegal);
    const auto code = parseHex(cmd.substr(4, 4));
    const auto index = parseHex(cmd.substr(8, 4));
    if (!code || !index)
        return errorReply(0x02, 0x02, kRespIllegal);
    const uint16_t c = static_cast<uint16_t>(*code);
    const int idx = static_cast<int>(*index);
    const std::string text = cmd.substr(16);
    const int family = c >> 12;

    // Selection of the outputs the graph follows: free-form values, kept as sent.
    if (c == 0xA010 || c == 0xA011) {
        if (!parseHex(text))
            return errorReply(0x02, 0x02, kRespIllegal);
        graphWrites_[cmd.substr(4, 4)] = text;
        return okReply(0x02, 0x02);
    }

    const bool unitLevel = idx == 0 || idx >= 0x100;
    int64_t value = 0;
    // Four hex digits carry one byte then 00h: "0300" gives 3, "0301" is refused.
    if (text.size() == 4) {
        const auto v = parseHex(text);
        if (!v || (*v & 0xFF) != 0)
            return errorReply(0x02, 0x02, kRespIllegal);
        value = static_cast<int64_t>(*v >> 8);
    } else if (text.size() == 8) {
        const auto v = parseHex(text);
        if (!v)
            return errorReply(0x02, 0x02, kRespIllegal);
        if (family == 0xC && unitLevel) {
            // E.g. "FFFFFFFF" gives -1.
            value = static_cast<int32_t>(*v);
        } else {
            // Otherwise a sign word 0000h/0100h and a 16-bit magnitude: "01000005" gives -5.
            const uint32_t sign = *v >> 16;
            if (sign != 0x0000 && sign != 0x0100)
                return errorReply(0x02, 0x02, kRespIllegal);
            value = static_cast<int64_t>(*v & 0xFFFF);
            if (sign == 0x0100)
                value = -value;
        }
    } else {
        return errorReply(0x02, 0x02, kRespIllegal);
    }

    // "A" writes go to system_ whatever the index.
    if (family == 0xA) {
        setSystemParam(c & 0x0FFF, value);
        // Shrinking drops higher banks and pulls currentBank_ into range; growing appends banks
        // holding only the fixed item, without the interface-unit reset values. E.g. A000 from 2
        // to 0 leaves one bank.
        if ((c & 0x0FFF) == 0) {
            const int bankCount = 1 << std::clamp(static_cast<int>(value), 0, 3);
            BankState fresh;
            fresh.items[kFixedSlot] = kFixedSlotItem;
            banks_.resize(bankCount, fresh);
            currentBank_ = std::min(currentBank_, bankCount - 1);
        }
        return okReply(0x02, 0x02);
    }
    if (unitLevel) {
        const int slot = idx >> 8;
        if (c == 0x8000 && idx == 0) {
            // Banks change from the line only while the switching method (A005) is 0;
            // otherwise the external input has them.
            if (systemParam(5) != 0)
                return errorReply(0x02, 0x02, kRespNotInMode);
            // The bank number must lie below the present bank count.
            if (value < 0 || value >= static_cast<int64_t>(banks_.size()))
                return errorReply(0x02, 0x02, kRespSettingError);
            currentBank_ = static_cast<int>(value);
            return okReply(0x02, 0x02);
        }
        BankState& b = banks_[currentBank_];
        if (c == 0x8001) {
            if (slot >= kSlotCount)
                return errorReply(0x02, 0x02, kRespSettingError);
            b.items[slot] = static_cast<int>(value);
            return okReply(0x02, 0x02);
        }
        if (family == 0xC) {
            if (slot >= kSlotCount)
                return errorReply(0x02, 0x02, kRespSettingError);
            // Only the low 12 bits of the code key the slot parameter.
            b.slotParams[{slot, c & 0x0FFF}] = value;
            return okReply(0x02, 0x02);
        }
        unitParams_[c] = value;
        return okReply(0x02, 0x02);
    }
    ChannelConfig* ch = channelAt(idx);
    if (!ch)
        return errorReply(0x02, 0x02, kRespIllegal);
    // Read-only codes are refused here, though paramRead reports them.
    if (!parameterKnown(ch->ampType, c) || isReadOnlyParameter(ch->ampType, c))
        return errorReply(0x02, 0x02, kRespSettingError);
    ch->params[c] = value;
    // Recorded so the next "41" derives the scaling mode from the points written since the last
    // execution.
    if (isScalingPointCode(c))
        scalingWrites_[idx].insert(c);
    // Before any executed scaling, 8010h writes leave the focus points alone.
    if (c == 0x8010 && scalingModes_.count(idx))
        monitorFocusToRange(idx);
    return okReply(0x02, 0x02);
}

void Device::monitorFocusToRange(int ch)
{
    // The display range changed: the analogue output follows it end to end again, so that
    // the monitor-focus points stay inside the range the amplifier now reports.
    const DisplayShape shape = displayShapeOf(ch);
    // Written through setParam, so a channel outside 1..count is left untouched.
    setParam(ch, 0xC017, shape.max);
    setParam(ch, 0xC01B, shape.min);
}

ScalingLine Device::lineOf(int ch) const
{
    // at() throws std::out_of_range for a channel outside 1..count, so callers pass checked
    // numbers.
    const ChannelConfig& c = channels_.at(static_cast<size_t>(ch - 1));
    const auto it = scalingModes_.find(ch);
    return it == scalingModes_.end() ? unscaledLine(c) : scalingLine(c, it->second);
}

LiveSource Device::liveSourceOf(int ch) const
{
    return liveSourceFor(channels_.at(static_cast<size_t>(ch - 1)), ch, lineOf(ch));
}

DisplayShape Device::displayShapeOf(int ch) const
{
    const ChannelConfig& c = channels_.at(static_cast<size_t>(ch - 1));
    // Until a scaling is executed the channel reports the range it was configured with.
    const auto it = scalingModes_.find(ch);
    if (it == scalingModes_.end())
        return {c.rangeMax, c.rangeMin, c.decimalCode};
    return displayShape(c, it->second);
}

Reply Device::areaRead(const std::string& cmd, int64_t nowMs)
{
    // Layout: "0101", area (2 hex), address (4 hex), "00", count (4 hex), exactly 16 characters.
    if (cmd.size() != 16 || cmd.substr(10, 2) != "00")
        return errorReply(0x01, 0x01, kRespIllegal);
    const std::string area = cmd.substr(4, 2);
    const auto addr = parseHex(cmd.substr(6, 4));
    const auto count = parseHex(cmd.substr(12, 4));
    if (!addr || !count || !parseHex(area))
        return errorReply(0x01, 0x01, kRespIllegal);
    const int a = static_cast<int>(*addr);
    Reply r = okReply(0x01, 0x01);

    // F0 and 81 ignore the address; F0 holds every channel's live value at nowMs, in channel
    // order.
    if (area == "F0") {
        std::vector<LiveSource> sources;
        for (size_t i = 0; i < channels_.size(); ++i)
            sources.push_back(liveSourceOf(static_cast<int>(i) + 1));
        r.data = live_.block(sources, nowMs);
        return r;
    }
    if (area == "81") {
        // Processing time in tenths of a millisecond, 24 bits behind one unused byte.
        const int64_t t = 10 + 5 * static_cast<int64_t>(channels_.size());
        r.data = {0, static_cast<uint8_t>(t >> 16), static_cast<uint8_t>(t >> 8), static_cast<uint8_t>(t)};
        return r;
    }

    // Every other area is per channel: two leading bytes (the element count), then the value.
    const ChannelConfig* ch = (a >= 1 && a <= static_cast<int>(channels_.size())) ? &channels_[a - 1] : nullptr;
    if (!ch)
        return errorReply(0x01, 0x01, kRespIllegal);
    // Echoes the requested count as two bytes.
    const auto lead = [&](std::vector<uint8_t>& d) { pushBigEndian(d, *count & 0xFFFF, 2); };
    const DisplayShape shape = displayShapeOf(a);
    // No count prefix; pushBigEndian keeps only the low 24 bits of the magnitude, unlike C0, which
    // clamps.
    if (area == "D1" || area == "D2") {
        const int64_t v = area == "D1" ? shape.max : shape.min;
        r.data.push_back(v < 0 ? 1 : 0);
        pushBigEndian(r.data, static_cast<uint64_t>(v < 0 ? -v : v), 3);
        return r;
    }
    if (area == "D3" || area == "C7" || area == "D6" || area == "D8" || area == "D4" || area == "D5") {
        lead(r.data);
        int64_t v = 0;
        if (area == "D3")
            v = shape.code;
        else if (area == "C7")
            v = ch->directCode;
        else if (area == "D6" || area == "D8")
            v = ch->scalingCode;
        else if (area == "D4")
            v = ch->firmware;
        else
            v = ch->typeCode;
        // Only the low 16 bits of the code are sent.
        pushBigEndian(r.data, static_cast<uint64_t>(v), 2);
        return r;
    }
    if (area == "DF") {
        // Wind value of an air-particle channel, two bytes high byte first.
        lead(r.data);
        // For amp type 6 the value cycles 120..149 once per second; other types send 0.
        const int64_t wind = ch->ampType == 6 ? 120 + (nowMs / 1000) % 30 : 0;
        pushBigEndian(r.data, static_cast<uint64_t>(wind), 2);
        return r;
    }
    const int64_t value = liveValue(a, nowMs);
    const uint64_t mag = static_cast<uint64_t>(value < 0 ? -value : value);
    if (area == "C0") {
        // Live value: sign byte, then 24 bits of magnitude.
        r.data.push_back(value < 0 ? 1 : 0);
        // Magnitudes above 0xFFFFFF are clamped, e.g. 20,000,000 gives FFh FFh FFh.
        pushBigEndian(r.data, std::min<uint64_t>(mag, 0xFFFFFF), 3);
        return r;
    }
    // Any area whose name starts with 'E' takes this form.
    if (area[0] == 'E') {
        // Live value as 16 bits of magnitude, then the status word (judgement byte with
        // the sign in bit 0, then 00h).
        const LiveSource src = liveSourceOf(a);
        pushBigEndian(r.data, std::min<uint64_t>(mag, 0xFFFF), 2);
        r.data.push_back(static_cast<uint8_t>(LiveValues::judgementBits(src, value)));
        r.data.push_back(0);
        return r;
    }
    // Areas without a meaning of their own here: the element count and zeros.
    lead(r.data);
    pushBigEndian(r.data, 0, 2);
    return r;
}

std::vector<uint8_t> Device::readBackImage() const
{
    auto it = images_.find(transferUnit_);
    // An image of another size is ignored here and a made-up one is sent instead.
    if (it != images_.end() && it->second.size() == kImageSize)
        return it->second;
    std::vector<uint8_t> image(kImageSize, 0xFF);
    int firmware = 0;
    // Unit 0, the interface unit, gets firmware 0 in the made-up image.
    if (transferUnit_ >= 1 && !channels_.empty())
        firmware = channels_[0].firmware;
    // Little-endian at offset +5, where applyReceivedFirmware reads it, so sending this image back
    // and applying it keeps the same number.
    image[kImageInfoOffset + 5] = static_cast<uint8_t>(firmware & 0xFF);
    image[kImageInfoOffset + 6] = static_cast<uint8_t>((firmware >> 8) & 0xFF);
    return image;
}

void Device::finishReceive(const std::vector<uint8_t>& data)
{
    // Stored whatever its size; readBackImage and applyReceivedFirmware use it only at exactly
    // kImageSize.
    images_[transferUnit_] = data;
}

} // namespace ampsim
