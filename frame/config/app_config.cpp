// The application configuration model: sets, copy, compare, lookups, bank and tables.
#include "frame/config/app_config.h"

#include "frame/config/app_config_index.h"
#include "frame/config/check_rules.h"
#include "frame/core/messages.h"
#include "platform/vb_number.h"

// Set 0, the working configuration. Each set is a record, its bank array and its table groups.
// cfg::configSet hands out set 0, set 1 (the copy) or set 2 (the backup) as one triple of
// references, and each CfgTables starts with one group.
typAppConfig gTypAppConfig;
BankArray gTypBank;
CfgTables gTypCfgTable(1);
// Set 1, the copy; the copy and compare wrappers below name it by the digit 1.
typAppConfig gTypAppConfigCopy;
BankArray gTypBankCopy;
CfgTables gTypCfgTableCopy(1);
// Set 2, the backup; fnkTriggerLevelInfo reads from this set.
typAppConfig gTypAppConfigBackup;
BankArray gTypBankBackup;
CfgTables gTypCfgTableBackup(1);
// Default banks indexed by trigger mode 0 to 2: fnkApplyDefaultBank takes the one for the chosen
// mode, and fnkSetBankCount seeds new banks from entry 0.
std::array<typBank, 3> gTypDefaultBank;
// Differences found by fnkCompareConfig. Only entries below gLngChangeCount come from the latest
// compare; the rest keep older contents.
std::vector<typChange> gTypChangeList(kChangeListSize);
// Number of valid entries in gTypChangeList; each compare restarts it at 0.
int32_t gLngChangeCount = 0;

using cfgidx::at;

// Only 0 (working), 1 (copy) and 2 (backup) are sets, so -1 or 3 give false.
bool cfg::isConfigSet(int32_t set) { return set >= 0 && set <= 2; }

// Any number other than 1 and 2 yields the working set, including invalid ones such as -1 or 5.
// Callers that must refuse those test cfg::isConfigSet first, as fnkFindBank does.
ConfigSetRef cfg::configSet(int32_t set)
{
    switch (set) {
    case 1: return {gTypAppConfigCopy, gTypBankCopy, gTypCfgTableCopy};
    case 2: return {gTypAppConfigBackup, gTypBankBackup, gTypCfgTableBackup};
    default: return {gTypAppConfig, gTypBank, gTypCfgTable};
    }
}

// Returns the model to its sized empty state. The change list is refilled with default entries,
// each set's record and banks are defaulted, its tables are cut to one group, and the default
// banks are cleared. Unlike cfg::resetConfigModel, it also gives the working record a group count
// of 1 at index 0.
void cfg::sizeConfigModel()
{
    gTypChangeList.assign(kChangeListSize, typChange{});
    gLngChangeCount = 0;
    // Visits sets 0, 1 and 2 in turn, through the same references the other functions use.
    for (int s = 0; s <= 2; ++s) {
        ConfigSetRef set = cfg::configSet(s);
        set.record = typAppConfig{};
        for (typBank& bank : set.banks)
            bank = typBank{};
        // One group, made in place: a group is too large for a temporary.
        set.tables.clear();
        set.tables.emplace_back();
    }
    // Only the working record is told of its single group; the copy and backup records keep the
    // group fields of a default typAppConfig.
    gTypAppConfig.lngGroupIndex = 0;
    gTypAppConfig.lngGroupCount = 1;
    for (typBank& bank : gTypDefaultBank)
        bank = typBank{};
}

// ---- Copy ------------------------------------------------------------------------------

namespace {

// Copies one unit's scalar fields and pairs. With allPairs false, only the first src.usedPairs()
// pairs are copied and the target's later pairs keep their old values; with true, all kPairCount
// pairs are copied.
void copySlot(const typBankUnit& src, typBankUnit& dst, bool allPairs)
{
    dst.lngUnit = src.lngUnit;
    dst.strReplaceString = src.strReplaceString;
    dst.lngItem = src.lngItem;
    dst.lngPairCount = src.lngPairCount;
    const int n = allPairs ? kPairCount : src.usedPairs();
    for (int p = 0; p < n; ++p)
        dst.lngPair[p] = src.lngPair[p];
}

} // namespace

