/*
 * Forwards calls from the scaling, settings and wizard windows to the graph, the digital display,
 * the main screen and the settings-files texts.
 */
#include "app/screen_links.h"

#include "frame/shell/screen_registry.h"
#include "frame/shell/window_layout.h"
#include "monitoring/graph/graph_screen.h"
#include "monitoring/shared/monitoring_services.h"
#include "settings_files/value_texts.h"
#include "wizards/segment_value.h"
#include "wizards/wizard_openers.h"

QString startup::ProgramScalingHost::intensityModeText(int32_t mode)
{
    return sfile::fnkIntensityModeText(mode);
}

QString startup::ProgramScalingHost::calcFunctionText(int32_t value)
{
    return sfile::fnkCalcFunctionText(value);
}

QString startup::ProgramScalingHost::onOffTextInt(int16_t flag)
{
    return sfile::fnkOnOffTextInt(flag);
}

void startup::ProgramScalingHost::haltMonitoring()
{
    // Halts the graph monitor and stops the main screen's timer by setting its interval to 0.
    graph_.haltMonitor(true);
    shell::screenRegistry().modeScreen(ScreenMain).setTimerInterval(0);
}

void startup::ProgramSettingsOutside::setMainCaption(const QString& name)
{
    subSetMainCaption(name);
}

void startup::ProgramSettingsOutside::refreshGraphSettings()
{
    graph_.subReSetGrpDisplay(-1);
}

void startup::ProgramSettingsOutside::showThresholdDigits(int kind, double value, int digits)
{
    wiz::subShowSegmentValue(image_, kind, value, digits);
}

bool startup::ProgramSettingsOutside::digitalPolling()
{
    // Polling counts as running whenever the digital display's poll interval is non-zero, which
    // stopDigitalPolling sets back to 0.
    return monitoring_.digital().pollInterval() != 0;
}

void startup::ProgramSettingsOutside::stopDigitalPolling()
{
    monitoring_.digital().setPollInterval(0);
}

void startup::ProgramSettingsOutside::resumeDigitalPolling()
{
    monitoring_.digital().resumePolling();
}

void startup::SettingsWindowLinks::openWizard(const QString& window)
{
    // amp_ fills both amplifier-side arguments of the wizard opener.
    wiz::openWizardWindow(window, amp_, amp_, scaling_);
}

void startup::SettingsWindowLinks::setGraphCursors(double cursor1, double cursor2)
{
    graph_.setRangeCursors(cursor1, cursor2);
}

void startup::MonitorHaltReset::settingsRead()
{
    // Calls haltMonitor with false, where haltMonitoring passes true.
    graph_.haltMonitor(false);
}
