/*
 * Builds the offline channel header, a small fixed tool window whose combo lists each distinct
 * model label of the amplifier image. On load it fills the list, preselects the label of the first
 * channel's type while offline, and only then enables the box. A click naming a different valid
 * type for the current channel clears the graph's data, stores the type and loads its defaults. It
 * then rebuilds the settings window with its frame's repainting suspended.
 * createChannelHeaderOffline is the factory the registration uses.
 */
#include "monitoring/channel_header/channel_header_offline.h"

#include "frame/core/messages.h"
#include "frame/shell/screen_registry.h"
#include "frame/shell/screen_switching.h"
#include "frame/core/startup_globals.h"
#include "link/amp_catalogue.h"
#include "link/image_defaults.h"
#include "link/system_image.h"
#include "monitoring/channel_header/channel_change.h"
#include "monitoring/channel_header/channel_header_hooks.h"
#include "monitoring/shared/monitoring_services.h"
#include "monitoring/channel_header/channel_model_choice.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/label.h"
#include "platform/controls/mdi_main_form.h"
#include "platform/controls/spoken_label.h"
#include "platform/controls/screen_guards.h"
#include "texts/form_texts.h"

#include <exception>
#include <optional>

FrmCommonOffline::FrmCommonOffline(ctl::MdiMainForm* mainWindow, SettingsWindowState& settings,
                                   SettingsSetUp& setUp, mon::GraphService& graph, lnk::ImageDefaults& amp)
    : ctl::Form(QStringLiteral("frmCommonOffline"), mainWindow),
      settings_(settings),
      setUp_(setUp),
      graph_(graph),
      amp_(amp)
{
    setCaption(QStringLiteral("Amplifier"));
    setBorderStyle(ctl::kVbFixedToolWindow);
    move(0, 0, 175 * 15.0, 60 * 15.0);
    Label4 = new ctl::Label(QStringLiteral("Label4"), QStringLiteral("Model"), this);
    Label4->setBackStyle(0);
    Label4->setGeometry(4, 8, 44, 20);
    cmbAmp = new ctl::ComboBox(QStringLiteral("cmbAmp"), ctl::ComboBox::DropdownList, this);
    cmbAmp->setGeometry(50, 4, 118, 24);
    ctl::nameByLabel(cmbAmp, Label4);   // spoken by its label
    // Disabled until onLoad has filled the list; if loading throws it stays disabled, so no Click
    // runs on a half-filled box.
    cmbAmp->setEnabled(false);
    cmbAmp->onClick = [this] { cmbAmp_Click(); };

    onLoad = [this] {
        try {
            subSetFormTexts(name());
            // Cleared first so that loading again does not add the labels twice.
            cmbAmp->clear();
            const lnk::SystemImage& image = amp_.image();
            for (const QString& label : channelheader::distinctLabels(image.gAryAmpModelList))
                cmbAmp->addItem(label);
            if (image.gLngOnline == 0 && !image.gAryAmpType.empty()) {
                // The entry of the offline amplifier's type; its Click finds the same
                // type and changes nothing.
                const int index = channelheader::labelIndexForType(image.gAryAmpModelList, image.gAryAmpType[0]);
                // Checked because labelIndexForType gives -1 when no entry has the type.
                if (index >= 0 && index < cmbAmp->listCount())
                    cmbAmp->setListIndex(index);
            }
            cmbAmp->setEnabled(true);
        } catch (const std::exception& error) {
            subReportError(error);
        }
    };
    onActivate = [this] {
        // Only in screen mode 3, and only when claimSideWindowsRaise returns true, are frmCfgSub
        // and this header raised together.
        if (gBytScreenMode != 3 || !core::claimSideWindowsRaise())
            return;
        shell::raiseWindows({QStringLiteral("frmCfgSub"), name()}, this);
    };
}

void FrmCommonOffline::cmbAmp_Click()
{
    // Held in an optional so repainting stays suspended until return, and so it can be resumed
    // through reset before an error is shown.
    std::optional<ctl::RepaintSuspender> locked;
    try {
        lnk::SystemImage& image = amp_.image();
        const int entry = channelheader::findEntryByLabel(image.gAryAmpModelList, cmbAmp->text());
        // A label not in the model list changes nothing.
        if (entry < 0)
            return;
        const int type = channelheader::entryTypeCode(image.gAryAmpModelList[entry]);
        // An unknown type code, or a current channel outside gAryAmpType, leaves everything as it
        // is.
        if (!lnk::isAmpType(type) || image.gIntCurCh < 0 || image.gIntCurCh >= static_cast<int>(image.gAryAmpType.size()))
            return;
        // Choosing the type already set, as the load's preselection does, is a no-op.
        if (type == image.gAryAmpType[image.gIntCurCh])
            return;
        // The graph's data is cleared before the type changes, and the type is stored before its
        // defaults are loaded.
        core::clearOpenDialogs();
        graph_.clearData();
        image.gAryAmpType[image.gIntCurCh] = static_cast<int16_t>(type);
        amp_.loadDefaults(static_cast<int16_t>(type));
        // The tab is read before the unload so the same tab can be selected again once the window
        // is set up anew.
        const int tab = settings_.settingsSelectedTab();
        settings_.unloadSettings();
        settings_.reloadSettings();
        // The frame is taken after the reload, and only a non-null frame is suspended.
        if (QWidget* frame = settings_.settingsFrame())
            locked.emplace(frame);
        // After the switch with the current mode and 0, the item data and all settings are set up,
        // the old tab is reselected, and the hold option text comes last.
        subSwitchScreen(gBytScreenMode, 0);
        setUp_.subSetInitializeItemData();
        setUp_.cfg_SetteiAll();
        settings_.selectSettingsTab(tab);
        setUp_.subSetHoldOptionText();
    } catch (const std::exception& error) {
        // Repainting resumes before the error report is shown.
        locked.reset();
        subReportError(error);
    }
}

ctl::Form* mon::createChannelHeaderOffline(ctl::MdiMainForm* mainWindow, SettingsWindowState& settings,
                                           SettingsSetUp& setUp, GraphService& graph, lnk::ImageDefaults& amp)
{
    return new FrmCommonOffline(mainWindow, settings, setUp, graph, amp);
}
