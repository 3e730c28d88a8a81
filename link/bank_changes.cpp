/*
 * Writes the differences between a configuration set and set 0 to the amplifier, copies a set's
 * tables into every bank, and reads the unit's state into set 0. fnkWriteBankChanges runs a check
 * for each category, and those checks set gIntBankWriteMode in the amplifier image. It then asks
 * the user and hands over to fnkApplyBankChanges, which writes the system settings and then the
 * category items and parameters. gIntBankWriteMode decides how much goes out: 0 sends only
 * parameters that differ from set 0, 1 adds the items, and 2 also sends every system setting. The
 * switching method stored by fnkSwitchMethodOff in mode 0 is kept in this file's state and written
 * back by any other mode.
 */
#include "link/bank_changes.h"

#include "link/command_builders.h"
#include "link/link_close.h"
#include "link/link_hooks.h"
#include "link/system_image.h"
#include "link/link_types.h"
#include "link/amplifier.h"
#include "link/param_record.h"
#include "platform/vb_number.h"
#include "lang/message_ids.h"

#include <algorithm>
#include <exception>

namespace {

constexpr long kAskStyleYesNoSecond = 4 + 256;   // Yes and No, No preselected
constexpr long kStyleWarning = 48;
constexpr long kAskAnswerYes = 6;
// System setting number of the bank switching method; reads of the system settings loop from
// number 0 up to and including this one.
constexpr int kSwitchMethodNumber = 5;
// Together with the next two values, a slot item that carries no parameters; slotItemHasParams
// returns false for any of the three.
constexpr long kSlotItemNoParams = 100;
constexpr long kSlotItemUnreadable = 254;
constexpr long kSlotItemNone = 255;
// The result of fnkSwitchMethodOff in mode 0 when fnkWriteSystemSettingsChecked fails; the method
// setting is then left untouched.
const QString kSystemNotWritten = QStringLiteral("1111");

// Shared by every call in this file: mode 0 of fnkSwitchMethodOff stores it, any other mode writes
// it back, and resetBankChangeGlobals sets it to 0.
long rememberedMethod = 0;

const QString& normalReply()
{
    return enmResponseCode::Normal;
}

bool online(const lnk::Amplifier& amp)
{
    // A zero gLngOnline makes both write steps skip the unit entirely and only copy set 1 into set
    // 0.
    return amp.image().gLngOnline != 0;
}

bool slotItemHasParams(long item)
{
    return item != kSlotItemUnreadable && item != kSlotItemNone && item != kSlotItemNoParams;
}

int banksInUse(long bankBits)
{
    // System setting 0 is clamped to 0..3 before the shift, so 2 gives 4 banks, a stored 7 gives
    // 8, and a negative value gives 1.
    return 1 << std::clamp<long>(bankBits, 0, 3);
}

bool askToWrite(lnk::Amplifier& amp, const lnk::BankChangeSets& sets, int set)
{
    // Both group names, each followed by a blank, are the one insert of the question.
    const QString groups = sets.groupText(set, 0) + QLatin1Char(' ') + sets.groupText(set, 1) + QLatin1Char(' ');
    // Counts as consent only when the returned answer equals kAskAnswerYes; any other value is
    // taken as no.
    return lnk::linkMessageBox(amp, msg::kPageSettingsChangedStart, kAskStyleYesNoSecond, groups) == kAskAnswerYes;
}

void reportNotWritten(lnk::Amplifier& amp, const QString& what)
{
    lnk::linkMessageBox(amp, msg::kWritingFailedFor, kStyleWarning, what);
}

QString categorySlotText(const lnk::BankChangeSets& sets, int set, int category, int slot)
{
    // For example, a category name followed by a blank and slot 12, used as the insert of the
    // not-written message.
    return sets.categoryName(set, category) + QLatin1Char(' ') + QString::number(slot);
}

// The amplifier's refusals: the reading may be tried again.
bool isRefusal(const QString& r)
{
    return r == enmResponseCode::SettingError || r == enmResponseCode::WrongMode
           || r == enmResponseCode::IllegalCommand;
}

// One reading of the unit's state into set 0; the response code of the first failure.
QString readUnitStateOnce(lnk::Amplifier& amp, lnk::BankChangeSets& sets)
{
    // Order matters: the bank goes first so the set refers to the right bank, then settings 0..5,
    // then the trigger mode, which decides whether a measuring cycle is read. The first non-Normal
    // response code is returned at once.
    long bank = 0;
    QString r = lnk::readSystemBank(amp, bank);
    if (r != normalReply())
        return r;
    sets.setCurrentBank(0, bank);
    lnk::logBankStep(amp, lnk::BankStep::ReadSystem);
    for (int number = 0; number <= kSwitchMethodNumber; ++number) {
        long value = 0;
        r = lnk::readSystemSetting(amp, number, value);
        if (r != normalReply())
            return r;
        sets.setSystemSetting(0, number, value);
    }
    // An exception from this conversion, or from any later one, is caught in fnkReadUnitState.
    sets.setAmpCount(0, plat::vbCLngOrThrow(amp.image().gDblChCount));
    // The trigger mode of the current bank: parameter 0 of the trigger unit in slot 0.
    QString modeNumber = QStringLiteral("0");
    double mode = 0;
    r = fnkReadSlotParam(amp, QStringLiteral("C"), modeNumber, 0, mode, FormatLong);
    if (r != normalReply())
        return r;
    // Must be stored before currentTrigger is asked below, because the test reads set 0's stored
    // trigger mode.
    sets.setCurrentTriggerMode(0, plat::vbCLngOrThrow(mode));
    // The measuring cycle exists only in trigger mode 2.
    if (sets.currentTrigger(0) == 2) {
        long cycle = 0;
        r = lnk::readSystemSetting(amp, sets.measureCycleNumber(0), cycle);
        if (r != normalReply())
            return r;
        // The value read is divided by 4 and rounded half to even: 10 gives 2.5 and becomes 2, and
        // 14 gives 3.5 and becomes 4. value_or(0) stores 0 when the rounding yields nothing.
        sets.setMeasureCycle(0, static_cast<long>(plat::vbRoundHalfEven(cycle / 4.0).value_or(0)));
    }
    // An empty string marks a failure without a response code; it is neither Normal nor a refusal,
    // so the caller ends without retrying.
    if (!fnkReadCurrentBank(amp, sets, 0))
        return QString();
    double time = 0;
    QString response;
    if (!fnkReadProcessTime(amp, time, &response))
        return QString();
    // The read itself worked but the unit answered with another code, which is passed on.
    if (response != normalReply())
        return response;
    sets.setProcessTime(0, plat::vbCLngOrThrow(time));
    return normalReply();
}

} // namespace

