#pragma once
// The older transfers of the bank configuration: they write only what differs between a
// configuration set (as a rule the staging set 1) and the current set 0, category by
// category of the current bank, or the list of differences of the last compare; they
// copy the tables into every bank, and read the state of the unit's current bank. They
// work on the category tables of a set, which the configuration model offers through
// lnk::BankChangeSets.
#include "link/bank_transfer.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace lnk { class Amplifier; }

namespace lnk {

// One stored pair of a table row and what its key definition says of it.
struct RowParam {
    int32_t number = 0;
    int32_t value = 0;
    bool defined = false;     // the item has a key definition of that number
    bool exchanged = false;   // that definition is a unit parameter (filter flag 0)
};

// A parameter that the last compare found different: the category row it sits in and
// the value of the staging set.
struct ChangedParam {
    int category = 0;
    int row = 0;
    int32_t number = 0;
    int32_t value = 0;
    bool defined = false;     // the row's item has a key definition of that number
    bool exchanged = false;   // that definition is a unit parameter
};

class BankChangeSets : public BankConfigSets {
public:
    static constexpr int kCategoryCount = 6;

    virtual QString categoryName(int set, int category) const = 0;
    // Rows of the category in the trigger mode of the set's current bank.
    virtual int categoryRows(int set, int category) const = 0;
    virtual int categoryFirstSlot(int set, int category) const = 0;
    virtual long rowItem(int set, int category, int row) const = 0;
    virtual std::vector<RowParam> rowParams(int set, int category, int row) const = 0;
    // Checks every stored value of the category in the set's current bank against its
    // key definition; false at the first that fails (the check has shown its message).
    virtual bool categoryValuesPass(int set, int category) = 0;
    // Copies one set into another (not the definitions).
    virtual void copySet(int from, int to) = 0;
    // The parameter values and numbers that the last compare found different.
    virtual std::vector<ChangedParam> changedParams() const = 0;
    // Trigger mode of the set's current bank, as the unit reported it.
    virtual void setCurrentTriggerMode(int set, long mode) = 0;
};

// The bank switching method remembered by fnkSwitchMethodOff.
long rememberedSwitchingMethod();
// The remembered method back to 0.
void resetBankChangeGlobals();

} // namespace lnk

QString fnkWriteBankChangesOfSet(lnk::Amplifier& amp, lnk::BankChangeSets& sets, int set);
QString fnkWriteBankChanges(lnk::Amplifier& amp, lnk::BankChangeSets& sets, int set);
bool fnkCheckBankChanges(lnk::Amplifier& amp, lnk::BankChangeSets& sets, int set, int category);
bool fnkApplyBankChanges(lnk::Amplifier& amp, lnk::BankChangeSets& sets, int set);
bool fnkWriteSystemSettingsChecked(lnk::Amplifier& amp, lnk::BankChangeSets& sets, int set);
bool fnkWriteCategoryChanges(lnk::Amplifier& amp, lnk::BankChangeSets& sets, int set);
bool fnkWriteCategoryItems(lnk::Amplifier& amp, lnk::BankChangeSets& sets, int set, int category);
bool fnkWriteCategoryParams(lnk::Amplifier& amp, lnk::BankChangeSets& sets, int set, int category);
// mode 0: bank switching off (the response code; "1111" when the system settings could
// not be written); any other mode: the remembered method back.
QString fnkSwitchMethodOff(lnk::Amplifier& amp, lnk::BankChangeSets& sets, int set, int mode);
bool fnkCopyTablesToAllBanks(lnk::Amplifier& amp, lnk::BankChangeSets& sets, int set);
bool fnkBankConfigToAmpsOld(lnk::Amplifier& amp, lnk::BankChangeSets& sets, int set);
bool fnkWriteChangeList(lnk::Amplifier& amp, lnk::BankChangeSets& sets, int set);
// endOnFailure -1: a failure other than the amplifier's refusals ends the program.
bool fnkReadUnitState(lnk::Amplifier& amp, lnk::BankChangeSets& sets, int endOnFailure);
