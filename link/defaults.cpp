/*
 * Loads default parameter values into the amplifier's image. Each type routine looks up its
 * catalogue row and hands it to loadSet. loadSet may first zero the channel count and reset wave
 * factors, then applies the row's value list to gTypParamImage, marks the display range as known
 * and may reduce the graph to one wave. Graph steps run only when amp.graphDefaults() returns a
 * part. subRescaleOnPointChange rescales the limits and levels when the decimal-point code
 * changes.
 */
#include "link/defaults.h"

#include "lang/message_ids.h"
#include "link/amp_catalogue.h"
#include "link/link_hooks.h"
#include "link/link_texts.h"
#include "link/param_record.h"
#include "link/amplifier.h"
#include "platform/vb_number.h"

#include <QString>

namespace {

using P = typParamImage;

// The graph screens' part, when the program has one.
lnk::GraphDefaultsHooks* graphScreens(lnk::Amplifier& amp)
{
    // May be null; each caller checks it before use.
    return amp.graphDefaults();
}

void singleWave(lnk::Amplifier& amp)
{
    if (lnk::GraphDefaultsHooks* graph = graphScreens(amp))
        graph->singleWave();
}

void applyValues(typParamImage& image, const lnk::ImageValues& values)
{
    for (const lnk::ImageValue& v : values)
        v.applyTo(image);
}

// Loads the default set of a row with what surrounds it.
void loadSet(lnk::Amplifier& amp, const lnk::AmpTypeRow& row)
{
    // The count is zeroed before the row's values are applied, and only for rows that ask for it.
    if (row.defaultsClearChannels) {
        amp.image().gDblChCount = 0;
        if (lnk::GraphDefaultsHooks* graph = graphScreens(amp))
            graph->resetWaveFactors();
    }
    applyValues(amp.image().gTypParamImage, row.defaults);
    // Set after every load, whatever the row's list holds.
    amp.image().displayRangeKnown = true;
    if (row.defaultsSingleWave)
        singleWave(amp);
}

// The second type-0 set: another head, after the type-0 values.
const lnk::ImageValues& typeZeroBValues()
{
    // Static, so the list is built on the first call and then reused.
    static const lnk::ImageValues values = {
        {&P::lngLo, 300}, {&P::lngLw, 200}, {&P::lngScalingPoint, 2}, {&P::dblSelfTriggerLevel, 100},
        {&P::dblHysteresis, 4}, {&P::dblIntensityHysteresis, 0.49}, {&P::dblMonitorFocusInput2, 10000},
        {&P::dblHighThreshold, 500}, {&P::dblLowThreshold, 100}, {&P::lngPoint, 2},
        {&P::dblPointFactor, 100}, {&P::dblScalingFactor, 100}, {&P::dblRangeMax, 500},
        {&P::dblRangeMin, 100}, {&P::dblDdMin, 10000},
    };
    return values;
}

} // namespace

void fnkLoadDefaults(lnk::Amplifier& amp, int16_t ampType)
{
    loadSet(amp, lnk::ampTypeRow(ampType));
}

void fnkDefaultsType0(lnk::Amplifier& amp)
{
    loadSet(amp, lnk::ampTypeRow(KQ_MV1));
}

void subDefaultsType0Values(lnk::Amplifier& amp)
{
    // Writes only the values; the channel clearing and single-wave steps of loadSet are skipped
    // here.
    applyValues(amp.image().gTypParamImage, lnk::ampTypeRow(KQ_MV1).defaults);
    amp.image().displayRangeKnown = true;
}

void subDefaultsType0B(lnk::Amplifier& amp)
{
    subDefaultsType0Values(amp);
    // Applied after the type-0 set, so every field in this list overwrites its type-0 value.
    applyValues(amp.image().gTypParamImage, typeZeroBValues());
    // Runs whatever the type-0 row's single-wave flag says.
    singleWave(amp);
}

void fnkDefaultsType1(lnk::Amplifier& amp)
{
    loadSet(amp, lnk::ampTypeRow(KQ_MV2));
}

void fnkDefaultsType2(lnk::Amplifier& amp)
{
    loadSet(amp, lnk::ampTypeRow(KQ_MV1_R));
}

void fnkDefaultsType3(lnk::Amplifier& amp)
{
    loadSet(amp, lnk::ampTypeRow(KQ_MV3));
}

void fnkDefaultsType4(lnk::Amplifier& amp)
{
    loadSet(amp, lnk::ampTypeRow(KR_MV5));
}

void fnkDefaultsType5(lnk::Amplifier& amp)
{
    loadSet(amp, lnk::ampTypeRow(KQ_MV4));
}

void fnkDefaultsType6(lnk::Amplifier& amp)
{
    loadSet(amp, lnk::ampTypeRow(KS_MV6));
}

void subRescaleOnPointChange(lnk::Amplifier& amp, int16_t ampType, int32_t oldCode, int32_t newCode)
{
    // The four per-type routines (subRescaleLevels0, subRescaleLevels1, subRescaleLevels2,
    // subRescaleLevels3) all perform the same steps; the type only selects among them, so
    // this body is each of them.
    (void)ampType;
    const double oldFactor = fnkPointFactor(oldCode);
    const double newFactor = fnkPointFactor(newCode);
    // A zero factor would make the ratio below divide by zero or come out as 0.
    if (oldFactor == 0.0 || newFactor == 0.0) {
        // Without both factors there is no ratio to apply: nothing changes.
        lnk::linkReportError(amp, lnk::linkDescription(amp, msg::kDecimalPointCodeInvalid));
        return;
    }
    // With oldFactor 100 and newFactor 10, k = 10, so lngLo 300 becomes 3000.
    const double k = oldFactor / newFactor;
    typParamImage& p = amp.image().gTypParamImage;
    const auto lo = plat::vbCLng(p.lngLo * k);
    const auto lw = plat::vbCLng(p.lngLw * k);
    // Both conversions are checked before either field is written, so a failure leaves the image
    // untouched.
    if (!lo || !lw) {
        lnk::linkReportError(amp, lnk::linkDescription(amp, msg::kErrorOverflow));
        return;
    }
    p.lngLo = *lo;
    p.lngLw = *lw;
    // The double levels are scaled as they are, with no rounding or range check.
    for (double* level : {&p.dblSelfTriggerLevel, &p.dblTimerData, &p.dblHysteresis,
                          &p.dblIntensityHysteresis, &p.dblHighThreshold, &p.dblLowThreshold,
                          &p.dblValueMin, &p.dblValueMax, &p.dblRangeMax, &p.dblRangeMin})
        *level *= k;
    // The code and factor are written last, so after an early return they still match the
    // unchanged values.
    p.lngPoint = newCode;
    p.dblPointFactor = newFactor;
}
