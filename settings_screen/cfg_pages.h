#pragma once
// The ten pages of the settings window in page order, as the model holds them. The page
// engine asks the page of a number for its layout, read-back, check, changes, writes,
// store and rows.
#include "settings_screen/settings_page.h"

#include <array>
#include <memory>
#include <vector>

namespace cfgscr {

class CfgModel;

class CfgPages {
public:
    explicit CfgPages(const CfgModel& model);

    SettingsPage& operator[](int page) const { return *pages_.at(static_cast<size_t>(page)); }
    // Puts another page in the place of one (tests drive the engine with it).
    void replace(int page, std::unique_ptr<SettingsPage> with);

private:
    std::vector<SettingsPage*> pages_;
    std::vector<std::unique_ptr<SettingsPage>> replacements_;
};

} // namespace cfgscr
