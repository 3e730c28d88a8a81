// Feeds arbitrary bytes to the bank configuration file reader (into the staging set) and
// to the reader of a single default bank; whatever is read must then be writable and
// read back into the same banks, and the written file, cut short where the input says,
// must be refused naming it or read as the whole file reads (but for the cuts no reader
// can tell from a file the format allows: at a line end after the bank sections, and
// at a line end among the units of the last bank that has any).
#include "frame/config/app_config.h"
#include "frame/config/bank_config_file.h"
#include "frame/config/config_read_check.h"
#include "fuzz/qel_frame_config/fuzz_support.h"
#include "test_support/bank_set_text.h"
#include "test_support/written_file_cuts.h"

#include <QRegularExpression>

namespace {

// A cut no reader can tell from a file the format allows.
bool untold(const QByteArray& whole, qsizetype at)
{
    if (at == 0 || !cuts::atLineEnd(whole, at))
        return false;
    static const QRegularExpression unitHeader(QStringLiteral("^\\[(B0[0-7])-U\\d\\d\\]"), QRegularExpression::MultilineOption);
    const QString text = QString::fromLatin1(whole);
    const QRegularExpressionMatch first = unitHeader.match(text);
    const qsizetype firstUnit = first.hasMatch() ? first.capturedStart() : whole.size();
    const qsizetype lastBank = text.lastIndexOf(QRegularExpression(QStringLiteral("^\\[B0[0-7]\\]"), QRegularExpression::MultilineOption), firstUnit);
    if (lastBank >= 0 && at >= lastBank && at <= firstUnit)
        return true;
    QString lastUnitBank;
    for (auto it = unitHeader.globalMatch(text); it.hasNext();)
        lastUnitBank = it.next().captured(1);
    return !lastUnitBank.isEmpty() && at > text.indexOf(QLatin1Char('[') + lastUnitBank + QStringLiteral("-U"));
}

} // namespace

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

    const QString asWritten = banktext::setText(gTypAppConfigBackup, gTypBankBackup);
    const QByteArray whole = fuzzsupport::readBack(out);
    const qsizetype at = cuts::cutPlace(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size), whole.size());
    if (untold(whole, at))
        return 0;
    const QString cut = fuzzsupport::workFolder() + QStringLiteral("/cut.ini");
    fuzzsupport::writeBytes(cut, whole.left(at));
    cfg::clearReadFailure();
    if (fnkLoadBankConfig(gTypAppConfigBackup, gTypBankBackup, gTypCfgTableBackup, cut, false) == -1
            ? banktext::setText(gTypAppConfigBackup, gTypBankBackup) != asWritten
            : !cfg::readFailure().contains(QDir::toNativeSeparators(cut)))
        abort();
    return 0;
}
