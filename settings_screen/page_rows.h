#pragma once
// The shapes of the Current Settings rows a page builds from a table per amplifier type.
// A row number is fixed per type and page (the Click handlers mark rows by it), so a row
// that does not apply stays in its place as a blank one. Each page holds its own tables.
#include "link/system_image.h"
#include "settings_screen/cfg_control_table.h"
#include "settings_screen/current_rows.h"

#include <optional>
#include <vector>

namespace cfgscr {

class CfgModel;

namespace rows {

using Field = double (*)(const typParamImage&);

template <auto Member>
double fieldOf(const typParamImage& im)
{
    return static_cast<double>(im.*Member);
}
// The image field as a row's value.
template <auto Member>
constexpr Field F = &fieldOf<Member>;

enum class Kind {
    Blank,        // empty name and value, unchanged
    Option,       // the caption of the group's button at the value
    SubDisplay,   // an option row on the sub-display group of the amplifier type
    Number,       // the value with its unit, compared with a text box
    Setting,      // a number that shows only under a setting (see RowShape)
    OnOff,        // OFF or ON by the value, always unchanged
};

struct RowShape {
    Kind kind = Kind::Blank;
    long nameText = 0;              // 0: the row has no name
    Field value = nullptr;
    const char* control = nullptr;  // option group, or the text box of a number
    const char* unit = nullptr;     // unit label; nullptr: no unit
    // Setting rows: the value shows while the field gate is not offIndex, and the row is
    // unchanged while the button offIndex of offGroup is selected (blank instead when
    // blankWhenOff).
    const char* offGroup = nullptr;
    Field gate = nullptr;
    int offIndex = 0;
    bool blankWhenOff = false;
};

inline RowShape blank()
{
    return {};
}
inline RowShape option(long nameText, OptName group, Field value)
{
    return {.kind = Kind::Option, .nameText = nameText, .value = value, .control = group.name};
}
inline RowShape subDisplay(long nameText, Field value)
{
    return {.kind = Kind::SubDisplay, .nameText = nameText, .value = value};
}
inline RowShape number(long nameText, Field value, std::optional<CtlName> unit, TxtName box)
{
    return {.kind = Kind::Number, .nameText = nameText, .value = value, .control = box.name, .unit = unit ? unit->name : nullptr};
}
inline RowShape onOff(long nameText, Field value)
{
    return {.kind = Kind::OnOff, .nameText = nameText, .value = value};
}
inline RowShape setting(long nameText, Field value, std::optional<CtlName> unit, TxtName box, OptName offGroup, Field gate,
                        int offIndex, bool blankWhenOff = false)
{
    return {.kind = Kind::Setting, .nameText = nameText, .value = value, .control = box.name, .unit = unit ? unit->name : nullptr,
            .offGroup = offGroup.name, .gate = gate, .offIndex = offIndex, .blankWhenOff = blankWhenOff};
}

// The rows of the amplifier types listed.
struct TypeRows {
    std::vector<int> types;
    std::vector<RowShape> rows;
};

// The rows of the first table that lists the model's type; none when no table does.
std::vector<ListRow> build(const CfgModel& model, const std::vector<TypeRows>& tables);

} // namespace rows

} // namespace cfgscr
