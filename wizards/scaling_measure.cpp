/*
 * Logic of the first-point and second-point steps, together with the live reading and the input
 * check they share. FirstPointScaling::open fits the display range into five digits, writes its
 * decimal code as C027 and sends OpScalingLoad. A value the user enters passes checkScalingValue
 * before it is accepted. finish or secondPoint then write display point 1, and
 * SecondPointScaling::ok writes point 2 and executes the scaling. Both steps keep the entered
 * first and second values in session_. savedPoint_ and codeWritten_ let restoreCode put the
 * earlier decimal code back into both the amplifier and the image whenever the first step ends
 * without success.
 */
#include "wizards/scaling_measure.h"

#include "frame/core/user_numbers.h"
#include "frame/core/common_helpers.h"
#include "frame/core/language_library.h"
#include "frame/core/messages.h"
#include "frame/shell/main_window_globals.h"
#include "link/link_codes.h"
#include "link/wizard_reads.h"
#include "link/measure_reading.h"
#include "link/system_image.h"
#include "link/param_record.h"
#include "platform/vb_number.h"
#include "wizards/segment_digits.h"
#include "wizards/type_columns.h"
#include "lang/message_ids.h"

namespace wiz {

namespace {

constexpr long kLiveTimeoutMs = 5000;
// These bounds are the five-digit range after the -20000 low end has been nudged to -19999.
constexpr double kShownMin = -19999;
constexpr double kShownMax = 59999;
// Half the width of the band around B1 that the second point should keep out of.
constexpr double kProhibitedHalfWidth = 799.98;

// The read that only checks the link and the channel before a scaling window goes.
void probeChannel(lnk::WizardReads& access)
{
    // The result is ignored, so the read is made only for its own effects.
    access.probeHighThreshold();
}

} // namespace

LiveReading readLiveValue(lnk::WizardReads& reads, ScalingHost& host, double factor)
{
    const lnk::SystemImage& image = reads.image();
    const int type = image.ampTypeOf(image.gIntCurCh);
    const lnk::Answer answer = reads.readScalingLive(type, image.gIntCurCh, gStrVarReadCmd);
    const QString& response = answer.code;
    const lnk::ByteArray& reply = answer.reply;
    const bool read = isDone(response);
    // The reply is decoded only when the response is done, and decoding can still give no value.
    const std::optional<lnk::LiveValue> live = read ? lnk::decodeLiveReply(type, reply) : std::nullopt;
    if (!live) {
        // Any failure halts monitoring. The too-short message is reported only when the response
        // was done but the reply could not be decoded.
        host.haltMonitoring();
        if (read)
            subReportError(fncFenwickLoadResString(msg::kLiveValueReplyTooShort));
        return {};
    }
    const int32_t value = fnkClampDisplayValue(live->value, live->sign);
    return {true, lnk::divideByFactor(value, factor)};
}

ValueCheck checkScalingValue(typParamImage& p, ValueTarget target, const QString& text)
{
    ValueCheck check;
    // The checks run in order: empty, numeric, decimal parse, matching decimals for the second
    // point, then range. The first failure sets the message, leaves value unset and leaves the
    // image unchanged.
    if (text.isEmpty()) {
        check.message = WizardMessage{msg::kNoValueEntered};
        return check;
    }
    if (!plat::vbIsNumeric(text, typedDecimal())) {
        check.message = WizardMessage{msg::kEnterANumber};
        return check;
    }
    // A text the parser accepts but that gives no decimal position (the decimal
    // character first) has no code to scale with: refused like a wrong length.
    long code = -1;
    double factor = 0;
    // code starts at -1, so a parse that succeeds without setting a decimal position is still
    // refused.
    if (!fnkParseTypedNumber(text, code, factor) || code < 0) {
        check.message = WizardMessage{msg::kTooManyDecimalPlaces};
        return check;
    }
    // The second point must use the decimal count that the first point fixed in lngScalingPoint.
    if (target == ValueTarget::SecondPoint && code != p.lngScalingPoint) {
        check.message = WizardMessage{msg::kSecondPointSameDecimals};
        return check;
    }
    const double value = typedNumber(text);
    // The limits shrink with the factor. For example, a factor of 100 allows -199.99 up to 599.99.
    if (value < kShownMin / factor || value > kShownMax / factor) {
        // For the first point the message shows the image's range at lngPoint. For the second
        // point it shows the computed limits at the typed code.
        if (target == ValueTarget::FirstPoint)
            check.message = WizardMessage{msg::kScalingEnterAValueFrom, core::shownText(fnkFormatByPoint(p.dblRangeMin, p.lngPoint)),
                                          core::shownText(fnkFormatByPoint(p.dblRangeMax, p.lngPoint)), {}};
        else
            check.message = WizardMessage{msg::kScalingEnterAValueFrom, core::shownText(fnkFormatByPoint(kShownMin / factor, code)),
                                          core::shownText(fnkFormatByPoint(kShownMax / factor, code)), {}};
        return check;
    }
    // The code and factor reach the image only when the value passes, so later writes use the
    // decimals that were typed.
    p.lngScalingPoint = static_cast<int32_t>(code);
    p.dblScalingFactor = factor;
    check.value = value;
    return check;
}

// ---- first point ----

bool FirstPointScaling::open(WizardMessage& refusal)
{
    typParamImage& p = access_.image().gTypParamImage;
    // The code is saved so that restoreCode can put it back on back, close or failure.
    savedPoint_ = p.lngScalingPoint;
    const ScalingRange range = readScalingRange(access_);
    const FiveDigitRange fit = fitFiveDigits(range.high, range.low, range.code, range.factor);
    // The refusal message is preset, and the caller shows it whenever open returns false.
    refusal = {msg::kScalingNotSet};
    // Without the range, or with one five digits cannot show, there is nothing to scale.
    if (!range.ok || !fit.ok)
        return false;
    // The Sub fields keep the fitted code and factor, and the working code and factor start equal
    // to them.
    p.lngScalingSubPoint = fit.code;
    p.dblScalingSubFactor = fit.factor;
    p.lngScalingPoint = p.lngScalingSubPoint;
    p.dblScalingFactor = p.dblScalingSubFactor;
    // The session values are in display units. For example, a fitted low of -1000 with a factor of
    // 10 gives a first value of -100.
    session_.firstValue = fit.low / p.dblScalingFactor;
    session_.secondValue = fit.high / p.dblScalingFactor;
    if (!isDone(writeScalingWord(access_, QStringLiteral("C027"), p.lngScalingPoint))) {
        restoreCode();
        return false;
    }
    // From this point on, restoreCode also writes the old code back to the amplifier.
    codeWritten_ = true;
    if (isRefusal(access_.sendOperation(enmOperationCode::OpScalingLoad, access_.image().gIntCurCh, QStringLiteral("0000"), 0))) {
        restoreCode();
        return false;
    }
    return true;
}

void FirstPointScaling::restoreCode()
{
    typParamImage& p = access_.image().gTypParamImage;
    p.lngScalingPoint = savedPoint_;
    p.dblScalingFactor = fnkPointFactor(savedPoint_);
    // The code written at opening goes back too: the amplifier and the image agree.
    if (codeWritten_ && !isDone(writeScalingWord(access_, QStringLiteral("C027"), savedPoint_)))
        rereadScalingBlock(access_);
    codeWritten_ = false;
}

QString FirstPointScaling::inputText() const
{
    return core::shownText(fnkFormatByPointFixed(session_.firstValue, access_.image().gTypParamImage.lngScalingPoint));
}

void FirstPointScaling::beginInput()
{
    // The second value is held in device units while input runs, because a typed value can change
    // the factor. Example: 500 with factor 10 is held as 5000, and endInput with factor 100 turns
    // it back into 50.00.
    secondDevice_ = session_.secondValue * access_.image().gTypParamImage.dblScalingFactor;
}

void FirstPointScaling::endInput()
{
    session_.secondValue = lnk::divideByFactor(secondDevice_, access_.image().gTypParamImage.dblScalingFactor);
}

void FirstPointScaling::accepted(double value)
{
    session_.firstValue = value;
    entered_ = true;
}

bool FirstPointScaling::writeFirstPoint(bool inverse, bool& wrote)
{
    typParamImage& p = access_.image().gTypParamImage;
    // The display point goes out in device units, which is the first value times the factor.
    p.dblScalingDisplay1 = session_.firstValue * p.dblScalingFactor;
    // The inverse case writes to the type's own code from kInverseDisplayCode instead of C025.
    const QString display = !inverse ? QStringLiteral("C025")
                                     : QString::fromLatin1(kInverseDisplayCode.of(access_.image().ampTypeOf(access_.image().gIntCurCh)));
    if (!isDone(writeScalingWord(access_, display, p.dblScalingDisplay1)))
        return false;
    wrote = true;
    // wrote is set before the code write, so a failure there still leads to a re-read.
    return isDone(writeScalingWord(access_, QStringLiteral("C027"), p.lngScalingPoint));
}

StepOutcome FirstPointScaling::failed(bool wrote)
{
    // The amplifier gets its decimal code back; the image follows what reached it.
    restoreCode();
    if (wrote)
        rereadScalingBlock(access_);
    return closeTo(ScalingStep::Done, {WizardMessage{msg::kScalingNotSet}});
}

bool FirstPointScaling::writeFirstPointOrFail(bool inverse, StepOutcome& failure)
{
    typParamImage& p = access_.image().gTypParamImage;
    // The whole parameter image is copied, so a failed write restores every field, not just the
    // display point.
    const typParamImage before = p;
    bool wrote = false;
    if (writeFirstPoint(inverse, wrote))
        return true;
    p = before;
    failure = failed(wrote);
    return false;
}

StepOutcome FirstPointScaling::finish(bool inverse)
{
    StepOutcome failure;
    if (!writeFirstPointOrFail(inverse, failure))
        return failure;
    // If the execute fails, failed restores the code and re-reads, which replaces this flag again.
    access_.image().gTypParamImage.intScalingFlag = 1;
    if (!isDone(access_.sendOperation(enmOperationCode::OpScalingExecute, access_.image().gIntCurCh, QStringLiteral("0000"), 0)))
        return failed(true);
    // After a successful execute the new code stays, and clearing codeWritten_ stops a later
    // restore from undoing it.
    codeWritten_ = false;
    // A failed re-read keeps the window open even though the execute succeeded.
    if (!rereadScalingBlock(access_))
        return {};
    return closeTo(ScalingStep::Done, {doneMessage(access_.image())});
}

StepOutcome FirstPointScaling::secondPoint(bool inverse)
{
    StepOutcome failure;
    if (!writeFirstPointOrFail(inverse, failure))
        return failure;
    // The code written at opening is kept for the second-point step.
    codeWritten_ = false;
    return closeTo(ScalingStep::SecondPoint);
}

StepOutcome FirstPointScaling::back()
{
    restoreCode();
    // Back leaves only when the probe succeeds. Otherwise the window stays open.
    if (!access_.probeHighThreshold())
        return {};
    return closeTo(ScalingStep::ModeChoice);
}

StepOutcome FirstPointScaling::close()
{
    restoreCode();
    probeChannel(access_);
    return closeTo(ScalingStep::Done);
}

// ---- second point ----

void SecondPointScaling::open()
{
    typParamImage& p = access_.image().gTypParamImage;
    // The factor is recomputed from the decimal code that the first step left in the image.
    p.dblScalingFactor = fnkPointFactor(p.lngScalingPoint);
}

QString SecondPointScaling::inputText() const
{
    return core::shownText(fnkFormatByPointFixed(session_.secondValue, access_.image().gTypParamImage.lngScalingPoint));
}

QString SecondPointScaling::prohibitionNote() const
{
    // A rounding that yields nothing shows 0. Example: a first value of 100 gives the band -699.98
    // to 899.98, which is shown as -700 and 900.
    const auto whole = [](double v) { return plat::vbStr(plat::vbRoundHalfEven(v).value_or(0)); };
    return fncFenwickLoadResString(msg::kInputProhibitionRange) + whole(session_.firstValue - kProhibitedHalfWidth)
           + fncFenwickLoadResString(msg::kProhibitedRangeTo) + whole(session_.firstValue + kProhibitedHalfWidth);
}

void SecondPointScaling::accepted(double value)
{
    session_.secondValue = value;
    entered_ = true;
}

StepOutcome SecondPointScaling::ok()
{
    typParamImage& p = access_.image().gTypParamImage;
    // The snapshot lets a failed C026 write restore every field of the image.
    const typParamImage before = p;
    p.dblScalingDisplay2 = session_.secondValue * p.dblScalingFactor;
    if (!isDone(writeScalingWord(access_, QStringLiteral("C026"), p.dblScalingDisplay2))) {
        p = before;
        return closeTo(ScalingStep::Done, {WizardMessage{msg::kScalingNotSet}});
    }
    p.intScalingFlag = 1;
    // C026 has already reached the amplifier at this point, so a refusal leads to a re-read
    // instead of a restore.
    if (isRefusal(access_.sendOperation(enmOperationCode::OpScalingExecute, access_.image().gIntCurCh, QStringLiteral("0000"), 0))) {
        rereadScalingBlock(access_);
        return closeTo(ScalingStep::Done, {WizardMessage{msg::kScalingNotSet}});
    }
    // A failed re-read keeps the window open without a message.
    if (!rereadScalingBlock(access_))
        return {};
    return closeTo(ScalingStep::Done, {doneMessage(access_.image())});
}

StepOutcome SecondPointScaling::close()
{
    // Closing writes nothing back, so the decimal code and display point 1 from the first step
    // stay in the amplifier.
    probeChannel(access_);
    return closeTo(ScalingStep::Done);
}

} // namespace wiz
