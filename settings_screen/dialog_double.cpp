/*
 * Holds the two-value target dialog for one judge row as plain state, with no widgets. ofJudgeRow
 * fills the bounds, the divisor and the stored pair from item 98 and the row in set 0, and shows
 * the stored values divided. leaveField and checkField work on the texts as the user edits them.
 * ok checks both fields and the order of the two values, then hands each changed value, multiplied
 * back, to a write callback such as writeJudgeValue. That callback writes to the amplifier when
 * online and stores the value in both table sets.
 */
#include "settings_screen/dialog_double.h"

#include "frame/config/app_config.h"
#include "frame/core/user_numbers.h"
#include "link/slot_access.h"
#include "link/amp_catalogue.h"
#include "link/system_image.h"
#include "platform/vb_error.h"
#include "platform/vb_number.h"
#include "settings_screen/cfg_model.h"


namespace cfgscr {

namespace {
// Item 98 of the judge category: the target values' definition.
constexpr int32_t kTargetItem = 98;

// The throw matches a VB array subscript error, so callers handle a bad unit or row the way they
// handle any out-of-range index.
[[noreturn]] void subscriptError()
{
    throw plat::VbError(plat::kErrSubscriptOutOfRange, QStringLiteral("Subscript out of range"));
}

// The unit selects the table group and the row must lie in [0, kSlotCount); anything else throws
// rather than indexing.
typBankUnit& judgeRow(CfgTables& tables, int unit, int row)
{
    const auto group = static_cast<size_t>(unit);
    if (group >= tables.size() || row < 0 || row >= kSlotCount)
        subscriptError();
    return tables[group].typCategory[CatJudge].typRow[static_cast<size_t>(row)];
}

// Converts a stored value to shown units, with a zero divisor counting as 1; e.g. stored 1500 with
// divisor 100 shows as 15.
double shownStored(const DialogDouble& d, int field)
{
    const double divisor = d.limits.divisor == 0 ? 1 : d.limits.divisor;
    return d.stored.at(static_cast<size_t>(field)) / divisor;
}
} // namespace

// Counts the characters after the user's decimal separator: "12.345" gives 3, and "12" gives 0.
int DialogDouble::decimalsOf(const QString& text)
{
    const int at = text.indexOf(core::userDecimal());
    return at < 0 ? 0 : static_cast<int>(text.size() - at - 1);
}

void DialogDouble::leaveField(int field)
{
    QString& t = text.at(static_cast<size_t>(field));
    // The field's text itself is rewritten, so an emptied box shows "0" afterwards.
    if (t.isEmpty())
        t = QStringLiteral("0");
    bool& mark = marked.at(static_cast<size_t>(field));
    if (!CfgModel::isNumber(t)) {
        mark = true;
        return;
    }
    // The comparison is against the stored value in shown units, so retyping the same number
    // clears the mark.
    mark = CfgModel::number(t) != shownStored(*this, field);
}

std::optional<DialogDoubleFailure> DialogDouble::checkField(int field)
{
    QString& t = text.at(static_cast<size_t>(field));
    // The messages follow this order: 435 blank, 436 not a number, 439 outside the bounds (with
    // both bounds as inserts), 437 too many decimals.
    if (t.trimmed().isEmpty())
        return DialogDoubleFailure{field, 435, {}, {}};
    if (!CfgModel::isNumber(t))
        return DialogDoubleFailure{field, 436, {}, {}};
    const double value = CfgModel::number(t);
    // The decimals are counted on the number's own text form ("1.50" has one).
    t = CfgModel::numText(value);
    if (value < limits.lower || value > limits.upper)
        return DialogDoubleFailure{field, 439, CfgModel::numText(limits.lower), CfgModel::numText(limits.upper)};
    // The upper bound's text sets the allowed decimals; e.g. with upper 99.9, typing 1.25 has 2
    // decimals against 1, which gives 437.
    if (decimalsOf(t) > decimalsOf(CfgModel::numText(limits.upper)))
        return DialogDoubleFailure{field, 437, {}, {}};
    return std::nullopt;
}

std::optional<DialogDoubleFailure> DialogDouble::ok(const std::function<bool(int pair, double value)>& write)
{
    // Field 0 is checked before field 1, and the first failure is returned with nothing written.
    for (int field = 0; field < 2; ++field)
        if (auto failure = checkField(field))
            return failure;
    const double upper = CfgModel::number(text[0]);
    const double lower = CfgModel::number(text[1]);
    // The order failure is reported on field 0, the upper value.
    if (upper < lower)
        return DialogDoubleFailure{0, 410, {}, {}};
    const double divisor = limits.divisor == 0 ? 1 : limits.divisor;
    for (int field = 0; field < 2; ++field) {
        const double shown = field == 0 ? upper : lower;
        // A value equal to the stored one is skipped and not passed to write.
        if (shown == shownStored(*this, field))
            continue;
        // Sent and stored as a whole number.
        const double value = plat::vbCLngOrThrow(shown * divisor);
        if (write(field + 1, value))
            stored.at(static_cast<size_t>(field)) = value;
    }
    marked = {false, false};
    return std::nullopt;
}

DialogDouble DialogDouble::ofJudgeRow(const lnk::SystemImage& image, int row)
{
    const int unitNo = image.gIntUnitNo;
    const int32_t item = fnkFindItemDef(unitNo, CatJudge, kTargetItem, 0, 0);
    // A missing item or a unit beyond the table throws before the definition is read.
    if (item < 0 || static_cast<size_t>(unitNo) >= gTypCfgTable.size())
        subscriptError();
    const typItemDef& def = gTypCfgTable[static_cast<size_t>(unitNo)].typCategory[CatJudge].typItem[item];
    // A divisor of 0 in the definition counts as 1.
    const double divisor = def.typKey[1].lngDivisor == 0 ? 1 : def.typKey[1].lngDivisor;
    DialogDouble d;
    d.row = row;
    // The upper bound comes from key 1's lngDef9 and the lower bound from key 2's lngDef8, both
    // divided into shown units.
    d.limits = {divisor, def.typKey[1].lngDef9 / divisor, def.typKey[2].lngDef8 / divisor};
    const typBankUnit& unit = judgeRow(gTypCfgTable, unitNo, row);
    for (int field = 0; field < 2; ++field) {
        // Field 0 reads pair 1 and field 1 reads pair 2, each at element [1].
        d.stored[static_cast<size_t>(field)] = unit.lngPair[static_cast<size_t>(field + 1)][1];
        d.text[static_cast<size_t>(field)] = CfgModel::numText(shownStored(d, field));
    }
    return d;
}

bool DialogDouble::writeJudgeValue(lnk::SlotAccess& amp, int row, int pair, double value)
{
    if (pair < 1 || pair > 2)
        return false;
    // Only an online amplifier (flag 1) is written; offline, the value goes straight into the
    // tables.
    if (amp.image().gLngOnline == 1) {
        QString number = pair == 1 ? QStringLiteral("1") : QStringLiteral("2");
        const int slot = row + gTypAppConfigCopy.firstSlot(CatJudge);
        // Any answer other than "0000" returns false and leaves both tables untouched.
        if (amp.writeSlotParam(QStringLiteral("C"), number, slot, value, 1) != QLatin1String("0000"))
            return false;
    }
    const int32_t whole = plat::vbCLngOrThrow(value);
    // Set 0 and set 1 both get the whole value, so they stay equal for this row.
    judgeRow(gTypCfgTable, amp.image().gIntUnitNo, row).lngPair[static_cast<size_t>(pair)][1] = whole;
    judgeRow(gTypCfgTableCopy, amp.image().gIntUnitNo, row).lngPair[static_cast<size_t>(pair)][1] = whole;
    return true;
}

} // namespace cfgscr
