/*
 * Moves a bank configuration between a configuration set and the amplifier, and holds the small
 * helpers for system settings, slot parameters, the communication log and the progress window.
 * fnkBankConfigFromAmps and writeEveryBank both go through runTransfer. runTransfer handles the
 * system settings, remembers the switching method read from the unit and switches it off, then
 * runs one BankPass over every bank, visiting items and then parameters. Afterwards it puts the
 * bank and method back and reads the processing time. The two directions differ only in the pass
 * lambdas and system-setting functions they plug in. fnkReadCurrentBank reads just the current
 * bank's table rows, and the Extra functions handle the measuring cycle in trigger mode 2.
 */
#include "link/bank_transfer.h"

#include "link/comm_log.h"
#include "link/command_builders.h"
#include "link/link_hooks.h"
#include "link/system_image.h"
#include "link/link_types.h"
#include "link/param_record.h"
#include "link/amplifier.h"
#include "platform/vb_number.h"
#include "lang/message_ids.h"

#include <exception>

namespace lnk {
namespace {
// The windows of the transfer, when the program has them.
BankTransferHooks* windows(Amplifier& amp)
{
    // Null when the program has no transfer windows; every progress wrapper below checks for that
    // and does nothing.
    return amp.bankTransfer();
}
} // namespace

void logBankStep(lnk::Amplifier& amp, const QString& step)
{
    // Steps are logged only when gLngCommLog is exactly 1.
    if (amp.image().gLngCommLog == 1)
        subCommLog(amp, step);
}

QString readSwitchingMethod(lnk::Amplifier& amp, long& method)
{
    return readSystemSetting(amp, 5, method);
}

QString readSystemBank(lnk::Amplifier& amp, long& bank)
{
    double v = 0;
    // The bank is read as parameter 8000 of the image's unit number in byte form. bank changes
    // only on a Normal response; otherwise the caller's value stays.
    const QString r = fnkReadParam(amp, QStringLiteral("8000"), amp.image().gIntUnitNo, v, FormatByte);
    if (r == enmResponseCode::Normal)
        bank = plat::vbCLngOrThrow(v);
    return r;
}

int progressStride(long bankBits)
{
    // Bank count (bits clamped to 0..3) times 83 slots times two visits, divided by 100. Bits 0
    // give 1.66, rounded to 2; bits 1 give 3.32, rounded to 3; bits 3 give 13.28, rounded to 13.
    const double visits = static_cast<double>(1L << (bankBits < 0 ? 0 : bankBits > 3 ? 3 : bankBits)) * 83 * 2 / 100;
    const int64_t k = plat::vbRoundHalfEven(visits).value_or(1);
    // Never below 1, so SlotVisits always gets a usable stride.
    return k < 1 ? 1 : static_cast<int>(k);
}
void transferHourglass(lnk::Amplifier& amp, bool busy)
{
    if (BankTransferHooks* w = windows(amp))
        w->hourglass(busy);
}
void showTransferProgress(lnk::Amplifier& amp, long caption, const QString& content)
{
    if (BankTransferHooks* w = windows(amp))
        w->showProgress(caption, content);
}
void stepTransferProgress(lnk::Amplifier& amp)
{
    if (BankTransferHooks* w = windows(amp))
        w->stepProgress();
}
void completeTransferProgress(lnk::Amplifier& amp)
{
    if (BankTransferHooks* w = windows(amp))
        w->completeProgress();
}
void closeTransferProgress(lnk::Amplifier& amp)
{
    if (BankTransferHooks* w = windows(amp))
        w->closeProgress();
}

// System settings are slot entries of slot 0 in byte form.
QString readSystemSetting(lnk::Amplifier& amp, long number, long& value)
{
    QString text = QString::number(number);
    double v = 0;
    const QString r = fnkReadSlotParam(amp, QStringLiteral("A"), text, 0, v, FormatByte);
    // value is assigned only on a Normal response, so after a failure the caller keeps its initial
    // value.
    if (r == enmResponseCode::Normal)
        value = plat::vbCLngOrThrow(v);
    return r;
}

QString writeSystemSetting(lnk::Amplifier& amp, long number, long value)
{
    QString text = QString::number(number);
    return fnkWriteSlotParam(amp, QStringLiteral("A"), text, 0, static_cast<double>(value), FormatByte);
}

QString writeSlotParamLong(lnk::Amplifier& amp, int32_t number, int slot, int32_t value)
{
    QString text = QString::number(number);
    // Slot parameters use the same write call with the other entry type and the long format.
    return fnkWriteSlotParam(amp, QStringLiteral("C"), text, slot, static_cast<double>(value), FormatLong);
}
} // namespace lnk