// Copies one set into another field by field. Both modes copy the amplifier count, display and
// bank options, measure cycle, group name, current bank, group count, bank headers and units, and
// every table row. full adds the layout and definition fields, the target's group index, and each
// category's row and item counts and item definitions. Any std::exception is reported and ends the
// copy, which can leave the target partly copied.
void subCopyConfig(const typAppConfig& s, const BankArray& sBanks, const CfgTables& sTables,
                   typAppConfig& t, BankArray& tBanks, CfgTables& tTables,
                   int32_t /*srcSet*/, int32_t /*dstSet*/, bool full)
{
    try {
        // Definition fields, copied only in a full copy: mode, names, limits, substitution texts,
        // terms, unit layout and judge conditions.
        if (full) {
            t.lngUserMode = s.lngUserMode;
            t.strGroup = s.strGroup;
            t.strCategory = s.strCategory;
            t.lngAmpCountMax = s.lngAmpCountMax;
            t.strShowOnError = s.strShowOnError;
            t.strShowOnBlank = s.strShowOnBlank;
            t.strReserved = s.strReserved;
            t.lngDefaultBank = s.lngDefaultBank;
            t.lngNotConfigValue = s.lngNotConfigValue;
            t.strNotConfigSubst = s.strNotConfigSubst;
            t.strUnit = s.strUnit;
            t.lngTermCount = s.lngTermCount;
            t.typTerm = s.typTerm;
            t.lngUnitLayout = s.lngUnitLayout;
            t.lngJudgeCondCount = s.lngJudgeCondCount;
            t.strJudgeCond = s.strJudgeCond;
        }
        // Copied in both modes.
        t.lngAmpCount = s.lngAmpCount;
        t.lngCalcNeighbor = s.lngCalcNeighbor;
        t.lngKeyLock = s.lngKeyLock;
        t.lngShowDigit = s.lngShowDigit;
        t.lngShowReverse = s.lngShowReverse;
        t.lngBankChange = s.lngBankChange;
        t.lngBankBits = s.lngBankBits;
        t.lngMeasureCycle = s.lngMeasureCycle;
        t.strGroupName = s.strGroupName;
        t.lngCurrentBank = s.lngCurrentBank;
        // A partial copy leaves the target's system and cycle definitions and its group index
        // untouched; lngGroupCount below is copied either way.
        if (full) {
            t.typSysDef = s.typSysDef;
            t.typMeasureCycleDef = s.typMeasureCycleDef;
            t.lngGroupIndex = s.lngGroupIndex;
        }
        t.lngGroupCount = s.lngGroupCount;
        t.strReserved2 = s.strReserved2;
        t.lngProcTime = s.lngProcTime;

        for (int b = 0; b < kBankCount; ++b) {
            const typBank& sb = sBanks[b];
            typBank& tb = tBanks[b];
            tb.lngNumber = sb.lngNumber;
            tb.strName = sb.strName;
            tb.lngTriggerMode = sb.lngTriggerMode;
            tb.lngTriggerDetect = sb.lngTriggerDetect;
            tb.lngTriggerCh = sb.lngTriggerCh;
            tb.lngTriggerLevel = sb.lngTriggerLevel;
            // Bank units take only their used pairs (allPairs false), so old pairs past
            // lngPairCount stay in the target.
            for (int slot = 0; slot < kSlotCount; ++slot)
                copySlot(sb.typUnit[slot], tb.typUnit[slot], false);
        }

        // Target tables only grow: if the target has more groups than the source, its extra groups
        // keep their rows.
        if (tTables.size() < sTables.size())
            tTables.resize(sTables.size());
        for (size_t g = 0; g < sTables.size(); ++g) {
            for (int c = 0; c < kCategoryCount; ++c) {
                const typCategoryTable& sc = sTables[g].typCategory[c];
                typCategoryTable& tc = tTables[g].typCategory[c];
                if (full)
                    tc.lngRowCount = sc.lngRowCount;
                // Table rows take all kPairCount pairs.
                for (int r = 0; r < kSlotCount; ++r)
                    copySlot(sc.typRow[r], tc.typRow[r], true);
                if (full) {
                    tc.lngItemCount = sc.lngItemCount;
                    tc.typItem = sc.typItem;
                }
            }
        }

        // Fold the source's working tables into the target's current bank.
        const int32_t bankIndex = fnkFindBankIn(s, sBanks, s.lngCurrentBank);
        // The fold needs the source's current bank to exist and its current trigger mode to be 0
        // to 2. bankIndex is the bank's index in the source and is used as the target's bank index
        // too.
        const int32_t mode = fnkCurrentTrigger(s, sBanks);
        if (bankIndex >= 0 && mode >= 0 && mode <= 2 && !sTables.empty()) {
            // A source group index out of range falls back to group 0.
            const int32_t g = (s.lngGroupIndex >= 0 && s.lngGroupIndex < static_cast<int32_t>(sTables.size()))
                                  ? s.lngGroupIndex : 0;
            for (int slot = 0; slot < kSlotCount; ++slot) {
                for (int c = 0; c < kCategoryCount; ++c) {
                    // Each slot takes its row from the first category whose range in this mode
                    // holds it. Example: with firstSlot(c) 4 and rowsInMode(c, mode) 3, slots 4, 5
                    // and 6 get rows 0, 1 and 2. Slots that no category holds keep the bank values
                    // copied above.
                    const int32_t row = slot - s.firstSlot(c);
                    if (row < 0 || row >= s.rowsInMode(c, mode) || row >= kSlotCount)
                        continue;
                    const typBankUnit& src = sTables[g].typCategory[c].typRow[row];
                    typBankUnit& dst = tBanks[bankIndex].typUnit[slot];
                    copySlot(src, dst, true);
                    // The copy brought the row's own lngUnit; the unit is then set to its bank
                    // slot.
                    dst.lngUnit = slot;
                    break;
                }
            }
        }
    } catch (const std::exception& e) {
        subReportError(e);
    }
}

// The two digits name the source set, then the target set: 01 copies working into copy, and 20
// copies backup into working. All six make the partial copy, so each target keeps its own
// definitions and group index.
void subCopyConfig01() { subCopyConfig(gTypAppConfig, gTypBank, gTypCfgTable, gTypAppConfigCopy, gTypBankCopy, gTypCfgTableCopy, 0, 1, false); }
void subCopyConfig02() { subCopyConfig(gTypAppConfig, gTypBank, gTypCfgTable, gTypAppConfigBackup, gTypBankBackup, gTypCfgTableBackup, 0, 2, false); }
void subCopyConfig10() { subCopyConfig(gTypAppConfigCopy, gTypBankCopy, gTypCfgTableCopy, gTypAppConfig, gTypBank, gTypCfgTable, 1, 0, false); }
void subCopyConfig12() { subCopyConfig(gTypAppConfigCopy, gTypBankCopy, gTypCfgTableCopy, gTypAppConfigBackup, gTypBankBackup, gTypCfgTableBackup, 1, 2, false); }
void subCopyConfig20() { subCopyConfig(gTypAppConfigBackup, gTypBankBackup, gTypCfgTableBackup, gTypAppConfig, gTypBank, gTypCfgTable, 2, 0, false); }
void subCopyConfig21() { subCopyConfig(gTypAppConfigBackup, gTypBankBackup, gTypCfgTableBackup, gTypAppConfigCopy, gTypBankCopy, gTypCfgTableCopy, 2, 1, false); }

// ---- Compare ---------------------------------------------------------------------------

