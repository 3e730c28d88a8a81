#include "app/entry.h"
#include "app/screen_wiring.h"
#include "app/application_look.h"

#include "frame/core/language_rule.h"
#include "frame/core/messages.h"
#include "frame/core/own_strings.h"
#include "frame/core/program_end.h"
#include "app/program_hooks.h"
#include "frame/core/startup_globals.h"
#include "app/startup_window.h"
#include "link/serial_link.h"
#include "platform/serial_port.h"

#include <QApplication>
#include <exception>

void subSelectLanguage()
{
    try {
        const bool english = core::chooseEnglish();
        gLngEnglish = english ? LangEnglish : LangJapanese;
        gStrLangCode = english ? QStringLiteral("ENG") : QStringLiteral("JPN");
        gIntResOffset = english ? 10000 : 0;
    } catch (...) {
        // Ignored: the language stays as far as it was set.
    }
}

void subSetFileNames()
{
    try {
        gStrObjectInfoDefFile = QStringLiteral("ObjectInfoDef@@@.ini").replace(QStringLiteral("@@@"), gStrLangCode);
        gStrObjectInfoLastFile = QStringLiteral("ObjectInfoLast.ini");
        gStrLabelFile = QStringLiteral("Label@@@.ini").replace(QStringLiteral("@@@"), gStrLangCode);
    } catch (...) {
    }
}

bool fnkInitMain()
{
    subSelectLanguage();
    subSetFileNames();
    return true;
}

int startup::runMain(const QStringList& arguments)
{
    fnkInitMain();
    startup::applyApplicationLook(gLngEnglish == LangJapanese);
    // The program's link: its port and the program's side of the link, for the whole run.
    startup::ProgramLinkServices linkServices;
    plat::SerialPort linkPort;
    const lnk::ProgramLink link(linkPort, lnk::servicesOf(linkServices));
    startup::installGraphFailureReport();
    startup::registerScreens();
    // The one exit path closes the serial port whatever ended the program.
    core::registerCloser(QStringLiteral("serial port"), [] { subClosePort(); });
    FrmStartUp* startUp = new FrmStartUp(arguments);
    startUp->load();
    int code = 0;
    if (!core::programEnding())
        code = QApplication::exec();
    // Whatever ended the loop, the one exit path runs (once).
    subFreeResourceEnd();
    delete startUp;
    return code;
}
