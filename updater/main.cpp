// Entry of the firmware updater Sondrel.
#include "platform/controls/qt_message_box.h"
#include "link/amplifier.h"
#include "link/link_config.h"
#include "platform/message_box.h"
#include "platform/serial_port.h"
#include "updater/command_line.h"
#include "updater/frm_language.h"
#include "updater/frm_startup.h"
#include "updater/link_services.h"
#include "updater/messages.h"
#include "updater/setting_read.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // --help, --version and an unknown option answer on the terminal and end: no window,
    // no display needed.
    const QStringList arguments = plat::argumentsOf(argc, argv);
    if (const plat::CommandLineRequest request = plat::commandLineRequest(arguments);
        request != plat::CommandLineRequest::Run) {
        QCoreApplication app(argc, argv);
        return upd::answerCommandLine(request, plat::unknownOption(arguments));
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Sondrel"));
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(upd::programIcon());
    ctl::QtMessageBoxService boxes;
    plat::setMessageBoxService(&boxes);
    // The updater's amplifier: its port and the updater's side of the link, for the whole
    // run; the windows, the transfer and the messages are handed its role
    // (lnk::FirmwareTransfer). The link runs the updater's build (lnk::LinkConfig).
    upd::UpdaterMessages linkMessages;
    upd::UpdaterEnds ends;
    upd::UpdaterPacing pacing;
    plat::SerialPort linkPort;
    lnk::Amplifier amplifier(linkPort, lnk::LinkServices{linkMessages, ends, pacing, pacing},
                             lnk::LinkConfig::updater());
    struct LanguageWindow final : upd::LanguageChoice {
        explicit LanguageWindow(lnk::FirmwareTransfer& amp) : amp(amp) {}
        int userDefaultLangId() const override { return upd::systemLangId(); }
        void showLanguageWindow() override { upd::showLanguageWindow(amp); }
        lnk::FirmwareTransfer& amp;
    } languageWindow(amplifier);

    upd::FrmStartUp startUp(amplifier, languageWindow);
    startUp.load();
    return app.exec();
}
