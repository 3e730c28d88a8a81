#include "link/defaults.h"

#include "link/amp_catalogue.h"
#include "link/link_hooks.h"
#include "link/param_image.h"
#include "platform/vb_number.h"

#include <QString>

namespace lnk {
GraphDefaultsHooks graphDefaultsHooks;

void resetDefaultsGlobals()
{
    graphDefaultsHooks = GraphDefaultsHooks{};
}
} // namespace lnk

using lnk::graphDefaultsHooks;

namespace {

void singleWave()
{
    if (graphDefaultsHooks.singleWave)
        graphDefaultsHooks.singleWave();
}

// The fields every measuring type (0..5) sets the same way.
void commonMeasuringDefaults(typParamImage& p)
{
    p.lngClampLevel = 55555;
    p.lngTrigger = 0;
    p.lngDelayHold = 0;
    p.lngDelayTime = 0;
    p.lngDelaySampleTime = 0;
    p.dblZeroResetOffset = 0;
    p.lngIntensityMode = 0;
    p.dblScalingDisplay1 = 0;
    p.dblScalingDisplay2 = 0;
    p.lngScalingPoint = 0;
    p.dblScalingMeasured1 = 0;
    p.dblScalingMeasured2 = 0;
    p.intScalingFlag = 0;
    p.lngHold = 0;
    p.lngTimerFunction = 0;
    p.dblTimerData = 0;
    p.lngCalculationFunction = 0;
    p.lngDifferentialFunction = 0;
    p.lngReverseFunction = 0;
    p.lngDisplayFiguresLimit = 0;
    p.lngEconomicalFunction = 0;
    p.lngGainSelect = 0;
    p.lngResetFunction = 0;
    p.lngDisplayLockFunction = 0;
    p.lngKeyLockFunction = 0;
    p.dblCalculationThick = 0;
    p.lngForfend = 0;
    p.lngForfendAmplifier = 2;
    p.lngScalingSubPoint = 0;
    p.dblScalingSubFactor = 0;
    p.dblValueMin = kParamValueMin;
    p.dblValueMax = kParamValueMax;
}

// Types 1 to 3 share most of their values.
void headTypeDefaults(typParamImage& p)
{
    commonMeasuringDefaults(p);
    p.intSensorType = 1;
    p.lngLo = 0;
    p.lngLw = 0;
    p.lngAverage = 256;
    p.dblSelfTriggerLevel = 0;
    p.dblHysteresis = 0;
    p.dblIntensityHysteresis = 0;
    p.lngDifferentialCount = 0;
    p.lngSubdisplayFunction = 1;
    p.dblMonitorFocusInput1 = 10000;
    p.dblMonitorFocusInput2 = 30000;
    p.dblMonitorFocusOutput1 = 20;
    p.dblMonitorFocusOutput2 = 4;
    p.lngZeroResetFunction = 1;
    p.lngZeroResetFlag = 0;
    p.dblHighThreshold = 5.9999;
    p.dblLowThreshold = -1.9999;
    p.lngLinearAdjustDac1 = 0;
    p.lngLinearAdjustDac2 = 0;
    p.lngLinearAdjustOut1 = 0;
    p.lngLinearAdjustOut2 = 0;
    p.lngMaterial = 0;
    p.dblK1 = 0;
    p.dblK2 = 0;
    p.dblSelfTriggerHysteresis = 0;
    p.lngPoint = 0;
    p.lngThickPoint = 0;
    p.dblPointFactor = 10000;
    p.dblScalingFactor = 10000;
    p.dblRangeMax = 1;
    p.dblRangeMin = 0;
    p.dblDdMax = 10000;
    p.dblDdMin = 0;
    p.lngCutters = 1;
}

} // namespace

void fnkLoadDefaults(int16_t ampType)
{
    lnk::ampTypeRow(ampType).loadDefaults();
}

void fnkDefaultsType0()
{
    gDblChCount = 0;
    if (graphDefaultsHooks.resetWaveFactors)
        graphDefaultsHooks.resetWaveFactors();
    subDefaultsType0Values();
}

