#pragma once
// The settings of the amplifier as a screen reaches them: parameter reads and writes,
// operations, the probe of a channel, the block of an amplifier type, a page's group and
// the read-all of the current channel. The amplifier (amplifier.h) is the program's; a
// test hands in one of its own or a fake.
#include "link/link_types.h"

#include <QString>
#include <cstdint>
#include <functional>

namespace lnk {

class BankConfigSets;
struct SystemImage;

class SettingsAccess {
public:
    // The state of the amplifier system this access reads into and writes from: the
    // parameter image of the current channel, the channels and their types, the flags
    // (system_image.h). A fake holds one of its own, which its test sets.
    virtual SystemImage& image() = 0;

    // Parameter read "0201" of a channel, the value decoded by format (link_codes.h).
    virtual QString readParam(const QString& code, int channel, double& value, int format) = 0;
    // Parameter write "0202" of a channel; byteFlag non-zero: the byte form.
    virtual QString writeParam(const QString& code, int channel, double value, int byteFlag) = 0;
    // Operation "3005" with its information; noDialog non-zero: no response messages.
    virtual QString sendOperation(const QString& op, int channel, const QString& info, int noDialog) = 0;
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

    // --- The settings pages, the settings files and the bank panel ---
    // A parameter write as writeParam, in the frame of another address (header: the
    // address part of an interface unit's ACU frame).
    virtual QString writeParamWithHeader(const QString& code, int channel, double value, int byteFlag,
                                         const QString& header) = 0;
    // Operation with a value (fnkSendOperationValue).
    virtual QString sendOperationValue(const QString& op, int channel, double value) = 0;
    // Slot entries of a bank (fnkReadSlotParam, fnkWriteSlotParam): number holds a number
    // on entry and the family letter with the hex3 of the number on return (online).
    virtual QString readSlotParam(const QString& family, QString& number, int slot, double& value, int format) = 0;
    virtual QString writeSlotParam(const QString& family, QString& number, int slot, double value, int format) = 0;
    // Cancel in the box that answered a failed exchange: the program's normal close.
    virtual void closeFromResponseBox() = 0;
    // The default set of an amplifier type into the image (fnkLoadDefaults), and the
    // image's levels moved to another decimal code (subRescaleOnPointChange).
    virtual void loadDefaults(int16_t ampType) = 0;
    virtual void rescaleOnPointChange(int16_t ampType, int32_t oldCode, int32_t newCode) = 0;
    // The banks: a step name into the communication log, the switching method, the bank
    // the system has current, a bank made current (fnkSelectBank), the processing time
    // (fnkReadProcessTime), and a configuration set's current bank, read of every bank and
    // write of every bank (fnkReadCurrentBank, fnkBankConfigFromAmps, fnkBankConfigToAmps).
    virtual void logBankStep(const QString& step) = 0;
    virtual QString readSwitchingMethod(long& method) = 0;
    virtual QString readSystemBank(long& bank) = 0;
    virtual QString selectBank(long configSet, long bank) = 0;
    virtual bool readProcessTime(double& processTime, QString* response) = 0;
    virtual bool readCurrentBank(BankConfigSets& sets, int set) = 0;
    virtual bool bankConfigFromAmps(BankConfigSets& sets, int set) = 0;
    virtual bool bankConfigToAmps(BankConfigSets& sets, int set) = 0;

    // --- The adjustment wizards ---
    // The display range of the current channel for the scaling wizard (fnkReadDisplayRange;
    // end flag as readTypeBlock). A fake reads nothing and gives false.
    virtual bool readDisplayRange(int16_t /*endFlag*/) { return false; }
    // The value range, decimal code and factor of the scaling wizards (fnkReadScalingRange);
    // a failed read stops with the outputs as set so far. A fake leaves them as they are.
    virtual void readScalingRange(double& /*upper*/, double& /*lower*/, int32_t& /*decimalCode*/,
                                  double& /*factor*/) {}
    // "C000" of the current channel; true when it answered (fnkProbeHighThreshold). A fake
    // gives false.
    virtual bool probeHighThreshold() { return false; }

    // --- Logging, the channel header and the digital display ---
    // The type code ("D5") and the firmware number ("D4") of a channel, one element each,
    // the link's response messages shown.
    virtual Answer readTypeCode(int channel) = 0;
    virtual Answer readFirmware(int channel) = 0;

    // --- The graph screen ---
    // One element of an area of a channel's display range, read for a graph window whose
    // output is on another channel than the current one: the decimal code "D3", the upper
    // end "D1" or the lower end "D2" (fnkReadArea).
    virtual Answer readRangeArea(const QString& area, int channel) = 0;

protected:
    ~SettingsAccess() = default;
};

} // namespace lnk
