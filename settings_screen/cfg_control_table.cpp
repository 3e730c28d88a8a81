#include "settings_screen/cfg_control_table.h"

namespace cfgscr {

const std::vector<ControlRow>& controlRows()
{
#define P(field) std::optional<lnk::ParamId>(lnk::ParamId::field)
#define NP std::nullopt
#define CFG_CTL_ROW(page, id, name) ControlRow{page, ControlKind::Control, name, std::nullopt, {}, {}},
#define CFG_TXT_ROW(page, id, name, field, ...) ControlRow{page, ControlKind::Text, name, field, {__VA_ARGS__}, {}},
#define CFG_OPT_ROW(page, id, name, field, ...) ControlRow{page, ControlKind::Option, name, field, {}, {__VA_ARGS__}},
#define CFG_CMB_ROW(page, id, name, field) ControlRow{page, ControlKind::Combo, name, field, {}, {}},
    using namespace ctls;
    static const std::vector<ControlRow> rows = {CFG_CONTROLS(CFG_CTL_ROW, CFG_TXT_ROW, CFG_OPT_ROW, CFG_CMB_ROW)};
#undef P
#undef NP
#undef CFG_CTL_ROW
#undef CFG_TXT_ROW
#undef CFG_OPT_ROW
#undef CFG_CMB_ROW
    return rows;
}

const ControlRow* controlRow(const QString& name)
{
    for (const ControlRow& row : controlRows())
        if (name == QLatin1String(row.name))
            return &row;
    return nullptr;
}

} // namespace cfgscr
