/*
 * Turns coded setting values into language texts, or into a verdict on a group of values. Most
 * routines look their code up in a CodeTexts table: lookup scans a list of code-to-id pairs and
 * gives the fallback text, or an empty one, for an unlisted code. Hold and trigger texts come from
 * id arrays chosen by amplifier type, while display lock, monitor focus and linear adjustment
 * follow rules of their own. codeText maps a parameter's routine to these functions, and
 * valueTextIds collects every id they can ask for. Every id becomes a string only through text, so
 * results follow whichever language library is loaded at call time.
 */
#include "settings_files/value_texts.h"

#include "frame/core/user_numbers.h"
#include "frame/core/language_library.h"
#include "frame/core/messages.h"
#include "frame/core/program_end.h"
#include "frame/core/interface_state.h"
#include "frame/core/startup_globals.h"
#include "link/amp_catalogue.h"
#include "link/system_image.h"
#include "texts/coded_value_texts.h"
#include "lang/message_ids.h"

#include <QList>
#include <array>
#include <initializer_list>
#include <utility>

namespace sfile {

namespace {

// A routine's texts: the code -> id pairs and the id of an unlisted code (0: empty).
struct CodeTexts {
    // Scanned in order by lookup, so if a code were listed twice only its first pair would ever be
    // used.
    std::initializer_list<std::pair<int32_t, long>> codes;
    // Zero is checked before use, so it yields an empty QString and never reaches the language
    // library.
    long fallback;
};

// Linear scan, which suits tables of at most eight pairs. For example, kDifferential gives 574 for
// code 1, and the fallback 573 for code 5. kPeakHold gives an empty text for code 2 because its
// fallback is 0.
QString lookup(const CodeTexts& table, int32_t code)
{
    for (const auto& [c, id] : table.codes)
        if (c == code)
            return text(id);
    return table.fallback ? text(table.fallback) : QString();
}

// Codes 0 and 2 share id 573, so only code 1 reads differently.
const CodeTexts kDifferential{{{0, 573}, {1, 574}, {2, 573}}, 573};
const CodeTexts kResetFunction{{{0, 590}, {1, 591}}, 590};
const CodeTexts kEconomical{{{0, 588}, {1, 589}}, 588};
const CodeTexts kReverse{{{0, 580}, {1, 581}}, 580};
const CodeTexts kKeyLock{{{0, 592}, {1, 593}}, 592};
const CodeTexts kMeasurementMode{{{0, 920}, {1, 921}}, 920};
const CodeTexts kArea{{{0, 927}, {1, 928}}, 927};
const CodeTexts kReferenceCh{{{0, 931}, {1, 932}}, 931};
const CodeTexts kOutputType{{{0, 934}, {1, 935}}, 934};
// This and the other tables with fallback 0 show an empty text for any code they do not list,
// instead of repeating code 0's text.
const CodeTexts kPeakHold{{{0, 970}, {1, 971}}, 0};
const CodeTexts kWindControl{{{0, 973}, {1, 974}}, 0};
const CodeTexts kFbType{{{0, 976}, {1, 977}}, 0};
const CodeTexts kSensitivity{{{0, 996}, {1, 997}}, 0};
const CodeTexts kIntensityMode{{{0, 551}, {1, 552}, {2, 553}}, 551};
const CodeTexts kSensorForm{{{0, 951}, {1, 952}, {2, 953}}, 951};
const CodeTexts kDistanceMeasurement{{{0, 923}, {1, 924}, {2, 940}}, 923};
const CodeTexts kTriggerDirection{{{0, 906}, {1, 907}, {2, 908}}, 0};
const CodeTexts kCleanStandard{{{0, 964}, {1, 965}, {2, 966}}, 0};
const CodeTexts kTargetClass{{{0, 979}, {1, 980}, {2, 981}}, 0};
const CodeTexts kThreshSelect{{{0, 992}, {1, 993}, {2, 994}}, 0};
const CodeTexts kCalcFunction{{{0, 565}, {1, 566}, {2, 567}, {3, 639}}, 565};
const CodeTexts kTimerFunction{{{0, 561}, {1, 562}, {2, 563}, {3, 564}}, 561};
const CodeTexts kGainSelect{{{0, 594}, {1, 595}, {2, 596}, {3, 597}, {4, 598}}, 594};
const CodeTexts kPowerWind{{{0, 984}, {1, 985}, {2, 986}, {3, 987}, {4, 988}}, 0};
// The ids run downward as the codes rise: code 0 gives 587 and code 5 gives 582.
const CodeTexts kDisplayFigures{{{0, 587}, {1, 586}, {2, 585}, {3, 584}, {4, 583}, {5, 582}}, 587};
const CodeTexts kSubdisplay0{{{0, 575}, {1, 576}, {2, 577}, {3, 578}, {4, 579}}, 575};
// Type 1 names its volt/mA choice with a text of its own: the id the other groups use
// there means the threshold.
const CodeTexts kSubdisplay1{{{0, 685}, {1, msg::kVoltMilliampValue}, {2, 2163}, {3, 579}}, 0};
// Types 2 and 3 reuse 2163, the text that type 1's comment assigns to the threshold.
const CodeTexts kSubdisplay2{{{0, 1078}, {1, 2163}, {2, 1081}, {3, 579}, {4, 1090}}, 0};
const CodeTexts kSubdisplay3{{{0, 1078}, {1, 2163}, {2, 1090}}, 0};
// Code 3 is absent, so on this type it shows an empty text.
const CodeTexts kSubdisplay4{{{0, 909}, {1, 910}, {2, 911}, {4, 912}, {5, 913}, {6, 914}, {7, 915}, {8, 916}}, 0};
// Codes 3 and 5 are absent, and code 6 takes the text that type 4 gives to code 7.
const CodeTexts kSubdisplay5{{{0, 909}, {1, 910}, {2, 911}, {4, 912}, {6, 915}}, 0};
const CodeTexts kSubdisplay6{{{0, 1094}, {1, 1095}, {2, 1096}, {3, 1097}, {4, 1098}}, 0};

// valueTextIds walks only this list, so a table left out of it escapes the check that both
// language libraries hold its ids.
const CodeTexts* const kAllTables[] = {
    &kDifferential, &kResetFunction, &kEconomical, &kReverse, &kKeyLock,
    &kMeasurementMode, &kArea, &kReferenceCh, &kOutputType, &kPeakHold, &kWindControl, &kFbType,
    &kSensitivity, &kIntensityMode, &kSensorForm, &kDistanceMeasurement, &kTriggerDirection,
    &kCleanStandard, &kTargetClass, &kThreshSelect, &kCalcFunction, &kTimerFunction, &kGainSelect,
    &kPowerWind, &kDisplayFigures, &kSubdisplay0, &kSubdisplay1, &kSubdisplay2, &kSubdisplay3,
    &kSubdisplay4, &kSubdisplay5, &kSubdisplay6,
};

// Ids of the routines with rules of their own.
const long kOtherIds[] = {554, 555, 556, 557, 558, 559, 560, 677, 900, 901, 679, 680, 681, 902, 568, 569, 204,
                          570, 571, 572, 752, 753, 754, 755, 756, 757, 630, 631, 632, 2513};

// Nominal DAC codes of the output levels 3..21 mA and of the voltage codes 100..110.
constexpr std::array<int32_t, 19> kCurrentDac = {8548,  11397, 14246, 17096, 19945, 22795, 25644,
                                                 28493, 31343, 34192, 37041, 39891, 42740, 45590,
                                                 48439, 51288, 54138, 56987, 59836};
// Indexed by output code less 100, so code 109 reads index 9 (56987) and code 101 reads index 1
// (11397). The current table gives the same two values at 20 mA (index 17) and 4 mA (index 1).
constexpr std::array<int32_t, 11> kVoltageDac = {5698,  11397, 17096, 22795, 28493, 34192,
                                                 39891, 45590, 51288, 56987, 62686};

} // namespace

QString text(long id)
{
    return fncFenwickLoadResString(id);
}

bool isVoltageOutput(double output1)
{
    // The test is inclusive at both ends and runs on a double, so a value such as 100.5 also
    // counts as a voltage output.
    return output1 >= 100 && output1 <= 110;
}

QString fnkOnOffText(int32_t code) { return text(texts::onOffTextId(code)); }
// Unlike fnkOnOffText, this passes true as onOffTextId's second argument.
QString fnkOnOffTextInt(int16_t code) { return text(texts::onOffTextId(code, true)); }
QString fnkScaleTurnOverText(int32_t code) { return fnkOnOffText(code); }
QString fnkDelayHoldText(int32_t code) { return fnkOnOffText(code); }
QString fnkDifferentialText(int32_t code) { return lookup(kDifferential, code); }
// Fixed English strings, not language texts: code 1 gives "ON" and every other code gives "OFF".
QString fnkForfendText(int32_t code) { return code == 1 ? QStringLiteral("ON") : QStringLiteral("OFF"); }
QString fnkResetFunctionText(int32_t code) { return lookup(kResetFunction, code); }
QString fnkEconomicalText(int32_t code) { return lookup(kEconomical, code); }
QString fnkReverseText(int32_t code) { return lookup(kReverse, code); }
QString fnkKeyLockText(int32_t code) { return lookup(kKeyLock, code); }
QString fnkMeasurementModeText(int32_t code) { return lookup(kMeasurementMode, code); }
QString fnkAreaText(int32_t code) { return lookup(kArea, code); }
QString fnkReferenceChText(int32_t code) { return lookup(kReferenceCh, code); }
QString fnkOutputTypeText(int32_t code) { return lookup(kOutputType, code); }
QString fnkPeakHoldText(int32_t code) { return lookup(kPeakHold, code); }
QString fnkWindControlText(int32_t code) { return lookup(kWindControl, code); }
QString fnkFbTypeText(int32_t code) { return lookup(kFbType, code); }
QString fnkSensitivityText(int32_t code) { return lookup(kSensitivity, code); }
QString fnkIntensityModeText(int32_t code) { return lookup(kIntensityMode, code); }
QString fnkSensorFormText(int32_t code) { return lookup(kSensorForm, code); }
QString fnkDistanceMeasurementText(int32_t code) { return lookup(kDistanceMeasurement, code); }
QString fnkTriggerDirectionText(int32_t code) { return lookup(kTriggerDirection, code); }
QString fnkCleanStandardText(int32_t code) { return lookup(kCleanStandard, code); }
QString fnkTargetClassText(int32_t code) { return lookup(kTargetClass, code); }
// The looked-up text is passed through core::shownNumbersIn before it is returned.
QString fnkThreshSelectText(int32_t code) { return core::shownNumbersIn(lookup(kThreshSelect, code)); }
QString fnkCalcFunctionText(int32_t code) { return lookup(kCalcFunction, code); }
QString fnkTimerFunctionText(int32_t code) { return lookup(kTimerFunction, code); }
QString fnkGainSelectText(int32_t code) { return lookup(kGainSelect, code); }
// The low and high routines share kPowerWind, so both give the same text for the same code.
QString fnkLowPowerWindText(int32_t code) { return lookup(kPowerWind, code); }
QString fnkHighPowerWindText(int32_t code) { return lookup(kPowerWind, code); }
QString fnkDisplayFiguresText(int32_t code) { return lookup(kDisplayFigures, code); }
// The choice follows the global language flag at call time, so the same code can read differently
// after a language switch.
QString fnkDisplayLockText(int32_t code) { return displayLockText(code, gLngEnglish == 1); }
// Types 0 to 5 return the raw lookup. Type 6 goes through subdisplayText, which also passes the
// text through core::shownNumbersIn, so results can differ from calling subdisplayText directly.
QString fnkSubdisplayTextType0(int32_t code) { return lookup(kSubdisplay0, code); }
QString fnkSubdisplayTextType1(int32_t code) { return lookup(kSubdisplay1, code); }
QString fnkSubdisplayTextType2(int32_t code) { return lookup(kSubdisplay2, code); }
QString fnkSubdisplayTextType3(int32_t code) { return lookup(kSubdisplay3, code); }
QString fnkSubdisplayTextType4(int32_t code) { return lookup(kSubdisplay4, code); }
QString fnkSubdisplayTextType5(int32_t code) { return lookup(kSubdisplay5, code); }
QString fnkSubdisplayTextType6(int32_t code) { return subdisplayText(6, code); }
// The amplifier type comes from the image's current channel, so the text follows whichever channel
// is selected when this is called.
QString fnkHoldText(const lnk::SystemImage& image, int32_t code) { return holdText(code, image.ampTypeOf(image.gIntCurCh)); }
QString fnkTriggerText(const lnk::SystemImage& image, int32_t code) { return triggerText(code, image.ampTypeOf(image.gIntCurCh)); }

QString subdisplayText(int ampType, int32_t code)
{
    // The array is indexed by amplifier type, so its order must stay 0 to 6.
    static const CodeTexts* const tables[] = {&kSubdisplay0, &kSubdisplay1, &kSubdisplay2, &kSubdisplay3,
                                              &kSubdisplay4, &kSubdisplay5, &kSubdisplay6};
    // The array is indexed only after lnk::isAmpType accepts the type. Any type it accepts must
    // fall within the seven entries.
    if (!lnk::isAmpType(ampType))
        return {};
    return core::shownNumbersIn(lookup(*tables[ampType], code));
}

// The hold codes' texts per type (the texts of codes 3 and 4 trade places on types 0
// and 4) and the trigger codes' (0: no text). A number outside the types reads as type 1.
using HoldTexts = std::array<long, 8>;
// Serves types 1, 2, 5 and 6, and also any number that is not a type. Compared with type 0, codes
// 3 and 4 are swapped and code 5 reads 677 instead of 559.
constexpr HoldTexts kHoldTrigger{554, 555, 556, 558, 557, 677, 560, 554};
// The entries follow types 0 to 6. Only type 4 gives codes 6 and 7 texts of their own (900 and
// 901); the other types repeat 554 at code 7. For example, holdText(3, 0) gives 557 while
// holdText(3, 1) gives 558.
const lnk::AmpTypeColumn<HoldTexts> kHoldTexts{HoldTexts{554, 555, 556, 557, 558, 559, 560, 554},
                                               kHoldTrigger,
                                               kHoldTrigger,
                                               HoldTexts{554, 555, 556, 558, 557, 559, 560, 554},
                                               HoldTexts{554, 555, 556, 557, 558, 677, 900, 901},
                                               kHoldTrigger,
                                               kHoldTrigger};
using TriggerTexts = std::array<long, 3>;
constexpr TriggerTexts kTriggerTexts{679, 680, 681};
// On type 4, code 1 reads 902 and code 2 has no text.
const lnk::AmpTypeColumn<TriggerTexts> kTriggerTextsOf{kTriggerTexts, kTriggerTexts, kTriggerTexts, kTriggerTexts,
                                                        TriggerTexts{679, 902, 0}, kTriggerTexts, kTriggerTexts};

QString holdText(int32_t code, int t)
{
    const HoldTexts& texts = lnk::isAmpType(t) ? kHoldTexts.of(t) : kHoldTrigger;
    // A code outside 0..7 gives 554 whatever the type, so holdText(9, 4) returns text 554 rather
    // than an empty string.
    return text(code >= 0 && code < 8 ? texts[static_cast<size_t>(code)] : 554);
}

QString triggerText(int32_t code, int t)
{
    // Codes outside 0..2 are rejected before indexing the three-entry arrays.
    if (code < 0 || code > 2)
        return {};
    const long id = (lnk::isAmpType(t) ? kTriggerTextsOf.of(t) : kTriggerTexts)[static_cast<size_t>(code)];
    // A 0 entry, which occurs only for type 4 code 2, gives an empty text.
    return id ? text(id) : QString();
}

QString displayLockText(int32_t code, bool english)
{
    switch (code) {
    // Only code 1 depends on the language: 569 in English, 204 otherwise.
    case 1: return text(english ? 569 : 204);
    case 2: return text(570);
    case 3: return text(571);
    case 4: return text(572);
    // Code 0 and any code outside 1..4 share 568.
    default: return text(568);
    }
}

QString fnkMeasureModeText(int32_t code)
{
    // text is handed over as the resolver, so the measure-mode texts follow the same loaded
    // library.
    return texts::measureModeText(code, text);
}

QString monitorFocusText(double input1, double input2, double output1, double output2, double pointFactor,
                         double rangeMax, double rangeMin)
{
    // Inputs count as initial only when, after dividing by the point factor, they exactly equal
    // the range ends; this is an exact double comparison. For example, factor 10, input1 1000 with
    // rangeMax 100 and input2 0 with rangeMin 0 qualifies. A factor of 0 fails the test before any
    // division takes place.
    const bool initialInputs = pointFactor != 0 && input1 / pointFactor == rangeMax && input2 / pointFactor == rangeMin;
    // Output 1 alone chooses between the voltage and the current rule; output 2 is only compared
    // with that rule's expected value.
    if (isVoltageOutput(output1))
        return text(initialInputs && output1 == 109 && output2 == 101 ? 631 : 632);
    // For example, initial inputs with outputs 20 and 4 give 630. Outputs 20 and 5 give 632.
    return text(initialInputs && output1 == 20 && output2 == 4 ? 630 : 632);
}

QString fnkMonitorFocusText(const typParamImage& p, double input1, double input2, double output1, double output2)
{
    return monitorFocusText(input1, input2, output1, output2, p.dblPointFactor, p.dblRangeMax, p.dblRangeMin);
}

int32_t fnkLinearAdjustDeviation(int32_t mode, int32_t dac, int32_t out)
{
    // Mode -1 selects the current table, and any other value selects the voltage table.
    if (mode == -1) {
        // For example, out 20 and dac 57000 give 56987 - 57000 = -13; dac 56987 gives 0.
        if (out >= 3 && out <= 21)
            return kCurrentDac[static_cast<size_t>(out - 3)] - dac;
        // A zero here means the level is outside the table, not a match. Callers must therefore
        // check the output codes themselves.
        return 0;
    }
    if (out >= 100 && out <= 110)
        return kVoltageDac[static_cast<size_t>(out - 100)] - dac;
    return 0;
}

QString linearAdjustText(int32_t dac1, int32_t dac2, int32_t out1, int32_t out2, double output1)
{
    // The voltage or current rule is chosen by the monitor focus output, not by out1.
    if (isVoltageOutput(output1)) {
        // The output codes are checked explicitly because the deviation is also 0 outside the
        // tables. A failed voltage check does not fall back to the current rule.
        if (out1 == 109 && out2 == 101 && fnkLinearAdjustDeviation(0, dac1, out1) == 0
            && fnkLinearAdjustDeviation(0, dac2, out2) == 0)
            return text(2513);
    } else if (out1 == 20 && out2 == 4 && fnkLinearAdjustDeviation(-1, dac1, out1) == 0
               && fnkLinearAdjustDeviation(-1, dac2, out2) == 0) {
        // Requires outputs 20 and 4 and both DACs exactly at nominal (56987 and 11397); any
        // difference gives 632.
        return text(2513);
    }
    return text(632);
}

QString fnkLinearAdjustText(const typParamImage& p)
{
    // Output 1 is taken from the monitor focus, which ties this verdict to that setting's mode.
    return linearAdjustText(p.lngLinearAdjustDac1, p.lngLinearAdjustDac2, p.lngLinearAdjustOut1,
                            p.lngLinearAdjustOut2, p.dblMonitorFocusOutput1);
}

QList<long> valueTextIds()
{
    QList<long> ids;
    // Each id is added as often as it appears, so duplicates such as kDifferential's 573 remain in
    // the list.
    for (const CodeTexts* t : kAllTables) {
        for (const auto& [c, id] : t->codes)
            ids.append(id);
        // A zero fallback is not an id and is skipped.
        if (t->fallback)
            ids.append(t->fallback);
    }
    // Ids used outside the tables, such as those of hold, trigger, display lock and the verdicts,
    // come only from kOtherIds. A new id used outside a table must be added there to be checked.
    for (long id : kOtherIds)
        ids.append(id);
    return ids;
}

// Hold and trigger take the amplifier type as channelType instead of reading it from an image.
QString codeText(lnk::ParamText routine, int32_t code, int channelType)
{
    using T = lnk::ParamText;
    switch (routine) {
    case T::None: return {};
    case T::OnOff: return fnkOnOffText(code);
    case T::IntensityMode: return fnkIntensityModeText(code);
    case T::MeasureMode: return fnkMeasureModeText(code);
    case T::CalcFunction: return fnkCalcFunctionText(code);
    case T::TimerFunction: return fnkTimerFunctionText(code);
    case T::ResetFunction: return fnkResetFunctionText(code);
    case T::Hold: return holdText(code, channelType);
    case T::Trigger: return triggerText(code, channelType);
    case T::TriggerDirection: return fnkTriggerDirectionText(code);
    case T::Forfend: return fnkForfendText(code);
    case T::ScaleTurnOver: return fnkScaleTurnOverText(code);
    case T::Reverse: return fnkReverseText(code);
    case T::DisplayFigures: return fnkDisplayFiguresText(code);
    case T::Economical: return fnkEconomicalText(code);
    case T::DisplayLock: return fnkDisplayLockText(code);
    case T::KeyLock: return fnkKeyLockText(code);
    case T::GainSelect: return fnkGainSelectText(code);
    case T::MeasurementMode: return fnkMeasurementModeText(code);
    case T::DistanceMeasurement: return fnkDistanceMeasurementText(code);
    case T::Area: return fnkAreaText(code);
    case T::ReferenceCh: return fnkReferenceChText(code);
    case T::OutputType: return fnkOutputTypeText(code);
    case T::SensorForm: return fnkSensorFormText(code);
    case T::CleanStandard: return fnkCleanStandardText(code);
    case T::ThreshSelect: return fnkThreshSelectText(code);
    case T::PeakHold: return fnkPeakHoldText(code);
    case T::Sensitivity: return fnkSensitivityText(code);
    case T::WindControl: return fnkWindControlText(code);
    case T::FbType: return fnkFbTypeText(code);
    case T::TargetClass: return fnkTargetClassText(code);
    case T::LowPowerWind: return fnkLowPowerWindText(code);
    case T::HighPowerWind: return fnkHighPowerWindText(code);
    }
    // Any routine value without a case here yields an empty text.
    return {};
}

} // namespace sfile
