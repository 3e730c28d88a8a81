/*
 * Refreshes the parameter image from the amplifier on the current channel, one settings-page group
 * at a time. Each group reader runs inside guarded: it first resets the fields its group owns to
 * their start values, then readList reads each code of its lists in order, and store converts each
 * raw value into its field by the read's rule. The reset tables are built once from the common
 * lists and the lists of every catalogue row, so a field that only another type reads comes back
 * with its start value. The first failed code goes to failed, with an OnFail chosen by the row or
 * the end flag. The display range, the scaling range, decimal-point readers, probes and the page
 * dispatch build on the same helpers.
 */
#include "link/group_readers.h"

#include "lang/message_ids.h"
#include "link/amp_catalogue.h"
#include "link/command_builders.h"
#include "link/group_readers_support.h"
#include "link/link_hooks.h"
#include "link/amplifier.h"
#include "link/system_image.h"
#include "link/link_texts.h"
#include "link/param_record.h"
#include "link/reply_decoding.h"
#include "platform/vb_number.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <utility>

using namespace lnk::readers;
using lnk::AmpTypeRow;
using lnk::ParamRead;
using lnk::ReadList;
using lnk::Store;

namespace {

// The catalogue row of the amplifier type on the channel the image marks as current (gIntCurCh);
// every per-type choice below goes through it.
const AmpTypeRow& curRow(const lnk::SystemImage& image)
{
    return lnk::ampTypeRowOf(image, image.gIntCurCh);
}

const AmpTypeRow& curRow(lnk::Amplifier& amp)
{
    return curRow(amp.image());
}

typParamImage& img(lnk::Amplifier& amp)
{
    return amp.image().gTypParamImage;
}

// Uses whatever dblPointFactor the image holds at the moment of the read, so a level stored before
// the point changes keeps the old scaling.
double byPoint(const typParamImage& image, double raw)
{
    return lnk::divideByFactor(raw, image.dblPointFactor);
}

// Puts a value read into the image by the read's rule.
void store(lnk::SystemImage& image, const ParamRead& r, double raw)
{
    typParamImage& p = image.gTypParamImage;
    switch (r.store) {
    case Store::Long: p.*r.i32 = toLong(raw); break;
    case Store::Int: p.*r.i16 = toInt(raw); break;
    case Store::Raw: p.*r.f64 = raw; break;
    case Store::Level: p.*r.f64 = byPoint(p, raw); break;
    // Worked numbers: a raw 1234 stores 12.34 here and 123.4 as Tenths.
    case Store::Hundredths: p.*r.f64 = raw / 100; break;
    case Store::Tenths: p.*r.f64 = raw / 10; break;
    case Store::Ignore: break;
    case Store::ClampLevel: {
        int32_t v = toLong(raw);
        // A raw 55555 is always kept as read; otherwise, while monitor focus output 1 lies in
        // 100..110 inclusive, 105 is taken off, e.g. raw 200 with output 105 stores 95.
        if (v != 55555 && p.dblMonitorFocusOutput1 >= 100 && p.dblMonitorFocusOutput1 <= 110)
            v -= 105;
        p.*r.i32 = v;
        break;
    }
    case Store::ThickPoint:
        p.*r.i32 = toLong(raw);
        // The thick factor is refreshed at once because thicknessReads reads "C008" before "C005",
        // whose CalculationThick store divides by this factor; reordering that list would divide
        // by a stale factor.
        p.dblThickFactor = fnkPointFactor(p.*r.i32);
        break;
    case Store::CalculationThick: p.*r.f64 = lnk::divideByFactor(raw, p.dblThickFactor); break;
    // Offset by 32768, then divided by the span factor, e.g. raw 33768 with the start factor 10
    // stores 100.
    case Store::Span: p.*r.f64 = (raw - 32768) / p.dblSpanFactor; break;
    case Store::HoldCode: {
        const int32_t hold = toLong(raw);
        // Hold codes 6 and 7 become 5 and 6; every other code, e.g. 4, is stored unchanged.
        p.*r.i32 = hold == 6 ? 5 : hold == 7 ? 6 : hold;
        break;
    }
    case Store::Subdisplay: p.*r.i32 = curRow(image).subdisplay.held(toLong(raw)); break;
    }
}

// The span's divisor until the type block sets it from the direct code.
constexpr double kSpanFactorStart = 10;

// Puts the read's start value into its field (with what goes with it).
void resetField(const ParamRead& r, typParamImage& p)
{
    // Reads without a start value are never reset and keep whatever the image held.
    if (!r.start)
        return;
    if (r.i32)
        p.*r.i32 = static_cast<int32_t>(*r.start);
    else if (r.i16)
        p.*r.i16 = static_cast<int16_t>(*r.start);
    else if (r.f64)
        p.*r.f64 = *r.start;
    // Keeps the derived factors consistent with the reset field: a reset thick point recomputes
    // dblThickFactor, and a reset span puts the divisor back to 10.
    if (r.store == Store::ThickPoint)
        p.dblThickFactor = fnkPointFactor(p.*r.i32);
    else if (r.store == Store::Span)
        p.dblSpanFactor = kSpanFactorStart;
}

// Whether a refusal of this read is the type's answer "not available" (the field then
// keeps the value its group reset it to).
bool refusedAsAbsent(lnk::Amplifier& amp, const ParamRead& r, const QString& result)
{
    // Only a setting-error reply to "C00C" on a row flagged refusesSelfTriggerLevel counts as
    // absent; every other non-normal result is a failure.
    return result == enmResponseCode::SettingError && std::strcmp(r.code, "C00C") == 0
           && curRow(amp).refusesSelfTriggerLevel;
}

// Reads the list in order; the first failure gives False and names its code in bad.
bool readList(lnk::Amplifier& amp, const ReadList& reads, const char*& bad)
{
    // An empty list gives true. On a failure the remaining reads are skipped, so their fields keep
    // the values the group reset them to. bad is only written on failure.
    for (const ParamRead& r : reads) {
        double raw = 0;
        const QString result = readParam(amp, r.code, raw);
        if (result == enmResponseCode::Normal)
            store(amp.image(), r, raw);
        else if (!refusedAsAbsent(amp, r, result)) {
            bad = r.code;
            return false;
        }
    }
    return true;
}

using P = typParamImage;

// The reads every type makes the same way (each list in the order it is read).
const ReadList& averageRead()   // first of the measure group
{
    // Each list is a function-local static, built on the first call and shared by all later reads.
    static const ReadList reads = {lnk::asLong("C042", &P::lngAverage)};
    return reads;
}
const ReadList& calculationRead()   // measure group, channels other than 1
{
    static const ReadList reads = {lnk::asLong("8002", &P::lngCalculationFunction)};
    return reads;
}
const ReadList& thicknessReads()   // measure group, types with measureThickness
{
    static const ReadList reads = {lnk::special("C008", Store::ThickPoint, &P::lngThickPoint),
                                   lnk::special("C005", Store::CalculationThick, &P::dblCalculationThick),
                                   lnk::asDouble("C006", &P::dblK1), lnk::asDouble("C007", &P::dblK2)};
    return reads;
}
const ReadList& subdisplayRead()
{
    static const ReadList reads = {lnk::special("800C", Store::Subdisplay, &P::lngSubdisplayFunction)};
    return reads;
}
const ReadList& sensitivityRead()   // types with readsSensitivity
{
    static const ReadList reads = {lnk::asInt("801F", &P::intSensitivity)};
    return reads;
}
const ReadList& displayReads()
{
    static const ReadList reads = {lnk::asLong("8007", &P::lngReverseFunction),
                                   lnk::asLong("8008", &P::lngEconomicalFunction),
                                   lnk::asLong("8009", &P::lngDisplayFiguresLimit),
                                   lnk::asLong("8003", &P::lngDisplayLockFunction)};
    return reads;
}
// The forfend settings of channel 1, read while channel 1 is the current one.
const ReadList& forfendReads()
{
    static const ReadList reads = {lnk::asLong("8014", &P::lngForfend),
                                   lnk::startingAt(lnk::asLong("C03F", &P::lngForfendAmplifier), 2)};
    return reads;
}

// The fields a group resets: those of the reads above it makes and of its list in every
// type's row, each field once.
ReadList resetsOf(std::initializer_list<const ReadList*> common, std::initializer_list<ReadList AmpTypeRow::*> perType)
{
    // Fields are matched by their member pointers. A read without a start value is skipped, and
    // the first read that names a field wins, so when lists disagree the common lists come first,
    // then the rows in catalogue order.
    ReadList resets;
    const auto add = [&resets](const ReadList& reads) {
        for (const ParamRead& r : reads) {
            const bool named = std::any_of(resets.begin(), resets.end(), [&r](const ParamRead& seen) {
                return seen.i32 == r.i32 && seen.i16 == r.i16 && seen.f64 == r.f64;
            });
            if (r.start && !named)
                resets.push_back(r);
        }
    };
    for (const ReadList* reads : common)
        add(*reads);
    for (ReadList AmpTypeRow::*list : perType)
        for (const AmpTypeRow& row : lnk::ampTypeRows())
            add(row.*list);
    return resets;
}

const ReadList& resetsOf(lnk::ReadGroup group)
{
    using G = lnk::ReadGroup;
    using R = AmpTypeRow;
    // Built once on first use; the entries are indexed by ReadGroup and must stay in the enum's
    // order. The timer entry also owns the wind fields that the distance group reads.
    static const std::array<ReadList, 8> resets = {
        resetsOf({&averageRead(), &calculationRead(), &thicknessReads()}, {&R::measureReads}),
        resetsOf({}, {&R::timerReads, &R::windReads}),
        resetsOf({}, {&R::triggerReads}),
        resetsOf({}, {&R::scalingReads}),
        resetsOf({}, {&R::focusReads}),
        resetsOf({&subdisplayRead(), &sensitivityRead(), &displayReads()}, {}),
        resetsOf({&forfendReads()}, {&R::zeroResetReads}),
        resetsOf({}, {&R::distanceReads}),
    };
    // Guards the entry count against the enum: a ReadGroup added after Distance breaks the build
    // here.
    static_assert(static_cast<size_t>(G::Distance) == 7);
    return resets[static_cast<size_t>(group)];
}

} // namespace

