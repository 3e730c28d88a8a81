// Entry of Qel Monitor.
#include "app/entry.h"
#include "platform/controls/qt_message_box.h"
#include "platform/message_box.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ctl::QtMessageBoxService boxes;
    plat::setMessageBoxService(&boxes);
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    const int code = startup::runMain(arguments);
    plat::setMessageBoxService(nullptr);
    return code;
}
