#include "app/entry.h"
#include "app/program_hooks.h"
#include "app/program_startup_steps.h"
#include "app/read_all_wiring.h"
#include "app/screen_wiring.h"

#include "frame/core/messages.h"
#include "frame/core/program_end.h"
#include "frame/core/startup_globals.h"
#include "frame/startup/application_look.h"
#include "frame/startup/program_language.h"
#include "frame/startup/startup_window.h"
#include "link/amplifier.h"
#include "monitoring/shared/graph/graph_model.h"
#include "link/serial_link.h"
#include "platform/serial_port.h"

#include <QApplication>
#include <QScopeGuard>

int startup::runMain(const QStringList& arguments)
{
    // The program's first closer runs after every other one: it leaves every running
    // event loop (modal dialogs included); when the end came before the main loop, the
    // loop is not entered.
    core::registerCloser(QStringLiteral("event loops"), [] { QCoreApplication::exit(0); });
    fnkInitMain();
    startup::applyApplicationLook(gLngEnglish == LangJapanese);
    // The graph's state, for the whole run: the graph screen keeps it and writes it; a
    // default set read over the link shows one wave in it through the graph.
    mon::GraphModel graphModel;
    // The program's link: its port and the program's side of the link, for the whole run.
    startup::ProgramLinkServices linkServices;
    startup::ProgramLinkParts linkParts(startup::monitoringServices());
    plat::SerialPort linkPort;
    // The link's boxes answer its exchanges (the communication log notes the command).
    lnk::Amplifier amplifier(linkPort, linkParts.servicesWith(linkServices));
    // So do the boxes the screens show by themselves, for the program's last exchange.
    startup::ProgramBoxNotes boxNotes(amplifier);
    core::setBoxAnswerNotes(&boxNotes);
    const auto takeBackBoxNotes = qScopeGuard([] { core::setBoxAnswerNotes(nullptr); });
    // The screens are registered once, for the whole run.
    startup::registerProgramScreens(graphModel, amplifier);
    // The one exit path closes the serial port whatever ended the program; the closer
    // goes with the amplifier.
    const int portCloser =
        core::registerCloser(QStringLiteral("serial port"), [&amplifier] { subClosePort(amplifier); });
    const auto forgetPortCloser = qScopeGuard([portCloser] { core::unregisterCloser(portCloser); });
    ProgramStartupSteps steps(amplifier, startup::monitoringServices());
    FrmStartUp* startUp = new FrmStartUp(amplifier, steps, arguments);
    startUp->load();
    int code = 0;
    if (!core::programEnding())
        code = QApplication::exec();
    // Whatever ended the loop, the one exit path runs (once).
    subFreeResourceEnd();
    delete startUp;
    // A start that could not go on says why in the exit status.
    return code != 0 ? code : core::exitStatus();
}
