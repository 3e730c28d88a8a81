/*
 * Logic of the first two wizard steps, with no widgets. ScalingEntry::load re-reads the channel
 * and decides which on/off choices can be picked, and its ok either switches scaling through
 * parameter 8010 or moves on to the mode choice. ScalingModeChoice::load decides whether Quick
 * Inverse is offered. Its ok reads the display range first and then goes to the first-point step,
 * reads the stored arbitrary points, or writes a quick inverse. Both classes edit access_.image()
 * in place, so after any write the image is either re-read from the amplifier or restored from a
 * saved copy.
 */
#include "wizards/scaling_entry.h"

#include "link/link_codes.h"
#include "link/wizard_reads.h"
#include "link/system_image.h"
#include "link/param_record.h"
#include "wizards/type_columns.h"
#include "wizards/wizard_link.h"
#include "lang/message_ids.h"

namespace wiz {

namespace {

StepOutcome stay()
{
    // An empty outcome has no messages and close false, so the window stays open.
    return {};
}

} // namespace

// ---- entry window ----

void ScalingEntry::load()
{
    // Everything is reset before the re-read, so a failed load leaves no stale rows, selection or
    // enabled states.
    rows_.clear();
    selected_.reset();
    onEnabled_ = offEnabled_ = true;
    loaded_ = rereadScalingBlock(access_);
    if (!loaded_)
        return;
    selected_ = EntryNewSetting;
    const typParamImage& p = access_.image().gTypParamImage;
    // With scaling on, only OFF can change anything. With scaling off, ON needs at least one
    // nonzero display point, because both points at zero means there is no stored scaling to
    // switch back on.
    if (p.intScalingFlag == 1) {
        onEnabled_ = false;
        offEnabled_ = true;
    } else {
        onEnabled_ = p.dblScalingDisplay1 != 0 || p.dblScalingDisplay2 != 0;
        offEnabled_ = false;
    }
    // The grid is filled only when the measure-page group reads. Otherwise rows_ stays empty and
    // the window shows no grid.
    if (access_.readGroup(kMeasurePage, 0))
        rows_ = rangeGridRows(access_, *host_, RowPaint::None);
}

bool ScalingEntry::optionEnabled(int option) const
{
    switch (option) {
    case EntryScalingOn: return onEnabled_;
    case EntryScalingOff: return offEnabled_;
    default: return true;
    }
}

RowPaint ScalingEntry::scalingRowPaint(int option) const
{
    if (scalingFlagRow(access_.image()) < 0)
        return RowPaint::None;
    // With scaling on, only the OFF choice changes the state. With scaling off, both New Setting
    // and ON count as changes. Example: flag 0 with EntryNewSetting gives yellow; flag 1 with
    // EntryScalingOn gives the button face.
    const bool changes = access_.image().gTypParamImage.intScalingFlag == 1 ? option == EntryScalingOff : option != EntryScalingOff;
    return changes ? RowPaint::Yellow : RowPaint::ButtonFace;
}

StepOutcome ScalingEntry::ok(std::optional<int> option)
{
    // Without a choice (the channel could not be read) OK does nothing: it must not
    // switch the scaling off behind the user's back.
    if (!option)
        return stay();
    switch (*option) {
    case EntryNewSetting: return closeTo(ScalingStep::ModeChoice);
    case EntryScalingOn: return switchScaling(1);
    // The default branch covers EntryScalingOff and any other value, and all of them switch
    // scaling off.
    default: return switchScaling(0);
    }
}

StepOutcome ScalingEntry::switchScaling(int16_t flag)
{
    typParamImage& p = access_.image().gTypParamImage;
    const int16_t before = p.intScalingFlag;
    // The image is set before the write and put back only if the amplifier refuses. Any other
    // non-done answer leaves the new flag in the image until the re-read replaces it.
    p.intScalingFlag = flag;
    const QString response = access_.writeParam(QStringLiteral("8010"), access_.image().gIntCurCh, flag, 1);
    if (isRefusal(response)) {
        // The amplifier kept its state: so does the image.
        p.intScalingFlag = before;
        return stay();
    }
    // A failed re-read keeps the window open without a message.
    if (!rereadScalingBlock(access_))
        return stay();
    return closeTo(ScalingStep::Done, {flag == 1 ? doneMessage(access_.image()) : WizardMessage{msg::kScalingTurnedOff}});
}

// ---- mode choice ----

void ScalingModeChoice::load()
{
    rows_.clear();
    gridFilled_ = false;
    quickInverse_ = false;
    const typParamImage& p = access_.image().gTypParamImage;
    bool zeroLevelIsZero = false;
    // The zero-reset level is read only while scaling is off. With the flag at 1, zeroLevelIsZero
    // stays false, so Quick Inverse is not offered.
    if (p.intScalingFlag != 1) {
        double level = 0;
        const QString response = access_.readParam(QStringLiteral("C021"), access_.image().gIntCurCh, level, FormatSigned);
        // On a refusal the grid stays empty and gridFilled_ stays false, which also leaves Quick
        // Inverse disabled.
        if (isRefusal(response))
            return;
        // The response must be done and the level exactly 0. A non-refusal failure still fills the
        // grid but turns Quick Inverse off.
        zeroLevelIsZero = isDone(response) && level == 0;
    }
    rows_ = rangeGridRows(access_, *host_, RowPaint::None);
    gridFilled_ = true;
    // A scaling that is on, or a zero reset that shifts the display, would make the
    // inverse of the raw display range wrong; type 4 has no such inverse at all.
    quickInverse_ = kQuickInverse.of(access_.image().ampTypeOf(access_.image().gIntCurCh)) && zeroLevelIsZero;
}

StepOutcome ScalingModeChoice::failure()
{
    return closeTo(ScalingStep::Done, {WizardMessage{msg::kScalingNotSet}});
}

StepOutcome ScalingModeChoice::ok(int option)
{
    // Every option starts with this read. If it fails, the wizard ends with kScalingNotSet
    // whichever option was chosen.
    if (!access_.readDisplayRange(-1))
        return failure();
    switch (option) {
    case ModeActualMeasurement: return closeTo(ScalingStep::FirstPoint);
    case ModeQuickInverse: return quickInverse();
    default: return readArbitraryPoints();
    }
}

StepOutcome ScalingModeChoice::readArbitraryPoints()
{
    typParamImage& p = access_.image().gTypParamImage;
    const auto read = [this](const char* code, double& value) {
        return isDone(access_.readParam(QString::fromLatin1(code), access_.image().gIntCurCh, value, FormatSigned));
    };
    double point = 0;
    if (!read("C027", point))
        return failure();
    // The point is truncated to an integer, and its factor is derived before the other reads. If a
    // later read fails, the fields already read stay changed in the image.
    p.lngScalingPoint = static_cast<int32_t>(point);
    p.dblScalingFactor = fnkPointFactor(p.lngScalingPoint);
    // The reads short-circuit and stop at the first one that is not done.
    if (!read("C025", p.dblScalingDisplay1) || !read("C026", p.dblScalingDisplay2)
        || !read("C028", p.dblScalingMeasured1) || !read("C029", p.dblScalingMeasured2))
        return failure();
    return closeTo(ScalingStep::Arbitrary);
}

StepOutcome ScalingModeChoice::quickInverse()
{
    const ScalingRange range = readScalingRange(access_);
    if (!range.ok)
        return failure();
    // Only the fitted values are written, so what the amplifier receives has at most five digits.
    const FiveDigitRange fit = fitFiveDigits(range.high, range.low, range.code, range.factor);
    if (!fit.ok)
        return failure();
    // Point 1 maps the measured high end to the shown low end, point 2 the measured low
    // end to the shown high end.
    const std::pair<const char*, double> writes[] = {
        {"C025", fit.low}, {"C028", fit.high}, {"C027", static_cast<double>(fit.code)},
        {"C026", fit.high}, {"C029", fit.low},
    };
    // wrote records whether any write reached the amplifier. If even the first write fails,
    // nothing is re-read and the image stays untouched.
    bool wrote = false;
    const auto failedAfterWrites = [this, &wrote] {
        // What was written stays in the amplifier: the image follows it.
        if (wrote)
            rereadScalingBlock(access_);
        return failure();
    };
    // The writes go in order C025, C028, C027, C026, C029 and stop at the first that is not done.
    // Example: a fitted high of 5000 and low of -1000 writes -1000, 5000, the code, 5000, -1000.
    for (const auto& [code, value] : writes) {
        if (!isDone(writeScalingWord(access_, QString::fromLatin1(code), value)))
            return failedAfterWrites();
        wrote = true;
    }
    // Only a refusal counts as failure here. Any other answer goes on to the re-read.
    if (isRefusal(access_.sendOperation(enmOperationCode::OpScalingExecute, access_.image().gIntCurCh, QStringLiteral("0000"), 0)))
        return failedAfterWrites();
    // The re-read makes doneMessage show the range the amplifier now holds. If it fails, the
    // window stays open.
    if (!rereadScalingBlock(access_))
        return stay();
    return closeTo(ScalingStep::Done, {doneMessage(access_.image())});
}

} // namespace wiz