namespace {

// Both fnkReadCurrentBank's scans and progressStride use this slot count.
constexpr int kSlotCount = 83;
// Together with the next two values, an item that carries no parameters; exchangesParams excludes
// all three.
constexpr long kItemNoParams = 100;
constexpr long kItemUnreadable = 254;
constexpr long kItemNone = 255;
constexpr int kMethodNumber = 5;      // A005: bank switching method
constexpr long kStyleYesNoSecond = 4 + 256;   // Yes and No, No preselected
constexpr long kAnswerYes = 6;

const QString& ok()
{
    return enmResponseCode::Normal;
}

void hourglass(lnk::Amplifier& amp, bool busy)
{
    lnk::transferHourglass(amp, busy);
}
void showProgress(lnk::Amplifier& amp, long caption, const QString& content)
{
    lnk::showTransferProgress(amp, caption, content);
}
void closeProgress(lnk::Amplifier& amp)
{
    lnk::closeTransferProgress(amp);
}
void completeProgress(lnk::Amplifier& amp)
{
    lnk::completeTransferProgress(amp);
}

// Steps the progress window every stride-th slot visit.
class SlotVisits {
public:
    // A stride below 1 is raised to 1, so the modulo in visit never divides by zero.
    SlotVisits(lnk::Amplifier& amp, int stride) : amp_(amp), stride_(stride < 1 ? 1 : stride) {}
    void visit()
    {
        // With stride 3, visits 3, 6 and 9 step the window, and the others do not.
        if (++visits_ % stride_ == 0)
            lnk::stepTransferProgress(amp_);
    }

private:
    lnk::Amplifier& amp_;
    int stride_;
    long visits_ = 0;
};

long toLong(double value)
{
    return plat::vbCLngOrThrow(value);
}

bool exchangesParams(long item)
{
    return item != kItemUnreadable && item != kItemNone && item != kItemNoParams;
}

QString readSystem(lnk::Amplifier& amp, long number, long& value)
{
    return lnk::readSystemSetting(amp, number, value);
}

QString writeSystem(lnk::Amplifier& amp, long number, long value)
{
    return lnk::writeSystemSetting(amp, number, value);
}

QString readSlotParam(lnk::Amplifier& amp, int32_t number, int slot, int32_t& value)
{
    QString text = QString::number(number);
    double v = 0;
    const QString r = fnkReadSlotParam(amp, QStringLiteral("C"), text, slot, v, FormatLong);
    if (r == ok())
        value = toLong(v);
    return r;
}

QString writeSlotParam(lnk::Amplifier& amp, int32_t number, int slot, int32_t value)
{
    return lnk::writeSlotParamLong(amp, number, slot, value);
}

QString readSlotItem(lnk::Amplifier& amp, int slot, long& item)
{
    double v = 0;
    const QString r = fnkReadSlotUnit(amp, slot, v, FormatByte);
    if (r == ok())
        item = toLong(v);
    return r;
}

int bankCountOf(long bankBits)
{
    // Uses the same clamping as progressStride: bits 3 give 8 banks, and a negative value gives 1.
    return 1 << (bankBits < 0 ? 0 : bankBits > 3 ? 3 : bankBits);
}

QString describe(const std::exception& error)
{
    return QString::fromUtf8(error.what());
}

// After a failure while bank switching was off: puts the remembered bank back as the
// current one, in the set and in the amplifier system, and switching back to the
// remembered method. Best effort: each step's failure has shown its own message.
void restoreAfterFailure(lnk::Amplifier& amp, lnk::BankConfigSets& sets, int set, long bank, long method)
{
    // A requested end skips all restoring, including the set's current bank.
    if (amp.image().endRequested)
        return;
    sets.setCurrentBank(set, bank);
    lnk::logBankStep(amp, lnk::BankStep::RestoreBank);
    // The select result is ignored; the method is restored anyway unless an end was requested
    // meanwhile.
    fnkSelectBank(amp, set, bank);
    if (amp.image().endRequested)
        return;
    lnk::logBankStep(amp, lnk::BankStep::RestoreMethod);
    writeSystem(amp, kMethodNumber, method);
}

// Switches bank switching off after remembering the method. False when a step failed.
bool switchMethodOff(lnk::Amplifier& amp, long& method)
{
    lnk::logBankStep(amp, lnk::BankStep::ReadMethod);
    // The unit's current method is read into method before it is switched off, so the caller can
    // write it back.
    if (readSystem(amp, kMethodNumber, method) != ok())
        return false;
    lnk::logBankStep(amp, lnk::BankStep::MethodOff);
    return writeSystem(amp, kMethodNumber, 0) == ok();
}

// Makes the remembered bank current again and restores the method.
bool restoreBankAndMethod(lnk::Amplifier& amp, lnk::BankConfigSets& sets, int set, long bank, long method)
{
    sets.setCurrentBank(set, bank);
    lnk::logBankStep(amp, lnk::BankStep::RestoreBank);
    // If the bank cannot be selected, the method is still written back unless an end was
    // requested, but the result is false.
    if (fnkSelectBank(amp, set, bank) != ok()) {
        if (!amp.image().endRequested) {
            lnk::logBankStep(amp, lnk::BankStep::RestoreMethod);
            writeSystem(amp, kMethodNumber, method);
        }
        return false;
    }
    lnk::logBankStep(amp, lnk::BankStep::RestoreMethod);
    return writeSystem(amp, kMethodNumber, method) == ok();
}

// Reads the processing time into set 1; only a successful read changes it.
bool readProcessTime(lnk::Amplifier& amp, lnk::BankConfigSets& sets)
{
    double time = 0;
    QString response;
    // False only when the read itself fails. A non-Normal response leaves the stored time
    // unchanged but still counts as success.
    if (!fnkReadProcessTime(amp, time, &response))
        return false;
    // The time always goes into set 1, whatever set the transfer used.
    if (response == ok())
        sets.setProcessTime(1, toLong(time));
    return true;
}

// One pass over the banks of the set's range: each bank is made current in the set and
// in the amplifier system; a bank in use then goes through the item step and the
// parameter step, each visiting the bank's exchanged slots. False at the first failure.
struct BankPass {
    // These refer to BankStep names, which must outlive the pass.
    const QString& itemStep;
    const QString& paramStep;
    std::function<bool(int bank, int slot)> item;
    std::function<bool(int bank, int slot)> params;
};

bool runBankPass(lnk::Amplifier& amp, lnk::BankConfigSets& sets, int set, const BankPass& pass, int stride)
{
    const long bits = sets.systemSetting(set, 0);
    // A stride of 0 or less lets progressStride derive it from the bank bits.
    SlotVisits progress(amp, stride > 0 ? stride : lnk::progressStride(bits));
    for (int bank = 0; bank < bankCountOf(bits); ++bank) {
        sets.setCurrentBank(set, bank);
        lnk::logBankStep(amp, lnk::BankStep::SwitchBank);
        if (fnkSelectBank(amp, set, bank) != ok())
            return false;
        // A bank with trigger mode -1 is selected but not visited, and its slots add no progress
        // steps.
        if (sets.bankTriggerMode(set, bank) == -1)
            continue;
        // Slots 0 up to this count are visited, once in the item step and once in the parameter
        // step.
        const int slotTotal = sets.exchangedSlots(set, bank);
        lnk::logBankStep(amp, pass.itemStep);
        for (int slot = 0; slot < slotTotal; ++slot) {
            progress.visit();
            if (!pass.item(bank, slot))
                return false;
        }
        lnk::logBankStep(amp, pass.paramStep);
        for (int slot = 0; slot < slotTotal; ++slot) {
            progress.visit();
            if (!pass.params(bank, slot))
                return false;
        }
    }
    return true;
}

// Reads every bank of the set's range (step 4 of the read).
bool readBanks(lnk::Amplifier& amp, lnk::BankConfigSets& sets, int set, int stride)
{
    BankPass pass{lnk::BankStep::ReadItems, lnk::BankStep::ReadParams, {}, {}};
    pass.item = [&](int bank, int slot) {
        long item = 0;
        if (readSlotItem(amp, slot, item) != ok())
            return false;
        sets.setSlotItem(set, bank, slot, item);
        return true;
    };
    pass.params = [&](int bank, int slot) {
        std::vector<lnk::SlotPair> pairs;
        // The pairs are cleared first, so a slot whose item has no parameters ends with an empty
        // list.
        sets.setSlotPairs(set, bank, slot, pairs);
        if (!exchangesParams(sets.slotItem(set, bank, slot)))
            return true;
        // The first failed read stops the whole pass; pairs read so far are not stored.
        for (int32_t number : sets.readableKeys(set, bank, slot)) {
            int32_t value = 0;
            if (readSlotParam(amp, number, slot, value) != ok())
                return false;
            pairs.push_back({number, value});
        }
        sets.setSlotPairs(set, bank, slot, pairs);
        return true;
    };
    return runBankPass(amp, sets, set, pass, stride);
}

// Writes every bank of the set's range (step 5 of the write).
bool writeBanks(lnk::Amplifier& amp, lnk::BankConfigSets& sets, int set, int stride)
{
    BankPass pass{lnk::BankStep::WriteItems, lnk::BankStep::WriteParams, {}, {}};
    pass.item = [&](int bank, int slot) {
        return fnkWriteSlotUnit(amp, slot, static_cast<double>(sets.slotItem(set, bank, slot)), 1) == ok();
    };
    pass.params = [&](int bank, int slot) {
        if (!exchangesParams(sets.slotItem(set, bank, slot)))
            return true;
        // Only the pairs writablePairs returns are sent, and the first failed write stops the
        // pass.
        for (const lnk::SlotPair& pair : sets.writablePairs(set, bank, slot)) {
            if (writeSlotParam(amp, pair.number, slot, pair.value) != ok())
                return false;
        }
        return true;
    };
    return runBankPass(amp, sets, set, pass, stride);
}

} // namespace

