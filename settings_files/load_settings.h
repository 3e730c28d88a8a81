#pragma once
// Load Settings: a settings file read beside the channel's present settings, and what OK
// in the comparison window does with it.
#include "settings_files/compare_rows.h"

#include <QString>
#include <functional>

namespace sfile {

struct LoadDialogs {
    // The open dialog (filter, initial folder); the chosen path, empty when cancelled.
    std::function<QString()> askPath;
    // Creates the comparison window of the type, fills it with the rows and shows it
    // modally; returns when it has closed. Only called once every check has passed.
    std::function<void(const CompareTable& rows, const QString& path)> showComparison;
};

enum class LoadOutcome { Shown, Cancelled, Refused, ProgramEnds, Failed };

// The whole load for an amplifier type 0..6.
LoadOutcome importSettings(int ampType, const LoadDialogs& dialogs);

// What OK in the comparison window needs of it.
struct ApplyUi {
    // The online question (message 1155 for the channel); true on Yes.
    std::function<bool(int channel)> confirm;
    // Disables the buttons, shows the progress bar at 0 (before the online writes).
    std::function<void()> started;
    // The re-read's progress.
    std::function<void(int percent)> progress;
};

enum class ApplyOutcome { AppliedOffline, AppliedOnline, Declined, Failed };

// OK of the comparison window: offline the lines go into the image; online, after the
// question, to the amplifier on the current channel and back. Only a complete online
// apply records the file as the one applied (path, main caption); a failed one says so.
ApplyOutcome applyLoadedFile(int ampType, const QString& path, const ApplyUi& ui);

} // namespace sfile
