#pragma once
// The two-value input dialog as plain state: an upper and a lower target of one row of
// the judge table, shown divided by the item's divisor, checked against the item's
// bounds, and written (online) or stored for the values that changed.
#include <QString>
#include <array>
#include <functional>
#include <optional>

namespace lnk {
class SlotAccess;
struct SystemImage;
}

namespace cfgscr {

struct DialogDoubleLimits {
    double divisor = 1;    // shown value = stored value / divisor
    double upper = 0;      // bounds of both values, shown units
    double lower = 0;
};

struct DialogDoubleFailure {
    int field = 0;         // 0 upper, 1 lower
    long messageId = 0;
    QString insert1;
    QString insert2;
};

class DialogDouble {
public:
    DialogDoubleLimits limits;
    std::array<double, 2> stored{};       // the row's pair values as stored (not divided)
    std::array<QString, 2> text;          // txtValue(0), txtValue(1)
    std::array<bool, 2> marked{};         // lblTarget yellow
    int row = 0;                          // lblOut: the judge row

    // LostFocus of a field: "" becomes "0"; the label turns yellow while the value differs
    // from the stored one (or is no number).
    void leaveField(int field);
    // The check of one field (the text becomes its number's text when it is one).
    std::optional<DialogDoubleFailure> checkField(int field);
    // OK: both checks, then upper >= lower (message 410, the dialog stays open). Then each
    // changed value goes through write (pair 1 or 2, value x divisor -> accepted); an
    // accepted value is stored. Returns the failure that keeps the dialog open, if any.
    std::optional<DialogDoubleFailure> ok(const std::function<bool(int pair, double value)>& write);

    // The upper bound's decimals limit typed decimals.
    static int decimalsOf(const QString& text);

    // The dialog for judge row r of the table group of the image's unit number: divisor and bounds from item
    // 98 of the judge category in set 0 (key 1: divisor and upper bound, key 2: lower
    // bound), the stored values from pairs 1 and 2 of the row in set 0, both fields
    // showing them. Throws plat::VbError when the item or the row does not exist.
    static DialogDouble ofJudgeRow(const lnk::SystemImage& image, int row);
    // One accepted value of OK: online written to the amplifier as "C" parameter pair of
    // slot r + the judge category's first slot (set 1) and stored into pair `pair` of row
    // r in sets 0 and 1 when it answered "0000"; offline stored without a write.
    static bool writeJudgeValue(lnk::SlotAccess& amp, int row, int pair, double value);
};

} // namespace cfgscr