void lnk::resetReadGroup(ReadGroup group, typParamImage& image)
{
    // Resets only; nothing is read from the amplifier.
    for (const ParamRead& r : resetsOf(group))
        resetField(r, image);
}

namespace {

// Whether the read fills the field of the image.
bool readFills(const ParamRead& r, lnk::ParamId field)
{
    // Exactly one of the three member pointers is set, by whichever constructor matches the
    // field's type.
    struct Ref {
        int32_t P::*i32 = nullptr;
        int16_t P::*i16 = nullptr;
        double P::*f64 = nullptr;
        Ref(int32_t P::*f) : i32(f) {}
        Ref(int16_t P::*f) : i16(f) {}
        Ref(double P::*f) : f64(f) {}
    };
    // Built in PARAM_IMAGE_FIELDS order and indexed by the ParamId value, so ParamId must follow
    // that same order; refs.at throws std::out_of_range for an index past the list.
    static const std::vector<Ref> refs = {
#define GROUP_READERS_FIELD_REF(width, name, key, types, key2, types2) Ref(&P::name),
        PARAM_IMAGE_FIELDS(GROUP_READERS_FIELD_REF)
#undef GROUP_READERS_FIELD_REF
    };
    const Ref& ref = refs.at(static_cast<size_t>(field));
    // The null checks stop two unset pointers from counting as a match.
    return (r.i32 && r.i32 == ref.i32) || (r.i16 && r.i16 == ref.i16) || (r.f64 && r.f64 == ref.f64);
}

} // namespace

