#pragma once
// The initialize page's buttons: confirmation, then the sequence run from a timer while
// the progress window is shown modally.
#include "settings_screen/initialize_sequence.h"

#include <QString>

class QObject;

namespace lnk {
class SettingsAccess;
}

namespace cfgscr {

// The settings window as the initialize page's run reaches it.
class InitializeWindow {
public:
    virtual ~InitializeWindow() = default;
    // Message box by id; the answer.
    virtual long ask(long messageId) = 0;
    // Reads the page back from the amplifier, and lays it out.
    virtual bool readBackPage(int page) = 0;
    virtual void layoutPage(int page) = 0;
    // The Current Settings list of the shown page.
    virtual void refreshList() = 0;
    // After the run: the Current Settings panel shows its tab of the given index.
    virtual void showCurrentSettingsTab(int index) = 0;
};

// context: the window the sequence's timer belongs to; settings: those of the amplifier
// initialized.
void runInitializePage(QObject& context, InitializeWindow& window, InitializeKind kind,
                       lnk::SettingsAccess& settings);

} // namespace cfgscr
