#pragma once
// Save Settings: the settings of the current channel into a settings text file.
#include "settings_files/settings_files_services.h"

#include <QString>

namespace sfile {

// The dialogs of a save.
class SaveDialogs {
public:
    virtual ~SaveDialogs() = default;
    // Shows the comment dialog modally; it sets gIntCommentChoice and gStrComment.
    virtual void askComment() const = 0;
    // Shows the save dialog (overwrite prompt, filter, initial folder); the chosen path,
    // empty when cancelled.
    virtual QString askPath() const = 0;
};

enum class SaveOutcome { Written, Cancelled, ProgramEnds, Failed };

// The whole save for an amplifier type 0..6: takes over the open page, asks for the
// comment and the path (a name without extension gets that of settings files), reads the channel (all settings, then the zero-reset level for
// types 0..5) and only then writes the file, through a temporary file, so that an old
// file of that name is never lost and no half file is left. Records the path after a
// complete write (messages, open page and file name through the services).
SaveOutcome exportSettings(int ampType, const SaveDialogs& dialogs, const SettingsFilesServices& services);

// The extension of settings files ("txt"), and a chosen path with it added when its
// name has none (a name with an extension of its own stays as chosen).
QString settingsFileSuffix();
QString withSettingsFileSuffix(const QString& path);

// The initial folder of the settings-file dialogs: the settings folder when it exists,
// else the program folder.
QString settingsDialogFolder();

} // namespace sfile
