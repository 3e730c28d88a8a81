#pragma once
// Changing the current channel from the channel header, as a sequence over the
// services it needs: settling the open settings page, stopping the polling of the
// screen in front, identifying the new channel's model, the wait box and the disabled
// toolbar, the intensity-mode read of a type-0 channel and the switch that re-reads
// everything. A change that fails puts the previous channel back and restarts the
// polling it stopped.
#include <QString>

class SettingsWindowState;
class SettingsPageChecks;
namespace lnk {
class SettingsAccess;
}
namespace mon {
class DigitalService;
class GraphService;
}

namespace channelheader {

// The header a change is started from: it identifies the model of a channel in its model
// box and selects a channel in its list without starting a change; while the change
// runs it shows the wait box and holds the main window's toolbar and menus.
class ChangeHeader {
public:
    virtual ~ChangeHeader() = default;
    virtual void subDispChannel(int channel) = 0;
    // The model box selection.
    virtual int modelIndex() = 0;
    virtual void setModelIndex(int index) = 0;
    virtual void selectChannelQuietly(int channel) = 0;
    virtual void showWaitBox(bool shown) = 0;
    virtual void enableToolbarAndMenus(bool enabled) = 0;
};

// What a change needs of the program beyond the screens it is handed; each default is
// what a change sees of a program without that part.
class ChangeServices {
public:
    virtual ~ChangeServices() = default;
    // Switches to the screen of the mode again with a full refresh.
    virtual void switchScreen(int /*mode*/) {}
};

// What a change works on, each reached as itself: the header it was started from, the
// settings window (its open page settled, unloaded while shown), the digital display's
// service (its polling stopped and restarted through its poll interval), the
// graph's acquisition, the program, and the amplifier's settings (the INTENSITY MODE
// of a type-0 channel, "8004", one byte).
struct ChangeParts {
    ChangeHeader& header;
    SettingsWindowState& settings;
    SettingsPageChecks& checks;
    mon::DigitalService& display;
    mon::GraphService& graph;
    ChangeServices& program;
    lnk::SettingsAccess& amplifier;
};

// Outcome of a change.
enum class ChangeResult { Changed, ReadFailed, Error };

// Runs the change to `channel` (the number of the chosen combo entry) from the screen
// in front (gBytScreenMode).
ChangeResult changeChannel(int channel, const ChangeParts& parts);

// The counter written at exit as the sub-display choice, moved by a type-0 channel's
// INTENSITY MODE: the new channel in mode 1 (and the old not) lowers it unless it is 0;
// the old channel in mode 1 (and the new not) raises it.
int adjustedSubDigital(int counter, long imageMode, long readMode);

} // namespace channelheader
