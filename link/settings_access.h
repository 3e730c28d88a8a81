#pragma once
// The settings of the amplifier as a screen reaches them: parameter reads and writes,
// operations, the probe of a channel, the block of an amplifier type, a page's group and
// the read-all of the current channel. The groups a few screens use beside these are
// roles of their own (slot_access.h, wizard_reads.h, channel_identity.h, bank_steps.h,
// image_defaults.h, range_areas.h). The amplifier (amplifier.h) is the program's; a test
// hands in one of its own or a fake.
#include "link/system_role.h"

#include <QString>
#include <cstdint>
#include <functional>

namespace lnk {

class SettingsAccess : public virtual SystemRole {
public:
    // Parameter read "0201" of a channel, the value decoded by format (link_codes.h).
    virtual QString readParam(const QString& code, int channel, double& value, int format) = 0;
    // Parameter write "0202" of a channel; byteFlag non-zero: the byte form.
    virtual QString writeParam(const QString& code, int channel, double value, int byteFlag) = 0;
    // Operation "3005" with its information; noDialog non-zero: no response messages.
    virtual QString sendOperation(const QString& op, int channel, const QString& info, int noDialog) = 0;
    // Operation with a value (fnkSendOperationValue).
    virtual QString sendOperationValue(const QString& op, int channel, double value) = 0;
    // The after-change operation ("97" to channel 0, "0000"), without response messages.
    virtual QString sendAfterChange() = 0;
    // Probe of a type-0 channel.
    virtual bool probeChannel(int channel) = 0;
    // The block of an amplifier type (endFlag -1: a failed read ends the program).
    virtual bool readTypeBlock(int type, int16_t endFlag) = 0;
    // The group of settings of a settings page (0..9) of the current channel.
    virtual bool readGroup(int page, int16_t endFlag) = 0;
    // Every setting of the current channel (fnkReadAllSettings).
    virtual bool readAllSettings() = 0;
    // The calculation mode (0..2) of a two-channel unit, on both amplifiers
    // (fnkSetCalculationMode); false when an amplifier refused it.
    virtual bool setCalculationMode(long mode) = 0;
    // Waits until no exchange is under way, at most limitMs, letting events run; a link
    // without exchanges of its own (a fake) has nothing to wait for.
    virtual void waitLinkFree(long /*limitMs*/) {}
    // What the box of a line lost under the coming exchanges adds to its text (how far
    // the work under way went); an empty function adds nothing. A link that cannot lose
    // its line (a fake) keeps nothing.
    virtual void setLostLineNote(std::function<QString()> /*note*/) {}

protected:
    ~SettingsAccess() = default;
};

} // namespace lnk