namespace lnk {
long rememberedSwitchingMethod()
{
    return rememberedMethod;
}

void resetBankChangeGlobals()
{
    rememberedMethod = 0;
}
} // namespace lnk

QString fnkWriteBankChangesOfSet(lnk::Amplifier& amp, lnk::BankChangeSets& sets, int set)
{
    // Only sets 0, 1 and 2 are accepted; any other number returns "False" without touching the
    // unit.
    if (set < 0 || set > 2)
        return QStringLiteral("False");
    return fnkWriteBankChanges(amp, sets, set);
}

QString fnkWriteBankChanges(lnk::Amplifier& amp, lnk::BankChangeSets& sets, int set)
{
    // The results are the strings "True" and "False", not the amplifier's response codes.
    const QString no = QStringLiteral("False");
    try {
        // The checks decide anew how much is written.
        amp.image().gIntBankWriteMode = 0;
        // Every category is checked before anything is asked or written. The first failing check
        // returns False, and its message has already been shown.
        for (int category = 0; category < lnk::BankChangeSets::kCategoryCount; ++category) {
            if (!fnkCheckBankChanges(amp, sets, set, category))
                return no;
        }
        if (!askToWrite(amp, sets, set))
            return no;
        lnk::showTransferProgress(amp, msg::kWritingBanks, QStringLiteral("Now Setting..."));
        // fnkApplyBankChanges handles the hourglass itself; the progress window is closed here
        // whether the write succeeded or not.
        const bool written = fnkApplyBankChanges(amp, sets, set);
        lnk::closeTransferProgress(amp);
        return written ? QStringLiteral("True") : no;
    } catch (const std::exception& error) {
        // An exception can leave the window open and the hourglass on in the middle of a transfer,
        // so both are reset before the error is reported.
        lnk::closeTransferProgress(amp);
        lnk::transferHourglass(amp, false);
        lnk::linkReportError(amp, QString::fromUtf8(error.what()));
        return no;
    }
}

