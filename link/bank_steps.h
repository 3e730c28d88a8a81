#pragma once
// The banks as the bank panel reaches them: a step name into the communication log, the
// switching method, the bank the system has current, a bank made current (fnkSelectBank),
// the processing time (fnkReadProcessTime), and a configuration set's current bank, read
// of every bank and write of every bank (fnkReadCurrentBank, fnkBankConfigFromAmps,
// fnkBankConfigToAmps).
#include "link/system_role.h"

#include <QString>

namespace lnk {

class BankConfigSets;

class BankSteps : public virtual SystemRole {
public:
    virtual void logBankStep(const QString& step) = 0;
    virtual QString readSwitchingMethod(long& method) = 0;
    virtual QString readSystemBank(long& bank) = 0;
    virtual QString selectBank(long configSet, long bank) = 0;
    virtual bool readProcessTime(double& processTime, QString* response) = 0;
    virtual bool readCurrentBank(BankConfigSets& sets, int set) = 0;
    virtual bool bankConfigFromAmps(BankConfigSets& sets, int set) = 0;
    virtual bool bankConfigToAmps(BankConfigSets& sets, int set) = 0;

protected:
    ~BankSteps() = default;
};

} // namespace lnk
