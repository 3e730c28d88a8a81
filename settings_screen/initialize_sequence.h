#pragma once
// The initialize page's sequence: the operation that initializes the amplifier (all
// settings or the active bank), a fresh read of every page, the relayout, the list, the
// calculation mode of a two-channel unit and the after-change operation, with the
// progress shown at fixed values.
#include <QString>

namespace cfgscr {

enum class InitializeKind { AllSettings = 0, ActiveBank = 1 };

// What the sequence does to the amplifier and the settings window.
class InitializeSteps {
public:
    virtual ~InitializeSteps() = default;
    virtual QString sendOperation(const QString& op) = 0;   // current channel, "0000", messages allowed
    virtual bool readTypeBlock() = 0;                         // a failure ends the program
    virtual bool readBackPage(int page) = 0;                  // cfg_SetteiUpdate
    virtual void layoutPage(int page) = 0;                    // cfg_Settei
    virtual void refreshList() = 0;                           // cfg_Sensor_Hyoji of the open page
    virtual void resetCalculationMode() = 0;                  // two channels: mode 0, CalcNeighbor 0
    virtual void sendAfterChange() = 0;                       // "97" to channel 0, no dialogs
    virtual void progress(int percent) = 0;
};

// The confirmation's message of a kind.
long initializeQuestion(InitializeKind kind);
// The operation of a kind: "56" for the active bank, "3A" for all settings.
QString initializeOperation(InitializeKind kind);

// Runs the sequence once; a call while it runs does nothing. Returns true when it ran to
// its end (the pages laid out again).
bool runInitializeSequence(InitializeKind kind, InitializeSteps& ops);

// Operations on the link and the configuration sets (the rest is the window's).
void resetCalculationModeOfTwoChannels();

} // namespace cfgscr