namespace {

// Claims the next change entry and sets its kind. Its other fields keep what an earlier compare
// left unless the caller sets them.
typChange& appendChange(int32_t kind)
{
    // A full list throws a subscript error, which ends the whole compare in fnkCompareConfig.
    if (gLngChangeCount >= kChangeListSize)
        throw plat::VbError(plat::kErrSubscriptOutOfRange, QStringLiteral("Subscript out of range"));
    // Restores the list's fixed size if it was shrunk, so the index below stays inside the vector.
    if (static_cast<int32_t>(gTypChangeList.size()) < kChangeListSize)
        gTypChangeList.resize(kChangeListSize);
    typChange& entry = gTypChangeList[gLngChangeCount++];
    entry.lngKind = kind;
    return entry;
}

} // namespace

// Compares two sets and records one change entry per differing field in gTypChangeList, in a fixed
// order. The order is the seven system fields, measure cycle, group name and current bank, then
// the six header fields of each bank, then each row of each category of every group both sides
// have. Returns -1 when any change was recorded and 0 when none; if the list overflows, the error
// is reported and 0 is returned as well.
int fnkCompareConfig(const typAppConfig& l, const BankArray& lBanks, const CfgTables& lTables,
                     const typAppConfig& r, const BankArray& rBanks, const CfgTables& rTables)
{
    try {
        gLngChangeCount = 0;
        const std::pair<int32_t, int32_t> systemFields[] = {
            {l.lngAmpCount, r.lngAmpCount}, {l.lngCalcNeighbor, r.lngCalcNeighbor},
            {l.lngKeyLock, r.lngKeyLock}, {l.lngShowDigit, r.lngShowDigit},
            {l.lngShowReverse, r.lngShowReverse}, {l.lngBankChange, r.lngBankChange},
            {l.lngBankBits, r.lngBankBits}};
        // The change kind is the field's position in systemFields: lngAmpCount gives kind 0 and
        // lngBankBits kind 6, so reordering the array changes the kinds.
        for (int k = 0; k < 7; ++k)
            if (systemFields[k].first != systemFields[k].second)
                appendChange(k);
        if (l.lngMeasureCycle != r.lngMeasureCycle)
            appendChange(ChgMeasureCycle);
        if (l.strGroupName != r.strGroupName)
            appendChange(ChgGroupName);
        if (l.lngCurrentBank != r.lngCurrentBank)
            appendChange(ChgCurrentBank);

        for (int b = 0; b < kBankCount; ++b) {
            const typBank& lb = lBanks[b];
            const typBank& rb = rBanks[b];
            const bool differs[] = {lb.lngNumber != rb.lngNumber, lb.strName != rb.strName,
                                    lb.lngTriggerMode != rb.lngTriggerMode,
                                    lb.lngTriggerDetect != rb.lngTriggerDetect,
                                    lb.lngTriggerCh != rb.lngTriggerCh,
                                    lb.lngTriggerLevel != rb.lngTriggerLevel};
            // Header kinds run from ChgBankNumber in the order of differs: number, name, trigger
            // mode, detect, channel, level. lngTriggerParam5 and the bank units are not compared.
            for (int k = 0; k < 6; ++k)
                if (differs[k])
                    appendChange(ChgBankNumber + k).lngBank = b;
        }

        // Groups that only one side has are not compared.
        const size_t groups = std::min(lTables.size(), rTables.size());
        for (size_t g = 0; g < groups; ++g) {
            for (int c = 0; c < kCategoryCount; ++c) {
                for (int row = 0; row < kSlotCount; ++row) {
                    const typBankUnit& lr = lTables[g].typCategory[c].typRow[row];
                    const typBankUnit& rr = rTables[g].typCategory[c].typRow[row];
                    auto add = [&](int32_t kind) -> typChange& {
                        typChange& e = appendChange(kind);
                        e.lngGroup = static_cast<int32_t>(g);
                        e.lngCategory = c;
                        e.lngRow = row;
                        return e;
                    };
                    if (lr.lngUnit != rr.lngUnit)
                        add(ChgRowUnit);
                    if (lr.strReplaceString != rr.strReplaceString)
                        add(ChgReplaceString);
                    if (lr.lngItem != rr.lngItem)
                        add(ChgRowItem);
                    if (lr.lngPairCount != rr.lngPairCount)
                        add(ChgRowPairCount);
                    // All kPairCount pairs are compared, including pairs past lngPairCount, and
                    // each differing half of a pair gives its own entry.
                    for (int p = 0; p < kPairCount; ++p) {
                        if (lr.lngPair[p][0] != rr.lngPair[p][0])
                            add(ChgParamNumber).lngPair = p;
                        if (lr.lngPair[p][1] != rr.lngPair[p][1])
                            add(ChgParamValue).lngPair = p;
                    }
                }
            }
        }
        return gLngChangeCount > 0 ? -1 : 0;
    } catch (const std::exception& e) {
        subReportError(e);
        return 0;
    }
}

// The first digit names the left set and the second the right, as in the copy wrappers.
int fnkCompareConfig01() { return fnkCompareConfig(gTypAppConfig, gTypBank, gTypCfgTable, gTypAppConfigCopy, gTypBankCopy, gTypCfgTableCopy); }
int fnkCompareConfig02() { return fnkCompareConfig(gTypAppConfig, gTypBank, gTypCfgTable, gTypAppConfigBackup, gTypBankBackup, gTypCfgTableBackup); }
int fnkCompareConfig10() { return fnkCompareConfig(gTypAppConfigCopy, gTypBankCopy, gTypCfgTableCopy, gTypAppConfig, gTypBank, gTypCfgTable); }
int fnkCompareConfig12() { return fnkCompareConfig(gTypAppConfigCopy, gTypBankCopy, gTypCfgTableCopy, gTypAppConfigBackup, gTypBankBackup, gTypCfgTableBackup); }
int fnkCompareConfig20() { return fnkCompareConfig(gTypAppConfigBackup, gTypBankBackup, gTypCfgTableBackup, gTypAppConfig, gTypBank, gTypCfgTable); }
int fnkCompareConfig21() { return fnkCompareConfig(gTypAppConfigBackup, gTypBankBackup, gTypCfgTableBackup, gTypAppConfigCopy, gTypBankCopy, gTypCfgTableCopy); }

// ---- Lookups -----------------------------------------------------------------------------