namespace {

// The frame both directions share: the progress window, the system settings, bank
// switching off, every bank, the remembered bank and method back, the processing time.
// A failure while switching is off puts the remembered bank and method back first.
struct Transfer {
    long caption;
    QString content;
    const QString& systemStep;
    bool (*systemSettings)(lnk::Amplifier&, lnk::BankConfigSets&, int);
    bool (*banks)(lnk::Amplifier&, lnk::BankConfigSets&, int, int);
    bool writeEverySetting;   // gIntBankWriteMode 2 before the system settings
    int stride;               // slot visits between two progress steps; 0: by the bank count
};

bool runTransfer(lnk::Amplifier& amp, lnk::BankConfigSets& sets, int set, long remembered, const Transfer& t)
{
    // Closes the window and turns the hourglass off; every failure path returns through it.
    auto fail = [&amp] {
        closeProgress(amp);
        hourglass(amp, false);
        return false;
    };
    try {
        showProgress(amp, t.caption, t.content);
        // Mode 2 makes fnkWriteSystemSettings write all six settings whatever set 0 holds.
        if (t.writeEverySetting)
            amp.image().gIntBankWriteMode = 2;
        lnk::logBankStep(amp, t.systemStep);
        if (!t.systemSettings(amp, sets, set))
            return fail();
        long method = 0;
        // The method is read from the unit here, after the system settings, and only then switched
        // off.
        if (!switchMethodOff(amp, method))
            return fail();
        if (!t.banks(amp, sets, set, t.stride)) {
            // Bank and method go back before the failure is returned, so the unit is not left with
            // switching off.
            restoreAfterFailure(amp, sets, set, remembered, method);
            return fail();
        }
        // A failed restore skips the processing time; readProcessTime fails only when
        // fnkReadProcessTime itself fails.
        if (!restoreBankAndMethod(amp, sets, set, remembered, method) || !readProcessTime(amp, sets))
            return fail();
        completeProgress(amp);
        closeProgress(amp);
        return true;
    } catch (const std::exception& error) {
        // On an exception the window is closed, but neither the bank nor the method is restored.
        closeProgress(amp);
        lnk::linkReportError(amp, describe(error));
        hourglass(amp, false);
        return false;
    }
}

} // namespace