bool fnkCheckBankChanges(lnk::Amplifier& amp, lnk::BankChangeSets& sets, int set, int category)
{
    // A difference in system setting 0 (the bank bits) or setting 1 sets mode 2, which makes
    // fnkWriteSystemSettings write all of them. A later differing row item in the loop below sets
    // the mode to 1.
    if (sets.systemSetting(set, 0) != sets.systemSetting(0, 0) || sets.systemSetting(set, 1) != sets.systemSetting(0, 1))
        amp.image().gIntBankWriteMode = 2;
    for (int row = 0; row < sets.categoryRows(set, category); ++row) {
        if (sets.rowItem(set, category, row) != sets.rowItem(0, category, row))
            amp.image().gIntBankWriteMode = 1;
    }
    // The result depends only on the value check; the write mode is a side effect that remains set
    // even when this returns false.
    return sets.categoryValuesPass(set, category);
}

bool fnkApplyBankChanges(lnk::Amplifier& amp, lnk::BankChangeSets& sets, int set)
{
    // The hourglass is on for the whole apply, and both exits below turn it off.
    lnk::transferHourglass(amp, true);
    // Set 0 takes the set only when the unit took it: otherwise it would show settings
    // that the amplifiers do not have.
    if (!fnkWriteSystemSettingsChecked(amp, sets, set) || !fnkWriteCategoryChanges(amp, sets, set)) {
        lnk::transferHourglass(amp, false);
        return false;
    }
    // Copying set 0 onto itself is skipped.
    if (set != 0)
        sets.copySet(set, 0);
    lnk::completeTransferProgress(amp);
    lnk::transferHourglass(amp, false);
    return true;
}

bool fnkWriteSystemSettingsChecked(lnk::Amplifier& amp, lnk::BankChangeSets& sets, int set)
{
    // While offline nothing is sent: set 1 is copied into set 0 whichever set was asked for, and
    // this counts as success.
    if (!online(amp)) {
        sets.copySet(1, 0);
        return true;
    }
    lnk::logBankStep(amp, lnk::BankStep::WriteSystem);
    if (fnkWriteSystemSettings(amp, sets, set))
        return true;
    // The failure message names the set's first group.
    reportNotWritten(amp, sets.groupText(set, 0));
    return false;
}

bool fnkWriteCategoryChanges(lnk::Amplifier& amp, lnk::BankChangeSets& sets, int set)
{
    if (!online(amp)) {
        sets.copySet(1, 0);
        return true;
    }
    constexpr int count = lnk::BankChangeSets::kCategoryCount;
    // Items are written only when a check found a difference (mode 1 or 2). Parameters always go
    // through fnkWriteCategoryParams, which in mode 0 skips the unchanged ones.
    if (amp.image().gIntBankWriteMode != 0) {
        lnk::logBankStep(amp, lnk::BankStep::WriteItems);
        for (int category = 0; category < count; ++category) {
            if (!fnkWriteCategoryItems(amp, sets, set, category)) {
                reportNotWritten(amp, sets.categoryName(set, category));
                return false;
            }
        }
    }
    lnk::logBankStep(amp, lnk::BankStep::WriteParams);
    for (int category = 0; category < count; ++category) {
        if (!fnkWriteCategoryParams(amp, sets, set, category)) {
            reportNotWritten(amp, sets.categoryName(set, category));
            return false;
        }
    }
    return true;
}

bool fnkWriteCategoryItems(lnk::Amplifier& amp, lnk::BankChangeSets& sets, int set, int category)
{
    const int first = sets.categoryFirstSlot(set, category);
    for (int row = 0; row < sets.categoryRows(set, category); ++row) {
        // The slot is the category's first slot plus the row. The progress steps even when the
        // write failed, before the loop stops.
        const QString r = fnkWriteSlotUnit(amp, first + row, static_cast<double>(sets.rowItem(set, category, row)), 1);
        lnk::stepTransferProgress(amp);
        if (r != normalReply())
            return false;
    }
    return true;
}

