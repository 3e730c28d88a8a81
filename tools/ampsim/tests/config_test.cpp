/*
 * Tests how configuration reaches the emulator. A configuration text is laid over defaultConfig()
 * and checked field by field and through a Device. Malformed texts must be refused with an error
 * naming the line. The delivered program folder's TYPE.INI and default bank file are checked
 * against identityForType and the device's banks, and those tests skip when the folder is absent.
 * A bank-configuration text sets system settings, trigger modes and slots.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "tools/ampsim/device.h"
#include "tools/ampsim/system_config.h"

namespace ampsim {
namespace {

// The build's program folder: QEL_BUILD_PROGRAM_DIR, else bin/ beside the folder of
// this test executable.
std::string programDir()
{
    // A non-empty environment variable wins over the executable's location.
    if (const char* dir = std::getenv("QEL_BUILD_PROGRAM_DIR"); dir && *dir)
        return dir;
    char self[4096] = {};
    const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    std::string path(self, n > 0 ? static_cast<size_t>(n) : 0);
    for (int up = 0; up < 2 && !path.empty(); ++up)
        path = path.substr(0, path.rfind('/'));
    // An empty result, when readlink fails, makes the program-folder test skip.
    return path.empty() ? path : path + "/bin";
}

// Reads the whole file as bytes. A missing file gives an empty string, which the tests treat as
// "absent".
std::string readText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

TEST(ConfigFile, DescribesChannelsControllerBanksAndFaults)
{
    // Mixes CRLF, LF and lone CR line endings, so the parser must accept all three.
    const std::string text =
        "; two amplifiers, no interface unit\r\n"
        "[SYSTEM]\r\nInterfaceUnit=0\r\nVersion=V2.000 B1.000 A1.000\r\nBankBits=1\r\n"
        "[CHANNEL]\r\nType=0\r\nC000=1234\r\nPin2=2147483646\r\n"
        "[CHANNEL]\nType=4\nTypeCode=05\nFirmware=1210\nDecimal=3\nRangeMax=777\n"
        "[SYSTEMPARAMS]\rA005=1\r"
        "[BANK1]\nTriggerMode=2\nItem7=20\nC001.7=-5\n"
        "[FAULT]\nPattern=0101f0\nKind=response\nCode=2204\nCount=2\nSkip=1\n";
    SystemConfig c = defaultConfig();
    std::string error;
    ASSERT_TRUE(parseConfigText(text, c, error)) << error;
    // InterfaceUnit=0 gives the model ending in 1 instead of 2.
    EXPECT_EQ(c.model, "KS-CU01");
    EXPECT_EQ(c.version, "V2.000 B1.000 A1.000");
    ASSERT_EQ(c.channels.size(), 2u);
    EXPECT_EQ(c.channels[0].ampType, 0);
    EXPECT_EQ(c.channels[0].params.at(0xC000), 1234);
    EXPECT_EQ(c.channels[0].pins.at(2), 2147483646u);
    EXPECT_EQ(c.channels[1].ampType, 4);
    EXPECT_EQ(c.channels[1].typeCode, 5);
    EXPECT_EQ(c.channels[1].firmware, 1210);
    EXPECT_EQ(c.channels[1].decimalCode, 3);
    EXPECT_EQ(c.channels[1].rangeMax, 777);
    EXPECT_EQ(c.systemParams.at(5), 1);
    // TriggerMode is kept as the bank's (slot 0, parameter 0). C001.7 becomes slot 7, parameter
    // number 1.
    EXPECT_EQ(c.banks.at(1).params.at({0, 0}), 2);
    EXPECT_EQ(c.banks.at(1).items.at(7), 20);
    EXPECT_EQ(c.banks.at(1).params.at({7, 1}), -5);
    ASSERT_EQ(c.faults.size(), 1u);
    // The pattern is stored upper-cased.
    EXPECT_EQ(c.faults[0].pattern, "0101F0");
    EXPECT_EQ(c.faults[0].kind, FaultKind::Response);
    EXPECT_EQ(c.faults[0].code, "2204");
    EXPECT_EQ(c.faults[0].count, 2);
    EXPECT_EQ(c.faults[0].skip, 1);

    // The channel settings given reach the device over the type's defaults.
    Device d(c);
    EXPECT_EQ(d.param(1, 0xC000), 1234);
    // C000 was given, so the thresholds are not moved into the range and C004 keeps the type's
    // default.
    EXPECT_EQ(d.param(1, 0xC004), 30000);
    // BankBits=1 gives 2^1 = 2 banks.
    EXPECT_EQ(d.bankCount(), 2);
}

TEST(ConfigFile, RefusesWhatItCannotUnderstand)
{
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"[SYSTEM]\nColour=blue\n", "line 2"},
        {"[CHANNEL]\nType=7\n", "line 2"},
        {"[CHANNEL]\nC0X0=5\n", "line 2"},
        {"[CHANNEL]\nC000=five\n", "line 2"},
        {"[FAULT]\nKind=explode\n", "line 2"},
        {"[WHATEVER]\n", "line 1"},
        {"Type=1\n", "line 1"},
        {"[SYSTEM]\nBankBits=4\n", "line 2"},
        {"[BANK9]\nItem1=1\n", "line 2"},
        {"[SYSTEMPARAMS]\nC000=1\n", "line 2"},
    };
    for (const Case& c : cases) {
        SystemConfig config = defaultConfig();
        // Only the channel count is compared against the copy.
        const SystemConfig before = config;
        std::string error;
        EXPECT_FALSE(parseConfigText(c.text, config, error)) << c.text;
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.text << " -> " << error;
        EXPECT_EQ(config.channels.size(), before.channels.size());
    }
}

TEST(ProgramFolder, DefaultSystemMatchesTheDeliveredFiles)
{
    const std::string dir = programDir();
    // Skips when no TYPE.INI can be read.
    if (dir.empty() || readText(dir + "/TYPE.INI").empty())
        GTEST_SKIP() << "no program folder";
    const SystemConfig c = programFolderConfig(dir);
    ASSERT_EQ(c.channels.size(), 1u);
    EXPECT_EQ(c.channels[0].ampType, 6);

    // Every type's identity is a code whose [AMP_TYPE] entry names the type's model and
    // whose firmware lies inside that entry's base range.
    const std::string typeIni = readText(dir + "/TYPE.INI");
    const char* models[] = {"KQ-MV1", "KQ-MV2", "KQ-MV1-R", "KQ-MV3", "KR-MV5", "KQ-MV4", "KS-MV6"};
    for (int type = 0; type < 7; ++type) {
        const TypeIdentity id = identityForType(type, dir + "/TYPE.INI");
        char key[8];
        // Code 0x0A gives the key "\n0A=", four characters long, so the entry starts at at + 4 and
        // runs to the next '\r'.
        std::snprintf(key, sizeof key, "\n%02X=", id.typeCode);
        const size_t at = typeIni.find(key);
        ASSERT_NE(at, std::string::npos) << "type " << type;
        const std::string line = typeIni.substr(at + 4, typeIni.find('\r', at) - at - 4);
        const std::string base = line.substr(0, line.find(','));
        const std::string model = line.substr(line.rfind(',') + 1);
        EXPECT_EQ(model, models[type]) << line;
        // The firmware must exceed the entry's base by 1 to 9998.
        const int diff = id.firmware - std::atoi(base.c_str());
        EXPECT_GT(diff, 0) << line;
        EXPECT_LT(diff, 9999) << line;
    }

    // Banks and system settings from the default bank configuration.
    const std::string bankText = readText(dir + "/DefaultBankConfigENG.ini");
    // The bank checks need the English default bank file.
    if (bankText.empty())
        return;
    Device d(c);
    EXPECT_EQ(d.bankCount(), 1 << c.bankBits);
    for (int bank = 0; bank < d.bankCount(); ++bank) {
        char section[16];
        // Bank 3 gives "[B03]". Banks the file does not name are skipped.
        std::snprintf(section, sizeof section, "[B%02d]", bank);
        if (bankText.find(section) == std::string::npos)
            continue;
        EXPECT_EQ(d.bank(bank).items[0], 1) << section;
        EXPECT_EQ(d.bank(bank).items[5], 100) << section;
    }
}

TEST(BankConfigText, SetsSystemSettingsTriggerModesAndSlots)
{
    // MeasureCycle=25, with cycle number 7, must be stored as A007 = 100.
    const std::string text =
        "[SYSTEM]\r\nCount=1\r\nCalcNeighbor=1\r\nBankChange=1\r\nMeasureCycle=25\r\n"
        "[COMMON]\r\nCurrent=1\r\n"
        "[B01]\r\nNumber=1\r\nTriggerMode=2\r\n"
        "[B01-U07]\r\nCategory=2\r\nItem=20\r\nParamNumber=0,1\r\nParamValue=3,-1\r\n";
    SystemConfig c = defaultConfig();
    std::string error;
    // "MeasureCycle=7,Cycle,0" names cycle number 7.
    ASSERT_TRUE(applyBankConfigText(text, measureCycleNumber("[SYSTEM]\nMeasureCycle=7,Cycle,0\n"), c, error)) << error;
    EXPECT_EQ(c.bankBits, 1);
    EXPECT_EQ(c.currentBank, 1);
    EXPECT_EQ(c.systemParams.at(1), 1);
    EXPECT_EQ(c.systemParams.at(5), 1);
    EXPECT_EQ(c.systemParams.at(7), 100);   // the amplifier holds four times the cycle
    Device d(c);
    EXPECT_EQ(d.currentBank(), 1);
    EXPECT_EQ(d.bank(1).items[7], 20);
    EXPECT_EQ(d.bank(1).slotParams.at({7, 1}), -1);
    EXPECT_EQ(d.bank(1).slotParams.at({0, 0}), 2);
    // Bank 0 is not in the text, so its slot 7 stays empty.
    EXPECT_EQ(d.bank(0).items[7], kEmptySlotItem);

    // Two parameter numbers with one value are refused.
    EXPECT_FALSE(applyBankConfigText("[B00-U01]\nParamNumber=0,1\nParamValue=5\n", -1, c, error));
}

} // namespace
} // namespace ampsim