int32_t fnkFindBankIn(const typAppConfig& /*record*/, std::span<const typBank> banks, int32_t number)
{
    // Searches by bank number, not by position: the first bank whose lngNumber matches wins, and
    // -1 means none does.
    for (size_t i = 0; i < banks.size(); ++i)
        if (banks[i].lngNumber == number)
            return static_cast<int32_t>(i);
    return -1;
}

// Index of the bank with that number in the given set.
int32_t fnkFindBank(int32_t number, int32_t set)
{
    // An invalid set gives 0, the same as a match at the first bank.
    if (!cfg::isConfigSet(set))
        return 0;
    const ConfigSetRef s = cfg::configSet(set);
    return fnkFindBankIn(s.record, s.banks, number);
}

// Trigger mode of the current bank, found by matching record.lngCurrentBank against bank numbers;
// -1 when no bank has that number. Callers accept only modes 0 to 2.
int32_t fnkCurrentTrigger(const typAppConfig& record, std::span<const typBank> banks)
{
    for (const typBank& bank : banks)
        if (bank.lngNumber == record.lngCurrentBank)
            return bank.lngTriggerMode;
    return -1;
}

// Current trigger mode of the copy and of the backup set.
int32_t fnkCurrentTrigger1() { return fnkCurrentTrigger(gTypAppConfigCopy, gTypBankCopy); }
int32_t fnkCurrentTrigger2() { return fnkCurrentTrigger(gTypAppConfigBackup, gTypBankBackup); }

// Finds the category whose slot range in this trigger mode holds slot. Category c covers
// firstSlot(c) up to, but not including, firstSlot(c) + rowsInMode(c, mode), and the first match
// wins. Example: with category 0 at slots 0 to 1 and category 1 starting at slot 2 with 5 rows,
// slot 3 gives 1. Returns -1 for a mode outside 0 to 2 or a slot no category covers.
int32_t cfg::categoryOfSlot(const typAppConfig& record, int32_t mode, int32_t slot)
{
    if (mode < 0 || mode > 2)
        return -1;
    for (int c = 0; c < kCategoryCount; ++c) {
        const int32_t first = record.firstSlot(c);
        if (slot >= first && slot < first + record.rowsInMode(c, mode))
            return c;
    }
    return -1;
}

namespace {

// Both the group and the category index go through cfgidx::at.
const typCategoryTable& categoryTable(const CfgTables& tables, int32_t group, int32_t category)
{
    return at(at(tables, group).typCategory, category);
}

} // namespace

// Category of slot in the set's current trigger mode; -1 when there is none or an error is
// reported.
int32_t fnkFindCategory(int32_t /*group*/, int32_t /*bank*/, int32_t slot, int32_t set)
{
    try {
        const ConfigSetRef s = cfg::configSet(set);
        return cfg::categoryOfSlot(s.record, fnkCurrentTrigger(s.record, s.banks), slot);
    } catch (const std::exception& e) {
        subReportError(e);
        return -1;
    }
}

// Index of the item definition whose lngId is itemId, among the first lngItemCount definitions
// capped at kItemDefCount; -1 when none matches or on error.
int32_t fnkFindItemDef(int32_t group, int32_t category, int32_t itemId, int32_t set, int32_t filter)
{
    try {
        const ConfigSetRef s = cfg::configSet(set);
        const typCategoryTable& table = categoryTable(s.tables, group, category);
        // The mode is needed only for filtering.
        const int32_t mode = filter != 0 ? fnkCurrentTrigger(s.record, s.banks) : 0;
        const int n = std::min<int32_t>(table.lngItemCount, kItemDefCount);
        for (int i = 0; i < n; ++i) {
            const typItemDef& item = table.typItem[i];
            // With filter set, items switched off for the current trigger mode are skipped, and an
            // invalid mode skips every item, giving -1.
            if (filter != 0 && (mode < 0 || mode > 2 || item.offTrig(mode) != 0))
                continue;
            if (item.lngId == itemId)
                return i;
        }
        return -1;
    } catch (const std::exception& e) {
        subReportError(e);
        return -1;
    }
}

// Index of the key definition numbered paramNumber within item itemIndex, searching the first
// lngKeyCount keys capped at kKeyDefCount; -1 when none matches or on error.
int32_t fnkFindKeyDef(int32_t group, int32_t category, int32_t itemIndex, int32_t paramNumber,
                      int32_t set, int32_t filter)
{
    try {
        const ConfigSetRef s = cfg::configSet(set);
        const typItemDef& item = at(categoryTable(s.tables, group, category).typItem, itemIndex);
        const int n = std::min<int32_t>(item.lngKeyCount, kKeyDefCount);
        for (int k = 0; k < n; ++k) {
            const typParamDef& key = item.typKey[k];
            // With filter set, a key counts only if lngDef2 is 1 and lngDef4 is -1 or at most the
            // record's amplifier count. Example: lngDef4 3 with lngAmpCount 2 skips the key.
            if (filter != 0 && (key.lngDef2 != 1 || (key.lngDef4 != -1 && key.lngDef4 > s.record.lngAmpCount)))
                continue;
            if (key.lngNumber == paramNumber)
                return k;
        }
        return -1;
    } catch (const std::exception& e) {
        subReportError(e);
        return -1;
    }
}

// Position of the first used pair whose parameter number matches; -1 when none does or on error.
int32_t fnkFindRowParam(int32_t group, int32_t category, int32_t row, int32_t paramNumber, int32_t set)
{
    try {
        const ConfigSetRef s = cfg::configSet(set);
        const typBankUnit& unit = at(categoryTable(s.tables, group, category).typRow, row);
        for (int p = 0; p < unit.usedPairs(); ++p)
            if (unit.lngPair[p][0] == paramNumber)
                return p;
        return -1;
    } catch (const std::exception& e) {
        subReportError(e);
        return -1;
    }
}

// ---- Bank and tables ------------------------------------------------------------------

