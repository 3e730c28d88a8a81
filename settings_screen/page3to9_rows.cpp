// The Current Settings rows of pages 3 to 9: one table of rows per page and amplifier
// type. A row number is fixed per type and page (the Click handlers mark rows by it),
// so a row that does not apply stays in its place as a blank one. Pages and types
// without a table (pages 4, 7 and 9; page 3 of types 3, 4, 6; page 8 of types other
// than 4 and 6) have no rows.
#include "link/param_image.h"
#include "settings_screen/page3to9_model.h"
#include "settings_screen/settings_file_services.h"

#include <optional>
#include <algorithm>
#include <vector>

namespace cfgscr {

namespace {

using Field = double (*)(const typParamImage&);

template <auto Member>
double fieldOf(const typParamImage& im)
{
    return static_cast<double>(im.*Member);
}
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

RowShape blank()
{
    return {};
}
RowShape option(long nameText, OptName group, Field value)
{
    return {.kind = Kind::Option, .nameText = nameText, .value = value, .control = group.name};
}
RowShape subDisplay(long nameText, Field value)
{
    return {.kind = Kind::SubDisplay, .nameText = nameText, .value = value};
}
RowShape number(long nameText, Field value, std::optional<CtlName> unit, TxtName box)
{
    return {.kind = Kind::Number, .nameText = nameText, .value = value, .control = box.name, .unit = unit ? unit->name : nullptr};
}
RowShape onOff(long nameText, Field value)
{
    return {.kind = Kind::OnOff, .nameText = nameText, .value = value};
}
RowShape setting(long nameText, Field value, std::optional<CtlName> unit, TxtName box, OptName offGroup, Field gate, int offIndex,
                 bool blankWhenOff = false)
{
    return {.kind = Kind::Setting, .nameText = nameText, .value = value, .control = box.name, .unit = unit ? unit->name : nullptr,
            .offGroup = offGroup.name, .gate = gate, .offIndex = offIndex, .blankWhenOff = blankWhenOff};
}

struct PageRows {
    int page;
    std::vector<int> types;
    std::vector<RowShape> rows;
};

using P = typParamImage;

const std::vector<PageRows>& pageRows()
{
    static const std::vector<PageRows> tables = [] {
        const RowShape zeroReset = option(615, ctls::optZeroset, F<&P::lngZeroResetFunction>);
        const RowShape keyLock = option(616, ctls::optKeyLock, F<&P::lngKeyLockFunction>);
        const RowShape gain = option(617, ctls::optGein, F<&P::lngGainSelect>);
        const RowShape offset = number(687, F<&P::dblZeroResetOffset>, ctls::lblZerori, ctls::txtZerori);
        const RowShape subDisplayRow = subDisplay(610, F<&P::lngSubdisplayFunction>);
        const RowShape reverse = option(611, ctls::optRever, F<&P::lngReverseFunction>);
        const RowShape lock = option(614, ctls::optLock, F<&P::lngDisplayLockFunction>);
        const RowShape digits = option(612, ctls::optKeta, F<&P::lngDisplayFiguresLimit>);
        const RowShape economy = option(613, ctls::optEco, F<&P::lngEconomicalFunction>);
        return std::vector<PageRows>{
            {TabScaling, {0, 1, 2, 5}, {onOff(602, F<&P::intScalingFlag>)}},
            {TabDisplay, {0, 1, 2, 3, 4, 5}, {subDisplayRow, reverse, blank(), lock, digits, economy}},
            {TabDisplay,
             {6},
             {subDisplayRow, reverse, option(995, ctls::optSensitivity, F<&P::intSensitivity>), lock, digits, economy}},
            {TabSpecial, {0}, {zeroReset, keyLock, gain}},
            {TabSpecial,
             {1},
             {zeroReset, keyLock, offset, option(700, ctls::optForfend, F<&P::lngForfend>),
              setting(0, F<&P::lngForfendAmplifier>, std::nullopt, ctls::txtAmplifer, ctls::optForfend, F<&P::lngForfend>, 0, true)}},
            {TabSpecial, {2}, {zeroReset, keyLock, offset, gain}},
            {TabSpecial, {3}, {zeroReset, keyLock, offset}},
            {TabSpecial, {4}, {zeroReset, keyLock, number(918, F<&P::dblWarningLevel>, ctls::lblWamingLv, ctls::txtWamingLv)}},
            {TabSpecial, {5}, {zeroReset, keyLock, offset, option(950, ctls::optSenfor, F<&P::lngSensorForm>)}},
            {TabSpecial, {6}, {keyLock}},
            {TabDistanceParticle,
             {4},
             {option(919, ctls::optMeaMode, F<&P::lngMeasurementMode>),
              option(922, ctls::optDisMea, F<&P::lngDistanceMeasurement>),
              setting(925, F<&P::dblSensorDistance>, ctls::lblSensorDis, ctls::txtSensorDis, ctls::optDisMea,
                      F<&P::lngDistanceMeasurement>, 2),
              option(926, ctls::optComDetAreaSize, F<&P::lngArea>),
              setting(929, F<&P::dblAreaSize>, std::nullopt, ctls::txtAreaSize, ctls::optComDetAreaSize, F<&P::lngArea>, 0),
              option(930, ctls::optRefCH, F<&P::lngReferenceCh>), option(933, ctls::optOutType, F<&P::lngOutputType>)}},
            {TabDistanceParticle,
             {6},
             {option(972, ctls::optWindControl, F<&P::intWindControl>), option(975, ctls::optFBType, F<&P::intFbType>),
              option(978, ctls::optTargetClass, F<&P::intTargetClass>),
              option(982, ctls::optLPowerWind, F<&P::intLowPowerWind>),
              option(983, ctls::optHPowerWind, F<&P::intHighPowerWind>),
              number(989, F<&P::intHighPowerTime>, ctls::lblHPowerTime, ctls::txtHPowerTime)}},
        };
    }();
    return tables;
}

QString latin(const char* name)
{
    return QString::fromLatin1(name);
}

} // namespace

std::vector<ListRow> OtherPagesModel::listRows(int page) const
{
    const int ty = type();
    const typParamImage& im = img();
    auto unitOf = [this](const RowShape& shape) { return shape.unit ? c(latin(shape.unit)).caption : QString(); };
    std::vector<ListRow> rows;
    for (const PageRows& table : pageRows()) {
        if (table.page != page || std::find(table.types.begin(), table.types.end(), ty) == table.types.end())
            continue;
        for (const RowShape& shape : table.rows) {
            const QString name = shape.nameText != 0 ? text(shape.nameText) : QString();
            switch (shape.kind) {
            case Kind::Blank:
                rows.push_back(ListRow{});
                break;
            case Kind::Option:
                rows.push_back(optionRow(name, o(latin(shape.control)), shape.value(im)));
                break;
            case Kind::SubDisplay:
                rows.push_back(optionRow(name, o(subDisplayGroup(ty)), shape.value(im)));
                break;
            case Kind::Number:
                rows.push_back(numberRow(name, shape.value(im), unitOf(shape), t(latin(shape.control)).text));
                break;
            case Kind::Setting: {
                const bool off = o(latin(shape.offGroup)).isSelected(shape.offIndex);
                if (off && shape.blankWhenOff)
                    rows.push_back(ListRow{});
                else
                    rows.push_back(settingRow(name, shape.value(im), shape.gate(im) != shape.offIndex, unitOf(shape), off,
                                              t(latin(shape.control)).text));
                break;
            }
            case Kind::OnOff:
                rows.push_back(ListRow{name, host() ? onOffText(CfgModel::numText(shape.value(im)), [this](long id) { return text(id); }) : QString(), true});
                break;
            }
        }
        break;
    }
    return rows;
}

} // namespace cfgscr
