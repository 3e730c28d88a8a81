#pragma once
// The fields of the parameter image in storage order, as one list so that the record
// and its description table cannot drift apart.
//
// PARAM_IMAGE_FIELD(width, name, settings-file key, types whose file holds the key,
//                   second key, types of the second key)
// Widths: I16 signed 16-bit, I32 signed 32-bit, F64 double. The types are the amplifier
// types (enmAmpType) as a digit string; "" where the settings files hold no key.
#define PARAM_IMAGE_FIELDS(F)                                                               \
    F(I16, intSensorType, "SENSOR TYPE=", "1234", "", "")                                  \
    F(I32, lngClampLevel, "CLAMP LEVEL= ", "12345", "", "")                                \
    F(I32, lngTrigger, "TRIGGER=", "1245", "", "")                                         \
    F(I32, lngTriggerDirection, "TRIGGER DIRECTION=", "4", "", "")                         \
    F(I32, lngDelayHold, "DELAY HOLD=", "1245", "", "")                                    \
    F(I32, lngDelayTime, "DELAY TIME=", "1245", "", "")                                    \
    F(I32, lngDelaySampleTime, "DELAY SAMPLETIME=", "1245", "", "")                        \
    F(F64, dblZeroResetOffset, "ZERO RESET OFFSET=", "12345", "", "")                      \
    F(F64, dblWarningLevel, "WARNING LEVEL=", "4", "", "")                                 \
    F(I32, lngIntensityMode, "INTENSITY MODE=", "025", "", "")                             \
    F(I32, lngLo, "LO=", "01235", "", "")                                                  \
    F(I32, lngLw, "LW=", "01235", "", "")                                                  \
    F(F64, dblScalingDisplay1, "SCALING DISPLAY DATA1=", "012456", "", "")                 \
    F(F64, dblScalingDisplay2, "SCALING DISPLAY DATA2=", "01245", "", "")                  \
    F(I32, lngScalingPoint, "SCALING DECIMAL POINT=", "01245", "", "")                     \
    F(F64, dblScalingMeasured1, "SCALING MEASURED DATA1=", "012456", "", "")               \
    F(F64, dblScalingMeasured2, "SCALING MEASURED DATA2=", "01245", "", "")                \
    F(I16, intScalingFlag, "SCALING FLAG=", "012456", "", "")                              \
    F(I32, lngAverage, "AVERAGE=", "0123456", "", "")                                      \
    F(I32, lngHold, "HOLD=", "012345", "", "")                                             \
    F(F64, dblSelfTriggerLevel, "SELF TRIGGER LEVEL=", "01235", "", "")                    \
    F(I32, lngTimerFunction, "TIMER FUNCTION=", "012345", "", "")                          \
    F(F64, dblTimerData, "TIMER DATA=", "012345", "", "")                                  \
    F(F64, dblHysteresis, "HYSTERESIS=", "0123456", "", "")                                \
    F(F64, dblIntensityHysteresis, "HYSTERESIS=", "025", "", "")                           \
    F(I32, lngCalculationFunction, "CALCULATION FUNCTION=", "01235", "", "")               \
    F(I32, lngDifferentialFunction, "DIFFERENTIAL FUNCTION=", "024", "COMPRISON=", "1")    \
    F(I32, lngDifferentialCount, "DIFFERENTIAL COUNT=", "024", "", "")                     \
    F(I32, lngSubdisplayFunction, "SUBDISPLAY FUNCTION=", "0123456", "", "")               \
    F(I32, lngReverseFunction, "REVERSE FUNCTION=", "0123456", "", "")                     \
    F(I32, lngDisplayFiguresLimit, "DISPLAY FIGURES LIMIT=", "0123456", "", "")            \
    F(I32, lngEconomicalFunction, "ECONOMICAL FUNCTION=", "0123456", "", "")               \
    F(F64, dblMonitorFocusInput1, "MONITOR FOCUS INPUT1=", "012345", "", "")               \
    F(F64, dblMonitorFocusInput2, "MONITOR FOCUS INPUT2=", "012345", "", "")               \
    F(F64, dblMonitorFocusOutput1, "MONITOR FOCUS OUTPUT1=", "012345", "", "")             \
    F(F64, dblMonitorFocusOutput2, "MONITOR FOCUS OUTPUT2=", "012345", "", "")             \
    F(I32, lngGainSelect, "GAIN SELECT=", "025", "", "")                                   \
    F(I32, lngResetFunction, "RESET FUNCTION=", "012345", "", "")                          \
    F(I32, lngZeroResetFunction, "ZERO RESET FUNCTION=", "012345", "", "")                 \
    F(I32, lngZeroResetFlag, "ZERO RESET FLAG=", "12345", "", "")                          \
    F(I32, lngDisplayLockFunction, "DISPLAY LOCK FUNCTION=", "0123456", "", "")            \
    F(I32, lngKeyLockFunction, "KEY LOCK FUNCTION=", "0123456", "", "")                    \
    F(F64, dblHighThreshold, "HIGH THRESHOLD LEVEL=", "0123456", "", "")                   \
    F(F64, dblLowThreshold, "LOW THRESHOLD LEVEL=", "0123456", "", "")                     \
    F(I32, lngMeasurementMode, "MEASUREMENT MODE=", "4", "", "")                           \
    F(I32, lngDistanceMeasurement, "DISTANCE MEASUREMENT=", "4", "", "")                   \
    F(F64, dblSensorDistance, "SENSOR DISTANCE=", "4", "", "")                             \
    F(I32, lngArea, "AREA=", "4", "", "")                                                  \
    F(F64, dblAreaSize, "AREA SIZE=", "4", "", "")                                         \
    F(I32, lngReferenceCh, "REFERENCE CH=", "4", "", "")                                   \
    F(I32, lngOutputType, "OUTPUT TYPE=", "4", "", "")                                     \
    F(I32, lngBankNumber, "BANK NUMBER=", "4", "", "")                                     \
    F(I32, lngBankNumberShown, "", "", "", "")                                             \
    F(I32, lngSensorForm, "SENSOR TYPE=", "5", "", "")                                     \
    F(I16, intMeasTime, "MEASTIME=", "6", "", "")                                          \
    F(I16, intCleanStandard, "CLEANSTANDARD=", "6", "", "")                                \
    F(I16, intPeakHold, "PEAKHOLD=", "6", "", "")                                          \
    F(I16, intWindControl, "WINDCONTROL=", "6", "", "")                                    \
    F(I16, intFbType, "FB TYPE=", "6", "", "")                                             \
    F(I16, intTargetClass, "TARGETCLASS=", "6", "", "")                                    \
    F(I16, intLowPowerWind, "LOW POWER WIND=", "6", "", "")                                \
    F(I16, intHighPowerWind, "HIGH POWER WIND=", "6", "", "")                              \
    F(I16, intHighPowerTime, "HIGH POWER TIME=", "6", "", "")                              \
    F(I16, intThreshSelect, "THRESHSELECT=", "6", "", "")                                  \
    F(I16, intSensitivity, "SENSITIVITY=", "6", "", "")                                    \
    F(I32, lngScaleTurnOver, "SCALE TURN OVER=", "3", "", "")                              \
    F(F64, dblSpan, "SPAN=", "3", "", "")                                                  \
    F(F64, dblSpanFactor, "", "", "", "")                                                  \
    F(I32, lngLinearAdjustDac1, "LinearAdjustDAC1=", "012345", "", "")                     \
    F(I32, lngLinearAdjustDac2, "LinearAdjustDAC2=", "012345", "", "")                     \
    F(I32, lngLinearAdjustOut1, "LinearAdjustOUT1=", "012345", "", "")                     \
    F(I32, lngLinearAdjustOut2, "LinearAdjustOUT2=", "012345", "", "")                     \
    F(I32, lngMeasure, "MEASURE=", "025", "", "")                                          \
    F(I32, lngMaterial, "MATERIAL=", "1235", "", "")                                       \
    F(F64, dblK1, "K1=", "1235", "", "")                                                   \
    F(F64, dblK2, "K2=", "1235", "", "")                                                   \
    F(F64, dblCalculationThick, "CALCULATION THICK =", "125", "", "")                      \
    F(I32, lngForfend, "FORFEND =", "1", "", "")                                           \
    F(I32, lngForfendAmplifier, "FORFEND AMPLIFER =", "1", "", "")                         \
    F(F64, dblSelfTriggerHysteresis, "SELF TRIGGER HYSTERESIS =", "1235", "", "")          \
    F(F64, dblSelfTriggerLevelHigh, "SELF TRIGGER LEVEL-HIGH=", "4", "", "")               \
    F(F64, dblSelfTriggerLevelLow, "SELF TRIGGER LEVEL-LOW=", "4", "", "")                 \
    F(I32, lngPoint, "DECIMAL POINT=", "0123456", "", "")                                  \
    F(I32, lngDirectPoint, "", "", "", "")                                                 \
    F(I32, lngScalingSubPoint, "", "", "", "")                                             \
    F(I32, lngThickPoint, "CALCULATION THICK DECIMAL =", "1235", "", "")                   \
    F(I32, lngWarningPoint, "", "", "", "")                                                \
    F(F64, dblPointFactor, "", "", "", "")                                                 \
    F(F64, dblDirectFactor, "", "", "", "")                                                \
    F(F64, dblScalingFactor, "", "", "", "")                                               \
    F(F64, dblScalingSubFactor, "", "", "", "")                                            \
    F(F64, dblThickFactor, "", "", "", "")                                                 \
    F(F64, dblWarningFactor, "", "", "", "")                                               \
    F(F64, dblValueMin, "", "", "", "")                                                    \
    F(F64, dblValueMax, "", "", "", "")                                                    \
    F(F64, dblRangeMax, "", "", "", "")                                                    \
    F(F64, dblRangeMin, "", "", "", "")                                                    \
    F(F64, dblDdMax, "DDMAX=", "012345", "", "")                                           \
    F(F64, dblDdMin, "DDMIN=", "012345", "", "")                                           \
    F(I32, lngCutters, "CUTTERS=", "12", "", "")
