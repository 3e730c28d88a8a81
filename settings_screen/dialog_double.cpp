#include "settings_screen/dialog_double.h"

#include "frame/core/globals_text.h"
#include "settings_screen/cfg_model.h"

#include <cmath>

namespace cfgscr {

namespace {
double shownStored(const DialogDouble& d, int field)
{
    const double divisor = d.limits.divisor == 0 ? 1 : d.limits.divisor;
    return d.stored.at(static_cast<size_t>(field)) / divisor;
}
} // namespace

int DialogDouble::decimalsOf(const QString& text)
{
    const QChar decimal = gStrDecimal.isEmpty() ? QLatin1Char('.') : gStrDecimal.at(0);
    const int at = text.indexOf(decimal);
    return at < 0 ? 0 : static_cast<int>(text.size() - at - 1);
}

void DialogDouble::leaveField(int field)
{
    QString& t = text.at(static_cast<size_t>(field));
    if (t.isEmpty())
        t = QStringLiteral("0");
    bool& mark = marked.at(static_cast<size_t>(field));
    if (!CfgModel::isNumber(t)) {
        mark = true;
        return;
    }
    mark = CfgModel::number(t) != shownStored(*this, field);
}

std::optional<DialogDoubleFailure> DialogDouble::checkField(int field)
{
    QString& t = text.at(static_cast<size_t>(field));
    if (t.trimmed().isEmpty())
        return DialogDoubleFailure{field, 435, {}, {}};
    if (!CfgModel::isNumber(t))
        return DialogDoubleFailure{field, 436, {}, {}};
    const double value = CfgModel::number(t);
    const int typedDecimals = decimalsOf(t);
    t = CfgModel::numText(value);
    if (value < limits.lower || value > limits.upper)
        return DialogDoubleFailure{field, 439, CfgModel::numText(limits.lower), CfgModel::numText(limits.upper)};
    if (typedDecimals > 0 && typedDecimals > decimalsOf(CfgModel::numText(limits.upper)))
        return DialogDoubleFailure{field, 437, {}, {}};
    return std::nullopt;
}

std::optional<DialogDoubleFailure> DialogDouble::ok(const std::function<bool(int pair, double value)>& write)
{
    for (int field = 0; field < 2; ++field)
        if (auto failure = checkField(field))
            return failure;
    const double upper = CfgModel::number(text[0]);
    const double lower = CfgModel::number(text[1]);
    if (upper < lower)
        return DialogDoubleFailure{0, 410, {}, {}};
    const double divisor = limits.divisor == 0 ? 1 : limits.divisor;
    for (int field = 0; field < 2; ++field) {
        const double shown = field == 0 ? upper : lower;
        if (shown == shownStored(*this, field))
            continue;
        const double value = std::round(shown * divisor);
        if (write(field + 1, value))
            stored.at(static_cast<size_t>(field)) = value;
    }
    marked = {false, false};
    return std::nullopt;
}

} // namespace cfgscr