bool fnkBankConfigFromAmps(lnk::Amplifier& amp, lnk::BankConfigSets& sets, int set)
{
    hourglass(amp, true);
    // The set's current bank before the pass, which runTransfer makes current again at the end.
    const long remembered = sets.currentBank(set);
    // The read does not force write mode 2 and passes stride 0, so the stride comes from the bank
    // bits.
    const Transfer t{msg::kPleaseWait, QStringLiteral("Now Saving..."), lnk::BankStep::ReadSystem, &fnkReadSystemSettings,
                     &readBanks, false, 0};
    if (!runTransfer(amp, sets, set, remembered, t))
        return false;
    hourglass(amp, false);
    return true;
}

bool fnkBankConfigToAmps(lnk::Amplifier& amp, lnk::BankConfigSets& sets, int set)
{
    return lnk::writeEveryBank(amp, sets, set, true, msg::kWritingBanks, 0);
}

bool lnk::writeEveryBank(lnk::Amplifier& amp, BankConfigSets& sets, int set, bool ask, long caption, int stride)
{
    hourglass(amp, true);
    const long remembered = sets.currentBank(set);
    // When ask is false, as fnkBankConfigToAmpsOld passes after a unit error, the question is
    // skipped.
    if (ask) {
        // Both group names, each followed by a blank, are the one insert of the question.
        const QString groups = sets.groupText(set, 0) + QLatin1Char(' ') + sets.groupText(set, 1) + QLatin1Char(' ');
        const long answer = lnk::linkMessageBox(amp, msg::kPageSettingsChangedStart, kStyleYesNoSecond, groups);
        if (answer != kAnswerYes) {
            hourglass(amp, false);
            return false;
        }
    }
    const Transfer t{caption, QStringLiteral("Now Setting..."), BankStep::WriteSystem, &fnkWriteSystemSettings,
                     &writeBanks, true, stride};
    if (!runTransfer(amp, sets, set, remembered, t))
        return false;
    // The written message is shown after every successful transfer, whether or not the question
    // was asked.
    lnk::linkMessageBox(amp, msg::kSettingsWritten, lnk::LinkMsg::Information);
    hourglass(amp, false);
    return true;
}

