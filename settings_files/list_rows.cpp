/*
 * Builds the comparison list for a settings file of one amplifier type. Each type has a table of
 * row definitions, and each definition pairs a value-text function with an optional mark function
 * that compares the file's value with the live settings screen. Rules bundles the parameter image,
 * the screen view and the list context so that every function reads through the same helpers.
 * buildSettingList takes a type's definitions, sorts them by row and fills the table. It evaluates
 * marks only in mode 1 with a view present.
 */
#include "settings_files/list_rows.h"

#include "frame/core/settings_controls.h"
#include "link/param_table.h"
#include "settings_files/file_layout.h"
#include "settings_files/value_texts.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>

namespace sfile {

namespace {

using P = typParamImage;
// The highest row each type's definitions use (type 0 ends with its low threshold at row 23, type
// 4 with its low threshold at 36); the table gets one more entry so rows index directly from 1.
const PerType<int> kListRowCounts{23, 32, 32, 32, 36, 27, 23};
// The builder of type 0 writes the item labels; the other types' text routines do.
const PerType<bool> kWritesItems{true, false, false, false, false, false, false};
// The two-column list sets the Current Settings list's current column before marking.
const PerType<bool> kResetsCurrentColumn{false, false, true, false, false, false, false};

// The pieces of the value and mark rules of one list.
class Rules {
public:
    // Holds references only, so a Rules must not outlive the image, view and context it was built
    // from. The value functions never touch view, so it may be null as long as no mark function
    // runs.
    Rules(const P& p, const SettingsScreenView* view, const ListContext& c) : p(p), view(view), c(c) {}

    QString num(double v) const { return numberText(v, c.decimal); }
    static QString t(long id) { return text(id); }
    QString withUnit(double v, long unit) const { return num(v) + t(unit); }
    // Plain while an intensity mode is on, else followed by text n.
    QString plainOr(double v, long unit) const { return p.lngIntensityMode != 0 ? num(v) : withUnit(v, unit); }
    QString clamp() const
    {
        // A clamp level of exactly 55555 is listed as text 673 instead of a number and unit.
        if (p.lngClampLevel == 55555)
            return t(673);
        // The unit follows the output form of clamp unit output 1: "V" for a voltage output,
        // otherwise "mA"; e.g. level 5 on a current output gives "5mA".
        return num(p.lngClampLevel) + (isVoltageOutput(c.clampUnitOutput1) ? QStringLiteral("V") : QStringLiteral("mA"));
    }

    // Marks. A screen value that cannot be read counts as differing.
    bool optNot(const char* array, double code) const
    {
        // exists reports whether the option control could be read; a missing control is treated as
        // a difference, so the row is marked.
        bool exists = false;
        const bool selected = view->optionSelected(QLatin1String(array), static_cast<int>(code), exists);
        return !exists || !selected;
    }
    // True when optHold(0) is not selected or cannot be read, which gates the trigger and delay
    // marks.
    bool holdOff() const { return optNot("optHold", 0); }   // optHold(0) not selected
    std::optional<double> number(const char* box) const { return parseNumber(view->text(QLatin1String(box))); }
    // text B: not a number, or a number that differs.
    bool textDiffers(const char* box, double field) const
    {
        // The comparison is exact; e.g. a box holding "12.5" against a field of 12 differs, and so
        // does a box holding text that is not a number.
        const auto v = number(box);
        return !v || *v != field;
    }
    // number B (converted without a test; no number counts as differing).
    bool numberDiffers(const char* box, double field) const { return textDiffers(box, field); }
    // grid r, B: a number that differs, on a Current Settings row coloured yellow.
    bool grid(int r, const char* box, double field) const
    {
        // An equal number, or a box that does not parse, never marks here, unlike textDiffers. A
        // differing number marks only when Current Settings row r is yellow or that row cannot be
        // read.
        const auto v = number(box);
        if (!v || *v == field)
            return false;
        bool exists = false;
        const bool yellow = view->currentRowYellow(r, exists);
        return !exists || yellow;
    }
    bool filled(const char* box) const { return !view->text(QLatin1String(box)).isEmpty(); }
    bool enabled(const char* box) const { return view->enabled(QLatin1String(box)); }
    bool combo() const
    {
        // The combo's text is compared with the file's average count; a combo text that is not a
        // number counts as a difference.
        const auto v = parseNumber(view->comboText());
        return !v || *v != p.lngAverage;
    }
    // Compares the file's measure code with the code the screen currently shows.
    bool measure() const { return p.lngMeasure != view->measureFromScreen(); }
    // The clamp-level mark of types 1, 4 and 5.
    bool clampMark() const
    {
        // When reset is off, the mark is only whether txtSetNum is enabled. With the 55555 level,
        // it is the optSetNum(1) option. Otherwise an empty box is not marked and a filled box is
        // marked only when its number differs.
        if (p.lngResetFunction == 0)
            return enabled("txtSetNum");
        if (p.lngClampLevel == 55555)
            return optNot("optSetNum", 1);
        return filled("txtSetNum") && numberDiffers("txtSetNum", p.lngClampLevel);
    }
    // A value shown under a switch: if hold (text B) while on, filled B while off.
    bool switched(bool on, const char* box, double field) const
    {
        // With the switch on, a differing box counts only while hold is off; with it off, any text
        // in the box marks the row.
        if (on)
            return holdOff() && textDiffers(box, field);
        return filled(box);
    }

