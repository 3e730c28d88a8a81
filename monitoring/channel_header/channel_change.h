#pragma once
// Changing the current channel from the channel header, as a sequence over the
// services it needs: settling the open settings page, stopping the polling of the
// screen in front, identifying the new channel's model, the wait box and the disabled
// toolbar, the intensity-mode read of a type-0 channel and the switch that re-reads
// everything. A change that fails puts the previous channel back and restarts the
// polling it stopped.
#include <QString>
#include <functional>

namespace channelheader {

struct ChangeServices {
    // Screen in front (enmScreenMode).
    std::function<int()> screenMode = [] { return 0; };
    // Settings screen: open page (0..9), its check (false = a field is invalid) and the
    // offer to apply its changed fields (keep flag 0: No discards the edits).
    std::function<int()> settingsOpenPage = [] { return 0; };
    std::function<bool(int page)> settingsCheck = [](int) { return false; };
    std::function<void(int page, int keep)> settingsApply = [](int, int) {};
    std::function<bool()> settingsVisible = [] { return false; };
    std::function<void()> unloadSettings = [] {};
    // Digital display polling timer interval (0 = stopped).
    std::function<int()> digTimerInterval = [] { return 0; };
    std::function<void(int interval)> setDigTimerInterval = [](int) {};
    // Graph acquisition: running?, stop, start again.
    std::function<bool()> graphRunning = [] { return false; };
    std::function<void()> stopGraph = [] {};
    std::function<void()> restartGraph = [] {};
    // Identifies the model of a channel in the model box; the model box selection.
    std::function<void(int channel)> dispChannel = [](int) {};
    std::function<int()> modelIndex = [] { return -1; };
    std::function<void(int index)> setModelIndex = [](int) {};
    // Selects the channel in the channel combo without starting a change.
    std::function<void(int channel)> selectChannelQuietly = [](int) {};
    // The wait box, the toolbar with its three menus, the mouse pointer.
    std::function<void(bool shown)> showWaitBox = [](bool) {};
    std::function<void(bool enabled)> enableToolbar = [](bool) {};
    std::function<int()> mousePointer = [] { return 0; };
    std::function<void(int pointer)> setMousePointer = [](int) {};
    // INTENSITY MODE ("8004", one byte) of a channel: the response code.
    std::function<QString(int channel, double& value)> readIntensityMode =
        [](int, double&) { return QStringLiteral("0000"); };
    // INTENSITY MODE of the parameter image (still the previous channel's).
    std::function<long()> imageIntensityMode = [] { return 0L; };
    // Switches to the screen of the mode again with a full refresh.
    std::function<void(int mode)> switchScreen = [](int) {};
    // Reports a run-time error.
    std::function<void(const QString& description)> reportError = [](const QString&) {};
};

// Outcome of a change.
enum class ChangeResult { Changed, ReadFailed, Error };

// Runs the change to `channel` (the number of the chosen combo entry).
ChangeResult changeChannel(int channel, const ChangeServices& services);

// The counter written at exit as the sub-display choice, moved by a type-0 channel's
// INTENSITY MODE: the new channel in mode 1 (and the old not) lowers it unless it is 0;
// the old channel in mode 1 (and the new not) raises it.
int adjustedSubDigital(int counter, long imageMode, long readMode);

} // namespace channelheader
