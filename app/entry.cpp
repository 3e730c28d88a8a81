#include "app/entry.h"
#include "app/program.h"
#include "app/program_startup_steps.h"

#include "frame/core/program_end.h"
#include "frame/core/startup_globals.h"
#include "frame/startup/application_look.h"
#include "frame/startup/program_language.h"
#include "frame/startup/startup_window.h"

#include <QApplication>

int startup::runMain(const QStringList& arguments, plat::MessageBoxService& boxes)
{
    // The program's first closer runs after every other one: it leaves every running
    // event loop (modal dialogs included); when the end came before the main loop, the
    // loop is not entered.
    core::registerCloser(QStringLiteral("event loops"), [] { QCoreApplication::exit(0); });
    fnkInitMain();
    startup::applyApplicationLook(gLngEnglish == LangJapanese);
    // The program's parts for the whole run: its amplifier, its boxes and its screens,
    // registered once.
    Program program(boxes);
    ProgramStartupSteps steps(program.amplifier(), program.monitoring());
    FrmStartUp* startUp = new FrmStartUp(program.amplifier(), steps, arguments);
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
