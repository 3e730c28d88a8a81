#pragma once
// Test equipment of the main-window tests: an offline main window over a temporary
// program folder, scripted message boxes, an observed program end, the fallback
// windows and scripted mode screens.
#include "frame/config/app_config.h"
#include "frame/core/core_reset.h"
#include "frame/shell/main_window.h"
#include "frame/shell/main_window_globals.h"
#include "frame/shell/progress_window.h"
#include "frame/shell/screen_registry.h"
#include "frame/shell/screen_switching.h"
#include "frame/shell/shell_reset.h"
#include "test_support/fallback_windows.h"
#include "test_support/plain_link.h"
#include "frame/core/startup_globals.h"
#include "test_support/startup_test_support.h"
#include "frame/config/view_file_globals.h"
#include "link/amplifier.h"
#include "test_support/refusing_settings.h"
#include "platform/controls/form.h"
#include "test_support/temp_program_folder.h"
#include "link/system_image.h"

#include <QStringList>
#include <functional>
#include <stdexcept>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace mainwin_test {

using namespace startup_test;

// Puts every value of the view file back to "nothing stored".
inline void clearPositions()
{
    cfg::resetViewFileGlobals();
}

// A mode screen whose answers and actions the test sets.
struct ScriptedScreen : shell::ModeScreen {
    std::function<bool()> holdsToolbarFn;
    std::function<bool()> busyFn;
    std::function<bool()> acquisitionRunningFn;
    std::function<void()> stopAcquisitionFn;
    std::function<int()> openPageFn;
    std::function<bool(int)> checkPageFn;
    std::function<void(int, int)> applyPageFn;
    std::function<void()> prepareFn;
    std::function<void(int)> windowPlacedFn;
    std::function<void()> switchStartingFn;
    std::function<void()> reinitActiveGraphFn;
    std::function<int()> timerIntervalFn;
    std::function<void(int)> setTimerIntervalFn;
    std::function<void()> saveChoicesFn;

    bool holdsToolbar() override { return holdsToolbarFn ? holdsToolbarFn() : false; }
    bool busy() override { return busyFn ? busyFn() : false; }
    bool acquisitionRunning() override { return acquisitionRunningFn ? acquisitionRunningFn() : false; }
    void stopAcquisition() override { if (stopAcquisitionFn) stopAcquisitionFn(); }
    int openPage() override { return openPageFn ? openPageFn() : 0; }
    bool checkPage(int page) override { return checkPageFn ? checkPageFn(page) : false; }
    void applyPage(int page, int mode) override { if (applyPageFn) applyPageFn(page, mode); }
    void prepare() override { if (prepareFn) prepareFn(); }
    void windowPlaced(int number) override { if (windowPlacedFn) windowPlacedFn(number); }
    void switchStarting() override { if (switchStartingFn) switchStartingFn(); }
    void reinitActiveGraph() override { if (reinitActiveGraphFn) reinitActiveGraphFn(); }
    int timerInterval() override { return timerIntervalFn ? timerIntervalFn() : 0; }
    void setTimerInterval(int interval) override { if (setTimerIntervalFn) setTimerIntervalFn(interval); }
    void saveChoices() override { if (saveChoicesFn) saveChoicesFn(); }
};

class MainWindowFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(programDir.isValid());
        core::resetCoreLibrary();
        ASSERT_TRUE(loadLanguage(true));
        shell::resetShellLibrary();
        gLngEnglish = 1;
        cfg::sizeConfigModel();
        clearPositions();
        amp().image().gLngOnline = 0;
        amp().image().gIntCurCh = 0;
        amp().clearLinkBusy();
        gLngStartupRunning = 999;
        gBytScreenMode = ScreenMain;
        gIntStartupChoice = StartOffline;
        gIntGrpWindowCount = 1;
        gIntWaveNumber = 1;
        gIntGrpType = 0;
        registerScreens();
        shell::screenRegistry().setSwitchSteps(&steps);
        main = &frmMAIN(recordedSettings);
        main->show();
    }

    void TearDown() override
    {
        shell::destroyMainWindow();
        shell::screenRegistry().clear();
        core::resetInterfaceState();
    }

    // The fallback windows and the scripted screens; a fixture of the whole program
    // registers the program's screens instead.
    virtual void registerScreens()
    {
        shell::ScreenRegistry& registry = shell::screenRegistry();
        registry.clear();
        registerFallbackWindows(registry);
        registry.setModeScreen(ScreenMain, &digital);
        registry.setModeScreen(ScreenGraph, &graph);
        registry.setModeScreen(ScreenSettings, &settings);
        registry.setModeScreen(ScreenLogging, &logging);
    }

    bool visible(const char* name) const { return shell::formVisible(QString::fromLatin1(name)); }
    ctl::Form* screen(const char* name) const { return shell::screenWindow(QString::fromLatin1(name)); }
    // Ids of the message boxes shown so far, by their text's start.
    int boxesShown() const { return static_cast<int>(boxes.shown().size()); }

    // The amplifier of the test's program: handed to the registrations.
    lnk::Amplifier& amp() { return plainLink.amp(); }

    testsupport::TempProgramFolder programDir;   // QEL_PROGRAM_DIR while the test runs
    testsupport::PlainLink plainLink;
    ScriptedBoxes boxes;
    EndObserver end;
    QStringList calls;
    bool readAllResult = true;
    bool readAllThrows = false;   // the read raises a run-time error
    // The switch's read of all settings, noted in calls; the shell asks nothing else of
    // the settings (anything else is noted by name and fails).
    struct RecordedSettings final : testsupport::RefusingSettings {
        // The amplifier system's state is the test's amplifier's, as the program's main
        // window reads the program's amplifier's.
        lnk::SystemImage& image() override { return t_.amp().image(); }

        explicit RecordedSettings(MainWindowFixture& t) : t_(t) {}
        bool readAllSettings() override
        {
            t_.calls << QStringLiteral("readAll");
            if (t_.readAllThrows)
                throw std::runtime_error("boom");
            return t_.readAllResult;
        }
        // The main window's operation after a change and the switch's wait go to the
        // test's amplifier, as they do without the fake.
        QString sendAfterChange() override { return t_.amp().sendAfterChange(); }
        void waitLinkFree(long limitMs) override { t_.amp().waitLinkFree(limitMs); }
        void refused(const QString& what) override { t_.calls << what; }
        MainWindowFixture& t_;
    } recordedSettings{*this};
    // The switch's copy of the sets, noted in calls.
    struct RecordedSteps final : shell::SwitchSteps {
        explicit RecordedSteps(MainWindowFixture& t) : t_(t) {}
        bool copyBankConfigSets() override
        {
            t_.calls << QStringLiteral("copySets");
            return true;
        }
        MainWindowFixture& t_;
    } steps{*this};
    ScriptedScreen digital, graph, settings, logging;
    FrmMAIN* main = nullptr;
};

} // namespace mainwin_test