QString lnk::groupReadCode(int type, ParamId field)
{
    const AmpTypeRow& row = lnk::ampTypeRow(type);
    // Searched in this order, so the first list that names the field gives its code; a field named
    // by no list gives an empty string.
    const ReadList* lists[] = {&averageRead(),      &calculationRead(), &thicknessReads(), &row.measureReads,
                               &row.timerReads,     &row.triggerReads,  &row.scalingReads, &row.focusReads,
                               &subdisplayRead(),   &sensitivityRead(), &displayReads(),   &row.zeroResetReads,
                               &forfendReads(),     &row.distanceReads, &row.windReads};
    for (const ReadList* reads : lists)
        for (const ParamRead& r : *reads)
            if (readFills(r, field))
                return QString::fromLatin1(r.code);
    return {};
}

bool fnkReadMeasureGroup(lnk::Amplifier& amp, int16_t endFlag)
{
    return guarded(amp, [&] {
        lnk::resetReadGroup(lnk::ReadGroup::Measure, img(amp));
        const AmpTypeRow& row = curRow(amp);
        // A failed averaging read gives False whatever the flag.
        const OnFail onFail = row.measureFailGivesFalse ? OnFail::False : byEndFlag(endFlag);
        const char* bad = nullptr;
        if (!readList(amp, averageRead(), bad))
            return failed(amp, OnFail::False, bad);
        // The calculation and thickness reads are skipped on channel 1 and for air-particle rows,
        // which leaves those fields at their reset values.
        if (amp.image().gIntCurCh != 1 && !row.airParticle) {
            if (!readList(amp, calculationRead(), bad))
                return failed(amp, onFail, bad);
            if (row.measureThickness && !readList(amp, thicknessReads(), bad))
                return failed(amp, onFail, bad);
        }
        return readList(amp, row.measureReads, bad) ? true : failed(amp, onFail, bad);
    });
}

