/*
 * Runs the fine-adjustment procedure. load reads the four parameters and the output kind, and
 * fillFields turns them into texts: the standard as shown and the adjustment as the read count
 * minus the standard's nominal count. Each point is checked, then converted back into a count and
 * standard, and is either driven at once or written, with the image updated. ok writes both points
 * and then sends take-over and end; cancel sends only end.
 */
#include "wizards/analog_trim.h"
#include "frame/core/user_numbers.h"
#include "wizards/wizard_link.h"

#include "frame/core/messages.h"
#include "link/link_codes.h"
#include "link/system_image.h"
#include "link/link_types.h"
#include "link/param_record.h"
#include "link/settings_access.h"
#include "platform/vb_number.h"
#include "wizards/analog_points.h"
#include "wizards/wizard_numbers.h"
#include "lang/message_ids.h"

#include <algorithm>

namespace wiz {

namespace {

// Nominal counts of 3 .. 21 mA and of -5 .. 5 V (the voltage table holds the current
// table's counts at mA = 2 V + 12, one step more at either end).
constexpr long kCurrentCounts[] = {8548,  11397, 14246, 17096, 19945, 22795, 25644, 28493, 31343, 34192,
                                   37041, 39891, 42740, 45590, 48439, 51288, 54138, 56987, 59836};
constexpr long kVoltageCounts[] = {5698, 11397, 17096, 22795, 28493, 34192, 39891, 45590, 51288, 56987, 62686};

// Per-point parameter codes: index 0 is point 1 and index 1 is point 2, matching keepInImage.
constexpr const char* kCountCodes[2] = {"C02A", "C02B"};
constexpr const char* kStandardCodes[2] = {"C02C", "C02D"};
// The only reply treated as success for reads, take-over and updating the image.
const QString kTrimReplyOk = QStringLiteral("0000");

QString plainNumber(double value)
{
    return core::shownNumber(value);
}

// The image keeps what the amplifier holds.
void keepInImage(typParamImage& p, const QString& code, long value)
{
    if (code == QLatin1String("C02A"))
        p.lngLinearAdjustDac1 = static_cast<int32_t>(value);
    else if (code == QLatin1String("C02B"))
        p.lngLinearAdjustDac2 = static_cast<int32_t>(value);
    else if (code == QLatin1String("C02C"))
        p.lngLinearAdjustOut1 = static_cast<int32_t>(value);
    else if (code == QLatin1String("C02D"))
        p.lngLinearAdjustOut2 = static_cast<int32_t>(value);
}

} // namespace

// The index is the value minus the lowest one, so kMinMilliamps gives the first entry; outside the
// range the result is -1.
long currentTableCount(long milliamps)
{
    if (milliamps < kMinMilliamps || milliamps > kMaxMilliamps)
        return -1;
    return kCurrentCounts[milliamps - kMinMilliamps];
}

long voltageTableCount(long volts)
{
    if (volts < kMinVolts || volts > kMaxVolts)
        return -1;
    return kVoltageCounts[volts - kMinVolts];
}

// The standard arrives in amplifier form, so a voltage is shifted back by kVoltageOffset before
// the lookup. For example, standard = 1 + kVoltageOffset gives count − voltageTableCount(1). A
// standard outside the kind's range gives 0.
long fnkLinearAdjustment(bool isCurrent, long count, long standard)
{
    if (isCurrent && standard >= kMinMilliamps && standard <= kMaxMilliamps)
        return count - currentTableCount(standard);
    if (!isCurrent && isVoltageForm(standard))
        return count - voltageTableCount(standard - static_cast<long>(kVoltageOffset));
    return 0;
}

// The first read that does not reply "0000" reports and stops. Earlier targets stay overwritten,
// but loaded stays false and the fields stay unfilled.
bool AnalogTrim::load()
{
    const QString codes[4] = {QStringLiteral("C02A"), QStringLiteral("C02B"), QStringLiteral("C02C"),
                              QStringLiteral("C02D")};
    long* targets[4] = {&dac[0], &dac[1], &standard[0], &standard[1]};
    for (int i = 0; i < 4; ++i) {
        double value = 0;
        if (access_.readParam(codes[i], access_.image().gIntCurCh, value, FormatSigned) != kTrimReplyOk) {
            reportFailedCommand();
            return false;
        }
        *targets[i] = static_cast<long>(value);
    }
    access_.readGroup(kMonitorFocusPage, -1);
    // Both points take the kind decided by output 1 of the monitor-focus group.
    const bool current = !isVoltageForm(access_.image().gTypParamImage.dblMonitorFocusOutput1);
    isCurrent = {current, current};
    loaded = true;
    fillFields();
    return true;
}

void AnalogTrim::fillFields()
{
    for (size_t i = 0; i < 2; ++i) {
        const long shown = isCurrent[i] ? standard[i] : standard[i] - static_cast<long>(kVoltageOffset);
        standardText[i] = plainNumber(shown);
        changeText[i] = plainNumber(fnkLinearAdjustment(isCurrent[i], dac[i], standard[i]));
    }
}

QString AnalogTrim::unit(int point) const
{
    return outputUnit(isCurrent[static_cast<size_t>(point)] ? kCurrentOutput : kVoltageOutput);
}

int AnalogTrim::lowestStandard(int point) const
{
    return lowestOutput(isCurrent[static_cast<size_t>(point)] ? kCurrentOutput : kVoltageOutput);
}

int AnalogTrim::highestStandard(int point) const
{
    return highestOutput(isCurrent[static_cast<size_t>(point)] ? kCurrentOutput : kVoltageOutput);
}

// Each field is tested in a fixed order: empty (435), not a number (436), out of range (439 with
// both limits), then a decimal character (438). The standard is tested before the adjustment and
// the first refusal wins. For example, an adjustment of 1000 gives 439 with the kLowestAdjustment
// and kHighestAdjustment limits and no unit.
std::optional<TrimFailure> AnalogTrim::checkPoint(int point) const
{
    const auto i = static_cast<size_t>(point);
    struct Field {
        const QString& text;
        double low;
        double high;
        QString unit;
    };
    const QString unitText = unit(point) + QStringLiteral(" ");
    const Field fields[2] = {{standardText[i], double(lowestStandard(point)), double(highestStandard(point)), unitText},
                             {changeText[i], double(kLowestAdjustment), double(kHighestAdjustment), QString()}};
    for (int f = 0; f < 2; ++f) {
        const Field& field = fields[f];
        if (field.text.isEmpty())
            return TrimFailure{point, f, 435, {}, {}};
        if (!isTypedNumber(field.text))
            return TrimFailure{point, f, 436, {}, {}};
        const double v = typedNumber(field.text);
        if (v < field.low || v > field.high)
            return TrimFailure{point, f, 439, plainNumber(field.low) + field.unit, plainNumber(field.high) + field.unit};
        if (hasDecimalCharacter(field.text))
            return TrimFailure{point, f, 438, {}, {}};
    }
    return std::nullopt;
}

bool AnalogTrim::applyPoint(int point, bool write)
{
    if (const std::optional<TrimFailure> failure = checkPoint(point)) {
        fnkMessageBox(failure->messageId, vbOKOnly + vbExclamation, failure->insert1, failure->insert2);
        if (fields)
            fields->focusField(failure->point, failure->field);
        return false;
    }
    const auto i = static_cast<size_t>(point);
    // The count is the table count of the shown standard plus the adjustment; a voltage standard
    // is stored with kVoltageOffset added back.
    const auto shown = static_cast<long>(typedNumber(standardText[i]));
    const auto adjustment = static_cast<long>(typedNumber(changeText[i]));
    newDac[i] = (isCurrent[i] ? currentTableCount(shown) : voltageTableCount(shown)) + adjustment;
    newStandard[i] = isCurrent[i] ? shown : shown + static_cast<long>(kVoltageOffset);
    // When only driving, the count is sent with operation OpSet and the standard is not sent;
    // newDac and newStandard are still updated.
    if (!write) {
        if (commandFailed(access_.sendOperationValue(enmOperationCode::OpSet, access_.image().gIntCurCh, double(newDac[i])))) {
            reportFailedCommand();
            return false;
        }
        return true;
    }
    // The count is written before the standard, and the loop stops at the first failed command.
    // The image changes only for replies that are exactly "0000".
    const std::pair<const char*, long> steps[2] = {{kCountCodes[i], newDac[i]}, {kStandardCodes[i], newStandard[i]}};
    for (const auto& [code, value] : steps) {
        const QString response = access_.writeParam(QString::fromLatin1(code), access_.image().gIntCurCh, double(value), 0);
        if (commandFailed(response)) {
            reportFailedCommand();
            return false;
        }
        if (response == kTrimReplyOk)
            keepInImage(access_.image().gTypParamImage, QString::fromLatin1(code), value);
    }
    return true;
}

void AnalogTrim::out(int point)
{
    applyPoint(point, false);
}

bool AnalogTrim::ok()
{
    // Point 0 is written before point 1, so a failure on point 1 leaves point 0 already written.
    if (!applyPoint(0, true) || !applyPoint(1, true))
        return false;
    if (access_.sendOperation(enmOperationCode::OpLinearAdjustApply, access_.image().gIntCurCh, kTrimReplyOk, 0) != kTrimReplyOk) {
        // The values are written but not taken over: the fields keep them, so that OK
        // can be pressed again.
        tellFailure(msg::kAdjustmentNotTakenOver, vbOKOnly + vbExclamation);
        return false;
    }
    return end_.endAccepted(access_.sendOperation(enmOperationCode::OpLinearAdjustEnd, access_.image().gIntCurCh, kTrimReplyOk, 0));
}

bool AnalogTrim::cancel()
{
    return end_.endAccepted(access_.sendOperation(enmOperationCode::OpLinearAdjustEnd, access_.image().gIntCurCh, kTrimReplyOk, 0));
}

// A text that is not a number is left as it is. Otherwise direction 0 adds 1, any other direction
// subtracts 1, and the result is held within the kind's limits, so a step past the highest
// standard stays at the highest.
void AnalogTrim::stepStandard(int point, int direction)
{
    QString& field = standardText[static_cast<size_t>(point)];
    if (!isTypedNumber(field))
        return;
    const double v = typedNumber(field) + (direction == 0 ? 1 : -1);
    field = plainNumber(std::clamp(v, double(lowestStandard(point)), double(highestStandard(point))));
}

// Same as stepStandard, held within kLowestAdjustment .. kHighestAdjustment.
void AnalogTrim::stepChange(int point, int direction)
{
    QString& field = changeText[static_cast<size_t>(point)];
    if (!isTypedNumber(field))
        return;
    const double v = typedNumber(field) + (direction == 0 ? 1 : -1);
    field = plainNumber(std::clamp(v, double(kLowestAdjustment), double(kHighestAdjustment)));
}

} // namespace wiz
