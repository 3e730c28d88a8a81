#pragma once
// The program's three configuration sets as the bank transfer of the link sees them.
#include "link/bank_transfer.h"

namespace bank {

class ConfigSets : public lnk::BankConfigSets {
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
};

// The sets of the running program.
ConfigSets& configSets();

} // namespace bank
