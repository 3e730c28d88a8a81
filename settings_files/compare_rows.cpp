/*
 * Builds the comparison table of a settings import for seven amplifier types. Each row puts the
 * text of a current setting beside the text read from the settings file, and a file cell turns
 * yellow where the two differ. fillCompareRows makes a Filler over the file lines, the parameter
 * image and the context, then calls the type's fill function, which builds a list of RowRule
 * entries and passes it to Filler::run. run walks the lines in order, gathers the values that
 * later rows need and calls the handler of every rule whose key starts the line; gate rules set
 * the G and H flags that the gated rows after them read. Each fill function then completes the
 * rows that depend on the whole file, and types 2 to 6 compare all their rows only at the end.
 */
#include "settings_files/compare_rows.h"

#include "link/param_table.h"
#include "platform/vb_number.h"
#include "settings_files/file_layout.h"
#include "settings_files/import_checks.h"
#include "settings_files/value_texts.h"

#include <functional>
#include <initializer_list>
#include <optional>
#include <set>
#include <tuple>
#include <utility>

namespace sfile {

namespace {

using P = typParamImage;
using TextFn = QString (*)(int32_t);

// Rows per type, looked up through ampType. A table holds one more entry than this, because row 0
// is unused and rows count from 1.
const PerType<int> kRowCounts{23, 32, 32, 32, 36, 28, 23};
// Types 0 and 1 compare a row as soon as its cells are set; the others compare every row
// after the fill.
const PerType<bool> kComparesAsSet{true, true, false, false, false, false, false};
// Types whose file cell of row 3 (calculation) is not compared on channel 1 at the end.
const PerType<bool> kGreysRowThreeOnChannelOne{false, false, true, true, false, true, false};

// The keys whose values rows filled later depend on.
const char* const kGatheredKeys[] = {
    "MONITOR FOCUS INPUT1=", "MONITOR FOCUS INPUT2=", "MONITOR FOCUS OUTPUT1=", "MONITOR FOCUS OUTPUT2=",
    "LinearAdjustDAC1=",     "LinearAdjustDAC2=",     "LinearAdjustOUT1=",      "LinearAdjustOUT2=",
    "CLAMP LEVEL= ",         "RESET FUNCTION=",       "COMPRISON=",             "DIFFERENTIAL FUNCTION=",
    "TIMER FUNCTION=",       "HOLD=",                 "CALCULATION THICK DECIMAL =", "CUTTERS=",
    "SCALING DISPLAY DATA1=", "SCALING DISPLAY DATA2=", "SCALING FLAG=",
};

// Which gate flag a row reads.
enum class Gate { None, Reads, Sets };

// Declared here so that Handler can name Filler before it is defined.
class Filler;
using Handler = std::function<void(Filler&, double v)>;

// One row of a type: the line prefix that selects it, the row it fills, its gate role, and the
// handler, which is called with the number after the key (0 when that text is not a number).
struct RowRule {
    const char* key;
    int row;
    Gate gate;
    Handler handler;
    bool gateOnZeroChannel1 = false;   // type 5 calculation: the file flag uses 0 on channel 1
};

class Filler {
public:
    // The file's decimal code picks the divisor for file-side levels. fileLevel never divides by
    // zero, because a code outside 0 to 4, or a factor of 0, gives 1.
    Filler(int t, const ImportLines& lines, const P& p, const CompareContext& c)
        : t(t), lines(lines), p(p), c(c)
    {
        table.ampType = t;
        // Rows are addressed from 1 to the type's count; index 0 stays unused.
        table.rows.resize(static_cast<size_t>(compareRowCount(t)) + 1);
        const FileFacts facts = scanFileFacts(lines);
        // A code outside the five decimal codes has no factor, and may not even fit an int.
        const double code = facts.decimalPoint;
        fileFactor = code >= 0 && code <= 4 ? fnkPointFactor(static_cast<int32_t>(code)) : 0;
        if (fileFactor == 0)
            fileFactor = 1;
        // The intensity mode named in the file decides whether file-side levels carry their unit.
        // fillType2 resets it and then takes it from its INTENSITY MODE= line.
        fileIntensity = facts.intensityMode;
    }

    QString num(double v) const { return numberText(v, c.decimal); }
    static QString t_(long id) { return sfile::text(id); }
    // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4; a value that
    // vbRoundHalfEven cannot hold gives 0 instead of an error.
    static int32_t whole(double v) { return static_cast<int32_t>(plat::vbRoundHalfEven(v).value_or(0)); }

    // at() throws std::out_of_range for a row beyond the type's count.
    CompareRow& row(int r) { return table.rows.at(static_cast<size_t>(r)); }
    bool comparesAsSet() const { return kComparesAsSet[ampType(t)]; }
    // Writes both texts. Types 0 and 1 compare the row at once; the other types leave it to
    // compareAll.
    void set(int r, const QString& current, const QString& file)
    {
        row(r).current.text = current;
        row(r).file.text = file;
        if (comparesAsSet())
            compare(r);
    }
    // A row is skipped only when its file cell is ButtonFace and it is listed in noCompare.
    // Otherwise differing texts turn the file cell yellow, and matching texts leave the colour as
    // it was.
    void compare(int r)
    {
        CompareRow& x = row(r);
        if (x.file.color == CellColor::ButtonFace && noCompare.count(r))
            return;
        if (x.file.text != x.current.text)
            x.file.color = CellColor::Yellow;
    }

