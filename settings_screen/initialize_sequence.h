#pragma once
// The initialize page's sequence: the operation that initializes the amplifier (all
// settings or the active bank), a fresh read of every page, the relayout, the list, the
// calculation mode of a two-channel unit and the after-change operation, with the
// progress shown at fixed values.
#include <QString>
#include <functional>

namespace cfgscr {

enum class InitializeKind { AllSettings = 0, ActiveBank = 1 };

struct InitializeOps {
    std::function<QString(const QString& op)> sendOperation;   // current channel, "0000", messages allowed
    std::function<bool()> readTypeBlock;                        // a failure ends the program
    std::function<bool(int page)> readBackPage;                 // cfg_SetteiUpdate
    std::function<void(int page)> layoutPage;                   // cfg_Settei
    std::function<void()> refreshList;                          // cfg_Sensor_Hyoji of the open page
    std::function<void()> resetCalculationMode;                 // two channels: mode 0, CalcNeighbor 0
    std::function<void()> sendAfterChange;                      // "97" to channel 0, no dialogs
    std::function<void(int percent)> progress;
};

// The confirmation's message of a kind.
long initializeQuestion(InitializeKind kind);
// The operation of a kind: "56" for the active bank, "3A" for all settings.
QString initializeOperation(InitializeKind kind);

// Runs the sequence once; a call while it runs does nothing. Returns true when it ran to
// its end (the pages laid out again).
bool runInitializeSequence(InitializeKind kind, const InitializeOps& ops);

// Operations on the link and the configuration sets (the rest is the window's).
void resetCalculationModeOfTwoChannels();

} // namespace cfgscr
