/*
 * Builds the Save/Load Wave panel: a fixed tool window with an inner frame holding two buttons.
 * Each button's click handler runs the save or the load inside core::guarded. The lambdas keep
 * references to save, shown, graph and amp, which is why those objects must outlive the panel.
 * createWavePanel only constructs the panel.
 */
#include "monitoring/wave/wave_panel.h"

#include "frame/core/interface_state.h"
#include "frame/core/language_library.h"
#include "frame/core/messages.h"
#include "monitoring/shared/monitoring_services.h"
#include "monitoring/wave/wave_save.h"
#include "link/image_defaults.h"
#include "platform/controls/command_button.h"
#include "platform/controls/frame.h"
#include "platform/controls/mdi_main_form.h"
#include "texts/form_texts.h"
#include "lang/message_ids.h"

FrmGrpSub::FrmGrpSub(ctl::MdiMainForm* mainWindow, wave::SaveSteps& save, wave::ShownFile& shown,
                     mon::GraphService& graph, lnk::ImageDefaults& amp)
    : ctl::Form(QStringLiteral("frmGrpSub"), mainWindow)
{
    // The panel's title is part of its design, in the language of the run.
    setCaption(core::designTextInLanguage(msg::kSaveLoadWave, QStringLiteral("Save/Load Wave")));
    setBorderStyle(ctl::kVbFixedToolWindow);
    setControlBox(false);
    move(0, 0, 187 * 15.0, 57 * 15.0);
    innerFrame = new ctl::Frame(QStringLiteral("frmGrpSub"), QString(), this);
    innerFrame->setBorderStyle(0);
    innerFrame->setGeometry(0, 0, 187, 36);
    // The tool window's caption leaves 29 pixels of its 57: the two buttons stand side by
    // side near the top.
    cmdHakeiHozon = new ctl::CommandButton(QStringLiteral("cmdHakeiHozon"), QStringLiteral("Save Wave"), innerFrame);
    cmdHakeiHozon->setGeometry(6, 2, 80, 26);
    cmdHakeiYobi = new ctl::CommandButton(QStringLiteral("cmdHakeiYobi"), QStringLiteral("Load Wave"), innerFrame);
    cmdHakeiYobi->setGeometry(90, 2, 80, 26);

    // Texts are set when the panel loads. The side panels are raised at once only when
    // claimSideWindowsRaise grants it; each activation later calls raiseSidePanels.
    onLoad = [&graph] {
        subSetFormTexts(QStringLiteral("frmGrpSub"));
        if (core::claimSideWindowsRaise()) {
            graph.raiseSidePanelsNow();
        }
    };
    onActivate = [&graph] { graph.raiseSidePanels(); };
    cmdHakeiHozon->onClick = [&save, &shown, &graph, &amp] {
        // The amplifier image is read at click time, so a save writes the settings in force at
        // that moment.
        core::guarded([&] { wave::saveWave(save, shown, graph, amp.image()); });
    };
    cmdHakeiYobi->onClick = [&shown, &graph, &amp] {
        core::guarded([&] {
            // afterRun follows only a load that returned true; a cancelled or refused load leaves
            // the graph untouched.
            if (wave::loadWave(amp, shown, graph))
                graph.afterRun();
        });
    };
}

FrmGrpSub* wave::createWavePanel(ctl::MdiMainForm* mainWindow, SaveSteps& save, ShownFile& shown,
                                 mon::GraphService& graph, lnk::ImageDefaults& amp)
{
    return new FrmGrpSub(mainWindow, save, shown, graph, amp);
}
