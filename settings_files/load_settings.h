#pragma once
// Load Settings: a settings file read beside the channel's present settings, and what OK
// in the comparison window does with it.
#include "settings_files/compare_rows.h"
#include "settings_files/settings_files_services.h"

#include <QString>

namespace sfile {

// The windows of a load.
class LoadDialogs {
public:
    virtual ~LoadDialogs() = default;
    // The open dialog (filter, initial folder); the chosen path, empty when cancelled.
    virtual QString askPath() const = 0;
    // Creates the comparison window of the type, fills it with the rows and shows it
    // modally; returns when it has closed. Only called once every check has passed.
    virtual void showComparison(const CompareTable& rows, const QString& path) const = 0;
};

enum class LoadOutcome { Shown, Cancelled, Refused, ProgramEnds, Failed };

// The whole load for an amplifier type 0..6.
// The settings are read through `settings` first; messages, errors and the end go
// through `messages`.
LoadOutcome importSettings(lnk::SettingsAccess& settings, int ampType, const LoadDialogs& dialogs,
                           FileMessages& messages);

// What OK in the comparison window needs of it. By default the online apply is
// declined and nothing is shown.
class ApplyUi {
public:
    virtual ~ApplyUi() = default;
    // The online question (message 1155 for the channel); true on Yes.
    virtual bool confirm(int) const { return false; }
    // Disables the buttons, shows the progress bar at 0 (before the online writes).
    virtual void started() const {}
    // The re-read's progress.
    virtual void progress(int) const {}
};

enum class ApplyOutcome { AppliedOffline, AppliedOnline, Declined, Failed };

// OK of the comparison window: offline the lines go into the image; online, after the
// question, to the amplifier on the current channel and back. Only a complete online
// apply records the file as the one applied (path, main caption); a failed one says so.
ApplyOutcome applyLoadedFile(int ampType, const QString& path, const ApplyUi& ui, const SettingsFilesServices& services);

} // namespace sfile
