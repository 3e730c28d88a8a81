/*
 * Helpers shared by the scaling steps: response-code tests, the unit text, the re-read of the
 * channel's type block, the five-digit fit of a display range, word writes guarded by a magnitude
 * check, and the rows of the current-values grids. Most of them look up the current channel's
 * amplifier type through the image's gIntCurCh and then choose by per-type tables such as
 * kOwnScalingBlock, kSensingModeRow and ampTypeRow. The functions keep no state of their own.
 * Reads and writes go through the access object passed in, and other values come from that
 * object's image.
 */
#include "wizards/scaling_common.h"

#include "frame/core/user_numbers.h"
#include "frame/core/common_helpers.h"
#include "frame/core/globals_text.h"
#include "frame/core/language_library.h"
#include "link/system_image.h"
#include "link/param_record.h"
#include "link/read_all.h"
#include "link/wizard_reads.h"
#include "platform/vb_number.h"
#include "wizards/type_columns.h"
#include "lang/message_ids.h"

#include <cmath>
#include <limits>

namespace wiz {

namespace {

// The largest magnitude a word write carries (four hex digits).
constexpr double kWordMagnitudeMax = 65535;

int currentType(const lnk::SystemImage& image)
{
    // The type is looked up for gIntCurCh on every call, so a change of the current channel
    // changes the result of every helper that uses it.
    return image.ampTypeOf(image.gIntCurCh);
}

QString flagText(ScalingHost& host, int16_t flag)
{
    return host.onOffTextInt(flag);
}

// The range of the grids as value / factor followed by the unit text.
QString rangeText(double deviceValue, double factor, const QString& unit)
{
    // A zero factor would divide to infinity, so the device value is shown unscaled in that case.
    // For example, 12345 with a factor of 10 gives 1234.5 before formatting and before the unit is
    // appended.
    return core::shownNumber(factor == 0 ? deviceValue : deviceValue / factor) + unit;
}

} // namespace

bool isRefusal(const QString& response)
{
    // Only these two codes count as a refusal. Any other failure code is not one, so callers that
    // need success test isDone instead.
    return response == QLatin1String("1103") || response == QLatin1String("9999");
}

bool isDone(const QString& response)
{
    return response == QLatin1String("0000");
}

QString scalingUnitText(int ampType, int32_t intensityMode)
{
    // The kilovolt test comes first, so a kilovolt type gets its unit whatever its intensity mode
    // is.
    if (kKilovoltUnit.of(ampType))
        return fncFenwickLoadResString(msg::kKilovolts);
    if (intensityMode != 0)
        return QString();
    return fncFenwickLoadResString(msg::kMillimetres);
}

QString scalingUnitText(const lnk::SystemImage& image)
{
    return scalingUnitText(currentType(image), image.gTypParamImage.lngIntensityMode);
}

bool rereadScalingBlock(lnk::SettingsAccess& access)
{
    const int type = currentType(access.image());
    // Types without their own scaling block fall back to the KQ_MV2 block. The result is whatever
    // readTypeBlock reports.
    return access.readTypeBlock(kOwnScalingBlock.of(type) ? type : KQ_MV2, 0);
}

FiveDigitRange fitFiveDigits(double high, double low, int32_t code, double factor)
{
    FiveDigitRange r{high, low, code, factor, true};
    // Example: high 75000, low -1000, code 1, factor 10 becomes 7500, -100, code 2, factor 1, with
    // ok true. A high of 700000 still gives 70000 after one division, so ok is false. A range
    // already inside the bounds passes through unchanged.
    if (high > 59999 || low < -20000) {
        r.high = high / 10;
        r.low = low / 10;
        r.code = code + 1;
        r.factor = factor / 10;
        // One division is all the display has: a range still too wide, or a code past
        // the last one (no decimals left), cannot be scaled.
        r.ok = r.high <= 59999 && r.low >= -20000 && r.code <= 4;
        // A low of -200000 divides to exactly -20000 and is nudged to -19999. This happens only
        // when the fit succeeded.
        if (r.ok && r.low == -20000)
            r.low = -19999;
    } else if (low == -20000) {
        r.low = -19999;
    }
    return r;
}

ScalingRange readScalingRange(lnk::WizardReads& access)
{
    ScalingRange r;
    // ok is judged only by whether the reader replaced this sentinel in code. high, low and factor
    // are returned as the reader left them in either case.
    constexpr int32_t kUnread = std::numeric_limits<int32_t>::min();
    int32_t code = kUnread;
    access.readScalingRange(r.high, r.low, code, r.factor);
    r.ok = code != kUnread;
    if (r.ok)
        r.code = code;
    return r;
}

bool fitsScalingWord(double deviceValue)
{
    // An empty rounding result counts as not fitting. Example: 65535.4 rounds to 65535 and fits.
    // 65535.5 rounds half-even to 65536 and does not fit. -65535 fits, because the magnitude is
    // what is compared.
    const std::optional<int64_t> whole = plat::vbRoundHalfEven(deviceValue);
    return whole && std::llabs(*whole) <= static_cast<int64_t>(kWordMagnitudeMax);
}

QString writeScalingWord(lnk::SettingsAccess& access, const QString& code, double deviceValue)
{
    // Nothing is sent in this case. kTooLarge is not "0000", so every caller that tests isDone
    // treats it as a failed write.
    if (!fitsScalingWord(deviceValue))
        return kTooLarge;
    return access.writeParam(code, access.image().gIntCurCh, deviceValue, 0);
}

WizardMessage doneMessage(const lnk::SystemImage& image)
{
    const QString unit = scalingUnitText(image);
    // The range comes from the image, so this must be called after the block has been re-read for
    // the message to show the amplifier's new values.
    return {msg::kScalingSet, core::shownNumber(image.gTypParamImage.dblRangeMax) + unit,
            core::shownNumber(image.gTypParamImage.dblRangeMin) + unit, {}};
}

// The index has to match the row order of rangeGridRows. The sensing-mode row, when present, is
// row 0, the calculation function is next, and then comes the scaling flag.
int scalingFlagRow(const lnk::SystemImage& image)
{
    const int type = currentType(image);
    if (lnk::ampTypeRow(type).airParticle)
        return -1;
    return kSensingModeRow.of(type) ? 2 : 1;
}

std::vector<GridRow> rangeGridRows(lnk::WizardReads& access, ScalingHost& host, RowPaint paintWhenOn)
{
    std::vector<GridRow> rows;
    const lnk::SystemImage& image = access.image();
    const int type = currentType(image);
    // Air-particle types get an empty grid before anything is read from the amplifier.
    if (lnk::ampTypeRow(type).airParticle)
        return rows;
    const typParamImage& p = image.gTypParamImage;
    const ScalingRange range = readScalingRange(access);
    const QString unit = scalingUnitText(image);
    if (kSensingModeRow.of(type))
        rows.push_back({fncFenwickLoadResString(msg::kSensingMode),
                        host.intensityModeText(p.lngIntensityMode), RowPaint::None});
    rows.push_back({fncFenwickLoadResString(msg::kTwoSensorOperation),
                    host.calcFunctionText(p.lngCalculationFunction), RowPaint::None});
    // The scaling row is yellow while the flag is 0 and takes the caller's paint otherwise.
    rows.push_back({fncFenwickLoadResString(msg::kScaling), flagText(host, p.intScalingFlag),
                    p.intScalingFlag == 0 ? RowPaint::Yellow : paintWhenOn});
    rows.push_back({fncFenwickLoadResString(msg::kDisplayRangeUpperEnd), rangeText(range.high, range.factor, unit), RowPaint::None});
    rows.push_back({fncFenwickLoadResString(msg::kDisplayRangeLowerEnd), rangeText(range.low, range.factor, unit), RowPaint::None});
    return rows;
}

std::vector<GridRow> measureGridRows(const lnk::SystemImage& image, ScalingHost& host)
{
    std::vector<GridRow> rows;
    // Unlike rangeGridRows, this function reads nothing from the amplifier. It decides the
    // sensing-mode row by the table row's intensityMode column.
    const lnk::AmpTypeRow& row = lnk::ampTypeRow(currentType(image));
    if (row.airParticle)
        return rows;
    const typParamImage& p = image.gTypParamImage;
    if (row.intensityMode)
        rows.push_back({fncFenwickLoadResString(msg::kSensingMode),
                        host.intensityModeText(p.lngIntensityMode), RowPaint::None});
    rows.push_back({fncFenwickLoadResString(msg::kTwoSensorOperation),
                    host.calcFunctionText(p.lngCalculationFunction), RowPaint::None});
    rows.push_back({fncFenwickLoadResString(msg::kScaling), flagText(host, p.intScalingFlag),
                    p.intScalingFlag == 0 ? RowPaint::Yellow : RowPaint::None});
    return rows;
}

int liveDigitCount(const lnk::SystemImage& image)
{
    // digits goes to subReverseIndex by reference with a starting value of 5, and the result is
    // whatever that call leaves in it.
    int digits = 5;
    subReverseIndex(image.gTypParamImage.lngDisplayFiguresLimit, digits);
    return digits;
}

} // namespace wiz
