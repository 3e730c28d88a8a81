/*
 * Builds the emulated system's configuration. Channels start from defaultChannel, which takes a
 * type's type code and firmware number (from TYPE.INI when it is readable) and the type's shape.
 * parseConfigText overlays a user ini on a base configuration, working on a copy that replaces the
 * caller's only when the whole text parses. programFolderConfig starts from one air-particle
 * channel plus the delivered bank presets; commandDefaultConfig keeps those presets but uses a
 * single type-1 channel.
 */
#include "tools/ampsim/system_config.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <sstream>

#include "platform/vb_number.h"
#include "tools/ampsim/frame.h"
#include "tools/ampsim/param_defaults.h"

namespace ampsim {

namespace {

// Indexed by amplifier type 0..6; identityForType compares the third TYPE.INI field against these
// texts exactly.
constexpr std::array<const char*, 7> kModelTexts = {"KQ-MV1", "KQ-MV2", "KQ-MV1-R", "KQ-MV3",
                                                    "KR-MV5", "KQ-MV4", "KS-MV6"};
// Type codes of the delivered table, and a firmware number above every base.
constexpr std::array<int, 7> kBuiltinCodes = {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x0A};
// The firmware number is the table's base plus this, or this alone when no table entry matches.
constexpr int kFirmwareAboveBase = 1500;
// This cycle number is never preset by applyBankConfigText, because system parameter A006 is the
// wind control.
constexpr int kWindControlNumber = 6;

std::string lineText(int lineNo)
{
    return plat::vbStr(int64_t{lineNo}).toStdString();
}

std::string trim(const std::string& s)
{
    size_t b = 0, e = s.size();
    // A text of only spaces trims to an empty string.
    while (b < e && std::isspace(static_cast<unsigned char>(s[b])))
        ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1])))
        --e;
    return s.substr(b, e - b);
}

std::string upper(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

std::vector<std::string> splitComma(const std::string& s)
{
    std::vector<std::string> out;
    std::string cur;
    for (char c : s) {
        if (c == ',') {
            out.push_back(trim(cur));
            cur.clear();
        } else {
            cur.push_back(c);
        }
    }
    // The result always has at least one element: "" gives {""}, and "a,,b" gives {"a", "", "b"}.
    out.push_back(trim(cur));
    return out;
}

bool readFile(const std::string& path, std::string& text)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    text = ss.str();
    return true;
}

// Lines of an ini text; accepts CR LF, LF and CR.
std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> out;
    std::string cur;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            out.push_back(cur);
            cur.clear();
            // A CR LF pair counts as one break, so the line numbers in error messages match an
            // editor's. For example, "a\r\n\r\nb" gives "a", "", "b".
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            cur.push_back(c);
        }
    }
    // A final line without a break is kept, and a trailing break adds no empty line.
    if (!cur.empty())
        out.push_back(cur);
    return out;
}

bool parseInt(const std::string& text, int64_t& value)
{
    const std::string t = trim(text);
    if (t.empty())
        return false;
    size_t i = 0;
    bool neg = false;
    // An optional sign is allowed, but a sign with no digits fails.
    if (t[0] == '-' || t[0] == '+') {
        neg = t[0] == '-';
        i = 1;
    }
    if (i >= t.size())
        return false;
    int64_t v = 0;
    for (; i < t.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(t[i])))
            return false;
        v = v * 10 + (t[i] - '0');
        // The value is rejected as soon as it passes 2^40, so the multiplication never overflows
        // int64_t.
        if (v > (int64_t{1} << 40))
            return false;
    }
    value = neg ? -v : v;
    return true;
}

bool parseCode(const std::string& key, uint16_t& code)
{
    // Any four-character key made only of hex digits is a parameter code: "C000" gives 0xC000.
    if (key.size() != 4)
        return false;
    const auto v = parseHex(key);
    if (!v)
        return false;
    code = static_cast<uint16_t>(*v);
    return true;
}

} // namespace