int fnkBankToTables(const typAppConfig& record, std::span<const typBank> banks, CfgTables& tables,
                    int32_t bankIndex, int32_t group)
{
    // Writes bank bankIndex into the category tables of group, following the current trigger mode.
    // Each category's row j comes from slot firstSlot(c) + j and records that slot as its lngUnit.
    // The mode comes from the bank numbered record.lngCurrentBank, so callers pass that bank's
    // index. Returns -1 when done and 0 after a reported error.
    try {
        typConfigGroup& cfg = at(tables, group);
        const int32_t mode = fnkCurrentTrigger(record, banks);
        for (int c = 0; c < kCategoryCount; ++c) {
            typCategoryTable& table = cfg.typCategory[c];
            table.lngRowCount = 0;
            // With no valid trigger mode, every row count stays 0 and the rows are left as they
            // were.
            if (mode < 0 || mode > 2)
                continue;
            const int32_t rows = record.rowsInMode(c, mode);
            for (int32_t j = 0; j < rows; ++j) {
                // Set inside the loop, so a category with no rows in this mode keeps a count of 0;
                // rows past the count keep their old contents.
                table.lngRowCount = rows;
                const int32_t slot = record.firstSlot(c) + j;
                const typBankUnit& src = at(at(banks, bankIndex).typUnit, slot);
                typBankUnit& dst = at(table.typRow, j);
                dst.lngItem = src.lngItem;
                dst.lngUnit = slot;
                dst.lngPairCount = src.lngPairCount;
                dst.strReplaceString = src.strReplaceString;
                dst.lngPair = src.lngPair;
            }
        }
        return -1;
    } catch (const std::exception& e) {
        subReportError(e);
        return 0;
    }
}

namespace {

// The value of parameter number in a row's pairs; false when the row has no such pair.
bool rowParam(const typBankUnit& row, int32_t number, int32_t& value)
{
    // Only used pairs are searched, and the first match wins. On a miss, value is left untouched,
    // so in fnkTablesToBank a missing pair keeps the bank's old trigger field.
    for (int p = 0; p < row.usedPairs(); ++p) {
        if (row.lngPair[p][0] == number) {
            value = row.lngPair[p][1];
            return true;
        }
    }
    return false;
}

} // namespace

// Works in the reverse direction of fnkBankToTables. Writes the group's table rows back into bank
// bankIndex slot by slot, then reads the bank's trigger fields from the first row of slot 0's
// category. Returns -1 when done and 0 after a reported error.
int fnkTablesToBank(const typAppConfig& record, BankArray& banks, CfgTables& tables,
                    int32_t bankIndex, int32_t group, int32_t set)
{
    try {
        typBank& bank = at(banks, bankIndex);
        const typConfigGroup& cfg = at(tables, group);
        const int32_t mode = fnkCurrentTrigger(record, banks);
        for (int slot = 0; slot < kSlotCount; ++slot) {
            typBankUnit& dst = bank.typUnit[slot];
            // kFixedSlot is reset to a unit with no parameters, whatever the tables hold.
            if (slot == kFixedSlot) {
                dst.lngUnit = kFixedSlot;
                dst.lngItem = ItemNoParams;
                dst.lngPairCount = 0;
                dst.strReplaceString.clear();
                continue;
            }
            // The category is looked up in configuration set set, while the mode and row come from
            // the record passed here. Slots with no category, or with a row outside the mode's
            // range, keep their contents.
            const int32_t c = fnkFindCategory(group, bankIndex, slot, set);
            if (c < 0 || mode < 0 || mode > 2)
                continue;
            const int32_t r = slot - record.firstSlot(c);
            if (r < 0 || r >= record.rowsInMode(c, mode))
                continue;
            const typBankUnit& src = at(cfg.typCategory[c].typRow, r);
            dst.lngItem = src.lngItem;
            dst.lngUnit = src.lngUnit;
            dst.lngPairCount = src.lngPairCount;
            dst.strReplaceString = src.strReplaceString;
            dst.lngPair = src.lngPair;
        }
        // Parameter numbers map to trigger fields as 0 mode, 1 detect, 3 channel, 2 level and 4
        // the fifth parameter; a field whose pair is missing keeps its value.
        const int32_t triggerCategory = fnkFindCategory(group, bankIndex, 0, set);
        if (triggerCategory >= 0) {
            const typBankUnit& unit = cfg.typCategory[triggerCategory].typRow[0];
            rowParam(unit, 0, bank.lngTriggerMode);
            rowParam(unit, 1, bank.lngTriggerDetect);
            rowParam(unit, 3, bank.lngTriggerCh);
            rowParam(unit, 2, bank.lngTriggerLevel);
            rowParam(unit, 4, bank.lngTriggerParam5);
        }
        return -1;
    } catch (const std::exception& e) {
        subReportError(e);
        return 0;
    }
}

// ---- Further operations ------------------------------------------------------------------

int32_t fnkRowParamValueIn(const typAppConfig& record, std::span<const typBank> banks, const CfgTables& tables,
                           int32_t group, int32_t category, int32_t row, int32_t paramNumber)
{
    // Returns -1 for a group outside the record's group count, a bad category, no valid trigger
    // mode, a row outside the mode's rows or a missing pair; a stored value of -1 reads the same.
    if (group < 0 || group >= record.lngGroupCount || category < 0 || category >= kCategoryCount)
        return -1;
    const int32_t mode = fnkCurrentTrigger(record, banks);
    if (mode < 0 || mode > 2 || row < 0 || row >= record.rowsInMode(category, mode))
        return -1;
    int32_t value = -1;
    if (!rowParam(at(categoryTable(tables, group, category).typRow, row), paramNumber, value))
        return -1;
    return value;
}

// Reads one set through fnkRowParamValueIn; an invalid set reads the working set, and errors give
// -1.
int32_t fnkRowParamValue(int32_t group, int32_t category, int32_t row, int32_t paramNumber, int32_t set)
{
    try {
        const ConfigSetRef s = cfg::configSet(set);
        return fnkRowParamValueIn(s.record, s.banks, s.tables, group, category, row, paramNumber);
    } catch (const std::exception& e) {
        subReportError(e);
        return -1;
    }
}