bool fnkReadCurrentBank(lnk::Amplifier& amp, lnk::BankConfigSets& sets, int set)
{
    try {
        showProgress(amp, msg::kWritingBanks, QStringLiteral("Now Setting..."));
        // A stride of 2 steps the window on every second of the slot visits across both scans.
        SlotVisits progress(amp, 2);
        lnk::logBankStep(amp, lnk::BankStep::ReadItems);
        for (int slot = 0; slot < kSlotCount; ++slot) {
            progress.visit();
            // Slots without a table row still count as a visit, so the progress moves evenly.
            if (!sets.tableRowOfSlot(set, slot))
                continue;
            // A failed item read stores the unreadable value instead of stopping the read.
            long item = kItemUnreadable;
            if (readSlotItem(amp, slot, item) != ok())
                item = kItemUnreadable;
            sets.setTableRow(set, slot, item);
        }
        lnk::logBankStep(amp, lnk::BankStep::ReadParams);
        for (int slot = 0; slot < kSlotCount; ++slot) {
            progress.visit();
            if (!sets.tableRowOfSlot(set, slot))
                continue;
            const std::vector<int32_t> keys = sets.tableRowKeys(set, slot);
            if (keys.empty())
                continue;
            std::vector<lnk::SlotPair> pairs;
            for (int32_t number : keys) {
                int32_t value = 0;
                // A failed parameter read drops only that pair, and the others are still stored,
                // unlike in readBanks.
                if (readSlotParam(amp, number, slot, value) == ok())
                    pairs.push_back({number, value});
            }
            sets.setTableRowPairs(set, slot, pairs);
        }
        const bool copied = sets.tablesToCurrentBank(set);
        completeProgress(amp);
        closeProgress(amp);
        return copied;
    } catch (const std::exception& error) {
        closeProgress(amp);
        lnk::linkReportError(amp, describe(error));
        return false;
    }
}