    // Cell rules.
    void textCell(int r, TextFn fn, double field, double v) { set(r, fn(whole(field)), fn(whole(v))); }
    // The same unit text follows both numbers; AVERAGE= rows, for example, use unit 1036.
    void numUnit(int r, double field, double v, long unit) { set(r, num(field) + t_(unit), num(v) + t_(unit)); }
    // The current-side level carries its unit when always is set or when the image's intensity
    // mode is 0.
    QString currentLevel(double field, long unit, bool always) const
    {
        return num(field) + (always || p.lngIntensityMode == 0 ? t_(unit) : QString());
    }
    // The file value is divided by fileFactor, and whether the unit follows depends on
    // fileIntensity, not on the image.
    QString fileLevel(double v, long unit, bool always) const
    {
        return num(v / fileFactor) + (always || fileIntensity == 0 ? t_(unit) : QString());
    }
    // With gated set, the current cell stays empty unless G is on and the file cell unless H is
    // on, both as left by the last Sets rule met in the file.
    void level(int r, double field, double v, long unit, bool always, bool gated = false)
    {
        set(r, gated && !G ? QString() : currentLevel(field, unit, always),
            gated && !H ? QString() : fileLevel(v, unit, always));
    }
    // Delay times always carry "ms"; gating works as in level.
    void ms(int r, double field, double v, bool gated)
    {
        set(r, gated && !G ? QString() : num(field) + QStringLiteral("ms"),
            gated && !H ? QString() : num(v) + QStringLiteral("ms"));
    }
    // A clamp that rounds to 55555 shows text 673 instead of a number. Otherwise the unit is V or
    // mA, depending on whether monitor focus output 1 is a voltage output.
    QString clampText(double clamp, double output1) const
    {
        if (whole(clamp) == 55555)
            return t_(673);
        return num(clamp) + (isVoltageOutput(output1) ? QStringLiteral("V") : QStringLiteral("mA"));
    }

    // Lines are 1-based. The gathered keys of a line are taken first, so a handler that reads a
    // gathered value sees its own line and the earlier ones, never later lines. Every rule whose
    // key starts the line runs, in the order of the rules list, and a Sets rule updates G and H
    // before its own handler runs.
    void run(const std::vector<RowRule>& rules)
    {
        for (int i = 1; i <= lines.count(); ++i) {
            const QString& line = lines.at(i);
            // Every line feeds the values kept for later rows, whether a row shows its
            // key or not.
            for (const char* gathered : kGatheredKeys) {
                const QString key = QLatin1String(gathered);
                if (line.startsWith(key))
                    gather(key, parseNumber(lines.valueText(i, key)).value_or(0));
            }
            for (const RowRule& rule : rules) {
                const QString key = QLatin1String(rule.key);
                if (!line.startsWith(key))
                    continue;
                const double v = parseNumber(lines.valueText(i, key)).value_or(0);
                if (rule.gate == Gate::Sets)
                    handlerGate(rule, key, v);
                if (rule.handler)
                    rule.handler(*this, v);
            }
        }
    }

    // G follows the image's value for the gate key and H the file's value. On channel 1 a rule
    // with gateOnZeroChannel1 forces H off, so the file cells of the rows it gates stay empty.
    void handlerGate(const RowRule& rule, const QString& key, double v)
    {
        G = fieldOfGate(key) != 0;
        H = (rule.gateOnZeroChannel1 && c.channel == 1) ? false : v != 0;
    }

    // A key not listed here gives 0, so G is off for it.
    double fieldOfGate(const QString& key) const
    {
        if (key == QLatin1String("RESET FUNCTION="))
            return p.lngResetFunction;
        if (key == QLatin1String("TRIGGER="))
            return p.lngTrigger;
        if (key == QLatin1String("TRIGGER DIRECTION="))
            return p.lngTriggerDirection;
        if (key == QLatin1String("DELAY HOLD="))
            return p.lngDelayHold;
        if (key == QLatin1String("FORFEND ="))
            return p.lngForfend;
        if (key == QLatin1String("AREA="))
            return p.lngArea;
        if (key == QLatin1String("CALCULATION FUNCTION="))
            return p.lngCalculationFunction;
        return 0;
    }

    // Values kept for the rows filled after the scan (last line wins).
    void gather(const QString& key, double v)
    {
        // Most keys just store the number. CUTTERS= records only that the line exists, whatever
        // its value, and RESET FUNCTION= keeps only whether its value is nonzero.
        if (key == QLatin1String("MONITOR FOCUS INPUT1="))
            focusIn1 = v;
        else if (key == QLatin1String("MONITOR FOCUS INPUT2="))
            focusIn2 = v;
        else if (key == QLatin1String("MONITOR FOCUS OUTPUT1="))
            focusOut1 = v;
        else if (key == QLatin1String("MONITOR FOCUS OUTPUT2="))
            focusOut2 = v;
        else if (key == QLatin1String("LinearAdjustDAC1="))
            dac1 = v;
        else if (key == QLatin1String("LinearAdjustDAC2="))
            dac2 = v;
        else if (key == QLatin1String("LinearAdjustOUT1="))
            out1 = v;
        else if (key == QLatin1String("LinearAdjustOUT2="))
            out2 = v;
        else if (key == QLatin1String("CLAMP LEVEL= "))
            clamp = v;
        else if (key == QLatin1String("RESET FUNCTION="))
            resetOn = v != 0;
        else if (key == QLatin1String("COMPRISON="))
            comparison = v;
        else if (key == QLatin1String("DIFFERENTIAL FUNCTION="))
            differential = v;
        else if (key == QLatin1String("TIMER FUNCTION="))
            timerFunction = v;
        else if (key == QLatin1String("HOLD="))
            hold = v;
        else if (key == QLatin1String("CALCULATION THICK DECIMAL ="))
            thickPoint = v;
        else if (key == QLatin1String("CUTTERS="))
            hasCutters = true;
        else if (key == QLatin1String("SCALING DISPLAY DATA1=")) {
            hasDisplay1 = true;
            display1 = v;
        } else if (key == QLatin1String("SCALING DISPLAY DATA2=")) {
            hasDisplay2 = true;
            display2 = v;
        } else if (key == QLatin1String("SCALING FLAG=") && v == 0) {
            // Once a zero flag has been seen, scaling counts as off even if a later line sets the
            // flag.
            scalingFlagZero = true;
        }
    }

