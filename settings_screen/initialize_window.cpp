#include "settings_screen/initialize_window.h"

#include "frame/core/messages.h"
#include "frame/shell/progress_window.h"
#include "link/command_builders.h"
#include "link/link_codes.h"
#include "link/link_state.h"
#include "link/read_all.h"
#include "platform/controls/tab_strip.h"
#include "settings_screen/cfg_sensor_window.h"
#include "settings_screen/cfg_window.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>

namespace cfgscr {

namespace {

FrmCfgSensor* sensorWindow()
{
    for (QWidget* w : QApplication::allWidgets())
        if (auto* s = dynamic_cast<FrmCfgSensor*>(w); s && s->objectName() == QLatin1String("frmCfgSensor"))
            return s;
    return nullptr;
}

} // namespace

void runInitializePage(FrmCfg& window, InitializeKind kind)
{
    if (window.message(initializeQuestion(kind), {}, {}) != vbYes)
        return;
    // tmrShokiKa: the whole sequence runs in its first tick, inside the modal progress.
    QTimer tmrShokiKa;
    tmrShokiKa.setSingleShot(true);
    tmrShokiKa.setInterval(1000);
    FrmLoging& progress = frmLoging();
    progress.setWindowTitle(fncFenwickLoadResString(2004));
    progress.lblNaiyou->setText(fncFenwickLoadResString(2005));
    progress.setProgress(1);
    QObject::connect(&tmrShokiKa, &QTimer::timeout, &window, [&window, kind] {
        InitializeOps ops;
        ops.sendOperation = [](const QString& op) { return fnkSendOperation(op, gIntCurCh); };
        // Offline nothing answers: a read would clear the image that the defaults or a
        // loaded file filled, so the image stays as it is (the read-backs then end the
        // sequence without a relayout).
        ops.readTypeBlock = [] { return gLngOnline == 0 || lnk::readBlockOfType(lnk::ampTypeOf(gIntCurCh), -1); };
        ops.readBackPage = [&window](int page) { return window.cfg_SetteiUpdate(page); };
        ops.layoutPage = [&window](int page) { window.cfg_Settei(page); };
        ops.refreshList = [&window] { window.cfg_Sensor_Hyoji(window.selectedPage()); };
        ops.resetCalculationMode = [] { resetCalculationModeOfTwoChannels(); };
        ops.sendAfterChange = [] { fnkSendOperation(enmOperationCode::OpAfterChange, 0, QStringLiteral("0000"), 1); };
        ops.progress = [](int percent) {
            if (FrmLoging* p = shell::progressWindowIfLoaded()) {
                p->setProgress(percent);
                p->repaint();
            }
        };
        try {
            runInitializeSequence(kind, ops);
        } catch (const std::exception& e) {
            subReportError(e);
        }
        shell::unloadProgressWindow();
    });
    tmrShokiKa.start();
    progress.exec();
    tmrShokiKa.stop();
    if (FrmCfgSensor* sensor = sensorWindow(); sensor && sensor->tabSensor)
        sensor->tabSensor->setSelectedIndex(1);
}

} // namespace cfgscr
