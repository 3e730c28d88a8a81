#include "settings_files/list_rows.h"

#include "settings_files/file_layout.h"
#include "settings_files/value_texts.h"

#include <algorithm>
#include <functional>
#include <optional>

namespace sfile {

namespace {

using P = typParamImage;
const PerType<int> kListRowCounts{23, 32, 32, 32, 36, 27, 23};

// The pieces of the value and mark rules of one list.
class Rules {
public:
    Rules(const P& p, const SettingsScreenView* view, const ListContext& c) : p(p), view(view), c(c) {}

    QString num(double v) const { return numberText(v, c.decimal); }
    static QString t(long id) { return text(id); }
    QString withUnit(double v, long unit) const { return num(v) + t(unit); }
    // Plain while an intensity mode is on, else followed by text n.
    QString plainOr(double v, long unit) const { return p.lngIntensityMode != 0 ? num(v) : withUnit(v, unit); }
    QString clamp() const
    {
        if (p.lngClampLevel == 55555)
            return t(673);
        return num(p.lngClampLevel) + (isVoltageOutput(c.clampUnitOutput1) ? QStringLiteral("V") : QStringLiteral("mA"));
    }

    // Marks. A screen value that cannot be read counts as differing.
    bool optNot(const char* array, double code) const
    {
        bool exists = false;
        const bool selected = view->optionSelected(QLatin1String(array), static_cast<int>(code), exists);
        return !exists || !selected;
    }
    bool holdOff() const { return optNot("optHold", 0); }   // optHold(0) not selected
    std::optional<double> number(const char* box) const { return parseNumber(view->text(QLatin1String(box))); }
    // text B: not a number, or a number that differs.
    bool textDiffers(const char* box, double field) const
    {
        const auto v = number(box);
        return !v || *v != field;
    }
    // number B (converted without a test; no number counts as differing).
    bool numberDiffers(const char* box, double field) const { return textDiffers(box, field); }
    // grid r, B: a number that differs, on a Current Settings row coloured yellow.
    bool grid(int r, const char* box, double field) const
    {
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
        const auto v = parseNumber(view->comboText());
        return !v || *v != p.lngAverage;
    }
    bool measure() const { return p.lngMeasure != view->measureFromScreen(); }
    // The clamp-level mark of types 1, 4 and 5.
    bool clampMark() const
    {
        if (p.lngResetFunction == 0)
            return enabled("txtSetNum");
        if (p.lngClampLevel == 55555)
            return optNot("optSetNum", 1);
        return filled("txtSetNum") && numberDiffers("txtSetNum", p.lngClampLevel);
    }
    // A value shown under a switch: if hold (text B) while on, filled B while off.
    bool switched(bool on, const char* box, double field) const
    {
        if (on)
            return holdOff() && textDiffers(box, field);
        return filled(box);
    }

