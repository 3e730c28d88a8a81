/*
 * Works on the global configuration tables for the bank panel. subListBankOutputs walks set 0's
 * judgement rows to list the current bank's outputs. fnkCheckObjectValue checks one stored value
 * against its key's range and decimal places, and categoryValuesPass runs that check over every
 * used pair of one category in a set's current bank. gStrCheckContext holds a line naming the
 * value under check; it is cleared on entry and at every return.
 */
#include "settings_screen/bank_routines.h"

#include "frame/config/app_config.h"
#include "frame/core/messages.h"
#include "frame/core/user_numbers.h"
#include "link/amp_catalogue.h"
#include "link/system_image.h"
#include "platform/message_box.h"
#include "platform/vb_number.h"
#include "lang/message_ids.h"

#include <QCoreApplication>

// Element 0 is a placeholder, so a one-element vector means no outputs.
std::vector<int16_t> gAryBankOutputs{0};

namespace bank {
bool bankOutputsEmpty()
{
    // A size of 0 also counts as empty.
    return gAryBankOutputs.size() <= 1;
}
void resetBankRoutineGlobals()
{
    gAryBankOutputs.assign(1, 0);
}
} // namespace bank

namespace {

constexpr int32_t kItemNone = ItemNone;
constexpr int32_t kItemUnreadable = ItemUnreadable;

// Digits after the decimal point of the value's general text.
int decimals(double value)
{
    const QString text = plat::vbStr(value);
    const int dot = text.indexOf(QLatin1Char('.'));
    // Example: the text "2.5" has its dot at 1 in a size of 3, giving 1; "12" has no dot, giving
    // 0.
    return dot < 0 ? 0 : static_cast<int>(text.size() - dot - 1);
}

} // namespace

void subListBankOutputs()
{
    // Reset first, so an early return or an error leaves the list empty.
    gAryBankOutputs.assign(1, 0);
    try {
        const typAppConfig& rec = gTypAppConfig;
        // at() throws for a group or layout index out of range; the catch below reports it and
        // ends the program.
        const typConfigGroup& group = gTypCfgTable.at(static_cast<size_t>(rec.lngGroupIndex));
        const typBankUnit& trigger = group.typCategory[CatTrigger].typRow.at(static_cast<size_t>(rec.lngUnitLayout[0]));
        const int32_t mode = trigger.lngPair[0][1];
        // Only trigger modes 0 to 2 are valid; any other mode leaves the list empty.
        if (mode < 0 || mode > 2)
            return;
        const typCategoryTable& judge = group.typCategory[CatJudge];
        for (int r = 0; r < rec.rowsInMode(CatJudge, mode) && r < kSlotCount; ++r) {
            const typBankUnit& row = judge.typRow[r];
            const int32_t source = row.lngPair[0][1];
            // Rows whose item or source is none or unreadable have no output.
            if (row.lngItem == kItemNone || row.lngItem == kItemUnreadable || source == kItemNone
                || source == kItemUnreadable)
                continue;
            // The source is an absolute slot; subtracting layout entry 12 gives the calculation
            // row, e.g. source 40 with entry 32 gives row 8.
            const int32_t calcRow = source - rec.lngUnitLayout[12];
            if (calcRow < 0 || calcRow >= kSlotCount)
                continue;
            const int32_t item = group.typCategory[CatCalc].typRow[calcRow].lngItem;
            // The judgement row index r is stored, not the calculation row, and only when set 0
            // defines the calculation item.
            if (fnkFindItemDef(rec.lngGroupIndex, CatCalc, item, 0, 0) >= 0)
                gAryBankOutputs.push_back(static_cast<int16_t>(r));
        }
    } catch (const std::exception& error) {
        subReportError(error);
        subAppEnd();
    }
}

bool fnkCopyBankConfigSets(lnk::SystemImage& image, int /*notUsed*/)
{
    // The unit number is reset before both copies; the result is always true.
    image.gIntUnitNo = 0;
    subCopyConfig01();
    subCopyConfig02();
    return true;
}

