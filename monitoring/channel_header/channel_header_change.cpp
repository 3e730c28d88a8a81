#include "monitoring/channel_header/channel_header_change.h"

#include "frame/shell/main_window.h"
#include "frame/core/messages.h"
#include "frame/shell/screen_registry.h"
#include "frame/shell/screen_switching.h"
#include "frame/core/startup_globals.h"
#include "link/command_builders.h"
#include "link/param_image.h"
#include "monitoring/channel_header/channel_header.h"
#include "monitoring/channel_header/channel_header_hooks.h"
#include "monitoring/channel_header/channel_wait_box.h"
#include "monitoring/digital/digital_display.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/screen_guards.h"

#include <QMenu>
#include <QToolBar>

namespace {

FrmDigMain* createdDisplay()
{
    return dynamic_cast<FrmDigMain*>(shell::screenIfCreated(QStringLiteral("frmDigMain")));
}

// The toolbar and the File, Option and Help menus of the main window the header lives in.
void enableToolbarAndMenus(FrmCommon& header, bool enabled)
{
    auto* main = dynamic_cast<FrmMAIN*>(header.mdiParent());
    if (!main)
        return;
    if (main->barToolbar)
        main->barToolbar->setEnabled(enabled);
    for (QMenu* menu : {main->M_FILE, main->M_OPTION, main->M_HELP}) {
        if (menu)
            menu->menuAction()->setEnabled(enabled);
    }
}

} // namespace

channelheader::ChangeServices mon::channelChangeServices(FrmCommon& header)
{
    ChannelHeaderHooks& hooks = mon::channelHeaderHooks();
    channelheader::ChangeServices s;
    s.screenMode = [] { return static_cast<int>(gBytScreenMode); };
    s.settingsOpenPage = [&hooks] { return hooks.settingsSelectedTab() - 1; };
    s.settingsCheck = [&hooks](int page) { return hooks.cfg_Koushin_Chk(page); };
    s.settingsApply = [&hooks](int page, int keep) { hooks.cfg_Koushin_Se(page, keep); };
    s.settingsVisible = [&hooks] { return hooks.settingsVisible(); };
    s.unloadSettings = [&hooks] { hooks.unloadSettings(); };
    s.digTimerInterval = [] {
        FrmDigMain* display = createdDisplay();
        return display ? display->pollInterval() : 0;
    };
    s.setDigTimerInterval = [](int interval) {
        if (FrmDigMain* display = createdDisplay())
            display->setPollInterval(interval);
    };
    s.graphRunning = [&hooks] { return hooks.graphRunning(); };
    s.stopGraph = [&hooks] { hooks.stopGraph(); };
    s.restartGraph = [&hooks] { hooks.restartGraph(); };
    s.dispChannel = [&header](int channel) { header.subDispChannel(channel); };
    s.modelIndex = [&header] { return header.cmbAmp->listIndex(); };
    s.setModelIndex = [&header](int index) {
        if (index >= -1 && index < header.cmbAmp->listCount())
            header.cmbAmp->setListIndex(index);
    };
    s.selectChannelQuietly = [&header](int channel) { header.selectChannelQuietly(channel); };
    s.showWaitBox = [](bool shown) { shown ? mon::showChannelWaitBox() : mon::hideChannelWaitBox(); };
    s.enableToolbar = [&header](bool enabled) { enableToolbarAndMenus(header, enabled); };
    s.mousePointer = [] { return ctl::screenMousePointer(); };
    s.setMousePointer = [](int pointer) { ctl::setScreenMousePointer(pointer); };
    s.readIntensityMode = [](int channel, double& value) {
        return fnkReadParam(QStringLiteral("8004"), channel, value, FormatByte);
    };
    s.imageIntensityMode = [] { return static_cast<long>(gTypParamImage.lngIntensityMode); };
    s.switchScreen = [](int mode) { subSwitchScreen(static_cast<unsigned char>(mode), -1); };
    s.reportError = [](const QString& description) { subReportError(description); };
    return s;
}