void subDefaultsType0Values()
{
    typParamImage& p = gTypParamImage;
    commonMeasuringDefaults(p);
    p.intSensorType = 1;
    p.lngLo = 40;
    p.lngLw = 10;
    p.lngAverage = 256;
    p.dblSelfTriggerLevel = 30;
    p.dblHysteresis = 0.2;
    p.dblIntensityHysteresis = 0.049;
    p.lngDifferentialCount = 5000;
    p.lngSubdisplayFunction = 0;
    p.dblMonitorFocusInput1 = 50000;
    p.dblMonitorFocusInput2 = 30000;
    p.dblMonitorFocusOutput1 = 20;
    p.dblMonitorFocusOutput2 = 4;
    p.lngZeroResetFunction = 1;
    p.dblHighThreshold = 50;
    p.dblLowThreshold = 30;
    p.dblSpan = 0;
    p.lngLinearAdjustDac1 = 0;
    p.lngLinearAdjustDac2 = 0;
    p.lngLinearAdjustOut1 = 0;
    p.lngLinearAdjustOut2 = 0;
    p.lngMaterial = 0;
    p.dblSelfTriggerHysteresis = 0;
    p.lngPoint = 1;
    p.dblPointFactor = 1000;
    p.dblScalingFactor = 1000;
    p.dblRangeMax = 50;
    p.dblRangeMin = 30;
    p.dblDdMax = 50000;
    p.dblDdMin = 30000;
    p.lngCutters = 1;
}

void subDefaultsType0B()
{
    subDefaultsType0Values();
    typParamImage& p = gTypParamImage;
    p.lngLo = 300;
    p.lngLw = 200;
    p.lngScalingPoint = 2;
    p.dblSelfTriggerLevel = 100;
    p.dblHysteresis = 4;
    p.dblIntensityHysteresis = 0.49;
    p.dblMonitorFocusInput2 = 10000;
    p.dblHighThreshold = 500;
    p.dblLowThreshold = 100;
    p.lngPoint = 2;
    p.dblPointFactor = 100;
    p.dblScalingFactor = 100;
    p.dblRangeMax = 500;
    p.dblRangeMin = 100;
    p.dblDdMin = 10000;
    singleWave();
}

void fnkDefaultsType1()
{
    typParamImage& p = gTypParamImage;
    headTypeDefaults(p);
    p.dblThickFactor = 10000;
    singleWave();
}

void fnkDefaultsType2()
{
    typParamImage& p = gTypParamImage;
    headTypeDefaults(p);
    p.dblSpan = 0;
    p.lngPoint = 1;
    p.dblPointFactor = 1000;
    p.dblScalingFactor = 1000;
    p.dblRangeMax = 50;
    p.dblRangeMin = 30;
    p.dblDdMax = 50000;
    p.dblDdMin = 30000;
    singleWave();
}

void fnkDefaultsType3()
{
    typParamImage& p = gTypParamImage;
    headTypeDefaults(p);
    p.dblMonitorFocusInput1 = 20000;
    p.dblMonitorFocusInput2 = -19999;
    p.lngScaleTurnOver = 1;
    p.dblSpan = 0;
    p.dblThickFactor = 10000;
}

void fnkDefaultsType4()
{
    typParamImage& p = gTypParamImage;
    commonMeasuringDefaults(p);
    p.intSensorType = 1;
    p.lngTriggerDirection = 0;
    p.lngWarningPoint = 2;
    p.dblWarningFactor = 100;
    p.dblWarningLevel = 59999 / p.dblWarningFactor;
    p.lngLo = 0;
    p.lngLw = 0;
    p.lngAverage = 64;
    p.dblSelfTriggerLevel = 0;
    p.dblHysteresis = 0.01;
    p.dblIntensityHysteresis = 0;
    p.lngDifferentialCount = 500;
    p.lngSubdisplayFunction = 0;
    p.dblMonitorFocusInput1 = 5000;
    p.dblMonitorFocusInput2 = -5000;
    p.dblMonitorFocusOutput1 = 20;
    p.dblMonitorFocusOutput2 = 4;
    p.lngZeroResetFunction = 1;
    p.lngZeroResetFlag = 0;
    p.dblHighThreshold = 599.99;
    p.dblLowThreshold = -199.99;
    p.lngMeasurementMode = 0;
    p.lngDistanceMeasurement = 0;
    p.dblSensorDistance = 1000 / 100.0;
    p.lngArea = 0;
    p.dblAreaSize = 100;
    p.lngReferenceCh = 0;
    p.lngOutputType = 0;
    p.lngBankNumber = 0;
    p.lngLinearAdjustDac1 = 56987;
    p.lngLinearAdjustDac2 = 11397;
    p.lngLinearAdjustOut1 = 20;
    p.lngLinearAdjustOut2 = 4;
    p.dblK1 = 0;
    p.dblK2 = 0;
    p.dblSelfTriggerHysteresis = 0;
    p.dblSelfTriggerLevelHigh = 599.99;
    p.dblSelfTriggerLevelLow = -199.99;
    p.lngPoint = 2;
    p.lngThickPoint = 0;
    p.dblPointFactor = 100;
    p.dblScalingFactor = 10000;
    p.dblThickFactor = 10000;
    p.dblRangeMax = 1;
    p.dblRangeMin = 0;
    p.dblDdMax = 5000;
    p.dblDdMin = -5000;
    singleWave();
}

