#pragma once
// The texts the comparison windows and the Setting Lists show for coded settings: one
// routine per setting, turning a code into a language text (or a verdict on a group of
// values). They live in this namespace so that they do not collide with the settings
// screen's own on/off and measure-mode helpers.
#include "link/param_table.h"
#include "link/system_image.h"

#include <QString>
#include <cstdint>

namespace sfile {

// The text of a language id as the language library of the run gives it (empty while
// none is loaded).
QString text(long id);

QString fnkOnOffText(int32_t code);
QString fnkOnOffTextInt(int16_t code);
QString fnkScaleTurnOverText(int32_t code);
QString fnkDelayHoldText(int32_t code);
QString fnkDifferentialText(int32_t code);
QString fnkForfendText(int32_t code);
QString fnkResetFunctionText(int32_t code);
QString fnkEconomicalText(int32_t code);
QString fnkReverseText(int32_t code);
QString fnkKeyLockText(int32_t code);
QString fnkMeasurementModeText(int32_t code);
QString fnkAreaText(int32_t code);
QString fnkReferenceChText(int32_t code);
QString fnkOutputTypeText(int32_t code);
QString fnkPeakHoldText(int32_t code);
QString fnkWindControlText(int32_t code);
QString fnkFbTypeText(int32_t code);
QString fnkSensitivityText(int32_t code);
QString fnkIntensityModeText(int32_t code);
QString fnkSensorFormText(int32_t code);
QString fnkDistanceMeasurementText(int32_t code);
QString fnkTriggerDirectionText(int32_t code);
QString fnkCleanStandardText(int32_t code);
QString fnkTargetClassText(int32_t code);
QString fnkThreshSelectText(int32_t code);
QString fnkCalcFunctionText(int32_t code);
QString fnkTimerFunctionText(int32_t code);
QString fnkGainSelectText(int32_t code);
QString fnkLowPowerWindText(int32_t code);
QString fnkHighPowerWindText(int32_t code);
QString fnkDisplayFiguresText(int32_t code);
QString fnkDisplayLockText(int32_t code);   // reads gLngEnglish
QString fnkSubdisplayTextType0(int32_t code);
QString fnkSubdisplayTextType1(int32_t code);
QString fnkSubdisplayTextType2(int32_t code);
QString fnkSubdisplayTextType3(int32_t code);
QString fnkSubdisplayTextType4(int32_t code);
QString fnkSubdisplayTextType5(int32_t code);
QString fnkSubdisplayTextType6(int32_t code);
QString fnkHoldText(const lnk::SystemImage& image, int32_t code);      // by the current channel's amplifier type
QString fnkTriggerText(const lnk::SystemImage& image, int32_t code);   // by the current channel's amplifier type
QString fnkMeasureModeText(int32_t code);
// Verdicts on the four monitor-focus values and the four linear-adjustment values of the
// parameter image (and its point factor, range ends and output 1).
QString fnkMonitorFocusText(const typParamImage& p, double input1, double input2, double output1, double output2);
QString fnkLinearAdjustText(const typParamImage& p);

// Nominal DAC code of an output level less dac: mode -1 the current table (3..21 mA),
// any other mode the voltage table (output codes 100..110); 0 outside the table.
int32_t fnkLinearAdjustDeviation(int32_t mode, int32_t dac, int32_t out);

// The routines with their context passed in.
QString holdText(int32_t code, int ampType);
QString triggerText(int32_t code, int ampType);
QString displayLockText(int32_t code, bool english);
QString monitorFocusText(double input1, double input2, double output1, double output2, double pointFactor,
                         double rangeMax, double rangeMin);
QString linearAdjustText(int32_t dac1, int32_t dac2, int32_t out1, int32_t out2, double output1);
// The sub-display text of an amplifier type (outside 0..6: empty).
QString subdisplayText(int ampType, int32_t code);

// Every language id the routines can ask for (for the check that both libraries hold
// them).
QList<long> valueTextIds();

// The text of a code by a parameter's routine (empty for a parameter without one); the hold
// and trigger texts by the amplifier type of the current channel (channelType).
QString codeText(lnk::ParamText routine, int32_t code, int channelType);

// Output 1 of the monitor focus in 100..110 is a voltage output code.
bool isVoltageOutput(double output1);

} // namespace sfile
