#pragma once
// Changing the current channel from the channel header, as a sequence over the
// services it needs: settling the open settings page, stopping the polling of the
// screen in front, identifying the new channel's model, the wait box and the disabled
// toolbar, the intensity-mode read of a type-0 channel and the switch that re-reads
// everything. A change that fails puts the previous channel back and restarts the
// polling it stopped.
#include <QString>

namespace channelheader {

// What a change needs of the program around the header; each default is what a change
// sees of a program without that part (no settings page, no polling, no graph).
class ChangeServices {
public:
    virtual ~ChangeServices() = default;

    // Screen in front (enmScreenMode).
    virtual int screenMode() { return 0; }
    // Settings screen: open page (0..9), its check (false = a field is invalid) and the
    // offer to apply its changed fields (keep flag 0: No discards the edits).
    virtual int settingsOpenPage() { return 0; }
    virtual bool settingsCheck(int /*page*/) { return false; }
    virtual void settingsApply(int /*page*/, int /*keep*/) {}
    virtual bool settingsVisible() { return false; }
    virtual void unloadSettings() {}
    // Digital display polling timer interval (0 = stopped).
    virtual int digTimerInterval() { return 0; }
    virtual void setDigTimerInterval(int /*interval*/) {}
    // Graph acquisition: running?, stop, start again.
    virtual bool graphRunning() { return false; }
    virtual void stopGraph() {}
    virtual void restartGraph() {}
    // Identifies the model of a channel in the model box; the model box selection.
    virtual void dispChannel(int /*channel*/) {}
    virtual int modelIndex() { return -1; }
    virtual void setModelIndex(int /*index*/) {}
    // Selects the channel in the channel combo without starting a change.
    virtual void selectChannelQuietly(int /*channel*/) {}
    // The wait box, the toolbar with its three menus, the mouse pointer.
    virtual void showWaitBox(bool /*shown*/) {}
    virtual void enableToolbar(bool /*enabled*/) {}
    virtual int mousePointer() { return 0; }
    virtual void setMousePointer(int /*pointer*/) {}
    // INTENSITY MODE ("8004", one byte) of a channel: the response code.
    virtual QString readIntensityMode(int /*channel*/, double& /*value*/) { return QStringLiteral("0000"); }
    // INTENSITY MODE of the parameter image (still the previous channel's).
    virtual long imageIntensityMode() { return 0L; }
    // Switches to the screen of the mode again with a full refresh.
    virtual void switchScreen(int /*mode*/) {}
    // Reports a run-time error.
    virtual void reportError(const QString& /*description*/) {}
};

// Outcome of a change.
enum class ChangeResult { Changed, ReadFailed, Error };

// Runs the change to `channel` (the number of the chosen combo entry).
ChangeResult changeChannel(int channel, ChangeServices& services);

// The counter written at exit as the sub-display choice, moved by a type-0 channel's
// INTENSITY MODE: the new channel in mode 1 (and the old not) lowers it unless it is 0;
// the old channel in mode 1 (and the new not) raises it.
int adjustedSubDigital(int counter, long imageMode, long readMode);

} // namespace channelheader
