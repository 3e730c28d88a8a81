// Entry of Qel Monitor.
#include "frame/startup/command_line.h"
#include "app/entry.h"
#include "platform/controls/qt_message_box.h"
#include "platform/message_box.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // --help and --version answer on the terminal and end: no window, no display needed.
    if (const plat::CommandLineRequest request = plat::commandLineRequest(plat::argumentsOf(argc, argv));
        request != plat::CommandLineRequest::Run) {
        QCoreApplication app(argc, argv);
        return startup::answerCommandLine(request);
    }
    QApplication app(argc, argv);
    ctl::QtMessageBoxService boxes;
    plat::setMessageBoxService(&boxes);
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    const int code = startup::runMain(arguments);
    plat::setMessageBoxService(nullptr);
    return code;
}
