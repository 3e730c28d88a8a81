// Entry of the firmware updater Sondrel.
#include "platform/controls/qt_message_box.h"
#include "platform/message_box.h"
#include "updater/command_line.h"
#include "updater/frm_language.h"
#include "updater/frm_startup.h"
#include "updater/messages.h"
#include "updater/setting_read.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // --help and --version answer on the terminal and end: no window, no display needed.
    if (const plat::CommandLineRequest request = plat::commandLineRequest(plat::argumentsOf(argc, argv));
        request != plat::CommandLineRequest::Run) {
        QCoreApplication app(argc, argv);
        return upd::answerCommandLine(request);
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Sondrel"));
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(upd::programIcon());
    ctl::QtMessageBoxService boxes;
    plat::setMessageBoxService(&boxes);
    upd::installLinkHooks();
    struct LanguageWindow final : upd::LanguageChoice {
        void showLanguageWindow() override { upd::showLanguageWindow(); }
    } languageWindow;
    upd::setLanguageChoice(&languageWindow);

    upd::FrmStartUp startUp;
    startUp.load();
    return app.exec();
}