bool fnkReadTimerGroup(lnk::Amplifier& amp)
{
    return guarded(amp, [&] {
        // The monitor focus group is read first with end flag -1, so its own failure already ends
        // the program before the timer fields are reset.
        if (!fnkReadMonitorFocusGroup(amp, -1))
            return failed(amp, OnFail::End, "monitor focus");
        lnk::resetReadGroup(lnk::ReadGroup::Timer, img(amp));
        const AmpTypeRow& row = curRow(amp);
        const char* bad = nullptr;
        if (readList(amp, row.timerReads, bad))
            return true;
        return failed(amp, row.timerFailReported ? OnFail::Report : OnFail::End, bad);
    });
}

bool fnkReadTriggerGroup(lnk::Amplifier& amp)
{
    return guarded(amp, [&] {
        lnk::resetReadGroup(lnk::ReadGroup::Trigger, img(amp));
        const char* bad = nullptr;
        return readList(amp, curRow(amp).triggerReads, bad) ? true : failed(amp, OnFail::End, bad);
    });
}

bool fnkReadScalingGroup(lnk::Amplifier& amp, int16_t endFlag)
{
    return guarded(amp, [&] {
        const AmpTypeRow& row = curRow(amp);
        // An empty scaling list returns before the reset, so those fields keep their values.
        if (row.scalingReads.empty())
            return true;   // the other types' scaling fields come from their type block
        lnk::resetReadGroup(lnk::ReadGroup::Scaling, img(amp));
        const char* bad = nullptr;
        return readList(amp, row.scalingReads, bad) ? true : failed(amp, byEndFlag(endFlag), bad);
    });
}

bool fnkReadMonitorFocusGroup(lnk::Amplifier& amp, int16_t endFlag)
{
    return guarded(amp, [&] {
        lnk::resetReadGroup(lnk::ReadGroup::MonitorFocus, img(amp));
        const char* bad = nullptr;
        return readList(amp, curRow(amp).focusReads, bad) ? true : failed(amp, byEndFlag(endFlag), bad);
    });
}

bool fnkReadDisplayGroup(lnk::Amplifier& amp)
{
    return guarded(amp, [&] {
        lnk::resetReadGroup(lnk::ReadGroup::Display, img(amp));
        const char* bad = nullptr;
        // Short-circuits at the first failure; the sensitivity read is made only for rows with
        // readsSensitivity.
        const bool ok = readList(amp, subdisplayRead(), bad)
                        && (!curRow(amp).readsSensitivity || readList(amp, sensitivityRead(), bad))
                        && readList(amp, displayReads(), bad);
        return ok ? true : failed(amp, OnFail::End, bad);
    });
}

namespace {

// The warning level: its decimal code from area "C7", then "C04F" by that code.
bool readWarningLevel(lnk::Amplifier& amp, const char*& bad)
{
    typParamImage& p = amp.image().gTypParamImage;
    int64_t code = 0;
    if (!areaNumber(amp, "C7", code)) {
        bad = "C7";
        return false;
    }
    p.lngWarningPoint = toLong(static_cast<double>(code));
    // The factor is 10 to the power of 4 minus the code, e.g. code 2 gives 100, and a "C04F" raw
    // of 12345 then stores 123.45.
    p.dblWarningFactor = std::pow(10.0, 4.0 - p.lngWarningPoint);
    double raw = 0;
    if (!paramOk(amp, "C04F", raw)) {
        bad = "C04F";
        return false;
    }
    // A code so large that its factor underflows to 0 leaves no level: a run-time fault,
    // not an infinite level.
    if (p.dblWarningFactor == 0.0)
        throw plat::VbError(plat::kErrDivisionByZero, QStringLiteral("Division by zero"));
    p.dblWarningLevel = raw / p.dblWarningFactor;
    return true;
}

} // namespace

