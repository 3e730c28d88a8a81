/*
 * Writes a loaded settings file to the amplifier on the context's channel, then reads the settings
 * back. Each type has a fixed order of steps, built once by onlineOrderOf. A Run walks that order
 * and translates keys to wire codes through keyCodes. It remembers some file values (intensity,
 * hold, focus output, comparison) for later steps, and it stops at the first answer other than
 * "0000", the first value that is no number, or a requested end. writeSettingsOnline first counts
 * the writes with a Run that sends nothing, for the lost-line note, then runs for real.
 * applyOnline re-reads only after that run succeeds, and seven per-type entry points and
 * onlineApplyOf's table expose it.
 */
#include "settings_files/online_apply.h"

#include "frame/config/setting_ini.h"
#include "frame/core/language_library.h"
#include "frame/core/messages.h"
#include "frame/core/program_end.h"
#include "link/settings_access.h"
#include "link/command_builders.h"
#include "link/link_codes.h"
#include "link/group_readers.h"
#include "link/link_hooks.h"
#include "link/read_all.h"
#include "lang/message_ids.h"
#include "settings_files/file_layout.h"
#include "link/system_image.h"

#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace sfile {

namespace {

// The parameter code of a key and whether it is written in byte form; byteForm becomes the 1 or 0
// passed as writeParam's last argument.
struct WireCode {
    const char* code;
    bool byteForm;
};

// Built once on first use. Every key text an order names must appear here with the same spelling
// and blanks, such as "CLAMP LEVEL= " and "FORFEND =", because write(keyText, v) uses
// std::map::at, which throws on a missing key. Keys of different types can share a code, as "801F"
// is shared by OUTPUT TYPE=, SENSOR TYPE= and SENSITIVITY=.
const std::map<QString, WireCode>& keyCodes()
{
    static const std::map<QString, WireCode> codes = {
        {QStringLiteral("INTENSITY MODE="), {"8004", true}},
        {QStringLiteral("MEASURE="), {"C015", false}},
        {QStringLiteral("MEASUREMENT MODE="), {"8017", true}},
        {QStringLiteral("SCALE TURN OVER="), {"8016", true}},
        {QStringLiteral("SPAN="), {"C0A0", false}},
        {QStringLiteral("SCALING FLAG="), {"8010", true}},
        {QStringLiteral("SCALING DISPLAY DATA1="), {"C025", false}},
        {QStringLiteral("SCALING MEASURED DATA1="), {"C028", false}},
        {QStringLiteral("SCALING DECIMAL POINT="), {"C027", false}},
        {QStringLiteral("SCALING DISPLAY DATA2="), {"C026", false}},
        {QStringLiteral("SCALING MEASURED DATA2="), {"C029", false}},
        {QStringLiteral("K1="), {"C006", false}},
        {QStringLiteral("K2="), {"C007", false}},
        {QStringLiteral("HOLD="), {"8001", true}},
        {QStringLiteral("DIFFERENTIAL FUNCTION="), {"8005", true}},
        {QStringLiteral("DIFFERENTIAL COUNT="), {"C040", false}},
        {QStringLiteral("COMPRISON="), {"8005", true}},
        {QStringLiteral("CUTTERS="), {"C046", false}},
        {QStringLiteral("MONITOR FOCUS INPUT1="), {"C017", false}},
        {QStringLiteral("MONITOR FOCUS OUTPUT1="), {"C019", false}},
        {QStringLiteral("MONITOR FOCUS INPUT2="), {"C01B", false}},
        {QStringLiteral("MONITOR FOCUS OUTPUT2="), {"C01D", false}},
        {QStringLiteral("LinearAdjustDAC1="), {"C02A", false}},
        {QStringLiteral("LinearAdjustOUT1="), {"C02C", false}},
        {QStringLiteral("LinearAdjustDAC2="), {"C02B", false}},
        {QStringLiteral("LinearAdjustOUT2="), {"C02D", false}},
        {QStringLiteral("AVERAGE="), {"C042", false}},
        {QStringLiteral("TIMER FUNCTION="), {"8000", true}},
        {QStringLiteral("TIMER DATA="), {"C043", false}},
        {QStringLiteral("HYSTERESIS="), {"C009", false}},
        {QStringLiteral("RESET FUNCTION="), {"800A", true}},
        {QStringLiteral("CLAMP LEVEL= "), {"C047", false}},
        {QStringLiteral("TRIGGER="), {"8012", true}},
        {QStringLiteral("TRIGGER DIRECTION="), {"801C", true}},
        {QStringLiteral("SELF TRIGGER LEVEL-HIGH="), {"C00D", false}},
        {QStringLiteral("SELF TRIGGER LEVEL-LOW="), {"C00E", false}},
        {QStringLiteral("SELF TRIGGER HYSTERESIS ="), {"C010", false}},
        {QStringLiteral("DELAY HOLD="), {"8011", true}},
        {QStringLiteral("DELAY TIME="), {"C044", false}},
        {QStringLiteral("DELAY SAMPLETIME="), {"C045", false}},
        {QStringLiteral("SUBDISPLAY FUNCTION="), {"800C", true}},
        {QStringLiteral("DISTANCE MEASUREMENT="), {"8018", true}},
        {QStringLiteral("SENSOR DISTANCE="), {"C04A", false}},
        {QStringLiteral("AREA="), {"8019", true}},
        {QStringLiteral("AREA SIZE="), {"C04B", false}},
        {QStringLiteral("REFERENCE CH="), {"801A", true}},
        {QStringLiteral("OUTPUT TYPE="), {"801F", true}},
        {QStringLiteral("WARNING LEVEL="), {"C04F", false}},
        {QStringLiteral("REVERSE FUNCTION="), {"8007", true}},
        {QStringLiteral("DISPLAY FIGURES LIMIT="), {"8009", true}},
        {QStringLiteral("ECONOMICAL FUNCTION="), {"8008", true}},
        {QStringLiteral("DISPLAY LOCK FUNCTION="), {"8003", true}},
        {QStringLiteral("ZERO RESET FUNCTION="), {"800B", true}},
        {QStringLiteral("KEY LOCK FUNCTION="), {"800F", true}},
        {QStringLiteral("GAIN SELECT="), {"800E", true}},
        {QStringLiteral("ZERO RESET OFFSET="), {"C022", false}},
        {QStringLiteral("SENSOR TYPE="), {"801F", true}},
        {QStringLiteral("SELF TRIGGER LEVEL="), {"C00C", false}},
        {QStringLiteral("FORFEND ="), {"8014", true}},
        {QStringLiteral("FORFEND AMPLIFER ="), {"C03F", false}},
        {QStringLiteral("HIGH THRESHOLD LEVEL="), {"C000", false}},
        {QStringLiteral("LOW THRESHOLD LEVEL="), {"C004", false}},
        {QStringLiteral("ZERO RESET LEVEL="), {"C021", false}},
        {QStringLiteral("ZERO RESET FLAG="), {"8013", true}},
        {QStringLiteral("CLEANSTANDARD="), {"8017", true}},
        {QStringLiteral("SENSITIVITY="), {"801F", true}},
        {QStringLiteral("MEASTIME="), {"C04A", false}},
        {QStringLiteral("THRESHSELECT="), {"801E", true}},
        {QStringLiteral("WINDCONTROL="), {"8019", true}},
        {QStringLiteral("FB TYPE="), {"801A", true}},
        {QStringLiteral("TARGETCLASS="), {"801B", true}},
        {QStringLiteral("LOW POWER WIND="), {"801C", true}},
        {QStringLiteral("HIGH POWER WIND="), {"801D", true}},
        {QStringLiteral("HIGH POWER TIME="), {"C04B", false}},
    };
    return codes;
}

// One step of a type's order.
enum class Step {
    Key,             // the key, written when present
    OpenSettings,    // operation "39"
    Intensity,       // INTENSITY MODE with its bookkeeping, then MEASURE
    Scaling,         // the scaling group (types 0..5)
    MonitorFocus,    // the monitor-focus group and operation "43"
    LinearAdjust,    // the linear-adjustment group and operations "44", "46"
    Hold,            // HOLD, remembered (type 3 translated)
    Differential,    // DIFFERENTIAL FUNCTION (types 2, 4: skipped for 2 with HOLD -1)
    Comparison,      // COMPRISON, remembered
    Cutters,         // CUTTERS, or 1 when absent with COMPRISON 1
    Hysteresis,      // HYSTERESIS (type 0 by its intensity mode)
    Clamp,           // CLAMP LEVEL (+105 on a voltage output)
    Span,            // SPAN (type 3)
    Subdisplay,      // SUBDISPLAY FUNCTION, translated
    Forfend,         // FORFEND and FORFEND AMPLIFER on channel 1
    Thresholds,      // the threshold pair
    SelfTriggerPair, // the type-4 self-trigger levels
    ZeroResetFlag,   // ZERO RESET LEVEL under ZERO RESET FLAG 1, then the flag
    ZeroResetLevel0, // type 0: ZERO RESET LEVEL when not 0
    SelfTrigger0,    // type 0: SELF TRIGGER LEVEL with HOLD 5 or 6
};

// One entry of a type's order; key is used only by Step::Key and stays "" for the other steps,
// which name their own keys.
struct Item {
    Step step;
    const char* key = "";
};

using Order = std::vector<Item>;

// Turns key texts into Key steps in the order given.
Order key(std::initializer_list<const char*> keys)
{
    Order out;
    for (const char* k : keys)
        out.push_back({Step::Key, k});
    return out;
}

// Appends b to a copy of a; the chains of + below build each order from left to right.
Order operator+(Order a, const Order& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A single step that is not a plain key.
Order one(Step s) { return {{s, ""}}; }

// The common sequence of types 1, 2, 3 and 5; withSensorType puts SENSOR TYPE before the
// last key.
Order commonSequence(bool withSensorType)
{
    // The clamp step reads focusOutput1_, so every order that uses this sequence puts MonitorFocus
    // before it.
    Order o = key({"AVERAGE=", "TIMER FUNCTION=", "TIMER DATA="}) + one(Step::Hysteresis) + key({"RESET FUNCTION="})
              + one(Step::Clamp)
              + key({"TRIGGER=", "SELF TRIGGER HYSTERESIS =", "DELAY HOLD=", "DELAY TIME=", "DELAY SAMPLETIME="})
              + one(Step::Subdisplay)
              + key({"REVERSE FUNCTION=", "DISPLAY FIGURES LIMIT=", "ECONOMICAL FUNCTION=", "DISPLAY LOCK FUNCTION=",
                     "ZERO RESET FUNCTION=", "KEY LOCK FUNCTION=", "ZERO RESET OFFSET="});
    // Only type 5 passes true, which places SENSOR TYPE= between ZERO RESET OFFSET= and SELF
    // TRIGGER LEVEL=.
    if (withSensorType)
        o = o + key({"SENSOR TYPE="});
    return o + key({"SELF TRIGGER LEVEL="});
}

const Order& onlineOrderOf(int t)
{
    // A function-local static, built once and thread-safe by the language; orders.at below throws
    // std::out_of_range for t outside 0..6, so callers check the type first.
    static const std::vector<Order> orders = [] {
        std::vector<Order> o(7);
        // Type 0 runs Differential before Hold, so hold_ is still 0 there; SelfTrigger0 comes
        // last, when HOLD= is known.
        o[0] = one(Step::OpenSettings) + one(Step::Intensity) + one(Step::Scaling) + one(Step::Differential)
               + one(Step::Hold) + one(Step::MonitorFocus) + key({"DIFFERENTIAL COUNT=", "AVERAGE=", "TIMER FUNCTION=",
                                                                  "TIMER DATA="})
               + one(Step::Hysteresis) + one(Step::Subdisplay)
               + key({"REVERSE FUNCTION=", "DISPLAY FIGURES LIMIT=", "ECONOMICAL FUNCTION=", "RESET FUNCTION=",
                      "ZERO RESET FUNCTION=", "DISPLAY LOCK FUNCTION=", "KEY LOCK FUNCTION=", "GAIN SELECT="})
               + one(Step::Thresholds) + one(Step::ZeroResetLevel0) + one(Step::SelfTrigger0);
        // Type 1 ends with Forfend, which it writes only on channel 1 with more than one channel,
        // then the thresholds and the zero-reset pair.
        o[1] = one(Step::OpenSettings) + one(Step::Scaling) + one(Step::Hold) + one(Step::Comparison)
               + one(Step::Cutters) + one(Step::MonitorFocus) + one(Step::LinearAdjust) + commonSequence(false)
               + one(Step::Forfend) + one(Step::Thresholds) + one(Step::ZeroResetFlag);
        // Type 2 reads HOLD= before DIFFERENTIAL FUNCTION=, so the differential step can see the
        // file's hold.
        o[2] = one(Step::OpenSettings) + one(Step::Intensity) + one(Step::Scaling) + key({"K1=", "K2="})
               + one(Step::Hold) + one(Step::Differential) + key({"DIFFERENTIAL COUNT="}) + one(Step::Comparison)
               + one(Step::Cutters) + one(Step::MonitorFocus) + one(Step::LinearAdjust) + commonSequence(false)
               + key({"GAIN SELECT="}) + one(Step::Forfend) + one(Step::Thresholds) + one(Step::ZeroResetFlag);
        // Type 3 writes SCALE TURN OVER= and SPAN= ahead of the scaling group and ends with ZERO
        // RESET FLAG= as a plain key, with no level.
        o[3] = one(Step::OpenSettings) + key({"SCALE TURN OVER="}) + one(Step::Span) + one(Step::Scaling)
               + one(Step::Hold) + one(Step::Comparison) + one(Step::Cutters) + one(Step::MonitorFocus)
               + one(Step::LinearAdjust) + commonSequence(false) + one(Step::Forfend) + one(Step::Thresholds)
               + key({"ZERO RESET FLAG="});
        // Type 4 has its own self-trigger pair and distance keys and no Forfend step.
        o[4] = one(Step::OpenSettings) + key({"MEASUREMENT MODE="}) + one(Step::Scaling) + one(Step::Hold)
               + one(Step::Differential) + key({"DIFFERENTIAL COUNT="}) + one(Step::MonitorFocus)
               + one(Step::LinearAdjust) + key({"AVERAGE=", "TIMER FUNCTION=", "TIMER DATA="}) + one(Step::Hysteresis)
               + key({"RESET FUNCTION="}) + one(Step::Clamp) + key({"TRIGGER=", "TRIGGER DIRECTION="})
               + one(Step::SelfTriggerPair) + key({"DELAY HOLD=", "DELAY TIME=", "DELAY SAMPLETIME="})
               + one(Step::Subdisplay)
               + key({"DISTANCE MEASUREMENT=", "SENSOR DISTANCE=", "AREA=", "AREA SIZE=", "REFERENCE CH=",
                      "OUTPUT TYPE=", "WARNING LEVEL=", "REVERSE FUNCTION=", "DISPLAY FIGURES LIMIT=",
                      "ECONOMICAL FUNCTION=", "DISPLAY LOCK FUNCTION=", "ZERO RESET FUNCTION=", "KEY LOCK FUNCTION=",
                      "ZERO RESET OFFSET=", "SELF TRIGGER LEVEL="})
               + one(Step::Thresholds) + one(Step::ZeroResetFlag);
        // Type 5 has no Forfend step, and its common sequence includes SENSOR TYPE=.
        o[5] = one(Step::OpenSettings) + one(Step::Scaling) + key({"K1=", "K2="}) + one(Step::Hold)
               + one(Step::MonitorFocus) + one(Step::LinearAdjust) + commonSequence(true) + one(Step::Thresholds)
               + one(Step::ZeroResetFlag);
        // Type 6 has no opening operation and no scaling step: SCALING FLAG= and its two members
        // are plain keys, written whenever present, whatever the flag or the file's type.
        o[6] = key({"CLEANSTANDARD=", "SENSITIVITY=", "SCALING FLAG=", "SCALING MEASURED DATA1=",
                    "SCALING DISPLAY DATA1=", "MEASTIME=", "AVERAGE=", "THRESHSELECT="})
               + one(Step::Hysteresis)
               + key({"SUBDISPLAY FUNCTION=", "REVERSE FUNCTION=", "DISPLAY LOCK FUNCTION=", "DISPLAY FIGURES LIMIT=",
                      "ECONOMICAL FUNCTION=", "KEY LOCK FUNCTION=", "WINDCONTROL=", "FB TYPE=", "TARGETCLASS=",
                      "LOW POWER WIND=", "HIGH POWER WIND=", "HIGH POWER TIME="});
        return o;
    }();
    return orders.at(static_cast<size_t>(t));
}

// Codes a type's file holds otherwise than the amplifier takes them: file code, device
// code. A code not listed goes unchanged.
using CodeMap = std::vector<std::pair<int32_t, int32_t>>;
// Per-type translation of the file's sub-display code; for type 1 the file's 0 is sent as 6 and 3
// as 4, while a code such as 5 goes unchanged.
const PerType<CodeMap> kSubdisplayToDevice{CodeMap{}, CodeMap{{0, 6}, {1, 0}, {2, 1}, {3, 4}},
                                           CodeMap{{2, 3}, {3, 4}, {4, 6}}, CodeMap{{2, 6}}, CodeMap{}, CodeMap{},
                                           CodeMap{}};
// Type 3 only: HOLD= 5 is sent as 6 and 6 as 7.
const PerType<CodeMap> kHoldToDevice{CodeMap{}, CodeMap{}, CodeMap{}, CodeMap{{5, 6}, {6, 7}},
                                     CodeMap{}, CodeMap{}, CodeMap{}};

// Compares the double exactly, so only whole file values can match a listed code; the first
// matching pair wins.
double toDevice(const CodeMap& map, double v)
{
    for (const auto& [file, device] : map)
        if (v == file)
            return device;
    return v;
}

// The list code of the sub display as the amplifier takes it.
int32_t subdisplayToDevice(int t, int32_t v)
{
    // The file value is truncated to int32_t before the lookup, so 2.7 is looked up as 2.
    return static_cast<int32_t>(toDevice(kSubdisplayToDevice[ampType(t)], v));
}

// Types whose guarded keys are written whatever type the file names.
const PerType<bool> kAlwaysGuarded{false, true, false, true, false, false, false};
// The type whose hysteresis goes straight to the intensity or the plain parameter.
const PerType<bool> kHysteresisByIntensity{true, false, false, false, false, false, false};
// The type whose forfend lines need more than one channel.
const PerType<bool> kForfendNeedsChannels{false, true, false, false, false, false, false};
// Types that skip differential code 2 when the file holds no hold.
const PerType<bool> kDifferentialTwoNeedsHold{false, false, true, false, true, false, false};

// Executes one type's order over one set of lines. The file values kept in its members carry from
// step to step, so a Run is meant for a single pass; lines_ and ctx_ are held by reference and
// must outlive it.
class Run {
public:
    // The sending run: all three pointers are set, so answers, error messages and screen notices
    // are real.
    Run(int t, const ImportLines& lines, const OnlineContext& ctx, lnk::SettingsAccess& settings, FileMessages& messages,
        MainScreens& screens)
        : t_(t), lines_(lines), ctx_(ctx), settings_(&settings), messages_(&messages), screens_(&screens) {}
    // A run that sends nothing and tells nobody: every command is taken, and written()
    // counts the parameter writes the file gives, as far as its first value that is no
    // number.
    Run(int t, const ImportLines& lines, const OnlineContext& ctx) : t_(t), lines_(lines), ctx_(ctx) {}

    // Steps run strictly in order and the first false stops the rest; commands already sent stay
    // on the amplifier.
    bool run()
    {
        for (const Item& item : onlineOrderOf(t_))
            if (!step(item))
                return false;
        return true;
    }

    // The parameter writes the amplifier took so far.
    int written() const { return written_; }

private:
    // A step counts as done only when the answer is "0000" and no end of the program has been
    // asked for in the meantime.
    bool ok(const QString& answer) const { return answer == QLatin1String("0000") && !endRequested(); }
    // Whether the program's end was asked for during the run (never in a run that only counts).
    bool endRequested() const { return settings_ && settings_->image().endRequested; }

    // The commands of the run, each to the context's channel.
    QString write(const QString& code, double value, bool byteForm)
    {
        // In a counting run every write answers "0000" and is counted; in a sending run only the
        // writes the amplifier answers "0000" to are counted.
        const QString answer = settings_ ? settings_->writeParam(code, ctx_.channel, value, byteForm ? 1 : 0) : taken();
        // Counted even when ok() then fails because the end was requested; reads and operations
        // are never counted.
        if (answer == QLatin1String("0000"))
            ++written_;
        return answer;
    }
    QString operation(const QString& op)
    {
        // Operations go to the same channel, with the fixed arguments "0000" and 0.
        return settings_ ? settings_->sendOperation(op, ctx_.channel, QStringLiteral("0000"), 0) : taken();
    }
    QString read(const QString& code, double& value)
    {
        if (settings_)
            return settings_->readParam(code, ctx_.channel, value, 0);
        // A counting run reads 0 for every present value, which pair() then compares with the
        // file's low level.
        value = 0;
        return taken();
    }
    // The answer of a command in a run that sends nothing.
    static QString taken() { return QStringLiteral("0000"); }

    // The value of the first line with the key; no value when absent. A value that is no
    // number is reported and ends the run (failed_).
    std::optional<double> value(const char* keyText)
    {
        const QString k = QLatin1String(keyText);
        const int i = lines_.findFirst(k);
        // Absence is not an error; the calling step decides whether to send anything.
        if (i == 0)
            return std::nullopt;
        const auto v = parseNumber(lines_.valueText(i, k));
        // The error shows the key and the raw text with a blank between them; the counting run has
        // no messages_ and stays silent.
        if (!v) {
            failed_ = true;
            if (messages_)
                messages_->reportError(QStringLiteral("%1 %2").arg(k, lines_.valueText(i, k)));
        }
        // On failure the empty optional comes back with failed_ set, so callers test failed_
        // before testing the value.
        return v;
    }

    bool write(const char* keyText, double v)
    {
        // Throws std::out_of_range for a key that is missing from keyCodes.
        const WireCode& w = keyCodes().at(QLatin1String(keyText));
        return ok(write(QLatin1String(w.code), v, w.byteForm));
    }

    // Writes the key when present. False ends the run.
    bool simple(const char* keyText)
    {
        const auto v = value(keyText);
        if (failed_)
            return false;
        // An absent key succeeds and sends nothing.
        return !v || write(keyText, *v);
    }

    // Types 1 and 3 always write the guarded groups; the other types write them only when the
    // file's type matches (ctx_.typeMatch).
    bool guarded() const { return kAlwaysGuarded[ampType(t_)] || ctx_.typeMatch; }

    // Runs one step of the order; false ends the run.
    bool step(const Item& item)
    {
        switch (item.step) {
        case Step::Key: return simple(item.key);
        // Types 0..5 start with this operation; type 6's order has no such step.
        case Step::OpenSettings: return ok(operation(enmOperationCode::OpSettingStart));
        case Step::Intensity: return intensity();
        case Step::Scaling: return scaling();
        case Step::MonitorFocus: return monitorFocus();
        case Step::LinearAdjust: return linearAdjust();
        case Step::Hold: return hold();
        case Step::Differential: return differential();
        case Step::Comparison: {
            const auto v = value("COMPRISON=");
            if (failed_)
                return false;
            // Set even when the key is absent (then 0), for the cutters step that follows.
            comparison_ = v.value_or(0);
            return !v || write("COMPRISON=", *v);
        }
        case Step::Cutters: {
            const auto v = value("CUTTERS=");
            if (failed_)
                return false;
            if (v)
                return write("CUTTERS=", *v);
            // Example: with no CUTTERS= line, COMPRISON=1 writes CUTTERS 1; with COMPRISON 0 or
            // absent, nothing is sent.
            return comparison_ != 1 || write("CUTTERS=", 1);
        }
        case Step::Hysteresis: {
            const auto v = value("HYSTERESIS=");
            if (failed_)
                return false;
            if (!v)
                return true;
            // Type 0 only: with a non-zero file intensity mode the value goes to C00A, otherwise
            // to C008. Both codes are written directly rather than through keyCodes, and
            // intensity_ is 0 when INTENSITY MODE= was absent.
            if (kHysteresisByIntensity[ampType(t_)])
                return ok(write(intensity_ != 0 ? QStringLiteral("C00A") : QStringLiteral("C008"), *v, false));
            return write("HYSTERESIS=", *v);
        }
        case Step::Clamp: {
            const auto v = value("CLAMP LEVEL= ");
            if (failed_)
                return false;
            if (!v)
                return true;
            const bool voltage = focusOutput1_ >= 100 && focusOutput1_ <= 110;
            // Example: CLAMP LEVEL= 20 with MONITOR FOCUS OUTPUT1=105 sends 125, and with output
            // 50 it sends 20; 55555 is always sent unchanged. focusOutput1_ stays 0 when the focus
            // step was skipped, which counts as no voltage output.
            return write("CLAMP LEVEL= ", *v != 55555 && voltage ? *v + 105 : *v);
        }
        case Step::Span: {
            const auto v = value("SPAN=");
            if (failed_)
                return false;
            // Example with a spanFactor of 100: SPAN=1.5 sends 150 + 32768 = 32918.
            return !v || write("SPAN=", *v * ctx_.spanFactor + 32768);
        }
        case Step::Subdisplay: {
            const auto v = value("SUBDISPLAY FUNCTION=");
            if (failed_)
                return false;
            return !v || write("SUBDISPLAY FUNCTION=", subdisplayToDevice(t_, static_cast<int32_t>(*v)));
        }
        case Step::Forfend:
            // Forfend lines are written on channel 1 only; type 1 also needs more than one
            // channel. The second key is not sent when the first fails.
            if (ctx_.channel != 1 || (kForfendNeedsChannels[ampType(t_)] && !(ctx_.channelCount > 1)))
                return true;
            return simple("FORFEND =") && simple("FORFEND AMPLIFER =");
        case Step::Thresholds:
            // A missing threshold line is sent as 0.
            return pair("HIGH THRESHOLD LEVEL=", "LOW THRESHOLD LEVEL=", "C000", "C004");
        case Step::SelfTriggerPair:
            return pair("SELF TRIGGER LEVEL-HIGH=", "SELF TRIGGER LEVEL-LOW=", "C00D", "C00E");
        case Step::ZeroResetFlag: {
            const auto flag = value("ZERO RESET FLAG=");
            if (failed_)
                return false;
            if (!flag)
                return true;
            // The level is sent first, and only when the flag is exactly 1; with flag 1 and no
            // level line the flag is still written.
            if (*flag == 1 && !simple("ZERO RESET LEVEL="))
                return false;
            return write("ZERO RESET FLAG=", *flag);
        }
        case Step::ZeroResetLevel0: {
            const auto v = value("ZERO RESET LEVEL=");
            if (failed_)
                return false;
            // Type 0 does not send a level of 0.
            return !v || *v == 0 || write("ZERO RESET LEVEL=", *v);
        }
        case Step::SelfTrigger0:
            // hold_ holds the file's HOLD= value before any translation, or 0 when absent.
            if (hold_ != 5 && hold_ != 6)
                return true;
            return simple("SELF TRIGGER LEVEL=");
        }
        // Reached only for a value outside the enum, because every listed step returns above.
        return true;
    }

    bool intensity()
    {
        const auto v = value("INTENSITY MODE=");
        if (failed_)
            return false;
        if (!v)
            return true;
        // Kept before the write, so the type-0 hysteresis step routes by the file's mode.
        intensity_ = *v;
        if (!write("INTENSITY MODE=", *v))
            return false;
        const auto newMode = static_cast<int32_t>(*v);
        // The program keeps its sub-display value for the end in step.
        if (newMode != ctx_.imageIntensityMode && screens_)
            screens_->intensityModeWritten(ctx_.imageIntensityMode, newMode);
        // MEASURE= follows only when the image's mode before this write is 2, whatever mode the
        // file sets.
        if (ctx_.imageIntensityMode == 2)
            return simple("MEASURE=");
        return true;
    }

    bool scaling()
    {
        if (!guarded())
            return true;
        const auto flag = value("SCALING FLAG=");
        if (failed_)
            return false;
        if (!flag)
            return true;
        // With flag 1 the five members are written, then the scaling is executed by operation;
        // SCALING FLAG itself is not written in that case.
        if (*flag == 1) {
            for (const char* k : {"SCALING DISPLAY DATA1=", "SCALING MEASURED DATA1=", "SCALING DECIMAL POINT=",
                                  "SCALING DISPLAY DATA2=", "SCALING MEASURED DATA2="})
                if (!simple(k))
                    return false;
            return ok(operation(enmOperationCode::OpScalingExecute));
        }
        // A flag of 0 is written; any other value sends nothing.
        if (*flag == 0)
            return write("SCALING FLAG=", 0);
        return true;
    }

    bool monitorFocus()
    {
        if (!guarded())
            return true;
        // Once the group is guarded in, the focus operation below is sent even when none of the
        // four keys is present.
        if (!simple("MONITOR FOCUS INPUT1="))
            return false;
        const auto out1 = value("MONITOR FOCUS OUTPUT1=");
        if (failed_)
            return false;
        if (out1) {
            // Remembered for the clamp step; if the write below fails, the run stops anyway.
            focusOutput1_ = *out1;
            if (!write("MONITOR FOCUS OUTPUT1=", *out1))
                return false;
        }
        if (!simple("MONITOR FOCUS INPUT2=") || !simple("MONITOR FOCUS OUTPUT2="))
            return false;
        return ok(operation(enmOperationCode::OpMonitorFocus));
    }

    bool linearAdjust()
    {
        if (!guarded())
            return true;
        for (const char* k : {"LinearAdjustDAC1=", "LinearAdjustOUT1=", "LinearAdjustDAC2=", "LinearAdjustOUT2="})
            if (!simple(k))
                return false;
        // These two operations end the adjustment whatever they answer.
        operation(enmOperationCode::OpLinearAdjustApply);
        operation(enmOperationCode::OpLinearAdjustEnd);
        // Only an end request makes this step fail; the two answers above are not checked.
        return !endRequested();
    }

    bool hold()
    {
        const auto v = value("HOLD=");
        if (failed_)
            return false;
        if (!v)
            return true;
        // The untranslated value is kept for the differential and self-trigger steps.
        hold_ = *v;
        return write("HOLD=", toDevice(kHoldToDevice[ampType(t_)], *v));
    }

    bool differential()
    {
        const auto v = value("DIFFERENTIAL FUNCTION=");
        if (failed_)
            return false;
        if (!v)
            return true;
        // Types 2 and 4 skip code 2 only when the file's HOLD= was -1; with HOLD= absent hold_
        // stays 0, and the code is written.
        if (kDifferentialTwoNeedsHold[ampType(t_)] && *v == 2 && hold_ == -1)
            return true;
        return write("DIFFERENTIAL FUNCTION=", *v);
    }

    // A HIGH/LOW pair: the present values are read into locals, then LOW goes first when
    // the present HIGH lies above the new LOW, so the amplifier never holds HIGH < LOW.
    bool pair(const char* highKey, const char* lowKey, const char* highCode, const char* lowCode)
    {
        const auto h = value(highKey);
        if (failed_)
            return false;
        const auto l = value(lowKey);
        if (failed_)
            return false;
        // Absent levels are written as 0, and both levels are always written.
        const double high = h.value_or(0);
        const double low = l.value_or(0);
        double presentHigh = 0;
        double presentLow = 0;
        // The present levels come from the amplifier; a failed read or a requested end stops the
        // run before anything is written.
        if (!ok(read(QLatin1String(highCode), presentHigh)) || !ok(read(QLatin1String(lowCode), presentLow)))
            return false;
        // Example: with present HIGH 50 and LOW 40 and a new LOW 20 and HIGH 30, LOW goes first,
        // since HIGH 30 first would sit below LOW 40. With present HIGH 50 and a new LOW 60 and
        // HIGH 80, HIGH goes first.
        if (presentHigh > low)
            return ok(write(QLatin1String(lowCode), low, false))
                && ok(write(QLatin1String(highCode), high, false));
        return ok(write(QLatin1String(highCode), high, false))
            && ok(write(QLatin1String(lowCode), low, false));
    }

    int t_;
    const ImportLines& lines_;
    const OnlineContext& ctx_;
    // Null in a run that only counts.
    lnk::SettingsAccess* settings_ = nullptr;
    FileMessages* messages_ = nullptr;
    MainScreens* screens_ = nullptr;
    // Set by value() on a value that is no number; each caller checks it before using the result.
    bool failed_ = false;
    // The file's values kept for later steps, each 0 while its key is absent or not yet reached.
    double intensity_ = 0;
    double hold_ = 0;
    double focusOutput1_ = 0;
    double comparison_ = 0;
    // Accepted parameter writes, read by the lost-line note while the run is still going.
    int written_ = 0;
};

// How many parameter writes a run of the file makes when every command goes through
// (the threshold pairs write both levels whatever the amplifier holds).
int writesOfFile(int ampType, const ImportLines& lines, const OnlineContext& context)
{
    // A counting run over the same lines and context; like the real run it stops at a value that
    // is no number, so the count covers the writes up to there.
    Run run(ampType, lines, context);
    run.run();
    return run.written();
}

} // namespace

// Maps a key to its wire code for callers outside this file; code and byteForm are left untouched
// when the key is unknown.
bool onlineKeyCode(const QString& key, QString& code, bool& byteForm)
{
    const auto it = keyCodes().find(key);
    if (it == keyCodes().end())
        return false;
    code = QLatin1String(it->second.code);
    byteForm = it->second.byteForm;
    return true;
}

bool writeSettingsOnline(int ampType, const ImportLines& lines, const OnlineContext& context, lnk::SettingsAccess& settings,
                         FileMessages& messages, MainScreens& screens)
{
    // Outside 0..6 nothing is counted, sent or reported.
    if (!lnk::isAmpType(ampType))
        return false;
    // A line lost part way says how many of the file's settings the amplifier took.
    const int total = writesOfFile(ampType, lines, context);
    Run run(ampType, lines, context, settings, messages, screens);
    // Called only if the line is lost; it reads run.written() at that moment, so the note shows
    // the writes taken so far against the counted total, for example 12 of 40.
    settings.setLostLineNote([&run, total] {
        return fncFenwickLoadResString(msg::kApplyWrittenBeforeLineLost).arg(run.written()).arg(total);
    });
    // Clears the note on every return path, so the lambda, which refers to the local run, cannot
    // be called once run is gone.
    struct ForgetNote {
        lnk::SettingsAccess& settings;
        ~ForgetNote() { settings.setLostLineNote({}); }
    } forget{settings};
    return run.run();
}

bool rereadAfterApply(lnk::SettingsAccess& settings, int ampType, const ApplyProgress& progress)
{
    const auto report = [&](int percent) {
        if (progress)
            progress(percent);
    };
    // Read in the listed order, group 8 before group 7; the progress rises from 50 after the type
    // block to 100 after the last group.
    const std::pair<std::function<bool()>, int> steps[] = {
        {[&] { return settings.readTypeBlock(ampType, -1); }, 50},
        {[&] { return settings.readGroup(0, -1); }, 55},   // measurement
        {[&] { return settings.readGroup(1, 0); }, 60},    // timer
        {[&] { return settings.readGroup(2, 0); }, 65},    // trigger
        {[&] { return settings.readGroup(3, -1); }, 70},   // scaling
        {[&] { return settings.readGroup(4, -1); }, 78},   // monitor focus
        {[&] { return settings.readGroup(5, 0); }, 83},    // display
        {[&] { return settings.readGroup(6, 0); }, 88},    // zero reset
        {[&] { return settings.readGroup(8, 0); }, 93},    // distance
        {[&] { return settings.readGroup(7, 0); }, 100},   // extra
    };
    for (const auto& [read, percent] : steps) {
        // A failed read or a requested end stops the re-read at once, and the percentages of the
        // remaining steps are not reported.
        if (!read() || settings.image().endRequested)
            return false;
        report(percent);
    }
    return true;
}

namespace {

bool applyOnline(int t, const ImportLines& lines, const OnlineContext& context, lnk::SettingsAccess& settings,
                 FileMessages& messages, MainScreens& screens, const ApplyProgress& progress)
{
    // The re-read happens only after every write succeeded and no end was asked for, because &&
    // stops at the first false.
    return writeSettingsOnline(t, lines, context, settings, messages, screens) && !settings.image().endRequested
           && rereadAfterApply(settings, t, progress);
}

} // namespace

// Fixed to type 0; the six functions below do the same for types 1..6, so that onlineApplyOf can
// hand out plain function pointers.
bool subApplySettingsOnlineType0(const ImportLines& lines, const OnlineContext& context, lnk::SettingsAccess& settings,
                                 FileMessages& messages, MainScreens& screens, const ApplyProgress& progress)
{
    return applyOnline(0, lines, context, settings, messages, screens, progress);
}

bool subApplySettingsOnlineType1(const ImportLines& lines, const OnlineContext& context, lnk::SettingsAccess& settings,
                                 FileMessages& messages, MainScreens& screens, const ApplyProgress& progress)
{
    return applyOnline(1, lines, context, settings, messages, screens, progress);
}

bool subApplySettingsOnlineType2(const ImportLines& lines, const OnlineContext& context, lnk::SettingsAccess& settings,
                                 FileMessages& messages, MainScreens& screens, const ApplyProgress& progress)
{
    return applyOnline(2, lines, context, settings, messages, screens, progress);
}

bool subApplySettingsOnlineType3(const ImportLines& lines, const OnlineContext& context, lnk::SettingsAccess& settings,
                                 FileMessages& messages, MainScreens& screens, const ApplyProgress& progress)
{
    return applyOnline(3, lines, context, settings, messages, screens, progress);
}

bool subApplySettingsOnlineType4(const ImportLines& lines, const OnlineContext& context, lnk::SettingsAccess& settings,
                                 FileMessages& messages, MainScreens& screens, const ApplyProgress& progress)
{
    return applyOnline(4, lines, context, settings, messages, screens, progress);
}

bool subApplySettingsOnlineType5(const ImportLines& lines, const OnlineContext& context, lnk::SettingsAccess& settings,
                                 FileMessages& messages, MainScreens& screens, const ApplyProgress& progress)
{
    return applyOnline(5, lines, context, settings, messages, screens, progress);
}

bool subApplySettingsOnlineType6(const ImportLines& lines, const OnlineContext& context, lnk::SettingsAccess& settings,
                                 FileMessages& messages, MainScreens& screens, const ApplyProgress& progress)
{
    return applyOnline(6, lines, context, settings, messages, screens, progress);
}

OnlineApply onlineApplyOf(int ampType)
{
    static const OnlineApply applies[] = {&subApplySettingsOnlineType0, &subApplySettingsOnlineType1,
                                          &subApplySettingsOnlineType2, &subApplySettingsOnlineType3,
                                          &subApplySettingsOnlineType4, &subApplySettingsOnlineType5,
                                          &subApplySettingsOnlineType6};
    // lnk::isAmpType guards the index, so a number outside 0..6 gives nullptr.
    return lnk::isAmpType(ampType) ? applies[ampType] : nullptr;
}

int16_t subDigitalSaveAfter(int16_t save, int32_t oldMode, int32_t newMode)
{
    // Passes the saved value and both modes to cfg::subDigitalAfterModeChange and narrows its
    // result to int16_t.
    return static_cast<int16_t>(cfg::subDigitalAfterModeChange(save, oldMode, newMode));
}

} // namespace sfile