// Loads the default bank for triggerMode into the current bank and refreshes the current group's
// tables. A mode outside 0 to 2 changes nothing and returns 0; otherwise the result is that of
// fnkBankToTables.
int fnkApplyDefaultBank(typAppConfig& record, BankArray& banks, CfgTables& tables, int32_t triggerMode)
{
    try {
        if (triggerMode < 0 || triggerMode > 2)
            return 0;
        const typBank& def = gTypDefaultBank[triggerMode];
        // The current bank is taken by index record.lngCurrentBank. Its number and name are kept,
        // while its trigger fields and all units are replaced.
        typBank& bank = at(banks, record.lngCurrentBank);
        bank.lngTriggerMode = def.lngTriggerMode;
        bank.lngTriggerDetect = def.lngTriggerDetect;
        bank.lngTriggerCh = def.lngTriggerCh;
        bank.lngTriggerLevel = def.lngTriggerLevel;
        bank.lngTriggerParam5 = def.lngTriggerParam5;
        bank.typUnit = def.typUnit;
        return fnkBankToTables(record, banks, tables, record.lngCurrentBank, record.lngGroupIndex);
    } catch (const std::exception& e) {
        subReportError(e);
        return 0;
    }
}

// Sets the bank count to 1 << newBits, so bits 0 to 3 give 1, 2, 4 or 8 banks. Banks added by
// growing are reset from default bank 0; shrinking leaves the old banks in place. The tables are
// then rebuilt from the current bank. Returns fnkBankToTables's result, -1 when the current bank
// is not found, and 0 after a reported error, including for bits outside 0 to 3.
int fnkSetBankCount(typAppConfig& record, BankArray& banks, CfgTables& tables, int32_t oldBits, int32_t newBits)
{
    try {
        if (newBits < 0 || newBits > 3)
            throw plat::VbError(plat::kErrSubscriptOutOfRange, QStringLiteral("Subscript out of range"));
        record.lngBankBits = newBits;
        // oldBits is clamped, so an old value out of range counts as 1 or 8 banks.
        const int32_t oldCount = 1 << std::clamp(oldBits, 0, 3);
        const int32_t newCount = 1 << newBits;
        // Example: old bits 1 and new bits 3 give counts 2 and 8, so banks 7 down to 2 are reset.
        // Each takes its index as its number and is named Bank followed by vbStr of that index.
        for (int32_t i = newCount - 1; i >= oldCount; --i) {
            banks[i] = gTypDefaultBank[0];
            banks[i].lngNumber = i;
            banks[i].strName = QStringLiteral("Bank") + plat::vbStr(static_cast<int64_t>(i));
        }
        // A current bank beyond the new count falls back to bank 0.
        if (record.lngCurrentBank >= newCount)
            record.lngCurrentBank = 0;
        const int32_t index = fnkFindBankIn(record, banks, record.lngCurrentBank);
        return index >= 0 ? fnkBankToTables(record, banks, tables, index, record.lngGroupIndex) : -1;
    } catch (const std::exception& e) {
        subReportError(e);
        return 0;
    }
}

// Blanks every row of every working-set group, setting item, unit and all pairs to -1 and the pair
// count to 0. It then refills the current group from the working current bank if a bank has that
// number. Replacement strings, row counts, and the copy and backup sets are untouched.
void subRebuildTables()
{
    try {
        for (typConfigGroup& group : gTypCfgTable) {
            for (typCategoryTable& table : group.typCategory) {
                for (typBankUnit& row : table.typRow) {
                    row.lngItem = -1;
                    row.lngUnit = -1;
                    row.lngPairCount = 0;
                    for (auto& pair : row.lngPair)
                        pair = {-1, -1};
                }
            }
        }
        const int32_t index = fnkFindBankIn(gTypAppConfig, gTypBank, gTypAppConfig.lngCurrentBank);
        if (index >= 0)
            fnkBankToTables(gTypAppConfig, gTypBank, gTypCfgTable, index, gTypAppConfig.lngGroupIndex);
    } catch (const std::exception& e) {
        subReportError(e);
    }
}