bool fnkReadSystemSettings(lnk::Amplifier& amp, lnk::BankConfigSets& sets, int set)
{
    try {
        // Settings 0..5 go into set 0 whatever set is passed. Only a failed read of setting 0
        // aborts; other failures keep the old values.
        for (int number = 0; number <= kMethodNumber; ++number) {
            long value = 0;
            if (readSystem(amp, number, value) == ok()) {
                sets.setSystemSetting(0, number, value);
            } else if (number == 0) {
                // Without the bank count nothing that follows can be trusted.
                return false;
            }
        }
        sets.setAmpCount(0, toLong(amp.image().gDblChCount));
        // The measuring cycle is read for the given set, which uses that set's trigger mode.
        return fnkReadExtraSysParam(amp, sets, set);
    } catch (const std::exception& error) {
        lnk::linkReportError(amp, describe(error));
        return false;
    }
}

bool fnkWriteSystemSettings(lnk::Amplifier& amp, lnk::BankConfigSets& sets, int set)
{
    try {
        for (int number = 0; number <= kMethodNumber; ++number) {
            const long value = sets.systemSetting(set, number);
            // Outside mode 2, only settings that differ from set 0 are written. A differing
            // setting 0 or 1 switches to mode 2, so if setting 1 differs, settings 2 to 5 are
            // written even when they are equal.
            bool write = amp.image().gIntBankWriteMode == 2;
            if (!write && value != sets.systemSetting(0, number)) {
                if (number <= 1)
                    amp.image().gIntBankWriteMode = 2;
                write = true;
            }
            if (write && writeSystem(amp, number, value) != ok())
                return false;
            // With two amplifiers the calculation mode follows setting 1, even when that setting
            // was not written.
            if (number == 1 && sets.ampCount(set) == 2)
                fnkSetCalculationMode(amp, sets.systemSetting(set, 1));
        }
        return fnkWriteExtraSysParam(amp, sets, set);
    } catch (const std::exception& error) {
        lnk::linkMessageBox(amp, msg::kUnexpectedError, lnk::LinkMsg::Critical, describe(error), lnk::linkResString(amp, msg::kBankSettingsProcessingError));
        return false;
    }
}

bool fnkReadExtraSysParam(lnk::Amplifier& amp, lnk::BankConfigSets& sets, int set)
{
    try {
        // Only trigger mode 2 has a measuring cycle; otherwise this succeeds without a read.
        if (sets.currentTrigger(set) != 2)
            return true;
        long value = 0;
        const QString r = readSystem(amp, sets.measureCycleNumber(set), value);
        if (r != ok()) {
            lnk::linkMessageBox(amp, msg::kUnexpectedError, lnk::LinkMsg::Critical, r, lnk::linkResString(amp, msg::kBankSettingsProcessingError));
            return false;
        }
        // The read value is divided by 4 and rounded half to even, so 20 becomes 5.
        sets.setMeasureCycle(set, static_cast<long>(plat::vbRoundHalfEven(value / 4.0).value_or(0)));
        return true;
    } catch (const std::exception& error) {
        lnk::linkMessageBox(amp, msg::kUnexpectedError, lnk::LinkMsg::Critical, describe(error), lnk::linkResString(amp, msg::kBankSettingsProcessingError));
        return false;
    }
}

bool fnkWriteExtraSysParam(lnk::Amplifier& amp, lnk::BankConfigSets& sets, int set)
{
    try {
        if (sets.currentTrigger(set) != 2)
            return true;
        // The inverse of the read: a stored cycle of 5 is written as 20.
        const QString r = writeSystem(amp, sets.measureCycleNumber(set), sets.measureCycle(set) * 4);
        if (r != ok()) {
            lnk::linkMessageBox(amp, msg::kUnexpectedError, lnk::LinkMsg::Critical, r, lnk::linkResString(amp, msg::kBankSettingsProcessingError));
            return false;
        }
        return true;
    } catch (const std::exception& error) {
        lnk::linkMessageBox(amp, msg::kUnexpectedError, lnk::LinkMsg::Critical, describe(error), lnk::linkResString(amp, msg::kBankSettingsProcessingError));
        return false;
    }
}