// Follows the VB convention: -1 passes and 0 fails. A slot outside the table, or an item with no
// definition, also returns -1.
long fnkCheckObjectValue(QVariant& value, int32_t maximum, int32_t minimum, int32_t /*notUsed*/, int32_t category,
                         int16_t slot, int16_t keyIndex)
{
    gStrCheckContext.clear();
    // Its destructor clears the context line at every return.
    struct ClearContext {
        ~ClearContext() { gStrCheckContext.clear(); }
    } clearAtEnd;

    const typAppConfig& rec = gTypAppConfigCopy;
    const int32_t group = rec.lngGroupIndex;
    const typCategoryTable& table = gTypCfgTableCopy.at(static_cast<size_t>(group)).typCategory.at(static_cast<size_t>(category));
    // The slot becomes a row by subtracting the category's first slot.
    const int32_t row = slot - rec.firstSlot(category);
    if (row < 0 || row >= kSlotCount)
        return -1;
    const int32_t itemIndex = fnkFindItemDef(group, category, table.typRow[row].lngItem, 1, 0);
    if (itemIndex < 0)
        return -1;
    const typItemDef& item = table.typItem[itemIndex];
    const typParamDef& key = item.typKey.at(static_cast<size_t>(keyIndex));
    // The line naming the value goes in front of the messages that follow.
    gStrCheckContext = rec.strCategory[category] + QStringLiteral("  ") + item.strName + QStringLiteral("  ") + key.strName
                       + QStringLiteral(" = ") + value.toString() + QStringLiteral("   ") + QStringLiteral("\n");

    const QString text = value.toString().trimmed();
    if (!plat::vbIsNumeric(text)) {
        fnkMessageBox(msg::kEnterANumber, vbExclamation);
        return 0;
    }
    // A divisor of 0 is treated as 1.
    const double divisor = key.lngDivisor == 0 ? 1.0 : static_cast<double>(key.lngDivisor);
    const double v = plat::vbVal(text) / divisor;
    // The value is replaced by its divided form even when a later check fails.
    value = v;
    // Example: minimum 0, maximum 1000 and divisor 10 give a range of 0 to 100, so a typed 55
    // becomes 5.5 and passes.
    const double lo = minimum / divisor;
    const double hi = maximum / divisor;
    if (v < lo || v > hi) {
        fnkMessageBox(msg::kEnterAValueFrom, vbExclamation, core::shownNumber(lo), core::shownNumber(hi));
        return 0;
    }
    // The upper limit fixes how many decimals are allowed: with a limit of 100, the value 5.5
    // fails, while with 100.5 it passes.
    if (decimals(v) > decimals(hi)) {
        fnkMessageBox(msg::kTooManyDecimalPlaces, vbExclamation);
        return 0;
    }
    return -1;
}

bool fnkCheckCategoryValues(int32_t category)
{
    // The settings screen checks configuration set 1.
    return bank::categoryValuesPass(1, category);
}

bool bank::categoryValuesPass(int set, int32_t category)
{
    const ConfigSetRef s = cfg::configSet(set);
    const typAppConfig& rec = s.record;
    const int32_t bankIndex = fnkFindBank(rec.lngCurrentBank, set);
    // A current bank that is not found shows a box whose only text is "Error", then returns false.
    if (bankIndex < 0) {
        plat::MessageBoxRequest box;
        box.title = QCoreApplication::applicationName();
        box.text = QStringLiteral("Error");
        plat::messageBoxService().show(box);
        return false;
    }
    const typBank& bank = s.banks[bankIndex];
    const int32_t mode = bank.lngTriggerMode;
    // A trigger mode outside 0 to 2 has nothing to check and passes.
    if (mode < 0 || mode > 2)
        return true;
    const int32_t group = rec.lngGroupIndex;
    const typCategoryTable& table = s.tables.at(static_cast<size_t>(group)).typCategory.at(static_cast<size_t>(category));
    const int32_t first = rec.firstSlot(category);
    // Slots run from the category's first slot over the mode's row count, capped at kSlotCount.
    for (int32_t slot = first; slot < first + rec.rowsInMode(category, mode) && slot < kSlotCount; ++slot) {
        const typBankUnit& unit = bank.typUnit[slot];
        const int32_t itemIndex = fnkFindItemDef(group, category, unit.lngItem, set, 0);
        if (itemIndex < 0)
            continue;
        for (int p = 0; p < unit.usedPairs(); ++p) {
            const int32_t k = fnkFindKeyDef(group, category, itemIndex, unit.lngPair[p][0], set, 0);
            if (k < 0)
                continue;
            const typParamDef& key = table.typItem[itemIndex].typKey[k];
            // Keys whose definition entries 2 or 5 are non-zero are not range-checked.
            if (key.lngDef2 != 0 || key.lngDef5 != 0)
                continue;
            QVariant value = unit.lngPair[p][1];
            // Definition entry 9 is the maximum and entry 8 the minimum; the first failing value
            // stops the whole check.
            if (fnkCheckObjectValue(value, key.lngDef9, key.lngDef8, 0, category, static_cast<int16_t>(slot),
                                    static_cast<int16_t>(k))
                == 0)
                return false;
        }
    }
    return true;
}
