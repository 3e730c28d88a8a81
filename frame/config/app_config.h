#pragma once
// The application configuration model: the three configuration sets, copying and
// comparing them, the lookups every user of the model goes through, and the conversion
// between a bank's unit slots and the per-category working tables.
#include "frame/config/app_config_types.h"

#include <QStringList>
#include <span>

// Set 0 (current): what the screens show and edit and what the program end saves.
extern typAppConfig gTypAppConfig;
extern BankArray gTypBank;
extern CfgTables gTypCfgTable;
// Set 1 (copy): staging set of imports and of the transfer with the amplifiers.
extern typAppConfig gTypAppConfigCopy;
extern BankArray gTypBankCopy;
extern CfgTables gTypCfgTableCopy;
// Set 2 (backup): snapshot of set 0 taken before an import.
extern typAppConfig gTypAppConfigBackup;
extern BankArray gTypBankBackup;
extern CfgTables gTypCfgTableBackup;
// The default bank of each trigger mode (0 to 2).
extern std::array<typBank, 3> gTypDefaultBank;
// Differences found by the last compare.
extern std::vector<typChange> gTypChangeList;
extern int32_t gLngChangeCount;

// The parts of one configuration set.
struct ConfigSetRef {
    typAppConfig& record;
    BankArray& banks;
    CfgTables& tables;
};
// The set of the given number; numbers other than 0, 1, 2 give set 0.
namespace cfg {
ConfigSetRef configSet(int32_t set);
// True for 0, 1 and 2.
bool isConfigSet(int32_t set);

// Sizes every array of the model as the start-up load does: one table group per set,
// the change list, and clears every record.
void sizeConfigModel();

// The category whose rows hold the slot in the trigger mode (0 to 2) by the record's
// layout; -1 when none does.
int32_t categoryOfSlot(const typAppConfig& record, int32_t mode, int32_t slot);
} // namespace cfg

// ---- Copy and compare ---------------------------------------------------------------
void subCopyConfig(const typAppConfig& srcRecord, const BankArray& srcBanks, const CfgTables& srcTables,
                   typAppConfig& dstRecord, BankArray& dstBanks, CfgTables& dstTables,
                   int32_t srcSet, int32_t dstSet, bool full);
void subCopyConfig01();
void subCopyConfig02();
void subCopyConfig10();
void subCopyConfig12();
void subCopyConfig20();
void subCopyConfig21();

int fnkCompareConfig(const typAppConfig& left, const BankArray& leftBanks, const CfgTables& leftTables,
                     const typAppConfig& right, const BankArray& rightBanks, const CfgTables& rightTables);
int fnkCompareConfig01();
int fnkCompareConfig02();
int fnkCompareConfig10();
int fnkCompareConfig12();
int fnkCompareConfig20();
int fnkCompareConfig21();

// ---- Lookups (-1 = not found) ---------------------------------------------------------
int32_t fnkFindBankIn(const typAppConfig& record, std::span<const typBank> banks, int32_t number);
int32_t fnkFindBank(int32_t number, int32_t set);
int32_t fnkCurrentTrigger(const typAppConfig& record, std::span<const typBank> banks);
int32_t fnkCurrentTrigger1();
int32_t fnkCurrentTrigger2();
int32_t fnkFindCategory(int32_t group, int32_t bank, int32_t slot, int32_t set);
int32_t fnkFindItemDef(int32_t group, int32_t category, int32_t itemId, int32_t set, int32_t filter);
int32_t fnkFindKeyDef(int32_t group, int32_t category, int32_t itemIndex, int32_t paramNumber,
                      int32_t set, int32_t filter);
int32_t fnkFindRowParam(int32_t group, int32_t category, int32_t row, int32_t paramNumber, int32_t set);

// ---- Bank and tables -------------------------------------------------------------------
// Refills the category tables of a group from the bank at the index. -1, or 0 after an
// error was reported.
int fnkBankToTables(const typAppConfig& record, std::span<const typBank> banks, CfgTables& tables,
                    int32_t bankIndex, int32_t group);
// Writes the tables back into the bank at the index and takes the bank's trigger fields
// from the trigger unit. -1, or 0 after an error was reported.
int fnkTablesToBank(const typAppConfig& record, BankArray& banks, CfgTables& tables,
                    int32_t bankIndex, int32_t group, int32_t set);

// ---- Further operations -----------------------------------------------------------------
int32_t fnkRowParamValueIn(const typAppConfig& record, std::span<const typBank> banks, const CfgTables& tables,
                           int32_t group, int32_t category, int32_t row, int32_t paramNumber);
int32_t fnkRowParamValue(int32_t group, int32_t category, int32_t row, int32_t paramNumber, int32_t set);
int fnkApplyDefaultBank(typAppConfig& record, BankArray& banks, CfgTables& tables, int32_t triggerMode);
int fnkSetBankCount(typAppConfig& record, BankArray& banks, CfgTables& tables, int32_t oldBits, int32_t newBits);
void subRebuildTables();

// Status of a parameter text.
enum enmParamTextStatus : int { ParamTextNormal = 0, ParamTextError = 1, ParamTextBlank = 2 };
QString fnkParamText(int32_t set, int32_t group, int32_t category, int32_t itemIndex, int32_t keyIndex,
                     int32_t value, int& status);
// The texts of one parameter of a row in two sets. Sets the top bit of flags when the
// texts or the item indexes differ; returns true in that case.
bool fnkParamTextCompare(int32_t setA, int32_t setB, int32_t group, int32_t category, int32_t row,
                         int32_t paramNumber, uint32_t& flags);

int fnkCheckRowRulesIn(int32_t group, int32_t category, int32_t row, int32_t set);
int fnkCheckRowRules(int32_t group, int32_t category, int32_t row, int32_t set);

// The first Trigger-category row of set 2 whose item has a parameter 2.
struct TriggerLevelInfo {
    int32_t value = -1;
    QString name;
    int32_t def5 = 0, def7 = 0, def8 = 0, def9 = 0, def17 = 0, divisor = 0;
};
bool fnkTriggerLevelInfo(TriggerLevelInfo& info);

int32_t fnkFindTermId(int32_t id, int32_t set);
QStringList fnkResolveTextIds(const QStringList& ids);
QString fnkCategoryInitial(int32_t category);

namespace cfg {
// Every global of this file back to its value at program start (tests).
void resetConfigModel();
} // namespace cfg
