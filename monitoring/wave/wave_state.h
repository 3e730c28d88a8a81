#pragma once
// What the wave-file panel keeps between its actions: the waves chosen in the wave save
// dialog, the last save's path, the outputs of a loaded file; and what a save or load
// asks of the main window and the comment window, handed to the panel and the viewer
// when they are made.
#include "monitoring/wave/wave_file_target.h"

#include <QString>
#include <vector>

namespace shell {
class MainWindowReach;
}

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

// The main window naming the file a save wrote or a load read.
class ShownFile {
public:
    virtual ~ShownFile() = default;
    virtual void setMainCaption(const QString& path) = 0;
    virtual void setComment(const QString& text) = 0;
};

// The main window's own caption and toolbar comment: the comment of the main window the
// reach it is made with gives (by default the one handed over to the shell); none without
// a main window. The reach outlives it.
class MainWindowFile final : public ShownFile {
public:
    MainWindowFile() = default;
    explicit MainWindowFile(shell::MainWindowReach& mainWindow) : mainWindow_(&mainWindow) {}
    void setMainCaption(const QString& path) override;
    void setComment(const QString& text) override;

private:
    shell::MainWindowReach* mainWindow_ = nullptr;
};

// What a save asks besides. It is also told of the temporary file a save writes, which
// the program leaves as it is.
class SaveSteps : public TemporaryWatch {
public:
    virtual void askComment() = 0;   // frmWaveComment, modal
    virtual void refreshScreens() = 0;
    void temporaryCreated(const QString& /*temporaryPath*/) override {}
};

// The globals of this file back to their start values.
void resetWaveState();

} // namespace wave