QString fnkParamText(int32_t set, int32_t group, int32_t category, int32_t itemIndex, int32_t keyIndex,
                     int32_t value, int& status)
{
    // The set is resolved before the try block.
    const ConfigSetRef s = cfg::configSet(set);
    const typAppConfig& rec = s.record;
    // Each return sets status: ParamTextNormal with the text, ParamTextBlank with the record's
    // blank text, or ParamTextError with its error text.
    status = ParamTextError;
    try {
        const typItemDef& item = at(categoryTable(s.tables, group, category).typItem, itemIndex);
        const typParamDef& key = at(item.typKey, keyIndex);
        auto error = [&] { status = ParamTextError; return rec.strShowOnError; };
        auto blank = [&] { status = ParamTextBlank; return rec.strShowOnBlank; };
        auto normal = [&](const QString& text) { status = ParamTextNormal; return text; };
        const int32_t mode = fnkCurrentTrigger(rec, s.banks);
        // The row of a slot in its category, and the item definition of that row.
        auto rowOfSlot = [&](int32_t slot, int32_t& cat, int32_t& row) {
            cat = cfg::categoryOfSlot(rec, mode, slot);
            row = cat >= 0 ? slot - rec.firstSlot(cat) : -1;
            return cat >= 0;
        };
        // lngDef5 picks how value is shown: 0 as a scaled number, 1 and 2 as a choice, 3 as a
        // parameter of another slot, 4 as a calculation slot, and 5 as a judge output and
        // condition.
        switch (key.lngDef5) {
        case 0:
            // With lngDef3 at 1, the record's not-configured value shows its substitution text
            // instead of a number.
            if (key.lngDef3 == 1 && value == rec.lngNotConfigValue)
                return normal(rec.strNotConfigSubst);
            if (key.lngDivisor == 0)
                return error();
            // Example: value 1234 with divisor 100 and unit mm gives vbStr(12.34) followed by mm.
            return normal(plat::vbStr(static_cast<double>(value) / key.lngDivisor) + key.strUnit);
        case 1:
        case 2:
            // value indexes the choice texts and must be below both lngChoiceCount and
            // kChoiceCount.
            if (value >= 0 && value < key.lngChoiceCount && value < kChoiceCount)
                return normal(key.strChoice[value]);
            return error();
        case 3: {
            // The low 8 bits hold a slot and the rest a parameter number, so 0x0305 gives slot 5
            // and number 3. The slot's category and row come from the current trigger mode, then
            // that row's item definition and the key with that number. Example: category initial X
            // and row 1 give X:(1) followed by the key name.
            const int32_t slot = value & 0xFF;
            const int32_t number = value >> 8;
            if (slot == ItemUnreadable)
                return error();
            if (slot == ItemNone)
                return blank();
            int32_t cat = -1, row = -1;
            if (!rowOfSlot(slot, cat, row))
                return error();
            const int32_t refItem = fnkFindItemDef(group, cat, categoryTable(s.tables, group, cat).typRow[row].lngItem, set, 0);
            if (refItem < 0)
                return error();
            const int32_t refKey = fnkFindKeyDef(group, cat, refItem, number, set, 0);
            if (refKey < 0)
                return error();
            // The initial comes from the working record's category names, whichever set is shown.
            return normal(fnkCategoryInitial(cat) + QStringLiteral(":(") + plat::vbStr(static_cast<int64_t>(row))
                          + QStringLiteral(")")
                          + categoryTable(s.tables, group, cat).typItem[refItem].typKey[refKey].strName);
        }
        case 4: {
            if (value == ItemUnreadable)
                return error();
            if (value == ItemNone)
                return blank();
            // value is a slot of the calculation category; its row is checked against kSlotCount,
            // not against the mode's row count. The text is the row's item name followed by the
            // row in brackets.
            const int32_t row = value - rec.firstSlot(CatCalc);
            if (row < 0 || row >= kSlotCount)
                return error();
            const int32_t refItem = fnkFindItemDef(group, CatCalc, categoryTable(s.tables, group, CatCalc).typRow[row].lngItem, set, 0);
            if (refItem < 0)
                return error();
            return normal(categoryTable(s.tables, group, CatCalc).typItem[refItem].strName + QStringLiteral("(")
                          + plat::vbStr(static_cast<int64_t>(row)) + QStringLiteral(")"));
        }
        case 5: {
            // The low 8 bits hold a judge slot and the rest a judge condition index. The judge
            // row's parameter 0 must hold a calculation slot whose row has a known item.
            const int32_t slot = value & 0xFF;
            const int32_t cond = value >> 8;
            if (slot == ItemUnreadable)
                return error();
            if (slot == ItemNone)
                return blank();
            const int32_t judgeRow = slot - rec.firstSlot(CatJudge);
            if (judgeRow < 0 || judgeRow >= kSlotCount || cond < 0 || cond >= kJudgeCondCount)
                return error();
            int32_t calcSlot = 0;
            if (!rowParam(categoryTable(s.tables, group, CatJudge).typRow[judgeRow], 0, calcSlot))
                return error();
            const int32_t calcRow = calcSlot - rec.firstSlot(CatCalc);
            if (calcRow < 0 || calcRow >= kSlotCount)
                return error();
            if (fnkFindItemDef(group, CatCalc, categoryTable(s.tables, group, CatCalc).typRow[calcRow].lngItem, set, 0) < 0)
                return error();
            // Example: judge row 2 with condition text X gives [OUT2][X], with the number
            // formatted by vbStr.
            return normal(QStringLiteral("[OUT") + plat::vbStr(static_cast<int64_t>(judgeRow)) + QStringLiteral("][")
                          + rec.strJudgeCond[cond] + QStringLiteral("]"));
        }
        // An unknown lngDef5 shows a message box before returning the error text.
        default: {
            QString text = QStringLiteral("Parameter Type Error");
            fnkMessageBoxText(text, vbOKOnly);
            return error();
        }
        }
    } catch (const std::exception& e) {
        subReportError(e);
        status = ParamTextError;
        return rec.strShowOnError;
    }
}

// Renders the same row parameter in two sets and reports whether they differ. A set whose row has
// no known item, no such pair or no matching key contributes an empty text. A difference in text
// or in item index sets the top bit of flags and returns true; flags is never cleared here, and
// errors give false.
bool fnkParamTextCompare(int32_t setA, int32_t setB, int32_t group, int32_t category, int32_t row,
                         int32_t paramNumber, uint32_t& flags)
{
    try {
        QString texts[2];
        int32_t items[2] = {-1, -1};
        const int32_t sets[2] = {setA, setB};
        for (int i = 0; i < 2; ++i) {
            const ConfigSetRef s = cfg::configSet(sets[i]);
            const typBankUnit& unit = at(categoryTable(s.tables, group, category).typRow, row);
            items[i] = fnkFindItemDef(group, category, unit.lngItem, sets[i], 0);
            int32_t value = 0;
            // The item index is kept even when no text is made, so a changed item still counts as
            // a difference.
            if (items[i] < 0 || !rowParam(unit, paramNumber, value))
                continue;
            const int32_t key = fnkFindKeyDef(group, category, items[i], paramNumber, sets[i], 0);
            if (key < 0)
                continue;
            int status = 0;
            texts[i] = fnkParamText(sets[i], group, category, items[i], key, value, status);
        }
        if (texts[0] != texts[1] || items[0] != items[1]) {
            flags |= 0x80000000u;
            return true;
        }
        return false;
    } catch (const std::exception& e) {
        subReportError(e);
        return false;
    }
}