    const P& p;
    const SettingsScreenView* view;
    const ListContext& c;
};

// One list row: its index, how its value text is made, how its mark is decided, its item label (0
// for none) and, for air-particle rows, the sub-type that colours it white.
struct RowDef {
    int row;
    std::function<QString(const Rules&)> value;
    std::function<bool(const Rules&)> mark;   // empty: never marked
    long item = 0;                            // type 0 item text
    int subType = -1;                         // air-particle colouring by sub-type
};

using Defs = std::vector<RowDef>;
using V = std::function<QString(const Rules&)>;
using M = std::function<bool(const Rules&)>;

using Id = lnk::ParamId;

// Truncates the parameter's value to a whole code for the text routines.
int32_t codeOf(const Rules& r, Id id)
{
    return static_cast<int32_t>(lnk::paramValue(r.p, id));
}

// Level units, and whether levels stand plain while an intensity mode is on.
const PerType<long> kLevelUnit{200, 200, 200, 200, 217, 200, 998};
// Types 0 and 2 show their thresholds without a unit while an intensity mode is on; the other
// types always add the unit.
const PerType<bool> kPlainLevels{true, false, true, false, false, false, false};
// The sub-display option control of each type, indexed through ampType.
const PerType<const char*> kSubdisplayControl{"optSubDig",  "optSubDigE", "optSubDig2", "optSubDig3",
                                              "optSubDig4", "optSubDig5", "optSubDig6"};

// A row whose mark is the option of array at the code held in field not being selected.
RowDef opt(int row, V value, const char* array, int32_t P::*field)
{
    return {row, std::move(value), [array, field](const Rules& r) { return r.optNot(array, r.p.*field); }};
}
V textOf(QString (*fn)(int32_t), int32_t P::*field)
{
    return [fn, field](const Rules& r) { return fn(r.p.*field); };
}
// The trigger text, by the current channel's amplifier type.
V triggerTextOfChannel()
{
    return [](const Rules& r) { return triggerText(r.p.lngTrigger, r.c.channelType); };
}

// A coded setting shown by its text routine, marked when the screen does not select its
// option.
RowDef option(int row, Id id, long item = 0, int subType = -1)
{
    // The option's control name comes from settingsControlOf for the parameter, and its text from
    // the parameter's text routine with the current channel's type.
    return {row, [id](const Rules& r) { return codeText(lnk::paramRow(id).text, codeOf(r, id), r.c.channelType); },
            [id](const Rules& r) { return r.optNot(core::settingsControlOf(id).toLatin1().constData(), lnk::paramValue(r.p, id)); }, item,
            subType};
}
// The option rows of a type: row and parameter. Type 0 writes their item labels.
void options(Defs& d, std::initializer_list<std::pair<int, Id>> rows, bool items = false)
{
    // With items set, each row carries the parameter's list label as its item; otherwise 0, so the
    // type's own text routines supply the labels.
    for (const auto& [row, id] : rows)
        d.push_back(option(row, id, items ? lnk::paramRow(id).listLabel : 0));
}
// A number and its unit, marked when its box holds another number.
RowDef number(int row, Id id, long unit, int subType = -1)
{
    // Marked when the parameter's control box holds text that is not the same number, including
    // text that is not a number.
    return {row, [id, unit](const Rules& r) { return r.withUnit(lnk::paramValue(r.p, id), unit); },
            [id](const Rules& r) { return r.textDiffers(core::settingsControlOf(id).toLatin1().constData(), lnk::paramValue(r.p, id)); }, 0,
            subType};
}
RowDef average(int row, long item = 0)
{
    // Averages show with unit text 1036 and are marked through the average combo.
    return {row, [](const Rules& r) { return r.withUnit(r.p.lngAverage, 1036); }, [](const Rules& r) { return r.combo(); },
            item};
}
// A null mark function, so buildSettingList never marks this row.
RowDef none(int row, V value, long item = 0) { return {row, std::move(value), nullptr, item}; }

// The display rows (sub display, reverse, figures, economical, display lock) of types 0..5.
// The sub display: its text routine and option differ by type.
RowDef subdisplay(int t, int row, long item = 0)
{
    // The sub display's text routine takes the type itself, and its option control is the type's
    // entry in kSubdisplayControl.
    return {row, [t](const Rules& r) { return subdisplayText(t, r.p.lngSubdisplayFunction); },
            [t](const Rules& r) { return r.optNot(kSubdisplayControl[ampType(t)], r.p.lngSubdisplayFunction); }, item};
}
void display(Defs& d, int t, int first, bool items = false)
{
    // Five consecutive rows starting at first; e.g. type 0 with first 14 puts sub display at 14
    // and display lock at 18.
    d.push_back(subdisplay(t, first, items ? lnk::paramRow(Id::lngSubdisplayFunction).listLabel : 0));
    options(d,
            {{first + 1, Id::lngReverseFunction},
             {first + 2, Id::lngDisplayFiguresLimit},
             {first + 3, Id::lngEconomicalFunction},
             {first + 4, Id::lngDisplayLockFunction}},
            items);
}
// The high and low thresholds, unmarked.
void thresholds(Defs& d, int t, int high, bool items = false)
{
    // The high threshold lands on row high and the low one on high + 1; e.g. type 4 gets rows 35
    // and 36 with level unit 217.
    const long unit = kLevelUnit[ampType(t)];
    const bool plain = kPlainLevels[ampType(t)];
    int row = high;
    for (Id id : {Id::dblHighThreshold, Id::dblLowThreshold})
        d.push_back(none(row++,
                         [id, unit, plain](const Rules& r) {
                             const double v = lnk::paramValue(r.p, id);
                             return plain ? r.plainOr(v, unit) : r.withUnit(v, unit);
                         },
                         items ? lnk::paramRow(id).listLabel : 0));
}

V monitorFocus()
{
    // Monitor-focus text is made from both inputs, both outputs, the point factor and the range
    // limits together.
    return [](const Rules& r) {
        return monitorFocusText(r.p.dblMonitorFocusInput1, r.p.dblMonitorFocusInput2, r.p.dblMonitorFocusOutput1,
                                r.p.dblMonitorFocusOutput2, r.p.dblPointFactor, r.p.dblRangeMax, r.p.dblRangeMin);
    };
}
V linearAdjust()
{
    return [](const Rules& r) {
        return linearAdjustText(r.p.lngLinearAdjustDac1, r.p.lngLinearAdjustDac2, r.p.lngLinearAdjustOut1,
                                r.p.lngLinearAdjustOut2, r.p.dblMonitorFocusOutput1);
    };
}
V timerData()
{
    // Empty while the timer function is off; otherwise the timer data with unit 1039.
    return [](const Rules& r) { return r.p.lngTimerFunction != 0 ? r.withUnit(r.p.dblTimerData, 1039) : QString(); };
}
V clampValue()
{
    // Empty while the reset function is off; otherwise the clamp text, including its 55555 case.
    return [](const Rules& r) { return r.p.lngResetFunction != 0 ? r.clamp() : QString(); };
}
V delayMs(int32_t P::*field)
{
    return [field](const Rules& r) {
        // Delay times appear, followed by "ms", only while delay hold is on.
        return r.p.lngDelayHold != 0 ? r.num(r.p.*field) + QStringLiteral("ms") : QString();
    };
}
V triggered(double P::*field, bool plainWhileIntensity)
{
    return [field, plainWhileIntensity](const Rules& r) {
        // Empty while the trigger is off; the flag decides whether an active intensity mode drops
        // unit 200.
        if (r.p.lngTrigger == 0)
            return QString();
        return plainWhileIntensity ? r.plainOr(r.p.*field, 200) : r.withUnit(r.p.*field, 200);
    };
}

RowDef intensityRow()
{
    // Row 1 of the intensity types. With intensity mode 2 it shows and compares the measure code;
    // in every other mode it shows the intensity mode and checks the optHantei option for it.
    return {1,
            [](const Rules& r) {
                return r.p.lngIntensityMode == 2 ? fnkMeasureModeText(r.p.lngMeasure)
                                                 : fnkIntensityModeText(r.p.lngIntensityMode);
            },
            [](const Rules& r) {
                return r.p.lngIntensityMode == 2 ? r.measure() : r.optNot("optHantei", r.p.lngIntensityMode);
            }};
}
// The hysteresis of the intensity types: the intensity hysteresis, plain, while a mode is on.
RowDef intensityHysteresis(int row, long item = 0)
{
    return {row,
            [](const Rules& r) {
                // The value and the compared field switch together: an active intensity mode uses
                // the intensity hysteresis with no unit, otherwise the plain hysteresis with unit
                // 200, both against txtHisu.
                return r.p.lngIntensityMode != 0 ? r.num(r.p.dblIntensityHysteresis) : r.withUnit(r.p.dblHysteresis, 200);
            },
            [](const Rules& r) {
                return r.textDiffers("txtHisu", r.p.lngIntensityMode != 0 ? r.p.dblIntensityHysteresis : r.p.dblHysteresis);
            },
            item};
}
RowDef scalingFlag(int row, long item = 0)
{
    // The scaling flag is listed as on/off text and is never marked.
    return none(row, [](const Rules& r) { return fnkOnOffText(r.p.intScalingFlag); }, item);
}
// Timer data, marked like the timer function's option.
RowDef timerDataOption(int row)
{
    // The row shows the timer data but is marked on the timer function's option, not on the data's
    // box.
    return {row, timerData(), [](const Rules& r) { return r.optNot("optTimersel", r.p.lngTimerFunction); }};
}
RowDef clampRow(int row)
{
    // Shows the clamp level while reset is on and marks it through clampMark.
    return {row, clampValue(), [](const Rules& r) { return r.clampMark(); }};
}

Defs type0()
{
    Defs d;
    // Type 0 fills rows 1 to 23, and every row except row 1 carries an item label; row 1's label
    // is set in buildSettingList.
    d.push_back(intensityRow());
    d.push_back(average(2, lnk::paramRow(Id::lngAverage).listLabel));
    options(d,
            {{3, Id::lngCalculationFunction},
             {6, Id::lngTimerFunction},
             {9, Id::lngResetFunction},
             {10, Id::lngHold},
             {19, Id::lngZeroResetFunction},
             {20, Id::lngKeyLockFunction},
             {21, Id::lngGainSelect}},
            true);
    d.push_back(opt(4, textOf(fnkOnOffText, &P::lngDifferentialFunction), "optBibun", &P::lngDifferentialFunction));
    // opt takes no item, so the differential function's list label is set on the row just added.
    d.back().item = lnk::paramRow(Id::lngDifferentialFunction).listLabel;
    // The differential count shows only while the differential function is on. It is marked when
    // the differential option is not selected and the txtBibun box differs.
    d.push_back({5,
                 [](const Rules& r) {
                     return r.p.lngDifferentialFunction != 0 ? r.withUnit(r.p.lngDifferentialCount, 1035) : QString();
                 },
                 [](const Rules& r) {
                     return r.optNot("optBibun", r.p.lngDifferentialFunction)
                         && r.textDiffers("txtBibun", r.p.lngDifferentialCount);
                 }});
    // The timer data row is marked when optTimersel(0) is not selected and txtTime differs,
    // whatever the file's timer function.
    d.push_back({7, timerData(),
                 [](const Rules& r) { return r.optNot("optTimersel", 0) && r.textDiffers("txtTime", r.p.dblTimerData); }});
    d.push_back(intensityHysteresis(8, lnk::paramRow(Id::dblHysteresis).listLabel));
    // The self-trigger level shows only for hold codes 5 and 6. It is marked only when the screen
    // selects one of those hold options and txtSelftrg differs.
    d.push_back({11,
                 [](const Rules& r) {
                     return r.p.lngHold == 5 || r.p.lngHold == 6 ? r.plainOr(r.p.dblSelfTriggerLevel, 200) : QString();
                 },
                 [](const Rules& r) {
                     return (!r.optNot("optHold", 5) || !r.optNot("optHold", 6))
                         && r.textDiffers("txtSelftrg", r.p.dblSelfTriggerLevel);
                 }});
    d.push_back(scalingFlag(12, lnk::paramRow(Id::intScalingFlag).listLabel));
    // The monitor-focus row's item is text 1023 directly, not a parameter list label.
    d.push_back(none(13, monitorFocus(), 1023));
    // Display rows 14 to 18 and thresholds at 22 and 23, all with their list labels.
    display(d, 0, 14, true);
    thresholds(d, 0, 22, true);
    return d;
}

// The delay rows of types 1, 4 and 5 (delay hold, delay time and sample time).
void delayRows(Defs& d, int delayHold)
{
    // Delay hold sits at delayHold, delay time at delayHold + 1 and sample time at delayHold + 2.
    // The two times follow the switched rule with delay hold as the switch.
    d.push_back({delayHold, textOf(fnkOnOffText, &P::lngDelayHold),
                 [](const Rules& r) { return r.holdOff() && r.optNot("optDhirei", r.p.lngDelayHold); }});
    d.push_back({delayHold + 1, delayMs(&P::lngDelayTime),
                 [](const Rules& r) { return r.switched(r.p.lngDelayHold != 0, "txtDhireiTime", r.p.lngDelayTime); }});
    d.push_back({delayHold + 2, delayMs(&P::lngDelaySampleTime), [](const Rules& r) {
                     return r.switched(r.p.lngDelayHold != 0, "txtDhireiSumple", r.p.lngDelaySampleTime);
                 }});
}

// The trigger rows of types 1 and 5 (trigger, self-trigger level and hysteresis), then
// the delay rows.
void triggerRows(Defs& d, int trigger)
{
    // The trigger at trigger, self-trigger level and hysteresis at the next two rows, then the
    // three delay rows; e.g. type 1 with 11 fills rows 11 to 16.
    d.push_back({trigger, triggerTextOfChannel(),
                 [](const Rules& r) { return r.holdOff() && r.optNot("optTriga", r.p.lngTrigger); }});
    d.push_back({trigger + 1, triggered(&P::dblSelfTriggerLevel, false),
                 [](const Rules& r) { return r.switched(r.p.lngTrigger != 0, "txtTriga", r.p.dblSelfTriggerLevel); }});
    d.push_back({trigger + 2, triggered(&P::dblSelfTriggerHysteresis, false), [](const Rules& r) {
                     return r.switched(r.p.lngTrigger != 0, "txtSelfTrigHis", r.p.dblSelfTriggerHysteresis);
                 }});
    delayRows(d, trigger + 3);
}

Defs type1()
{
    Defs d;
    d.push_back(average(1));
    options(d,
            {{2, Id::lngCalculationFunction},
             {5, Id::lngTimerFunction},
             {8, Id::lngResetFunction},
             {10, Id::lngHold},
             {24, Id::lngZeroResetFunction},
             {25, Id::lngKeyLockFunction},
             {27, Id::lngForfend}});
    // The calculation thickness shows and can be marked only for calculation function 3; with 3,
    // an empty or differing txtEnzanThick box marks it.
    d.push_back({3,
                 [](const Rules& r) {
                     return r.p.lngCalculationFunction == 3 ? r.withUnit(r.p.dblCalculationThick, 200) : QString();
                 },
                 [](const Rules& r) {
                     return r.p.lngCalculationFunction == 3 && r.numberDiffers("txtEnzanThick", r.p.dblCalculationThick);
                 }});
    // Type 1 shows the differential function as on/off and checks it against optComparison.
    d.push_back(opt(4, textOf(fnkOnOffText, &P::lngDifferentialFunction), "optComparison", &P::lngDifferentialFunction));
    d.push_back(timerDataOption(6));
    d.push_back(number(7, Id::dblHysteresis, 200));
    d.push_back(clampRow(9));
    triggerRows(d, 11);
    d.push_back(scalingFlag(17));
    d.push_back(none(18, monitorFocus()));
    display(d, 1, 19);
    d.push_back(number(26, Id::dblZeroResetOffset, 200));
    // With forfend on, the amplifier number marks only when txtAmplifer holds a different number.
    // With forfend off, any text in that box marks the row.
    d.push_back({28, [](const Rules& r) { return r.p.lngForfend != 0 ? r.num(r.p.lngForfendAmplifier) : QString(); },
                 [](const Rules& r) {
                     if (r.p.lngForfend != 0)
                         return r.filled("txtAmplifer") && r.numberDiffers("txtAmplifer", r.p.lngForfendAmplifier);
                     return r.filled("txtAmplifer");
                 }});
    // Thresholds at 29 and 30, linear adjustment at 32.
    thresholds(d, 1, 29);
    d.push_back(none(32, linearAdjust()));
    return d;
}

M differentialOption(const char* array)
{
    // Codes 0 and 2 are both checked against option 0, and code 1 against option 1. Any other code
    // is never marked.
    return [array](const Rules& r) {
        const int32_t code = r.p.lngDifferentialFunction;
        if (code == 0 || code == 2)
            return r.optNot(array, 0);
        if (code == 1)
            return r.optNot(array, 1);
        return false;
    };
}

Defs type2()
{
    Defs d;
    // Type 2's grid marks consult Current Settings rows 1 to 6, which buildSettingList clears
    // first for this type in mode 1.
    d.push_back(intensityRow());
    d.push_back(average(2));
    options(d,
            {{8, Id::lngTimerFunction},
             {11, Id::lngResetFunction},
             {13, Id::lngHold},
             {27, Id::lngZeroResetFunction},
             {29, Id::lngGainSelect}});
    // Type 2 shows the calculation thickness only for calculation function 3, plain while an
    // intensity mode is on.
    d.push_back({4,
                 [](const Rules& r) {
                     return r.p.lngCalculationFunction == 3 ? r.plainOr(r.p.dblCalculationThick, 200) : QString();
                 },
                 [](const Rules& r) {
                     // Same rule as grid(3), except that a txtEnzanThick box with no number also
                     // counts as differing.
                     if (r.p.lngCalculationFunction != 3 || !r.numberDiffers("txtEnzanThick", r.p.dblCalculationThick))
                         return false;
                     bool exists = false;
                     const bool yellow = r.view->currentRowYellow(3, exists);
                     return !exists || yellow;
                 }});
    d.push_back({5, textOf(fnkDifferentialText, &P::lngDifferentialFunction), differentialOption("optBibun2")});
    d.push_back({6,
                 [](const Rules& r) {
                     // The differential count shows only for differential code 1, with unit 1035.
                     return r.p.lngDifferentialFunction == 1 ? r.withUnit(r.p.lngDifferentialCount, 1035) : QString();
                 },
                 [](const Rules& r) { return r.grid(3, "txtBibun2", r.p.lngDifferentialCount); }});
    // Text 574 for differential code 2 and 573 otherwise. optHikaku 0 is checked for codes 0 and
    // 1, optHikaku 2 for code 2, and other codes are never marked.
    d.push_back({7, [](const Rules& r) { return Rules::t(r.p.lngDifferentialFunction == 2 ? 574 : 573); },
                 [](const Rules& r) {
                     const int32_t code = r.p.lngDifferentialFunction;
                     if (code == 0 || code == 1)
                         return r.optNot("optHikaku", 0);
                     if (code == 2)
                         return r.optNot("optHikaku", 2);
                     return false;
                 }});
    d.push_back({9, timerData(), [](const Rules& r) { return r.grid(1, "txtTime", r.p.dblTimerData); }});
    d.push_back(intensityHysteresis(10));
    // The clamp level is marked only while the file's reset function is on, through Current
    // Settings row 4.
    d.push_back({12, clampValue(),
                 [](const Rules& r) { return r.p.lngResetFunction != 0 && r.grid(4, "txtSetNum", r.p.lngClampLevel); }});
    // Pushed out of row order; buildSettingList sorts by row, so the push order does not matter.
    d.push_back(none(32, linearAdjust()));
    // The type 2 trigger and delay rows 14 to 19 use grid marks where types 1 and 5 use the
    // switched rule.
    d.push_back({14, triggerTextOfChannel(),
                 [](const Rules& r) { return r.holdOff() && r.optNot("optTriga", r.p.lngTrigger); }});
    d.push_back({15, triggered(&P::dblSelfTriggerLevel, true),
                 [](const Rules& r) { return r.grid(2, "txtTriga", r.p.dblSelfTriggerLevel); }});
    d.push_back({16, triggered(&P::dblSelfTriggerHysteresis, true),
                 [](const Rules& r) { return r.grid(3, "txtSelfTrigHis", r.p.dblSelfTriggerHysteresis); }});
    d.push_back({17, textOf(fnkDelayHoldText, &P::lngDelayHold),
                 [](const Rules& r) { return r.holdOff() && r.optNot("optDhirei", r.p.lngDelayHold); }});
    d.push_back({18, delayMs(&P::lngDelayTime), [](const Rules& r) { return r.grid(5, "txtDhireiTime", r.p.lngDelayTime); }});
    d.push_back({19, delayMs(&P::lngDelaySampleTime),
                 [](const Rules& r) { return r.grid(6, "txtDhireiSumple", r.p.lngDelaySampleTime); }});
    d.push_back(scalingFlag(20));
    d.push_back(none(21, monitorFocus()));
    display(d, 2, 22);
    // The zero-reset offset drops its unit while an intensity mode is on and is compared with
    // txtZerori.
    d.push_back({28, [](const Rules& r) { return r.plainOr(r.p.dblZeroResetOffset, 200); },
                 [](const Rules& r) { return r.textDiffers("txtZerori", r.p.dblZeroResetOffset); }});
    // Thresholds at 30 and 31, plain while an intensity mode is on.
    thresholds(d, 2, 30);
    return d;
}

Defs type3()
{
    Defs d;
    // Type 3 is the only type whose row 1 is an option, the scale turn-over.
    options(d,
            {{1, Id::lngScaleTurnOver},
             {3, Id::lngCalculationFunction},
             {8, Id::lngTimerFunction},
             {11, Id::lngResetFunction},
             {13, Id::lngHold},
             {27, Id::lngZeroResetFunction}});
    d.push_back(average(2));
    // The span shows with unit 1093 and marks through Current Settings row 2.
    d.push_back({4, [](const Rules& r) { return r.withUnit(r.p.dblSpan, 1093); },
                 [](const Rules& r) { return r.grid(2, "txtSpan", r.p.dblSpan); }});
    d.push_back({9, timerData(), [](const Rules& r) { return r.grid(1, "txtTime", r.p.dblTimerData); }});
    d.push_back({10, [](const Rules& r) { return r.withUnit(r.p.dblHysteresis, 200); },
                 [](const Rules& r) { return r.grid(0, "txtHisu", r.p.dblHysteresis); }});
    d.push_back({12, clampValue(),
                 [](const Rules& r) { return r.p.lngResetFunction != 0 && r.grid(2, "txtSetNum", r.p.lngClampLevel); }});
    d.push_back({14, triggered(&P::dblSelfTriggerLevel, false),
                 [](const Rules& r) { return r.grid(1, "txtTriga", r.p.dblSelfTriggerLevel); }});
    d.push_back({15, triggered(&P::dblSelfTriggerHysteresis, false),
                 [](const Rules& r) { return r.grid(2, "txtSelfTrigHis", r.p.dblSelfTriggerHysteresis); }});
    d.push_back(none(21, monitorFocus()));
    display(d, 3, 22);
    d.push_back(number(28, Id::dblZeroResetOffset, 200));
    thresholds(d, 3, 30);
    d.push_back(none(32, linearAdjust()));
    return d;
}

// A type-4 self-trigger level, shown while the trigger is on in its direction.
RowDef directionLevel(int row, double P::*field, bool high, const char* box)
{
    // The high level shows for directions 1 and 2 and the low level for 0 and 2, both only while
    // the trigger is on. Direction 2 therefore shows rows 13 and 14, while direction 0 shows only
    // the low level.
    const auto shown = [high](const Rules& r) {
        const int32_t dir = r.p.lngTriggerDirection;
        return r.p.lngTrigger != 0 && (high ? (dir == 1 || dir == 2) : (dir == 0 || dir == 2));
    };
    return {row, [field, shown](const Rules& r) { return shown(r) ? r.withUnit(r.p.*field, 217) : QString(); },
            [field, box, shown](const Rules& r) { return r.switched(shown(r), box, r.p.*field); }};
}

Defs type4()
{
    Defs d;
    d.push_back(average(1));
    options(d,
            {{4, Id::lngTimerFunction},
             {7, Id::lngResetFunction},
             {10, Id::lngHold},
             {25, Id::lngZeroResetFunction},
             {26, Id::lngKeyLockFunction},
             {28, Id::lngMeasurementMode},
             {29, Id::lngDistanceMeasurement},
             {31, Id::lngArea},
             {33, Id::lngReferenceCh},
             {34, Id::lngOutputType}});
    d.push_back({2, textOf(fnkDifferentialText, &P::lngDifferentialFunction), differentialOption("optBibun2")});
    // The differential count row is marked on the optBibun2 option for the differential code, not
    // on a count box.
    d.push_back(opt(3,
                    [](const Rules& r) {
                        return r.p.lngDifferentialFunction == 1 ? r.withUnit(r.p.lngDifferentialCount, 1035) : QString();
                    },
                    "optBibun2", &P::lngDifferentialFunction));
    d.push_back(timerDataOption(5));
    d.push_back(number(6, Id::dblHysteresis, 217));
    d.push_back(clampRow(8));
    d.push_back(none(9, linearAdjust()));
    d.push_back({11, triggerTextOfChannel(),
                 [](const Rules& r) { return r.holdOff() && r.optNot("optTriga2", r.p.lngTrigger); }});
    // The trigger direction marks only when hold is off, optTriga2(0) is not selected and the
    // direction's option is not selected either.
    d.push_back({12, textOf(fnkTriggerDirectionText, &P::lngTriggerDirection), [](const Rules& r) {
                     return r.holdOff() && r.optNot("optTriga2", 0) && r.optNot("optDirTriga", r.p.lngTriggerDirection);
                 }});
    d.push_back(directionLevel(13, &P::dblSelfTriggerLevelHigh, true, "txtDirTriga_High"));
    d.push_back(directionLevel(14, &P::dblSelfTriggerLevelLow, false, "txtDirTriga_Low"));
    delayRows(d, 15);
    d.push_back(scalingFlag(18));
    d.push_back(none(19, monitorFocus()));
    display(d, 4, 20);
    d.push_back(number(27, Id::dblWarningLevel, 217));
    // Distance measurement code 2 hides the sensor distance and marks the row whenever
    // txtSensorDis holds text. Any other code compares the box with the distance.
    d.push_back({30,
                 [](const Rules& r) {
                     return r.p.lngDistanceMeasurement == 2 ? QString() : r.withUnit(r.p.dblSensorDistance, 200);
                 },
                 [](const Rules& r) {
                     if (r.p.lngDistanceMeasurement == 2)
                         return r.filled("txtSensorDis");
                     return r.textDiffers("txtSensorDis", r.p.dblSensorDistance);
                 }});
    // The area size shows without a unit while the area is on. While it is off, any text in
    // txtAreaSize marks the row.
    d.push_back({32, [](const Rules& r) { return r.p.lngArea != 0 ? r.num(r.p.dblAreaSize) : QString(); },
                 [](const Rules& r) {
                     if (r.p.lngArea != 0)
                         return r.textDiffers("txtAreaSize", r.p.dblAreaSize);
                     return r.filled("txtAreaSize");
                 }});
    // Type 4 levels use unit 217, both here and for hysteresis and warning level.
    thresholds(d, 4, 35);
    return d;
}

Defs type5()
{
    Defs d;
    d.push_back(average(1));
    options(d,
            {{2, Id::lngTimerFunction},
             {5, Id::lngResetFunction},
             {8, Id::lngHold},
             {22, Id::lngZeroResetFunction},
             {23, Id::lngKeyLockFunction},
             {25, Id::lngSensorForm}});
    d.push_back(timerDataOption(3));
    d.push_back(number(4, Id::dblHysteresis, 200));
    d.push_back(clampRow(6));
    d.push_back(none(7, linearAdjust()));
    // Trigger rows 9 to 11 and delay rows 12 to 14, then scaling at 15.
    triggerRows(d, 9);
    d.push_back(scalingFlag(15));
    d.push_back(none(16, monitorFocus()));
    display(d, 5, 17);
    d.push_back(number(24, Id::dblZeroResetOffset, 200));
    thresholds(d, 5, 26);
    return d;
}

Defs type6()
{
    Defs d;
    // Type 6 has no threshold rows. Its rows with a sub-type are coloured white for the current
    // sub-type and unreadable for the other, 0 for rows 4 to 6 and 1 for rows 18 to 23.
    d.push_back(number(1, Id::intMeasTime, 962));
    d.push_back(average(2));
    options(d,
            {{12, Id::lngReverseFunction},
             {14, Id::lngDisplayLockFunction},
             {15, Id::lngDisplayFiguresLimit},
             {16, Id::lngEconomicalFunction},
             {17, Id::lngKeyLockFunction}});
    // Type 6's sub display sits at row 11, out of the common display block, and uses optSubDig6.
    d.push_back(subdisplay(6, 11));
    d.push_back(option(3, Id::intCleanStandard));
    d.push_back(option(4, Id::intThreshSelect, 0, 0));
    d.push_back(number(5, Id::dblHysteresis, kLevelUnit[ampType(6)], 0));
    d.push_back(option(6, Id::intPeakHold, 0, 0));
    // Unlike the other types, type 6's scaling flag uses the integer on/off text and is marked
    // against optScaling.
    d.push_back({7, [](const Rules& r) { return fnkOnOffTextInt(r.p.intScalingFlag); },
                 [](const Rules& r) { return r.optNot("optScaling", r.p.intScalingFlag); }});
    // The scaling pair is compared with the boxes named "txtScaling(0)" and "txtScaling(1)" as
    // whole names.
    d.push_back({8, [](const Rules& r) { return r.num(r.p.dblScalingMeasured1); },
                 [](const Rules& r) { return r.numberDiffers("txtScaling(0)", r.p.dblScalingMeasured1); }});
    d.push_back({9, [](const Rules& r) { return r.num(r.p.dblScalingDisplay1); },
                 [](const Rules& r) { return r.numberDiffers("txtScaling(1)", r.p.dblScalingDisplay1); }});
    d.push_back(option(13, Id::intSensitivity));
    for (const auto& [row, id] : {std::pair{18, Id::intWindControl},
                                  {19, Id::intFbType},
                                  {20, Id::intTargetClass},
                                  {21, Id::intLowPowerWind},
                                  {22, Id::intHighPowerWind}})
        d.push_back(option(row, id, 0, 1));
    d.push_back(number(23, Id::intHighPowerTime, 990, 1));
    return d;
}

const Defs& defsOf(int t)
{
    // Built once, on the first call, and then shared; t indexes the array directly, so it must
    // already be a valid type from 0 to 6.
    static const Defs defs[] = {type0(), type1(), type2(), type3(), type4(), type5(), type6()};
    return defs[t];
}

} // namespace

int listRowCount(int ampType)
{
    // An unknown type has no rows.
    if (!lnk::isAmpType(ampType))
        return 0;
    return kListRowCounts[sfile::ampType(ampType)];
}

ListTable buildSettingList(int t, int mode, const typParamImage& image, const SettingsScreenView* view,
                           const ListContext& context)
{
    ListTable table;
    // An unknown type returns an empty table with no rows and its type left unset.
    if (!lnk::isAmpType(t))
        return table;
    table.ampType = t;
    // One extra entry so that row numbers index the vector directly; entry 0 and any row a type
    // does not define stay unwritten.
    table.rows.resize(static_cast<size_t>(listRowCount(t)) + 1);
    // Only type 2 clears the current column, and only when marking with a view.
    if (kResetsCurrentColumn[ampType(t)] && view && mode == 1)
        view->resetCurrentColumn();
    const Rules rules(image, view, context);
    std::vector<const RowDef*> ordered;
    for (const RowDef& d : defsOf(t))
        ordered.push_back(&d);
    // Fills rows in ascending row order, whatever order the type's definitions were pushed in.
    std::sort(ordered.begin(), ordered.end(), [](const RowDef* a, const RowDef* b) { return a->row < b->row; });
    for (const RowDef* d : ordered) {
        // at throws if a definition's row exceeds the type's count in kListRowCounts.
        ListRow& row = table.rows.at(static_cast<size_t>(d->row));
        row.written = true;
        row.itemId = d->item;
        row.value = d->value(rules);
        if (d->subType >= 0)
            row.valueColor = context.subType == d->subType ? CellColor::White : CellColor::Unreadable;
        // Without mode 1, a view or a mark function, the row's marked flag stays as constructed.
        if (mode == 1 && view && d->mark)
            row.marked = d->mark(rules);
    }
    if (kWritesItems[ampType(t)])
        table.rows.at(1).itemId = image.lngIntensityMode == 2 ? 751 : 599;
    return table;
}

} // namespace sfile
