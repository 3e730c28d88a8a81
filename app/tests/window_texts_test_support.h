#pragma once
// The fixture of the window text sweeps: a main window over a program folder with the
// delivered Label and configuration files, the program's screens registered, the language
// of the test's parameter loaded; every window the program opens, made on its own or
// through the screen registry, loaded and measured (texts from the language library,
// Label ini sections, captions that fit, texts that run into each other).
#include "test_support/main_window_test_support.h"

#include <QStringList>
#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace wiz {
struct MeasureSession;
}

namespace wintexts {

// The session the measuring scaling windows of ownWindows() share.
wiz::MeasureSession& measureSession();

// The windows that apply their own section of the Label ini file when they load.
const QStringList& labelIniWindows();

// The windows that their screens open themselves (dialogs, wizards, the start-up
// windows), made on their own; the others come from the screen registry.
struct OwnWindow {
    const char* name;
    std::function<QWidget*()> make;
};
const std::vector<OwnWindow>& ownWindows();

// Names of the dispatcher whose routine stands ready for a window the program never
// opens: there is nothing to measure.
const QStringList& windowsNeverMade();

class WindowTextsFixture : public mainwin_test::MainWindowFixture, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override;
    void registerScreens() override;

    // Loads one window (its load runs its texts; a window that is no form gets them from
    // the dispatcher) and notes what went wrong: a box (a text id the library lacks), a
    // missing Label section or a Label line that names no control, a caption that does
    // not fit.
    // A window the screen switch places (laidOut false) is measured for texts running
    // into each other where the switch shows it.
    void checkWindow(const QString& name, QWidget* window, const std::function<void()>& load, bool laidOut = true);
    // With QEL_SHOT_DIR set, a picture of each window checked, for looking at it.
    void savePicture(const QString& name, QWidget* window) const;
    // The window's Label section exists and each of its lines names the window or one of
    // its controls (a line naming none would leave a caption in the design's words).
    QStringList labelSectionProblems(const QString& name, QWidget* window) const;
    std::string report() const;

    bool english = false;
    QStringList problems;
    QStringList checked;
};

} // namespace wintexts