    const P& p;
    const SettingsScreenView* view;
    const ListContext& c;
};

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

RowDef opt(int row, V value, const char* array, int32_t P::*field, long item = 0)
{
    return {row, std::move(value), [array, field](const Rules& r) { return r.optNot(array, r.p.*field); }, item};
}
RowDef optI(int row, V value, const char* array, int16_t P::*field, int subType = -1)
{
    return {row, std::move(value), [array, field](const Rules& r) { return r.optNot(array, r.p.*field); }, 0, subType};
}
V textOf(QString (*fn)(int32_t), int32_t P::*field)
{
    return [fn, field](const Rules& r) { return fn(r.p.*field); };
}
V textOfI(QString (*fn)(int32_t), int16_t P::*field)
{
    return [fn, field](const Rules& r) { return fn(r.p.*field); };
}
RowDef average(int row, long item = 0)
{
    return {row, [](const Rules& r) { return r.withUnit(r.p.lngAverage, 1036); }, [](const Rules& r) { return r.combo(); },
            item};
}
RowDef none(int row, V value, long item = 0) { return {row, std::move(value), nullptr, item}; }

// The display rows (sub display .. display lock) most types share.
void display(Defs& d, int sub, QString (*subText)(int32_t), const char* subArray, int reverse, int figures,
             int economical, int lock)
{
    d.push_back(opt(sub, textOf(subText, &P::lngSubdisplayFunction), subArray, &P::lngSubdisplayFunction));
    d.push_back(opt(reverse, textOf(fnkReverseText, &P::lngReverseFunction), "optRever", &P::lngReverseFunction));
    d.push_back(opt(figures, textOf(fnkDisplayFiguresText, &P::lngDisplayFiguresLimit), "optKeta",
                    &P::lngDisplayFiguresLimit));
    d.push_back(opt(economical, textOf(fnkEconomicalText, &P::lngEconomicalFunction), "optEco",
                    &P::lngEconomicalFunction));
    d.push_back(opt(lock, textOf(fnkDisplayLockText, &P::lngDisplayLockFunction), "optLock", &P::lngDisplayLockFunction));
}

V monitorFocus()
{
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
    return [](const Rules& r) { return r.p.lngTimerFunction != 0 ? r.withUnit(r.p.dblTimerData, 1039) : QString(); };
}
V clampValue()
{
    return [](const Rules& r) { return r.p.lngResetFunction != 0 ? r.clamp() : QString(); };
}
V delayMs(int32_t P::*field)
{
    return [field](const Rules& r) {
        return r.p.lngDelayHold != 0 ? r.num(r.p.*field) + QStringLiteral("ms") : QString();
    };
}
V triggered(double P::*field, bool plainWhileIntensity)
{
    return [field, plainWhileIntensity](const Rules& r) {
        if (r.p.lngTrigger == 0)
            return QString();
        return plainWhileIntensity ? r.plainOr(r.p.*field, 200) : r.withUnit(r.p.*field, 200);
    };
}

Defs type0()
{
    Defs d;
    d.push_back({1,
                 [](const Rules& r) {
                     return r.p.lngIntensityMode == 2 ? fnkMeasureModeText(r.p.lngMeasure)
                                                      : fnkIntensityModeText(r.p.lngIntensityMode);
                 },
                 [](const Rules& r) {
                     return r.p.lngIntensityMode == 2 ? r.measure() : r.optNot("optHantei", r.p.lngIntensityMode);
                 }});
    d.push_back(average(2, 1014));
    d.push_back(opt(3, textOf(fnkCalcFunctionText, &P::lngCalculationFunction), "optEnzan", &P::lngCalculationFunction, 601));
    d.push_back(opt(4, textOf(fnkOnOffText, &P::lngDifferentialFunction), "optBibun", &P::lngDifferentialFunction, 1016));
    d.push_back({5,
                 [](const Rules& r) {
                     return r.p.lngDifferentialFunction != 0 ? r.withUnit(r.p.lngDifferentialCount, 1035) : QString();
                 },
                 [](const Rules& r) {
                     return r.optNot("optBibun", r.p.lngDifferentialFunction)
                         && r.textDiffers("txtBibun", r.p.lngDifferentialCount);
                 }});
    d.push_back(opt(6, textOf(fnkTimerFunctionText, &P::lngTimerFunction), "optTimersel", &P::lngTimerFunction, 600));
    d.push_back({7, timerData(),
                 [](const Rules& r) { return r.optNot("optTimersel", 0) && r.textDiffers("txtTime", r.p.dblTimerData); }});
    d.push_back({8,
                 [](const Rules& r) {
                     return r.p.lngIntensityMode != 0 ? r.num(r.p.dblIntensityHysteresis) : r.withUnit(r.p.dblHysteresis, 200);
                 },
                 [](const Rules& r) {
                     return r.textDiffers("txtHisu", r.p.lngIntensityMode != 0 ? r.p.dblIntensityHysteresis : r.p.dblHysteresis);
                 },
                 607});
    d.push_back(opt(9, textOf(fnkResetFunctionText, &P::lngResetFunction), "optHisokutei", &P::lngResetFunction, 608));
    d.push_back(opt(10, textOf(fnkHoldText, &P::lngHold), "optHold", &P::lngHold, 1024));
    d.push_back({11,
                 [](const Rules& r) {
                     return r.p.lngHold == 5 || r.p.lngHold == 6 ? r.plainOr(r.p.dblSelfTriggerLevel, 200) : QString();
                 },
                 [](const Rules& r) {
                     return (!r.optNot("optHold", 5) || !r.optNot("optHold", 6))
                         && r.textDiffers("txtSelftrg", r.p.dblSelfTriggerLevel);
                 }});
    d.push_back(none(12, [](const Rules& r) { return fnkOnOffText(r.p.intScalingFlag); }, 602));
    d.push_back(none(13, monitorFocus(), 1023));
    display(d, 14, fnkSubdisplayTextType0, "optSubDig", 15, 16, 17, 18);
    for (auto& [row, item] : {std::pair{14, 1029L}, {15, 1030L}, {16, 1031L}, {17, 613L}, {18, 614L}})
        for (RowDef& def : d)
            if (def.row == row)
                def.item = item;
    d.push_back(opt(19, textOf(fnkOnOffText, &P::lngZeroResetFunction), "optZeroset", &P::lngZeroResetFunction, 615));
    d.push_back(opt(20, textOf(fnkKeyLockText, &P::lngKeyLockFunction), "optKeyLock", &P::lngKeyLockFunction, 616));
    d.push_back(opt(21, textOf(fnkGainSelectText, &P::lngGainSelect), "optGein", &P::lngGainSelect, 617));
    d.push_back(none(22, [](const Rules& r) { return r.plainOr(r.p.dblHighThreshold, 200); }, 1411));
    d.push_back(none(23, [](const Rules& r) { return r.plainOr(r.p.dblLowThreshold, 200); }, 1413));
    return d;
}

// The trigger and delay rows of types 1 and 5 (trigger, self-trigger level and hysteresis,
// delay hold, delay time and sample time).
void triggerRows(Defs& d, int trigger, const char* triggerArray, int level, int hysteresis, int delayHold, int time,
                 int sample)
{
    d.push_back({trigger, textOf(fnkTriggerText, &P::lngTrigger),
                 [triggerArray](const Rules& r) { return r.holdOff() && r.optNot(triggerArray, r.p.lngTrigger); }});
    d.push_back({level, triggered(&P::dblSelfTriggerLevel, false),
                 [](const Rules& r) { return r.switched(r.p.lngTrigger != 0, "txtTriga", r.p.dblSelfTriggerLevel); }});
    d.push_back({hysteresis, triggered(&P::dblSelfTriggerHysteresis, false), [](const Rules& r) {
                     return r.switched(r.p.lngTrigger != 0, "txtSelfTrigHis", r.p.dblSelfTriggerHysteresis);
                 }});
    d.push_back({delayHold, textOf(fnkOnOffText, &P::lngDelayHold),
                 [](const Rules& r) { return r.holdOff() && r.optNot("optDhirei", r.p.lngDelayHold); }});
    d.push_back({time, delayMs(&P::lngDelayTime),
                 [](const Rules& r) { return r.switched(r.p.lngDelayHold != 0, "txtDhireiTime", r.p.lngDelayTime); }});
    d.push_back({sample, delayMs(&P::lngDelaySampleTime), [](const Rules& r) {
                     return r.switched(r.p.lngDelayHold != 0, "txtDhireiSumple", r.p.lngDelaySampleTime);
                 }});
}

Defs type1()
{
    Defs d;
    d.push_back(average(1));
    d.push_back(opt(4, textOf(fnkOnOffText, &P::lngDifferentialFunction), "optComparison", &P::lngDifferentialFunction));
    d.push_back(opt(5, textOf(fnkTimerFunctionText, &P::lngTimerFunction), "optTimersel", &P::lngTimerFunction));
    d.push_back(opt(6, timerData(), "optTimersel", &P::lngTimerFunction));
    d.push_back({7, [](const Rules& r) { return r.withUnit(r.p.dblHysteresis, 200); },
                 [](const Rules& r) { return r.textDiffers("txtHisu", r.p.dblHysteresis); }});
    d.push_back(opt(8, textOf(fnkResetFunctionText, &P::lngResetFunction), "optHisokutei", &P::lngResetFunction));
    d.push_back({9, clampValue(), [](const Rules& r) { return r.clampMark(); }});
    d.push_back(none(32, linearAdjust()));
    d.push_back(opt(10, textOf(fnkHoldText, &P::lngHold), "optHold", &P::lngHold));
    triggerRows(d, 11, "optTriga", 12, 13, 14, 15, 16);
    d.push_back(none(17, [](const Rules& r) { return fnkOnOffText(r.p.intScalingFlag); }));
    d.push_back(none(18, monitorFocus()));
    display(d, 19, fnkSubdisplayTextType1, "optSubDigE", 20, 21, 22, 23);
    d.push_back(opt(24, textOf(fnkOnOffText, &P::lngZeroResetFunction), "optZeroset", &P::lngZeroResetFunction));
    d.push_back(opt(25, textOf(fnkKeyLockText, &P::lngKeyLockFunction), "optKeyLock", &P::lngKeyLockFunction));
    d.push_back({26, [](const Rules& r) { return r.withUnit(r.p.dblZeroResetOffset, 200); },
                 [](const Rules& r) { return r.textDiffers("txtZerori", r.p.dblZeroResetOffset); }});
    d.push_back(opt(27, textOf(fnkForfendText, &P::lngForfend), "optForfend", &P::lngForfend));
    d.push_back({28, [](const Rules& r) { return r.p.lngForfend != 0 ? r.num(r.p.lngForfendAmplifier) : QString(); },
                 [](const Rules& r) {
                     if (r.p.lngForfend != 0)
                         return r.filled("txtAmplifer") && r.numberDiffers("txtAmplifer", r.p.lngForfendAmplifier);
                     return r.filled("txtAmplifer");
                 }});
    d.push_back(none(29, [](const Rules& r) { return r.withUnit(r.p.dblHighThreshold, 200); }));
    d.push_back(none(30, [](const Rules& r) { return r.withUnit(r.p.dblLowThreshold, 200); }));
    d.push_back(opt(2, textOf(fnkCalcFunctionText, &P::lngCalculationFunction), "optEnzan", &P::lngCalculationFunction));
    d.push_back({3,
                 [](const Rules& r) {
                     return r.p.lngCalculationFunction == 3 ? r.withUnit(r.p.dblCalculationThick, 200) : QString();
                 },
                 [](const Rules& r) {
                     return r.p.lngCalculationFunction == 3 && r.numberDiffers("txtEnzanThick", r.p.dblCalculationThick);
                 }});
    return d;
}

M differentialOption(const char* array)
{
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
    d.push_back({1,
                 [](const Rules& r) {
                     return r.p.lngIntensityMode == 2 ? fnkMeasureModeText(r.p.lngMeasure)
                                                      : fnkIntensityModeText(r.p.lngIntensityMode);
                 },
                 [](const Rules& r) {
                     return r.p.lngIntensityMode == 2 ? r.measure() : r.optNot("optHantei", r.p.lngIntensityMode);
                 }});
    d.push_back(average(2));
    d.push_back({4,
                 [](const Rules& r) {
                     return r.p.lngCalculationFunction == 3 ? r.plainOr(r.p.dblCalculationThick, 200) : QString();
                 },
                 [](const Rules& r) {
                     if (r.p.lngCalculationFunction != 3 || !r.numberDiffers("txtEnzanThick", r.p.dblCalculationThick))
                         return false;
                     bool exists = false;
                     const bool yellow = r.view->currentRowYellow(3, exists);
                     return !exists || yellow;
                 }});
    d.push_back({5, textOf(fnkDifferentialText, &P::lngDifferentialFunction), differentialOption("optBibun2")});
    d.push_back({6,
                 [](const Rules& r) {
                     return r.p.lngDifferentialFunction == 1 ? r.withUnit(r.p.lngDifferentialCount, 1035) : QString();
                 },
                 [](const Rules& r) { return r.grid(3, "txtBibun2", r.p.lngDifferentialCount); }});
    d.push_back({7, [](const Rules& r) { return Rules::t(r.p.lngDifferentialFunction == 2 ? 574 : 573); },
                 [](const Rules& r) {
                     const int32_t code = r.p.lngDifferentialFunction;
                     if (code == 0 || code == 1)
                         return r.optNot("optHikaku", 0);
                     if (code == 2)
                         return r.optNot("optHikaku", 2);
                     return false;
                 }});
    d.push_back(opt(8, textOf(fnkTimerFunctionText, &P::lngTimerFunction), "optTimersel", &P::lngTimerFunction));
    d.push_back({9, timerData(), [](const Rules& r) { return r.grid(1, "txtTime", r.p.dblTimerData); }});
    d.push_back({10,
                 [](const Rules& r) {
                     return r.p.lngIntensityMode != 0 ? r.num(r.p.dblIntensityHysteresis) : r.withUnit(r.p.dblHysteresis, 200);
                 },
                 [](const Rules& r) {
                     return r.textDiffers("txtHisu", r.p.lngIntensityMode != 0 ? r.p.dblIntensityHysteresis : r.p.dblHysteresis);
                 }});
    d.push_back(opt(11, textOf(fnkResetFunctionText, &P::lngResetFunction), "optHisokutei", &P::lngResetFunction));
    d.push_back({12, clampValue(),
                 [](const Rules& r) { return r.p.lngResetFunction != 0 && r.grid(4, "txtSetNum", r.p.lngClampLevel); }});
    d.push_back(none(32, linearAdjust()));
    d.push_back(opt(13, textOf(fnkHoldText, &P::lngHold), "optHold", &P::lngHold));
    d.push_back({14, textOf(fnkTriggerText, &P::lngTrigger),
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
    d.push_back(none(20, [](const Rules& r) { return fnkOnOffText(r.p.intScalingFlag); }));
    d.push_back(none(21, monitorFocus()));
    display(d, 22, fnkSubdisplayTextType2, "optSubDig2", 23, 24, 25, 26);
    d.push_back(opt(27, textOf(fnkOnOffText, &P::lngZeroResetFunction), "optZeroset", &P::lngZeroResetFunction));
    d.push_back({28, [](const Rules& r) { return r.plainOr(r.p.dblZeroResetOffset, 200); },
                 [](const Rules& r) { return r.textDiffers("txtZerori", r.p.dblZeroResetOffset); }});
    d.push_back(opt(29, textOf(fnkGainSelectText, &P::lngGainSelect), "optGein", &P::lngGainSelect));
    d.push_back(none(30, [](const Rules& r) { return r.plainOr(r.p.dblHighThreshold, 200); }));
    d.push_back(none(31, [](const Rules& r) { return r.plainOr(r.p.dblLowThreshold, 200); }));
    return d;
}

Defs type3()
{
    Defs d;
    d.push_back(opt(1, textOf(fnkScaleTurnOverText, &P::lngScaleTurnOver), "optScale", &P::lngScaleTurnOver));
    d.push_back(average(2));
    d.push_back(opt(3, textOf(fnkCalcFunctionText, &P::lngCalculationFunction), "optEnzan", &P::lngCalculationFunction));
    d.push_back({4, [](const Rules& r) { return r.withUnit(r.p.dblSpan, 1093); },
                 [](const Rules& r) { return r.grid(2, "txtSpan", r.p.dblSpan); }});
    d.push_back(opt(8, textOf(fnkTimerFunctionText, &P::lngTimerFunction), "optTimersel", &P::lngTimerFunction));
    d.push_back({9, timerData(), [](const Rules& r) { return r.grid(1, "txtTime", r.p.dblTimerData); }});
    d.push_back({10, [](const Rules& r) { return r.withUnit(r.p.dblHysteresis, 200); },
                 [](const Rules& r) { return r.grid(0, "txtHisu", r.p.dblHysteresis); }});
    d.push_back(opt(11, textOf(fnkResetFunctionText, &P::lngResetFunction), "optHisokutei", &P::lngResetFunction));
    d.push_back({12, clampValue(),
                 [](const Rules& r) { return r.p.lngResetFunction != 0 && r.grid(2, "txtSetNum", r.p.lngClampLevel); }});
    d.push_back(opt(13, textOf(fnkHoldText, &P::lngHold), "optHold", &P::lngHold));
    d.push_back({14, triggered(&P::dblSelfTriggerLevel, false),
                 [](const Rules& r) { return r.grid(1, "txtTriga", r.p.dblSelfTriggerLevel); }});
    d.push_back({15, triggered(&P::dblSelfTriggerHysteresis, false),
                 [](const Rules& r) { return r.grid(2, "txtSelfTrigHis", r.p.dblSelfTriggerHysteresis); }});
    d.push_back(none(21, monitorFocus()));
    display(d, 22, fnkSubdisplayTextType3, "optSubDig3", 23, 24, 25, 26);
    d.push_back(opt(27, textOf(fnkOnOffText, &P::lngZeroResetFunction), "optZeroset", &P::lngZeroResetFunction));
    d.push_back({28, [](const Rules& r) { return r.withUnit(r.p.dblZeroResetOffset, 200); },
                 [](const Rules& r) { return r.textDiffers("txtZerori", r.p.dblZeroResetOffset); }});
    d.push_back(none(30, [](const Rules& r) { return r.withUnit(r.p.dblHighThreshold, 200); }));
    d.push_back(none(31, [](const Rules& r) { return r.withUnit(r.p.dblLowThreshold, 200); }));
    d.push_back(none(32, linearAdjust()));
    return d;
}

Defs type4()
{
    Defs d;
    d.push_back(average(1));
    d.push_back({2, textOf(fnkDifferentialText, &P::lngDifferentialFunction), differentialOption("optBibun2")});
    d.push_back(opt(3,
                    [](const Rules& r) {
                        return r.p.lngDifferentialFunction == 1 ? r.withUnit(r.p.lngDifferentialCount, 1035) : QString();
                    },
                    "optBibun2", &P::lngDifferentialFunction));
    d.push_back(opt(4, textOf(fnkTimerFunctionText, &P::lngTimerFunction), "optTimersel", &P::lngTimerFunction));
    d.push_back(opt(5, timerData(), "optTimersel", &P::lngTimerFunction));
    d.push_back({6, [](const Rules& r) { return r.withUnit(r.p.dblHysteresis, 217); },
                 [](const Rules& r) { return r.textDiffers("txtHisu", r.p.dblHysteresis); }});
    d.push_back(opt(7, textOf(fnkResetFunctionText, &P::lngResetFunction), "optHisokutei", &P::lngResetFunction));
    d.push_back({8, clampValue(), [](const Rules& r) { return r.clampMark(); }});
    d.push_back(none(9, linearAdjust()));
    d.push_back(opt(10, textOf(fnkHoldText, &P::lngHold), "optHold", &P::lngHold));
    d.push_back({11, textOf(fnkTriggerText, &P::lngTrigger),
                 [](const Rules& r) { return r.holdOff() && r.optNot("optTriga2", r.p.lngTrigger); }});
    d.push_back({12, textOf(fnkTriggerDirectionText, &P::lngTriggerDirection), [](const Rules& r) {
                     return r.holdOff() && r.optNot("optTriga2", 0) && r.optNot("optDirTriga", r.p.lngTriggerDirection);
                 }});
    const auto level = [](int row, double P::*field, bool high, const char* box) {
        return RowDef{row,
                      [field, high](const Rules& r) {
                          const int32_t dir = r.p.lngTriggerDirection;
                          const bool shown = r.p.lngTrigger != 0 && (high ? (dir == 1 || dir == 2) : (dir == 0 || dir == 2));
                          return shown ? r.withUnit(r.p.*field, 217) : QString();
                      },
                      [field, high, box](const Rules& r) {
                          const int32_t dir = r.p.lngTriggerDirection;
                          const bool shown = r.p.lngTrigger != 0 && (high ? (dir == 1 || dir == 2) : (dir == 0 || dir == 2));
                          return r.switched(shown, box, r.p.*field);
                      }};
    };
    d.push_back(level(13, &P::dblSelfTriggerLevelHigh, true, "txtDirTriga_High"));
    d.push_back(level(14, &P::dblSelfTriggerLevelLow, false, "txtDirTriga_Low"));
    d.push_back({15, textOf(fnkOnOffText, &P::lngDelayHold),
                 [](const Rules& r) { return r.holdOff() && r.optNot("optDhirei", r.p.lngDelayHold); }});
    d.push_back({16, delayMs(&P::lngDelayTime),
                 [](const Rules& r) { return r.switched(r.p.lngDelayHold != 0, "txtDhireiTime", r.p.lngDelayTime); }});
    d.push_back({17, delayMs(&P::lngDelaySampleTime), [](const Rules& r) {
                     return r.switched(r.p.lngDelayHold != 0, "txtDhireiSumple", r.p.lngDelaySampleTime);
                 }});
    d.push_back(none(18, [](const Rules& r) { return fnkOnOffText(r.p.intScalingFlag); }));
    d.push_back(none(19, monitorFocus()));
    d.push_back(opt(20, textOf(fnkSubdisplayTextType4, &P::lngSubdisplayFunction), "optSubDig4", &P::lngSubdisplayFunction));
    d.push_back(opt(21, textOf(fnkReverseText, &P::lngReverseFunction), "optRever", &P::lngReverseFunction));
    d.push_back(opt(22, textOf(fnkDisplayFiguresText, &P::lngDisplayFiguresLimit), "optKeta", &P::lngDisplayFiguresLimit));
    d.push_back(opt(23, textOf(fnkEconomicalText, &P::lngEconomicalFunction), "optEco", &P::lngEconomicalFunction));
    d.push_back(opt(24, textOf(fnkDisplayLockText, &P::lngDisplayLockFunction), "optLock", &P::lngDisplayLockFunction));
    d.push_back(opt(25, textOf(fnkOnOffText, &P::lngZeroResetFunction), "optZeroset", &P::lngZeroResetFunction));
    d.push_back(opt(26, textOf(fnkKeyLockText, &P::lngKeyLockFunction), "optKeyLock", &P::lngKeyLockFunction));
    d.push_back({27, [](const Rules& r) { return r.withUnit(r.p.dblWarningLevel, 217); },
                 [](const Rules& r) { return r.textDiffers("txtWamingLv", r.p.dblWarningLevel); }});
    d.push_back(opt(28, textOf(fnkMeasurementModeText, &P::lngMeasurementMode), "optMeaMode", &P::lngMeasurementMode));
    d.push_back(opt(29, textOf(fnkDistanceMeasurementText, &P::lngDistanceMeasurement), "optDisMea",
                    &P::lngDistanceMeasurement));
    d.push_back({30,
                 [](const Rules& r) {
                     return r.p.lngDistanceMeasurement == 2 ? QString() : r.withUnit(r.p.dblSensorDistance, 200);
                 },
                 [](const Rules& r) {
                     if (r.p.lngDistanceMeasurement == 2)
                         return r.filled("txtSensorDis");
                     return r.textDiffers("txtSensorDis", r.p.dblSensorDistance);
                 }});
    d.push_back(opt(31, textOf(fnkAreaText, &P::lngArea), "optComDetAreaSize", &P::lngArea));
    d.push_back({32, [](const Rules& r) { return r.p.lngArea != 0 ? r.num(r.p.dblAreaSize) : QString(); },
                 [](const Rules& r) {
                     if (r.p.lngArea != 0)
                         return r.textDiffers("txtAreaSize", r.p.dblAreaSize);
                     return r.filled("txtAreaSize");
                 }});
    d.push_back(opt(33, textOf(fnkReferenceChText, &P::lngReferenceCh), "optRefCH", &P::lngReferenceCh));
    d.push_back(opt(34, textOf(fnkOutputTypeText, &P::lngOutputType), "optOutType", &P::lngOutputType));
    d.push_back(none(35, [](const Rules& r) { return r.withUnit(r.p.dblHighThreshold, 217); }));
    d.push_back(none(36, [](const Rules& r) { return r.withUnit(r.p.dblLowThreshold, 217); }));
    return d;
}

Defs type5()
{
    Defs d;
    d.push_back(average(1));
    d.push_back(opt(2, textOf(fnkTimerFunctionText, &P::lngTimerFunction), "optTimersel", &P::lngTimerFunction));
    d.push_back(opt(3, timerData(), "optTimersel", &P::lngTimerFunction));
    d.push_back({4, [](const Rules& r) { return r.withUnit(r.p.dblHysteresis, 200); },
                 [](const Rules& r) { return r.textDiffers("txtHisu", r.p.dblHysteresis); }});
    d.push_back(opt(5, textOf(fnkResetFunctionText, &P::lngResetFunction), "optHisokutei", &P::lngResetFunction));
    d.push_back({6, clampValue(), [](const Rules& r) { return r.clampMark(); }});
    d.push_back(none(7, linearAdjust()));
    d.push_back(opt(8, textOf(fnkHoldText, &P::lngHold), "optHold", &P::lngHold));
    triggerRows(d, 9, "optTriga", 10, 11, 12, 13, 14);
    d.push_back(none(15, [](const Rules& r) { return fnkOnOffText(r.p.intScalingFlag); }));
    d.push_back(none(16, monitorFocus()));
    display(d, 17, fnkSubdisplayTextType5, "optSubDig5", 18, 19, 20, 21);
    d.push_back(opt(22, textOf(fnkOnOffText, &P::lngZeroResetFunction), "optZeroset", &P::lngZeroResetFunction));
    d.push_back(opt(23, textOf(fnkKeyLockText, &P::lngKeyLockFunction), "optKeyLock", &P::lngKeyLockFunction));
    d.push_back({24, [](const Rules& r) { return r.withUnit(r.p.dblZeroResetOffset, 200); },
                 [](const Rules& r) { return r.textDiffers("txtZerori", r.p.dblZeroResetOffset); }});
    d.push_back(opt(25, textOf(fnkSensorFormText, &P::lngSensorForm), "optSenfor", &P::lngSensorForm));
    d.push_back(none(26, [](const Rules& r) { return r.withUnit(r.p.dblHighThreshold, 200); }));
    d.push_back(none(27, [](const Rules& r) { return r.withUnit(r.p.dblLowThreshold, 200); }));
    return d;
}

Defs type6()
{
    Defs d;
    d.push_back({1, [](const Rules& r) { return r.withUnit(r.p.intMeasTime, 962); },
                 [](const Rules& r) { return r.numberDiffers("txtMeasTime", r.p.intMeasTime); }});
    d.push_back(average(2));
    d.push_back(optI(3, textOfI(fnkCleanStandardText, &P::intCleanStandard), "optStandard", &P::intCleanStandard));
    d.push_back(optI(4, textOfI(fnkThreshSelectText, &P::intThreshSelect), "optThreshSel", &P::intThreshSelect, 0));
    d.push_back({5, [](const Rules& r) { return r.withUnit(r.p.dblHysteresis, 998); },
                 [](const Rules& r) { return r.numberDiffers("txtHisu", r.p.dblHysteresis); }, 0, 0});
    d.push_back(optI(6, textOfI(fnkPeakHoldText, &P::intPeakHold), "optPeakHold", &P::intPeakHold, 0));
    d.push_back(optI(7, [](const Rules& r) { return fnkOnOffTextInt(r.p.intScalingFlag); }, "optScaling", &P::intScalingFlag));
    d.push_back({8, [](const Rules& r) { return r.num(r.p.dblScalingMeasured1); },
                 [](const Rules& r) { return r.numberDiffers("txtScaling(0)", r.p.dblScalingMeasured1); }});
    d.push_back({9, [](const Rules& r) { return r.num(r.p.dblScalingDisplay1); },
                 [](const Rules& r) { return r.numberDiffers("txtScaling(1)", r.p.dblScalingDisplay1); }});
    d.push_back(opt(11, textOf(fnkSubdisplayTextType6, &P::lngSubdisplayFunction), "optSubDig6", &P::lngSubdisplayFunction));
    d.push_back(opt(12, textOf(fnkReverseText, &P::lngReverseFunction), "optRever", &P::lngReverseFunction));
    d.push_back(optI(13, textOfI(fnkSensitivityText, &P::intSensitivity), "optSensitivity", &P::intSensitivity));
    d.push_back(opt(14, textOf(fnkDisplayLockText, &P::lngDisplayLockFunction), "optLock", &P::lngDisplayLockFunction));
    d.push_back(opt(15, textOf(fnkDisplayFiguresText, &P::lngDisplayFiguresLimit), "optKeta", &P::lngDisplayFiguresLimit));
    d.push_back(opt(16, textOf(fnkEconomicalText, &P::lngEconomicalFunction), "optEco", &P::lngEconomicalFunction));
    d.push_back(opt(17, textOf(fnkKeyLockText, &P::lngKeyLockFunction), "optKeyLock", &P::lngKeyLockFunction));
    d.push_back(optI(18, textOfI(fnkWindControlText, &P::intWindControl), "optWindControl", &P::intWindControl, 1));
    d.push_back(optI(19, textOfI(fnkFbTypeText, &P::intFbType), "optFBType", &P::intFbType, 1));
    d.push_back(optI(20, textOfI(fnkTargetClassText, &P::intTargetClass), "optTargetClass", &P::intTargetClass, 1));
    d.push_back(optI(21, textOfI(fnkLowPowerWindText, &P::intLowPowerWind), "optLPowerWind", &P::intLowPowerWind, 1));
    d.push_back(optI(22, textOfI(fnkHighPowerWindText, &P::intHighPowerWind), "optHPowerWind", &P::intHighPowerWind, 1));
    d.push_back({23, [](const Rules& r) { return r.withUnit(r.p.intHighPowerTime, 990); },
                 [](const Rules& r) { return r.numberDiffers("txtHPowerTime", r.p.intHighPowerTime); }, 0, 1});
    return d;
}

const Defs& defsOf(int t)
{
    static const Defs defs[] = {type0(), type1(), type2(), type3(), type4(), type5(), type6()};
    return defs[t];
}

} // namespace

int listRowCount(int ampType)
{
    if (ampType < 0 || ampType > 6)
        return 0;
    return kListRowCounts[sfile::ampType(ampType)];
}

ListTable buildSettingList(int t, int mode, const typParamImage& image, const SettingsScreenView* view,
                           const ListContext& context)
{
    ListTable table;
    if (t < 0 || t > 6)
        return table;
    table.ampType = t;
    table.rows.resize(static_cast<size_t>(listRowCount(t)) + 1);
    if (t == 2 && view && mode == 1)
        view->resetCurrentColumn();
    const Rules rules(image, view, context);
    std::vector<const RowDef*> ordered;
    for (const RowDef& d : defsOf(t))
        ordered.push_back(&d);
    std::sort(ordered.begin(), ordered.end(), [](const RowDef* a, const RowDef* b) { return a->row < b->row; });
    for (const RowDef* d : ordered) {
        ListRow& row = table.rows.at(static_cast<size_t>(d->row));
        row.written = true;
        row.itemId = d->item;
        row.value = d->value(rules);
        if (d->subType >= 0)
            row.valueColor = context.subType == d->subType ? CellColor::White : CellColor::Unreadable;
        if (mode == 1 && view && d->mark)
            row.marked = d->mark(rules);
    }
    if (t == 0)
        table.rows.at(1).itemId = image.lngIntensityMode == 2 ? 751 : 599;
    return table;
}

} // namespace sfile
