/*
 * Declares ConfigSets, the program's implementation of the link's BankChangeSets interface,
 * through which bank transfers read and write the configuration sets. Each member takes the set
 * index first, except copySet, which takes a source and a target set, and changedParams, which
 * takes none. Banks, slots, table rows and categories are addressed by further indices within the
 * chosen set. Callers get the running program's instance from configSets() and pass it with a set
 * number, as the bank panel does with set 0 when reading banks and set 1 when writing an imported
 * file.
 */
#pragma once
// The program's three configuration sets as the bank transfers of the link see them.
#include "link/bank_changes.h"

namespace bank {

// All public members override BankChangeSets, and the declaration adds no state of its own.
class ConfigSets : public lnk::BankChangeSets {
public:
    long systemSetting(int set, int number) const override;
    void setSystemSetting(int set, int number, long value) override;
    long ampCount(int set) const override;
    void setAmpCount(int set, long count) override;
    long measureCycle(int set) const override;
    void setMeasureCycle(int set, long cycle) override;
    long measureCycleNumber(int set) const override;
    long currentBank(int set) const override;
    void setCurrentBank(int set, long number) override;
    long currentTrigger(int set) const override;
    void setProcessTime(int set, long time) override;
    QString groupText(int set, int index) const override;
    long bankTriggerMode(int set, int bank) const override;
    int exchangedSlots(int set, int bank) const override;
    long slotItem(int set, int bank, int slot) const override;
    void setSlotItem(int set, int bank, int slot, long item) override;
    std::vector<int32_t> readableKeys(int set, int bank, int slot) const override;
    void setSlotPairs(int set, int bank, int slot, const std::vector<lnk::SlotPair>& pairs) override;
    std::vector<lnk::SlotPair> writablePairs(int set, int bank, int slot) const override;
    bool tableRowOfSlot(int set, int slot) const override;
    void setTableRow(int set, int slot, long item) override;
    std::vector<int32_t> tableRowKeys(int set, int slot) const override;
    void setTableRowPairs(int set, int slot, const std::vector<lnk::SlotPair>& pairs) override;
    bool tablesToCurrentBank(int set) override;

    QString categoryName(int set, int category) const override;
    int categoryRows(int set, int category) const override;
    int categoryFirstSlot(int set, int category) const override;
    long rowItem(int set, int category, int row) const override;
    std::vector<lnk::RowParam> rowParams(int set, int category, int row) const override;
    bool categoryValuesPass(int set, int category) override;
    void copySet(int from, int to) override;
    std::vector<lnk::ChangedParam> changedParams() const override;
    void setCurrentTriggerMode(int set, long mode) override;
};

// The sets of the running program.
ConfigSets& configSets();

} // namespace bank