bool fnkWriteCategoryParams(lnk::Amplifier& amp, lnk::BankChangeSets& sets, int set, int category)
{
    const int first = sets.categoryFirstSlot(set, category);
    for (int row = 0; row < sets.categoryRows(set, category); ++row) {
        lnk::stepTransferProgress(amp);
        // The progress steps before the skip, so each row moves the bar once whether or not its
        // item has parameters.
        if (!slotItemHasParams(sets.rowItem(set, category, row)))
            continue;
        const int slot = first + row;
        // In mode 0, set 0's parameters for the row stand for what the unit holds. In any other
        // mode the list is empty, so every exchanged parameter is written.
        const std::vector<lnk::RowParam> current = amp.image().gIntBankWriteMode == 0 ? sets.rowParams(0, category, row)
                                                                          : std::vector<lnk::RowParam>{};
        for (const lnk::RowParam& p : sets.rowParams(set, category, row)) {
            // A parameter without a key definition is reported and skipped, and the remaining
            // parameters are still written.
            if (!p.defined) {
                reportNotWritten(amp, categorySlotText(sets, set, category, slot));
                continue;
            }
            if (!p.exchanged)
                continue;
            // Skipped when set 0 holds the same number with the same value, for example number 3
            // with value 10 in both sets.
            const bool unchanged = std::any_of(current.begin(), current.end(), [&](const lnk::RowParam& c) {
                return c.number == p.number && c.value == p.value;
            });
            if (unchanged)
                continue;
            // The first failing write stops the whole category and everything after it.
            if (lnk::writeSlotParamLong(amp, p.number, slot, p.value) != normalReply())
                return false;
        }
    }
    return true;
}

QString fnkSwitchMethodOff(lnk::Amplifier& amp, lnk::BankChangeSets& sets, int set, int mode)
{
    // Any nonzero mode writes the remembered method back without writing the system settings
    // again.
    if (mode != 0) {
        lnk::logBankStep(amp, lnk::BankStep::RestoreMethod);
        return lnk::writeSystemSetting(amp, kSwitchMethodNumber, rememberedMethod);
    }
    // The method comes from the set's stored settings, not from the unit, and is remembered before
    // the system settings are written.
    rememberedMethod = sets.systemSetting(set, kSwitchMethodNumber);
    if (!fnkWriteSystemSettingsChecked(amp, sets, set))
        return kSystemNotWritten;
    lnk::logBankStep(amp, lnk::BankStep::MethodOff);
    return lnk::writeSystemSetting(amp, kSwitchMethodNumber, 0);
}

bool fnkCopyTablesToAllBanks(lnk::Amplifier& amp, lnk::BankChangeSets& sets, int set)
{
    lnk::transferHourglass(amp, true);
    // The set's current bank is kept so it can be made current again after the loop.
    const long current = sets.currentBank(set);
    if (fnkSwitchMethodOff(amp, sets, set, 0) != normalReply()) {
        lnk::transferHourglass(amp, false);
        return false;
    }
    // Every value goes to every bank, whatever set 0 holds.
    amp.image().gIntBankWriteMode = 2;
    bool copied = true;
    // The loop stops at the first failure. The bank count comes from the set's setting 0; for
    // example, bits 2 give banks 0 to 3.
    for (int bank = 0; copied && bank < banksInUse(sets.systemSetting(set, 0)); ++bank) {
        sets.setCurrentBank(set, bank);
        lnk::logBankStep(amp, lnk::BankStep::SwitchBank);
        if (fnkSelectBank(amp, set, bank) != normalReply()) {
            copied = false;
            break;
        }
        // A bank whose trigger mode is -1 is still made current, but nothing is written to it.
        if (sets.bankTriggerMode(set, bank) == -1)
            continue;
        constexpr int count = lnk::BankChangeSets::kCategoryCount;
        for (int category = 0; copied && category < count; ++category)
            copied = fnkWriteCategoryItems(amp, sets, set, category);
        for (int category = 0; copied && category < count; ++category)
            copied = fnkWriteCategoryParams(amp, sets, set, category);
        if (copied)
            copied = sets.tablesToCurrentBank(set);
    }
    // The former current bank and method back, also after a failure.
    sets.setCurrentBank(set, current);
    // When an end is requested the unit is left as it is; only the set's current bank has been put
    // back.
    if (!amp.image().endRequested) {
        lnk::logBankStep(amp, lnk::BankStep::RestoreBank);
        const bool bankBack = fnkSelectBank(amp, set, current) == normalReply();
        // Both restores are tried even when the copy failed, and the method is restored only if no
        // end was requested after the bank select.
        const bool methodBack = !amp.image().endRequested && fnkSwitchMethodOff(amp, sets, set, 1) == normalReply();
        copied = copied && bankBack && methodBack;
    }
    lnk::transferHourglass(amp, false);
    return copied;
}

