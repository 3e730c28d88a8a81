/*
 * Runs the initialize page. After a Yes to the kind's question, the progress window is shown
 * modally, and a one-second single-shot timer runs the whole sequence inside that modal loop,
 * handing its steps to the settings window through WindowInitializeSteps. Any exception is
 * reported, the progress window is unloaded either way, and the Current Settings panel then shows
 * tab 1.
 */
#include "settings_screen/initialize_window.h"

#include "frame/core/messages.h"
#include "frame/shell/progress_window.h"
#include "link/settings_access.h"

#include <QLabel>
#include <QTimer>

namespace cfgscr {

namespace {

// The sequence on the settings window, its progress in the progress window.
class WindowInitializeSteps final : public InitializeSteps {
public:
    explicit WindowInitializeSteps(InitializeWindow& window) : window_(window) {}
    bool readBackPage(int page) override { return window_.readBackPage(page); }
    void layoutPage(int page) override { window_.layoutPage(page); }
    void refreshList() override { window_.refreshList(); }
    // Progress is drawn only while the progress window is loaded, and repainted at once so each
    // value shows while the sequence is still running.
    void progress(int percent) override
    {
        if (FrmLoging* p = shell::progressWindowIfLoaded()) {
            p->setProgress(percent);
            p->repaint();
        }
    }

private:
    InitializeWindow& window_;
};

} // namespace

void runInitializePage(QObject& context, InitializeWindow& window, InitializeKind kind,
                       lnk::SettingsAccess& settings)
{
    if (window.ask(initializeQuestion(kind)) != vbYes)
        return;
    // tmrShokiKa: the whole sequence runs in its first tick, inside the modal progress.
    QTimer tmrShokiKa;
    tmrShokiKa.setSingleShot(true);
    tmrShokiKa.setInterval(1000);
    FrmLoging& progress = frmLoging();
    progress.setWindowTitle(fncFenwickLoadResString(2004));
    progress.lblNaiyou->setText(fncFenwickLoadResString(2005));
    progress.setProgress(1);
    QObject::connect(&tmrShokiKa, &QTimer::timeout, &context, [&window, kind, &settings] {
        WindowInitializeSteps ops(window);
        try {
            runInitializeSequence(kind, ops, settings);
        } catch (const std::exception& e) {
            subReportError(e);
        }
        shell::unloadProgressWindow();
    });
    tmrShokiKa.start();
    progress.exec();
    // Stopped so that no tick comes after the modal loop has ended.
    tmrShokiKa.stop();
    window.showCurrentSettingsTab(1);
}

} // namespace cfgscr