TypeIdentity identityForType(int ampType, const std::string& typeIniPath)
{
    TypeIdentity id;
    // Types outside 0..6 are treated as the air-particle type 6.
    if (ampType < 0 || ampType > 6)
        ampType = 6;
    id.typeCode = kBuiltinCodes[ampType];
    id.firmware = kFirmwareAboveBase;
    std::string text;
    // Without a readable TYPE.INI, the built-in code and firmware 1500 are returned.
    if (typeIniPath.empty() || !readFile(typeIniPath, text))
        return id;
    // [AMP_TYPE] code=baseA,labelA,modelA[,baseB,labelB,modelB]: the first code whose
    // model text A is the type's model (for the air-particle type the even code).
    bool inSection = false;
    for (const std::string& raw : lines(text)) {
        const std::string line = trim(raw);
        if (line.empty() || line[0] == ';')
            continue;
        if (line.front() == '[') {
            // Section names are compared case-insensitively, and any other section stops matching.
            inSection = upper(line) == "[AMP_TYPE]";
            continue;
        }
        if (!inSection)
            continue;
        const size_t eq = line.find('=');
        if (eq == std::string::npos)
            continue;
        std::string value;
        // Spaces and tabs are removed everywhere in the value before it is split at the commas.
        for (char c : line.substr(eq + 1))
            if (c != ' ' && c != '\t')
                value.push_back(c);
        const auto key = parseHex(trim(line.substr(0, eq)));
        const auto fields = splitComma(value);
        if (!key || fields.size() < 3 || fields[2] != kModelTexts[ampType])
            continue;
        // For the air-particle type, odd codes are skipped, so the first matching even code wins.
        if (ampType == 6 && (*key & 1) != 0)
            continue;
        int64_t base = 0;
        // A base that does not parse stays 0, giving firmware 1500. For example, key 0x11 with
        // base 200 gives type code 0x11 and firmware 1700.
        parseInt(fields[0], base);
        id.typeCode = static_cast<int>(*key);
        id.firmware = static_cast<int>(base) + kFirmwareAboveBase;
        return id;
    }
    return id;
}

ChannelConfig defaultChannel(int ampType, const std::string& typeIniPath)
{
    ChannelConfig ch;
    // Clamping makes, for example, type 9 into type 6 and -1 into type 0.
    ch.ampType = std::clamp(ampType, 0, 6);
    const TypeIdentity id = identityForType(ch.ampType, typeIniPath);
    ch.typeCode = id.typeCode;
    ch.firmware = id.firmware;
    applyTypeShape(ch);
    return ch;
}

void thresholdsInsideRange(ChannelConfig& channel)
{
    const int64_t span = channel.rangeMax - channel.rangeMin;
    // HIGH is set at 60 % and LOW at 40 % of the range, replacing any values already there. Range
    // 30000..50000 gives 42000 and 38000.
    channel.params[0xC000] = channel.rangeMin + span * 6 / 10;
    channel.params[0xC004] = channel.rangeMin + span * 4 / 10;
}

std::string controllerModel(bool interfaceUnit)
{
    // The last digit of the model tells the programs whether an interface unit is there.
    return interfaceUnit ? "KS-CU02" : "KS-CU01";
}

SystemConfig defaultConfig(const std::string& typeIniPath)
{
    SystemConfig c;
    c.channels.push_back(defaultChannel(6, typeIniPath));
    return c;
}

bool loadConfigFile(const std::string& path, SystemConfig& config, std::string& error,
                    const std::string& typeIniPath)
{
    std::string text;
    if (!readFile(path, text)) {
        error = "cannot read " + path;
        return false;
    }
    return parseConfigText(text, config, error, typeIniPath);
}

