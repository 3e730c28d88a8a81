#include "settings_files/settings_files_screen.h"

#include "platform/controls/file_dialogs.h"
#include "settings_files/comment_dialog.h"
#include "settings_files/compare_window.h"
#include "settings_files/list_window.h"
#include "settings_files/load_settings.h"
#include "settings_files/save_settings.h"
#include "settings_files/settings_files_hooks.h"
#include "settings_files/value_texts.h"

namespace sfile {

namespace {

// The chosen path, or "" when the dialog was cancelled.
QString runFileDialog(bool save)
{
    ctl::FileDialogRequest request;
    request.save = save;
    // The save dialog asks before replacing a file and gives a name typed without an
    // extension that of settings files, so that Load lists it; the open dialog hides the
    // read-only box.
    request.flags = save ? ctl::kCdlOverwritePrompt : ctl::kCdlHideReadOnly;
    if (save)
        request.defaultSuffix = settingsFileSuffix();
    request.title = save ? QStringLiteral("Save Settings") : QStringLiteral("Load Settings");
    request.filter = text(save ? 627 : 626);
    request.initDir = settingsDialogFolder();
    const ctl::FileDialogResult result = ctl::fileDialogService().runFileDialog(request);
    return result.cancelled ? QString() : result.fileName;
}

} // namespace

void runExportSettings(int ampType)
{
    SaveDialogs dialogs;
    dialogs.askComment = &askComment;
    dialogs.askPath = [] { return runFileDialog(true); };
    exportSettings(ampType, dialogs);
}

void runImportSettings(int ampType)
{
    LoadDialogs dialogs;
    dialogs.askPath = [] { return runFileDialog(false); };
    dialogs.showComparison = &showComparison;
    importSettings(ampType, dialogs);
}

void runSettingList(int ampType)
{
    showSettingList(ampType);
}

} // namespace sfile
