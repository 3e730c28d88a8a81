#pragma once
// Services for a settings-file window a test only builds, fills and looks at: boxes
// answered OK, nothing reported, refreshed or looked up; a plain link of their own.
#include "settings_files/settings_files_services.h"
#include "test_support/plain_link.h"

namespace sftest {

class QuietServices final : public sfile::FileMessages,
                            public sfile::MainWindowFile,
                            public sfile::SettingsScreenLink,
                            public sfile::MainScreens,
                            public sfile::SettingsScreenWindows {
public:
    long messageBox(long, long, const QString&) override { return 1L; }
    void reportError(const QString&) override {}
    void appEnd() override {}
    void recordFileName(const QString&) override {}
    void setMainCaption(const QString&) override {}
    void commitOpenPage() override {}
    void refreshCurrentSettings() override {}
    void refreshScreens() override {}
    void clearLiveGraph() override {}
    void intensityModeWritten(int32_t, int32_t) override {}
    QWidget* settingsWindow() override { return nullptr; }
    QWidget* currentSettingsPanel() override { return nullptr; }

    const sfile::SettingsFilesServices& services() const { return services_; }

private:
    testsupport::PlainLink link_;   // offline: it gives the defaults of a type
    const sfile::SettingsFilesServices services_{link_.amp(), *this, *this, *this, *this, *this, link_.amp()};
};

// One set for the whole test program.
inline const sfile::SettingsFilesServices& quietServices()
{
    static QuietServices quiet;
    return quiet.services();
}

} // namespace sftest