    // Rows filled after the scan.
    void scaling(int r)
    {
        // If the file lacks either display data line, the row is left unfilled.
        if (!hasDisplay1 || !hasDisplay2)
            return;
        // The file counts as scaling on when either display value is nonzero and no SCALING FLAG=
        // line was 0. For example, display data 0 and 100 with no zero flag give fnkOnOffText(1).
        const bool on = (display1 != 0 || display2 != 0) && !scalingFlagZero;
        set(r, fnkOnOffText(p.intScalingFlag), fnkOnOffText(on ? 1 : 0));
    }
    // Both cells use the image's point factor and range, so only the four focus values differ
    // between them.
    void monitorFocus(int r)
    {
        set(r, monitorFocusText(p.dblMonitorFocusInput1, p.dblMonitorFocusInput2, p.dblMonitorFocusOutput1,
                                p.dblMonitorFocusOutput2, p.dblPointFactor, p.dblRangeMax, p.dblRangeMin),
            monitorFocusText(focusIn1, focusIn2, focusOut1, focusOut2, p.dblPointFactor, p.dblRangeMax, p.dblRangeMin));
    }
    // The file's adjustment values are rounded half to even before formatting, and each side
    // passes its own monitor focus output 1.
    void linearAdjust(int r)
    {
        set(r, linearAdjustText(p.lngLinearAdjustDac1, p.lngLinearAdjustDac2, p.lngLinearAdjustOut1,
                                p.lngLinearAdjustOut2, p.dblMonitorFocusOutput1),
            linearAdjustText(whole(dac1), whole(dac2), whole(out1), whole(out2), focusOut1));
    }
    // Only the file cell is set here, after the scan, from the gathered reset flag and clamp;
    // clampCurrent set the current cell during the scan.
    void clampFile(int r)
    {
        row(r).file.text = resetOn ? clampText(clamp, focusOut1) : QString();
        if (comparesAsSet())
            compare(r);
    }
    // The calculation row and the thickness row that depends on it.
    void calculation(int r, double v)
    {
        // On channel 1 the file side always shows the text for code 0. Types 0 and 1 then grey
        // that cell and leave it out of comparison; the other types leave it to compareAll.
        row(r).current.text = fnkCalcFunctionText(p.lngCalculationFunction);
        row(r).file.text = fnkCalcFunctionText(c.channel == 1 ? 0 : whole(v));
        if (comparesAsSet() && c.channel == 1) {
            row(r).file.color = CellColor::ButtonFace;
            noCompare.insert(r);
        } else if (comparesAsSet()) {
            compare(r);
        }
    }
    // The raw value is kept for thickAfterScan, which rewrites the file text; the row is not
    // compared here.
    void thickDuringScan(int r, double v)
    {
        thickValue = v;
        hasThick = true;
        // Channel 1 shows no thickness: the current text is emptied, and the file cell is greyed
        // and left out of comparison.
        if (c.channel == 1) {
            row(r).current.text.clear();
            row(r).file.color = CellColor::ButtonFace;
            noCompare.insert(r);
            return;
        }
        // The current side shows a thickness only when the image's calculation function is 3.
        row(r).current.text = p.lngCalculationFunction == 3 ? num(p.dblCalculationThick) + t_(200) : QString();
        row(r).file.text = num(v);
    }
    // Runs after the scan because it depends on the calculation row's file text and on the
    // gathered THICK DECIMAL code, which may come on any line. When that text is code 3's, the raw
    // value is divided by the point factor of the gathered code (0 counts as 1) and unit 200 is
    // added. Any other text empties the file cell and sets it to Window.
    void thickAfterScan(int r, int calcRow)
    {
        if (!hasThick || c.channel == 1)
            return;
        if (row(calcRow).file.text == fnkCalcFunctionText(3)) {
            double f = fnkPointFactor(whole(thickPoint));
            if (f == 0)
                f = 1;
            row(r).file.text = num(thickValue / f) + t_(200);
        } else {
            row(r).file.text.clear();
            row(r).file.color = CellColor::Window;
        }
        if (comparesAsSet())
            compare(r);
    }
    // Each side shows the timer data only while its own timer function is nonzero; the file side
    // uses the TIMER FUNCTION= value gathered up to this line.
    void timerData(int r, double v)
    {
        set(r, p.lngTimerFunction != 0 ? num(p.dblTimerData) + t_(1039) : QString(),
            timerFunction != 0 ? num(v) + t_(1039) : QString());
    }
    // With an intensity mode on, the current side shows the intensity hysteresis without a unit;
    // the file side follows fileIntensity through fileLevel.
    void hysteresisByIntensity(int r, double v)
    {
        set(r, p.lngIntensityMode != 0 ? num(p.dblIntensityHysteresis) : num(p.dblHysteresis) + t_(200),
            fileLevel(v, 200, false));
    }
    // Sets only the current cell, using G as left by the last Sets rule met in the file.
    void clampCurrent(int r)
    {
        row(r).current.text = G ? clampText(p.lngClampLevel, p.dblMonitorFocusOutput1) : QString();
    }
    // Starts at 1 because row 0 is unused.
    void compareAll()
    {
        for (int r = 1; r < static_cast<int>(table.rows.size()); ++r)
            compare(r);
    }
    // The cells of the context's own sub type are white with black ink; those of the other sub
    // type are unreadable with hidden ink.
    void subTypeColors(int r, int s)
    {
        const bool own = c.subType == s;
        for (CompareCell* cell : {&row(r).current, &row(r).file}) {
            cell->color = own ? CellColor::White : CellColor::Unreadable;
            cell->ink = own ? CellInk::Black : CellInk::Hidden;
        }
    }

