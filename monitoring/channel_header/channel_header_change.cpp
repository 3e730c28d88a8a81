#include "monitoring/channel_header/channel_header_change.h"

#include "frame/shell/main_window.h"
#include "frame/core/messages.h"
#include "frame/shell/screen_registry.h"
#include "frame/shell/screen_switching.h"
#include "frame/core/startup_globals.h"
#include "link/amplifier.h"
#include "link/command_builders.h"
#include "link/param_image.h"
#include "monitoring/channel_header/channel_header.h"
#include "monitoring/channel_header/channel_header_hooks.h"
#include "monitoring/shared/monitoring_services.h"
#include "monitoring/channel_header/channel_wait_box.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/screen_guards.h"

#include <QMenu>
#include <QToolBar>

namespace {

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

using mon::HeaderChangeServices;

int HeaderChangeServices::screenMode()
{
    return static_cast<int>(gBytScreenMode);
}

int HeaderChangeServices::settingsOpenPage()
{
    return settings_.settingsSelectedTab() - 1;
}

bool HeaderChangeServices::settingsCheck(int page)
{
    return checks_.cfg_Koushin_Chk(page);
}

void HeaderChangeServices::settingsApply(int page, int keep)
{
    checks_.cfg_Koushin_Se(page, keep);
}

bool HeaderChangeServices::settingsVisible()
{
    return settings_.settingsVisible();
}

void HeaderChangeServices::unloadSettings()
{
    settings_.unloadSettings();
}

// The digital display's polling, through its mode screen.
int HeaderChangeServices::digTimerInterval()
{
    return shell::screenRegistry().modeScreen(ScreenMain).timerInterval();
}

void HeaderChangeServices::setDigTimerInterval(int interval)
{
    shell::screenRegistry().modeScreen(ScreenMain).setTimerInterval(interval);
}

bool HeaderChangeServices::graphRunning()
{
    return graph_.running();
}

void HeaderChangeServices::stopGraph()
{
    graph_.stopRun();
}

void HeaderChangeServices::restartGraph()
{
    graph_.restartTimer();
}

void HeaderChangeServices::dispChannel(int channel)
{
    header_.subDispChannel(channel);
}

int HeaderChangeServices::modelIndex()
{
    return header_.cmbAmp->listIndex();
}

void HeaderChangeServices::setModelIndex(int index)
{
    if (index >= -1 && index < header_.cmbAmp->listCount())
        header_.cmbAmp->setListIndex(index);
}

void HeaderChangeServices::selectChannelQuietly(int channel)
{
    header_.selectChannelQuietly(channel);
}

void HeaderChangeServices::showWaitBox(bool shown)
{
    shown ? mon::showChannelWaitBox() : mon::hideChannelWaitBox();
}

void HeaderChangeServices::enableToolbar(bool enabled)
{
    enableToolbarAndMenus(header_, enabled);
}

int HeaderChangeServices::mousePointer()
{
    return ctl::screenMousePointer();
}

void HeaderChangeServices::setMousePointer(int pointer)
{
    ctl::setScreenMousePointer(pointer);
}

QString HeaderChangeServices::readIntensityMode(int channel, double& value)
{
    return fnkReadParam(lnk::programAmplifier(), QStringLiteral("8004"), channel, value, FormatByte);
}

long HeaderChangeServices::imageIntensityMode()
{
    return static_cast<long>(gTypParamImage.lngIntensityMode);
}

void HeaderChangeServices::switchScreen(int mode)
{
    subSwitchScreen(static_cast<unsigned char>(mode), -1);
}

void HeaderChangeServices::reportError(const QString& description)
{
    subReportError(description);
}
