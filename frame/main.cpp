// Entry of Qel Monitor.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setObjectName(QStringLiteral("frmMAIN"));
    window.setWindowTitle(QStringLiteral("Varnholt"));
    window.showMaximized();
    // The exit code of the event loop becomes the process exit status.
    return app.exec();
}