bool parseConfigText(const std::string& text, SystemConfig& config, std::string& error,
                     const std::string& typeIniPath)
{
    // The configuration given is the base: what the file names replaces it, and its
    // first channel section replaces the channel list.
    SystemConfig c = config;
    // Only the first [CHANNEL] clears the base list; later ones append to it.
    bool channelsGiven = false;
    std::string section;
    ChannelConfig* channel = nullptr;
    FaultRule* fault = nullptr;
    int lineNo = 0;
    // fail records the current line number and returns false; the working copy c is dropped, so
    // config is left as it was.
    auto fail = [&](const std::string& what) {
        error = "line " + lineText(lineNo) + ": " + what;
        return false;
    };
    bool modelGiven = false;
    // Remembered so that a changed INTERFACEUNIT can pick the controller model at the end.
    const bool interfaceUnitBefore = c.interfaceUnit;

    for (const std::string& raw : lines(text)) {
        ++lineNo;
        std::string line = trim(raw);
        if (line.empty() || line[0] == ';' || line[0] == '#')
            continue;
        if (line.front() == '[') {
            if (line.back() != ']')
                return fail("bad section");
            section = upper(trim(line.substr(1, line.size() - 2)));
            // Each header clears both pointers, so keys can only reach the channel or fault of
            // their own section.
            channel = nullptr;
            fault = nullptr;
            if (section == "CHANNEL") {
                if (!channelsGiven)
                    c.channels.clear();
                channelsGiven = true;
                // Every channel starts as a default air-particle channel until a TYPE key replaces
                // it.
                c.channels.push_back(defaultChannel(6, typeIniPath));
                channel = &c.channels.back();
            } else if (section == "FAULT") {
                c.faults.emplace_back();
                fault = &c.faults.back();
            } else if (section != "SYSTEM" && section != "SYSTEMPARAMS" && section.rfind("BANK", 0) != 0) {
                return fail("unknown section " + section);
            }
            continue;
        }
        const size_t eq = line.find('=');
        if (eq == std::string::npos)
            return fail("expected key=value");
        const std::string key = upper(trim(line.substr(0, eq)));
        std::string value = trim(line.substr(eq + 1));
        // An inline comment needs a space before the ';': "5 ;x" gives "5", but "5;x" stays whole
        // and fails as a number.
        const size_t comment = value.find(" ;");
        if (comment != std::string::npos)
            value = trim(value.substr(0, comment));
        int64_t n = 0;

        if (section == "SYSTEM") {
            if (key == "MODEL") {
                c.model = value;
                modelGiven = true;
            } else if (key == "VERSION") {
                c.version = value;
            } else if (key == "STATUS") {
                c.unitStatus = value;
            } else if (key == "INTERFACEUNIT") {
                if (!parseInt(value, n))
                    return fail("number expected");
                // Any nonzero number means an interface unit is present.
                c.interfaceUnit = n != 0;
            } else if (key == "XMODEM") {
                const std::string mode = upper(value);
                if (mode != "CRC" && mode != "CHECKSUM")
                    return fail("XMODEM=CRC or CHECKSUM expected");
                c.xmodemCrc = mode == "CRC";
            } else if (key == "BANKBITS") {
                if (!parseInt(value, n) || n < 0 || n > 3)
                    return fail("bank bits 0..3 expected");
                c.bankBits = static_cast<int>(n);
            } else if (key == "CURRENTBANK") {
                if (!parseInt(value, n) || n < 0 || n > 7)
                    return fail("bank 0..7 expected");
                c.currentBank = static_cast<int>(n);
            } else {
                return fail("unknown key " + key);
            }
        } else if (section == "SYSTEMPARAMS") {
            uint16_t code = 0;
            // The key must be four hex digits starting with A, and it is stored under its low 12
            // bits: A006 gives 6.
            if (!parseCode(key, code) || (code >> 12) != 0xA || !parseInt(value, n))
                return fail("expected Annn=number");
            c.systemParams[code & 0x0FFF] = n;
        } else if (section.rfind("BANK", 0) == 0) {
            // [BANKn]: ITEMs=item, Cnnn.s=value (parameter number nnn of slot s).
            int64_t bankNo = 0;
            // "BANK3" gives 3, while a bare "BANK" leaves an empty number and fails.
            if (!parseInt(section.substr(4), bankNo) || bankNo < 0 || bankNo > 7)
                return fail("bank section BANK0..BANK7 expected");
            // Every bank key needs a numeric value, and it is checked before the key itself.
            if (!parseInt(value, n))
                return fail("number expected");
            BankPreset& b = c.banks[static_cast<int>(bankNo)];
            if (key == "TRIGGERMODE") {
                b.params[{0, 0}] = n;  // the trigger mode is parameter 0 of slot 0
                continue;
            }
            int64_t slot = 0;
            if (key.rfind("ITEM", 0) == 0 && parseInt(key.substr(4), slot) && slot >= 0 && slot < 83) {
                b.items[static_cast<int>(slot)] = static_cast<int>(n);
            } else if (key.size() > 5 && key[0] == 'C' && key[4] == '.') {
                const auto num = parseHex(key.substr(1, 3));
                if (!num || !parseInt(key.substr(5), slot) || slot < 0 || slot >= 83)
                    return fail("expected Cnnn.slot=value");
                b.params[{static_cast<int>(slot), static_cast<int>(*num)}] = n;
            } else {
                return fail("unknown key " + key);
            }
        } else if (section == "CHANNEL") {
            uint16_t code = 0;
            if (key == "TYPE") {
                if (!parseInt(value, n) || n < 0 || n > 6)
                    return fail("type 0..6 expected");
                // TYPE keeps only the parameter codes. A TYPECODE, FIRMWARE, decimal code, range
                // or PIN key given earlier in the section is replaced by the type's defaults, so
                // TYPE has to come first.
                ChannelConfig fresh = defaultChannel(static_cast<int>(n), typeIniPath);
                fresh.params = channel->params;
                *channel = fresh;
                continue;
            }
            if (key == "TYPECODE") {
                const auto v = parseHex(value);
                // The value has to fit in two hex digits, 0..0xFF.
                if (!v || *v > 0xFF)
                    return fail("type code as two hex digits expected");
                channel->typeCode = static_cast<int>(*v);
                continue;
            }
            // Parameter codes are matched before the named keys below.
            if (parseCode(key, code)) {
                if (!parseInt(value, n))
                    return fail("number expected");
                channel->params[code] = n;
                continue;
            }
            if (!parseInt(value, n))
                return fail("number expected");
            if (key == "FIRMWARE")
                channel->firmware = static_cast<int>(n);
            else if (key == "DECIMAL")
                channel->decimalCode = static_cast<int>(n);
            else if (key == "DIRECTDECIMAL")
                channel->directCode = static_cast<int>(n);
            else if (key == "SCALINGDECIMAL")
                channel->scalingCode = static_cast<int>(n);
            else if (key == "RANGEMAX")
                channel->rangeMax = n;
            else if (key == "RANGEMIN")
                channel->rangeMin = n;
            else if (key.rfind("PIN", 0) == 0) {
                // PINk=raw: the live entry of kind k of this channel keeps the raw value.
                int64_t kind = 0;
                // PIN keys take kinds 0..3 and raw values from 0 to 0xFFFFFFFF.
                if (!parseInt(key.substr(3), kind) || kind < 0 || kind > 3 || n < 0 || n > 0xFFFFFFFFLL)
                    return fail("PIN0..PIN3=raw value expected");
                channel->pins[static_cast<int>(kind)] = static_cast<uint32_t>(n);
            } else
                return fail("unknown key " + key);
        } else if (section == "FAULT") {
            if (key == "PATTERN") {
                // The pattern and code are stored upper-cased.
                fault->pattern = upper(value);
            } else if (key == "KIND") {
                if (!faultKindFromName(value, fault->kind))
                    return fail("unknown fault kind " + value);
            } else if (key == "CODE") {
                fault->code = upper(value);
            } else if (key == "DELAY" || key == "COUNT" || key == "SKIP") {
                if (!parseInt(value, n))
                    return fail("number expected");
                (key == "DELAY" ? fault->delayMs : key == "COUNT" ? fault->count : fault->skip) = static_cast<int>(n);
            } else {
                return fail("unknown key " + key);
            }
        } else {
            return fail("key outside a section");
        }
    }
    // This runs only when the text has channel sections. A channel setting neither C000 nor C004
    // gets thresholds inside its range, while one that sets either keeps its values.
    if (channelsGiven)
        for (ChannelConfig& ch : c.channels)
            if (!ch.params.count(0xC000) && !ch.params.count(0xC004))
                thresholdsInsideRange(ch);
    // This covers a base configuration that had no channels and a text that added none.
    if (c.channels.empty())
        c.channels.push_back(defaultChannel(6, typeIniPath));
    // The model follows the interface unit only when the text changed that flag without naming a
    // MODEL.
    if (!modelGiven && c.interfaceUnit != interfaceUnitBefore)
        c.model = controllerModel(c.interfaceUnit);
    config = std::move(c);
    return true;
}

