/*
 * ConfigSets gives numbered access to the configuration sets that cfg::configSet returns: each
 * set's system record, its banks of slot units, and the per-group tables of category rows. Every
 * method fetches the set again and locates items and keys through fnkFindCategory, fnkFindItemDef
 * and fnkFindKeyDef, working in the group that the record's lngGroupIndex selects. A key counts as
 * exchanged when its lngDef2 is 0. Only exchanged keys are offered as readable or writable, and
 * changedParams reads set 1 against the global change list. configSets hands out a single shared
 * instance.
 */
#include "settings_screen/bank_config_sets.h"

#include "frame/config/app_config.h"
#include "settings_screen/bank_routines.h"

#include <set>
#include <tuple>

namespace bank {

namespace {

constexpr int kJudgeCategory = CatJudge;

// Returns a reference, so setSystemSetting writes through the same mapping. Numbers 0..4 select
// their own fields, and any other number, including a negative one, selects lngBankChange.
int32_t& systemField(typAppConfig& r, int number)
{
    switch (number) {
    case 0: return r.lngBankBits;
    case 1: return r.lngCalcNeighbor;
    case 2: return r.lngKeyLock;
    case 3: return r.lngShowDigit;
    case 4: return r.lngShowReverse;
    default: return r.lngBankChange;
    }
}

// Shared by every bank-slot accessor. It reaches the bank and the slot through at().
typBankUnit& unitOf(int set, int bank, int slot)
{
    return cfg::configSet(set).banks.at(static_cast<size_t>(bank)).typUnit.at(static_cast<size_t>(slot));
}

// The exchanged keys of an item of a category: every key with filter flag 0, in order.
std::vector<int32_t> exchangedKeys(int set, int category, int32_t item)
{
    // The key count is capped at kKeyDefCount even when lngKeyCount is larger, and a count of zero
    // or less gives no keys. Keys keep their definition order.
    const ConfigSetRef s = cfg::configSet(set);
    const int32_t group = s.record.lngGroupIndex;
    const int32_t index = fnkFindItemDef(group, category, item, set, 0);
    if (index < 0)
        return {};
    const typItemDef& def = s.tables.at(static_cast<size_t>(group)).typCategory[category].typItem[index];
    std::vector<int32_t> keys;
    for (int k = 0; k < std::min<int32_t>(def.lngKeyCount, kKeyDefCount); ++k)
        if (def.typKey[k].lngDef2 == 0)
            keys.push_back(def.typKey[k].lngNumber);
    return keys;
}

// Row of the slot in the set's tables (current bank's trigger mode); nullptr when none.
typBankUnit* tableRow(int set, int slot)
{
    // Passing -1 as the bank makes fnkFindCategory choose the category without a particular bank.
    // The row is the slot's offset from the category's first slot, so with a first slot of 10,
    // slot 13 maps to row 3. Offsets outside 0..kSlotCount-1 give nullptr.
    const ConfigSetRef s = cfg::configSet(set);
    const int32_t group = s.record.lngGroupIndex;
    const int32_t c = fnkFindCategory(group, -1, slot, set);
    if (c < 0)
        return nullptr;
    const int32_t row = slot - s.record.firstSlot(c);
    if (row < 0 || row >= kSlotCount)
        return nullptr;
    return &s.tables.at(static_cast<size_t>(group)).typCategory[c].typRow[row];
}

// Stores at most kPairCount pairs and sets the count to the number stored. Entries past that count
// keep whatever they held before.
void storePairs(typBankUnit& unit, const std::vector<lnk::SlotPair>& pairs)
{
    const size_t n = std::min<size_t>(pairs.size(), kPairCount);
    for (size_t p = 0; p < n; ++p)
        unit.lngPair[p] = {pairs[p].number, pairs[p].value};
    unit.lngPairCount = static_cast<int32_t>(n);
}

} // namespace

long ConfigSets::systemSetting(int set, int number) const { return systemField(cfg::configSet(set).record, number); }
void ConfigSets::setSystemSetting(int set, int number, long value)
{
    systemField(cfg::configSet(set).record, number) = static_cast<int32_t>(value);
}
long ConfigSets::ampCount(int set) const { return cfg::configSet(set).record.lngAmpCount; }
// The setters narrow long to int32_t with static_cast.
void ConfigSets::setAmpCount(int set, long count) { cfg::configSet(set).record.lngAmpCount = static_cast<int32_t>(count); }
long ConfigSets::measureCycle(int set) const { return cfg::configSet(set).record.lngMeasureCycle; }
void ConfigSets::setMeasureCycle(int set, long cycle)
{
    cfg::configSet(set).record.lngMeasureCycle = static_cast<int32_t>(cycle);
}
long ConfigSets::measureCycleNumber(int set) const { return cfg::configSet(set).record.typMeasureCycleDef.lngNumber; }
long ConfigSets::currentBank(int set) const { return cfg::configSet(set).record.lngCurrentBank; }
void ConfigSets::setCurrentBank(int set, long number)
{
    cfg::configSet(set).record.lngCurrentBank = static_cast<int32_t>(number);
}
long ConfigSets::currentTrigger(int set) const
{
    const ConfigSetRef s = cfg::configSet(set);
    return fnkCurrentTrigger(s.record, s.banks);
}
void ConfigSets::setProcessTime(int set, long time) { cfg::configSet(set).record.lngProcTime = static_cast<int32_t>(time); }
QString ConfigSets::groupText(int set, int index) const { return cfg::configSet(set).record.strGroup.at(static_cast<size_t>(index)); }

long ConfigSets::bankTriggerMode(int set, int bank) const
{
    return cfg::configSet(set).banks.at(static_cast<size_t>(bank)).lngTriggerMode;
}

// Only trigger modes 0..2 have slots. The result is the judgement category's first slot plus its
// row count in that mode, clamped to 0..kSlotCount. For example, a first slot of 20 with 8 rows
// gives 28 whenever kSlotCount is at least 28.
int ConfigSets::exchangedSlots(int set, int bank) const
{
    const ConfigSetRef s = cfg::configSet(set);
    const int32_t mode = s.banks.at(static_cast<size_t>(bank)).lngTriggerMode;
    if (mode < 0 || mode > 2)
        return 0;
    return std::clamp<int>(s.record.firstSlot(kJudgeCategory) + s.record.rowsInMode(kJudgeCategory, mode), 0, kSlotCount);
}

long ConfigSets::slotItem(int set, int bank, int slot) const { return unitOf(set, bank, slot).lngItem; }
void ConfigSets::setSlotItem(int set, int bank, int slot, long item) { unitOf(set, bank, slot).lngItem = static_cast<int32_t>(item); }

// The category is searched in the given bank. A slot that belongs to no category yields no keys.
std::vector<int32_t> ConfigSets::readableKeys(int set, int bank, int slot) const
{
    const int32_t c = fnkFindCategory(cfg::configSet(set).record.lngGroupIndex, bank, slot, set);
    if (c < 0)
        return {};
    return exchangedKeys(set, c, unitOf(set, bank, slot).lngItem);
}

void ConfigSets::setSlotPairs(int set, int bank, int slot, const std::vector<lnk::SlotPair>& pairs)
{
    storePairs(unitOf(set, bank, slot), pairs);
}

// Walks the unit's used pairs in order and keeps those whose number matches an exchanged key
// definition. Pairs with an unknown key number, or a key whose lngDef2 is not 0, are dropped.
std::vector<lnk::SlotPair> ConfigSets::writablePairs(int set, int bank, int slot) const
{
    const ConfigSetRef s = cfg::configSet(set);
    const int32_t group = s.record.lngGroupIndex;
    const int32_t c = fnkFindCategory(group, bank, slot, set);
    if (c < 0)
        return {};
    const typBankUnit& unit = unitOf(set, bank, slot);
    const int32_t index = fnkFindItemDef(group, c, unit.lngItem, set, 0);
    if (index < 0)
        return {};
    const typItemDef& def = s.tables.at(static_cast<size_t>(group)).typCategory[c].typItem[index];
    std::vector<lnk::SlotPair> out;
    for (int p = 0; p < unit.usedPairs(); ++p) {
        const int32_t k = fnkFindKeyDef(group, c, index, unit.lngPair[p][0], set, 0);
        if (k >= 0 && def.typKey[k].lngDef2 == 0)
            out.push_back({unit.lngPair[p][0], unit.lngPair[p][1]});
    }
    return out;
}

bool ConfigSets::tableRowOfSlot(int set, int slot) const { return tableRow(set, slot) != nullptr; }

// Also resets the pair count to 0, so setTableRowPairs has to follow to fill the pairs. A slot
// with no table row is ignored.
void ConfigSets::setTableRow(int set, int slot, long item)
{
    if (typBankUnit* row = tableRow(set, slot)) {
        row->lngUnit = slot;
        row->lngPairCount = 0;
        row->lngItem = static_cast<int32_t>(item);
    }
}

// Repeats tableRow's category search with bank -1, so the keys come from the same category as the
// row.
std::vector<int32_t> ConfigSets::tableRowKeys(int set, int slot) const
{
    const typBankUnit* row = tableRow(set, slot);
    if (!row)
        return {};
    return exchangedKeys(set, fnkFindCategory(cfg::configSet(set).record.lngGroupIndex, -1, slot, set), row->lngItem);
}

void ConfigSets::setTableRowPairs(int set, int slot, const std::vector<lnk::SlotPair>& pairs)
{
    if (typBankUnit* row = tableRow(set, slot))
        storePairs(*row, pairs);
}

// Gives false when the current bank number is missing from the banks. Success is judged by
// fnkTablesToBank returning -1.
bool ConfigSets::tablesToCurrentBank(int set)
{
    const ConfigSetRef s = cfg::configSet(set);
    const int32_t index = fnkFindBankIn(s.record, s.banks, s.record.lngCurrentBank);
    if (index < 0)
        return false;
    return fnkTablesToBank(s.record, s.banks, s.tables, index, s.record.lngGroupIndex, set) == -1;
}

QString ConfigSets::categoryName(int set, int category) const
{
    return cfg::configSet(set).record.strCategory.at(static_cast<size_t>(category));
}

// Uses the trigger mode of the current bank. Modes outside 0..2 give 0 rows.
int ConfigSets::categoryRows(int set, int category) const
{
    const long mode = currentTrigger(set);
    if (mode < 0 || mode > 2)
        return 0;
    return std::clamp<int>(cfg::configSet(set).record.rowsInMode(category, static_cast<int>(mode)), 0, kSlotCount);
}

int ConfigSets::categoryFirstSlot(int set, int category) const
{
    return cfg::configSet(set).record.firstSlot(category);
}

namespace {
// Reads the table of the record's group, reaching category and row through at().
const typBankUnit& row(int set, int category, int r)
{
    const ConfigSetRef s = cfg::configSet(set);
    return s.tables.at(static_cast<size_t>(s.record.lngGroupIndex)).typCategory.at(static_cast<size_t>(category)).typRow.at(
        static_cast<size_t>(r));
}

// The number, value and key definition of pair p of a row.
lnk::RowParam rowParam(int set, int category, const typBankUnit& unit, int p)
{
    const ConfigSetRef s = cfg::configSet(set);
    const int32_t group = s.record.lngGroupIndex;
    lnk::RowParam out;
    out.number = unit.lngPair[p][0];
    out.value = unit.lngPair[p][1];
    const int32_t index = fnkFindItemDef(group, category, unit.lngItem, set, 0);
    if (index < 0)
        return out;
    const int32_t k = fnkFindKeyDef(group, category, index, out.number, set, 0);
    out.defined = k >= 0;
    out.exchanged = out.defined
                    && s.tables.at(static_cast<size_t>(group)).typCategory[category].typItem[index].typKey[k].lngDef2 == 0;
    return out;
}
} // namespace

long ConfigSets::rowItem(int set, int category, int r) const
{
    return row(set, category, r).lngItem;
}

std::vector<lnk::RowParam> ConfigSets::rowParams(int set, int category, int r) const
{
    const typBankUnit& unit = row(set, category, r);
    std::vector<lnk::RowParam> out;
    for (int p = 0; p < unit.usedPairs(); ++p)
        out.push_back(rowParam(set, category, unit, p));
    return out;
}

// The bank:: qualification makes the call reach the namespace-level function, not this member,
// which would otherwise call itself.
bool ConfigSets::categoryValuesPass(int set, int category)
{
    return bank::categoryValuesPass(set, category);
}

// Copying a set onto itself does nothing. Otherwise subCopyConfig copies the record, banks and
// tables from one set to the other.
void ConfigSets::copySet(int from, int to)
{
    if (from == to)
        return;
    const ConfigSetRef s = cfg::configSet(from);
    const ConfigSetRef t = cfg::configSet(to);
    subCopyConfig(s.record, s.banks, s.tables, t.record, t.banks, t.tables, from, to, false);
}

// Reads at most the smaller of gLngChangeCount and the list's size. Only parameter-number and
// parameter-value changes count, and each must have its category, row and pair in range. A change
// whose pair lies at or past the row's used count is also skipped. The first change to each
// (category, row, pair) wins. For example, a number change and then a value change to pair 2 of
// row 3 give one entry, with number and value read from the staging row as it now stands.
std::vector<lnk::ChangedParam> ConfigSets::changedParams() const
{
    constexpr int kStaging = 1;
    std::vector<lnk::ChangedParam> out;
    std::set<std::tuple<int32_t, int32_t, int32_t>> seen;
    const int32_t count = std::min<int32_t>(gLngChangeCount, static_cast<int32_t>(gTypChangeList.size()));
    for (int32_t i = 0; i < count; ++i) {
        const typChange& c = gTypChangeList[static_cast<size_t>(i)];
        if (c.lngKind != ChgParamNumber && c.lngKind != ChgParamValue)
            continue;
        if (c.lngCategory < 0 || c.lngCategory >= kCategoryCount || c.lngRow < 0 || c.lngRow >= kSlotCount
            || c.lngPair < 0 || c.lngPair >= kPairCount)
            continue;
        const typBankUnit& unit = row(kStaging, c.lngCategory, c.lngRow);
        // Pairs beyond the row's count hold nothing to write.
        if (c.lngPair >= unit.usedPairs() || !seen.insert({c.lngCategory, c.lngRow, c.lngPair}).second)
            continue;
        const lnk::RowParam p = rowParam(kStaging, c.lngCategory, unit, c.lngPair);
        out.push_back({c.lngCategory, c.lngRow, p.number, p.value, p.defined, p.exchanged});
    }
    return out;
}

// Does nothing when the current bank number is not found among the banks.
void ConfigSets::setCurrentTriggerMode(int set, long mode)
{
    const ConfigSetRef s = cfg::configSet(set);
    const int32_t index = fnkFindBankIn(s.record, s.banks, s.record.lngCurrentBank);
    if (index >= 0)
        s.banks[static_cast<size_t>(index)].lngTriggerMode = static_cast<int32_t>(mode);
}

// A function-local static, built on the first call and returned by every call after it.
ConfigSets& configSets()
{
    static ConfigSets sets;
    return sets;
}

} // namespace bank