    int t;
    const ImportLines& lines;
    const P& p;
    const CompareContext& c;
    CompareTable table;
    // Rows that compare skips, but only while their file cell is ButtonFace.
    std::set<int> noCompare;
    // The constructor replaces this with the factor of the file's decimal code, which is never 0.
    double fileFactor = 10000;
    double fileIntensity = 0;
    // On when the image's value for the key of the last Sets rule is nonzero.
    bool G = false;
    // On when the file's value on that gate line is nonzero.
    bool H = false;
    // Values gathered from the file for rows filled later; each stays 0 when its key never
    // appears.
    double focusIn1 = 0, focusIn2 = 0, focusOut1 = 0, focusOut2 = 0;
    double dac1 = 0, dac2 = 0, out1 = 0, out2 = 0;
    double clamp = 0, comparison = 0, differential = 0, timerFunction = 0, hold = 0, thickPoint = 0;
    double thickValue = 0;
    bool hasThick = false, resetOn = false, hasCutters = false;
    bool hasDisplay1 = false, hasDisplay2 = false, scalingFlagZero = false;
    double display1 = 0, display2 = 0;
};

// Shorthand for the rules.
RowRule textRowL(const char* key, int r, TextFn fn, int32_t P::*f, Gate g = Gate::None)
{
    // Both cells come from fn: the current side from the image field, the file side from the
    // line's value, each rounded half to even.
    return {key, r, g, [r, fn, f](Filler& x, double v) { x.textCell(r, fn, x.p.*f, v); }};
}
RowRule averageRow(int r)
{
    // Both numbers are shown with unit 1036.
    return {"AVERAGE=", r, Gate::None, [r](Filler& x, double v) { x.numUnit(r, x.p.lngAverage, v, 1036); }};
}
RowRule msRow(const char* key, int r, int32_t P::*f)
{
    // Delay time rows read the gate and leave empty any side whose gate is off.
    return {key, r, Gate::Reads, [=](Filler& x, double v) { x.ms(r, x.p.*f, v, true); }};
}
using Id = lnk::ParamId;

// A coded setting under its settings-file key, both cells by its text routine.
RowRule textRow(int r, Id id, Gate g = Gate::None)
{
    // The key comes from the parameter table. The handler looks up the text routine again when it
    // runs and passes it the channel type of the context.
    const lnk::ParamRow& param = lnk::paramRow(id);
    return {param.fileKey, r, g, [r, id](Filler& x, double v) {
                const lnk::ParamText routine = lnk::paramRow(id).text;
                x.set(r, codeText(routine, Filler::whole(lnk::paramValue(x.p, id)), x.c.channelType),
                      codeText(routine, Filler::whole(v), x.c.channelType));
            }};
}
// The coded rows of a type: row and parameter.
void textRows(std::vector<RowRule>& rules, std::initializer_list<std::pair<int, Id>> rows, Gate g = Gate::None)
{
    for (const auto& [r, id] : rows)
        rules.push_back(textRow(r, id, g));
}
// A level under its settings-file key.
RowRule levelRow(int r, Id id, long unit, bool always, bool gated = false)
{
    // Level rows are always Reads rules, but only gated = true blanks a side whose gate is off;
    // without it the gate is ignored.
    return {lnk::paramRow(id).fileKey, r, Gate::Reads,
            [=](Filler& x, double v) { x.level(r, lnk::paramValue(x.p, id), v, unit, always, gated); }};
}
// Level units, and whether a level always carries its unit (otherwise not while an
// intensity mode is on).
const PerType<long> kLevelUnit{200, 200, 200, 200, 217, 200, 998};
const PerType<bool> kUnitAlways{false, true, false, true, false, false, true};
void thresholdRows(std::vector<RowRule>& rules, int t, int high)
{
    // The high threshold goes in row high and the low one in high + 1, both with the type's unit.
    const long unit = kLevelUnit[ampType(t)];
    const bool always = kUnitAlways[ampType(t)];
    rules.push_back(levelRow(high, Id::dblHighThreshold, unit, always));
    rules.push_back(levelRow(high + 1, Id::dblLowThreshold, unit, always));
}
// The gated delay rows: delay hold, delay time and sample time.
void delayRows(std::vector<RowRule>& rules, int delayHold)
{
    // The delay hold row sets the gate and the two time rows after it read it; delayHold 14 gives
    // rows 14, 15 and 16.
    rules.push_back(textRow(delayHold, Id::lngDelayHold, Gate::Sets));
    rules.push_back(msRow("DELAY TIME=", delayHold + 1, &P::lngDelayTime));
    rules.push_back(msRow("DELAY SAMPLETIME=", delayHold + 2, &P::lngDelaySampleTime));
}
// The gated trigger rows of types 1, 2 and 5 (trigger, self-trigger level and
// hysteresis), then the delay rows.
void triggerRows(std::vector<RowRule>& rules, int t, int trigger)
{
    const bool always = kUnitAlways[ampType(t)];
    // From trigger the block spans six rows: the trigger, two levels, then delay hold and its two
    // times. Type 1, with trigger 11, fills rows 11 to 16.
    rules.push_back(textRow(trigger, Id::lngTrigger, Gate::Sets));
    rules.push_back(levelRow(trigger + 1, Id::dblSelfTriggerLevel, 200, always, true));
    rules.push_back(levelRow(trigger + 2, Id::dblSelfTriggerHysteresis, 200, always, true));
    delayRows(rules, trigger + 3);
}
// The function row is pushed here and the data rule returned, so the caller's push_back keeps the
// function rule first.
RowRule timerRows(int functionRow, int dataRow, std::vector<RowRule>& rules)
{
    rules.push_back(textRow(functionRow, Id::lngTimerFunction));
    return {"TIMER DATA=", dataRow, Gate::None, [dataRow](Filler& x, double v) { x.timerData(dataRow, v); }};
}
RowRule clampRow(int r)
{
    // clampFile fills the file cell after the scan; this handler ignores the line's value.
    return {"CLAMP LEVEL= ", r, Gate::Reads, [r](Filler& x, double) { x.clampCurrent(r); }};
}
// With gate, the row also sets gateOnZeroChannel1, so on channel 1 the file side of this gate
// counts as off.
RowRule calcRow(int r, bool gate = false)
{
    RowRule rule{"CALCULATION FUNCTION=", r, gate ? Gate::Sets : Gate::None,
                 [r](Filler& x, double v) { x.calculation(r, v); }};
    rule.gateOnZeroChannel1 = gate;
    return rule;
}
RowRule thickRow(int r)
{
    // The key ends in " =", so lines starting with CALCULATION THICK DECIMAL = do not match it.
    return {"CALCULATION THICK =", r, Gate::None, [r](Filler& x, double v) { x.thickDuringScan(r, v); }};
}
RowRule hysteresisIntensityRow(int r)
{
    return {"HYSTERESIS=", r, Gate::None, [r](Filler& x, double v) { x.hysteresisByIntensity(r, v); }};
}

// The display rows (sub display, reverse, figures, economical, display lock) of types 0..5.
void displayRows(std::vector<RowRule>& rules, int t, int first)
{
    // Rows first to first + 4; the sub display text also depends on the type.
    rules.push_back({"SUBDISPLAY FUNCTION=", first, Gate::None, [t, first](Filler& x, double v) {
                         x.set(first, subdisplayText(t, x.p.lngSubdisplayFunction), subdisplayText(t, Filler::whole(v)));
                     }});
    textRows(rules, {{first + 1, Id::lngReverseFunction},
                     {first + 2, Id::lngDisplayFiguresLimit},
                     {first + 3, Id::lngEconomicalFunction},
                     {first + 4, Id::lngDisplayLockFunction}});
}

void fillType0(Filler& x)
{
    // Item ids for rows 0 to 23; entry 0 is unused, and row 1 is replaced below.
    static const long items[] = {0, 0, 1014, 601, 1016, 0, 600, 0, 1026, 1018, 1024, 0, 602, 1023,
                                 1029, 1030, 1031, 1015, 1020, 1019, 1021, 1022, 1411, 1413};
    for (int r = 1; r <= 23; ++r)
        x.row(r).itemId = items[r];
    // With an intensity mode of 2, row 1 shows the measure setting, with its own key and item id.
    const bool measure = x.p.lngIntensityMode == 2;
    x.row(1).itemId = measure ? 751 : 1017;
    std::vector<RowRule> rules;
    rules.push_back({measure ? "MEASURE=" : "INTENSITY MODE=", 1, Gate::None, [measure](Filler& f, double v) {
                         CompareRow& r = f.row(1);
                         r.current.text = measure ? fnkMeasureModeText(f.p.lngMeasure)
                                                  : fnkIntensityModeText(f.p.lngIntensityMode);
                         r.file.text = measure ? fnkMeasureModeText(Filler::whole(v))
                                               : fnkIntensityModeText(Filler::whole(v));
                         // Row 1 sets its colour directly, so a match resets it to Window instead
                         // of going through compare.
                         r.file.color = r.file.text != r.current.text ? CellColor::Yellow : CellColor::Window;
                     }});
    rules.push_back(averageRow(2));
    rules.push_back(calcRow(3));
    rules.push_back(textRowL("DIFFERENTIAL FUNCTION=", 4, fnkOnOffText, &P::lngDifferentialFunction));
    // The count is shown only on a side whose differential function is nonzero; the file side uses
    // the DIFFERENTIAL FUNCTION= value gathered so far.
    rules.push_back({"DIFFERENTIAL COUNT=", 5, Gate::None, [](Filler& f, double v) {
                         f.set(5, f.p.lngDifferentialFunction != 0 ? f.num(f.p.lngDifferentialCount) + Filler::t_(1035) : QString(),
                               f.differential != 0 ? f.num(v) + Filler::t_(1035) : QString());
                     }});
    rules.push_back(timerRows(6, 7, rules));
    rules.push_back(hysteresisIntensityRow(8));
    textRows(rules,
             {{9, Id::lngResetFunction},
              {10, Id::lngHold}});
    // Shown only on a side whose hold is 5 or 6; the file side uses the HOLD= value gathered so
    // far.
    rules.push_back({"SELF TRIGGER LEVEL=", 11, Gate::None, [](Filler& f, double v) {
                         f.set(11, f.p.lngHold == 5 || f.p.lngHold == 6 ? f.currentLevel(f.p.dblSelfTriggerLevel, 200, false) : QString(),
                               f.hold == 5 || f.hold == 6 ? f.fileLevel(v, 200, false) : QString());
                     }});
    displayRows(rules, 0, 14);
    textRows(rules,
             {{19, Id::lngZeroResetFunction},
              {20, Id::lngKeyLockFunction},
              {21, Id::lngGainSelect}});
    thresholdRows(rules, 0, 22);
    x.run(rules);
    // Rows 12 and 13 depend on values from the whole file, so they are filled after the scan.
    x.scaling(12);
    x.monitorFocus(13);
}

void fillType1(Filler& x)
{
    std::vector<RowRule> rules;
    rules.push_back(averageRow(1));
    rules.push_back(calcRow(2));
    rules.push_back(thickRow(3));
    // The current side of the COMPRISON= row is the image's differential function.
    rules.push_back(textRowL("COMPRISON=", 4, fnkOnOffText, &P::lngDifferentialFunction));
    rules.push_back(timerRows(5, 6, rules));
    rules.push_back(levelRow(7, Id::dblHysteresis, 200, true));
    rules.push_back(textRow(8, Id::lngResetFunction, Gate::Sets));
    rules.push_back(clampRow(9));
    rules.push_back(textRow(10, Id::lngHold));
    triggerRows(rules, 1, 11);
    displayRows(rules, 1, 19);
    textRows(rules,
             {{24, Id::lngZeroResetFunction},
              {25, Id::lngKeyLockFunction}});
    rules.push_back(levelRow(26, Id::dblZeroResetOffset, 200, true));
    rules.push_back(textRow(27, Id::lngForfend, Gate::Sets));
    // Gated by the FORFEND = rule, which sets G and H.
    rules.push_back({"FORFEND AMPLIFER =", 28, Gate::Reads, [](Filler& f, double v) {
                         f.set(28, f.G ? f.num(f.p.lngForfendAmplifier) : QString(), f.H ? f.num(v) : QString());
                     }});
    thresholdRows(rules, 1, 29);
    // The forfend rows are compared on channel 1 of a system with more than one channel.
    if (x.c.channel != 1 || x.c.channelCount == 1) {
        // Greyed and listed before the scan, so set never marks these rows.
        for (int r : {27, 28}) {
            x.row(r).file.color = CellColor::ButtonFace;
            x.noCompare.insert(r);
        }
    }
    x.run(rules);
    x.clampFile(9);
    x.thickAfterScan(3, 2);
    x.scaling(17);
    x.monitorFocus(18);
    // Row 31 has no rule, so it is filled only when the file has no CUTTERS= line; its file side
    // is "1" when the gathered COMPRISON= value is nonzero.
    if (!x.hasCutters) {
        x.set(31, x.p.lngDifferentialFunction != 0 ? x.num(x.p.lngCutters) : QString(),
              x.comparison != 0 ? QStringLiteral("1") : QString());
    }
    x.linearAdjust(32);
}

void fillType2(Filler& x)
{
    std::vector<RowRule> rules;
    rules.push_back({"INTENSITY MODE=", 1, Gate::None, [](Filler& f, double v) {
                         f.fileIntensity = v;
                         f.textCell(1, fnkIntensityModeText, f.p.lngIntensityMode, v);
                     }});
    rules.push_back(averageRow(2));
    rules.push_back(calcRow(3));
    rules.push_back(thickRow(4));
    rules.push_back(textRowL("DIFFERENTIAL FUNCTION=", 5, fnkDifferentialText, &P::lngDifferentialFunction));
    rules.push_back({"DIFFERENTIAL COUNT=", 6, Gate::None, [](Filler& f, double v) {
                         f.set(6, f.p.lngDifferentialFunction == 1 ? f.num(f.p.lngDifferentialCount) + Filler::t_(1035) : QString(),
                               f.differential == 1 ? f.num(v) + Filler::t_(1035) : QString());
                     }});
    // The line's value is ignored: each side shows text 574 when its differential function is 2,
    // otherwise 573.
    rules.push_back({"CUTTERS=", 7, Gate::None, [](Filler& f, double) {
                         f.set(7, Filler::t_(f.p.lngDifferentialFunction == 2 ? 574 : 573),
                               Filler::t_(f.differential == 2 ? 574 : 573));
                     }});
    rules.push_back(timerRows(8, 9, rules));
    rules.push_back(hysteresisIntensityRow(10));
    rules.push_back(textRow(11, Id::lngResetFunction, Gate::Sets));
    rules.push_back(clampRow(12));
    rules.push_back(textRow(13, Id::lngHold));
    triggerRows(rules, 2, 14);
    displayRows(rules, 2, 22);
    rules.push_back(textRow(27, Id::lngZeroResetFunction));
    rules.push_back(levelRow(28, Id::dblZeroResetOffset, 200, false));
    rules.push_back(textRow(29, Id::lngGainSelect));
    thresholdRows(rules, 2, 30);
    x.fileIntensity = 0;
    x.run(rules);
    x.clampFile(12);
    x.thickAfterScan(4, 3);
    x.scaling(20);
    x.monitorFocus(21);
    x.linearAdjust(32);
    // Without a CUTTERS= line only the current text is set, to the cutters count while the
    // differential function is on; the file cell stays empty.
    if (!x.hasCutters)
        x.row(7).current.text = x.p.lngDifferentialFunction != 0 ? x.num(x.p.lngCutters) : QString();
}

void fillType3(Filler& x)
{
    std::vector<RowRule> rules;
    rules.push_back(textRow(1, Id::lngScaleTurnOver));
    rules.push_back(averageRow(2));
    rules.push_back(calcRow(3));
    // Both spans are shown with unit 1093.
    rules.push_back({"SPAN=", 4, Gate::None, [](Filler& f, double v) { f.numUnit(4, f.p.dblSpan, v, 1093); }});
    rules.push_back(timerRows(8, 9, rules));
    rules.push_back(levelRow(10, Id::dblHysteresis, 200, true));
    rules.push_back(textRow(11, Id::lngResetFunction, Gate::Sets));
    rules.push_back(clampRow(12));
    rules.push_back(textRow(13, Id::lngHold));
    rules.push_back(levelRow(14, Id::dblSelfTriggerLevel, 200, true));
    rules.push_back(levelRow(15, Id::dblSelfTriggerHysteresis, 200, true));
    displayRows(rules, 3, 22);
    rules.push_back(textRow(27, Id::lngZeroResetFunction));
    rules.push_back(levelRow(28, Id::dblZeroResetOffset, 200, true));
    thresholdRows(rules, 3, 30);
    x.run(rules);
    x.clampFile(12);
    // Row 7's current cell is always set after the scan, and compareAll still compares it with its
    // file cell.
    x.row(7).current.text = x.p.lngDifferentialFunction != 0 ? x.num(x.p.lngCutters) : QString();
    x.monitorFocus(21);
    x.linearAdjust(32);
}

void fillType4(Filler& x)
{
    std::vector<RowRule> rules;
    rules.push_back(averageRow(1));
    rules.push_back(textRowL("DIFFERENTIAL FUNCTION=", 2, fnkDifferentialText, &P::lngDifferentialFunction));
    rules.push_back({"DIFFERENTIAL COUNT=", 3, Gate::None, [](Filler& f, double v) {
                         f.set(3, f.p.lngDifferentialFunction == 1 ? f.num(f.p.lngDifferentialCount) + Filler::t_(1035) : QString(),
                               f.differential == 1 ? f.num(v) + Filler::t_(1035) : QString());
                     }});
    rules.push_back(timerRows(4, 5, rules));
    rules.push_back(levelRow(6, Id::dblHysteresis, 217, false));
    rules.push_back(textRow(7, Id::lngResetFunction, Gate::Sets));
    rules.push_back(clampRow(8));
    rules.push_back(textRow(10, Id::lngHold));
    textRows(rules,
             {{11, Id::lngTrigger},
              {12, Id::lngTriggerDirection}}, Gate::Sets);
    // The two self-trigger levels are carried in hundredths.
    for (const auto& [key, r, field] : {std::tuple{"SELF TRIGGER LEVEL-HIGH=", 13, &P::dblSelfTriggerLevelHigh},
                                        std::tuple{"SELF TRIGGER LEVEL-LOW=", 14, &P::dblSelfTriggerLevelLow}}) {
        // Copied into plain variables so that the lambda can capture them by value.
        const int row = r;
        const auto f64 = field;
        // Unlike other levels, the file side is divided by 100 rather than by fileFactor. G and H
        // are those left by the last Sets rule met.
        rules.push_back({key, row, Gate::Reads, [row, f64](Filler& f, double v) {
                             f.set(row, f.G ? f.currentLevel(f.p.*f64, 217, false) : QString(),
                                   f.H ? f.num(v / 100) + (f.fileIntensity == 0 ? Filler::t_(217) : QString()) : QString());
                         }});
    }
    delayRows(rules, 15);
    rules.push_back(textRowL("SUBDISPLAY FUNCTION=", 20, fnkSubdisplayTextType4, &P::lngSubdisplayFunction));
    textRows(rules,
             {{21, Id::lngReverseFunction},
              {22, Id::lngDisplayFiguresLimit},
              {23, Id::lngDisplayLockFunction},
              {24, Id::lngEconomicalFunction},
              {25, Id::lngZeroResetFunction},
              {26, Id::lngKeyLockFunction}});
    rules.push_back({"WARNING LEVEL=", 27, Gate::None, [](Filler& f, double v) {
                         // The file value is divided by the image's warning factor, with 0
                         // counting as 1.
                         const double factor = f.p.dblWarningFactor == 0 ? 1 : f.p.dblWarningFactor;
                         f.set(27, f.num(f.p.dblWarningLevel) + Filler::t_(217), f.num(v / factor) + Filler::t_(217));
                     }});
    textRows(rules,
             {{28, Id::lngMeasurementMode},
              {29, Id::lngDistanceMeasurement}});
    rules.push_back({"SENSOR DISTANCE=", 30, Gate::None, [](Filler& f, double v) {
                         // The file holds hundredths, so a value of 1250 is shown as 12.5 followed
                         // by unit 200.
                         f.set(30, f.num(f.p.dblSensorDistance) + Filler::t_(200), f.num(v / 100) + Filler::t_(200));
                     }});
    rules.push_back(textRow(31, Id::lngArea, Gate::Sets));
    // Gated by the AREA= rule.
    rules.push_back({"AREA SIZE=", 32, Gate::Reads, [](Filler& f, double v) {
                         f.set(32, f.G ? f.num(f.p.dblAreaSize) : QString(), f.H ? f.num(v) : QString());
                     }});
    textRows(rules,
             {{33, Id::lngReferenceCh},
              {34, Id::lngOutputType}});
    thresholdRows(rules, 4, 35);
    x.run(rules);
    x.clampFile(8);
    x.linearAdjust(9);
    x.scaling(18);
    x.monitorFocus(19);
}

void fillType5(Filler& x)
{
    std::vector<RowRule> rules;
    rules.push_back(averageRow(1));
    // On this type the calculation row sets the gate, and on channel 1 its file side counts as
    // off.
    rules.push_back(calcRow(2, true));
    rules.push_back(thickRow(3));
    rules.push_back(timerRows(4, 5, rules));
    rules.push_back(hysteresisIntensityRow(6));
    rules.push_back(textRow(7, Id::lngResetFunction, Gate::Sets));
    rules.push_back(clampRow(8));
    rules.push_back(textRow(10, Id::lngHold));
    triggerRows(rules, 5, 11);
    displayRows(rules, 5, 19);
    rules.push_back(textRow(24, Id::lngZeroResetFunction));
    rules.push_back(levelRow(25, Id::dblZeroResetOffset, 200, false));
    rules.push_back(textRow(26, Id::lngSensorForm));
    thresholdRows(rules, 5, 27);
    x.run(rules);
    x.clampFile(8);
    x.thickAfterScan(3, 2);
    x.linearAdjust(9);
    x.scaling(17);
    x.monitorFocus(18);
}

void fillType6(Filler& x)
{
    std::vector<RowRule> rules;
    // Wraps a rule's handler so that the row's sub-type colours are set before the inner handler
    // fills the texts. The colours are set only when the row's line is found.
    const auto colored = [](RowRule rule, int s) {
        Handler inner = rule.handler;
        const int r = rule.row;
        rule.handler = [inner, r, s](Filler& f, double v) {
            f.subTypeColors(r, s);
            inner(f, v);
        };
        return rule;
    };
    // Both measuring times are shown with unit 962.
    rules.push_back({"MEASTIME=", 1, Gate::None, [](Filler& f, double v) { f.numUnit(1, f.p.intMeasTime, v, 962); }});
    rules.push_back(averageRow(2));
    rules.push_back(textRow(3, Id::intCleanStandard));
    // Rows 4 to 6 belong to sub type 0 and rows 18 to 23 to sub type 1.
    rules.push_back(colored(textRow(4, Id::intThreshSelect), 0));
    rules.push_back(colored({"HYSTERESIS=", 5, Gate::None,
                             [](Filler& f, double v) { f.numUnit(5, f.p.dblHysteresis, v, 998); }},
                            0));
    rules.push_back(colored(textRow(6, Id::intPeakHold), 0));
    // Uses the 16-bit text routine: the file value is rounded half to even, then narrowed to
    // int16_t.
    rules.push_back({"SCALING FLAG=", 7, Gate::None, [](Filler& f, double v) {
                         f.set(7, fnkOnOffTextInt(f.p.intScalingFlag),
                               fnkOnOffTextInt(static_cast<int16_t>(Filler::whole(v))));
                     }});
    rules.push_back({"SCALING MEASURED DATA1=", 8, Gate::None,
                     [](Filler& f, double v) { f.set(8, f.num(f.p.dblScalingMeasured1), f.num(v)); }});
    rules.push_back({"SCALING DISPLAY DATA1=", 9, Gate::None,
                     [](Filler& f, double v) { f.set(9, f.num(f.p.dblScalingDisplay1), f.num(v)); }});
    rules.push_back(textRowL("SUBDISPLAY FUNCTION=", 11, fnkSubdisplayTextType6, &P::lngSubdisplayFunction));
    textRows(rules,
             {{12, Id::lngReverseFunction},
              {13, Id::intSensitivity},
              {14, Id::lngDisplayLockFunction},
              {15, Id::lngDisplayFiguresLimit},
              {16, Id::lngEconomicalFunction},
              {17, Id::lngKeyLockFunction}});
    rules.push_back(colored(textRow(18, Id::intWindControl), 1));
    rules.push_back(colored(textRow(19, Id::intFbType), 1));
    rules.push_back(colored(textRow(20, Id::intTargetClass), 1));
    rules.push_back(colored(textRow(21, Id::intLowPowerWind), 1));
    rules.push_back(colored(textRow(22, Id::intHighPowerWind), 1));
    rules.push_back(colored({"HIGH POWER TIME=", 23, Gate::None,
                             [](Filler& f, double v) { f.numUnit(23, f.p.intHighPowerTime, v, 990); }},
                            1));
    // For this type no rows are filled after the scan.
    x.run(rules);
}

} // namespace

// Gives 0 for a value that isAmpType rejects.
int compareRowCount(int ampType)
{
    if (!lnk::isAmpType(ampType))
        return 0;
    return kRowCounts[sfile::ampType(ampType)];
}

// An invalid type gives an empty table.
CompareTable fillCompareRows(int t, const ImportLines& lines, const typParamImage& image, const CompareContext& context)
{
    if (!lnk::isAmpType(t))
        return {};
    // The rows of each type, in type order.
    static const PerType<void (*)(Filler&)> kFill{fillType0, fillType1, fillType2, fillType3,
                                                 fillType4, fillType5, fillType6};
    // x holds references to lines, image and context, which must outlive it; the table is copied
    // out at the end.
    Filler x(t, lines, image, context);
    kFill.of(t)(x);
    // For types 2 to 6, row 3's file cell is greyed on channel 1 where the type calls for it, then
    // every row is compared.
    if (!x.comparesAsSet()) {
        if (kGreysRowThreeOnChannelOne[ampType(t)] && context.channel == 1)
            x.row(3).file.color = CellColor::ButtonFace;
        x.compareAll();
    }
    return x.table;
}

} // namespace sfile
