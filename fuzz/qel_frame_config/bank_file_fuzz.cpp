// Feeds arbitrary bytes to the bank configuration file reader (into the staging set) and
// to the reader of a single default bank; whatever is read must then be writable and
// read back into the same banks.
#include "frame/config/app_config.h"
#include "frame/config/bank_config_file.h"
#include "fuzz/qel_frame_config/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::initOnce();
    static const bool sized = [] {
        cfg::sizeConfigModel();
        return true;
    }();
    (void)sized;
    const QString path = fuzzsupport::writeInput("bank.ini", data, size);

    typBank bank;
    (void)fnkReadDefaultBank(path, 0, bank, false);
    (void)fnkReadDefaultBank(path, 7, bank, false);
    if (fnkLoadBankConfig(gTypAppConfigCopy, gTypBankCopy, gTypCfgTableCopy, path, false) != -1)
        return 0;

    // What was read is valid configuration: write it from set 0 and read it back.
    subCopyConfig10();
    gTypAppConfig.lngUnitLayout = gTypAppConfigCopy.lngUnitLayout;
    QString out = fuzzsupport::workFolder() + QStringLiteral("/written.ini");
    if (fnkWriteBankConfig(out, false) != -1)
        abort();
    if (fnkLoadBankConfig(gTypAppConfigBackup, gTypBankBackup, gTypCfgTableBackup, out, false) != -1)
        abort();
    if (gTypAppConfigBackup.lngBankBits != gTypAppConfig.lngBankBits
        || gTypAppConfigBackup.lngCurrentBank != gTypAppConfig.lngCurrentBank)
        abort();
    return 0;
}
