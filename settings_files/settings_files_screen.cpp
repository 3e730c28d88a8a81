#include "settings_files/settings_files_screen.h"

#include "link/settings_access.h"
#include "platform/controls/file_dialogs.h"
#include "settings_files/comment_dialog.h"
#include "settings_files/compare_window.h"
#include "settings_files/list_window.h"
#include "settings_files/load_settings.h"
#include "settings_files/save_settings.h"
#include "settings_files/value_texts.h"

namespace sfile {

namespace {

constexpr long kExportDialogTitle = 2107;
constexpr long kImportDialogTitle = 2108;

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
    // The titles the main window's text routine gives its two settings dialogs.
    request.title = text(save ? kExportDialogTitle : kImportDialogTitle);
    request.filter = text(save ? 627 : 626);
    request.initDir = settingsDialogFolder();
    const ctl::FileDialogResult result = ctl::fileDialogService().runFileDialog(request);
    return result.cancelled ? QString() : result.fileName;
}

// The comment window and the file dialogs of a save.
class WindowSaveDialogs final : public SaveDialogs {
public:
    void askComment() const override { sfile::askComment(); }
    QString askPath() const override { return runFileDialog(true); }
};

// The file dialog and the comparison window of a load.
class WindowLoadDialogs final : public LoadDialogs {
public:
    explicit WindowLoadDialogs(const SettingsFilesServices& services) : services_(services) {}
    QString askPath() const override { return runFileDialog(false); }
    void showComparison(const CompareTable& rows, const QString& path) const override {
        sfile::showComparison(rows, path, services_);
    }

private:
    const SettingsFilesServices& services_;
};

} // namespace

void runExportSettings(int ampType, const SettingsFilesServices& services)
{
    exportSettings(ampType, WindowSaveDialogs(), services);
}

void runImportSettings(int ampType, const SettingsFilesServices& services)
{
    importSettings(services.amplifier, ampType, WindowLoadDialogs(services), services.messages);
}

void runSettingList(int ampType, const SettingsFilesServices& services)
{
    showSettingList(services.amplifier, ampType, services.windows, services.messages);
}

} // namespace sfile
