/*
 * Turns a page's per-type row tables into Current Settings list rows. Only the first table that
 * lists the model's type is used. Each shape reads its value from the image and its live state
 * from the model's controls. Names and units come from the language texts and from the unit
 * labels' captions.
 */
#include "settings_screen/page_rows.h"

#include "settings_screen/cfg_model.h"
#include "settings_screen/settings_file_services.h"

#include <algorithm>

namespace cfgscr::rows {

namespace {

QString latin(const char* name)
{
    return QString::fromLatin1(name);
}

} // namespace

std::vector<ListRow> build(const CfgModel& model, const std::vector<TypeRows>& tables)
{
    const int ty = model.type();
    const typParamImage& im = model.img();
    // The unit is the current caption of the unit label control. A shape without a unit gets an
    // empty string.
    auto unitOf = [&model](const RowShape& shape) { return shape.unit ? model.c(latin(shape.unit)).caption : QString(); };
    std::vector<ListRow> out;
    for (const TypeRows& table : tables) {
        if (std::find(table.types.begin(), table.types.end(), ty) == table.types.end())
            continue;
        for (const RowShape& shape : table.rows) {
            // A nameText of 0 gives an empty name without asking the host.
            const QString name = shape.nameText != 0 ? model.text(shape.nameText) : QString();
            switch (shape.kind) {
            case Kind::Blank:
                out.push_back(ListRow{});
                break;
            case Kind::Option:
                out.push_back(optionRow(name, model.o(latin(shape.control)), shape.value(im)));
                break;
            case Kind::SubDisplay:
                out.push_back(optionRow(name, model.o(CfgModel::subDisplayGroup(ty)), shape.value(im)));
                break;
            case Kind::Number:
                out.push_back(numberRow(name, shape.value(im), unitOf(shape), model.t(latin(shape.control)).text));
                break;
            case Kind::Setting: {
                // Two different sources are read here. Whether the row is off comes from the
                // group's current selection, while whether a value shows comes from the image's
                // gate field. For the sensor distance row, optDisMea at index 2 makes it off, and
                // a stored lngDistanceMeasurement of 2 hides the value.
                const bool off = model.o(latin(shape.offGroup)).isSelected(shape.offIndex);
                if (off && shape.blankWhenOff)
                    out.push_back(ListRow{});
                else
                    out.push_back(settingRow(name, shape.value(im), shape.gate(im) != shape.offIndex, unitOf(shape), off,
                                             model.t(latin(shape.control)).text));
                break;
            }
            case Kind::OnOff:
                // Without a host the value stays empty, since onOffText needs the language texts.
                out.push_back(ListRow{name,
                                      model.host() ? onOffText(CfgModel::numText(shape.value(im)),
                                                               [&model](long id) { return model.text(id); })
                                                   : QString(),
                                      true});
                break;
            }
        }
        // Stops after the first matching table, so a type listed in two tables gets only the first
        // table's rows.
        break;
    }
    return out;
}

} // namespace cfgscr::rows
