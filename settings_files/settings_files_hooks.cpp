#include "settings_files/settings_files_hooks.h"

#include "frame/core/language_library.h"
#include "frame/core/messages.h"
#include "frame/core/program_end.h"
#include "link/link_hooks.h"

namespace sfile {

SettingsFilesHooks& settingsFilesHooks()
{
    static SettingsFilesHooks hooks;
    return hooks;
}

long showMessage(long id, long style, const QString& insert1)
{
    if (settingsFilesHooks().messageBox)
        return settingsFilesHooks().messageBox(id, style, insert1);
    return fnkMessageBox(id, style, insert1);
}

void reportError(const QString& description)
{
    if (settingsFilesHooks().reportError)
        settingsFilesHooks().reportError(description);
    else
        subReportError(description);
}

void endProgram()
{
    // The link starts no further exchange once an end was asked for.
    lnk::endRequested = true;
    if (settingsFilesHooks().appEnd)
        settingsFilesHooks().appEnd();
    else
        subAppEnd();
}

void resetSettingsFilesHooks()
{
    settingsFilesHooks() = SettingsFilesHooks{};
}

} // namespace sfile
