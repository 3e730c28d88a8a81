/*
 * Members are built before SetUp in declaration order, so the program-folder variable already
 * names the temporary folder when SetUp creates the main window. SetUp loads the English library,
 * puts the start-up and link globals into an offline, main-screen state with one graph window,
 * clears stored places and replaces two screen services with recorders that log into calls.
 * TearDown destroys the main window and restores the default services, so each test builds its
 * own.
 */
#pragma once
// Test equipment of the main-window tests: an offline main window over a temporary
// program folder, scripted message boxes, an observed program end and recording
// screen services.
#include "frame/app_config.h"
#include "frame/main_window.h"
#include "frame/main_window_globals.h"
#include "frame/mode_screen_standins.h"
#include "frame/screen_switching.h"
#include "frame/startup_globals.h"
#include "frame/tests/startup_test_support.h"
#include "frame/view_file_globals.h"
#include "link/link_state.h"
#include "platform/controls/form.h"

#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace mainwin_test {

using namespace startup_test;

// Puts every position and open flag of the view file back to "nothing stored".
inline void clearPositions()
{
    // A zero place or open flag counts as nothing stored, which a switch meets with the corner and
    // the default size.
    for (int32_t* v : {&gLngDigTop, &gLngDigLeft, &gLngDigWidth, &gLngDigHeight, &gLngDigWindowState, &gLngCfgTop,
                       &gLngCfgLeft, &gLngCfgWidth, &gLngCfgHeight, &gLngCfgWindowState, &gLngLogTop, &gLngLogLeft,
                       &gLngLogWidth, &gLngLogHeight, &gLngLogWindowState, &gLngIfuTop, &gLngIfuLeft, &gLngIfuWidth,
                       &gLngIfuHeight, &gLngIfuWindowState, &gLngGrpScaleTop, &gLngGrpScaleLeft, &gLngGrpCursorTop,
                       &gLngGrpCursorLeft, &gLngDigDisp, &gLngGrpDisp, &gLngCfgDisp, &gLngLogDisp, &gLngIfuDisp})
        *v = 0;
    for (auto* a : {&gAryGrpTop, &gAryGrpLeft, &gAryGrpWidth, &gAryGrpHeight, &gAryGrpWindowState})
        a->fill(0);
    gLngLastMode = 9999;
}

class MainWindowFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(programDir.isValid());
        ASSERT_TRUE(loadLanguage(true));
        gLngEnglish = 1;
        subSizeConfigModel();
        clearPositions();
        gLngOnline = 0;
        gIntCurCh = 0;
        gIntOpenDialogs = 0;
        gIntLinkBusy = 0;
        // By its global's rule, 999 means no read-all is due at the next switch; a test wanting
        // the first-switch read sets 0.
        gLngStartupRunning = 999;
        gBytScreenMode = ScreenMain;
        gIntStartupChoice = StartOffline;
        gIntGrpWindowCount = 1;
        gIntWaveNumber = 1;
        gIntGrpType = 0;
        gIntSwitchOnActivate = 0;
        subResetScreenServices();
        ScreenServices& s = fnkScreenServices();
        s.readAllSettings = [this] {
            calls << QStringLiteral("readAll");
            // readAllResult lets a test make the read fail.
            return readAllResult;
        };
        s.copyBankConfigSets = [this] {
            calls << QStringLiteral("copySets");
            return true;
        };
        main = &frmMAIN();
        main->show();
    }

    void TearDown() override
    {
        subDestroyMainWindow();
        subResetScreenServices();
        // Left raised, the dialog count would make every later switch do nothing.
        gIntOpenDialogs = 0;
    }

    bool visible(const char* name) const { return fnkFormVisible(QString::fromLatin1(name)); }
    ctl::Form* screen(const char* name) const { return fnkScreen(QString::fromLatin1(name)); }
    // Ids of the message boxes shown so far, by their text's start.
    int boxesShown() const { return static_cast<int>(boxes.shown().size()); }

    QTemporaryDir programDir;
    // Declared after programDir so the folder exists before its path is exported.
    ScopedEnv programEnv{"QEL_PROGRAM_DIR", programDir.path()};
    ScriptedBoxes boxes;
    EndObserver end;
    QStringList calls;
    bool readAllResult = true;
    FrmMAIN* main = nullptr;
};

} // namespace mainwin_test