bool fnkBankConfigToAmpsOld(lnk::Amplifier& amp, lnk::BankChangeSets& sets, int set)
{
    // A nonzero unit error means the write is repeated: the question is skipped and the "again"
    // caption is used.
    const bool afterUnitError = amp.image().gIntUnitError != 0;
    // The bank is clamped to 0..7 before the slot count is looked up.
    const int bank = static_cast<int>(std::clamp<long>(sets.currentBank(set), 0, 7));
    // Each exchanged slot is visited twice and the total is divided by 100. For example, 83 slots
    // give 1.66, rounded to 2; 20 slots give 0.4, rounded to 0 and then raised to 1.
    const double visits = sets.exchangedSlots(set, bank) * 2 / 100.0;
    const int stride = static_cast<int>(std::max<int64_t>(1, plat::vbRoundHalfEven(visits).value_or(1)));
    return lnk::writeEveryBank(amp, sets, set, !afterUnitError,
                               afterUnitError ? msg::kWritingBanksAgain : msg::kWritingBanks, stride);
}

bool fnkWriteChangeList(lnk::Amplifier& amp, lnk::BankChangeSets& sets, int set)
{
    try {
        // The question names set 1's groups whatever set is passed.
        if (!askToWrite(amp, sets, 1))
            return false;
        lnk::transferHourglass(amp, true);
        lnk::showTransferProgress(amp, msg::kWritingBanks, QStringLiteral("Now Setting..."));
        lnk::logBankStep(amp, lnk::BankStep::WriteParams);
        for (const lnk::ChangedParam& change : sets.changedParams()) {
            lnk::stepTransferProgress(amp);
            if (!change.defined) {
                reportNotWritten(amp, sets.categoryName(set, change.category));
                continue;
            }
            if (!change.exchanged)
                continue;
            // The change's row is offset from the first slot of its category in the given set.
            const int slot = sets.categoryFirstSlot(set, change.category) + change.row;
            // The first failed write closes the window and stops; changes after it are not
            // written.
            if (lnk::writeSlotParamLong(amp, change.number, slot, change.value) != normalReply()) {
                lnk::closeTransferProgress(amp);
                lnk::transferHourglass(amp, false);
                return false;
            }
        }
        lnk::completeTransferProgress(amp);
        lnk::closeTransferProgress(amp);
        lnk::transferHourglass(amp, false);
        return true;
    } catch (const std::exception& error) {
        lnk::closeTransferProgress(amp);
        lnk::transferHourglass(amp, false);
        lnk::linkReportError(amp, QString::fromUtf8(error.what()));
        return false;
    }
}

bool fnkReadUnitState(lnk::Amplifier& amp, lnk::BankChangeSets& sets, int endOnFailure)
{
    try {
        for (;;) {
            // Each pass reads everything again from the start; only a refusal the user chooses to
            // retry loops.
            const QString r = readUnitStateOnce(amp, sets);
            if (r == normalReply()) {
                if (lnk::BankTransferHooks* windows = amp.bankTransfer())
                    windows->refreshPanel();
                // The freshly read set 0 is mirrored into sets 1 and 2 so that neither shows a
                // difference.
                sets.copySet(0, 1);
                sets.copySet(0, 2);
                return true;
            }
            // A requested end or pending close stops without a message and without retrying.
            if (amp.image().endRequested || amp.image().closePending)
                return false;
            if (isRefusal(r)) {
                if (lnk::linkMessageBox(amp, msg::kWrongOperatingMode, lnk::LinkMsg::RetryCancel | lnk::LinkMsg::Information) == lnk::LinkMsg::Retry)
                    continue;
                // The program ends through its normal close, which saves the settings.
                lnk::markFailureTold();
                lnk::linkCloseProgram(amp);
                return false;
            }
            // Only the value -1 ends the application here; other values just return false.
            if (endOnFailure == -1)
                lnk::linkAppEnd(amp);
            return false;
        }
    } catch (const std::exception& error) {
        lnk::linkReportError(amp, QString::fromUtf8(error.what()));
        if (endOnFailure == -1)
            lnk::linkAppEnd(amp);
        return false;
    }
}
