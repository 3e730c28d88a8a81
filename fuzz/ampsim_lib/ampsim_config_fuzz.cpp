// Configuration files of the emulator and bank-configuration texts: any text is either
// taken or refused with a message, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "tools/ampsim/device.h"
#include "tools/ampsim/system_config.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    ampsim::SystemConfig config = ampsim::defaultConfig();
    std::string error;
    if (ampsim::parseConfigText(text, config, error)) {
        ampsim::Device device(config);
        device.handle("00000", "0601", 0);
        device.handle("00000", "0101F00000000001", 0);
    }
    ampsim::SystemConfig banks = ampsim::defaultConfig();
    if (ampsim::applyBankConfigText(text, ampsim::measureCycleNumber(text), banks, error))
        ampsim::Device device(banks);
    return 0;
}