// Checks a row against its item's check rules. Rows holding no parameters, an unreadable item or
// no item pass with -1, as do rows whose item is not found for the current trigger mode. The first
// rule whose evaluation is not -1 shows its message and returns 0; when all rules pass the result
// is -1.
int fnkCheckRowRulesIn(int32_t group, int32_t category, int32_t row, int32_t set)
{
    const ConfigSetRef s = cfg::configSet(set);
    const typCategoryTable& table = categoryTable(s.tables, group, category);
    const typBankUnit& unit = at(table.typRow, row);
    if (unit.lngItem == ItemNoParams || unit.lngItem == ItemUnreadable || unit.lngItem == ItemNone)
        return -1;
    const int32_t itemIndex = fnkFindItemDef(group, category, unit.lngItem, set, 1);
    if (itemIndex < 0)
        return -1;
    const typItemDef& item = table.typItem[itemIndex];
    const int rules = std::clamp<int32_t>(item.lngCheckCount, 0, kCheckRuleCount);
    for (int r = 0; r < rules; ++r) {
        const typCheckRule& rule = item.typCheck[r];
        QStringList pieces;
        const int tokens = std::clamp<int32_t>(rule.lngTokenCount, 0, kTokenCount);
        for (int t = 0; t < tokens; ++t) {
            const QString& token = rule.strToken[t];
            // Tokens without KEY, in any letter case, are passed on unchanged.
            if (!token.contains(QStringLiteral("KEY"), Qt::CaseInsensitive)) {
                pieces << token;
                continue;
            }
            // KEYnn: the value of the row's pair whose number is that of key definition nn.
            const double n = plat::vbVal(token.mid(3));
            // Key references outside the item's keys, and keys whose number the row has no pair
            // for, are dropped from pieces. Example: KEY2, where key 2 has number 7 and the row
            // holds the pair (7, 9), becomes 9.
            if (n < 0 || n >= item.lngKeyCount || n >= kKeyDefCount)
                continue;
            int32_t value = 0;
            if (rowParam(unit, item.typKey[static_cast<int>(n)].lngNumber, value))
                pieces << plat::vbStr(static_cast<int64_t>(value));
        }
        if (cfg::evaluateCheckRule(pieces) != -1) {
            QString message = rule.strMessage;
            fnkMessageBoxText(message, vbExclamation);
            return 0;
        }
    }
    return -1;
}

// Errors are reported and give 0, the same result as a failed rule.
int fnkCheckRowRules(int32_t group, int32_t category, int32_t row, int32_t set)
{
    try {
        return fnkCheckRowRulesIn(group, category, row, set);
    } catch (const std::exception& e) {
        subReportError(e);
        return 0;
    }
}

// Reads the trigger level, parameter 2, of the backup set. It walks group 0's trigger rows for the
// current mode and stops at the first row whose item and key 2 definitions exist. It fills info
// from that key definition and from the row's value, or -1 if the row lacks the pair. Returns
// false when no row qualifies, the mode is invalid or an error is reported.
bool fnkTriggerLevelInfo(TriggerLevelInfo& info)
{
    try {
        const ConfigSetRef s = cfg::configSet(SetBackup);
        const typCategoryTable& table = categoryTable(s.tables, 0, CatTrigger);
        const int32_t mode = fnkCurrentTrigger(s.record, s.banks);
        if (mode < 0 || mode > 2)
            return false;
        // Rows are capped at kSlotCount.
        const int32_t rows = std::min<int32_t>(s.record.rowsInMode(CatTrigger, mode), kSlotCount);
        for (int32_t r = 0; r < rows; ++r) {
            const typBankUnit& unit = table.typRow[r];
            const int32_t itemIndex = fnkFindItemDef(0, CatTrigger, unit.lngItem, SetBackup, 0);
            if (itemIndex < 0)
                continue;
            const int32_t keyIndex = fnkFindKeyDef(0, CatTrigger, itemIndex, 2, SetBackup, 0);
            if (keyIndex < 0)
                continue;
            const typParamDef& key = table.typItem[itemIndex].typKey[keyIndex];
            int32_t value = -1;
            rowParam(unit, 2, value);
            info.value = value;
            info.name = key.strName;
            info.def5 = key.lngDef5;
            info.def7 = key.lngDef7;
            info.def8 = key.lngDef8;
            info.def9 = key.lngDef9;
            info.def17 = key.lngDef17;
            info.divisor = key.lngDivisor;
            return true;
        }
        return false;
    } catch (const std::exception& e) {
        subReportError(e);
        return false;
    }
}

// First index in the set's term table with that term ID, -1 when none has it; an invalid set
// searches the working set.
int32_t fnkFindTermId(int32_t id, int32_t set)
{
    const ConfigSetRef s = cfg::configSet(set);
    for (int i = 0; i < kTermCount; ++i)
        if (s.record.typTerm[i].lngTermID == id)
            return i;
    return -1;
}

// Gives one text per id, in the same order. Blank ids give an empty string; others are read as a
// number with vbVal and looked up with fncFenwickLoadResString.
QStringList fnkResolveTextIds(const QStringList& ids)
{
    QStringList texts;
    for (const QString& id : ids)
        texts << (id.trimmed().isEmpty() ? QString() : fncFenwickLoadResString(static_cast<long>(plat::vbVal(id))));
    return texts;
}

// First character of the working record's category name; empty for a category out of range.
QString fnkCategoryInitial(int32_t category)
{
    if (category < 0 || category >= kCategoryCount)
        return {};
    return gTypAppConfig.strCategory[category].left(1);
}

// Replaces every set, the default banks and the change list with fresh defaults, giving each set
// one table group. Unlike cfg::sizeConfigModel, it leaves the working record's group index and
// count as in a default typAppConfig.
void cfg::resetConfigModel()
{
    gTypAppConfig = typAppConfig{};
    gTypBank = BankArray{};
    gTypCfgTable = CfgTables(1);
    gTypAppConfigCopy = typAppConfig{};
    gTypBankCopy = BankArray{};
    gTypCfgTableCopy = CfgTables(1);
    gTypAppConfigBackup = typAppConfig{};
    gTypBankBackup = BankArray{};
    gTypCfgTableBackup = CfgTables(1);
    gTypDefaultBank = std::array<typBank, 3>{};
    gTypChangeList.assign(kChangeListSize, typChange{});
    gLngChangeCount = 0;
}