bool fnkReadZeroResetGroup(lnk::Amplifier& amp)
{
    return guarded(amp, [&] {
        lnk::resetReadGroup(lnk::ReadGroup::ZeroReset, img(amp));
        const AmpTypeRow& row = curRow(amp);
        const char* bad = nullptr;
        bool ok = readList(amp, row.zeroResetReads, bad);
        // The forfend settings are read only for rows that ask for them and only while channel 1
        // is current; the warning level only for rows with warningLevel.
        if (ok && row.forfendOnChannelOne && amp.image().gIntCurCh == 1)
            ok = readList(amp, forfendReads(), bad);
        if (ok && row.warningLevel)
            ok = readWarningLevel(amp, bad);
        return ok ? true : failed(amp, row.zeroResetFailReported ? OnFail::Report : OnFail::End, bad);
    });
}

// Page 7 has no reads; always True.
bool fnkReadExtraGroup(lnk::Amplifier&)
{
    return true;
}

bool fnkReadDistanceGroup(lnk::Amplifier& amp)
{
    return guarded(amp, [&] {
        lnk::resetReadGroup(lnk::ReadGroup::Distance, img(amp));
        const AmpTypeRow& row = curRow(amp);
        const char* bad = nullptr;
        const bool ok = readList(amp, row.distanceReads, bad) && readList(amp, row.windReads, bad);
        return ok ? true : failed(amp, OnFail::End, bad);
    });
}

bool fnkReadBankNumber(lnk::Amplifier& amp)
{
    return guarded(amp, [&] {
        typParamImage& p = img(amp);
        // Zeroed before the row check, so types without a bank number, and a failed "C013" read,
        // leave 0 in both fields.
        p.lngBankNumber = 0;
        p.lngBankNumberShown = 0;
        if (!curRow(amp).hasBankNumber)
            return true;
        double raw = 0;
        if (!paramOk(amp, "C013", raw))
            return failed(amp, OnFail::End, "C013");
        p.lngBankNumber = toLong(raw);
        p.lngBankNumberShown = p.lngBankNumber;
        return true;
    });
}

namespace {

// Reads an upper and a lower display-range code; exchange puts the greater in dblDdMax.
bool readDdPair(lnk::Amplifier& amp, const char* upper, const char* lower, bool exchange, const char*& bad)
{
    typParamImage& p = amp.image().gTypParamImage;
    const ReadList pair = {lnk::asDouble(upper, &typParamImage::dblDdMax),
                           lnk::asDouble(lower, &typParamImage::dblDdMin)};
    if (!readList(amp, pair, bad))
        return false;
    // With exchange, an upper of -50 and a lower of 100 end as dblDdMax 100 and dblDdMin -50;
    // without it the pair stays as read.
    if (exchange && p.dblDdMin > p.dblDdMax)
        std::swap(p.dblDdMax, p.dblDdMin);
    return true;
}

// The range from LO ("C091") and LW ("C092") in tenths.
bool readDdFromLoLw(lnk::Amplifier& amp, const char*& bad)
{
    typParamImage& p = amp.image().gTypParamImage;
    double a = 0, b = 0;
    if (!readParamInto(amp, "C091", a, bad) || !readParamInto(amp, "C092", b, bad))
        return false;
    // LO is the centre and LW the half-width, both in tenths: LO 500 and LW 100 give 60 and 40.
    // The tenths flag tells fnkReadScalingRange to scale them later.
    p.dblDdMax = (a + b) / 10;
    p.dblDdMin = (a - b) / 10;
    amp.image().gIntDisplayRangeTenths = 1;
    return true;
}

// "8017" chooses between the two code pairs.
bool readDdBySecondMode(lnk::Amplifier& amp, const char*& bad)
{
    double mode = 0;
    if (!readParamInto(amp, "8017", mode, bad))
        return false;
    // Any non-zero mode picks "C0B8"/"C0B9", zero picks "C093"/"C094"; neither pair is exchanged.
    return mode != 0 ? readDdPair(amp, "C0B8", "C0B9", false, bad) : readDdPair(amp, "C093", "C094", false, bad);
}

} // namespace

