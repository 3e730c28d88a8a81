/*
 * Holds the threshold tab's state and actions: checking and writing a typed HIGH, LOW or tolerance
 * value, and running a teaching on the current channel. Choosing a target fills the direct input's
 * limits, step and value from the image's thresholds. directWrite runs checkInput on the text,
 * stops the display's polling, writes through writeThreshold and resumes monitoring. Each teach
 * click sends one operation and moves state_ between Idle and WaitingSecond. Around two-step
 * teaching it locks the other screens and the menus, and afterwards it reads the taught thresholds
 * back into the image. The window sees the outcome only through the public fields and view
 * methods.
 */
#include "settings_screen/teach_panel.h"

#include "frame/core/common_helpers.h"
#include "frame/core/startup_globals.h"
#include "link/link_codes.h"
#include "link/amp_catalogue.h"
#include "link/system_image.h"
#include "link/settings_access.h"
#include "platform/vb_number.h"
#include "settings_screen/cfg_model.h"
#include "settings_screen/field_checks.h"
#include "settings_screen/type_columns.h"

namespace cfgscr {

namespace {

// Ids shown in the teach status label for idle, a successful step and a failed step. 550 is the
// Teach button's caption after a reset.
constexpr long kStatusIdle = 1628;
constexpr long kStatusSuccess = 1620;
constexpr long kStatusFailure = 1621;
constexpr long kTeachCaptionAfterReset = 550;

// Type of the current channel: the index every per-type table (kAutomaticRefusedHold,
// kTwoPointTeaching and the others) is read with.
int currentType(const lnk::SystemImage& image)
{
    return image.ampTypeOf(image.gIntCurCh);
}

// Air-particle rows get their own captions and check messages, hide tolerance and teaching, and
// use 0 as the lower limit of both thresholds.
bool airParticle(const lnk::SystemImage& image)
{
    return lnk::ampTypeRowOf(image, image.gIntCurCh).airParticle;
}

// Automatic teaching is refused by the hold modes that have no stable peak to teach on.
bool automaticAllowed(const lnk::SystemImage& image)
{
    // Each type's table gives the one hold value that refuses; every other hold setting allows
    // automatic teaching.
    return image.gTypParamImage.lngHold != kAutomaticRefusedHold.of(currentType(image));
}

// The hysteresis between the thresholds, with four decimals.
double hysteresis(const lnk::SystemImage& image)
{
    const typParamImage& im = image.gTypParamImage;
    // Any nonzero intensity mode uses the intensity hysteresis field in place of the plain one.
    const double h = im.lngIntensityMode != 0 ? im.dblIntensityHysteresis : im.dblHysteresis;
    return plat::vbCCur(h);
}

// A typed value, a limit or H as a fixed-point number of four decimals, in units of the
// fourth decimal: a fifth decimal rounds away, halves to the even neighbour.
long long fixed4(double value)
{
    // Example: 2.5 gives 25000. A value the rounding cannot represent becomes 0 because of
    // value_or.
    return plat::vbRoundHalfEven(plat::vbCCur(value) * 10000).value_or(0);
}

// Text that is not a number counts as 0. The tolerance check reads its limits back from the shown
// limit texts through this.
double numberOr0(const QString& text)
{
    return CfgModel::isNumber(text) ? CfgModel::number(text) : 0;
}

struct InputRange {
    double low;
    double high;
};

// Messages of a check: not a number, outside the range, decimals in intensity mode 1,
// more decimals than the code allows.
struct CheckIds {
    long notNumber, outside, intensityDecimals, tooManyDecimals;
};

// Each target has four message ids. HIGH and LOW have a separate set for air-particle types;
// tolerance uses one set for every type.
CheckIds checkIds(const lnk::SystemImage& image, ThresholdTarget t)
{
    const bool air = airParticle(image);
    switch (t) {
    case ThresholdTarget::High: return air ? CheckIds{452, 455, 454, 453} : CheckIds{444, 447, 446, 445};
    case ThresholdTarget::Low: return air ? CheckIds{456, 459, 458, 457} : CheckIds{448, 451, 450, 449};
    default: return {436, 442, 438, 437};
    }
}

// Operation of a teaching step.
QString teachOperation(const lnk::SystemImage& image, TeachMode mode, bool second, bool low)
{
    using namespace enmOperationCode;
    // Position has no second step, so the same operation goes out on every click. Two-point
    // switches to the second-step operation when waiting for the second point. Automatic uses the
    // high operation for the low side on types whose automatic teaching sets both thresholds.
    switch (mode) {
    case TeachMode::Position: return low ? OpTeachLow : OpTeachHigh;
    case TeachMode::TwoPoint:
        return second ? (low ? OpTeachLowSecond : OpTeachHighSecond) : (low ? OpTeachLow : OpTeachHigh);
    default: {
        const bool ownLow = low && !kAutomaticTeachesBoth.of(currentType(image));
        return second ? (ownLow ? OpTeachAutoLowSecond : OpTeachAutoHighSecond)
                      : (ownLow ? OpTeachAutoLow : OpTeachAutoHigh);
    }
    }
}

int digitCount(const lnk::SystemImage& image)
{
    // 5 is the starting count. subReverseIndex receives it together with the image's
    // display-figures limit, and the count is returned as that call leaves it.
    int digits = 5;
    subReverseIndex(image.gTypParamImage.lngDisplayFiguresLimit, digits);
    return digits;
}

} // namespace

long directCode(const lnk::SystemImage& image)
{
    const typParamImage& im = image.gTypParamImage;
    // The catalogue row decides between the image's direct decimal code and the measured-value
    // code lngPoint.
    return lnk::ampTypeRowOf(image, image.gIntCurCh).readsDirectPoint ? im.lngDirectPoint : im.lngPoint;
}

double directFactor(const lnk::SystemImage& image)
{
    const typParamImage& im = image.gTypParamImage;
    const double f = lnk::ampTypeRowOf(image, image.gIntCurCh).readsDirectPoint ? im.dblDirectFactor : im.dblPointFactor;
    // Keeping the factor nonzero makes divisions such as 59999 / f and the scaling in
    // writeThreshold meaningful.
    return f == 0 ? 1 : f;
}

long TeachHost::rangeMessage(long id, const QString&, const QString&, const QString&)
{
    // The default ignores the three texts and shows the plain message.
    return message(id);
}

TeachPanel::TeachPanel(TeachHost& host, lnk::SettingsAccess& access) : host_(host), access_(access) {}

long TeachPanel::teachCaptionId() const
{
    // The reset caption stays until selectMode clears captionReset_. After that, the second id of
    // a mode is used only while waiting for its second step.
    if (captionReset_)
        return kTeachCaptionAfterReset;
    const bool second = state_ == TeachState::WaitingSecond;
    switch (mode_) {
    case TeachMode::Position: return 1627;
    case TeachMode::TwoPoint: return second ? 1623 : 1622;
    default: return second ? 1625 : 1624;
    }
}

bool TeachPanel::modeEnabled(TeachMode m) const
{
    // No mode can be changed while a teaching waits for its second step. Automatic is also
    // disabled whenever the hold setting refuses it.
    if (!modesEnabled())
        return false;
    return m != TeachMode::Automatic || automaticAllowed(access_.image());
}

std::optional<ThresholdTarget> TeachPanel::shownTarget() const
{
    // Only HIGH and LOW are hidden by targetCleared_. A tolerance target stays shown, and target_
    // itself is kept either way.
    if (targetCleared_ && target_ != ThresholdTarget::Tolerance)
        return std::nullopt;
    return target_;
}

void TeachPanel::reset()
{
    mode_ = TeachMode::Position;
    state_ = TeachState::Idle;
    locked_ = false;
    // A teaching left waiting (the toolbar stays usable when the display was not
    // polling) gives the other screens back.
    unlockOthers();
    captionReset_ = true;
    targetCleared_ = true;
    statusId1 = 0;
    statusId2 = 0;
    // Automatic is shown where the type allows it. It is also shown where the hold rule refuses
    // it, and modeEnabled then shows it disabled.
    const int type = currentType(access_.image());
    modeVisible_[static_cast<int>(TeachMode::TwoPoint)] = kTwoPointTeaching.of(type);
    modeVisible_[static_cast<int>(TeachMode::Automatic)] = kAutomaticTeaching.of(type) || !automaticAllowed(access_.image());
}

long TeachPanel::targetCaptionId(ThresholdTarget t) const
{
    const bool air = airParticle(access_.image());
    switch (t) {
    case ThresholdTarget::High: return air ? 1612 : 1610;
    case ThresholdTarget::Low: return air ? 1613 : 1611;
    // Tolerance has no caption id here; 0 is the "none" id.
    default: return 0;
    }
}

bool TeachPanel::toleranceVisible() const
{
    return !airParticle(access_.image());
}

bool TeachPanel::teachingVisible() const
{
    return !airParticle(access_.image());
}

bool TeachPanel::inputVisible() const
{
    const auto ch = static_cast<size_t>(access_.image().gIntCurCh);
    // Only an air-particle channel whose sub-type entry is 1 hides the input frames. A channel
    // index past the end of gAryAmpSubType counts as another sub-type.
    return !(airParticle(access_.image()) && ch < gAryAmpSubType.size() && gAryAmpSubType[ch] == 1);
}

void TeachPanel::tabShown()
{
    // HIGH is chosen again on every showing of the tab. This clears targetCleared_ and refills the
    // input from the image's current HIGH threshold.
    selectTarget(ThresholdTarget::High);
    statusId1 = kStatusIdle;
    statusId2 = 0;
}

void TeachPanel::selectTarget(ThresholdTarget t)
{
    target_ = t;
    targetCleared_ = false;
    showTargetInput(t);
}

TeachPanel::RangeTexts TeachPanel::rangeTexts(ThresholdTarget t) const
{
    const typParamImage& im = access_.image().gTypParamImage;
    const long code = directCode(access_.image());
    const double f = directFactor(access_.image());
    const bool air = airParticle(access_.image());
    const double h = hysteresis(access_.image());
    // HIGH must stay H above LOW, and LOW must stay H below HIGH, except on air-particle types
    // where both start at 0. The outer bounds are the constants divided by f. Example: factor 10,
    // LOW 2.0 and H 0.5 give HIGH the range 2.5 to 5999.9, with a step of 0.1.
    double low = 0, high = 0;
    switch (t) {
    case ThresholdTarget::High:
        low = air ? 0 : im.dblLowThreshold + h;
        high = 59999 / f;
        break;
    case ThresholdTarget::Low:
        low = air ? 0 : -19999 / f;
        high = air ? 59999 / f : im.dblHighThreshold - h;
        break;
    case ThresholdTarget::Tolerance:
        // 4 - lngPoint decimals: the digit after the last one kept decides.
        low = core::roundDecimalNumber(h / 2, 2, static_cast<int>(4 - im.lngPoint) + 1);
        high = 19999 / f;
        break;
    }
    // All three texts use the one decimal code, so the limits and the step show the same decimals
    // as the value.
    return {codeText(low, code), codeText(high, code), codeText(1 / f, code)};
}

void TeachPanel::showTargetInput(ThresholdTarget t)
{
    const typParamImage& im = access_.image().gTypParamImage;
    const long code = directCode(access_.image());
    switch (t) {
    case ThresholdTarget::High: valueText = codeText(im.dblHighThreshold, code); break;
    case ThresholdTarget::Low: valueText = codeText(im.dblLowThreshold, code); break;
    // The tolerance input starts at 0, not at a stored value.
    case ThresholdTarget::Tolerance: valueText = QStringLiteral("0"); break;
    }
    // The limits are refreshed together with the value, so spin and the tolerance check use the
    // limits of the target now shown.
    const RangeTexts range = rangeTexts(t);
    lowerLimit = range.lower;
    upperLimit = range.upper;
    stepText = range.step;
}

void TeachPanel::selectMode(TeachMode m)
{
    // A new mode starts the teaching anew.
    mode_ = m;
    captionReset_ = false;
    state_ = TeachState::Idle;
}

long TeachPanel::checkInput(ThresholdTarget t, const QString& text) const
{
    // The checks run in this order: empty, not a number, out of range, decimals under intensity
    // mode 1, too many decimals. The first failure's message id is returned.
    if (text.trimmed().isEmpty())
        return 435;
    const CheckIds ids = checkIds(access_.image(), t);
    if (!CfgModel::isNumber(text))
        return ids.notNumber;
    const typParamImage& im = access_.image().gTypParamImage;
    // Comparisons are made in fourth-decimal units, so 2.50001 becomes 25000 and passes exactly
    // where 2.5 passes.
    const long long v = fixed4(CfgModel::number(text));
    long long low = 0, high = 0;
    const double f = directFactor(access_.image());
    const bool air = airParticle(access_.image());
    switch (t) {
    case ThresholdTarget::High:
        low = fixed4(air ? 0 : im.dblLowThreshold + hysteresis(access_.image()));
        high = fixed4(59999 / f);
        break;
    case ThresholdTarget::Low:
        low = fixed4(air ? 0 : -19999 / f);
        high = fixed4(air ? 59999 / f : im.dblHighThreshold - hysteresis(access_.image()));
        break;
    case ThresholdTarget::Tolerance:
        // The tolerance range is read from the limit texts last set by showTargetInput, not
        // recomputed here.
        low = fixed4(numberOr0(lowerLimit));
        high = fixed4(numberOr0(upperLimit));
        break;
    }
    if (v < low || v > high)
        return ids.outside;
    // Under intensity mode 1 only whole numbers pass: any nonzero remainder modulo 10000 is a
    // decimal.
    if (im.lngIntensityMode == 1 && v % 10000 != 0)
        return ids.intensityDecimals;
    const long code = t == ThresholdTarget::Tolerance ? im.lngPoint : directCode(access_.image());
    // A code c allows 4 - c decimals, and codes above 4 count as 4. Example: code 3 gives a unit
    // of 1000, so 1.2 (12000) passes and 1.25 (12500) fails.
    long long unit = 1;
    for (long i = 0; i < code && i < 4; ++i)
        unit *= 10;
    if (v % unit != 0)
        return ids.tooManyDecimals;
    return 0;
}

bool TeachPanel::writeThreshold(bool high, double value)
{
    // The value is scaled by the factor and rounded half to even before it is sent. Example: 2.5
    // with factor 10 sends 25.
    const QString response =
        access_.writeParam(high ? QStringLiteral("C000") : QStringLiteral("C004"), access_.image().gIntCurCh,
                           static_cast<double>(plat::vbRoundHalfEven(value * directFactor(access_.image())).value_or(0)), 0);
    // A failed write leaves the image and the digits unchanged and reports false.
    if (response != QLatin1String("0000"))
        return false;
    (high ? access_.image().gTypParamImage.dblHighThreshold : access_.image().gTypParamImage.dblLowThreshold) = value;
    host_.showSegment(high ? 1 : 2, value, digitCount(access_.image()));
    return true;
}

long TeachPanel::directWrite()
{
    // With no target button selected the value goes to HIGH.
    const ThresholdTarget target = shownTarget().value_or(ThresholdTarget::High);
    const long failed = checkInput(target, valueText);
    if (failed != 0) {
        // A value outside its range is told the range and the step.
        if (failed == checkIds(access_.image(), target).outside) {
            const RangeTexts range = rangeTexts(target);
            host_.rangeMessage(failed, range.lower, range.upper, range.step);
        } else {
            host_.message(failed);
        }
        return failed;
    }
    const double v = CfgModel::number(valueText);
    // Polling is stopped, and the link is waited for for at most 1000 ms, before any write goes
    // out.
    host_.stopPolling();
    access_.waitLinkFree(1000);
    bool all = true;
    switch (target) {
    case ThresholdTarget::High: all = writeThreshold(true, v); break;
    case ThresholdTarget::Low: all = writeThreshold(false, v); break;
    case ThresholdTarget::Tolerance:
        // The order keeps HIGH above LOW on the amplifier at every moment.
        if (access_.image().gTypParamImage.dblHighThreshold > -v) {
            all = writeThreshold(false, -v);
            // The second write always runs; && after it keeps one failure from skipping it.
            all = writeThreshold(true, v) && all;
        } else {
            all = writeThreshold(true, v);
            all = writeThreshold(false, -v) && all;
        }
        break;
    }
    // A failed write shows no message and still returns 0, because the return value reports only
    // the check.
    if (all)
        host_.message(313);
    host_.resumeMonitoring();
    return 0;
}

void TeachPanel::spin(bool up)
{
    if (!CfgModel::isNumber(valueText))
        return;
    const QString& limitText = up ? upperLimit : lowerLimit;
    if (!CfgModel::isNumber(limitText))
        return;
    // Direction 0 steps up and 1 steps down, towards the limit for that direction, using the
    // direct input's decimal code.
    valueText = fnkStepValueText(up ? 0 : 1, CfgModel::number(limitText), CfgModel::number(valueText), directCode(access_.image()));
}

void TeachPanel::unlockOthers()
{
    // Each lock is undone only if this panel set it, and its flag is cleared so a repeated call
    // does nothing.
    if (menusLocked_) {
        host_.lockMenus(true);
        menusLocked_ = false;
    }
    if (othersLocked_) {
        host_.lockOthers(true);
        othersLocked_ = false;
    }
}

void TeachPanel::showStatus(long id1, long id2)
{
    statusId1 = id1;
    statusId2 = id2;
    // onStatus runs after both ids are set, so the window paints the status before the caller
    // opens its message box.
    if (onStatus)
        onStatus();
}

void TeachPanel::endTeaching()
{
    // Returns to Idle while keeping the mode. Clearing locked_ enables the targets again, and the
    // status goes back to idle.
    selectMode(mode_);
    locked_ = false;
    unlockOthers();
    statusId1 = kStatusIdle;
    statusId2 = 0;
}

void TeachPanel::readBack(bool automaticBoth, bool low)
{
    typParamImage& im = access_.image().gTypParamImage;
    // The read uses the measured-value factor, unlike the direct input, and 0 counts as 1.
    const double factor = im.dblPointFactor == 0 ? 1 : im.dblPointFactor;
    auto read = [&](bool high) {
        // Offline nothing answers: the thresholds stay as the image holds them.
        if (access_.image().gLngOnline == 0)
            return;
        double value = 0;
        if (access_.readParam(high ? QStringLiteral("C000") : QStringLiteral("C004"), access_.image().gIntCurCh, value, FormatSigned)
            == QLatin1String("0000"))
            (high ? im.dblHighThreshold : im.dblLowThreshold) = value / factor;
    };
    // Automatic teaching on types that set both thresholds reads both of them. Every other case
    // reads only the side just taught.
    if (automaticBoth) {
        read(true);
        read(false);
    } else {
        read(!low);
    }
    const int digits = digitCount(access_.image());
    // Both segments are repainted, including a side that was not read.
    host_.showSegment(1, im.dblHighThreshold, digits);
    host_.showSegment(2, im.dblLowThreshold, digits);
    // The input follows the target taught; the buttons stay as they are.
    showTargetInput(low ? ThresholdTarget::Low : ThresholdTarget::High);
}

void TeachPanel::teach()
{
    // Only a selected HIGH button teaches HIGH.
    const bool low = shownTarget() != ThresholdTarget::High;
    const bool second = state_ == TeachState::WaitingSecond;
    // Position teaching is one step, so it never locks the other screens.
    const bool locksOthers = mode_ != TeachMode::Position;
    busy_ = true;
    if (host_.displayPolling()) {
        host_.stopPolling();
        // The link is waited for for at most 5000 ms. locked_ disables the targets until
        // endTeaching.
        access_.waitLinkFree(5000);
        locked_ = true;
        // The toolbar and the menus are locked only when the display was polling: a
        // screen switch would restart it in the middle of the teaching.
        if (locksOthers && !menusLocked_) {
            host_.lockMenus(false);
            menusLocked_ = true;
        }
    }
    // Other screens are locked whether or not the display was polling. The lock lasts across the
    // wait for the second step, until endTeaching.
    if (locksOthers && !othersLocked_) {
        host_.lockOthers(false);
        othersLocked_ = true;
    }
    const bool ok =
        access_.sendOperation(teachOperation(access_.image(), mode_, second, low), access_.image().gIntCurCh, QStringLiteral("0000"), 0) == QLatin1String("0000");
    bool readAfter = false;
    // A failed step at either point ends the teaching and returns to Idle without a read-back.
    if (!ok) {
        showStatus(kStatusFailure, 0);
        host_.message(1632);
        endTeaching();
    } else {
        switch (mode_) {
        case TeachMode::Position:
            showStatus(kStatusSuccess, 0);
            host_.message(1629);
            endTeaching();
            readAfter = true;
            break;
        case TeachMode::TwoPoint:
            showStatus(second ? 1623 : 1622, kStatusSuccess);
            host_.message(second ? 1631 : 1630);
            if (second)
                endTeaching();
            else
                state_ = TeachState::WaitingSecond;
            readAfter = true;
            break;
        case TeachMode::Automatic:
            // The first automatic step only shows its status and waits. The thresholds are read
            // only after the second step.
            if (!second) {
                showStatus(1626, 0);
                state_ = TeachState::WaitingSecond;
            } else {
                showStatus(1627, kStatusSuccess);
                host_.message(1620);
                endTeaching();
                readAfter = true;
            }
            break;
        }
    }
    if (readAfter) {
        // low is the side taught: HIGH only when HIGH is the shown target.
        readBack(mode_ == TeachMode::Automatic && kAutomaticTeachesBoth.of(currentType(access_.image())), low);
    }
    busy_ = false;
    // Monitoring is resumed after every click, including clicks where polling was never stopped.
    host_.resumeMonitoring();
}

} // namespace cfgscr
