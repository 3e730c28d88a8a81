#pragma once
// The settings access of the interface unit's window and the judgement values: the slot
// entries of a bank, a parameter write in the frame of another address, and the close
// asked for from a response box, beside the reads and writes of settings_access.h.
#include "link/settings_access.h"

#include <QString>

namespace lnk {

class SlotAccess : public virtual SettingsAccess {
public:
    // A parameter write as writeParam, in the frame of another address (header: the
    // address part of an interface unit's ACU frame).
    virtual QString writeParamWithHeader(const QString& code, int channel, double value, int byteFlag,
                                         const QString& header) = 0;
    // Slot entries of a bank (fnkReadSlotParam, fnkWriteSlotParam): number holds a number
    // on entry and the family letter with the hex3 of the number on return (online).
    virtual QString readSlotParam(const QString& family, QString& number, int slot, double& value, int format) = 0;
    virtual QString writeSlotParam(const QString& family, QString& number, int slot, double value, int format) = 0;
    // Cancel in the box that answered a failed exchange: the program's normal close.
    virtual void closeFromResponseBox() = 0;

protected:
    ~SlotAccess() = default;
};

} // namespace lnk