namespace lnk {

bool readDisplayRangeOfRow(lnk::Amplifier& amp, const char*& bad)
{
    typParamImage& p = amp.image().gTypParamImage;
    const AmpTypeRow& row = curRow(amp);
    // In intensity mode a fixed-range row reads nothing: mode 1 gives a maximum of 9999, any other
    // non-zero mode 10000, and dblDdMin keeps what the caller reset it to.
    if (p.lngIntensityMode != 0) {
        if (!row.fixedIntensityRange)
            return readDdPair(amp, "C023", "C024", true, bad);
        amp.image().gIntDisplayRangeTenths = 0;
        p.dblDdMax = p.lngIntensityMode == 1 ? 9999 : 10000;
        return true;
    }
    switch (row.displayRange) {
    case DisplayRangeRule::FromLoLw: return readDdFromLoLw(amp, bad);
    case DisplayRangeRule::BySecondMode: return readDdBySecondMode(amp, bad);
    case DisplayRangeRule::Pair: break;
    }
    // The Pair rule and any case that falls out of the switch read the row's own upper and lower
    // codes.
    return readDdPair(amp, row.rangeUpper, row.rangeLower, false, bad);
}

} // namespace lnk

bool fnkReadDisplayRange(lnk::Amplifier& amp, int16_t endFlag)
{
    return guarded(amp, [&] {
        typParamImage& p = img(amp);
        // Reset first so that a fixed intensity range leaves a minimum of 0.
        p.dblDdMax = 0;
        p.dblDdMin = 0;
        const char* bad = nullptr;
        return lnk::readDisplayRangeOfRow(amp, bad) ? true : failed(amp, byEndFlag(endFlag), bad);
    });
}

void fnkReadScalingRange(lnk::Amplifier& amp, double& upper, double& lower, int32_t& decimalCode, double& factor)
{
    // guarded's result is dropped: on a failure the outputs keep what was set before it.
    guarded(amp, [&] {
        const typParamImage& p = img(amp);
        const AmpTypeRow& row = curRow(amp);
        int64_t code = 0;
        bool ok = true;
        const char* bad = nullptr;
        double raw = 0;
        switch (row.scalingCodeRule) {
        case lnk::ScalingCodeRule::Area:
            ok = areaNumber(amp, row.scalingCode, code);
            bad = row.scalingCode;
            break;
        case lnk::ScalingCodeRule::BySecondMode:
            ok = readParamInto(amp, "8017", raw, bad);
            if (ok) {
                // A mode of exactly 1 picks "C0BA"; any other value picks "C095".
                ok = readParamInto(amp, raw == 1 ? "C0BA" : "C095", raw, bad);
                code = static_cast<int64_t>(toLong(raw));
            }
            break;
        case lnk::ScalingCodeRule::Param:
            ok = readParamInto(amp, row.scalingCode, raw, bad);
            code = static_cast<int64_t>(toLong(raw));
            break;
        }
        if (!ok)
            return failed(amp, OnFail::Report, bad);
        decimalCode = toLong(static_cast<double>(code));
        // Only codes 0..3 get a point factor; code 4 or any other value gives 1.
        factor = code >= 0 && code <= 3 ? fnkPointFactor(static_cast<int32_t>(code)) : 1;

        // The tenths range from LO/LW is multiplied by the factor once and the flag cleared, so a
        // second call does not scale it again.
        if (row.displayRangeInTenths && amp.image().gIntDisplayRangeTenths == 1) {
            amp.image().gIntDisplayRangeTenths = 0;
            amp.image().gTypParamImage.dblDdMin *= factor;
            amp.image().gTypParamImage.dblDdMax *= factor;
        }
        switch (row.scalingLimits) {
        case lnk::ScalingLimitRule::Fixed:
            upper = 59999;
            lower = -19999;
            break;
        case lnk::ScalingLimitRule::ByCalculation: {
            const double range = p.dblDdMax - p.dblDdMin;
            // With dblDdMax 100 and dblDdMin 20: function 0 gives 100/20, 1 gives 80/-80, 2 gives
            // 200/40; any other function leaves upper and lower as the caller passed them.
            switch (p.lngCalculationFunction) {
            case 0: upper = p.dblDdMax; lower = p.dblDdMin; break;
            case 1: upper = range; lower = -range; break;
            case 2: upper = 2 * p.dblDdMax; lower = 2 * p.dblDdMin; break;
            default: break;
            }
            break;
        }
        case lnk::ScalingLimitRule::DisplayRange:
            upper = p.dblDdMax;
            lower = p.dblDdMin;
            break;
        }
        return true;
    });
}

