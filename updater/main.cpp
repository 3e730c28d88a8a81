// Entry of the firmware updater Sondrel.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setObjectName(QStringLiteral("frmSondrel"));
    window.setWindowTitle(QStringLiteral("Sondrel"));
    window.show();
    return app.exec();
}
