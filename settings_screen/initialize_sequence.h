#pragma once
// The initialize page's sequence: the operation that initializes the amplifier (all
// settings or the active bank), a fresh read of every page, the relayout, the list, the
// calculation mode of a two-channel unit and the after-change operation, with the
// progress shown at fixed values.
#include <QString>

namespace lnk {
class SettingsAccess;
}

namespace cfgscr {

// The button pressed on the initialize page (gIntInitializeKind): 0 all settings, 1 the
// active bank.
enum class InitializeKind { AllSettings = 0, ActiveBank = 1 };

// What the sequence does to the settings window and the configuration around the
// amplifier (the amplifier itself it reaches through its settings access).
class InitializeSteps {
public:
    virtual ~InitializeSteps() = default;
    virtual bool readBackPage(int page) = 0;                  // cfg_SetteiUpdate
    virtual void layoutPage(int page) = 0;                    // cfg_Settei
    virtual void refreshList() = 0;                           // cfg_Sensor_Hyoji of the open page
    virtual void progress(int percent) = 0;
};

// The confirmation's message of a kind.
long initializeQuestion(InitializeKind kind);
// The operation of a kind: "56" for the active bank, "3A" for all settings.
QString initializeOperation(InitializeKind kind);

// Runs the sequence once; a call while it runs does nothing. Returns true when it ran to
// its end (the pages laid out again). The operation goes to the current channel with
// its messages; the block of the current channel's type is read with a failure ending
// the program (offline nothing answers: the image stays as the defaults or a loaded file
// filled it); a two-channel unit is set to calculation mode 0 and its configuration sets
// to no neighbour calculation; the after-change operation is sent without messages.
bool runInitializeSequence(InitializeKind kind, InitializeSteps& ops, lnk::SettingsAccess& access);

} // namespace cfgscr