bool fnkProbeHighThreshold(lnk::Amplifier& amp)
{
    return guarded(amp, [&] {
        double raw = 0;
        // Only the reply code counts; the value read is dropped.
        return paramOk(amp, "C000", raw);
    });
}

bool fnkProbeChannel(lnk::Amplifier& amp, int16_t channel)
{
    return guarded(amp, [&] {
        // Pending events run for every type, before the row decides whether a probe is needed.
        lnk::linkProcessEvents(amp);
        if (!curRow(amp).probesChannel)
            return true;
        double raw = 0;
        return paramOk(amp, "8004", raw, channel);
    });
}

bool subResumeMonitoring(lnk::Amplifier& amp)
{
    return guarded(amp, [&] {
        if (curRow(amp).rearmsAfterThreshold) {
            // Any reply other than "0000" ends the program.
            if (fnkWriteParam(amp, QStringLiteral("C050"), amp.image().gIntCurCh, 1045, 0) != QLatin1String("0000"))
                return failed(amp, OnFail::End, "C050");
        }
        return true;
    });
}

void subPointFromLoLw(const lnk::SystemImage& image, int32_t intensityMode, int32_t lo, int32_t lw,
                      int32_t& decimalCode, double& factor)
{
    // Other types and any non-zero intensity mode copy the image's current decimal code and
    // factor.
    if (!curRow(image).pointFromLoLw || intensityMode != 0) {
        decimalCode = image.gTypParamImage.lngPoint;
        factor = image.gTypParamImage.dblPointFactor;
        return;
    }
    // Summed in 64 bits, so two large 32-bit values cannot overflow.
    const int64_t sum = int64_t{lo} + lw;
    if (sum < 0)
        return;
    // Each bound is one step of ten: LO 300 plus LW 250 is 550, which gives code 1; 59999 and
    // above give 4.
    if (sum <= 58)
        decimalCode = 0;
    else if (sum <= 598)
        decimalCode = 1;
    else if (sum <= 5998)
        decimalCode = 2;
    else if (sum <= 59998)
        decimalCode = 3;
    else
        decimalCode = 4;
    factor = fnkPointFactor(decimalCode);
}

void subReadPointBlock(lnk::Amplifier& amp, long& decimalCode, double& factor)
{
    const lnk::Answer answer = fnkReadArea(amp, QStringLiteral("D3"), amp.image().gIntCurCh, 1);
    const QString& r = answer.code;
    if (r != enmResponseCode::Normal) {
        lnk::linkReportError(amp, lnk::linkDescription(amp, msg::kDecimalPointNotRead, {plat::vbStr(int64_t{amp.image().gIntCurCh}), r}));
        return;
    }
    // While offline nothing is decoded and both outputs stay unchanged.
    if (amp.image().gLngOnline == 0)
        return;
    if (!lnk::decodePointReply(answer.reply, decimalCode, factor))
        lnk::linkReportError(amp, 
            lnk::linkDescription(amp, msg::kDecimalPointReplyMalformed, {plat::vbStr(int64_t{amp.image().gIntCurCh})}));
}

bool lnk::readGroupOfPage(lnk::Amplifier& amp, int page, int16_t endFlag)
{
    // The end flag reaches only pages 0, 3 and 4; the other readers fix their own failure
    // handling.
    switch (page) {
    case 0: return fnkReadMeasureGroup(amp, endFlag);
    case 1: return fnkReadTimerGroup(amp);
    case 2: return fnkReadTriggerGroup(amp);
    case 3: return fnkReadScalingGroup(amp, endFlag);
    case 4: return fnkReadMonitorFocusGroup(amp, endFlag);
    case 5: return fnkReadDisplayGroup(amp);
    case 6: return fnkReadZeroResetGroup(amp);
    case 7: return fnkReadExtraGroup(amp);
    case 8: return fnkReadDistanceGroup(amp);
    case 9: return fnkReadBankNumber(amp);
    default: return false;
    }
}
