// Entry of Qel Monitor.
#include "frame/startup/command_line.h"
#include "app/entry.h"
#include "platform/controls/qt_message_box.h"
#include "platform/message_box.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // --help, --version and an unknown option answer on the terminal and end: no window,
    // no display needed.
    const QStringList given = plat::argumentsOf(argc, argv);
    if (const plat::CommandLineRequest request = plat::commandLineRequest(given, startup::ownOptions());
        request != plat::CommandLineRequest::Run) {
        QCoreApplication app(argc, argv);
        return startup::answerCommandLine(request, plat::unknownOption(given, startup::ownOptions()));
    }
    QApplication app(argc, argv);
    ctl::QtMessageBoxService boxes;
    plat::setMessageBoxService(&boxes);
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    const int code = startup::runMain(arguments, boxes);
    plat::setMessageBoxService(nullptr);
    return code;
}