void fnkDefaultsType5()
{
    typParamImage& p = gTypParamImage;
    commonMeasuringDefaults(p);
    p.intSensorType = 0;
    p.lngLo = 0;
    p.lngLw = 0;
    p.lngAverage = 256;
    p.dblSelfTriggerLevel = 50;
    p.dblHysteresis = 2.5;
    p.dblIntensityHysteresis = 0;
    p.lngDifferentialCount = 0;
    p.lngSubdisplayFunction = 0;
    p.dblMonitorFocusInput1 = 3000;
    p.dblMonitorFocusInput2 = 500;
    p.dblMonitorFocusOutput1 = 109;
    p.dblMonitorFocusOutput2 = 101;
    p.lngZeroResetFunction = 0;
    p.lngZeroResetFlag = 0;
    p.dblHighThreshold = 300;
    p.dblLowThreshold = 50;
    p.dblSpan = 0;
    p.lngLinearAdjustDac1 = 56987;
    p.lngLinearAdjustDac2 = 11397;
    p.lngLinearAdjustOut1 = 109;
    p.lngLinearAdjustOut2 = 101;
    p.lngMeasure = 0;
    p.lngMaterial = 0;
    p.dblK1 = 0;
    p.dblK2 = 0;
    p.dblSelfTriggerHysteresis = 2.5;
    p.lngPoint = 3;
    p.lngThickPoint = 0;
    p.dblPointFactor = 10;
    p.dblScalingFactor = 10000;
    p.dblRangeMax = 50;
    p.dblRangeMin = 30;
    p.dblDdMax = 3000;
    p.dblDdMin = 500;
    p.lngCutters = 1;
    singleWave();
}

void fnkDefaultsType6()
{
    // The air-particle amplifier keeps no measured-value factor: the factors are 0 and
    // lngPoint keeps what it held. Code that divides by them goes through
    // lnk::divideByFactor, which leaves the value unscaled.
    typParamImage& p = gTypParamImage;
    p.lngIntensityMode = 0;
    p.dblScalingDisplay1 = 1;
    p.dblScalingMeasured1 = 1;
    p.intScalingFlag = 0;
    p.lngAverage = 1;
    p.dblHysteresis = 0;
    p.lngSubdisplayFunction = 1;
    p.lngReverseFunction = 0;
    p.lngDisplayFiguresLimit = 0;
    p.lngEconomicalFunction = 0;
    p.lngDisplayLockFunction = 0;
    p.lngKeyLockFunction = 0;
    p.dblHighThreshold = 59999;
    p.dblLowThreshold = 59999;
    p.intMeasTime = 60;
    p.intCleanStandard = 1;
    p.intPeakHold = 0;
    p.intWindControl = 1;
    p.intFbType = 0;
    p.intTargetClass = 0;
    p.intLowPowerWind = 0;
    p.intHighPowerWind = 4;
    p.intHighPowerTime = 60;
    p.intThreshSelect = 0;
    p.intSensitivity = 0;
    p.dblPointFactor = 0;
    p.dblScalingFactor = 0;
    p.dblScalingSubFactor = 0;
    p.dblValueMin = kParamValueMin;
    p.dblValueMax = kParamValueMax;
    p.dblRangeMax = 59999;
    p.dblRangeMin = 0;
    p.dblDdMax = 0;
    p.dblDdMin = 0;
    singleWave();
}

void subRescaleOnPointChange(int16_t ampType, int32_t oldCode, int32_t newCode)
{
    // The four per-type routines of the program all perform the same steps; the type
    // only selects among them.
    (void)ampType;
    const double oldFactor = fnkPointFactor(oldCode);
    const double newFactor = fnkPointFactor(newCode);
    if (oldFactor == 0.0 || newFactor == 0.0) {
        // Without both factors there is no ratio to apply: nothing changes.
        linkReportError(QStringLiteral("Invalid decimal point code"));
        return;
    }
    const double k = oldFactor / newFactor;
    typParamImage& p = gTypParamImage;
    const auto lo = plat::vbCLng(p.lngLo * k);
    const auto lw = plat::vbCLng(p.lngLw * k);
    if (!lo || !lw) {
        linkReportError(QStringLiteral("Overflow"));
        return;
    }
    p.lngLo = *lo;
    p.lngLw = *lw;
    for (double* level : {&p.dblSelfTriggerLevel, &p.dblTimerData, &p.dblHysteresis,
                          &p.dblIntensityHysteresis, &p.dblHighThreshold, &p.dblLowThreshold,
                          &p.dblValueMin, &p.dblValueMax, &p.dblRangeMax, &p.dblRangeMin})
        *level *= k;
    p.lngPoint = newCode;
    p.dblPointFactor = newFactor;
}
