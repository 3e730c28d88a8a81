/*
 * Gives the link its program-side services by forwarding each call to the program's message,
 * report, close and pacing routines, and shows message boxes through the service the program
 * started with. The end routines first ask startAmplifier whether the start is still running,
 * which changes how the program ends and what exit status it leaves.
 */
#include "app/program_hooks.h"

#include "frame/config/app_config.h"
#include "frame/core/language_library.h"
#include "frame/core/messages.h"
#include "frame/shell/program_close.h"
#include "frame/shell/progress_window.h"
#include "frame/startup/start_failure.h"
#include "frame/startup/warm_up.h"
#include "link/comm_log.h"
#include "platform/vb_number.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScopeGuard>
#include <QTimer>

long startup::ProgramLinkServices::messageBox(long id, long style, const QString& i1, const QString& i2,
                                              const QString& i3)
{
    return fnkMessageBox(id, style, i1, i2, i3);
}

QString startup::ProgramLinkServices::resString(long id)
{
    return fncFenwickLoadResString(id);
}

void startup::ProgramLinkServices::reportError(const QString& description)
{
    subReportError(description);
}

long startup::ProgramLinkServices::exchangeBox(lnk::Amplifier& amp, long id, long style, const QString& i1,
                                               const QString& i2, const QString& i3)
{
    return fnkMessageBox(amp, id, style, i1, i2, i3);
}

void startup::ProgramLinkServices::exchangeError(lnk::Amplifier& amp, const QString& description)
{
    subReportError(amp, description);
}

int startup::ProgramMessageBoxes::show(const plat::MessageBoxRequest& request)
{
    if (request.lastCommand == plat::MbLastCommand::Nothing)
        return shown_.show(request);
    // A box tied to a command notes its id, and whether it forgets that command, before it is
    // shown. The scope guard then forgets the answered command once show returns, even if it
    // leaves by an exception.
    lnk::noteBoxAnswer(amp_, request.messageId, request.lastCommand == plat::MbLastCommand::ForgetsLastCommand);
    const auto forget = qScopeGuard([this] { lnk::forgetAnsweredCommand(amp_); });
    return shown_.show(request);
}

void startup::ProgramLinkServices::appEnd()
{
    // During the start the link ends the program only where the start cannot go on: the
    // user hears what came back and the exit status says so.
    if (lnk::Amplifier* start = startup::startAmplifier()) {
        // While the start runs, the start's own failure path ends the program instead of
        // subAppEnd.
        startup::endStartOnAmplifierFailure(*start);
        return;
    }
    subAppEnd();
}

void startup::ProgramLinkServices::endAtOnce()
{
    // A controller of another model (message 419) during the start: it cannot go on.
    if (startup::startAmplifier())
        core::setExitStatus(core::ExitStatus::AmplifierSystem);
    core::endProcessNow();
}

void startup::ProgramLinkServices::closeProgram(lnk::SystemImage& state)
{
    shell::requestClose(state);
}

void startup::ProgramLinkServices::closeProgramTold(lnk::SystemImage& state)
{
    // The line lost for good: a start then could not go on.
    if (startup::startAmplifier())
        core::setExitStatus(core::ExitStatus::AmplifierSystem);
    shell::requestClose(state, false);
}

void startup::ProgramLinkServices::processEvents()
{
    QCoreApplication::processEvents();
}

void startup::ProgramLinkServices::whileReplyComes()
{
    startup::runNextWarmUp();
}

void startup::ProgramLinkServices::progress(int percent)
{
    // Nothing happens while no progress window is loaded; repaint draws the new value at once,
    // without waiting for the event loop.
    if (FrmLoging* window = shell::progressWindowIfLoaded()) {
        window->setProgress(percent);
        window->repaint();
    }
}

long startup::ProgramLinkServices::currentBank(long configSet)
{
    // An unknown configuration set reports bank 0.
    if (!cfg::isConfigSet(static_cast<int32_t>(configSet)))
        return 0;
    return cfg::configSet(static_cast<int32_t>(configSet)).record.lngCurrentBank;
}
