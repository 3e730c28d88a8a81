/*
 * Holds the logic of arbitrary-input scaling over the amplifier's parameter image, apart from its
 * window. open saves the image's four scaling codes, reads the measured range, fits it to five
 * digits and builds the grid rows; the window then shows the notes and checks the typed values
 * with checkOnePoint or checkTwoPoints. execute sets the scaling code from B1's decimal position,
 * writes the words in order, runs the scaling operation and rereads the block. On failure the
 * image goes back to its earlier or reread state; back and close restore the codes saved at open.
 */
#include "wizards/scaling_arbitrary.h"

#include "frame/core/user_numbers.h"
#include "frame/core/common_helpers.h"
#include "frame/core/language_library.h"
#include "link/link_codes.h"
#include "link/wizard_reads.h"
#include "link/system_image.h"
#include "link/param_record.h"
#include "platform/vb_number.h"
#include "wizards/type_columns.h"
#include "lang/message_ids.h"

namespace wiz {

namespace {

// Limits of the five-digit display; scalingCheck divides them by the typed value's factor before
// comparing.
constexpr double kShownLowest = -19999;
constexpr double kShownHighest = 59999;

bool numeric(const QString& text)
{
    return plat::vbIsNumeric(text, typedDecimal());
}

bool startsNegative(const QString& text)
{
    return text.startsWith(QLatin1Char('-'));
}

// Code and factor of a typed scaling value (code 4, factor 1 when the text gives none).
void typedCode(const QString& text, long& code, double& factor)
{
    // Defaults for the case where the parser sets neither value.
    code = 4;
    factor = 1;
    fnkParseTypedNumber(text, code, factor);
}

} // namespace

bool scalingEntryFormatOk(const QString& text, QChar d)
{
    // Examples: "12345" and "12345." pass, ".1234" fails (decimal first), "-12345" and "-1234.5"
    // pass, "-.1234" fails, "+1234" fails at once.
    if (text.startsWith(QLatin1Char('+')))
        return false;
    const bool hasDecimal = text.contains(d);
    if (!startsNegative(text))
        return (text.size() == 5 && !hasDecimal) || (text.size() == 6 && hasDecimal && !text.startsWith(d));
    if (text.size() >= 2 && text.at(1) == d)
        return false;
    return (text.size() == 6 && !hasDecimal) || (text.size() == 7 && hasDecimal);
}

int32_t scalingCodeOfText(const QString& text, QChar decimal)
{
    // p is the decimal's 1-based position, 0 when there is none; a minus sign anywhere moves it
    // back by one so counting starts at the first digit.
    qsizetype p = text.indexOf(decimal) + 1;
    if (text.contains(QLatin1Char('-')))
        --p;
    // Examples: "123.45" gives p 4, code 2; "-1.2345" gives 3 - 1 = 2, code 0; "12345" gives 0 and
    // "12345." gives 6, both code 4.
    if (p >= 2 && p <= 5)
        return static_cast<int32_t>(p - 2);
    return 4;
}

QString ArbitraryScaling::unitText() const
{
    return scalingUnitText(access_.image());
}

bool ArbitraryScaling::open(WizardMessage& refusal)
{
    typParamImage& p = access_.image().gTypParamImage;
    // Saved before anything changes, so back and close can put the image back as it was at
    // opening.
    opened_ = {p.lngScalingPoint, p.dblScalingFactor, p.lngScalingSubPoint, p.dblScalingSubFactor};
    const ScalingRange range = readScalingRange(access_);
    // When the range cannot be read, the codes stay as they are, low_ and high_ keep what they
    // held (0 on a first open), and the window still opens.
    if (range.ok) {
        const FiveDigitRange fit = fitFiveDigits(range.high, range.low, range.code, range.factor);
        if (!fit.ok) {
            refusal = {msg::kScalingNotSet};
            return false;
        }
        p.lngScalingSubPoint = fit.code;
        p.dblScalingSubFactor = fit.factor;
        // The scaling code takes the point's code and factor until execute sets them from B1.
        p.lngScalingPoint = p.lngPoint;
        p.dblScalingFactor = p.dblPointFactor;
        // Dividing by the fitted factor stores the limits in the units typed into the A boxes.
        low_ = fit.low / fit.factor;
        high_ = fit.high / fit.factor;
    }
    rows_ = rangeGridRows(access_, *host_, RowPaint::ButtonFace);
    return true;
}

QString ArbitraryScaling::noteA() const
{
    const long code = access_.image().gTypParamImage.lngScalingSubPoint;
    // Both limits are formatted with the measured value's code.
    return fncFenwickLoadResString(msg::kRangePrefix) + core::shownText(fnkFormatByPointFixed(low_, code))
           + fncFenwickLoadResString(msg::kRangeTo) + core::shownText(fnkFormatByPointFixed(high_, code));
}

QString ArbitraryScaling::noteB2() const
{
    return fncFenwickLoadResString(msg::kRangePrefix) + core::shownText(fnkFormatByPointFixed(kShownLowest, 4))
           + fncFenwickLoadResString(msg::kRangeTo) + core::shownText(fnkFormatByPointFixed(kShownHighest, 4));
}

QString ArbitraryScaling::noteB1() const
{
    // Only B1's note adds the line about the decimal point.
    return noteB2() + QStringLiteral("\r\n") + fncFenwickLoadResString(msg::kFiveDigitsAnyDecimalPoint);
}

WizardMessage ArbitraryScaling::measuredRangeMessage() const
{
    const long code = access_.image().gTypParamImage.lngScalingSubPoint;
    return {msg::kScalingEnterAValueFrom, core::shownText(fnkFormatByPoint(low_, code)), core::shownText(fnkFormatByPoint(high_, code)), {}};
}

std::optional<ArbitraryScaling::CheckFailure> ArbitraryScaling::measuredCheck(const QString& text, Box box,
                                                                              bool formatForNegative) const
{
    if (!numeric(text))
        return CheckFailure{{msg::kScalingEnterANumber}, box};
    // One-point checks pass true; two-point checks pass false, so there a negative measured value
    // skips the format rule and only has to be numeric and in range.
    if ((formatForNegative || !startsNegative(text)) && !scalingEntryFormatOk(text, typedDecimal()))
        return CheckFailure{{msg::kEntryNotInValidForm}, box};
    const double value = typedNumber(text);
    if (value < low_ || value > high_)
        return CheckFailure{measuredRangeMessage(), box};
    return std::nullopt;
}

std::optional<ArbitraryScaling::CheckFailure> ArbitraryScaling::scalingCheck(const QString& text, Box box,
                                                                             double factor) const
{
    if (!numeric(text))
        return CheckFailure{{msg::kScalingEnterANumber}, box};
    if (!scalingEntryFormatOk(text, typedDecimal()))
        return CheckFailure{{msg::kEntryNotInValidForm}, box};
    const double value = typedNumber(text);
    // The limits are divided by the factor of the typed text, so the allowed range shrinks or
    // grows with it.
    if (value < kShownLowest / factor || value > kShownHighest / factor)
        return CheckFailure{{msg::kScalingEnterAValueFrom, core::shownNumber(kShownLowest), core::shownNumber(kShownHighest),
                             fncFenwickLoadResString(msg::kScalingFitsFiveDigits)},
                            box};
    return std::nullopt;
}

std::optional<ArbitraryScaling::CheckFailure> ArbitraryScaling::checkOnePoint(const Values& v) const
{
    // Empty boxes are refused first, and the focus goes to the box without selecting its text.
    if (v.a1.isEmpty())
        return CheckFailure{{msg::kNoValueEntered}, BoxA1, false};
    if (v.b1.isEmpty())
        return CheckFailure{{msg::kNoValueEntered}, BoxB1, false};
    if (auto failed = measuredCheck(v.a1, BoxA1, true))
        return failed;
    long code = 4;
    double factor = 1;
    typedCode(v.b1, code, factor);
    return scalingCheck(v.b1, BoxB1, factor);
}

std::optional<ArbitraryScaling::CheckFailure> ArbitraryScaling::checkTwoPoints(const Values& v) const
{
    // Empty boxes are searched in the order A1, B1, A2, B2, and the first one found is reported.
    const std::pair<const QString*, Box> boxes[] = {{&v.a1, BoxA1}, {&v.b1, BoxB1}, {&v.a2, BoxA2}, {&v.b2, BoxB2}};
    for (const auto& [text, box] : boxes)
        if (text->isEmpty())
            return CheckFailure{{msg::kNoValueEntered}, box, false};
    // Only A1's numeric test comes before the decimal comparison; the other boxes are tested in
    // the checks after it.
    if (!numeric(v.a1))
        return CheckFailure{{msg::kScalingEnterANumber}, BoxA1};
    // The two scaling values must share their decimal position; a text the parser
    // refuses counts as code 0 here.
    long code1 = 0, code2 = 0;
    double unused = 0;
    fnkParseTypedNumber(v.b1, code1, unused);
    fnkParseTypedNumber(v.b2, code2, unused);
    // Example: "12.345" and "123.45" give different codes, so B2 is refused with the same-decimals
    // message.
    if (code1 != code2)
        return CheckFailure{{msg::kSecondPointSameDecimals}, BoxB2};
    if (auto failed = measuredCheck(v.a1, BoxA1, false))
        return failed;
    long code = 4;
    double factor = 1;
    typedCode(v.b1, code, factor);
    if (auto failed = scalingCheck(v.b1, BoxB1, factor))
        return failed;
    if (auto failed = measuredCheck(v.a2, BoxA2, false))
        return failed;
    // B2 is checked with B1's factor, which the equal codes above make valid.
    return scalingCheck(v.b2, BoxB2, factor);
}

StepOutcome ArbitraryScaling::execute(int mode, const Values& v, bool inverse)
{
    typParamImage& p = access_.image().gTypParamImage;
    // A full copy of the image, for the rollback in failed.
    const typParamImage before = p;
    // Read before the codes change, so both measured values use the factor fitted at open.
    const double measuredFactor = p.dblScalingSubFactor;
    // Example: B1 "123.45" sets code 2, and its factor follows from that code.
    p.lngScalingPoint = scalingCodeOfText(v.b1, typedDecimal());
    p.dblScalingFactor = fnkPointFactor(p.lngScalingPoint);

    struct Write {
        QString code;
        double value;
    };
    std::vector<Write> writes;
    p.dblScalingDisplay1 = typedNumber(v.b1) * p.dblScalingFactor;
    p.dblScalingMeasured1 = typedNumber(v.a1) * measuredFactor;
    // Mode 0 writes three words, with the display word chosen by the amplifier type when inverse
    // is set; mode 1 writes five and ignores inverse.
    if (mode == 0) {
        const QString display = !inverse ? QStringLiteral("C025")
                                         : QString::fromLatin1(kInverseDisplayCode.of(access_.image().ampTypeOf(access_.image().gIntCurCh)));
        writes = {{display, p.dblScalingDisplay1},
                  {QStringLiteral("C028"), p.dblScalingMeasured1},
                  {QStringLiteral("C027"), static_cast<double>(p.lngScalingPoint)}};
    } else {
        p.dblScalingDisplay2 = typedNumber(v.b2) * p.dblScalingFactor;
        p.dblScalingMeasured2 = typedNumber(v.a2) * measuredFactor;
        writes = {{QStringLiteral("C025"), p.dblScalingDisplay1},
                  {QStringLiteral("C028"), p.dblScalingMeasured1},
                  {QStringLiteral("C027"), static_cast<double>(p.lngScalingPoint)},
                  {QStringLiteral("C026"), p.dblScalingDisplay2},
                  {QStringLiteral("C029"), p.dblScalingMeasured2}};
    }

    // Records whether any word reached the amplifier, which decides whether failed rereads the
    // block.
    bool wrote = false;
    const auto failed = [&] {
        // The image returns to what the amplifier holds: as before when nothing reached
        // it, else as read back (the block leaves the measured value's code alone).
        p = before;
        // After a reread the opened codes follow the amplifier, so a later back or close keeps
        // them instead of the codes from opening.
        if (wrote && rereadScalingBlock(access_)) {
            opened_.point = p.lngScalingPoint;
            opened_.factor = p.dblScalingFactor;
        }
        return StepOutcome{{WizardMessage{msg::kScalingNotSet}}, false, ScalingStep::Done};
    };
    for (const Write& w : writes) {
        // The writes stop at the first one not done; the words before it remain in the amplifier.
        if (!isDone(writeScalingWord(access_, w.code, w.value)))
            return failed();
        wrote = true;
    }
    // The flag is set before the operation; if it fails, failed puts the whole image back, flag
    // included.
    p.intScalingFlag = 1;
    if (!isDone(access_.sendOperation(enmOperationCode::OpScalingExecute, access_.image().gIntCurCh, QStringLiteral("0000"), 0)))
        return failed();
    // A failed reread after a successful execution returns a default StepOutcome.
    if (!rereadScalingBlock(access_))
        return {};
    return {{doneMessage(access_.image())}, true, ScalingStep::Done};
}

void ArbitraryScaling::restoreCodes() const
{
    typParamImage& p = access_.image().gTypParamImage;
    p.lngScalingPoint = opened_.point;
    p.dblScalingFactor = opened_.factor;
    p.lngScalingSubPoint = opened_.subPoint;
    p.dblScalingSubFactor = opened_.subFactor;
}

StepOutcome ArbitraryScaling::back()
{
    // Back restores the opening codes and returns to the entry step; close restores them and ends.
    restoreCodes();
    return {{}, true, ScalingStep::Entry};
}

StepOutcome ArbitraryScaling::close()
{
    restoreCodes();
    return {{}, true, ScalingStep::Done};
}

} // namespace wiz