int measureCycleNumber(const std::string& parameterText)
{
    bool inSystem = false;
    for (const std::string& raw : lines(parameterText)) {
        const std::string line = trim(raw);
        if (!line.empty() && line.front() == '[') {
            // Only an exact [SYSTEM] header, after trimming and upper-casing, counts; lines before
            // any section are ignored.
            inSystem = upper(line) == "[SYSTEM]";
            continue;
        }
        const size_t eq = line.find('=');
        if (!inSystem || eq == std::string::npos || upper(trim(line.substr(0, eq))) != "MEASURECYCLE")
            continue;
        int64_t n = 0;
        // "MeasureCycle=12,x" gives 12. A value that fails or falls outside 0..0xFFF does not stop
        // the search, and -1 means none was found.
        if (parseInt(splitComma(line.substr(eq + 1))[0], n) && n >= 0 && n < 0x1000)
            return static_cast<int>(n);
    }
    return -1;
}

bool applyBankConfigText(const std::string& text, int cycleNumber, SystemConfig& config, std::string& error)
{
    // The bank presets are rebuilt from the text alone, and the other fields are kept. Unknown
    // sections and keys are ignored; only the PARAMNUMBER and PARAMVALUE lists can fail.
    SystemConfig c = config;
    c.banks.clear();
    std::string section;
    int bank = -1;
    int slot = -1;
    // The numbers persist across sections, so a PARAMVALUE pairs with the most recent PARAMNUMBER
    // read anywhere before it.
    std::vector<int64_t> numbers;
    int lineNo = 0;
    auto numberList = [](const std::string& v, std::vector<int64_t>& out) {
        out.clear();
        // An empty list is valid and yields no numbers.
        if (trim(v).empty())
            return true;
        for (const std::string& item : splitComma(v)) {
            int64_t n = 0;
            if (!parseInt(item, n))
                return false;
            out.push_back(n);
        }
        return true;
    };
    for (const std::string& raw : lines(text)) {
        ++lineNo;
        const std::string line = trim(raw);
        if (line.empty() || line[0] == ';')
            continue;
        if (line.front() == '[') {
            section = upper(trim(line.substr(1, line.size() - 2)));
            bank = -1;
            slot = -1;
            int64_t b = 0, u = 0;
            // [Bnn] and [Bnn-Umm]
            if (section.size() >= 3 && section[0] == 'B' && parseInt(section.substr(1, 2), b) && b >= 0 && b < 8) {
                bank = static_cast<int>(b);
                if (section.size() == 7 && section.substr(3, 2) == "-U" && parseInt(section.substr(5, 2), u) && u >= 0
                    && u < 83)
                    slot = static_cast<int>(u);
                else if (section.size() != 3)
                    bank = -1;
            }
            continue;
        }
        const size_t eq = line.find('=');
        if (eq == std::string::npos)
            continue;
        const std::string key = upper(trim(line.substr(0, eq)));
        const std::string value = trim(line.substr(eq + 1));
        int64_t n = 0;
        if (section == "SYSTEM") {
            static const char* const keys[] = {"COUNT", "CALCNEIGHBOR", "KEYLOCK", "SHOWDIGIT", "SHOWREVERSE", "BANKCHANGE"};
            for (int i = 0; i < 6; ++i) {
                // The key's position chooses the target: COUNT sets the bank bits, clamped to
                // 0..3, and the other keys go to system parameters 1..5.
                if (key == keys[i] && parseInt(value, n)) {
                    if (i == 0)
                        c.bankBits = static_cast<int>(std::clamp<int64_t>(n, 0, 3));
                    else
                        c.systemParams[static_cast<uint16_t>(i)] = n;
                }
            }
            // A006 is the interface unit's wind control: a cycle said to lie there is not
            // preset over it.
            if (key == "MEASURECYCLE" && cycleNumber >= 0 && cycleNumber != kWindControlNumber && parseInt(value, n))
                c.systemParams[static_cast<uint16_t>(cycleNumber)] = 4 * n;
        } else if (section == "COMMON") {
            if (key == "CURRENT" && parseInt(value, n))
                c.currentBank = static_cast<int>(std::clamp<int64_t>(n, 0, 7));
        } else if (bank >= 0 && slot < 0) {
            if (key == "TRIGGERMODE" && parseInt(value, n))
                c.banks[bank].params[{0, 0}] = n;
        } else if (bank >= 0) {
            BankPreset& b = c.banks[bank];
            if (key == "ITEM" && parseInt(value, n)) {
                b.items[slot] = static_cast<int>(n);
            } else if (key == "PARAMNUMBER") {
                if (!numberList(value, numbers)) {
                    error = "line " + lineText(lineNo) + ": bad parameter numbers";
                    return false;
                }
            } else if (key == "PARAMVALUE") {
                std::vector<int64_t> values;
                if (!numberList(value, values) || values.size() != numbers.size()) {
                    error = "line " + lineText(lineNo) + ": values do not match the parameter numbers";
                    return false;
                }
                for (size_t i = 0; i < values.size(); ++i)
                    b.params[{slot, static_cast<int>(numbers[i])}] = values[i];
            }
        }
    }
    config = std::move(c);
    return true;
}

