/*
 * Holds the two monitor-focus points in two forms. `source` keeps what the amplifier holds, the
 * display and output fields keep the text as typed, `loadedKind` records the output kind the
 * source was read as, and `kind` follows the selected option. `loadFields` turns the source into
 * field text, and the differs tests, checks, presets and spin steps work on that text against the
 * stored values. `writes` turns checked text back into the amplifier's form, adding the 105 offset
 * for a voltage. Output values convert between the kinds by rounding half to even and clamping.
 */
#include "wizards/analog_points.h"

#include "frame/core/user_numbers.h"
#include "frame/core/common_helpers.h"
#include "frame/core/language_library.h"
#include "link/param_record.h"
#include "platform/vb_number.h"
#include "wizards/type_columns.h"
#include "wizards/wizard_numbers.h"
#include "lang/message_ids.h"

#include <algorithm>
#include <cmath>

namespace wiz {

namespace {

// Intensity mode 0, 1, 2 (any other: the text of 0).
constexpr long kIntensityModeTextFirst = 551;
constexpr int kIntensityModeTextCount = 3;

// Index i is point i, so `writes` sends C017 and C019 for point 0, then C01B and C01D for point 1.
constexpr const char* kInputCodes[2] = {"C017", "C01B"};
constexpr const char* kOutputCodes[2] = {"C019", "C01D"};

QString t(long id)
{
    return fncFenwickLoadResString(id);
}

QString plain(double value)
{
    return core::shownNumber(value);
}

int roundedClamp(double value, int low, int high)
{
    // When the rounding yields no value, the sign of the input alone picks the limit it falls to;
    // otherwise the rounded whole number is clamped. For example, 22 from milliampsFromVolts(5)
    // becomes 21.
    const auto whole = plat::vbRoundHalfEven(value);
    const int64_t v = whole ? *whole : (value < 0 ? low : high);
    return static_cast<int>(std::clamp<int64_t>(v, low, high));
}

bool isWholeText(const QString& text)
{
    return isTypedNumber(text) && !hasDecimalCharacter(text);
}

QString intensityModeText(long mode)
{
    // A mode outside 0 .. 2 falls back to the text of mode 0.
    const long index = mode >= 0 && mode < kIntensityModeTextCount ? mode : 0;
    return t(kIntensityModeTextFirst + index);
}

} // namespace

bool isVoltageForm(double amplifierValue)
{
    // Both bounds count: 100 is -5 V, 105 is 0 V and 110 is 5 V.
    return amplifierValue >= 100 && amplifierValue <= 110;
}

int voltsFromMilliamps(double milliamps)
{
    // Maps 4 .. 20 mA onto -4 .. 4 V. 12 mA gives 0 V; 21 mA gives 4.5, rounded half to even to 4;
    // 3 mA gives -4.5, rounded to -4.
    return roundedClamp((milliamps - 4) / 2 - 4, kMinVolts, kMaxVolts);
}

int milliampsFromVolts(double volts)
{
    // The inverse line: -4 V gives 4 mA, 4 V gives 20 mA, and 5 V gives 22, clamped to 21.
    return roundedClamp(2 * volts + 12, kMinMilliamps, kMaxMilliamps);
}

int lowestOutput(int kind)
{
    return kind == kVoltageOutput ? kMinVolts : kMinMilliamps;
}

int highestOutput(int kind)
{
    return kind == kVoltageOutput ? kMaxVolts : kMaxMilliamps;
}

QString outputUnit(int kind)
{
    return kind == kVoltageOutput ? QStringLiteral("V") : QStringLiteral("mA");
}

PointsSource pointsSourceFromImage(const typParamImage& image, int ampType)
{
    PointsSource s;
    s.input = {image.dblMonitorFocusInput1, image.dblMonitorFocusInput2};
    s.output = {image.dblMonitorFocusOutput1, image.dblMonitorFocusOutput2};
    s.pointCode = image.lngPoint;
    s.factor = image.dblPointFactor;
    s.rangeMin = image.dblRangeMin;
    s.rangeMax = image.dblRangeMax;
    s.ampType = ampType;
    s.intensityMode = image.lngIntensityMode;
    s.scalingFlag = image.intScalingFlag;
    return s;
}

void AnalogPoints::loadFields()
{
    // Only the first output value decides the kind; the second is read in the same kind whatever
    // it holds, so a stored 109 shows as 4 V.
    loadedKind = isVoltageForm(source.output[0]) ? kVoltageOutput : kCurrentOutput;
    kind = loadedKind;
    for (int i = 0; i < 2; ++i) {
        display[static_cast<size_t>(i)] = plain(storedDisplay(i));
        output[static_cast<size_t>(i)] = plain(storedOutput(i));
    }
}

void AnalogPoints::switchKind(int newKind)
{
    if (newKind == kind)
        return;
    // Text with a decimal character or no number is left untouched, so such a field keeps its old
    // unit's value after the switch; `check` refuses it later.
    for (QString& field : output) {
        if (!isWholeText(field))
            continue;
        const double v = typedNumber(field);
        field = plain(newKind == kVoltageOutput ? voltsFromMilliamps(v) : milliampsFromVolts(v));
    }
    kind = newKind;
}

double AnalogPoints::storedDisplay(int point) const
{
    return lnk::divideByFactor(source.input[static_cast<size_t>(point)], source.factor);
}

double AnalogPoints::storedOutput(int point) const
{
    const double v = source.output[static_cast<size_t>(point)];
    // The offset is removed only when the kind found at load was a voltage, because the source
    // holds the amplifier form that was read.
    return loadedKind == kVoltageOutput ? v - kVoltageOffset : v;
}

bool AnalogPoints::displayDiffers(int point) const
{
    const QString& field = display[static_cast<size_t>(point)];
    // A kind switch marks every row, even when the typed numbers match the stored ones.
    return kind != loadedKind || !isTypedNumber(field) || typedNumber(field) != storedDisplay(point);
}

bool AnalogPoints::outputDiffers(int point) const
{
    const QString& field = output[static_cast<size_t>(point)];
    return kind != loadedKind || !isTypedNumber(field) || typedNumber(field) != storedOutput(point);
}

bool AnalogPoints::unchanged() const
{
    return !displayDiffers(0) && !displayDiffers(1) && !outputDiffers(0) && !outputDiffers(1);
}

bool AnalogPoints::changedForClose() const
{
    const auto differs = [](const QString& field, double stored) {
        return !isTypedNumber(field) || typedNumber(field) != stored;
    };
    // The kind test sits between the output points, so a kind change alone is enough to count as
    // changed.
    return differs(display[0], storedDisplay(0)) || differs(display[1], storedDisplay(1))
           || differs(output[0], storedOutput(0)) || kind != loadedKind || differs(output[1], storedOutput(1));
}

double AnalogPoints::lowestDisplay() const
{
    // A zero factor counts as 1 so the division stays defined; the display range is then narrowed
    // to what the factor lets a write carry.
    const double factor = source.factor == 0 ? 1 : source.factor;
    return std::max(source.rangeMin, -kLargestMagnitude / factor);
}

double AnalogPoints::highestDisplay() const
{
    const double factor = source.factor == 0 ? 1 : source.factor;
    return std::min(source.rangeMax, kLargestMagnitude / factor);
}

std::optional<PointsFailure> AnalogPoints::check() const
{
    // Each field is tested in turn: empty, then not a number, then out of range. The first refusal
    // wins, so the focus goes to the earliest bad field.
    for (int i = 0; i < 2; ++i) {
        const QString& text = display[static_cast<size_t>(i)];
        if (text.isEmpty())
            return PointsFailure{i, 435, {}, {}};
        if (!isTypedNumber(text))
            return PointsFailure{i, 460, {}, {}};
        const double v = typedNumber(text);
        const double low = lowestDisplay();
        const double high = highestDisplay();
        // A value inside the limits is still refused when the value times the factor, the form
        // `writes` sends, fails fitsMagnitude.
        if (v < low || v > high || !fitsMagnitude(v * source.factor))
            return PointsFailure{i, 464, core::shownText(fnkFormatByPoint(low, source.pointCode)),
                                 core::shownText(fnkFormatByPoint(high, source.pointCode))};
    }
    // The trailing space is part of the unit inserted after each limit.
    const QString unit = outputUnit(kind) + QStringLiteral(" ");
    for (int i = 0; i < 2; ++i) {
        const QString& text = output[static_cast<size_t>(i)];
        const int field = 2 + i;
        if (text.isEmpty())
            return PointsFailure{field, 435, {}, {}};
        if (!isTypedNumber(text))
            return PointsFailure{field, 467, {}, {}};
        const double v = typedNumber(text);
        if (v < lowestOutput(kind) || v > highestOutput(kind))
            return PointsFailure{field, 469, plain(lowestOutput(kind)) + unit, plain(highestOutput(kind)) + unit};
        // The range test comes before the decimal test, so 25.5 mA is refused for its range and
        // 2.5 mA for its decimal character.
        if (hasDecimalCharacter(text))
            return PointsFailure{field, 468, {}, {}};
    }
    return std::nullopt;
}

void AnalogPoints::applyPreset(PointsPreset preset)
{
    // In every preset, point 0 takes the top of the display range and point 1 the bottom.
    display = {plain(source.rangeMax), plain(source.rangeMin)};
    switch (preset) {
    case PointsPreset::Default:
        // The default maps that range onto 20 .. 4 mA or 4 .. -4 V, following the selected kind.
        // The two volt presets set their values without changing the kind.
        output = kind == kVoltageOutput ? std::array<QString, 2>{plain(4), plain(-4)}
                                        : std::array<QString, 2>{plain(20), plain(4)};
        break;
    case PointsPreset::OneToFiveVolts:
        output = {plain(5), plain(1)};
        break;
    case PointsPreset::ZeroToFiveVolts:
        output = {plain(5), plain(0)};
        break;
    }
}

void AnalogPoints::stepDisplay(int point, int direction)
{
    QString& field = display[static_cast<size_t>(point)];
    if (!isTypedNumber(field))
        return;
    // Direction 0 steps towards the range maximum and any other direction towards the minimum;
    // fnkStepValueText gets that end as its limit.
    const double limit = direction == 0 ? source.rangeMax : source.rangeMin;
    field = fnkStepValueText(direction, limit, typedNumber(field), source.pointCode);
}

void AnalogPoints::stepOutput(int point, int direction)
{
    QString& field = output[static_cast<size_t>(point)];
    if (!isTypedNumber(field))
        return;
    // Output steps are whole units. At 5 V a step up would give 6, which is past the limit, so the
    // field stays as it is.
    const double v = typedNumber(field) + (direction == 0 ? 1 : -1);
    if (v > highestOutput(kind) || v < lowestOutput(kind))
        return;
    field = plain(v);
}

std::vector<PointWrite> AnalogPoints::writes() const
{
    // The offset follows the selected kind, not the loaded one, so after a switch to volts -4 V is
    // written as 101.
    const double offset = kind == kVoltageOutput ? kVoltageOffset : 0;
    std::vector<PointWrite> out;
    for (int i = 0; i < 2; ++i) {
        // The display text is multiplied back by the factor, undoing the division in
        // `storedDisplay`.
        out.push_back({QString::fromLatin1(kInputCodes[i]), typedNumber(display[static_cast<size_t>(i)]) * source.factor});
        out.push_back({QString::fromLatin1(kOutputCodes[i]), typedNumber(output[static_cast<size_t>(i)]) + offset});
    }
    return out;
}

QString AnalogPoints::displayUnit() const
{
    // The kilovolt test comes first; otherwise a non-zero intensity mode shows no unit at all.
    if (kKilovoltUnit.of(source.ampType))
        return t(msg::kKilovolts);
    if (source.intensityMode != 0)
        return {};
    return t(msg::kMillimetres);
}

QString AnalogPoints::rangeText() const
{
    const QString unit = displayUnit();
    const QString out = outputUnit(kind);
    return t(msg::kInputRanges) + QStringLiteral("\n") + t(msg::kDisplayValueRange) + plain(source.rangeMin) + unit
           + t(msg::kDisplayValueRangeTo) + plain(source.rangeMax) + unit + QStringLiteral("\n") + t(msg::kOutputValueRange)
           + QStringLiteral(" ") + plain(lowestOutput(kind)) + out + t(msg::kRangeTo) + plain(highestOutput(kind)) + out;
}

std::vector<std::array<QString, 2>> AnalogPoints::gridRows() const
{
    std::vector<std::array<QString, 2>> rows;
    // Types with the airParticle flag get no grid rows.
    if (lnk::ampTypeRow(source.ampType).airParticle)
        return rows;
    if (kSensingModeRow.of(source.ampType))
        rows.push_back({t(msg::kSensingMode), intensityModeText(source.intensityMode)});
    rows.push_back({t(msg::kScaling), t(source.scalingFlag == 1 ? msg::kOn : msg::kOff)});
    const QString unit = displayUnit();
    // The grid shows what the amplifier holds, so it uses the loaded kind, while `rangeText`
    // follows the selected one.
    const QString out = outputUnit(loadedKind);
    const long pointTexts[2] = {msg::kPointOneSuffix, msg::kPointTwoSuffix};
    for (int i = 0; i < 2; ++i) {
        rows.push_back({t(msg::kDisplayValue) + t(pointTexts[i]), plain(storedDisplay(i)) + unit});
        rows.push_back({t(msg::kOutputValue) + t(pointTexts[i]), plain(storedOutput(i)) + out});
    }
    return rows;
}

int AnalogPoints::firstPointRow() const
{
    // The point rows follow the scaling row, and the sensing-mode row comes before that when
    // present, so the first point row is 2 or 1.
    return kSensingModeRow.of(source.ampType) ? 2 : 1;
}

} // namespace wiz
