#pragma once
// What the wave-file panel keeps between its actions: the waves chosen in the wave save
// dialog, the last save's path, the outputs of a loaded file, and the hooks through
// which a save or load reaches the main window.
#include <QString>
#include <vector>

// Set to -1 by the wave save dialog's OK; the .dat writer then also writes the user CSV.
extern int gIntAlsoUserCsv;

namespace wave {

struct PanelState {
    QString SelectWaveData;        // chosen outputs, each followed by the delimiter
    QString lastSavePath;          // the previous save attempt's file (the dialog's proposal)
    QString oneShotPath;           // a one-shot file chosen for Load Wave
    std::vector<int> loadedOutputs;
    int fileVersion = 1;           // 2 once a file passed the title check
};
extern PanelState panelState;

// What a save or load asks of the main window and the graph screen. Every method does
// nothing by default.
class WaveHooks {
public:
    virtual ~WaveHooks() = default;
    virtual void askComment() {}   // frmWaveComment, modal
    virtual void setMainCaption(const QString& /*path*/) {}
    virtual void setComment(const QString& /*text*/) {}
    virtual void refreshScreens() {}
    virtual void finishLoad() {}   // the screen laid out and redrawn after a load
};
// The hooks installed, or those doing nothing while none are.
WaveHooks& waveHooks();
// Installs the hooks (not owned; they must outlive their installation); nullptr: none.
void setWaveHooks(WaveHooks* hooks);

// The globals of this file back to their start values (the hooks included).
void resetWaveState();

} // namespace wave