SystemConfig programFolderConfig(const std::string& dir)
{
    const std::string typeIni = dir.empty() ? std::string() : dir + "/TYPE.INI";
    SystemConfig c = defaultConfig(typeIni);
    // With no folder there is no TYPE.INI and there are no bank files, so the type's own
    // thresholds stay.
    if (dir.empty())
        return c;
    for (ChannelConfig& channel : c.channels)
        thresholdsInsideRange(channel);
    std::string bankText, parameterText, error;
    // ENG is tried before JPN, and the first bank file found wins. A missing parameter file gives
    // cycle -1, and a failed bank text leaves c unchanged, since its error is not reported.
    for (const char* lang : {"ENG", "JPN"}) {
        if (readFile(dir + "/DefaultBankConfig" + lang + ".ini", bankText)) {
            readFile(dir + "/Parameter" + lang + ".ini", parameterText);
            applyBankConfigText(bankText, measureCycleNumber(parameterText), c, error);
            break;
        }
    }
    return c;
}

SystemConfig commandDefaultConfig(const std::string& dir)
{
    SystemConfig c = programFolderConfig(dir);
    ChannelConfig channel = defaultChannel(1, dir.empty() ? std::string() : dir + "/TYPE.INI");
    // Range 0 .. 10000 at decimal code 0 (four decimals): 6000 and 4000 read 0.6000 and
    // 0.4000.
    thresholdsInsideRange(channel);
    // The air-particle channel is replaced, but the bank presets and system parameters read from
    // the folder are kept.
    c.channels.assign(1, channel);
    return c;
}

} // namespace ampsim
