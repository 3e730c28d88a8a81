#pragma once
// The bank configuration file: the system settings and every bank of one configuration
// set as an ini file (the last bank configuration kept between runs, the delivered
// default banks, and the bank files exported and imported on the bank panel).
#include "frame/config/app_config_types.h"

#include <QString>

namespace lnk {
struct SystemImage;
}

// The view-file name used whenever a configuration names none that is safe to use.
extern const QString kDefaultPosFileName;   // "ObjectInfoLast.ini"

// Reads the file into configuration set 0, 1 or 2; any other set gives 0.
int fnkLoadBankConfigSet(int32_t set, const QString& fileName, bool relative);
// Reads the file into the given set's parts: -1 when the file was read and the tables
// rebuilt; 0 otherwise. With relative the name is taken in the program folder.
int fnkLoadBankConfig(typAppConfig& record, BankArray& banks, CfgTables& tables,
                      const QString& fileName, bool relative);
namespace cfg {
// What follows the write of a bank file: told once per unit slot written, so that a
// progress window can advance.
class BankFileProgress {
public:
    virtual ~BankFileProgress() = default;
    virtual void slotWritten() = 0;
};
} // namespace cfg

// Writes set 0 into the file: -1 when written, 0 when refused or failed. With relative
// the name is made absolute (program folder), also in the caller's variable. progress
// (none when nullptr) is told of every unit slot.
int fnkWriteBankConfig(QString& fileName, bool relative, cfg::BankFileProgress* progress = nullptr);
// Reads one bank section ("B" and the two digits of the number) and its unit sections.
int fnkReadDefaultBank(const QString& fileName, int32_t bankNumber, typBank& bank, bool relative);
// -1 when the amplifier system is offline or when the file's channel count equals the
// configuration's; else a warning (30003 without the key, 30005 for another count) and 0.
int fnkCheckImportAmpCount(const lnk::SystemImage& image, const QString& fileName);

// A view-file name from a bank file or the configuration is used only when it is a plain
// file name (no folder part, no "..", nothing but a name) ending in ".ini" that is not
// one of the program folder's own files (TYPE.INI, Setting.INI, SpecialCharacter.ini and
// the AppConfig, Parameter, Label, DefaultBankConfig, LastBankConfig and ObjectInfoDef
// files); otherwise the default name. Reading a bank file whose name is replaced tells
// the user once (tellViewFileNameReplaced).
namespace cfg {
QString safePosFileName(const QString& name);
void tellViewFileNameReplaced(const QString& name);

// Keeps a bank file beside itself under "<name>_<tag>_<date>_<time>.ini" (a number
// added when that is taken): moved there, or (move false) copied. False, with the
// system's reason, when that failed; kept holds the new path.
bool keepBankFileAside(const QString& path, const QString& tag, bool move, QString& kept, QString& reason);

// Why the last fnkWriteBankConfig that returned 0 failed, in the run's language: the
// system's reason, without the file; empty when it wrote or gave no reason.
QString bankFileWriteFailure();

// Forgets how many keys the bank files read so far held (tests).
void resetBankFileReads();
} // namespace cfg
